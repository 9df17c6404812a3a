#pragma once
// The keys panel `Näppäimet` of the car settings: the race actions with their
// keys in a list, "Vaihda" to give the chosen action the next key pressed,
// "Oletukset" for the keys the races always had, and "Sulje".
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "ui/common/screen.h"

namespace vorsti {

class Nappaimet : public Screen {
public:
    Nappaimet(Session& session, QWidget* stage);

    bool wanted() const override;
    void refresh() override;

private:
    QPushButton* button(const char* name, const QString& text, const QString& tip, int x);

    QListWidget* Toiminnot_;
    QLabel* Odotus_;  // takes the new key while the panel waits for one
    QPushButton* Vaihda_;
    QPushButton* Oletukset_;
    QPushButton* Sulje_;
    bool waited_ = false;
};

}  // namespace vorsti
