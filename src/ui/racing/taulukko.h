#pragma once
// The standings `Taulukko`: the division table and the 1000 m table, the next
// opponents' cars, and the paid peek and sabotage.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <array>

#include "ui/common/screen.h"

namespace vorsti {

class Taulukko : public Screen {
public:
    Taulukko(Session& session, QWidget* stage);

    bool wanted() const override;
    void refresh() override;

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    QLabel* label(const QString& name, const QString& text, int x, int y, int w, int h);
    QLineEdit* textBox(const char* name, const char* heading, const QString& tip, int x, int y,
                       int w);
    QPushButton* button(const char* name, const QString& text, int x, int y);
    QLabel* pictureBox(const char* name, const QString& what, int x, int y);
    void showPicture(QLabel* target, const Picture& picture);

    QLineEdit* divisioona_;
    QLineEdit* aika_;
    QLineEdit* divisioonat_;
    QLineEdit* aikat_;
    std::array<QLabel*, 10> Paikka_{};
    std::array<QLabel*, 10> Taikka_{};
    QLabel* vastus_;
    QLabel* Vastus2_;
    QPushButton* Sabo_;
};

}  // namespace vorsti
