/*
 * Shows the quarter-mile race from the record in g().tie. Timers, keys and clicks pass game
 * functions to act, and the widgets follow the record in turn: refresh fills the result panel and
 * asks the road to repaint, while follow starts and stops the two timers. Katu paints the track,
 * cars and dashboard from that record and holds the keyboard during the race. The result, the slip
 * and the replay share the screen, so refresh also settles which of them is visible and who has
 * the focus.
 */
#include "ui/racing/tie.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <map>

#include "game/racing/pause.h"
#include "game/racing/quarter_mile.h"
#include "game/racing/race_keys.h"
#include "game/racing/replay.h"
#include "game/racing/season.h"
#include "ui/common/keyboard.h"
#include "ui/common/pictures.h"
#include "ui/common/text.h"
#include "ui/racing/key_codes.h"
#include "ui/racing/pause_overlay.h"
#include "ui/racing/replay.h"
#include "ui/racing/result_panel.h"
#include "ui/racing/slip.h"

namespace vorsti {
namespace {

// Takes twips and returns pixels. Add pixel offsets afterwards, as the dashboard does with
// translated, and never to the arguments.
QRect Box(int left, int top, int width, int height) {
    return QRect(Px(left), Px(top), Px(width), Px(height));
}
QRect Box(const RoadItem& r) { return Box(r.Left, r.Top, r.Width, r.Height); }

// Where the dashboard and its parts sit, in twips (inside `katu`, then
// inside `taulu`).
constexpr int kTauluLeft = 120, kTauluTop = 2760, kTauluWidth = 2120, kTauluHeight = 1840;
// The lamps start 600 apart and are 495 wide, which leaves gaps of 105; the last ends at 1320 +
// 495 = 1815, inside the 2120 wide dashboard.
constexpr int kLightTop = 60, kLightSize = 495;
constexpr int kLightLefts[3] = {120, 720, 1320};
constexpr int kAnalogiLeft = 295, kAnalogiTop = 1080, kAnalogiWidth = 1635, kAnalogiHeight = 735;
// Shares its top, 1080, with the analogue dial, so the two rev counters take the same place on the
// dashboard.
constexpr int kDigitaaliLeft = 0, kDigitaaliTop = 1080, kDigitaaliWidth = 2022,
              kDigitaaliHeight = 375;
constexpr int kMittaristoLeft = 240, kMittaristoTop = 600;
constexpr int kNopatLeft = 1640, kNopatTop = 560;
// Measured from the road's corner, not the dashboard's. There is no width here because the record
// supplies it as KaasuaWidth.
constexpr int kKaasuaLeft = 1320, kKaasuaTop = 120, kKaasuaHeight = 315;
// Needle pivots inside their gauges.
constexpr NeedleTip kRevPivot{330, 320};
constexpr NeedleTip kLöpöPivot{250, 240};
constexpr NeedleTip kOilPivot{720, 300};
constexpr NeedleTip kTempPivot{1215, 300};

// The dark lamp leaves the switch and shares the final return, so a value outside the enum also
// gives a dark lamp. Without a default, compilers can warn when a new light is not handled.
const char* LightPicture(StartLight l) {
    switch (l) {
        case StartLight::punanen:
            return "/kuvat/kisa/punanen.png";
        case StartLight::vihree:
            return "/kuvat/kisa/vihree.png";
        case StartLight::musta:
            break;
    }
    return "/kuvat/kisa/musta.png";
}

}  // namespace

// The road: everything on it is drawn here from the record, and it keeps the
// keyboard for the whole race so that no button takes Space.
class Katu : public QWidget {
public:
    Katu(Session& session, QWidget* parent) : QWidget(parent), session_(session) {
        setObjectName("katu");
        setAccessibleName(QStringLiteral("Varttimailin kilpailu"));
        // The road covers 5040 to 7440, within the track picture that the screen lays from 3645 to
        // 8820.
        setGeometry(Px(5040), 0, Px(2400), Px(9000));
        setFocusPolicy(Qt::StrongFocus);
        KeepsKeyboard(this);
        // Qt no longer clears the widget before painting, so paintRoad has to cover all of it;
        // that is why it fills the area with grey when the road picture is missing.
        setAttribute(Qt::WA_OpaquePaintEvent);

        Keskeytä = new QPushButton(QStringLiteral("Keskeytä"), this);
        Keskeytä->setObjectName(QStringLiteral("Keskeytä"));
        Keskeytä->setAccessibleName(Keskeytä->text());
        Keskeytä->setGeometry(Px(600), Px(8400), Px(1200), Px(360));
        // Clicking it must not take the keyboard from the road.
        Keskeytä->setFocusPolicy(Qt::NoFocus);
        // Hidden until tie::refresh shows it from the record. keyPressEvent tests this visibility,
        // so Enter does not press it while it is hidden.
        Keskeytä->hide();
        connect(Keskeytä, &QPushButton::clicked, this,
                [this] { session_.act(AbortQuarterMileFromPause); });
    }

