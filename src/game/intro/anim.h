#pragma once
// The intro program `aloita`: a slide show with fading captions and small
// pictures popping up in the corners, then the game. Every operation takes
// the intro's clock (milliseconds from its start), so the whole show can be
// run by a scripted clock.
#include <cstdint>
#include <string_view>

#include "game/core/context.h"

namespace vorsti {

inline constexpr std::string_view kPressSpace = "Paina välilyöntiä";
inline constexpr std::string_view kIntroNeedsRestart =
    "Käynnistä tietokone uudestaan jotta 800 x 600 näyttötila toimii";
inline constexpr std::string_view kIntroNoDisplayMode =
    "Tietokoneesi ei tue 800 x 600 näyttötilaa.";
inline constexpr std::string_view kIntroMusic = "\\Musa\\hidas.mo3";
inline constexpr std::string_view kClosingPicture = "/anim/loppu.jpg";
// The game, started when the intro ends.
inline constexpr std::string_view kGameProgram = "/vorsti";

inline constexpr int kSlideInterval = 2000;   // ms, the first pass's slide time
inline constexpr int kSlideSpeedUp = 2;       // ms off the slide time at every slide
inline constexpr int kCornerInterval = 1000;  // ms
inline constexpr int kEndPause = 1000;        // ms between the player's key and the game
inline constexpr int kLastSlide = 34;
// A caption fades 2 colour units a step, one step every 2 ms: a full fade
// from white to black takes about a quarter of a second.
inline constexpr int kFadeUnits = 2;
inline constexpr int kFadeStepMs = 2;
inline constexpr int kCaptionX = 250, kCaptionY = 300;  // pixels
// The corners `Kuva2` pops up in, twips.
inline constexpr int kCornerLefts[4] = {1200, 8760, 8760, 1200};
inline constexpr int kCornerTops[4] = {850, 850, 6100, 6100};

// `Anim` Load: the display to 800 x 600, the music, the first picture; the
// slide clock starts.
void AnimLoad(Context& cx, std::int64_t now);
// The same in two steps, so the window paints before the audio device and
// the module are opened: first the display and the first picture...
void AnimShow(Context& cx, std::int64_t now);
// ...then the music. A control that fails leaves the intro silent.
void AnimStartMusic(Context& cx);
// Everything the intro does up to `now`: fade steps, slide and corner ticks
// and the start of the game, each at its own time and in order of time.
void AnimFrame(Context& cx, std::int64_t now);
// A click or a key: the clocks and the music stop, and the game starts a
// second later. Only the first one counts.
void AnimSkip(Context& cx, std::int64_t now);
// The window's close button: the display mode goes back; the game starts
// only if the player had already asked for it.
void AnimUnload(Context& cx, std::int64_t now);
// The track has played to its end: it starts again while the show runs.
void AnimTrackEnded(Context& cx);

// The colour a fade has reached after `steps` steps from `from` toward `to`.
AnimColour FadeColour(const AnimColour& from, const AnimColour& to, int steps);
// How many steps a fade from `from` to `to` takes.
int FadeSteps(const AnimColour& from, const AnimColour& to);

}  // namespace vorsti
