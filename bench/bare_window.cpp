// The yardstick of the start timing: a bare Qt window of the game's size
// with one button, linked to Qt Widgets alone. It prints when the button is
// first painted and its peak memory then, and ends (with --stay it stays up,
// for a reader on the accessibility bus).
//
// Built with VORSTI_BARE_SOUND (bare_window_sound) it also opens the sound
// device through the game's own audio layer and plays one module of the
// game's scratch copy, as the game does from its start screen on; it then
// measures once the music has streamed for a while ("sound 1" when it
// plays, "sound 0" when the device or the module failed).
#include <QApplication>
#include <QPushButton>
#include <QTimer>
#include <cstdio>
#include <string>

#include "start_probe.h"

#if defined(VORSTI_BARE_SOUND)
#include <memory>

#include "platform/app_setup.h"
#include "platform/audio_control.h"
#include "scratch_game.h"
#endif

namespace {

using vorsti::bench::NowNs;
using vorsti::bench::PeakKb;

class Button : public QPushButton {
public:
    Button(const QString& text, QWidget* parent, bool stay, int settleMs)
        : QPushButton(text, parent), stay_(stay), settleMs_(settleMs) {}

protected:
    void paintEvent(QPaintEvent* e) override {
        QPushButton::paintEvent(e);
        if (seen_) return;
        seen_ = true;
        const long long at = NowNs();
        QTimer::singleShot(0, this, [this, at] {
            std::printf("shown %lld\n", at);
            QTimer::singleShot(settleMs_, this, [this] {
                std::printf("hwm %ld\n", PeakKb());
                vorsti::bench::PrintMemoryBreakdown(stdout);
                std::fflush(stdout);
                if (!stay_) QApplication::quit();
            });
        });
    }

private:
    bool seen_ = false;
    bool stay_;
    int settleMs_;
};

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Vorsti"));
    window.setFixedSize(800, 600);
    const bool stay = argc > 1 && QByteArray(argv[1]) == "--stay";
    int settleMs = 0;
#if defined(VORSTI_BARE_SOUND)
    // The game's start screen plays one module of the pack; the theme here.
    const vorsti::bench::ScratchGame scratch;
    if (scratch.path().empty()) return 2;
    const std::unique_ptr<vorsti::AudioControl> audio = vorsti::MakeAudioControl(scratch.path());
    const auto control = vorsti::SoundControl::Alku;
    const bool playing =
        audio->initialise(control) &&
        audio->loadMusic(control, (scratch.path() / "Musa" / "teema.mo3").string()) &&
        audio->playMusic(control);
    std::printf("sound %d\n", playing ? 1 : 0);
    // The game is measured at the hub, its music streaming since the start
    // screen: let the stream and the mixer reach their steady size.
    settleMs = 500;
#endif
    auto* button = new Button(QStringLiteral("Aloita peli"), &window, stay, settleMs);
    button->setGeometry(460, 170, 260, 36);
    window.show();
    return app.exec();
}
