#pragma once
// The 1000 m race screen `pitkä`: the scrolling road `tie` with both cars,
// their stickers and the roadside board drawn from the record, the start
// lights, the distance `matka`, the nitrous bar `Kaasua`, the abort button
// `Keskeytä`, the result panel `Tulos`, and the two race timers.
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <array>

#include "ui/common/screen.h"

namespace vorsti {

class SlipPanel;
class ReplayPanel;

class PitkäRoad;

class Pitka : public Screen {
public:
    Pitka(Session& session, QWidget* stage);

    bool wanted() const override;
    void refresh() override;
    void follow() override;

    // The road, for tests and timings.
    QWidget* road() const;

private:
    PitkäRoad* road_;
    std::array<QLabel*, 3> valo_{};
    std::array<StartLight, 3> shownLight_{};
    bool lightsShown_ = false;
    QLabel* matka_;
    QLabel* Kaasua_;
    QPushButton* Keskeytä_;
    QLabel* Tulos_;
    QLabel* Voittaja_;
    QLineEdit* Loppuaika_;
    QLineEdit* Palkinto_;
    QLineEdit* Reaktio_;
    QLineEdit* Huippunopeus_;
    QLineEdit* Ennätysaika_;
    QLineEdit* Ennätysnopeus_;
    QListWidget* Rikki_;
    QPushButton* Command1_;
    SlipPanel* slip_;      // the time slip over the result
    ReplayPanel* replay_;  // the replay's controls
    QTimer* Timer1_;
    QTimer* Timer2_;
    Picture shownTulos_;
};

}  // namespace vorsti
