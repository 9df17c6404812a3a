/*
 * Lays out a sixteen-driver knockout bracket and turns four buttons into game actions. The
 * constructor places 31 slot labels from one table, and refresh copies the names, heat counter,
 * title and prize picture from the cup record into the widgets. Clicks go through act to the game
 * functions, and the new state comes back only through refresh. paintEvent reads the same table as
 * the labels, so the connecting lines follow a slot that is moved.
 */
#include "ui/racing/cup.h"

#include <QPainter>

#include "game/racing/cup.h"
#include "ui/common/pictures.h"
#include "ui/common/text.h"

namespace vorsti {
namespace {

constexpr int kSlotWidth = 1575;
constexpr int kSlotHeight = 255;

struct SlotPlace {
    int x, y;  // twips
};
// `Label1` to `Label31`: the first heat, the second, the third, the final
// and the winner, top to bottom in each column.
constexpr SlotPlace kSlots[31] = {
    {2040, 1800}, {2040, 2085}, {2040, 2520}, {2040, 2805}, {2040, 3240}, {2040, 3525},
    {2040, 3960}, {2040, 4245}, {2040, 4680}, {2040, 4965}, {2040, 5400}, {2040, 5685},
    {2040, 6120}, {2040, 6405}, {2040, 6840}, {2040, 7125}, {4080, 2160}, {4080, 2520},
    {4080, 3600}, {4080, 3960}, {4080, 4980}, {4080, 5400}, {4080, 6435}, {4080, 6840},
    {6000, 2280}, {6000, 3720}, {6000, 5160}, {6000, 6600}, {7680, 3000}, {7680, 5880},
    {8280, 4440}};

// Each pair of slots and the slot of the next heat its winner goes to.
struct Join {
    int upper, next;  // slot numbers 1 to 31; the lower slot is upper + 1
};
// Slots 1 to 30 each belong to exactly one pair, and 17 to 31 are each the target of one: {9, 21}
// joins 9 and 10 to 21. The table serves the drawing only; who advances is read from the record.
constexpr Join kJoins[15] = {{1, 17},  {3, 18},  {5, 19},  {7, 20},  {9, 21},
                             {11, 22}, {13, 23}, {15, 24}, {17, 25}, {19, 26},
                             {21, 27}, {23, 28}, {25, 29}, {27, 30}, {29, 31}};

const char* const kSlotStyle = "background: white; color: black;";
const char* const kHeadingStyle = "color: rgb(255, 128, 128); font-weight: bold;";

}  // namespace

Cup::Cup(Session& session, QWidget* stage) : Screen(session, "cup", 12000, 9000, stage) {
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(224, 224, 224));
    pal.setColor(QPalette::WindowText, Qt::black);
    setPalette(pal);

    otsikko_ = label("Otsikko", QString(), 2040, 840, 7800, 375);
    otsikko_->setStyleSheet(
        "font-size: 16pt; font-weight: bold; color: white; background: rgba(0, 0, 0, 110);");
    otsikko_->setAlignment(Qt::AlignCenter);

    // Slot numbers start at 1 to match the object names while the arrays start at 0, so Label17
    // takes kSlots[16] and is kept in slots_[16].
    for (int n = 1; n <= 31; ++n) {
        const SlotPlace& p = kSlots[n - 1];
        QLabel* l = label(QString("Label%1").arg(n), QString(), p.x, p.y, kSlotWidth, kSlotHeight);
        l->setAlignment(Qt::AlignCenter);
        l->setStyleSheet(kSlotStyle);
        slots_[static_cast<std::size_t>(n - 1)] = l;
    }
    label("Label32", QString::fromUtf8("Vorstierä"), 5280, 1680, 1695, 255)
        ->setStyleSheet(kHeadingStyle);
    ajo_ = label("ajo", "0", 6960, 1680, 495, 255);
    ajo_->setStyleSheet(kHeadingStyle);

