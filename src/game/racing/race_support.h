#pragma once
// Small helpers the quarter-mile race files share: the race screen's
// numbers as its hidden boxes keep them, and its sound slots.
#include <cstdint>
#include <string>
#include <string_view>

#include "game/core/context.h"

namespace vorsti::race {

// Sponsor logos an opponent may carry, by the draw 1 to 15, in both races.
inline constexpr const char* kOpponentLogos[15] = {
    "Picture43", "Picture60", "Picture45", "Picture42", "Picture5",  "Picture4",  "Picture51", "Picture50",
    "Picture37", "Picture41", "Picture53", "Picture54", "Picture55", "Picture59", "Picture2"};

// A number as a text box holds it: decimal comma, empty or unreadable = 0.
double Num(std::string_view text);
// A number written into a text box: up to 15 significant digits, so that
// binary noise such as 0.6000000000000001 reads back as 0,6.
std::string Text(double x);
// The value a number has after a round trip through a text box.
double Boxed(double x);

// Top speed in km/h from the speed in twips per tick: the faster, the less
// each twip counts. The result panel and the time slip both read it.
double SpeedFactor(double speed);

// The race screen's sound slots, only while sound effects are on.
void PlaySlot(Context& cx, int slot, bool loop = false);
void StopSlot(Context& cx, int slot);
void SlotRate(Context& cx, int slot, int hertz);
// The start screen's click.
void Click(Context& cx);

// Pieces of a race's setup that the hub's race and a cup heat share.
// Each car's box sizes itself to its picture.
void SizeCars(Context& cx);
// The engine note in slot 10 by cylinder count, and the turbo's whine.
void StartEngineSound(Context& cx);
// Both cars back on the line, the marks, the oil patch, the debris, the
// breakdown list, the nitrous bar and the abort button cleared.
void ClearRoad(TieState& t);
// The opponent's sponsor sticker: shown on one draw in two, with a drawn logo.
void DrawOpponentSticker(Context& cx);
// The tyre marks: the opponent's widths by its power, their places, and
// which of them show.
void PlaceMarks(Context& cx);
// How fast the revs climb: by power, plus one for the fully machined head.
int RevStep(const GameRecord& g);

// Whether the race is a bracket race of the champions' cup.
bool CupRace(const GameRecord& g);

// The prize of a division race won.
int DivisionPrize(const std::string& division);

// `Keskeytä` shown and given the keyboard.
void OfferAbort(GameRecord& g);

// The ends of a race.
void Finish(Context& cx);
// Before the player's launch: the opponent jumped the start, or it ran the
// whole way while the player waited.
void EarlyEnd(Context& cx, bool opponentFalseStart);
// Esc and the player's false start.
void GiveUp(Context& cx);

}  // namespace vorsti::race
