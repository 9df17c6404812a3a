/*
 * Shows the record's `veikkaus` state as a clickable coupon and turns the player's clicks into
 * game operations. The constructor builds every widget once, and `refresh` later copies texts,
 * colours, pictures and visibility out of the record. Clicks travel the other way: the buttons and
 * `eventFilter` hand an operation to `act`, and no handler changes a widget itself. The only
 * display state kept here is `shownCars_`, which spares reloading pictures that have not changed.
 */
#include "ui/racing/veikkaus.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>

#include "game/cars/vehicle_catalogue.h"
#include "game/racing/veikkaus.h"
#include "ui/common/keyboard.h"
#include "ui/common/pictures.h"
#include "ui/common/text.h"

namespace vorsti {
namespace {

// Positions in twips on the form.
constexpr int kOddLeft = 120;
constexpr int kEvenLeft = 720;
constexpr int kFirstPairTop = 720;
constexpr int kPairStep = 1200;
// The odds label is 255 high but starts only 240 above the car, so the two overlap by 15.
constexpr int kOddsAbove = 240;
constexpr int kPickLeft = 1440;
constexpr int kHeight = 6675;
// A car whose picture is missing still has a box to click.
constexpr int kCarWidth = 570;
constexpr int kCarHeight = 900;

// Pairs count from 1. Pair 1 starts at 720 and pair 5 at 720 + 4 * 1200 = 5520, so its car box
// ends at 6420, still inside `kHeight`.
int PairTop(int pair) { return kFirstPairTop + (pair - 1) * kPairStep; }

// `vaalea` leaves the switch and shares the last return, which also catches a value outside the
// enum, so the result is never null.
const char* PickStyle(PickColour c) {
    switch (c) {
        case PickColour::punainen:
            return "background: rgb(192, 0, 0); color: white; font-weight: bold;";
        case PickColour::vihreä:
            return "background: rgb(0, 192, 0); color: black; font-weight: bold;";
        case PickColour::vaalea:
            break;
    }
    return "background: rgb(192, 192, 255); color: black; font-weight: bold;";
}

}  // namespace

Veikkaus::Veikkaus(Session& session, QWidget* stage)
    : Screen(session, "veikkaus", kCouponWidth, kHeight, stage) {
    setWindowTitle(QString::fromUtf8("Veikkaus kuponki"));
    // No car is shown yet: the first refresh fills every box.
    shownCars_.fill(Picture("?"));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(255, 192, 192));
    pal.setColor(QPalette::WindowText, Qt::black);
    setPalette(pal);
    UseGamePointer(this, session.folder());

    Label1_ = label("Label1", QString::fromUtf8("Veikkaa 3-5 voittaja-autoa"), 120, 30,
                    kCouponWidth - 240, 450);
    Label1_->setStyleSheet("color: rgb(192, 0, 0); font-weight: bold; font-size: 12px;");
    Label1_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label1_->setWordWrap(true);

    for (int j = 1; j <= kCouponPairs; ++j) {
        for (int side = 0; side < 2; ++side) {
            // Cars are numbered across each pair: pair 3 gives 5 on the left and 6 on the right.
            // Object names use this number, while the arrays use it less one.
            const int n = 2 * j - 1 + side;  // 1 to 10
            const int x = side == 0 ? kOddLeft : kEvenLeft;
            const auto i = static_cast<std::size_t>(n - 1);
            k_[i] = label(QString("k%1").arg(n), QStringLiteral("0"), x, PairTop(j) - kOddsAbove,
                          495, 255);
            k_[i]->setToolTip(QString::fromUtf8("Kerroin"));
            k_[i]->setStyleSheet("font-weight: bold;");
            cars_[i] =
                label(QString("Picture%1").arg(n), QString(), x, PairTop(j), kCarWidth, kCarHeight);
            cars_[i]->setAlignment(Qt::AlignCenter);
            // A QLabel has no clicked signal, so presses on the cars and the picks are caught in
            // `eventFilter`.
            cars_[i]->installEventFilter(this);
            MakeKeyboardControl(cars_[i]);
        }
        veto_[static_cast<std::size_t>(j - 1)] =
            label(QString("veto%1").arg(j), QString(), kPickLeft, PairTop(j), 735, 375);
        QLabel* pick = veto_[static_cast<std::size_t>(j - 1)];
        pick->setAlignment(Qt::AlignCenter);
        pick->setToolTip(QString::fromUtf8("Parin %1 veikkaus").arg(j));
        pick->setStyleSheet(PickStyle(PickColour::vaalea));
        pick->installEventFilter(this);
        MakeKeyboardControl(pick);
    }

