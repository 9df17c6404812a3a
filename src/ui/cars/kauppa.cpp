/*
 * Shows the dealership: a label for each catalogue vehicle, packed into centred rows, above the
 * player's cars, the texts and the buttons. Pictures are read by an idle-time preload or by the
 * floor layout, whichever comes to a vehicle first, and loadVehicle() tries each just once.
 * Hovering, and clicks on the labels, reach the rules through eventFilter() and act(), while
 * button clicks use their own signals. refresh() brings the state back to the widgets, and
 * follow() sets the timer from it.
 */
#include "ui/cars/kauppa.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>

#include "game/cars/kauppa.h"
#include "ui/common/keyboard.h"
#include "ui/common/pictures.h"
#include "ui/common/text.h"

namespace vorsti {
namespace {

// The floor: the vehicles on offer in catalogue order, row after row above the counter,
// each at the size of its picture. Sizes in pixels.
constexpr int kFloorTop = 6;
// Leaves 380 - 6 = 374 pixels of height for the rows; the first labels under the floor start at
// 392.
constexpr int kFloorBottom = 380;
constexpr int kFloorSide = 6;
constexpr int kGap = 3;
// A vehicle whose picture is missing still has a place to point at.
constexpr QSize kNoPicture(40, 62);
// The number read before the event loop gets its turn again: a hundred vehicles take 25 turns.
constexpr int kPreloadChunk = 4;

const char* const kPanelStyle = "background: rgba(0, 0, 0, 150); color: white; padding: 1px 4px;";

}  // namespace

Kauppa::Kauppa(Session& session, QWidget* stage) : Screen(session, "Kauppa", 11910, 8670, stage) {
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(128, 128, 128));
    pal.setColor(QPalette::WindowText, Qt::white);
    setPalette(pal);

    // Each entry's address is kept in vehicles_, so the catalogue must stay in place as long as
    // this screen lives.
    for (const Vehicle& v : Vehicles()) {
        auto* l = new QLabel(this);
        l->setObjectName(Q(v.key));
        l->setAccessibleName(Q(v.name));
        l->setAlignment(Qt::AlignCenter);
        l->setCursor(Qt::PointingHandCursor);
        l->installEventFilter(this);
        MakeKeyboardControl(l);
        HoverOnFocus(l);
        l->resize(kNoPicture);
        l->hide();
        vehicles_.push_back({&v, l, QPixmap(), false});
    }
    // The pictures are read a few at a time while the player is elsewhere,
    // so that the first visit does not wait for a hundred files.
    auto* preload = new QTimer(this);
    // An interval of zero fires whenever the event loop has nothing else waiting.
    preload->setInterval(0);
    connect(preload, &QTimer::timeout, this, [this, preload] {
        // No exception reaches the event loop from here: a picture that
        // cannot be read stays empty, and the next ones are read.
        try {
            // The index moves on before the read starts, so a vehicle whose read throws is not
            // tried again; the rest of its chunk is left to the next turn.
            for (int n = 0; n < kPreloadChunk && preloaded_ < vehicles_.size(); ++n)
                loadVehicle(vehicles_[preloaded_++]);
        } catch (...) {
            // Passed over, like a missing picture.
        }
        // Outside the try block, so that the timer stops even when the last picture throws.
        if (preloaded_ >= vehicles_.size()) preload->stop();
    });
    preload->start();

    label("Label1", "Omistamasi auto", 17, 392, 130, 16);
    Auto_ = label("Auto", QString(), 17, 410, 130, 150);
    Auto_->setToolTip("Tällä hetkellä omistamasi käyttöauto.");
    Auto_->setAccessibleName(Auto_->toolTip());
    Auto_->setAlignment(Qt::AlignCenter);
    Auto_->setStyleSheet("background: rgba(0, 0, 0, 60);");

    Oma_ = label("Oma", QString(), 160, 410, 80, 150);
    Oma_->setAccessibleName("Oma editoitu auto");
    Oma_->setAlignment(Qt::AlignCenter);
    Oma_->setFrameShape(QFrame::Box);
    Oma_->setCursor(Qt::PointingHandCursor);
    // A label has no clicked signal, so both pointing and clicking are picked up in eventFilter().
    // Auto_ has no filter and is for show only.
    Oma_->installEventFilter(this);
    MakeKeyboardControl(Oma_);
    HoverOnFocus(Oma_);

    text1_ = label("text1", QString(), 260, 398, 520, 36);
    text1_->setToolTip("Ostettavan / Myytävän kohteen nimi sekä tietoa autosta.");
    text1_->setWordWrap(true);
    text1_->setStyleSheet(kPanelStyle);
    QFont big = text1_->font();
    big.setBold(true);
    big.setPointSize(big.pointSize() + 2);
    text1_->setFont(big);
    maksaa_ = label("maksaa", QString(), 260, 440, 200, 22);
    maksaa_->setToolTip("Ostettavan / myytävän kohteen hinta.");
    maksaa_->setStyleSheet(kPanelStyle);
    maksaa_->setFont(big);

