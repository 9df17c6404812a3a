#pragma once
// The class competitions `Osa`: five knock-out cups for small, naturally
// aspirated, historic, front-wheel-driven and rear-wheel-driven cars, each
// with its entry fee, horsepower limit, rule on who may enter, opponents
// and trophy. They run on the bracket screen `cup`.
#include <string_view>

#include "game/core/context.h"

namespace vorsti {

// The hub's `command`: opens the class screen.
void OpenOsa(Context& cx);
// `Command1` to `Command5` (class 1 to 5): shows the class and whether the
// car may enter it.
void ChooseClass(Context& cx, int cls);
// `Osallistu`: enters the chosen class.
void EnterClass(Context& cx);
// `Command8` "Info?".
void OsaInfo(Context& cx);
// `Command6` "Poistu".
void CloseOsa(Context& cx);

// The class (1 to 5) a bracket caption names, or 0.
int ClassOfCaption(std::string_view caption);
// The opponent of a class heat; false when the caption is no class with a
// table of its own (the naturally aspirated class draws from the champions'
// cup table, leaving out its strongest rows).
bool DrawClassOpponent(Context& cx, std::string_view caption, int heat);
// The prize of a won class; false when the caption is no class.
bool ClassWon(Context& cx, std::string_view caption);

}  // namespace vorsti
