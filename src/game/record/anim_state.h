#pragma once
// The intro program's one window `Anim`: the slide picture, the corner
// picture, the caption the fades draw, and the two clocks. Times are
// milliseconds of the intro's own clock, counted from its start.
#include <cstdint>
#include <string>

#include "game/record/controls.h"

namespace vorsti {

struct AnimColour {
    int red = 0, green = 0, blue = 0;
    bool operator==(const AnimColour&) const = default;
};

// A timer of the window: its interval (0 = stopped), its tag, and when it
// next ticks.
struct AnimTimer {
    int Interval = 0;
    int Tag = 0;
    std::int64_t due = 0;
};

enum class Fade { None, Out, In };

struct AnimState {
    bool visible = false;
    Picture Kuva;   // the slide picture
    Picture Kuva2;  // the small picture in a corner
    bool Kuva2Visible = false;
    int Kuva2Left = 0, Kuva2Top = 0;  // twips
    std::string Text1;                // the caption; only the fades draw it

    // `FadeEffect`: where the caption is drawn (pixels), the colour it is
    // printed in, the colour being drawn now and the window's background.
    int captionX = 0, captionY = 0;
    AnimColour captionColour{255, 204, 0};
    AnimColour drawn{255, 204, 0};
    AnimColour background{0, 0, 0};
    // The text the fades last printed, in `drawn`: what is on screen.
    std::string shown;

    // The fade under way: drawing `fadeText` from `fadeFrom` toward
    // `fadeTo`, one step every few milliseconds from `fadeStart`.
    Fade fade = Fade::None;
    std::string fadeText;
    AnimColour fadeFrom, fadeTo;
    std::int64_t fadeStart = 0;

    AnimTimer Timer1;  // the slide clock; Tag is the slide number
    AnimTimer Timer3;  // the corner clock; Tag counts finished passes

    bool musicOn = false;  // the track was started and is to be kept going
    // The player asked to go on: the game starts at `endAt`.
    bool ending = false;
    std::int64_t endAt = 0;
    bool ended = false;  // everything is done; the program is ending
};

}  // namespace vorsti
