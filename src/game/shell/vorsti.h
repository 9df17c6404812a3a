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
// The window's close button: on the hub it is the quit button with its
// question; before a game is up it ends the program at once.
void CloseRequested(Context& cx);

// `Timer1`: keeps money, date and horsepower on show.
void StatusTick(Context& cx);

// `Command7` opens the garage and status panel `talli2`; its `Command8`
// closes it.
void OpenGaragePanel(Context& cx);
void CloseGaragePanel(Context& cx);

}  // namespace vorsti
