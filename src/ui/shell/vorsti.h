#pragma once
// The hub `Vorsti`: the menu column, the date and money displays, the manual
// link, quitting, and the panels shown over the hub (the garage and status
// panel `talli2`, the machining panel `työstö`, the loan shark `Kiskuri`).
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <array>
#include <memory>
#include <vector>

#include "ui/cars/talli.h"
#include "ui/common/screen.h"
#include "ui/money/kiskuri.h"
#include "ui/tuning/machining.h"

namespace vorsti {

class Vorsti : public Screen {
public:
    Vorsti(Session& session, QWidget* stage);

    bool wanted() const override;
    void refresh() override;
    void follow() override;

protected:
    void paintEvent(QPaintEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    struct MenuButtonWidget {
        QPushButton* button;
        QPixmap normal;
        QPixmap lit;
        QString fallback;  // shown as text when the picture is missing
    };

    QLabel* label(QWidget* parent, const char* name, const QString& text, int x, int y, int w,
                  int h);
    QLineEdit* figure(const char* name, const QString& heading, int x, int y, int w);
    QLabel* picture(QWidget* parent, const char* name, const QString& tip, int x, int y, int w,
                    int h);
    void buildTalli2();
    void showPicture(QLabel* target, const Picture& picture);
    // The sponsor sticker over the car's picture on the garage panel.
    void showSticker(const Picture& sticker);
    void showMenuButton(std::size_t i);
    void pointerOver(QObject* watched);

    std::vector<MenuButtonWidget> menu_;
    QLabel* Picture1_;
    QLabel* Päivämäärä_;
    QLabel* Visa_;
    QLabel* Picture2_;
    QLabel* Rahatilanne_;
    QLabel* Ohjeet_;
    QCheckBox* laskuri_;
    QTimer* Timer1_;

    QLabel* talli2_;
    std::unique_ptr<GaragePanel> garage_;
    QLabel* työstö_;
    std::unique_ptr<MachiningPanel> machining_;
    QLabel* Kiskuri_;
    std::unique_ptr<KiskuriPanel> kiskuri_;
    QLineEdit* Kuski_;
    QLabel* Auto_;
    QLabel* tarra_;
    QLineEdit* Sponsori_;
    QLineEdit* HPp_;
    QLineEdit* Väli_;
    QLineEdit* Paino_;
    QLineEdit* Pito_;
    QLineEdit* Kulutus_;
    QLabel* voitto_;
    QLabel* tappio_;
    QLabel* Taso_;
    QLabel* Huijari_;
    QLabel* Label8_;
    QListWidget* kirja_;
    std::array<QLabel*, 10> trophies_{};
};

}  // namespace vorsti
