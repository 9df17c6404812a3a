#pragma once
// The top-ten table `topten`: rank, name and score of the ten best finished
// careers, the current game's line, clearing and closing.
#include <QLabel>
#include <QPushButton>
#include <array>

#include "ui/common/screen.h"

namespace vorsti {

class Topten : public Screen {
public:
    Topten(Session& session, QWidget* stage);

    bool wanted() const override;
    void refresh() override;

private:
    QLabel* label(const QString& name, const QString& text, int x, int y, int w, int h,
                  Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter);
    QPushButton* button(const char* name, const QString& text, int x, int y);

    std::array<QLabel*, 10> n_{};
    std::array<QLabel*, 10> p_{};
    QLabel* Nimesi_;
    QLabel* Pisteesi_;
};

}  // namespace vorsti
