#pragma once
// The world cup: the map `Maailma` with five country competitions and, once
// all five are won, the world championship. Each runs on the bracket
// screen `cup`.
#include <string_view>

#include "game/core/context.h"

namespace vorsti {

// The competitions of the map, in the order of its table.
enum class WorldEvent { Englanti, USA, Saksa, Ranska, Venäjä, Maailmacup };

// `Osa`'s `Command7` "Maailman cup": opens the map.
void OpenMaailma(Context& cx);
// The pointer over a flag or the world championship, or over the map itself.
void PointerOverEvent(Context& cx, WorldEvent e);
void PointerOverMap(Context& cx);
// A click on a flag or on the world championship: enters it.
void EnterWorldEvent(Context& cx, WorldEvent e);
// `Command1` "Sulje".
void CloseMaailma(Context& cx);

// The opponent of a world-cup heat; false when the caption is no world-cup
// competition.
bool DrawWorldOpponent(Context& cx, std::string_view caption);
// The prize of a won world-cup competition; false when the caption is none.
bool WorldEventWon(Context& cx, std::string_view caption);

// The map's flag of an event.
TaggedPicture& EventFlag(GameRecord& g, WorldEvent e);

}  // namespace vorsti