    label("Label2", "Rahatilanne :", 260, 472, 100, 22)->setStyleSheet(kPanelStyle);
    txt_raha_ = label("txt_raha", QString(), 360, 472, 150, 22);
    txt_raha_->setToolTip("Rahatilanteesi");
    txt_raha_->setStyleSheet(kPanelStyle);
    txt_raha_->setFont(big);

    Command19_ = button("Command19", "Myy auto", "Myy oman autosi näytöllä näkyvään myyntihintaan.",
                        260, 520);
    Command36_ =
        button("Command36", "Editoidut", "Siirrä oma editoitu autosi autokauppaan", 400, 520);
    Command6_ = button("Command6", "Sulje", QString(), 650, 520);
    connect(Command19_, &QPushButton::clicked, this, [this] { act(SellCar); });
    connect(Command36_, &QPushButton::clicked, this, [this] { act(EditoidutClicked); });
    connect(Command6_, &QPushButton::clicked, this, [this] { act(CloseKauppa); });

    Timer1_ = new QTimer(this);
    Timer1_->setObjectName("Timer1");
    connect(Timer1_, &QTimer::timeout, this, [this] { act(KauppaTick); });
    // Must come after Timer1_ is made and connected, because it may start the timer at once.
    follow();
}

// Places are plain pixels here, with no Px() conversion.
QLabel* Kauppa::label(const char* name, const QString& text, int x, int y, int w, int h) {
    auto* l = new QLabel(text, this);
    l->setObjectName(QString::fromUtf8(name));
    l->setGeometry(x, y, w, h);
    return l;
}

QPushButton* Kauppa::button(const char* name, const QString& text, const QString& tip, int x,
                            int y) {
    auto* b = new QPushButton(text, this);
    b->setObjectName(QString::fromUtf8(name));
    b->setGeometry(x, y, 130, 32);
    b->setToolTip(tip);
    b->setAccessibleName(text);
    // The filter serves the hover texts only. A new button also needs its own branch under Enter
    // in eventFilter(), or pointing at it does nothing.
    b->installEventFilter(this);
    HoverOnFocus(b);
    return b;
}

bool Kauppa::wanted() const { return g().Kauppa.visible; }

// Brings Timer1_ in line with the interval in the state, where zero or less means stopped.
void Kauppa::follow() {
    const int interval = g().Kauppa.Timer1;
    if (interval <= 0) {
        Timer1_->stop();
        return;
    }
    // Setting the interval of a running timer starts its count afresh. Done on every call, it
    // would put off the tick again and again: with calls every 50 ms, a 100 ms timer would never
    // fire.
    if (Timer1_->interval() != interval) Timer1_->setInterval(interval);
    if (!Timer1_->isActive()) Timer1_->start();
}

void Kauppa::showPicture(QLabel* target, const Picture& picture) {
    ShowPicture(target, session_.folder(), picture, 4);
}

void Kauppa::loadVehicle(VehicleWidget& v) {
    if (v.loaded) return;
    // Marked before the read, so a missing picture, or one that throws, is not looked for again at
    // each layout. Its pixmap stays null and the floor uses kNoPicture.
    v.loaded = true;
    v.picture = LoadPicture(session_.folder(), std::string(v.vehicle->key));
}

