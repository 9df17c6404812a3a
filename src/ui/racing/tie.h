#pragma once
// The quarter-mile race screen `tie`: the track `tausta`, the road `katu`
// with both cars, their marks and the dashboard drawn from the record, the
// abort button `Keskeytä`, the result panel `Tulos`, and the two race timers.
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

class Katu;

class tie : public Screen {
public:
    tie(Session& session, QWidget* stage);

    bool wanted() const override;
    void refresh() override;
    void follow() override;

    // The road, for tests and timings.
    QWidget* road() const;

private:
    QLabel* tausta_;
    Katu* katu_;
    QLabel* Tulos_;
    QLabel* Voittaja_;
    QLineEdit* Loppuaika_;
    QLineEdit* Palkinto_;
    QLineEdit* Reaktio_;
    QLineEdit* Huippunopeus2_;
    QLineEdit* Ennätysaika_;
    QLineEdit* Ennätysnopeus_;
    QListWidget* Rikki_;
    QPushButton* Command1_;
    SlipPanel* slip_;      // the time slip over the result
    ReplayPanel* replay_;  // the replay's controls
    QTimer* Timer1_;
    QTimer* Timer2_;
    Picture shownTausta_;
    Picture shownTulos_;
};

}  // namespace vorsti
