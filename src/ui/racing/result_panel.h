#pragma once
// The result panel `Tulos` both races show when a race ends: the panel on its
// picture, a light card, the title, the verdict, the six figures set in the
// blanks of their captions, the list of what broke, "Uusinta", "Aikakortti" and "Sulje".
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QString>

namespace vorsti {

struct ResultPanelLayout {
    int left = 0;         // twips on the race screen
    int cardHeight = 0;   // pixels of the light card behind the text
    int titleLabel = 1;   // the title is `Label<n>`, the captions the next seven
    QString timeCaption;  // the race's own caption of its time
    const char* topSpeedName = "Huippunopeus";
    int captionWidth = 230;  // pixels
};

struct ResultPanel {
    QLabel* Tulos = nullptr;
    QLabel* Voittaja = nullptr;
    QLineEdit* Loppuaika = nullptr;
    QLineEdit* Palkinto = nullptr;
    QLineEdit* Reaktio = nullptr;
    QLineEdit* Huippunopeus = nullptr;
    QLineEdit* Ennätysaika = nullptr;
    QLineEdit* Ennätysnopeus = nullptr;
    QListWidget* Rikki = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* Aikakortti = nullptr;  // opens the time slip
    QPushButton* Uusinta = nullptr;     // plays the race again on its road
};

// Builds the panel, hidden, on `parent`.
ResultPanel BuildResultPanel(QWidget* parent, const ResultPanelLayout& layout);

// A read-only figure in the blank its caption leaves before the unit (or
// after the caption when it has no unit), named by the caption.
QLineEdit* ResultValueBox(QWidget* parent, const char* name, QLabel* caption);

}  // namespace vorsti
