#pragma once
// The world map `Maailma`: the five countries' flags and, once they are all
// won, the world championship; the competition under the pointer with its
// limit and fee.
#include <QLabel>
#include <array>

#include "ui/common/screen.h"

namespace vorsti {

class Maailma : public Screen {
public:
    Maailma(Session& session, QWidget* stage);

    bool wanted() const override;
    void refresh() override;

protected:
    void paintEvent(QPaintEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;

private:
    QLabel* label(const char* name, const QString& text, int x, int y, int w, int h);

    std::array<QLabel*, 6> events_{};  // in the order of `WorldEvent`
    QLabel* Nimi_;
    QLabel* HPRaja_;
    QLabel* Maksaa_;
    QLabel* Lippu_;
};

}  // namespace vorsti
