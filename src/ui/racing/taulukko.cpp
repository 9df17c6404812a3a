/*
 * Builds the standings screen once in the constructor and then mirrors the record into it. The
 * four small helpers create the widgets from twip positions, refresh copies strings, pictures and
 * the sabotage state out of g().Taulukko, and paintEvent draws the backdrop from the same record.
 * The buttons do not change the widgets themselves: each hands a game function to act, and the
 * outcome appears at the next refresh.
 */
#include "ui/racing/taulukko.h"

#include <QPainter>

#include "game/racing/season.h"
#include "ui/common/pictures.h"
#include "ui/common/text.h"

namespace vorsti {
namespace {

// Positions in twips on the 7050 x 5040 form.
constexpr int kLeftColumn = 120;
// The left column ends at 120 + 3330 = 3450, 150 short of this one, which ends at 6930 and so
// leaves the same margin of 120 on the 7050 form.
constexpr int kRightColumn = 3600;
constexpr int kColumnWidth = 3330;
constexpr int kTableTop = 840;
constexpr int kLineHeight = 255;
// The pictures end at 3600 + 1320 = 4920, 120 above the form's lower edge, so a taller picture box
// needs a taller form.
constexpr int kCarTop = 3600;
constexpr int kCarWidth = 1620;
constexpr int kCarHeight = 1320;

const char* const kTableStyle = "color: white; background: rgba(0, 0, 0, 110); padding-left: 3px;";
const char* const kHeadingStyle = "color: #ffe060; font-weight: bold;";

}  // namespace

// The widgets are children of this screen, which deletes them, so the raw pointers kept in the
// members need no cleanup. Texts and pictures that depend on the season stay empty here until
// refresh fills them.
Taulukko::Taulukko(Session& session, QWidget* stage)
    : Screen(session, "Taulukko", 7050, 5040, stage) {
    setWindowTitle(QString::fromUtf8("Taulukko"));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(40, 50, 70));
    pal.setColor(QPalette::WindowText, Qt::white);
    setPalette(pal);

    // One label heads both boxes below it: the run of spaces pushes the second word towards the
    // box 1920 twips further right, so a change of font or wording shifts it.
    label("Label5", QString::fromUtf8("Divisioona                 Ajoja"), kLeftColumn, 120,
          kColumnWidth, 255)
        ->setStyleSheet(kHeadingStyle);
    divisioona_ =
        textBox("divisioona", "Divisioona", QString::fromUtf8("Mihin divisioonaan taulukko kuuluu"),
                kLeftColumn, 400, 1215);
    aika_ = textBox("aika", "Ajoja", QString::fromUtf8("Kuinka monta ajoa on vielä tällä kaudella"),
                    kLeftColumn + 1920, 400, 735);
    label("Label9", QString::fromUtf8("1000m sarja              ajoja"), kRightColumn, 120,
          kColumnWidth, 255)
        ->setStyleSheet(kHeadingStyle);
    divisioonat_ = textBox("divisioonat", "1000m sarja", QString(), kRightColumn, 400, 1215);
    aikat_ = textBox("aikat", "1000m ajoja", QString(), kRightColumn + 1920, 400, 735);

    // The count must match the size of Paikka_ and Taikka_. The object names count from 1: i = 9
    // makes Paikka10 at 840 + 9 * 255 = 3135, ending at 3390.
    for (int i = 0; i < 10; ++i) {
        const int y = kTableTop + i * kLineHeight;
        Paikka_[i] = label(QString("Paikka%1").arg(i + 1), QString(), kLeftColumn, y, kColumnWidth,
                           kLineHeight);
        Taikka_[i] = label(QString("Taikka%1").arg(i + 1), QString(), kRightColumn, y, kColumnWidth,
                           kLineHeight);
        Paikka_[i]->setStyleSheet(kTableStyle);
        Taikka_[i]->setStyleSheet(kTableStyle);
    }

    label("vastusnimi", QString::fromUtf8("Seuraava vastus"), kLeftColumn, kCarTop - 270,
          kColumnWidth, 255)
        ->setStyleSheet(kHeadingStyle);
    // The two cars stand side by side: the second starts at 120 + 1620 + 120 = 1860 and ends at
    // 3480, still left of the right column.
    vastus_ = pictureBox("vastus", "Seuraava vastus, varttimaili", kLeftColumn, kCarTop);
    Vastus2_ =
        pictureBox("Vastus2", "Seuraava vastus, 1000m", kLeftColumn + kCarWidth + 120, kCarTop);

