#pragma once
// The garage on the hub's panel `talli2`: the list `talli` of the cars kept
// in the garage folder under its heading `Label6`, the chosen file
// `valittu` after `Label7`, and the buttons that drive the car in use in
// (`Command27`) and a kept car out (`Command18`).
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "ui/common/session.h"

namespace vorsti {

class GaragePanel {
public:
    // Builds the controls inside the hub's panel picture.
    GaragePanel(Session& session, QWidget* panel);
    void refresh(const GameRecord& g);

private:
    Session& session_;
    QLabel* Label6_ = nullptr;
    QListWidget* talli_ = nullptr;
    QLabel* Label7_ = nullptr;
    QLabel* valittu_ = nullptr;
    QPushButton* Command27_ = nullptr;
    QPushButton* Command18_ = nullptr;
};

}  // namespace vorsti
