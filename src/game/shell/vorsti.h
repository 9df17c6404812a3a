#pragma once
// The hub `Vorsti`: the screen that stays up for the whole game, with its
// menu column, status displays, the manual link and quitting.
#include "game/core/context.h"

namespace vorsti {

// The hub is loaded: its own pictures, every menu button back to normal.
void VorstiLoad(Context& cx);

// Every lit menu button back to its normal picture, and `Visa` too.
void ResetHighlights(GameRecord& g);

// The pointer moved over the hub's background, a menu button, the loan-shark
// entry `Visa` or the manual link `Ohjeet`. Lighting something new plays the
// browse sound once.
void PointerOverBackground(Context& cx);
void PointerOverMenuButton(Context& cx, MenuButton button);
void PointerOverVisa(Context& cx);
void PointerOverOhjeet(Context& cx);

// The manual link: opens the manual with the desktop's viewer.
void OhjeetClicked(Context& cx);
// The trophy shelf heading explains how the game is won.
void Label8Clicked(Context& cx);

// `Lopeta`: asks, then lets go of the music, keeps the speed class, restores
// the display and ends the program. Nothing is saved.
void LopetaClicked(Context& cx);
// The window's close button, whatever screen or panel is showing: while a
// game is on it is the quit button with its question, and No leaves
// everything as it was. On the start screen there is no game to lose (none
// started yet, or the player has just agreed to give it up for a new one),
// so the program ends at once.
void CloseRequested(Context& cx);
// Whether a game is on: the start screen has given way to the hub and the
// screens opened from it.
bool GameOn(const GameRecord& g);

// `Timer1`: keeps money, date and horsepower on show, and completes the game
// once every trophy is won.
void StatusTick(Context& cx);

// `Command7` opens the garage and status panel `talli2`; its `Command8`
// closes it.
void OpenGaragePanel(Context& cx);
void CloseGaragePanel(Context& cx);

}  // namespace vorsti
