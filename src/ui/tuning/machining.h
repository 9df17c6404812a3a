#pragma once
// The machining panel `työstö` on the hub: sixteen jobs as check boxes that
// only the rules tick, and `Command11` "Sulje".
#include <QCheckBox>
#include <QPushButton>
#include <array>

#include "game/tuning/machining.h"
#include "ui/common/session.h"

namespace vorsti {

class MachiningPanel {
public:
    // Builds the boxes inside the hub's panel picture.
    MachiningPanel(Session& session, QWidget* panel);
    void refresh(const GameRecord& g);

private:
    Session& session_;
    std::array<QCheckBox*, kMachiningJobCount> boxes_{};
    QPushButton* Command11_ = nullptr;
};

}  // namespace vorsti
