/*
 * Declares a screen that overrides `wanted`, `refresh` and `follow` of `Screen` and also handles
 * its own painting and hiding. Small private helpers build the labels, check boxes, buttons and
 * frames.
 */
#pragma once
// The start screen `Alku`: name, difficulty, decade and sound options, and
// the loading box of a new game.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>

#include "ui/common/screen.h"

namespace vorsti {

class Alku : public Screen {
public:
    Alku(Session& session, QWidget* stage);

    bool wanted() const override;
    void refresh() override;
    void follow() override;

protected:
    void paintEvent(QPaintEvent* e) override;
    void hideEvent(QHideEvent* e) override;

private:
    QLabel* label(const char* name, const QString& text, int x, int y, int w, int h);
    // `op` is a plain function pointer, so a lambda that captures anything cannot be passed.
    QCheckBox* checkBox(const char* name, const QString& text, const QString& tip, int y,
                        void (*op)(Context&, int));
    QPushButton* button(const char* name, const QString& text, const QString& tip, int y);
    void frame(int x, int y, int w, int h);

    // None of these pointers has a default value; the constructor must set them before another
    // method reads them.
    QLineEdit* Nimi_;
    QScrollBar* Taso_;
    QLabel* Vaikeus_;
    QListWidget* Vuosilista_;
    QLabel* Vuosiluku_;
    QCheckBox* Musiikit_;
    QCheckBox* Tehosteet_;
    QCheckBox* Reso_;
    QLabel* Lataa_;
    QLabel* Picture1_;
    QLabel* Palkki_;
    QLabel* text_;
    QTimer* Timer1_;
    QTimer* Timer2_;
    int lines_ = 0;
};

}  // namespace vorsti
