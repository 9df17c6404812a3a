/*
 * Carries out the rules' requests through Qt: modal boxes, full-screen switching, outside
 * processes, and sound calls passed to the audio control it owns. A path given by the rules is
 * looked up in a Folder first, and one that is not found makes the call return false before
 * anything is loaded, opened or started. The stage and the window are set after construction and
 * held by QPointer, so a widget destroyed meanwhile reads as null; code that needs a widget takes
 * the window first and the stage otherwise.
 */
#include "platform/qt_host.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QEventLoop>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMessageBox>
#include <QProcess>
#include <QScreen>
#include <QStandardPaths>
#include <QTimer>
#include <QUrl>

#include "platform/audio_control.h"

namespace vorsti {
namespace {
QString ToQt(const std::string& s) { return QString::fromStdString(s); }
// u8string() gives UTF-8 whatever the platform's own path encoding, so a name with ä or ö comes
// through whole. The cast is there because C++20 makes its characters char8_t.
QString NativePath(const std::filesystem::path& p) {
    const auto u8 = p.u8string();
    return QString::fromUtf8(reinterpret_cast<const char*>(u8.data()), qsizetype(u8.size()));
}
}  // namespace

// Only a reference to `folder` is kept, so the folder must outlive the host.
QtHost::QtHost(const Folder& folder, std::unique_ptr<AudioControl> audio)
    : folder_(folder), audio_(std::move(audio)) {
    // With a silent control standing in for null, the forwarding methods below can use audio_
    // without testing it.
    if (!audio_) audio_ = std::make_unique<NoAudio>();
}

QtHost::~QtHost() = default;

// exec() runs its own event loop, so this call blocks until the player answers while timers and
// painting go on.
Answer QtHost::message(const std::string& text, const std::string& title, Buttons buttons,
                       Icon icon) {
    QMessageBox box(window_ ? window_.data() : stage_.data());
    box.setWindowTitle(title.empty() ? QStringLiteral(" ") : ToQt(title));
    box.setText(ToQt(text));
    switch (icon) {
        case Icon::None:
            box.setIcon(QMessageBox::NoIcon);
            break;
        case Icon::Stop:
            box.setIcon(QMessageBox::Critical);
            break;
        case Icon::Question:
            box.setIcon(QMessageBox::Question);
            break;
        case Icon::Warning:
            box.setIcon(QMessageBox::Warning);
            break;
        case Icon::Information:
            box.setIcon(QMessageBox::Information);
            break;
    }
    if (buttons == Buttons::YesNo) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::Yes);
        // Whatever is not Yes counts as No, closing the box included.
        return box.exec() == QMessageBox::Yes ? Answer::Yes : Answer::No;
    }
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
    return Answer::Ok;
}

bool QtHost::soundInitialise(SoundControl c) { return audio_->initialise(c); }
bool QtHost::soundSetSlot(SoundControl c, int slot) { return audio_->setSlot(c, slot); }
// When the file is not found, the && stops there: the control is never called, and its current
// slot is left as it was.
bool QtHost::soundLoadSample(SoundControl c, const std::string& path) {
    const auto file = folder_.Find(path);
    return file && audio_->loadSample(c, file->string());
}
bool QtHost::soundPlaySample(SoundControl c, bool loop) { return audio_->playSample(c, loop); }
bool QtHost::soundStopSample(SoundControl c) { return audio_->stopSample(c); }
bool QtHost::soundReleaseSample(SoundControl c) { return audio_->releaseSample(c); }
bool QtHost::soundSetFrequency(SoundControl c, int hertz) { return audio_->setFrequency(c, hertz); }
bool QtHost::musicLoad(SoundControl c, const std::string& path) {
    const auto file = folder_.Find(path);
    return file && audio_->loadMusic(c, file->string());
}
bool QtHost::musicPlay(SoundControl c) { return audio_->playMusic(c); }
bool QtHost::musicStop(SoundControl c) { return audio_->stopMusic(c); }
bool QtHost::musicReleaseOld(SoundControl c) { return audio_->releaseOldTrack(c); }
bool QtHost::musicRelease(SoundControl c) { return audio_->releaseMusic(c); }