    auto* Command16 =
        button("Command16", QString::fromUtf8("Tiedot 50"), kRightColumn + 360, kCarTop);
    // Kept in a member, unlike the other two buttons, because refresh enables and disables it.
    Sabo_ = button("Sabo", QString::fromUtf8("Sabotoi 300"), kRightColumn + 360, kCarTop + 480);
    auto* Command13 =
        button("Command13", QString::fromUtf8("Sulje"), kRightColumn + 360, kCarTop + 1020);
    connect(Command16, &QPushButton::clicked, this, [this] { act(PeekOpponents); });
    connect(Sabo_, &QPushButton::clicked, this, [this] { act(OrderSabotage); });
    connect(Command13, &QPushButton::clicked, this, [this] { act(CloseTaulukko); });
}

QLabel* Taulukko::label(const QString& name, const QString& text, int x, int y, int w, int h) {
    auto* l = new QLabel(text, this);
    l->setObjectName(name);
    l->setGeometry(Px(x), Px(y), Px(w), Px(h));
    return l;
}

// The box is read-only because the record owns the value: refresh overwrites the text each time.
QLineEdit* Taulukko::textBox(const char* name, const char* heading, const QString& tip, int x,
                             int y, int w) {
    auto* t = new QLineEdit(this);
    t->setObjectName(QString::fromUtf8(name));
    t->setGeometry(Px(x), Px(y), Px(w), Px(315));
    t->setReadOnly(true);
    t->setToolTip(tip);
    // Named by its heading; the figure itself is its text, the tip its description.
    t->setAccessibleName(QString::fromUtf8(heading));
    return t;
}

QPushButton* Taulukko::button(const char* name, const QString& text, int x, int y) {
    auto* b = new QPushButton(text, this);
    b->setObjectName(QString::fromUtf8(name));
    b->setGeometry(Px(x), Px(y), Px(2400), Px(405));
    b->setAccessibleName(text);
    return b;
}

// A picture has no text for a screen reader to speak, so `what` serves as both tooltip and
// accessible name.
QLabel* Taulukko::pictureBox(const char* name, const QString& what, int x, int y) {
    auto* l = new QLabel(this);
    l->setObjectName(QString::fromUtf8(name));
    l->setGeometry(Px(x), Px(y), Px(kCarWidth), Px(kCarHeight));
    l->setAlignment(Qt::AlignCenter);
    l->setFrameShape(QFrame::Box);
    l->setStyleSheet("background: rgba(0, 0, 0, 90);");
    l->setToolTip(what);
    l->setAccessibleName(what);
    return l;
}

void Taulukko::showPicture(QLabel* target, const Picture& picture) {
    ShowPicture(target, session_.folder(), picture, 4);
}

// Visibility is decided by the record alone.
bool Taulukko::wanted() const { return g().Taulukko.visible; }

void Taulukko::refresh() {
    const TaulukkoState& t = g().Taulukko;
    divisioona_->setText(Q(t.divisioona));
    aika_->setText(Q(t.aika));
    divisioonat_->setText(Q(t.divisioonat));
    aikat_->setText(Q(t.aikat));
    // One index serves both tables, so Taikka_ and the record's two lists need at least as many
    // entries as Paikka_, which is ten.
    for (std::size_t i = 0; i < Paikka_.size(); ++i) {
        Paikka_[i]->setText(Q(t.Paikka[i]));
        Taikka_[i]->setText(Q(t.Taikka[i]));
    }
    showPicture(vastus_, t.vastus);
    showPicture(Vastus2_, t.Vastus2);
    Sabo_->setEnabled(t.SaboEnabled);
    // The tag is just carried along as a dynamic property; whether the button can be pressed comes
    // from SaboEnabled above.
    Sabo_->setProperty("Tag", Q(t.SaboTag));
}

// Runs before the child widgets paint, so the backdrop lies under them. It is stretched to the
// whole window without keeping its proportions, and with no picture the palette colour set in the
// constructor remains.
void Taulukko::paintEvent(QPaintEvent* e) {
    QWidget::paintEvent(e);
    const QPixmap bg = LoadPicture(session_.folder(), g().Taulukko.background);
    if (bg.isNull()) return;
    QPainter p(this);
    p.drawPixmap(rect(), bg);
}

}  // namespace vorsti
