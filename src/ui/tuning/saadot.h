#pragma once
// The car settings screen `Säädöt`: scroll bars for every setting, the gauge
// check boxes, the chassis picture that follows the ground clearance, and
// the buttons for tips, the nitrous inspection and closing.
#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <functional>

#include "ui/common/screen.h"

namespace vorsti {

class Saadot : public Screen {
public:
    Saadot(Session& session, QWidget* stage);

    bool wanted() const override;
    void refresh() override;

    // The chassis picture as it is drawn: the garage, then the wheels and the
    // body, each through its mask.
    QImage chassis() const;

protected:
    void paintEvent(QPaintEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    QLabel* label(const char* name, const QString& text, int x, int y, int w, int h);
    QScrollBar* scrollBar(const char* name, Qt::Orientation o, int low, int high, int x, int y,
                          int w, int h, const std::function<void(Context&, int)>& changed);
    QCheckBox* checkBox(const char* name, const QString& text, int x, int y,
                        const std::function<void(Context&, bool)>& clicked);
    QPushButton* button(const char* name, const QString& text, int x, int y, int w, int h);
    void showPicture(QLabel* target, const Picture& picture);
    void drawChassis();

    QLabel* maavara1_;
    QLabel* maavara2_;
    QLabel* Tausta_;
    QLabel* Picture38_;
    QLabel* bar_;
    QLabel* teksti_;
    QLabel* Label9_;
    QLabel* Etupaine_;
    QLabel* Takapaine_;
    QLabel* Eturengas_;
    QLabel* Takarengas_;
    QLabel* Välitys_;
    QLineEdit* Text1_;
    QScrollBar* säätö1_;
    QScrollBar* säätö2_;
    QScrollBar* bsäätö_;
    QScrollBar* jakaja_;
    QScrollBar* Nopeus_;
    QScrollBar* Etupainesäätö_;
    QScrollBar* Takapainesäätö_;
    QScrollBar* Seos_;
    QScrollBar* Suutin_;
    QScrollBar* Välitykset_;
    QCheckBox* Check1_;
    QCheckBox* Check2_;
    QCheckBox* Check3_;
    QPushButton* Ilovarmuus_;
    QPushButton* Command30_;
    QPushButton* Command1_;
    // What the chassis picture was last drawn from.
    QString drawnFrom_;
};

}  // namespace vorsti
