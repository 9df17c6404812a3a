#pragma once
// The own-car editor `Edit`, over the dealership: the six rating buttons with
// their boxes, the drive and the weight, the price, the body list and the
// chosen body, and the buttons that put the car on sale and go back.
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <array>

#include "platform/qt_picture_codec.h"
#include "ui/common/screen.h"

namespace vorsti {

class Edit : public Screen {
public:
    Edit(Session& session, QWidget* stage);

    bool wanted() const override;
    void refresh() override;

private:
    QPushButton* button(const char* name, const QString& text, int x, int y, int w, int h);
    QLineEdit* box(const char* name, const QString& heading, int x, int y);

    QtPictureCodec codec_;
    std::array<QLineEdit*, 6> ratings_{};
    QLineEdit* Veto_;
    QLineEdit* Paino_;
    QLabel* Hinta_;
    QListWidget* File1_;
    QLabel* omaauto_;
};

}  // namespace vorsti
