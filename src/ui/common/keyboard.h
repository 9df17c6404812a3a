#pragma once
// The keyboard plays the whole game: every control a mouse can use takes the
// focus, Tab walks the screen on top, the focused control wears a bright
// frame, and Enter or Space presses it.
#include <QWidget>
#include <vector>

namespace vorsti {

class Screen;

// Watches every widget of the stages from here on (once for the program):
// draws the focus mark, keeps Tab within the screen on top, and lets Enter
// press a focused button as Space does.
void UseKeyboard();

// A picture that acts on a click becomes a control: it takes the focus, and
// Enter or Space on it is a click at its centre, so it runs exactly what the
// click runs.
void MakeKeyboardControl(QWidget* picture);
// The focus coming to `w` by the keyboard counts as the pointer coming over
// it, so a hover that shows something (a price, a lit button) shows it too.
void HoverOnFocus(QWidget* w);
// Up and Down move the focus along the column, top to bottom, skipping what
// is hidden or disabled.
void ArrowsMoveAlong(const std::vector<QWidget*>& column);
// A widget that keeps the keyboard for itself (a race's road, the intro):
// Tab never leaves it and it wears no mark.
void KeepsKeyboard(QWidget* w);

// A screen the player keeps coming back to (the hub): when it comes up
// again, the focus is where the player left it, on the button that opened
// the screen just closed.
void KeepsPlace(QWidget* screen);

// Shows or hides a panel that opens inside a screen (the garage panel on the
// hub, the price question on the parts screen): coming up it takes the focus
// to its first control, going down it gives the focus back to the control
// that had it before, the one that opened it.
void ShowPanel(QWidget* panel, bool shown);

// After a refresh: the screen on top holds the focus. When the focus is not
// inside it, it goes back to the control it last had there, or its first.
void FocusScreenOnTop(const std::vector<Screen*>& screens);
// The controls Tab reaches inside `root`, in the order it reaches them.
std::vector<QWidget*> TabControls(QWidget* root);

}  // namespace vorsti
