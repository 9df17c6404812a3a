/*
 * Builds the result panel for a race screen and places each figure inside its caption.
 * BuildResultPanel creates the widgets from back to front and returns plain pointers to them; Qt's
 * parent links own them, and the caller fills in the values and connects the buttons. For each
 * figure it makes the caption first, because ResultValueBox reads the caption's text, font and
 * position to find the blank where the number goes.
 */
#include "ui/racing/result_panel.h"

#include <QFontMetrics>
#include <QPalette>
#include <algorithm>

#include "ui/common/screen.h"

namespace vorsti {

ResultPanel BuildResultPanel(QWidget* parent, const ResultPanelLayout& layout) {
    ResultPanel r;
    QLabel* Tulos = new QLabel(parent);
    r.Tulos = Tulos;
    Tulos->setObjectName("Tulos");
    Tulos->setAccessibleName(QStringLiteral("Kilpailun lopputulos"));
    Tulos->setGeometry(Px(layout.left), Px(2400), Px(5175), Px(4335));
    Tulos->setScaledContents(true);
    Tulos->setAutoFillBackground(true);
    Tulos->setFrameShape(QFrame::Box);
    QPalette panel = Tulos->palette();
    panel.setColor(QPalette::Window, QColor(200, 200, 200));
    Tulos->setPalette(panel);
    // Hidden until the screen's refresh shows it, or it would appear along with its parent.
    Tulos->hide();
    // The result stands on a light card, so it reads on any picture behind it (the
    // chequered flag among them), which shows round the card.
    auto* card = new QWidget(Tulos);
    // At 15 twips to the pixel the panel is 345 wide, so a card of 333 starting at 6 leaves 6
    // pixels of the picture on either side.
    card->setGeometry(6, 3, 333, layout.cardHeight);
    card->setAutoFillBackground(true);
    QPalette light = card->palette();
    // An alpha of 215 out of 255 lets a little of the picture through the white.
    light.setColor(QPalette::Window, QColor(255, 255, 255, 215));
    card->setPalette(light);

    int number = layout.titleLabel;
    // Each call uses up one number, so the order of the calls decides the object names: the title
    // comes first, then the captions from top to bottom. A caption put in between renames those
    // after it.
    const auto next = [&number] { return QStringLiteral("Label%1").arg(number++); };
    auto* title = new QLabel(QStringLiteral("Kilpailun lopputulos"), Tulos);
    title->setObjectName(next());
    title->setGeometry(10, 6, 325, 20);
    QFont big = title->font();
    big.setBold(true);
    big.setPointSizeF(big.pointSizeF() * 1.4);
    title->setFont(big);
    title->setAlignment(Qt::AlignCenter);

    r.Voittaja = new QLabel(QStringLiteral("Kumpi voittaa kilpailun??"), Tulos);
    r.Voittaja->setObjectName("Voittaja");
    r.Voittaja->setGeometry(10, 30, 325, 26);
    r.Voittaja->setAlignment(Qt::AlignCenter);
    // Needed for the verdict's colour, which the race screen sets as the Window colour of the
    // palette.
    r.Voittaja->setAutoFillBackground(true);
    QFont bold = r.Voittaja->font();
    bold.setBold(true);
    r.Voittaja->setFont(bold);

    const auto caption = [&](const QString& text, int y) {
        auto* l = new QLabel(text, Tulos);
        l->setObjectName(next());
        // Large enough that the blanks before each unit hold its number.
        QFont f = l->font();
        f.setPointSizeF(f.pointSizeF() * 1.25);
        l->setFont(f);
        l->setGeometry(12, y, layout.captionWidth, 18);
        return l;
    };
    // The rows stand 22 pixels apart and are 18 high. The spaces inside the captions are layout,
    // not decoration: they make the room for the number, so trimming them would narrow the box.
    r.Loppuaika = ResultValueBox(Tulos, "Loppuaika", caption(layout.timeCaption, 64));
    r.Palkinto = ResultValueBox(Tulos, "Palkinto", caption(QStringLiteral("Palkintosumma :"), 86));
    r.Reaktio = ResultValueBox(Tulos, "Reaktio",
                               caption(QStringLiteral("Reaktioaika  :         sek"), 108));
    r.Huippunopeus = ResultValueBox(Tulos, layout.topSpeedName,
                                    caption(QStringLiteral("Huippunopeus :          km/h"), 130));
    r.Ennätysaika = ResultValueBox(Tulos, "Ennätysaika",
                                   caption(QStringLiteral("Ennätysaika :           sek"), 152));
    r.Ennätysnopeus = ResultValueBox(Tulos, "Ennätysnopeus",
                                     caption(QStringLiteral("Ennätysnopeus:        km/h"), 174));

    caption(QStringLiteral("Ongelmat:"), 198);
    r.Rikki = new QListWidget(Tulos);
    r.Rikki->setObjectName("Rikki");
    r.Rikki->setAccessibleName(QStringLiteral("Ongelmat"));
    r.Rikki->setGeometry(12, 216, 200, 62);
    r.Rikki->setFocusPolicy(Qt::NoFocus);

    r.Command1 = new QPushButton(QStringLiteral("Sulje"), Tulos);
    r.Command1->setObjectName("Command1");
    r.Command1->setAccessibleName(r.Command1->text());
    r.Command1->setGeometry(240, 246, 90, 30);

    r.Aikakortti = new QPushButton(QStringLiteral("Aikakortti"), Tulos);
    r.Aikakortti->setObjectName("Aikakortti");
    r.Aikakortti->setAccessibleName(r.Aikakortti->text());
    r.Aikakortti->setGeometry(240, 212, 90, 30);

    // The last caption, at height 174, can reach under this button when captionWidth is large: 250
    // takes it to 262, past the button's left edge at 240. The button is created later and so lies
    // on top and gets the clicks.
    r.Uusinta = new QPushButton(QStringLiteral("Uusinta"), Tulos);
    r.Uusinta->setObjectName("Uusinta");
    r.Uusinta->setAccessibleName(r.Uusinta->text());
    r.Uusinta->setToolTip(QStringLiteral("Katso kilpailu uudestaan"));
    r.Uusinta->setGeometry(240, 178, 90, 30);
    return r;
}

QLineEdit* ResultValueBox(QWidget* parent, const char* name, QLabel* caption) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(QString::fromUtf8(name));
    // Named by its caption up to the colon; the figure itself is its text.
    box->setAccessibleName(caption->text().section(':', 0, 0).simplified());
    box->setReadOnly(true);
    box->setFocusPolicy(Qt::NoFocus);
    box->setFrame(false);
    box->setAlignment(Qt::AlignCenter);
    box->setStyleSheet("background: rgb(255, 255, 225);");
    const QString text = caption->text();
    const qsizetype colon = text.indexOf(':');
    // Walks back from the end to the start of the last word, which is the unit: for a text ending
    // in "sek" it stops three characters before the end. For "Palkintosumma :" the colon is the
    // last character, the loop does not run, and unit stays at the end, which marks a caption
    // without a unit.
    qsizetype unit = text.size();
    while (unit > colon + 1 && text[unit - 1] != ' ') --unit;
    constexpr int kValueWidth = 46;
    QFont small = box->font();
    // In the result panel the captions are enlarged by 1.25, and 1.25 * 0.8 = 1, so the figures
    // keep the normal size.
    small.setPointSizeF(caption->font().pointSizeF() * 0.8);
    box->setFont(small);
    // Measured in the caption's font and not the box's, since the blank is part of the caption.
    // The caption must therefore have its final font and place before this call.
    const QFontMetrics fm(caption->font());
    if (unit == text.size()) {
        // No unit after the number: the box follows the caption.
        box->setGeometry(caption->x() + fm.horizontalAdvance(text) + 4, caption->y(), kValueWidth,
                         caption->height());
        return box;
    }
    // The blank between the caption and its unit holds the number.
    const int from = fm.horizontalAdvance(text.left(colon + 1)) + 2;
    const int to = fm.horizontalAdvance(text.left(unit)) - 2;
    // Two pixels stay free on each side. With from at 90 and to at 140, a caption at x 12 gets a
    // box at 102 that is 50 wide; a blank narrower than 28 still gets 28.
    box->setGeometry(caption->x() + from, caption->y(), std::max(to - from, 28), caption->height());
    return box;
}

}  // namespace vorsti
