#pragma once
// The sponsors screen `spon`: the grid of sponsor logos with the offer being
// considered, and on the right the fuel gauge, the fuel contract and the
// nitrous charges.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <vector>

#include "game/money/spon.h"
#include "ui/common/screen.h"

namespace vorsti {

class Spon : public Screen {
public:
    Spon(Session& session, QWidget* stage);

    bool wanted() const override;
    void refresh() override;

protected:
    void paintEvent(QPaintEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    struct Logo {
        const Sponsor* sponsor;
        QLabel* label;
    };

    QLabel* label(const char* name, const QString& text, int x, int y, int w, int h);
    QPushButton* button(const char* name, const QString& text, const QString& tip, int x, int y,
                        int w);
    QLabel* picture(QWidget* parent, const char* name, const QString& what, int x, int y, int w,
                    int h);
    void showPicture(QLabel* target, const Picture& picture);

    std::vector<Logo> logos_;
    QLineEdit* logo_;
    QLabel* Logokuva_;
    QLineEdit* maksu_;
    QPushButton* Command18_;
    QPushButton* Command17_;
    QPushButton* Tankkaa_;
    QLabel* Picture6_;
    QLabel* Bensa_;
    QPushButton* Bensasopimus_;
    QPushButton* Command2_;
    QLabel* NOS_;
    int gaugeHeight_ = -1;  // the gauge as last drawn, twips
};

}  // namespace vorsti