    QPushButton* Keskeytä;

protected:
    // The order of the tests matters: Enter for the visible button comes first, then keys the race
    // does not use, and what remains goes to the game.
    void keyPressEvent(QKeyEvent* e) override {
        // The player's keys, as set on the keys panel.
        const KeyCode key = KeyCodeOf(e->key());
        // The road keeps the keyboard, so Enter presses the button on it,
        // unless the player has given Enter to the race.
        if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && Keskeytä->isVisible() &&
            !QuarterMileUsesKey(session_.g().näppäimet, key)) {
            // A held Enter presses the button once; its repeats are swallowed without reaching the
            // game or the parent.
            if (!e->isAutoRepeat()) Keskeytä->click();
            e->accept();
            return;
        }
        // The base class ignores the event, which lets Qt offer the key to the parent widget.
        if (!QuarterMileUsesKey(session_.g().näppäimet, key)) {
            QWidget::keyPressEvent(e);
            return;
        }
        // Repeats of a held key are passed on with a flag, leaving it to the game to tell them
        // from a fresh press.
        const bool repeat = e->isAutoRepeat();
        session_.act([key, repeat](Context& cx) { QuarterMileKeyPressed(cx, key, repeat); });
        e->accept();
    }

    // Tab must not move the keyboard off the road either.
    bool focusNextPrevChild(bool) override { return false; }

    // The dice react when the record has both them and the dashboard on, using the rectangle they
    // are drawn in. A click elsewhere brings the keyboard back to the road.
    void mousePressEvent(QMouseEvent* e) override {
        const TieState& t = session_.g().tie;
        if (t.Nopat && t.taulu && nopatRect().contains(e->position().toPoint())) {
            session_.act(NopatClicked);
            return;
        }
        setFocus();
    }

    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        paintRoad(p);
    }