// Packs the shown vehicles into rows, shrinks them all until the rows fit, then places the labels.
// shown_ must hold one entry for each of vehicles_, in the same order, as refresh() builds it.
void Kauppa::layOutFloor() {
    std::vector<VehicleWidget*> onShow;
    for (std::size_t i = 0; i < vehicles_.size(); ++i) {
        if (shown_[i]) {
            loadVehicle(vehicles_[i]);
            onShow.push_back(&vehicles_[i]);
        } else {
            vehicles_[i].label->hide();
        }
    }
    // Fractions are cut off, so a height of 62 at 0.95 is 58.9 and becomes 58. The lower bound of
    // 1 keeps a tiny picture from vanishing.
    auto sizeAt = [](const VehicleWidget* v, double scale) {
        const QSize natural = v->picture.isNull() ? kNoPicture : v->picture.size();
        return QSize(std::max(1, int(natural.width() * scale)),
                     std::max(1, int(natural.height() * scale)));
    };
    struct Row {
        std::vector<VehicleWidget*> vehicles;
        int width = 0, height = 0;
    };
    auto rowsAt = [&](double scale) {
        // Starting with one empty row lets an empty floor through: its height comes to 0 + 3 - 3 =
        // 0.
        std::vector<Row> rows(1);
        for (VehicleWidget* v : onShow) {
            const QSize s = sizeAt(v, scale);
            // A vehicle wider than the whole floor still gets a row, since an empty row takes
            // whatever comes. With width() at 794 the limit is 782: a row of 700 takes a picture
            // of 79 (700 + 3 + 79 = 782), but one of 80 starts a new row.
            if (!rows.back().vehicles.empty() &&
                rows.back().width + kGap + s.width() > width() - 2 * kFloorSide)
                rows.emplace_back();
            Row& r = rows.back();
            r.width += (r.vehicles.empty() ? 0 : kGap) + s.width();
            r.height = std::max(r.height, s.height());
            r.vehicles.push_back(v);
        }
        return rows;
    };
    auto heightOf = [](const std::vector<Row>& rows) {
        int h = 0;
        for (const Row& r : rows) h += r.height + kGap;
        // Drops the gap counted after the last row: rows of 60 and 50 make 60 + 3 + 50 = 113.
        return h - kGap;
    };
    // Every picture at its own size; a floor too full for the room above the counter
    // (pictures of the player's own, say) is shown smaller, all pictures alike.
    double scale = 1.0;
    std::vector<Row> rows = rowsAt(scale);
    // The rows are packed anew at each step, since smaller pictures may fit more to a row. The
    // loop ends after 32 steps at the latest, at a scale of about 0.19, even if the rows are still
    // too high.
    while (heightOf(rows) > kFloorBottom - kFloorTop && scale > 0.2) {
        scale *= 0.95;
        rows = rowsAt(scale);
    }
    int y = kFloorTop;
    for (const Row& r : rows) {
        int x = (width() - r.width) / 2;
        for (VehicleWidget* v : r.vehicles) {
            const QSize s = sizeAt(v, scale);
            // Lower pictures are centred in their row: one of 40 in a row of 60 sits 10 pixels
            // down.
            v->label->setGeometry(x, y + (r.height - s.height()) / 2, s.width(), s.height());
            // A cleared label keeps its size and so can still be pointed at. Shrinking starts from
            // the full picture each time, so no loss builds up over layouts.
            if (v->picture.isNull())
                v->label->clear();
            else
                v->label->setPixmap(scale == 1.0 ? v->picture
                                                 : v->picture.scaled(s, Qt::KeepAspectRatio,
                                                                     Qt::SmoothTransformation));
            v->label->show();
            x += s.width() + kGap;
        }
        y += r.height + kGap;
    }
}

void Kauppa::refresh() {
    const GameRecord& rec = g();
    const KauppaState& k = rec.Kauppa;
    std::vector<bool> shown;
    shown.reserve(vehicles_.size());
    for (const VehicleWidget& v : vehicles_) shown.push_back(VehicleShown(rec, *v.vehicle));
    // Packing and scaling are done only when the set on offer changes. shown_ has to be replaced
    // first, because layOutFloor() reads it.
    if (shown != shown_) {
        shown_ = std::move(shown);
        layOutFloor();
    }
    showPicture(Auto_, k.Auto);
    showPicture(Oma_, k.Oma);
    text1_->setText(Q(k.text1));
    maksaa_->setText(Q(k.maksaa));
    txt_raha_->setText(Q(k.txt_raha));
}

void Kauppa::paintEvent(QPaintEvent* e) {
    QWidget::paintEvent(e);
    const QPixmap bg = LoadPicture(session_.folder(), g().Kauppa.background);
    if (bg.isNull()) return;
    QPainter p(this);
    // Stretched over the whole screen whatever the picture's proportions. Without a picture, the
    // grey of the palette stays.
    p.drawPixmap(rect(), bg);
}

bool Kauppa::eventFilter(QObject* watched, QEvent* e) {
    const QEvent::Type type = e->type();
    if (type == QEvent::Enter) {
        if (watched == Oma_)
            act(PointAtOma);
        else if (watched == Command19_)
            act(ResaleOffer);
        else if (watched == Command36_)
            act(PointAtEditoidut);
        else if (watched == Command6_)
            act(PointAtSulje);
        for (const VehicleWidget& v : vehicles_)
            if (v.label == watched) {
                // Only the key is captured; it is a view of the catalogue's text, not a copy.
                const std::string_view key = v.vehicle->key;
                act([key](Context& cx) { PointAtVehicle(cx, key); });
                break;
            }
    } else if (type == QEvent::MouseButtonRelease) {
        auto* me = static_cast<QMouseEvent*>(e);
        auto* w = qobject_cast<QWidget*>(watched);
        // Qt sends the release to the widget that was pressed even when the pointer has left it,
        // so the position is checked: dragging off before letting go cancels the click, as on a
        // button.
        if (me->button() == Qt::LeftButton && w && w->rect().contains(me->position().toPoint())) {
            if (watched == Oma_) act(OmaClicked);
            for (const VehicleWidget& v : vehicles_)
                if (v.label == watched) {
                    const std::string_view key = v.vehicle->key;
                    act([key](Context& cx) { VehicleClicked(cx, key); });
                    break;
                }
        }
    }
    // The event is not swallowed here but handed on to the base class, also after a rule has run.
    return Screen::eventFilter(watched, e);
}

}  // namespace vorsti
