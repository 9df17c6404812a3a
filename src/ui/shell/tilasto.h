#pragma once
// The driver's statistics panel `Tilasto`: reaction times, false starts,
// wins and losses by kind of race and each car's best times, as labels,
// with "Nollaa tilastot" and "Sulje".
#include <QLabel>
#include <QPushButton>
#include <array>

#include "ui/common/screen.h"

namespace vorsti {

class Tilasto : public Screen {
public:
    Tilasto(Session& session, QWidget* stage);

    bool wanted() const override;
    void refresh() override;

    // The car rows shown; more cars are counted on the last line.
    static constexpr std::size_t kCarRows = 10;

private:
    QLabel* label(const char* name, const QString& text, int y, bool heading = false);

    QLabel* parasReaktio_;
    QLabel* keskiReaktio_;
    QLabel* varaslähdöt_;
    std::array<QLabel*, 5> tulokset_{};
    std::array<QLabel*, kCarRows> ajat_{};
    QLabel* muut_;
};

}  // namespace vorsti
