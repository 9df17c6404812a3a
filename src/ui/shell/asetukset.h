#pragma once
// The saved-games screen `Asetukset` ("Tilanteet"): the saved games of the
// folder, the name to save under, the preview of the picked game and the
// buttons to save, open, delete, begin anew and close.
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "ui/common/screen.h"

namespace vorsti {

class Asetukset : public Screen {
public:
    Asetukset(Session& session, QWidget* stage);

    bool wanted() const override;
    void refresh() override;

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    QLabel* label(const char* name, const QString& text, int x, int y, int w, int h);
    QPushButton* button(const char* name, const QString& text, const QString& tip, int x, int y,
                        int w);

    QListWidget* File1_;
    QLineEdit* savenimi_;
    bool refreshingName_ = false;
    QLabel* nimesi_;
    QLabel* car_;
    QLabel* rahasi_;
    QLabel* hpsi_;
    QLabel* divari_;
    QPushButton* Command1_;
    QPushButton* Command3_;
};

}  // namespace vorsti