    // `Veto_` is the stake box, unlike the array `veto_`, which holds the five picks; only the
    // capital letter tells them apart. The box is read-only, so the player changes the stake
    // through the two arrow buttons.
    Veto_ = textBox("Veto", QString::fromUtf8("Panos"), 2760, 2520, 915);
    Veto_->setStyleSheet("background: rgb(0, 192, 0); color: black; font-weight: bold;");
    Veto_->setToolTip(QString::fromUtf8("Panos"));
    auto* Command2 = button("Command2", QStringLiteral("<"), 2760, 3000, 435);
    Command2->setAccessibleName(QString::fromUtf8("Pienennä panosta"));
    auto* Command3 = button("Command3", QStringLiteral(">"), 3240, 3000, 435);
    Command3->setAccessibleName(QString::fromUtf8("Suurenna panosta"));
    voitto_ = textBox("voitto", QString::fromUtf8("Voitto"), 2520, 3360, 1695);
    voitto_->setToolTip(QString::fromUtf8("Voitto, jos koko rivi on oikein"));
    auto* Command5 = button("Command5", QString::fromUtf8("Info?"), 2520, 2040, 1695);
    auto* Command4 = button("Command4", QString::fromUtf8("Peru kuponki"), 2520, 3840, 1695);
    auto* Command1 = button("Command1", QString::fromUtf8("Kuponki valmis"), 2520, 4320, 1695);
    // `refresh` shows or hides these together, so a new widget for the full coupon must be added
    // here and the array's size in the header raised with it.
    fullOnly_ = {Veto_, Command2, Command3, voitto_, Command5, Command4, Command1};

    connect(Command2, &QPushButton::clicked, this, [this] { act(LowerStake); });
    connect(Command3, &QPushButton::clicked, this, [this] { act(RaiseStake); });
    connect(Command5, &QPushButton::clicked, this, [this] { act(CouponInfo); });
    connect(Command4, &QPushButton::clicked, this, [this] { act(PutCouponAway); });
    connect(Command1, &QPushButton::clicked, this, [this] { act(HandInCoupon); });

    // Below the last pick, inside the narrow view.
    Command6_ = button("Command6", QString::fromUtf8("Sulje"), 1320, 6120, 920);
    Command6_->setToolTip(QString::fromUtf8("Sulje veikkauskuponki"));
    connect(Command6_, &QPushButton::clicked, this, [this] { act(CloseCouponResults); });
}

// Takes twips and converts them here, so callers must not apply `Px` themselves. The widget is a
// child of the coupon, which deletes it.
QLabel* Veikkaus::label(const QString& name, const QString& text, int x, int y, int w, int h) {
    auto* l = new QLabel(text, this);
    l->setObjectName(name);
    l->setGeometry(Px(x), Px(y), Px(w), Px(h));
    return l;
}

QPushButton* Veikkaus::button(const char* name, const QString& text, int x, int y, int w) {
    auto* b = new QPushButton(text, this);
    b->setObjectName(QString::fromUtf8(name));
    b->setGeometry(Px(x), Px(y), Px(w), Px(375));
    // Callers whose text is only a sign, such as "<", replace this name with a spoken one.
    b->setAccessibleName(text);
    return b;
}

// The heading is not drawn anywhere; it serves only as the accessible name.
QLineEdit* Veikkaus::textBox(const char* name, const QString& heading, int x, int y, int w) {
    auto* t = new QLineEdit(this);
    t->setObjectName(QString::fromUtf8(name));
    t->setGeometry(Px(x), Px(y), Px(w), Px(315));
    t->setReadOnly(true);
    t->setAlignment(Qt::AlignRight);
    t->setAccessibleName(heading);
    return t;
}

bool Veikkaus::wanted() const { return g().veikkaus.visible; }

