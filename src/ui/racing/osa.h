#pragma once
// The class competitions `Osa`: a button per class, the chosen class's
// description, fee and horsepower limit, and the entry; the world cup button
// once every class is won.
#include <QLabel>
#include <QPushButton>
#include <array>

#include "ui/common/screen.h"

namespace vorsti {

class Osa : public Screen {
public:
    Osa(Session& session, QWidget* stage);

    bool wanted() const override;
    void refresh() override;

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    QLabel* label(const char* name, const QString& text, int x, int y, int w, int h);
    QPushButton* button(const char* name, const QString& text, int x, int y, int w);

    std::array<QPushButton*, 5> classes_{};
    QPushButton* Command7_;
    QPushButton* Osallistu_;
    QLabel* Text1_;
    QLabel* Maksaa_;
    QLabel* HPRaja_;
    QLabel* kaara_;
};

}  // namespace vorsti
