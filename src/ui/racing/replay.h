#pragma once
// The replay "Uusinta" over a race's result: its controls "Tauko"/"Jatka"
// and "Sulje", the moment and both cars' figures as a line of text, and the
// clock that moves it on while it plays. The race's own road draws the cars
// off the replay's frame.
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

#include "game/racing/slip.h"
#include "ui/common/session.h"

namespace vorsti {

class ReplayPanel : public QWidget {
public:
    ReplayPanel(Session& session, QWidget* parent, SlipRace race, const QRect& geometry);
    // Shows the controls while the record has the replay up, and keeps the
    // clock running while it plays.
    void refresh();

private:
    void tick();

    Session& session_;
    SlipRace race_;
    QLabel* title_;
    QLabel* figures_;
    QPushButton* pause_;
    QPushButton* close_;
    QTimer* clock_;
    QElapsedTimer since_;
};

}  // namespace vorsti
