#pragma once
// The machining panel `työstö` on the hub: sixteen jobs as check boxes that
// only the rules tick, `Command11` "Sulje", and the test drive of a job.
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <array>

#include "game/tuning/machining.h"
#include "ui/common/session.h"
#include "ui/tuning/koeajo.h"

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
    // The test drive: the job to look at, its button and its panel.
    QComboBox* koeajoJob_ = nullptr;
    QPushButton* Koeajo_ = nullptr;
    KoeajoPanel* koeajo_ = nullptr;
};

}  // namespace vorsti