private:
    // Looking a file up in the folder costs more than drawing it, so each
    // picture is found once.
    const QPixmap& pic(const Picture& name) {
        // A picture that could not be loaded is stored as a null pixmap too, so it is not looked
        // up again at each repaint. References handed out stay valid because later insertions do
        // not move a map's elements.
        auto it = pictures_.find(name);
        if (it == pictures_.end())
            it = pictures_.emplace(name, LoadPicture(session_.folder(), name)).first;
        return it->second;
    }

    // In road coordinates, with the dashboard's offset already added: the left edge is 120 + 1640
    // = 1760 twips. Both drawing and clicking use it, so they cannot drift apart.
    QRect nopatRect() const {
        return Box(kTauluLeft + kNopatLeft, kTauluTop + kNopatTop, 450, 510);
    }

    // Paints from back to front, so the order of the blocks decides what covers what: road, marks,
    // debris, cars, dashboard, and the pause overlay over everything.
    void paintRoad(QPainter& p) {
        const TieState& t = session_.g().tie;
        const QPixmap road = pic(t.background);
        if (road.isNull())
            p.fillRect(rect(), QColor(70, 70, 74));
        else
            p.drawPixmap(rect(), road);
        // A replay needs the road but none of the live race's marks, gauges or pause overlay,
        // hence the early return.
        if (ReplayOpen(session_.g(), SlipRace::QuarterMile)) {
            paintReplay(p, t);
            return;
        }

        // Tyre marks: rubber laid down while the wheels spin.
        const QColor rubber(18, 18, 18, 190);
        // The width is a separate value in the record, so the item's own Width is not used. A mark
        // without length is skipped.
        auto mark = [&](const RoadItem& m, int width) {
            if (m.visible && m.Height > 0) p.fillRect(Box(m.Left, m.Top, width, m.Height), rubber);
        };
        mark(t.raita1, t.raita1Width);
        mark(t.raita2, t.raita2Width);
        mark(t.raita3, t.raita3Width);
        mark(t.raita4, t.raita4Width);

        if (t.läikkä.visible) p.drawPixmap(Box(t.läikkä), pic("/kuvat/kisa/läikkä.png"));
        if (t.Palaset.visible) {
            const QPixmap debris = pic("/kuvat/kisa/palaset.png");
            // Drawn at the picture's own size: the record's Left and Top count here, while Width
            // and Height do not. The same goes for the hare below.
            p.drawPixmap(Px(t.Palaset.Left), Px(t.Palaset.Top), debris);
        }
        if (t.Hahmo.visible) {
            const QPixmap hare =
                pic(t.HahmoHit ? "/kuvat/kisa/jänis2.png" : "/kuvat/kisa/jänis1.png");
            p.drawPixmap(Px(t.Hahmo.Left), Px(t.Hahmo.Top), hare);
        }

        // The opponent goes first, so the player's car is on top wherever the two overlap. An
        // empty Picture tells car to leave the sticker out.
        car(p, t.vastus, t.vastusBox, t.tarra3Visible ? t.tarra3 : Picture());
        car(p, t.sinä, t.sinäBox, t.tarra2Visible ? t.tarra2 : Picture());

        if (t.taulu) dashboard(p, t);
        if (t.Kaasua) {
            // The bar grows and shrinks with KaasuaWidth, and the text stays centred in whatever
            // width is left.
            const QRect bar = Box(kKaasuaLeft, kKaasuaTop, t.KaasuaWidth, kKaasuaHeight);
            p.fillRect(bar, QColor(40, 120, 255));
            p.setPen(Qt::white);
            p.drawText(bar, Qt::AlignCenter, QStringLiteral("NOS"));
        }
        if (QuarterMilePaused(session_.g())) PaintPauseOverlay(p, rect());
    }

    // The replay: both cars where the frame puts them, on the bare road.
    void paintReplay(QPainter& p, const TieState& t) {
        const ReplayFrame f = ShownReplayFrame(session_.g(), SlipRace::QuarterMile);
        // The box is taken by value, so the record keeps its own position and the size carries
        // over unchanged. Replay positions are fractional and the box holds whole twips: 1200.6
        // becomes 1201.
        const auto at = [](RoadItem box, const ReplayCar& c) {
            box.Left = static_cast<int>(std::lround(c.left));
            box.Top = static_cast<int>(std::lround(c.top));
            return box;
        };
        car(p, t.vastus, at(t.vastusBox, f.opponent), t.tarra3Visible ? t.tarra3 : Picture());
        car(p, t.sinä, at(t.sinäBox, f.player), t.tarra2Visible ? t.tarra2 : Picture());
    }

    void car(QPainter& p, const Picture& picture, const RoadItem& box, const Picture& sticker) {
        const QRect r = Box(box);
        const QPixmap pm = pic(picture);
        // Without its picture the car is still shown, as a red block of the same size.
        if (pm.isNull()) {
            p.fillRect(r, QColor(180, 30, 30));
        } else {
            p.drawPixmap(r, pm);
        }
        if (!sticker.empty()) {
            const QPixmap logo = pic(sticker);
            if (!logo.isNull()) {
                // Just the corner and width of this rectangle are used; the height follows from
                // the logo's proportions.
                const QRect at = StickerOnCar(r, logo.size());
                p.drawPixmap(at.topLeft(), logo.scaledToWidth(at.width()));
            }
        }
    }

    // `origin` is the gauge's corner in pixels, while pivot and tip are twips inside the gauge, so
    // these two are converted before they are added.
    static void needle(QPainter& p, QPoint origin, NeedleTip pivot, NeedleTip tip, QColor colour,
                       int width) {
        p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(origin + QPoint(Px(pivot.x), Px(pivot.y)),
                   origin + QPoint(Px(tip.x), Px(tip.y)));
    }

    // The rev needle turns about the dial's bottom centre. Its tip in the
    // record is given about the pivot (330, 320) and sweeps clockwise from
    // down-left (0 revs) over the top to down-right (28); that sweep is laid
    // onto the dial's half circle.
    static void revNeedle(QPainter& p, const QRect& dial, NeedleTip tip) {
        constexpr double kFrom = 226.0, kSweep = 282.7;  // degrees, y up
        double a =
            std::atan2(double(kRevPivot.y - tip.y), double(tip.x - kRevPivot.x)) * 180 / M_PI;
        // atan2 answers between -180 and 180, so the start of the sweep, 226, arrives as -134 and
        // is lifted back. The end, 226 - 282.7 = -56.7, must stay as it is. The cut at -90 points
        // straight down, in the gap the needle does not sweep.
        if (a < -90) a += 360;
        // A tip straight above the pivot gives a = 90 and a share of 136 / 282.7 = 0.48, which
        // becomes an angle of about 93 degrees, nearly upright. The clamp holds tips from the gap
        // at the nearer end of the dial.
        const double share = std::clamp((kFrom - a) / kSweep, 0.0, 1.0);
        const double angle = (180.0 - 180.0 * share) * M_PI / 180;
        const QPointF pivot(dial.center().x(), dial.bottom() - 4);
        // The length comes from the dial, not from the record's tip, whose direction alone
        // matters.
        const double length = dial.height() * 0.78;
        p.setPen(QPen(QColor(230, 30, 30), 2, Qt::SolidLine, Qt::RoundCap));
        p.setRenderHint(QPainter::Antialiasing, true);
        // The sine is negated because y grows downwards on the screen.
        p.drawLine(pivot, pivot + QPointF(std::cos(angle) * length, -std::sin(angle) * length));
        // The rest of the dashboard is drawn with the same painter, so the setting is put back.
        p.setRenderHint(QPainter::Antialiasing, false);
    }

    // The rev counter with the rally wheel drawn over it through its mask:
    // AND the mask, then OR the picture, as masked drawing always went.
    QImage analogueDial(bool wheel) {
        // Masking is redone just when the wheel appears or goes; otherwise the stored image is
        // returned. The needle must therefore stay out of this image, or it would freeze in the
        // cache.
        if (!dialCache_.isNull() && dialWithWheel_ == wheel) return dialCache_;
        QImage dial(Px(kAnalogiWidth), Px(kAnalogiHeight), QImage::Format_RGB32);
        dial.fill(Qt::black);
        {
            // The inner block ends this painter before the image is copied into the cache and
            // returned.
            QPainter d(&dial);
            const QPixmap face = pic("/kuvat/kisa/analogi.png");
            if (!face.isNull()) d.drawPixmap(dial.rect(), face);
            if (wheel) {
                const QPixmap mask = pic("/kuvat/kisa/ratti2.png");
                const QPixmap wheelPic = pic("/kuvat/kisa/ratti1.png");
                // Both pictures are needed: the mask alone would leave a black hole in the dial.
                if (!mask.isNull() && !wheelPic.isNull()) {
                    // These are pixels in the dial image, not twips.
                    const QPoint at(37, 19);
                    // A white mask pixel keeps the dial and a black one clears it to 0, so the OR
                    // that follows puts the wheel into the cleared places. Where the mask is white
                    // the wheel picture has to be black: a dial value of 0x40 stays 0x40 only when
                    // OR-ed with 0.
                    d.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
                    d.drawImage(at, mask.toImage().convertToFormat(QImage::Format_RGB32));
                    d.setCompositionMode(QPainter::RasterOp_SourceOrDestination);
                    d.drawImage(at, wheelPic.toImage().convertToFormat(QImage::Format_RGB32));
                }
            }
        }
        dialCache_ = dial;
        dialWithWheel_ = wheel;
        return dial;
    }

    void dashboard(QPainter& p, const TieState& t) {
        const QRect panel = Box(kTauluLeft, kTauluTop, kTauluWidth, kTauluHeight);
        p.fillRect(panel, QColor(25, 25, 30));
        p.setPen(QColor(90, 90, 100));
        // A one pixel pen draws the right and bottom edges just outside the rectangle's size, so
        // it is shrunk by one to keep the frame on the panel.
        p.drawRect(panel.adjusted(0, 0, -1, -1));
        // The parts are placed from this corner in pixels, apart from the dice, whose rectangle
        // already includes it.
        const QPoint o = panel.topLeft();

        const StartLight lights[3] = {t.valo1, t.valo2, t.valo3};
        for (int i = 0; i < 3; ++i) {
            const QRect r = Box(kLightLefts[i], kLightTop, kLightSize, kLightSize).translated(o);
            const QPixmap light = pic(LightPicture(lights[i]));
            if (light.isNull())
                p.fillRect(r, lights[i] == StartLight::punanen  ? Qt::red
                              : lights[i] == StartLight::vihree ? Qt::green
                                                                : Qt::black);
            else
                p.drawPixmap(r, light);
        }

        if (t.Mittaristo) {
            const QPoint m = o + QPoint(Px(kMittaristoLeft), Px(kMittaristoTop));
            const QPixmap gauges = pic("/kuvat/kisa/mittaristo.png");
            if (!gauges.isNull()) p.drawPixmap(m, gauges);
            // The needles are drawn even when the gauge picture is missing, so the readings remain
            // visible.
            needle(p, m, kLöpöPivot, t.Löpö, QColor(255, 200, 0), 1);
            needle(p, m, kOilPivot, t.Oil, QColor(255, 200, 0), 1);
            needle(p, m, kTempPivot, t.Temp, QColor(255, 200, 0), 1);
        }

        if (t.analogi) {
            const QPoint a = o + QPoint(Px(kAnalogiLeft), Px(kAnalogiTop));
            // The wheel needs both conditions: rattiDrawn set and the tag equal to "1".
            const QImage dial = analogueDial(t.rattiDrawn && t.ratti1Tag == "1");
            p.drawImage(a, dial);
            // Drawn after the cached dial, so the needle lies over the wheel and can move at each
            // repaint.
            revNeedle(p, QRect(a, dial.size()), t.v);
        }
        if (t.digitaali) {
            const QRect d =
                Box(kDigitaaliLeft, kDigitaaliTop, kDigitaaliWidth, kDigitaaliHeight).translated(o);
            const QPixmap face = pic("/kuvat/kisa/digitaali.png");
            if (face.isNull())
                p.fillRect(d, Qt::black);
            else
                p.drawPixmap(d, face);
            const int w = Px(t.w);
            // The gradient spans the whole face rather than the bar, so a colour belongs to a
            // place on the scale: a short bar is green, and red appears as it nears the right end.
            QLinearGradient grad(d.topLeft(), d.topRight());
            grad.setColorAt(0, QColor(0, 200, 0));
            grad.setColorAt(0.7, QColor(230, 210, 0));
            grad.setColorAt(1, QColor(230, 0, 0));
            p.fillRect(QRect(d.left() + 1, d.top() + 4, w, d.height() - 8), grad);
        }
        if (t.Nopat) {
            const QPixmap dice = pic("/kuvat/kisa/nopat.png");
            if (!dice.isNull()) p.drawPixmap(nopatRect(), dice);
        }
    }

    Session& session_;
    std::map<Picture, QPixmap> pictures_;
    // Null until the first analogue dial is drawn; dialWithWheel_ tells which variant it holds and
    // means nothing before that.
    QImage dialCache_;
    bool dialWithWheel_ = false;
};

