#pragma once
// The game's drop-down list. Its open list lies wholly inside the window that
// shows the box: below the box, or above it where there is more room, with as
// many rows as the room holds and a scroll bar (and the wheel) for the rest.
// Embedded in the scaled window, the list is placed on the stage the player
// sees, not by the screen's geometry, which knows nothing of the stage.
#include <QComboBox>

namespace vorsti {

class DropDown : public QComboBox {
public:
    explicit DropDown(QWidget* parent = nullptr);

    void showPopup() override;

private:
    void fitPopup(QWidget* popup);
};

}  // namespace vorsti
