#pragma once
// The bracket `cup`: sixteen drivers, the winners of each heat moving right
// to the final and the winner, the heat counter, the prize, and the buttons
// to race the next heat, read about the cup, give up or refuel.
#include <QLabel>
#include <QPushButton>
#include <array>

#include "ui/common/screen.h"

namespace vorsti {

class Cup : public Screen {
public:
    Cup(Session& session, QWidget* stage);

    bool wanted() const override;
    void refresh() override;

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    QLabel* label(const QString& name, const QString& text, int x, int y, int w, int h);
    QPushButton* button(const char* name, const QString& text, int x, int y, int w);

    std::array<QLabel*, 31> slots_{};
    QLabel* otsikko_;
    QLabel* ajo_;
    QLabel* palkinto_;
};

}  // namespace vorsti
