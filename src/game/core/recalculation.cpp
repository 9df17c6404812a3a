#include "game/core/recalculation.h"

#include <stdexcept>

namespace vorsti {

namespace {

// Constant-initialised, so a binding made while the program starts never
// runs before it.
constinit FiguresComputation bound = nullptr;

}  // namespace

FiguresComputation BindFigures(FiguresComputation compute) {
    const FiguresComputation before = bound;
    bound = compute;
    return before;
}

void Recalculate(GameRecord& g) {
    if (bound == nullptr) throw std::logic_error("no computation of the performance figures bound");
    bound(g);
}

void RequestRecalculation(GameRecord& g) {
    g.Vorsti.laskuri = g.Vorsti.laskuri == 0 ? 1 : 0;
    Recalculate(g);
}

}  // namespace vorsti
