#pragma once
// The time slip "Aikakortti" over a race's result: the card with both lanes'
// reaction, times and speeds at the marks and the speed chart "Nopeuskäyrä",
// and the buttons to save it as a picture and to close it.
#include <QLabel>
#include <QPushButton>
#include <QWidget>
#include <vector>

#include "game/racing/slip.h"
#include "ui/common/session.h"

namespace vorsti {

// Speed over distance for both lanes, with axes, units and a legend.
class SlipChart : public QWidget {
public:
    explicit SlipChart(QWidget* parent);
    void show(const SlipSheet& sheet);
    // Draws the chart of `sheet` into `area`.
    static void Paint(QPainter& p, const QRect& area, const SlipSheet& sheet);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    SlipSheet sheet_;
};

// The slip itself: what the saved picture shows.
class SlipCard : public QWidget {
public:
    explicit SlipCard(QWidget* parent);
    void show(const SlipSheet& sheet);
    // The card drawn into a picture of its size, with the moment it was
    // saved in its corner.
    QImage picture(const QString& saved);

    static constexpr int kRows = 8;

private:
    QLabel* title_;
    QLabel* race_;
    QLabel* saved_;
    QLabel* playerName_;
    QLabel* opponentName_;
    QLabel* playerCar_;
    QLabel* opponentCar_;
    struct Row {
        QLabel* caption;
        QLabel* player;
        QLabel* opponent;
    };
    std::vector<Row> rows_;
    SlipChart* chart_;
};

// The card with "Tallenna kuvana" and "Sulje", on a race screen.
class SlipPanel : public QWidget {
public:
    SlipPanel(Session& session, QWidget* parent, SlipRace race);
    // Shows the slip while the record has it open.
    void refresh();
    SlipCard* card() const { return card_; }

private:
    void save();

    Session& session_;
    SlipRace race_;
    SlipCard* card_;
    QPushButton* save_;
    QPushButton* close_;
};

}  // namespace vorsti
