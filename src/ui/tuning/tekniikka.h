#pragma once
// The parts screen `Tekniikka`: the fitted parts (click to remove), the
// offer lists, the part picture, the spare parts with the magazine sale, and
// the chosen part with its price along the bottom.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <array>
#include <string>

#include "game/tuning/part_catalogue.h"
#include "ui/common/screen.h"
#include "ui/tuning/koeajo.h"

namespace vorsti {

class Tekniikka : public Screen {
public:
    Tekniikka(Session& session, QWidget* stage);

    bool wanted() const override;
    void refresh() override;
    void follow() override;
    // What `Timer1` runs: each fitted-part label shows its slot.
    void showFitted();

protected:
    void paintEvent(QPaintEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    struct Row {
        PartCategory category;
        QLabel* fitted = nullptr;
        QComboBox* offers = nullptr;
        std::string shown;  // the slot value the label shows
    };

    QLabel* label(QWidget* parent, const char* name, const QString& text, int x, int y, int w,
                  int h);
    QPushButton* button(QWidget* parent, const char* name, const QString& text, const QString& tip,
                        int x, int y, int w, int h);
    void showOffers(Row& row);
    void showSpares();

    std::array<Row, kPartCategoryCount> rows_{};
    QLabel* Stereot_;
    QLabel* Kuva_;
    QListWidget* osat_;
    QCheckBox* automaatti_;
    QLabel* text2_;
    QLabel* hinta_;
    QWidget* Kysymys_;
    QLineEdit* Hinnalla_;
    QTimer* Timer1_;
    QPushButton* Koeajo_;
    KoeajoPanel* koeajo_;
};

}  // namespace vorsti
