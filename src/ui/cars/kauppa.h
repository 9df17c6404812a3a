#pragma once
// The dealership `Kauppa`: every vehicle on the floor as a picture to point
// at and click, the car in use, its price and the money, and the buttons to
// sell, to bring in the edited car and to leave.
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <vector>

#include "game/cars/vehicle_catalogue.h"
#include "ui/common/screen.h"

namespace vorsti {

class Kauppa : public Screen {
public:
    Kauppa(Session& session, QWidget* stage);

    bool wanted() const override;
    void refresh() override;
    void follow() override;

protected:
    void paintEvent(QPaintEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    struct VehicleWidget {
        const Vehicle* vehicle;
        QLabel* label;
        QPixmap picture;  // at its own size
        bool loaded = false;
    };

    QLabel* label(const char* name, const QString& text, int x, int y, int w, int h);
    QPushButton* button(const char* name, const QString& text, const QString& tip, int x, int y);
    void showPicture(QLabel* target, const Picture& picture);
    void loadVehicle(VehicleWidget& v);
    void layOutFloor();

    std::vector<VehicleWidget> vehicles_;
    std::vector<bool> shown_;  // the floor as last laid out
    std::size_t preloaded_ = 0;
    QLabel* Auto_;
    QLabel* Oma_;
    QLabel* text1_;
    QLabel* maksaa_;
    QLabel* txt_raha_;
    QPushButton* Command19_;
    QPushButton* Command36_;
    QPushButton* Command6_;
    QTimer* Timer1_;
};

}  // namespace vorsti
