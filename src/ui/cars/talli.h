#pragma once
// The garage on the hub's panel `talli2`: the list `talli` of the cars kept
// in the garage folder under its heading `Label6`, the chosen file
// `valittu` after `Label7`, and the buttons that drive the car in use in
// (`Command27`) and a kept car out (`Command18`); `Command31` "Editoi" opens
// the editing panel `editoi` that saves the car's picture as a .bmp file and
// loads one in its place.
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "platform/qt_picture_codec.h"
#include "ui/common/session.h"

namespace vorsti {

class GaragePanel {
public:
    // Builds the controls inside the hub's panel picture.
    GaragePanel(Session& session, QWidget* panel);
    void refresh(const GameRecord& g);

private:
    void buildEditoi(QWidget* panel);
    void refreshEditoi(const GameRecord& g);

    Session& session_;
    QtPictureCodec codec_;
    QLabel* Label6_ = nullptr;
    QListWidget* talli_ = nullptr;
    QLabel* Label7_ = nullptr;
    QLabel* valittu_ = nullptr;
    QPushButton* Command27_ = nullptr;
    QPushButton* Command18_ = nullptr;
    QPushButton* Command31_ = nullptr;
    // The editing panel.
    QWidget* editoi_ = nullptr;
    QLineEdit* valittu2_ = nullptr;
    QListWidget* File1_ = nullptr;
    QLabel* autokuva_ = nullptr;
};

}  // namespace vorsti
