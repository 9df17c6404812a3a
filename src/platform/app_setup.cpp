/*
 * Gathers what a program needs before its first window: its folders, the answer to a command-line
 * question, the font and translations, and a sound control. Paths pass between Qt and the standard
 * library as UTF-8 in both directions. AnswerCommandLine comes first and makes its own short-lived
 * application object, while SetUpApplication works on the caller's.
 */
#include "platform/app_setup.h"

#include <QDir>
#include <QFont>
#include <QFontDatabase>
#include <QLibraryInfo>
#include <QStandardPaths>
#include <QTranslator>
#include <cstdio>
#include <string>
#include <vector>

#include "game/shell/command_line.h"
#include "platform/audio_control.h"
#include "platform/module_audio.h"

namespace vorsti {

namespace {

// Going through char8_t makes the path read the bytes as UTF-8; from plain char, a name with ä in
// it would depend on the platform's narrow encoding.
std::filesystem::path PathOf(const QString& s) {
    const QByteArray u8 = s.toUtf8();
    return std::filesystem::path(std::u8string(u8.begin(), u8.end()));
}

}  // namespace

std::filesystem::path ProgramFolder() { return PathOf(QCoreApplication::applicationDirPath()); }

QString NativeFolderName(const std::filesystem::path& dir) {
    const std::u8string u8 = dir.u8string();
    return QString::fromUtf8(reinterpret_cast<const char*>(u8.data()),
                             static_cast<qsizetype>(u8.size()));
}

GameFolders ChooseFolders() {
    // Qt answers with an empty string when it finds no such location, and that is passed on as an
    // empty path.
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return ChooseGameFolders(ProgramFolder(),
                             data.isEmpty() ? std::filesystem::path{} : PathOf(data));
}

std::optional<int> AnswerCommandLine(int argc, char* argv[], const char* program) {
    // Copied before QCoreApplication is made, since that may take its own options out of argc and
    // argv.
    const std::vector<std::string> args(argv, argv + argc);
    const CommandLineAsk ask = ReadCommandLine(args);
    if (ask == CommandLineAsk::Play) return std::nullopt;
    // The program's folder and the standard locations need an application
    // object, and a bare one needs no display.
    QCoreApplication core(argc, argv);
    const std::string text = CommandLineAnswer(ask, program, VORSTI_VERSION, ChooseFolders());
    std::fwrite(text.data(), 1, text.size(), stdout);
    // The flush brings out write errors still held in the buffer, so a full disk gives exit code
    // 1.
    return std::fflush(stdout) == 0 ? 0 : 1;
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
    // Set after the fonts are added, so that the family can be found when the system lacks it.
    app.setFont(GameFont());

    // Kyllä, Ei and OK on the standard buttons.
    auto* translator = new QTranslator(&app);
    // The game's own translation is tried first, then Qt's; with neither, the buttons keep Qt's
    // built-in texts.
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

std::unique_ptr<AudioControl> MakeAudioControl(const std::filesystem::path& programFolder) {
    const std::filesystem::path lib = programFolder / ".." / "lib";
    return std::make_unique<ModuleAudio>(std::vector<std::filesystem::path>{
        programFolder / kAudioModuleName, lib / "vorsti" / kAudioModuleName,
        lib / "games" / "vorsti" / kAudioModuleName});
}

}  // namespace vorsti
