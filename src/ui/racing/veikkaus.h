#pragma once
// The betting coupon `veikkaus`: ten cars in five pairs to click, their odds,
// the picks, the stake and payout, and its buttons; narrow with the results
// of the pairs after a race close, until its "Sulje" puts it away.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <array>

#include "ui/common/screen.h"

namespace vorsti {

class Veikkaus : public Screen {
public:
    Veikkaus(Session& session, QWidget* stage);

    bool wanted() const override;
    void refresh() override;

protected:
    void paintEvent(QPaintEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    QLabel* label(const QString& name, const QString& text, int x, int y, int w, int h);
    QPushButton* button(const char* name, const QString& text, int x, int y, int w);
    QLineEdit* textBox(const char* name, const QString& heading, int x, int y, int w);
    void showCar(std::size_t n);

    QLabel* Label1_;
    std::array<QLabel*, 10> cars_{};
    std::array<Picture, 10> shownCars_{};  // the picture each car label shows
    std::array<QLabel*, 10> k_{};
    std::array<QLabel*, 5> veto_{};
    std::array<QWidget*, 7> fullOnly_{};  // what the narrow results view leaves out
    QLineEdit* Veto_;
    QLineEdit* voitto_;
    QPushButton* Command6_;  // "Sulje", on the narrow results view only
};

}  // namespace vorsti
