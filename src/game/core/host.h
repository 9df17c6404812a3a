#pragma once
// Everything the rules ask of the world outside them: message boxes, the
// music-player control, documents, other programs, the display and quitting.
// The game gives the Qt implementation; tests give a recording one.
#include <string>

#include "game/record/game_record.h"

namespace vorsti {

enum class Buttons { Ok, YesNo };
enum class Answer { Ok, Yes, No };
// The picture beside a message box's text; most boxes have none.
enum class Icon { None, Stop, Question, Warning, Information };

// The screens that hold a music-player control, each with its own slots.
enum class SoundControl { Alku, tie, Anim };

// Result codes of switching the display to 800 x 600.
enum class DisplaySwitch { Done = 0, NeedsRestart = 1, NotSupported = 2, Failed = 3 };

class Host {
public:
    virtual ~Host() = default;

    // A modal message box; an empty title gives an empty caption.
    virtual Answer message(const std::string& text, const std::string& title = {},
                           Buttons buttons = Buttons::Ok, Icon icon = Icon::None) = 0;

    // The music-player control. Paths are relative to the program folder.
    // Each returns false when the control failed.
    virtual bool soundInitialise(SoundControl c) = 0;
    virtual bool soundSetSlot(SoundControl c, int slot) = 0;
    virtual bool soundLoadSample(SoundControl c, const std::string& path) = 0;
    virtual bool soundPlaySample(SoundControl c, bool loop) = 0;
    virtual bool soundStopSample(SoundControl c) = 0;
    virtual bool soundReleaseSample(SoundControl c) = 0;
    virtual bool soundSetFrequency(SoundControl c, int hertz) = 0;
    virtual bool musicLoad(SoundControl c, const std::string& path) = 0;
    virtual bool musicPlay(SoundControl c) = 0;
    virtual bool musicStop(SoundControl c) = 0;
    virtual bool musicReleaseOld(SoundControl c) = 0;
    virtual bool musicRelease(SoundControl c) = 0;

    // Opens a document of the program folder with the desktop's viewer.
    virtual bool openDocument(const std::string& path) = 0;
    // Starts a program of the program folder; false when it cannot start.
    virtual bool startProgram(const std::string& path) = 0;
    // Ends the program once the current handler returns.
    virtual void quit() = 0;

    // The display mode in force now, taken before switching.
    virtual DisplayMode displayMode() = 0;
    // Puts the stage into the 800 x 600 mode, and back into `before`.
    virtual DisplaySwitch switchDisplay() = 0;
    virtual void restoreDisplay(const DisplayMode& before) = 0;
};

}  // namespace vorsti
