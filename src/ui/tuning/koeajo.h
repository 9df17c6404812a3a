#pragma once
// The test drive panel "Koeajo" inside the parts screen or the machining
// panel: the figures now and after, the predicted quarter mile of both and
// their speed charts, and "Sulje".
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QWidget>
#include <array>
#include <vector>

#include "game/record/game_record.h"
#include "ui/common/session.h"

namespace vorsti {

class SlipChart;

class KoeajoPanel : public QWidget {
public:
    // Placed at (left, top) twips in `parent`; shows the test drive while the
    // record has one open from `source`.
    KoeajoPanel(Session& session, QWidget* parent, KoeajoState::Source source, int left, int top);
    void refresh(const GameRecord& g);

    static constexpr int kRows = 7;

private:
    Session& session_;
    KoeajoState::Source source_;
    QLabel* title_;
    QLabel* afterHeading_;
    QLabel* refusal_;
    struct Row {
        QLabel* caption;
        QLabel* before;
        QLabel* after;
    };
    std::array<Row, kRows> rows_{};
    SlipChart* chart_;
    QPushButton* close_;
    // The screen's controls hidden under the panel while it is up.
    std::vector<QPointer<QWidget>> covered_;
};

}  // namespace vorsti