// Takes an index from 0 to 9. When the record's picture is the one already shown, nothing is
// touched, not even the accessible name.
void Veikkaus::showCar(std::size_t n) {
    QLabel* car = cars_[n];
    const Picture& picture = g().veikkaus.cars[n];
    if (shownCars_[n] == picture) return;
    // Noted before loading, so a picture that can't be loaded is not tried again at every refresh,
    // only once the record names another.
    shownCars_[n] = picture;
    const QPixmap pm = LoadPicture(session_.folder(), picture);
    // The box takes the picture's size; a missing picture leaves a framed box.
    const QPoint at = car->pos();
    if (pm.isNull()) {
        // Drops the previous car's pixmap, which would otherwise stay in the framed box.
        car->clear();
        car->setFrameShape(QFrame::Box);
        car->setGeometry(at.x(), at.y(), Px(kCarWidth), Px(kCarHeight));
    } else {
        car->setFrameShape(QFrame::NoFrame);
        car->setPixmap(pm);
        car->setGeometry(QRect(at, pm.size()));
    }
    // Index 7 gives pair 7 / 2 + 1 = 4 and place 7 % 2 + 1 = 2, read out as "Pari 4, auto 2".
    const int pair = static_cast<int>(n) / 2 + 1;
    const int place = static_cast<int>(n) % 2 + 1;
    QString name = QString::fromUtf8("Pari %1, auto %2").arg(pair).arg(place);
    // A picture that matches no vehicle keeps the plain pair and place as its name.
    if (const Vehicle* v = FindVehicle(picture)) name += QStringLiteral(": ") + Q(v->name);
    car->setAccessibleName(name);
}

void Veikkaus::refresh() {
    const VeikkausState& v = g().veikkaus;
    if (width() != Px(v.Width)) setFixedWidth(Px(v.Width));
    // The record's width alone decides the view: anything below `kCouponWidth` counts as the
    // narrow results view and swaps the full set of controls for `Command6_`.
    const bool full = v.Width >= kCouponWidth;
    // The heading wraps to fit the narrow results view.
    if (Label1_->width() != width() - Px(240)) Label1_->setFixedWidth(width() - Px(240));
    for (QWidget* w : fullOnly_) w->setVisible(full);
    Command6_->setVisible(!full);

    for (std::size_t n = 0; n < cars_.size(); ++n) {
        // Hidden cars are brought up to date too, so a car that becomes visible never shows an old
        // picture.
        showCar(n);
        cars_[n]->setVisible(v.carVisible[n]);
        k_[n]->setText(Q(v.k[n]));
    }
    for (std::size_t j = 0; j < veto_.size(); ++j) {
        veto_[j]->setText(Q(v.veto[j]));
        const QString style = PickStyle(v.vetoColour[j]);
        // Setting a style sheet makes Qt work out the label's style again, so it is done only when
        // the colour changes.
        if (veto_[j]->styleSheet() != style) veto_[j]->setStyleSheet(style);
    }
    // Setting the text of a line edit drops its selection and moves the cursor, so equal text is
    // left alone.
    if (Veto_->text() != Q(v.Veto)) Veto_->setText(Q(v.Veto));
    if (voitto_->text() != Q(v.voitto)) voitto_->setText(Q(v.voitto));
}

// Handles left presses on the cars and picks and consumes them by returning true. Other events go
// on to `Screen`.
bool Veikkaus::eventFilter(QObject* watched, QEvent* e) {
    if (e->type() == QEvent::MouseButtonPress &&
        static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
        for (std::size_t n = 0; n < cars_.size(); ++n) {
            if (watched == cars_[n]) {
                // The operations count from 1: the label at index 4 picks car 5. The number is
                // captured by value, so the operation does not depend on the loop variable.
                const int car = static_cast<int>(n) + 1;
                act([car](Context& cx) { PickCar(cx, car); });
                return true;
            }
        }
        for (std::size_t j = 0; j < veto_.size(); ++j) {
            if (watched == veto_[j]) {
                const int pair = static_cast<int>(j) + 1;
                act([pair](Context& cx) { ClearPick(cx, pair); });
                return true;
            }
        }
    }
    return Screen::eventFilter(watched, e);
}

void Veikkaus::paintEvent(QPaintEvent* e) {
    QWidget::paintEvent(e);
    const QPixmap bg = LoadPicture(session_.folder(), g().veikkaus.background);
    if (bg.isNull()) return;
    QPainter p(this);
    // Drawn at the full coupon size even in the narrow view, so the picture is cut off at the
    // right edge and not squeezed.
    p.drawPixmap(QRect(0, 0, Px(kCouponWidth), Px(kHeight)), bg);
}

}  // namespace vorsti
