/*
 * Translates a Qt key number into the game's key code, by offset for letters, digits and function
 * keys and by a switch for the rest.
 */
#include "ui/racing/key_codes.h"

#include <Qt>

namespace vorsti {

KeyCode KeyCodeOf(int qtKey) {
    // The offset carries over only while KeyCode keeps A to Z consecutive, as Qt does: Key_C is
    // Key_A + 2 and becomes A + 2. The digits and F1 to F12 below need the same.
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z)
        return static_cast<KeyCode>(int(KeyCode::A) + (qtKey - Qt::Key_A));
    // Qt marks keypad digits by a modifier, not by another key number, so they give the same codes
    // as the top row.
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)
        return static_cast<KeyCode>(int(KeyCode::Digit0) + (qtKey - Qt::Key_0));
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F12)
        return static_cast<KeyCode>(int(KeyCode::F1) + (qtKey - Qt::Key_F1));
    switch (qtKey) {
        case Qt::Key_Space:
            return KeyCode::Space;
        case Qt::Key_Return:
        case Qt::Key_Enter:  // the keypad's
            return KeyCode::Enter;
        case Qt::Key_Escape:
            return KeyCode::Esc;
        case Qt::Key_Backspace:
            return KeyCode::Backspace;
        case Qt::Key_Up:
            return KeyCode::Up;
        case Qt::Key_Down:
            return KeyCode::Down;
        case Qt::Key_Left:
            return KeyCode::Left;
        case Qt::Key_Right:
            return KeyCode::Right;
        case Qt::Key_Control:
            return KeyCode::Ctrl;
        case Qt::Key_Shift:
            return KeyCode::Shift;
        case Qt::Key_Alt:
            return KeyCode::Alt;
        case Qt::Key_Insert:
            return KeyCode::Insert;
        case Qt::Key_Delete:
            return KeyCode::Delete;
        case Qt::Key_Home:
            return KeyCode::Home;
        case Qt::Key_End:
            return KeyCode::End;
        case Qt::Key_PageUp:
            return KeyCode::PageUp;
        case Qt::Key_PageDown:
            return KeyCode::PageDown;
        // F13 and above also end here, having failed the range test.
        default:
            return KeyCode::None;
    }
}

}  // namespace vorsti