tie::tie(Session& session, QWidget* stage) : Screen(session, "tie", 12000, 9000, stage) {
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::black);
    setPalette(pal);

    tausta_ = new QLabel(this);
    tausta_->setObjectName("tausta");
    tausta_->setGeometry(Px(3645), 0, Px(5175), Px(9000));
    tausta_->setScaledContents(true);

    // Created after tausta_, so it is stacked above the track picture.
    katu_ = new Katu(session, this);

    // The returned struct is just a bundle of pointers; those that refresh has to update are
    // copied into members, while the slip and replay buttons are merely connected.
    const ResultPanel panel = BuildResultPanel(
        this,
        {3720, 214, 1, QStringLiteral("Varttimailin aika:           sek"), "Huippunopeus2", 230});
    Tulos_ = panel.Tulos;
    // The panel stands 75 twips right of the track picture and is as wide:
    // the strip that would hang past the track into the black is not shown.
    Tulos_->setMask(QRect(0, 0, tausta_->geometry().right() + 1 - Tulos_->x(), Tulos_->height()));
    Voittaja_ = panel.Voittaja;
    Loppuaika_ = panel.Loppuaika;
    Palkinto_ = panel.Palkinto;
    Reaktio_ = panel.Reaktio;
    Huippunopeus2_ = panel.Huippunopeus;
    Ennätysaika_ = panel.Ennätysaika;
    Ennätysnopeus_ = panel.Ennätysnopeus;
    Rikki_ = panel.Rikki;
    Command1_ = panel.Command1;
    connect(Command1_, &QPushButton::clicked, this, [this] { act(CloseRace); });
    slip_ = new SlipPanel(session, this, SlipRace::QuarterMile);
    connect(panel.Aikakortti, &QPushButton::clicked, this, [this] { act(OpenQuarterMileSlip); });
    // The replay's controls stand in the dark left of the track.
    replay_ = new ReplayPanel(session, this, SlipRace::QuarterMile, QRect(8, 40, 228, 150));
    connect(panel.Uusinta, &QPushButton::clicked, this, [this] { act(OpenQuarterMileReplay); });

    // Both timers are created stopped and without an interval; follow supplies these from the
    // record. The precise type matters because Qt's default timers may be off by about five
    // percent.
    Timer1_ = new QTimer(this);
    Timer1_->setObjectName("Timer1");
    Timer1_->setTimerType(Qt::PreciseTimer);
    connect(Timer1_, &QTimer::timeout, this, [this] { act(RaceTick); });
    Timer2_ = new QTimer(this);
    Timer2_->setObjectName("Timer2");
    Timer2_->setTimerType(Qt::PreciseTimer);
    connect(Timer2_, &QTimer::timeout, this, [this] { act(PreStartTick); });
}

