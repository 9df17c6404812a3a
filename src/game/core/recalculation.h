#pragma once
// Working out the performance figures of the car in use again. Parts of the
// game on every floor ask for it (the sponsors, the machining panel, the
// garage, the races, the hub); the figures themselves are the car rules',
// which sit above most of those parts, so the car rules bind their
// computation here when the program starts instead of being called by name.
#include "game/record/game_record.h"

namespace vorsti {

// Refreshes `Hevosvoimat`, the hub's figure boxes and their by-products.
using FiguresComputation = void (*)(GameRecord&);
// Binds the computation every request runs; returns the one it replaces.
FiguresComputation BindFigures(FiguresComputation compute);

// Works out the figures again now. Throws std::logic_error while no
// computation is bound: figures that silently stayed old would be worse.
void Recalculate(GameRecord& g);
// Asks for the figures to be worked out again: the hub's hidden check box
// `laskuri` toggles, which is what asks, and the figures follow at once.
void RequestRecalculation(GameRecord& g);

}  // namespace vorsti
