/*
 * Gives the race code its conversions between binary numbers and decimal-comma text, its access to
 * the sound slots and its small lookups for prizes and top speed. Text writes what Num reads back,
 * and Boxed applies the same 15-digit rounding without the comma. Each slot helper first selects
 * its slot on the shared control SoundControl::tie and acts only if that succeeds.
 */
#include "game/racing/race_support.h"

#include <cstdio>
#include <cstdlib>

#include "game/core/sound.h"

namespace vorsti::race {

double Num(std::string_view text) {
    std::string s(text);
    for (char& c : s)
        if (c == ',') c = '.';
    const char* begin = s.c_str();
    while (*begin == ' ') ++begin;
    if (*begin == '\0') return 0;
    char* end = nullptr;
    const double x = std::strtod(begin, &end);
    // Reading stops at the first character that does not fit, so "12,5 hv" gives 12.5; only text
    // with no number at its start gives 0.
    return end == begin ? 0 : x;
}

std::string Text(double x) {
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.15g", x);
    std::string s(buf);
    for (char& c : s)
        if (c == '.') c = ',';
    // A negative zero prints as "-0", which would show a stray sign.
    if (s == "-0") s = "0";
    return s;
}

double Boxed(double x) {
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.15g", x);
    return std::strtod(buf, nullptr);
}

void PlaySlot(Context& cx, int slot, bool loop) {
    if (!EffectsOn(cx.g)) return;
    if (cx.host.soundSetSlot(SoundControl::tie, slot))
        cx.host.soundPlaySample(SoundControl::tie, loop);
}

void StopSlot(Context& cx, int slot) {
    if (!EffectsOn(cx.g)) return;
    if (cx.host.soundSetSlot(SoundControl::tie, slot)) cx.host.soundStopSample(SoundControl::tie);
}

void SlotRate(Context& cx, int slot, int hertz) {
    if (!EffectsOn(cx.g)) return;
    if (cx.host.soundSetSlot(SoundControl::tie, slot))
        cx.host.soundSetFrequency(SoundControl::tie, hertz);
}

void Click(Context& cx) { PlayMenuSound(cx, 1); }

bool CupRace(const GameRecord& g) { return g.cup.visible; }

int DivisionPrize(const std::string& d) {
    if (d == "5") return 100;
    if (d == "4") return 200;
    if (d == "3") return 300;
    if (d == "2") return 600;
    if (d == "1") return 1000;
    if (d == "Funny") return 1300;
    if (d == "TopFuel") return 1500;
    return 0;
}

void OfferAbort(GameRecord& g) {
    g.tie.Keskeytä = true;
    g.tie.focus = TieState::Focus::Keskeytä;
}

double SpeedFactor(double speed) {
    if (speed <= 100) return 1.0;
    if (speed <= 200) return 0.8;
    if (speed <= 300) return 0.6;
    if (speed <= 400) return 0.4;
    if (speed <= 500) return 0.3;
    return 0.2;
}

}  // namespace vorsti::race