// Callers get a plain QWidget, as Katu is defined in this source file.
QWidget* tie::road() const { return katu_; }

bool tie::wanted() const { return g().tie.visible; }

// Makes the two Qt timers match the record, and can be called as often as needed without
// disturbing a timer that already matches.
void tie::follow() {
    auto keep = [](QTimer* q, const RaceTimer& r) {
        if (r.running()) {
            // Setting the interval of a running timer, or starting it again, begins the wait anew.
            // Without these tests a 50 ms timer touched every 20 ms would never fire.
            if (q->interval() != r.interval) q->setInterval(r.interval);
            if (!q->isActive()) q->start();
        } else if (q->isActive()) {
            q->stop();
        }
    };
    keep(Timer1_, g().tie.Timer1);
    keep(Timer2_, g().tie.Timer2);
}

void tie::refresh() {
    const TieState& t = g().tie;
    // Pictures are reloaded just when the name in the record changes, since refresh may run often.
    if (shownTausta_ != t.tausta) {
        tausta_->setPixmap(LoadPicture(session_.folder(), t.tausta));
        shownTausta_ = t.tausta;
    }
    katu_->Keskeytä->setVisible(t.Keskeytä);
    const StartLight lights[3] = {t.valo1, t.valo2, t.valo3};
    ShowRoadToReaders(katu_, QuarterMilePaused(g()), t.taulu, lights);
    katu_->update();

    // The slip lies whole over the result: hidden under it, the result's own
    // "Sulje" is not one a screen reader finds beside the slip's.
    // The replay hides it too: its road runs under where the panel stands.
    const bool replay = ReplayOpen(g(), SlipRace::QuarterMile);
    // The result is visible when the record has it and neither the slip nor the replay is open.
    // Its contents are still filled below while it is hidden, so they are current when it returns.
    Tulos_->setVisible(t.Tulos && !t.slip.open && !replay);
    if (t.Tulos) {
        if (shownTulos_ != t.TulosBackground) {
            Tulos_->setPixmap(LoadPicture(session_.folder(), t.TulosBackground));
            shownTulos_ = t.TulosBackground;
        }
        Tulos_->raise();
        Voittaja_->setText(Q(t.Voittaja));
        QPalette pal = Voittaja_->palette();
        // The undecided state is recognised by the exact text, so rewording it in the game must be
        // matched here. It takes precedence over VoittajaGreen: yellow with black text first, then
        // green or red with white.
        const bool undecided = t.Voittaja == "Kumpi voittaa kilpailun??";
        pal.setColor(QPalette::Window, undecided         ? QColor(255, 255, 0)
                                       : t.VoittajaGreen ? QColor(0, 190, 0)
                                                         : QColor(220, 0, 0));
        pal.setColor(QPalette::WindowText, undecided ? Qt::black : Qt::white);
        Voittaja_->setPalette(pal);
        Loppuaika_->setText(Q(t.Loppuaika));
        Palkinto_->setText(Q(t.Palkinto));
        Reaktio_->setText(Q(t.Reaktio));
        Huippunopeus2_->setText(Q(t.Huippunopeus2));
        Ennätysaika_->setText(Q(t.Ennätysaika));
        Ennätysnopeus_->setText(Q(t.Ennätysnopeus));
        // The list is rebuilt from the record each time; without clearing, every refresh would add
        // the same lines again.
        Rikki_->clear();
        for (const std::string& s : t.Rikki) Rikki_->addItem(Q(s));
        // With the result in front, the keyboard goes to its closing button. An open slip or
        // replay stops this, so the focus is not pulled to a hidden panel.
        if (!t.slip.open && !replay && !Command1_->hasFocus()) Command1_->setFocus();
    } else if (!katu_->hasFocus()) {
        // With no result the road takes the keyboard back, since the race keys arrive through its
        // keyPressEvent.
        katu_->setFocus();
    }
    // Called whether or not there is a result, because the panels follow the record themselves and
    // must also get the chance to disappear.
    slip_->refresh();
    replay_->refresh();
}

}  // namespace vorsti
