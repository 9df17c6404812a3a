#include "game/intro/anim.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <string>
#include <utility>

#include "game/intro/intro_texts.h"

namespace vorsti {
namespace {

constexpr std::int64_t kNever = std::numeric_limits<std::int64_t>::max();

int Toward(int from, int to, int steps) {
    const int moved = std::min(std::abs(to - from), kFadeUnits * std::max(steps, 0));
    return from < to ? from + moved : from - moved;
}

void StartFade(AnimState& a, Fade kind, const AnimColour& from, const AnimColour& to,
               std::int64_t now) {
    a.fade = kind;
    a.fadeText = a.Text1;
    a.fadeFrom = from;
    a.fadeTo = to;
    a.fadeStart = now;
    // The first step is drawn at once.
    a.shown = a.fadeText;
    a.drawn = FadeColour(from, to, 1);
}

std::int64_t FadeEnd(const AnimState& a) {
    return a.fadeStart + std::int64_t(FadeSteps(a.fadeFrom, a.fadeTo)) * kFadeStepMs;
}

// Steps 3 to 9 of a slide tick, once the old caption has faded out.
void NextSlide(Context& cx, std::int64_t now) {
    AnimState& a = cx.g.Anim;
    a.Timer1.Tag += 1;
    if (a.Timer1.Tag == 1 && a.Timer3.Tag == 0) {
        // The first pass starts at the full slide time; the clock counts
        // from the tick.
        a.Timer1.due += kSlideInterval - a.Timer1.Interval;
        a.Timer1.Interval = kSlideInterval;
    }
    if (a.Timer1.Tag >= 1 && a.Timer1.Tag <= int(std::size(kSlides))) {
        const Slide& s = kSlides[a.Timer1.Tag - 1];
        if (!s.picture.empty()) a.Kuva = std::string(s.picture);
        a.Text1 = std::string(s.caption);
    }
    if (a.Timer1.Tag == 2) {
        a.Timer3.Interval = kCornerInterval;
        a.Timer3.due = now + kCornerInterval;
    }
    if (a.Timer1.Tag == kLastSlide) {
        a.Timer3.Tag += 1;
        a.Timer1.Tag = a.Timer3.Tag == 2 ? kLastSlide + 1 : 1;
    }
    if (a.Timer1.Tag > kLastSlide) {
        a.Text1 = std::string(kPressSpace);
        a.Kuva = std::string(kClosingPicture);
        a.Timer1.Interval = 0;
    }
    if (a.Text1 != kPressSpace) {
        a.Kuva2Visible = false;
        if (a.Timer3.Tag != 0)
            a.Text1 = std::string(kBrands[cx.random.pick(int(std::size(kBrands))) - 1]);
    }
    StartFade(a, Fade::In, a.background, a.captionColour, now);
}

void SlideTick(Context& cx, std::int64_t now) {
    AnimState& a = cx.g.Anim;
    a.Timer1.Interval -= kSlideSpeedUp;
    a.Timer1.due = now + a.Timer1.Interval;
    // The colour the caption is printed in now is the one it comes back in.
    a.captionColour = a.drawn;
    StartFade(a, Fade::Out, a.drawn, a.background, now);
}

void CornerTick(Context& cx, std::int64_t now) {
    AnimState& a = cx.g.Anim;
    a.Timer3.due = now + a.Timer3.Interval;
    const int x = cx.random.pick(8);
    if (x < 2 && !a.Kuva2Visible) {
        const int c = cx.random.pick(4) - 1;
        a.Kuva2Left = kCornerLefts[c];
        a.Kuva2Top = kCornerTops[c];
        a.Kuva2Visible = true;
        std::string picture = "/anim/pikku";
        picture += std::to_string(cx.random.pick(28));
        picture += ".jpg";
        a.Kuva2 = std::move(picture);
    } else if (x > 3) {
        a.Kuva2Visible = false;
    }
}

// The end: the game starts, the display mode goes back, the intro ends.
void Finish(Context& cx) {
    AnimState& a = cx.g.Anim;
    a.ending = false;
    a.ended = true;
    cx.host.startProgram(std::string(kGameProgram));
    if (cx.g.Resovaihdettu) cx.host.restoreDisplay(cx.g.Näyttötila);
    cx.host.quit();
}

}  // namespace

AnimColour FadeColour(const AnimColour& from, const AnimColour& to, int steps) {
    return {Toward(from.red, to.red, steps), Toward(from.green, to.green, steps),
            Toward(from.blue, to.blue, steps)};
}

int FadeSteps(const AnimColour& from, const AnimColour& to) {
    // A component an odd number of units away takes its last, single unit
    // as a step of its own, so every fade ends exactly on its colour.
    const int far = std::max({std::abs(to.red - from.red), std::abs(to.green - from.green),
                              std::abs(to.blue - from.blue)});
    return (far + kFadeUnits - 1) / kFadeUnits;
}

void AnimShow(Context& cx, std::int64_t now) {
    AnimState& a = cx.g.Anim;
    cx.random.seedFromClock();

    cx.g.Näyttötila = cx.host.displayMode();
    cx.g.Resovaihdettu = false;
    switch (cx.host.switchDisplay()) {
        case DisplaySwitch::Done:
            cx.g.Resovaihdettu = true;
            break;
        case DisplaySwitch::NeedsRestart:
            cx.host.message(std::string(kIntroNeedsRestart));
            break;
        default:
            cx.host.message(std::string(kIntroNoDisplayMode));
            break;
    }

    a.Kuva2Visible = false;
    a.captionX = kCaptionX;
    a.captionY = kCaptionY;
    // The window opens on the closing picture, with no caption yet.
    a.Kuva = std::string(kClosingPicture);
    a.Timer1 = {kSlideInterval, 0, now + kSlideInterval};
    a.Timer3 = {0, 0, 0};
    a.visible = true;
}

void AnimStartMusic(Context& cx) {
    AnimState& a = cx.g.Anim;
    // A control that fails leaves the intro silent; it says nothing.
    a.musicOn = false;
    if (a.ended) return;
    if (cx.host.soundInitialise(SoundControl::Anim)) {
        cx.host.musicReleaseOld(SoundControl::Anim);
        a.musicOn = cx.host.musicLoad(SoundControl::Anim, std::string(kIntroMusic)) &&
                    cx.host.musicPlay(SoundControl::Anim);
    }
}

void AnimLoad(Context& cx, std::int64_t now) {
    AnimShow(cx, now);
    AnimStartMusic(cx);
}

void AnimFrame(Context& cx, std::int64_t now) {
    AnimState& a = cx.g.Anim;
    // The events due by `now`, earliest first; on the same millisecond a
    // fade ends first, then the slide clock, the corner clock, the end.
    for (;;) {
        if (a.ended) return;
        const std::int64_t fadeEnd = a.fade != Fade::None ? FadeEnd(a) : kNever;
        // A slide tick waits for the fade under way, as the old one did.
        const std::int64_t slide =
            a.fade == Fade::None && a.Timer1.Interval > 0 ? a.Timer1.due : kNever;
        const std::int64_t corner = a.Timer3.Interval > 0 ? a.Timer3.due : kNever;
        const std::int64_t end = a.ending ? a.endAt : kNever;
        const std::int64_t next = std::min({fadeEnd, slide, corner, end});
        if (next > now) break;
        if (next == fadeEnd) {
            const Fade done = a.fade;
            a.drawn = a.fadeTo;
            a.fade = Fade::None;
            if (done == Fade::Out) NextSlide(cx, fadeEnd);
        } else if (next == slide) {
            SlideTick(cx, slide);
        } else if (next == corner) {
            CornerTick(cx, corner);
        } else {
            Finish(cx);
            return;
        }
    }
    if (a.fade != Fade::None) {
        const auto steps = (now - a.fadeStart) / kFadeStepMs + 1;
        a.drawn = FadeColour(a.fadeFrom, a.fadeTo, int(std::min<std::int64_t>(steps, 1 << 20)));
    }
}

void AnimSkip(Context& cx, std::int64_t now) {
    AnimState& a = cx.g.Anim;
    if (a.ending || a.ended) return;
    a.Timer1.Interval = 0;
    a.Timer3.Interval = 0;
    // The caption stays as it is drawn now.
    a.fade = Fade::None;
    cx.host.musicStop(SoundControl::Anim);
    cx.host.musicRelease(SoundControl::Anim);
    a.musicOn = false;
    a.ending = true;
    a.endAt = now + kEndPause;
}

void AnimUnload(Context& cx, std::int64_t /*now*/) {
    AnimState& a = cx.g.Anim;
    if (a.ended) return;
    if (a.ending) {
        // The player had already asked for the game: it starts now.
        Finish(cx);
        return;
    }
    a.ended = true;
    a.Timer1.Interval = 0;
    a.Timer3.Interval = 0;
    a.fade = Fade::None;
    if (cx.g.Resovaihdettu) cx.host.restoreDisplay(cx.g.Näyttötila);
    cx.host.quit();
}

void AnimTrackEnded(Context& cx) {
    AnimState& a = cx.g.Anim;
    if (!a.musicOn || a.ending || a.ended) return;
    cx.host.musicReleaseOld(SoundControl::Anim);
    a.musicOn = cx.host.musicLoad(SoundControl::Anim, std::string(kIntroMusic)) &&
                cx.host.musicPlay(SoundControl::Anim);
}

}  // namespace vorsti
