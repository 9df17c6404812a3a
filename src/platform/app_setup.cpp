#include "platform/app_setup.h"

#include <QDir>
#include <QFont>
#include <QFontDatabase>
#include <QLibraryInfo>
#include <QTranslator>

#include "platform/audio_control.h"
#include "platform/openal_audio.h"

namespace vorsti {

std::filesystem::path ProgramFolder() {
    const QByteArray dir = QCoreApplication::applicationDirPath().toUtf8();
    return std::filesystem::path(std::u8string(dir.begin(), dir.end()));
}

void SetUpApplication(QApplication& app, const QString& programFolder) {
    const QString base =
        programFolder.isEmpty() ? QCoreApplication::applicationDirPath() : programFolder;
    // The fixed layouts are measured for Arial; Liberation has the same metrics.
    const QDir fonts(base + QStringLiteral("/fonts"));
    // Read only when the system lacks them: each file costs time at start.
    if (!QFontDatabase::hasFamily(QStringLiteral("Liberation Sans")) ||
        !QFontDatabase::hasFamily(QStringLiteral("Liberation Serif")))
        for (const QString& f : fonts.entryList({QStringLiteral("*.ttf")}, QDir::Files))
            QFontDatabase::addApplicationFont(fonts.filePath(f));
    app.setFont(GameFont());

    // Kyllä, Ei and OK on the standard buttons.
    auto* translator = new QTranslator(&app);
    if (translator->load(QStringLiteral("qtbase_fi"), base + QStringLiteral("/translations")) ||
        translator->load(QStringLiteral("qtbase_fi"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        app.installTranslator(translator);
}

QFont GameFont() {
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPointSize(8);
    return font;
}

std::unique_ptr<AudioControl> MakeAudioControl() { return std::make_unique<OpenAlAudio>(); }

}  // namespace vorsti
