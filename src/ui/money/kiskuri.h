#pragma once
// The loan shark's panel `Kiskuri` on the hub: the offers `Label13` beside
// the three loan buttons, the debt `Laina` and `Command37` "Poistu".
#include <QLabel>
#include <QPushButton>
#include <array>

#include "game/money/kiskuri.h"
#include "ui/common/session.h"

namespace vorsti {

class KiskuriPanel {
public:
    // Builds the controls inside the hub's panel picture.
    KiskuriPanel(Session& session, QWidget* panel);
    void refresh(const GameRecord& g);

private:
    Session& session_;
    std::array<QPushButton*, 3> laina_{};
    QLabel* Laina_ = nullptr;
};

}  // namespace vorsti