    // The prize starts at 4725, just below the winner's slot, which ends at 4440 + 255 = 4695.
    palkinto_ = label("palkinto", QString(), 7800, 4425 + 300, 1500, 1500);
    palkinto_->setAlignment(Qt::AlignCenter);
    palkinto_->setToolTip(QString::fromUtf8("Voittona 10.000 rahaa ja cuppokaali"));

    auto* next = button("commandbox", QString::fromUtf8("Seuraava kisa"), 9720, 8040, 1575);
    auto* info = button("Command2", QString::fromUtf8("Info"), 9960, 6240, 1215);
    auto* quit = button("Command1", QString::fromUtf8("Keskeytä"), 9960, 6840, 1215);
    auto* fuel = button("Command3", QString::fromUtf8("Tankkaa"), 9960, 7440, 1215);
    connect(next, &QPushButton::clicked, this, [this] { act(NextHeat); });
    connect(info, &QPushButton::clicked, this, [this] { act(CupInfo); });
    connect(quit, &QPushButton::clicked, this, [this] { act(GiveUpCup); });
    connect(fuel, &QPushButton::clicked, this, [this] { act(CupRefuel); });
}

QLabel* Cup::label(const QString& name, const QString& text, int x, int y, int w, int h) {
    auto* l = new QLabel(text, this);
    l->setObjectName(name);
    l->setGeometry(Px(x), Px(y), Px(w), Px(h));
    return l;
}

QPushButton* Cup::button(const char* name, const QString& text, int x, int y, int w) {
    auto* b = new QPushButton(text, this);
    b->setObjectName(QString::fromUtf8(name));
    b->setGeometry(Px(x), Px(y), Px(w), Px(375));
    b->setAccessibleName(text);
    return b;
}

bool Cup::wanted() const { return g().cup.visible; }

// Slot i shows c.Label[i], so the record must keep its labels in the order of kSlots, heat by
// heat.
void Cup::refresh() {
    const CupState& c = g().cup;
    setWindowTitle(Q(c.Caption));
    otsikko_->setText(Q(c.Caption));
    for (std::size_t i = 0; i < slots_.size(); ++i) slots_[i]->setText(Q(c.Label[i]));
    ajo_->setText(Q(c.ajo));
    ShowPicture(palkinto_, session_.folder(), c.palkinto);
}

void Cup::paintEvent(QPaintEvent* e) {
    QWidget::paintEvent(e);
    QPainter p(this);
    const QPixmap bg = LoadPicture(session_.folder(), g().cup.background);
    // Without a background picture the bracket is still drawn. The picture is stretched over the
    // whole screen and has to go first, or it would cover the lines.
    if (!bg.isNull()) p.drawPixmap(rect(), bg);
    // The bracket's lines: from each slot of a pair to the slot its winner
    // takes in the next heat.
    p.setPen(QPen(QColor(235, 235, 235), 2));
    for (const Join& j : kJoins) {
        const SlotPlace& a = kSlots[j.upper - 1];
        // A slot number used as an index already points at the slot after it, so pair 1 reads
        // kSlots[0] and kSlots[1].
        const SlotPlace& b = kSlots[j.upper];
        const SlotPlace& to = kSlots[j.next - 1];
        const int right = Px(a.x + kSlotWidth);
        // Slot 1 ends at 2040 + 1575 = 3615 and slot 17 starts at 4080, so the bend is near 3847.
        // After the final the target lies left of the pair's edge (8280 against 9255), so the
        // strokes run leftwards from there.
        const int mid = (right + Px(to.x)) / 2;
        const int ya = Px(a.y + kSlotHeight / 2);
        const int yb = Px(b.y + kSlotHeight / 2);
        const int yt = Px(to.y + kSlotHeight / 2);
        p.drawLine(right, ya, mid, ya);
        p.drawLine(right, yb, mid, yb);
        p.drawLine(mid, ya, mid, yb);
        p.drawLine(mid, yt, Px(to.x), yt);
    }
}

}  // namespace vorsti
