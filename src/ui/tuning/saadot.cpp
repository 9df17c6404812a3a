/*
 * Builds the car settings screen and keeps it in step with the Säädöt state of the game record.
 * Small helpers create the labels, scroll bars, check boxes and buttons, and the bars and boxes
 * are each tied to a rule that gets the new value through act. refresh goes the other way and
 * writes the record into the widgets with their signals blocked, so that showing a value does not
 * count as changing it. The chassis picture is composed from a garage, wheels and a body, and is
 * made again only when its key differs. Clicks on four labels reach the help rules through an
 * event filter.
 */
#include "ui/tuning/saadot.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QSignalBlocker>

#include "game/racing/race_keys.h"
#include "game/tuning/saadot.h"
#include "ui/common/accessible.h"
#include "ui/common/keyboard.h"
#include "ui/common/pictures.h"
#include "ui/common/text.h"

namespace vorsti {
namespace {

// The chassis picture in twips, and where the wheels and the body go in it
// (pixels).
constexpr int kTaustaLeft = 600, kTaustaTop = 120, kTaustaWidth = 2310, kTaustaHeight = 1560;
constexpr QPoint kWheels(20, 65);
// The body's place at height 0; chassis subtracts Korkeus from the top.
constexpr int kBodyLeft = 13, kBodyTop = 53;

// A pressure shows in the gap its heading leaves between the tyre's name
// and the unit.
void FitBetween(QLabel* heading, const QString& name, QLabel* value) {
    // Measures the heading in its own font. If the name with its space is 60 wide, the whole text
    // 160, the unit 20 and a space 4, the value goes from 60 to 160 - 20 - 4 = 136 and is 76 wide.
    const QFontMetrics fm(heading->font());
    const QString text = heading->text();
    const int left = fm.horizontalAdvance(name + ' ');
    const int right =
        fm.horizontalAdvance(text) - fm.horizontalAdvance("bar") - fm.horizontalAdvance(' ');
    // With no gap left, the value keeps the place it was created with.
    if (right <= left) return;
    value->setGeometry(heading->x() + left, heading->y(), right - left, heading->height());
}

// The half-clear white keeps black figures readable on the dark background, where the palette's
// writing is white.
const char* const kValueStyle = "color: black; background: rgba(255, 255, 255, 170);";

}  // namespace

Saadot::Saadot(Session& session, QWidget* stage) : Screen(session, "Säädöt", 6015, 5265, stage) {
    setWindowTitle("Autosi säädöt");
    QPalette pal = palette();
    // Light writing on the dark blueprint background.
    pal.setColor(QPalette::Window, QColor(20, 50, 120));
    pal.setColor(QPalette::WindowText, Qt::white);
    setPalette(pal);

    // Ground clearance: front on the left, rear on the right, the chassis
    // between them with its front on the left.
    maavara1_ = label("maavara1", QString(), 240, 240, 300, 240);
    maavara2_ = label("maavara2", QString(), 2880, 240, 300, 240);
    for (QLabel* l : {maavara1_, maavara2_}) l->setStyleSheet(kValueStyle);
    // Which end each number measures, in the strip above them.
    label("Label13", "Keula", 180, 0, 420, 240)->setToolTip("Keulan maavara");
    label("Label14", QString::fromUtf8("Perä"), 2910, 0, 690, 240)
        ->setToolTip(QString::fromUtf8("Perän maavara"));
    // A vertical bar has its lowest value at the top, so dragging the thumb down raises the
    // number.
    säätö1_ = scrollBar("säätö1", Qt::Vertical, 1, 30, 240, 480, 255, 1200, Säätö1Changed);
    säätö2_ = scrollBar("säätö2", Qt::Vertical, 1, 30, 2880, 480, 255, 1200, Säätö2Changed);
    säätö1_->setAccessibleName("Keulan maavara");
    säätö2_->setAccessibleName("Perän maavara");
    Tausta_ = label("Tausta", QString(), kTaustaLeft, kTaustaTop, kTaustaWidth, kTaustaHeight);
    Tausta_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Tausta_->setFrameShape(QFrame::Panel);

    // Boost, timing and the computer's speed.
    Picture38_ = label("Picture38", QString(), 240, 1800, 960, 720);
    // The upper end of 1 is only a start: refresh sets it from the record before it sets the
    // value.
    bsäätö_ = scrollBar("bsäätö", Qt::Horizontal, 0, 1, 120, 2760, 690, 255, BoostChanged);
    bar_ = label("bar", QString(), 840, 2760, 360, 255);
    bar_->setStyleSheet(kValueStyle);
    bar_->setAlignment(Qt::AlignCenter);
    CaptionFor(label("Label4", "Bar", 1260, 2760, 480, 255), bsäätö_);
    jakaja_ = scrollBar("jakaja", Qt::Horizontal, -6, 6, 2160, 2640, 1455, 255, JakajaChanged);
    CaptionFor(label("Label15", "Virranjakaja", 2160, 2400, 1455, 240), jakaja_);
    teksti_ = label("teksti", QString(), 120, 3240, 1935, 240);
    teksti_->setToolTip("Tietokoneesi nopeus");
    Nopeus_ = scrollBar("Nopeus", Qt::Horizontal, 0, 7, 120, 3480, 1935, 255, NopeusChanged);
    Nopeus_->setAccessibleName("Tietokoneesi nopeus");

    // Tyre pressures.
    label("Label1", "ILMANPAINE", 2160, 3360, 1500, 240);
    // The run of spaces in the heading is the gap for the figure. FitBetween finds it from the
    // name and the unit, so the name passed on must be the heading's first word and the unit must
    // stay at its end.
    QLabel* front = label("Label2", "Eturenkaat                  bar", 2160, 3600, 2100, 240);
    Etupaine_ = label("Etupaine", QString(), 3060, 3600, 330, 240);
    FitBetween(front, "Eturenkaat", Etupaine_);
    Eturengas_ = label("Eturengas", QString(), 2160, 3840, 600, 600);
    Etupainesäätö_ =
        scrollBar("Etupainesäätö", Qt::Vertical, 0, 7, 2880, 3840, 255, 600, EtupaineChanged);
    Etupainesäätö_->setAccessibleName("Eturenkaat");
    QLabel* rear = label("Label3", "Takarenkaat                bar", 2160, 4440, 2100, 240);
    Takapaine_ = label("Takapaine", QString(), 3060, 4440, 330, 240);
    FitBetween(rear, "Takarenkaat", Takapaine_);
    Takarengas_ = label("Takarengas", QString(), 2160, 4680, 600, 540);
    Takapainesäätö_ =
        scrollBar("Takapainesäätö", Qt::Vertical, 0, 7, 2880, 4680, 255, 540, TakapaineChanged);
    Takapainesäätö_->setAccessibleName("Takarenkaat");
    for (QLabel* l : {Etupaine_, Takapaine_}) {
        l->setStyleSheet(kValueStyle);
        l->setAlignment(Qt::AlignCenter);
    }

    // Gauges.
    Label9_ = label("Label9", "Mittaristo", 120, 3800, 1935, 240);
    Check1_ = checkBox("Check1", "Digitaali mittari", 120, 4080, DigitaaliClicked);
    Check2_ = checkBox("Check2", "Analogi mittari", 120, 4380, AnalogiClicked);
    Check3_ = checkBox("Check3", "Vakio kierrokset", 120, 4680, VakioClicked);

    // Nitrous.
    label("Label5", "Ilokaasujärjestelmän Säädöt", 3720, 120, 2160, 240);
    QLabel* mixture = label("Label6", "Kaasun seos", 3720, 480, 1200, 240);
    Text1_ = new QLineEdit(this);
    Text1_->setObjectName("Text1");
    Text1_->setGeometry(Px(4920), Px(450), Px(720), Px(300));
    Text1_->setReadOnly(true);
    Text1_->setToolTip("Ilman suhde kaasuseokseen");
    CaptionFor(mixture, Text1_);
    Seos_ = scrollBar("Seos", Qt::Horizontal, 0, 3, 3720, 840, 2160, 255, SeosChanged);
    Seos_->setAccessibleName("Kaasun seos");
    label("Label7", "Ilmaa", 3720, 1095, 900, 240);
    label("Label8", "Kaasua", 5280, 1095, 600, 240);
    QLabel* nozzle = label("Label10", "Suutinventtiili", 3720, 1440, 2160, 240);
    Suutin_ = scrollBar("Suutin", Qt::Horizontal, 0, 5, 3720, 1800, 2160, 255, SuutinChanged);
    CaptionFor(nozzle, Suutin_);
    label("Label11", "Kiinni", 3720, 2055, 900, 240);
    label("Label12", "Auki", 5400, 2055, 480, 240);
    Ilovarmuus_ = button("Ilovarmuus", "Tarkastuta järjestelmä 100 mk", 3960, 2520, 2010, 495);
    QFont small = Ilovarmuus_->font();
    small.setPointSizeF(small.pointSizeF() * 0.85);
    Ilovarmuus_->setFont(small);
    connect(Ilovarmuus_, &QPushButton::clicked, this, [this] { act(InspectNitrous); });

    // Gearing and the buttons.
    Välitykset_ =
        scrollBar("Välitykset", Qt::Horizontal, 0, 4, 4320, 3740, 1455, 255, VälityksetChanged);
    Välitykset_->setAccessibleName("Välitykset");
    Välitys_ = label("Välitys", QString(), 4320, 4000, 1455, 240);
    Välitys_->setAlignment(Qt::AlignCenter);
    // The race keys have a panel of their own.
    auto* keys = button("Näppäimet", QString::fromUtf8("Näppäimet"), 4320, 3240, 1455, 330);
    keys->setToolTip(QString::fromUtf8("Vaihda kilpailujen näppäimiä"));
    connect(keys, &QPushButton::clicked, this, [this] { act(OpenNäppäimet); });
    Command30_ = button("Command30", "Info 5 mk", 4320, 4440, 1455, 330);
    connect(Command30_, &QPushButton::clicked, this, [this] { act(BuyTips); });
    Command1_ = button("Command1", "Sulje", 4320, 4800, 1455, 330);
    connect(Command1_, &QPushButton::clicked, this, [this] { act(CloseSäädöt); });

    // The labels that explain themselves.
    for (QLabel* l : {Label9_, maavara1_, maavara2_, teksti_}) {
        // These labels have no click signal, so the screen watches their events itself. A label
        // added here also needs its own line in eventFilter, or a click on it does nothing.
        l->setCursor(Qt::WhatsThisCursor);
        l->installEventFilter(this);
        MakeKeyboardControl(l);
    }
}

QLabel* Saadot::label(const char* name, const QString& text, int x, int y, int w, int h) {
    auto* l = new QLabel(text, this);
    l->setObjectName(QString::fromUtf8(name));
    l->setGeometry(Px(x), Px(y), Px(w), Px(h));
    return l;
}

// Makes a bar for one setting and ties it to its rule. The handler keeps its own copy of changed,
// because the reference passed in ends with this call while the bar lives on.
QScrollBar* Saadot::scrollBar(const char* name, Qt::Orientation o, int low, int high, int x, int y,
                              int w, int h, const std::function<void(Context&, int)>& changed) {
    auto* s = new QScrollBar(o, this);
    s->setObjectName(QString::fromUtf8(name));
    s->setGeometry(Px(x), Px(y), Px(w), Px(h));
    // A scroll bar takes no focus of its own; here each is a setting the
    // arrows move.
    s->setFocusPolicy(Qt::StrongFocus);
    // Dark arrows on the light bar, whatever the writing around it.
    QPalette pal = s->palette();
    pal.setColor(QPalette::WindowText, Qt::black);
    s->setPalette(pal);
    // Set before the handler is connected: a new bar stands at 0, so a range of 1 to 30 moves it
    // to 1 at once, and that move must not run the rule as a change by the player.
    s->setRange(low, high);
    s->setSingleStep(1);
    // A click beside the thumb moves one step like the arrows, not Qt's default page of 10, which
    // would pass over most of these short ranges.
    s->setPageStep(1);
    // A drag counts once, where the thumb is let go.
    s->setTracking(false);
    // The change runs once the event that made it has returned: a screen
    // reader that sets the value waits for nothing while a message the
    // change brings is open.
    connect(
        s, &QScrollBar::valueChanged, this,
        [this, changed](int value) { act([&](Context& cx) { changed(cx, value); }); },
        Qt::QueuedConnection);
    return s;
}

// Makes a box and ties it to its rule, which gets the new state as a bool. Unlike the scroll bars,
// the rule runs at once, inside the toggle.
QCheckBox* Saadot::checkBox(const char* name, const QString& text, int x, int y,
                            const std::function<void(Context&, bool)>& clicked) {
    auto* c = new QCheckBox(text, this);
    c->setObjectName(QString::fromUtf8(name));
    c->setGeometry(Px(x), Px(y), Px(1935), Px(285));
    // Only the player's change runs the rules (a click, Space, or a screen
    // reader's toggle, which clicks nothing): a box the rules untick is set
    // quietly on refresh.
    connect(c, &QCheckBox::toggled, this,
            [this, clicked](bool ticked) { act([&](Context& cx) { clicked(cx, ticked); }); });
    return c;
}

QPushButton* Saadot::button(const char* name, const QString& text, int x, int y, int w, int h) {
    auto* b = new QPushButton(text, this);
    b->setObjectName(QString::fromUtf8(name));
    b->setGeometry(Px(x), Px(y), Px(w), Px(h));
    b->setAccessibleName(text);
    return b;
}

bool Saadot::wanted() const { return g().Säädöt.visible; }

void Saadot::showPicture(QLabel* target, const Picture& picture) {
    ShowPicture(target, session_.folder(), picture);
}

// Paints the car into a fresh image in layers: grey, garage, wheels, body. It reads only the
// record and the picture folder and changes no widget.
QImage Saadot::chassis() const {
    const SäädötState& s = g().Säädöt;
    // Converted from twips to pixels to match the label. The format has no alpha channel, which
    // suits the bitwise drawing below.
    QImage img(Px(kTaustaWidth), Px(kTaustaHeight), QImage::Format_RGB32);
    img.fill(QColor(128, 128, 128));
    const Folder& folder = session_.folder();
    QPainter p(&img);
    const QPixmap garage = LoadPicture(folder, s.Tausta);
    // Drawn at its own size from the top left corner; where it does not reach, or when it is
    // missing, the grey remains.
    if (!garage.isNull()) p.drawPixmap(0, 0, garage);
    // Each sprite is a mask (black where it stands, white around it) laid
    // with AND and a picture on black laid with OR, so the garage shows
    // through around it.
    const auto masked = [&](const Picture& mask, const Picture& picture, QPoint at) {
        const QPixmap m = LoadPicture(folder, mask);
        const QPixmap pic = LoadPicture(folder, picture);
        // Both parts are needed: a mask alone would leave a black shape, and a picture alone would
        // mix its colours with the garage.
        if (m.isNull() || pic.isNull()) return;
        // For a garage value of 0x50, a white mask keeps 0xff & 0x50 = 0x50, and black in the
        // picture leaves it so. Where the mask is black the result is 0, and a picture value of
        // 0xc0 then goes in as 0xc0.
        p.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
        p.drawPixmap(at, m);
        p.setCompositionMode(QPainter::RasterOp_SourceOrDestination);
        p.drawPixmap(at, pic);
        // Puts the painter back to normal drawing, so the bitwise modes stay within this step.
        p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    };
    masked(s.wheelMask, s.wheelPicture, kWheels);
    // Drawn after the wheels, so the body covers them where they meet. A larger Korkeus lifts it:
    // at 5 the top is 53 - 5 = 48 pixels.
    masked(s.bodyMask, s.bodyPicture, QPoint(kBodyLeft, kBodyTop - s.Korkeus));
    return img;
}

void Saadot::drawChassis() {
    const SäädötState& s = g().Säädöt;
    // The key joins the garage, the two masks and the height. Refreshes come often and composing
    // loads several pictures, so an equal key ends the work here.
    const QString from =
        Q(s.Tausta + "|" + s.wheelMask + "|" + s.bodyMask + "|" + std::to_string(s.Korkeus));
    if (from == drawnFrom_) return;
    drawnFrom_ = from;
    Tausta_->setPixmap(QPixmap::fromImage(chassis()));
}

void Saadot::refresh() {
    const SäädötState& s = g().Säädöt;
    // Writes one bar from the record. The enabled state is set first, so it follows the record
    // even during a drag, when the value is left alone.
    const auto set = [](QScrollBar* bar, int value, bool enabled = true) {
        bar->setEnabled(enabled);
        // A thumb the player is dragging stays under the pointer while the
        // hub's clock refreshes the screens; the value lands on release.
        if (bar->isSliderDown()) return;
        // Blocked when the signal would be raised, so no queued call to the rule is left waiting
        // either.
        const QSignalBlocker quiet(bar);
        bar->setValue(value);
        bar->setSliderPosition(value);
    };
    // A lower maximum pulls the value down with it: a bar at 5 with a new maximum of 3 moves to 3,
    // and unblocked that would run BoostChanged. The maximum also has to come before the value,
    // because setValue cuts to the range in force: with the starting maximum of 1, a value of 5
    // would become 1.
    bsäätö_->blockSignals(true);
    bsäätö_->setMaximum(s.bsäätöMax);
    bsäätö_->blockSignals(false);
    set(säätö1_, s.säätö1, s.säätöEnabled);
    set(säätö2_, s.säätö2, s.säätöEnabled);
    set(bsäätö_, s.bsäätö);
    set(jakaja_, s.jakaja);
    set(Nopeus_, s.Nopeus);
    set(Etupainesäätö_, s.Etupainesäätö);
    set(Takapainesäätö_, s.Takapainesäätö);
    set(Seos_, s.Seos, s.SeosEnabled);
    set(Suutin_, s.Suutin, s.SuutinEnabled);
    set(Välitykset_, s.Välitykset, s.VälityksetEnabled);

    // The figures come from the record as finished text; the screen does not work them out from
    // the bars. After a change they follow with the next refresh.
    maavara1_->setText(Q(s.maavara1));
    maavara2_->setText(Q(s.maavara2));
    bar_->setText(Q(s.bar));
    teksti_->setText(Q(s.teksti));
    Etupaine_->setText(Q(s.Etupaine));
    Takapaine_->setText(Q(s.Takapaine));
    Välitys_->setText(Q(s.Välitys));
    Text1_->setText(Q(s.Text1));
    Ilovarmuus_->setEnabled(s.Ilovarmuus);

    for (auto [box, value] : {std::pair{Check1_, s.Check1}, std::pair{Check2_, s.Check2},
                              std::pair{Check3_, s.Check3}}) {
        // The box reports each toggle to its rule, so a tick set from the record has to be silent.
        // Without this, unticking one gauge here would run the rules again in the middle of a
        // refresh.
        const QSignalBlocker quiet(box);
        // Only the value 1 counts as ticked; any other number shows an empty box.
        box->setChecked(value == 1);
    }

    showPicture(Eturengas_, s.Eturengas);
    showPicture(Takarengas_, s.Takarengas);
    showPicture(Picture38_, s.Picture38);
    drawChassis();
}

void Saadot::paintEvent(QPaintEvent* e) {
    QWidget::paintEvent(e);
    // With no picture the palette's dark blue stays, on which the white writing can still be read.
    // A picture is stretched to fill the screen.
    const QPixmap bg = LoadPicture(session_.folder(), g().Säädöt.background);
    if (bg.isNull()) return;
    QPainter p(this);
    p.drawPixmap(rect(), bg);
}

// Turns a left click on one of the watched labels into a help request. It acts on the release, and
// the event is passed on afterwards rather than swallowed.
bool Saadot::eventFilter(QObject* watched, QEvent* e) {
    if (e->type() == QEvent::MouseButtonRelease) {
        auto* me = static_cast<QMouseEvent*>(e);
        auto* w = qobject_cast<QWidget*>(watched);
        // The release must fall inside the label, so a player who presses and then slides off gets
        // no help. The position is relative to the label, as is its rect.
        if (me->button() == Qt::LeftButton && w && w->rect().contains(me->position().toPoint())) {
            const auto help = [this](SäädötHelp which) {
                act([which](Context& cx) { HelpClicked(cx, which); });
            };
            // The watched object is one label at a time, so at most one of these four comparisons
            // holds and one request is sent.
            if (watched == Label9_) help(SäädötHelp::Label9);
            if (watched == maavara1_) help(SäädötHelp::maavara1);
            if (watched == maavara2_) help(SäädötHelp::maavara2);
            if (watched == teksti_) help(SäädötHelp::teksti);
        }
    }
    return Screen::eventFilter(watched, e);
}

}  // namespace vorsti
