#pragma once
// The test drive "Koeajo" as far as the parts and the machining go: which
// part or job is being looked at, putting it into a copy of the record the
// way buying, fitting or machining would, and the figures before and after.
// The race that predicts the quarter mile sits with the race rules.
#include <string>

#include "game/core/context.h"
#include "game/tuning/machining.h"

namespace vorsti {

// The car's figures as the hub's boxes show them.
KoeajoFigures FiguresOf(const GameRecord& g);

// A part is chosen on the parts screen (from an offer list or the spare
// parts) and a car is there to take it.
bool KoeajoPartChosen(const GameRecord& g);
// Puts the chosen part into the copy `cx.g` as buying it with automatic
// fitting, or fitting it from the spare parts, would: the old part goes to
// the store first, money is no object. Returns why the car cannot take it
// (the copy then stays as it was), empty when it is fitted.
std::string FitChosenPart(Context& cx);

// The job can be looked at: shown on the panel and still to be bought (or,
// for a job that flips each time, bought again).
bool KoeajoJobOffered(const GameRecord& g, MachiningJob job);
// Does the job on the copy `cx.g` as buying it would, money no object.
void DoJobOnCopy(Context& cx, MachiningJob job);

// The machining panel's job chooser: a job index, or -1 for none. A job
// that is not offered chooses nothing.
void ChooseKoeajoJob(Context& cx, int job);
// Whether the test drive panel of `source` shows: it is open and what it
// looked at is still the part or the job chosen (once bought, or with another
// chosen, its figures would be old).
bool KoeajoShown(const GameRecord& g, KoeajoState::Source source);
// What a job is called on the test drive panel.
std::string KoeajoJobName(MachiningJob job);

// "Sulje" on the test drive panel.
void CloseKoeajo(Context& cx);

}  // namespace vorsti
