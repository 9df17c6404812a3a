#pragma once
// Small operations on the record that every part of the game uses the same
// way.
#include <string>

#include "game/record/game_record.h"

namespace vorsti {

// Shared operations every part of the game uses the same way.

// Moves the calendar on by n weeks; excess weeks past the month are dropped.
void AdvanceCalendar(GameRecord& g, int weeks);
// The date as the hub shows it: "1980    1    1".
std::string DateText(const GameRecord& g);
bool HasCar(const GameRecord& g);
void MarkCheating(GameRecord& g);
// The difficulty number the races trust (the hub's `Taso` tag).
int Difficulty(const GameRecord& g);

// The screens and panels a main screen hides before it is shown.
enum class Cover {
    Kauppa,
    talli2,
    työstö,
    Tekniikka,
    Säädöt,
    spon,
    Taulukko,
    veikkaus,
    Asetukset,
    Osa,
    Lehti
};
void Hide(GameRecord& g, Cover c);
template <typename... C>
void HideScreens(GameRecord& g, C... covers) {
    (Hide(g, covers), ...);
}

}  // namespace vorsti
