#pragma once
// The Qt side of what the rules ask of the world: message boxes over the
// stage, the desktop's document viewer, starting the other program, the
// display mode, quitting, and the music-player control.
#include <QPointer>
#include <QWidget>
#include <filesystem>
#include <memory>

#include "game/core/folder.h"
#include "game/core/host.h"

namespace vorsti {

class AudioControl;

class QtHost final : public Host {
public:
    QtHost(const Folder& folder, std::unique_ptr<AudioControl> audio);
    ~QtHost() override;

    // The window message boxes belong to and that the display mode changes.
    void setStage(QWidget* stage) { stage_ = stage; }
    // The top-level window the stage is shown in, when that is not the stage
    // itself (the scaled window): message boxes come up over it, and the
    // display switch shows it full screen and scales instead of changing
    // the screen's mode.
    void setWindow(QWidget* window) { window_ = window; }
    AudioControl* audio() { return audio_.get(); }
    // Where the game's programs are, when not in the game folder (an
    // installed game has them on the path, apart from its data).
    void setProgramFolder(std::filesystem::path dir) { programs_ = std::move(dir); }

    Answer message(const std::string& text, const std::string& title, Buttons buttons,
                   Icon icon) override;

    bool soundInitialise(SoundControl c) override;
    bool soundSetSlot(SoundControl c, int slot) override;
    bool soundLoadSample(SoundControl c, const std::string& path) override;
    bool soundPlaySample(SoundControl c, bool loop) override;
    bool soundStopSample(SoundControl c) override;
    bool soundReleaseSample(SoundControl c) override;
    bool soundSetFrequency(SoundControl c, int hertz) override;
    bool musicLoad(SoundControl c, const std::string& path) override;
    bool musicPlay(SoundControl c) override;
    bool musicStop(SoundControl c) override;
    bool musicReleaseOld(SoundControl c) override;
    bool musicRelease(SoundControl c) override;

    bool openDocument(const std::string& path) override;
    bool startProgram(const std::string& path) override;
    void quit() override;

    DisplayMode displayMode() override;
    DisplaySwitch switchDisplay() override;
    void restoreDisplay(const DisplayMode& before) override;

private:
    const Folder& folder_;
    std::filesystem::path programs_;
    std::unique_ptr<AudioControl> audio_;
    QPointer<QWidget> stage_;
    QPointer<QWidget> window_;
};

}  // namespace vorsti