bool QtHost::openDocument(const std::string& path) {
    const auto file = folder_.Find(path);
    if (!file) return false;
    const QString document = NativePath(*file);
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    // Qt counts xdg-open started as the document opened, even when it then
    // finds no program for it; its exit says which. One still running after
    // a moment has handed the file to a viewer that stays in front.
    const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (!opener.isEmpty()) {
        constexpr int kOpenerAnswerMs = 2000;
        // Owned by the application and not by this call, since a viewer may still be running in it
        // long after the return.
        auto* process = new QProcess(qApp);
        process->setStandardOutputFile(QProcess::nullDevice());
        process->setStandardErrorFile(QProcess::nullDevice());
        process->start(opener, {document});
        if (!process->waitForStarted()) {
            delete process;
            return false;
        }
        // The window goes on painting while the opener answers; the player's
        // input waits until it has.
        QEventLoop wait;
        // The loop ends at whichever comes first, the opener's exit or the two seconds. With
        // `wait` as its context, a timer still pending when the loop is destroyed is dropped.
        QTimer::singleShot(kOpenerAnswerMs, &wait, &QEventLoop::quit);
        QObject::connect(process, &QProcess::finished, &wait, &QEventLoop::quit);
        // A process that ended before the connection was made will not signal again; without this
        // test the loop would then sit out the full two seconds.
        if (process->state() != QProcess::NotRunning) wait.exec(QEventLoop::ExcludeUserInputEvents);
        if (process->state() != QProcess::NotRunning) {
            // From here the process object frees itself when the viewer closes.
            QObject::connect(process, &QProcess::finished, process, &QObject::deleteLater);
            return true;
        }
        // The exit must be read before the process is deleted. A normal exit with code 3, say,
        // gives false.
        const bool opened =
            process->exitStatus() == QProcess::NormalExit && process->exitCode() == 0;
        delete process;
        return opened;
    }
#endif
    return QDesktopServices::openUrl(QUrl::fromLocalFile(document));
}

bool QtHost::startProgram(const std::string& path) {
    // The rules name programs without a suffix; Windows wants its own.
#ifdef Q_OS_WIN
    const std::string name = path + ".exe";
#else
    const std::string& name = path;
#endif
    // Once a program folder is set, it alone is searched; the game folder is no fallback.
    const auto file = programs_.empty() ? folder_.Find(name) : Folder(programs_).Find(name);
    if (!file) return false;
    const QString program = NativePath(*file);
    if (!QFileInfo(program).isExecutable()) return false;
    // Detached, the program lives on after this one quits, and it starts with its own folder as
    // working directory.
    return QProcess::startDetached(program, {}, QFileInfo(program).absolutePath());
}

void QtHost::quit() {
    // The zero timer fires from the event loop, so the rule that asked to quit returns to its
    // caller before the exit.
    QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
}

DisplayMode QtHost::displayMode() {
    const QWidget* shown = window_ ? window_.data() : stage_.data();
    const QScreen* screen = shown ? shown->screen() : QGuiApplication::primaryScreen();
    if (!screen) return {};
    // Qt gives this size in device-independent pixels: a 3840 by 2160 screen scaled by 2 reads as
    // 1920 by 1080.
    const QSize size = screen->size();
    return {size.width(), size.height()};
}

DisplaySwitch QtHost::switchDisplay() {
    if (window_) {
        window_->showFullScreen();
        return DisplaySwitch::Done;
    }
    if (!stage_) return DisplaySwitch::Failed;
    // restoreDisplay() pins the stage to 800 by 600; unless those limits are lifted first, they
    // stand in the way of filling the screen.
    stage_->setMinimumSize(0, 0);
    stage_->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    stage_->showFullScreen();
    return DisplaySwitch::Done;
}

// The stage only ever filled the screen; the screen's own mode was never
// changed, so `before` is what is on show again once the window is back.
void QtHost::restoreDisplay(const DisplayMode& /*before*/) {
    if (window_) {
        window_->showNormal();
        return;
    }
    if (!stage_) return;
    stage_->showNormal();
    // Puts back the fixed size that switchDisplay() lifted. The window branch above needs no such
    // step, as its limits were never touched.
    stage_->setFixedSize(800, 600);
}

}  // namespace vorsti
