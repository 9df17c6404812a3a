/*
 * Draws the 1000 m race and turns keys, buttons and timer ticks into game steps. Input goes to the
 * session as a game function to run; what is kept here is widgets, cached pictures and a note of
 * what was last shown. follow() matches two Qt timers to those in the record, refresh() copies the
 * record into labels and panels and asks for a repaint, and PitkäRoad paints from the record or,
 * in a replay, from the replay's frame. refresh() must raise the result panel before it refreshes
 * the slip and replay panels, which lie over it.
 */
#include "ui/racing/pitka.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <map>

#include "game/racing/pause.h"
#include "game/racing/pitka.h"
#include "game/racing/race_keys.h"
#include "game/racing/replay.h"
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

// The road widget `tie` on the screen, and the road inside it: a verge on
// either side, the board on the right one. Car positions are road twips.
constexpr int kTieLeft = 3300, kTieWidth = 4200, kTieHeight = 9000;
constexpr int kRoadLeft = 300, kRoadWidth = 2400;  // inside `tie`
// The board runs from 300 + 2400 + 240 = 2940 to 4140 twips, just inside the 4200 of kTieWidth, so
// a wider road or board needs a wider widget.
constexpr int kBoardLeft = kRoadLeft + kRoadWidth + 240, kBoardWidth = 1200, kBoardHeight = 480;
// The lane marks scroll by one ninth of their period per frame.
constexpr int kDashPeriod = 1350, kDashLength = 675;

// musta leaves the switch and shares the last return with any value outside the three cases, so
// the result is a valid path for every input.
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

// Takes a colour as 0xRRGGBB: 0xFF8000 gives 255, 128, 0. Bits above the lowest 24 are masked
// away, so an alpha byte has no effect.
QColor Rgb(std::uint32_t c) { return QColor((c >> 16) & 0xFF, (c >> 8) & 0xFF, c & 0xFF); }

// Twips on the road to pixels in the widget; far-off positions are clamped
// so that nothing overflows on the way to the painter.
int RoadX(double left) { return Px(kRoadLeft) + int(std::clamp(left, -1e6, 1e6) / 15); }
// Fifteen twips make a pixel, so a top of -1500 gives -100, above the widget. Converting a double
// too large for an int is undefined, and the clamp holds the result within 66666 pixels either
// way.
int RoadY(double top) { return int(std::clamp(top, -1e6, 1e6) / 15); }

}  // namespace

// The road: every frame and everything on it is drawn here from the record,
// and it keeps the keyboard for the whole race so that no button takes
// Space or the arrows.
class PitkäRoad : public QWidget {
public:
    // Needs a parent, because keyPressEvent looks for the abort button through parentWidget(). The
    // session is held by reference and must outlive the road.
    PitkäRoad(Session& session, QWidget* parent) : QWidget(parent), session_(session) {
        setObjectName(QString::fromUtf8("tie"));
        setAccessibleName(QStringLiteral("1000m vorsti"));
        setGeometry(Px(kTieLeft), 0, Px(kTieWidth), Px(kTieHeight));
        setFocusPolicy(Qt::StrongFocus);
        KeepsKeyboard(this);
        // Qt then skips clearing the background, which is right only while paintEvent covers the
        // whole widget; the road frame does that.
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    // A key goes one of three ways: Enter that the race does not use clicks the abort button if it
    // is visible, a key the race uses goes to the game, and the rest go to QWidget, which leaves
    // them for the parent.
    void keyPressEvent(QKeyEvent* e) override {
        // The player's keys, as set on the keys panel.
        const KeyCode key = KeyCodeOf(e->key());
        // The road keeps the keyboard, so Enter presses the button beside it,
        // unless the player has given Enter to the race.
        if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) &&
            !ThousandUsesKey(session_.g().näppäimet, key)) {
            // Found by object name, so this must stay the same as the name set in the Pitka
            // constructor.
            auto* abort = parentWidget()->findChild<QPushButton*>(QString::fromUtf8("Keskeytä"));
            if (abort && abort->isVisible()) {
                // A held Enter sends repeats. They are accepted without a click, so one press
                // aborts once and the repeats do not reach the parent.
                if (!e->isAutoRepeat()) abort->click();
                e->accept();
                return;
            }
        }
        if (!ThousandUsesKey(session_.g().näppäimet, key)) {
            QWidget::keyPressEvent(e);
            return;
        }
        const bool repeat = e->isAutoRepeat();
        session_.act([key, repeat](Context& cx) { ThousandKeyPressed(cx, key, repeat); });
        e->accept();
    }

    // Tab must not move the keyboard off the road either.
    bool focusNextPrevChild(bool) override { return false; }

    void mousePressEvent(QMouseEvent*) override { setFocus(); }

    // The drawing order is the depth: road, board, opponent, then the player's car, which lies on
    // top where the two overlap. The pause overlay comes last, over everything.
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        const PitkäState& s = session_.g().pitkä;
        if (ReplayOpen(session_.g(), SlipRace::Thousand)) {
            // The replay: the road frame and both cars as the frame has them.
            const ReplayFrame f = ShownReplayFrame(session_.g(), SlipRace::Thousand);
            p.drawPixmap(0, 0, frame(f.frame));
            board(p, f.board, f.boardText, f.boardColour, f.boardBack);
            // For the cars the replay frame supplies positions; their pictures and stickers still
            // come from the record. An empty Picture means no sticker.
            car(p, s.vastus, {f.opponent.left, f.opponent.top},
                s.Tarra3Visible ? s.Tarra3 : Picture());
            car(p, s.sinä, {f.player.left, f.player.top}, s.tarra2Visible ? s.tarra2 : Picture());
            return;
        }
        p.drawPixmap(0, 0, frame(s.Kuva));
        board(p, s);
        car(p, s.vastus, s.vastusBox, s.Tarra3Visible ? s.Tarra3 : Picture());
        car(p, s.sinä, s.sinäBox, s.tarra2Visible ? s.tarra2 : Picture());
        if (ThousandPaused(session_.g())) PaintPauseOverlay(p, rect());
    }

private:
    // Loads a picture on first use and keeps it. A failed load is kept as a null pixmap, so a
    // missing file is not tried again at each repaint and callers must check isNull(). The
    // reference stays valid when more pictures are added, since std::map does not move its
    // entries.
    const QPixmap& pic(const Picture& name) {
        auto it = pictures_.find(name);
        if (it == pictures_.end())
            it = pictures_.emplace(name, LoadPicture(session_.folder(), name)).first;
        return it->second;
    }

    // The nine road frames t1 to t9, painted once: grass, asphalt, edge
    // lines and the lane marks one ninth of their period further up each.
    const QPixmap& frame(int kuva) {
        // Frame numbers start at 1 and the array at 0. Numbers out of range are clamped: 0 uses
        // the first slot and 12 the last.
        const int n = std::clamp(kuva, 1, 9) - 1;
        QPixmap& f = frames_[n];
        if (!f.isNull() && f.size() == size()) return f;
        f = QPixmap(size());
        QPainter p(&f);
        p.fillRect(f.rect(), QColor(52, 110, 40));
        // Darker tufts on the verges move with the road.
        const int shift = Px(n * kDashPeriod / 9);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(40, 92, 32));
        // Starting a whole period above the top, less the shift, leaves no gap at the upper edge
        // in any frame. The tufts repeat at half the period and so line up on the wrap too.
        for (int y = -Px(kDashPeriod) - shift; y < height(); y += Px(kDashPeriod) / 2) {
            p.drawEllipse(QRect(4, y + 10, 10, 6));
            p.drawEllipse(QRect(Px(kRoadLeft + kRoadWidth) + 40, y + 30, 12, 6));
        }
        const QRect asphalt(Px(kRoadLeft) - 4, 0, Px(kRoadWidth) + 8, height());
        p.fillRect(asphalt, QColor(72, 72, 78));
        p.fillRect(QRect(asphalt.left(), 0, 4, height()), QColor(235, 235, 235));
        p.fillRect(QRect(asphalt.right() - 3, 0, 4, height()), QColor(235, 235, 235));
        const int mid = Px(kRoadLeft + kRoadWidth / 2);
        for (int y = -Px(kDashPeriod) - shift; y < height(); y += Px(kDashPeriod))
            p.fillRect(QRect(mid - 2, y, 4, Px(kDashLength)), QColor(240, 220, 60));
        return f;
    }

    void board(QPainter& p, const PitkäState& s) {
        board(p, s.mainosTop, s.text, s.textColour, s.textBack);
    }

    // Shared by the live race and the replay. An empty text means there is no board, whatever its
    // position and colours say.
    void board(QPainter& p, double top, const std::string& text, std::uint32_t colour,
               std::uint32_t back) {
        if (text.empty()) return;
        const QRect r(Px(kBoardLeft), RoadY(top), Px(kBoardWidth), Px(kBoardHeight));
        if (!r.intersects(rect())) return;
        p.fillRect(r.adjusted(-3, -3, 3, 3), QColor(30, 30, 30));
        p.fillRect(r, Rgb(back));
        QFont f = p.font();
        f.setBold(true);
        f.setPixelSize(14);
        p.setFont(f);
        p.setPen(Rgb(colour));
        p.drawText(r, Qt::AlignCenter, Q(text));
    }

    // The picture is scaled to the car's box whatever its own size. If it cannot be loaded a red
    // box stands in for the car, while a sticker that cannot be loaded is left out.
    void car(QPainter& p, const Picture& picture, const RoadCar& at, const Picture& sticker) {
        const QRect r(RoadX(at.Left), RoadY(at.Top), Px(kThousandCarWidth), Px(kThousandCarHeight));
        if (!r.intersects(rect())) return;
        const QPixmap& pm = pic(picture);
        if (pm.isNull())
            p.fillRect(r, QColor(180, 30, 30));
        else
            p.drawPixmap(r, pm);
        if (sticker.empty()) return;
        const QPixmap& logo = pic(sticker);
        if (logo.isNull()) return;
        // Placed by shares of the car's box: a box of 40 by 80 pixels gets a sticker of 20 by 16,
        // set 10 from the left and 48 from the top. The minimum of 6 by 4 keeps it visible on a
        // tiny car.
        const QRect place(r.left() + int(0.27 * r.width()), r.top() + int(0.6 * r.height()),
                          std::max(6, r.width() / 2), std::max(4, r.height() / 5));
        p.drawPixmap(place, logo);
    }

    Session& session_;
    std::map<Picture, QPixmap> pictures_;
    // Index 0 holds frame 1; a null pixmap marks a frame not painted yet.
    std::array<QPixmap, 9> frames_;
};

// Builds the widgets once; Qt deletes them with this screen, their parent. No timer is started
// here, as follow() does that from the record.
Pitka::Pitka(Session& session, QWidget* stage) : Screen(session, "pitkä", 12000, 9000, stage) {
    setWindowTitle(QStringLiteral("1000m vorsti"));
    setAccessibleName(QStringLiteral("1000m vorsti"));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(30, 60, 25));
    setPalette(pal);

    road_ = new PitkäRoad(session, this);

    for (int i = 0; i < 3; ++i) {
        auto* l = new QLabel(this);
        l->setObjectName(QStringLiteral("valo%1").arg(i + 1));
        // The left edges are 1200, 1800 and 2400 twips, so lamps 495 wide stand 105 apart.
        l->setGeometry(Px(1200 + 600 * i), Px(600), Px(495), Px(495));
        l->setScaledContents(true);
        l->setToolTip(QStringLiteral("Lähtövalo"));
        l->hide();
        valo_[i] = l;
    }

    matka_ = new QLabel(QStringLiteral("1000"), this);
    matka_->setObjectName("matka");
    matka_->setToolTip(QStringLiteral("Matkaa jäljellä metreinä"));
    matka_->setGeometry(Px(600), Px(1860), Px(2400), Px(720));
    QFont big = matka_->font();
    big.setBold(true);
    big.setPixelSize(36);
    matka_->setFont(big);
    matka_->setStyleSheet(QStringLiteral("color: rgb(255, 230, 60);"));

    Kaasua_ = new QLabel(QStringLiteral("NOS"), this);
    Kaasua_->setObjectName("Kaasua");
    Kaasua_->setToolTip(QStringLiteral("Ilokaasua jäljellä"));
    Kaasua_->setAlignment(Qt::AlignCenter);
    Kaasua_->setStyleSheet(
        QStringLiteral("background: rgb(40, 120, 255); color: white; font-weight: bold;"));
    Kaasua_->setGeometry(Px(600), Px(3000), Px(900), Px(315));
    Kaasua_->hide();

    Keskeytä_ = new QPushButton(QStringLiteral("Keskeytä"), this);
    Keskeytä_->setObjectName(QString::fromUtf8("Keskeytä"));
    Keskeytä_->setAccessibleName(Keskeytä_->text());
    Keskeytä_->setGeometry(Px(600), Px(8160), Px(1500), Px(450));
    // Clicking it must not take the keyboard from the road.
    Keskeytä_->setFocusPolicy(Qt::NoFocus);
    Keskeytä_->hide();
    // The road's Enter key ends up here as well, since it clicks this button.
    connect(Keskeytä_, &QPushButton::clicked, this, [this] { act(AbortThousandFromPause); });

    // The title becomes Label2 and the captions Label3 to Label9. The captions get 250 pixels
    // instead of the default 230.
    const ResultPanel panel = BuildResultPanel(
        this,
        {3420, 280, 2, QStringLiteral("Pitkänkisan aika:          sek"), "Huippunopeus", 250});
    Tulos_ = panel.Tulos;
    Voittaja_ = panel.Voittaja;
    Loppuaika_ = panel.Loppuaika;
    Palkinto_ = panel.Palkinto;
    Reaktio_ = panel.Reaktio;
    Huippunopeus_ = panel.Huippunopeus;
    Ennätysaika_ = panel.Ennätysaika;
    Ennätysnopeus_ = panel.Ennätysnopeus;
    Rikki_ = panel.Rikki;
    Command1_ = panel.Command1;
    connect(Command1_, &QPushButton::clicked, this, [this] { act(CloseThousand); });
    slip_ = new SlipPanel(session, this, SlipRace::Thousand);
    connect(panel.Aikakortti, &QPushButton::clicked, this, [this] { act(OpenThousandSlip); });
    // The replay's controls stand left of the road, under the distance.
    replay_ = new ReplayPanel(session, this, SlipRace::Thousand, QRect(8, 200, 204, 150));
    connect(panel.Uusinta, &QPushButton::clicked, this, [this] { act(OpenThousandReplay); });

    Timer1_ = new QTimer(this);
    Timer1_->setObjectName("Timer1");
    Timer1_->setTimerType(Qt::PreciseTimer);
    connect(Timer1_, &QTimer::timeout, this, [this] { act(ThousandRaceTick); });
    Timer2_ = new QTimer(this);
    Timer2_->setObjectName("Timer2");
    Timer2_->setTimerType(Qt::PreciseTimer);
    connect(Timer2_, &QTimer::timeout, this, [this] { act(ThousandPreStartTick); });
}

QWidget* Pitka::road() const { return road_; }

bool Pitka::wanted() const { return g().pitkä.visible; }

// Makes both Qt timers agree with the record, so game code starts, stops or re-times a race by
// changing its RaceTimer.
void Pitka::follow() {
    auto keep = [](QTimer* q, const RaceTimer& r) {
        if (r.running()) {
            // setInterval() and start() begin the wait anew on a running timer. Without these
            // checks, frequent calls of follow() could keep putting the next tick off.
            if (q->interval() != r.interval) q->setInterval(r.interval);
            if (!q->isActive()) q->start();
        } else if (q->isActive()) {
            q->stop();
        }
    };
    keep(Timer1_, g().pitkä.Timer1);
    keep(Timer2_, g().pitkä.Timer2);
}

void Pitka::refresh() {
    const PitkäState& s = g().pitkä;
    const StartLight lights[3] = {s.valo1, s.valo2, s.valo3};
    for (int i = 0; i < 3; ++i) {
        // On the first pass shownLight_ holds default values that might equal the record's, and
        // the lamp would stay without a picture; lightsShown_ forces that first load. Afterwards a
        // picture is loaded only when its lamp changes.
        if (!lightsShown_ || shownLight_[i] != lights[i]) {
            const QPixmap pm = LoadPicture(session_.folder(), LightPicture(lights[i]));
            if (pm.isNull()) {
                // The former picture has to go, or it would cover the background colour that
                // stands in for the missing one.
                valo_[i]->clear();
                valo_[i]->setStyleSheet(lights[i] == StartLight::punanen  ? "background: red;"
                                        : lights[i] == StartLight::vihree ? "background: lime;"
                                                                          : "background: black;");
            } else {
                valo_[i]->setPixmap(pm);
            }
            shownLight_[i] = lights[i];
        }
        valo_[i]->setVisible(s.valot);
    }
    lightsShown_ = true;

    // The replay counts its own distance down.
    const bool replay = ReplayOpen(g(), SlipRace::Thousand);
    // Rounded to whole metres and held at 0, since the car may roll on past the finish. With
    // kThousandMetres at 1000, a distance of 400.4 shows 600 and one of 1003 shows 0.
    const std::int64_t left =
        replay ? std::max<std::int64_t>(
                     0, std::llround(kThousandMetres -
                                     ShownReplayFrame(g(), SlipRace::Thousand).player.distance))
               : s.matka;
    const QString distance = QString::number(left);
    if (matka_->text() != distance) matka_->setText(distance);
    Kaasua_->setVisible(s.Kaasua && !replay);
    if (s.Kaasua) Kaasua_->resize(std::max(1, Px(s.KaasuaWidth)), Kaasua_->height());
    Keskeytä_->setVisible(s.Keskeytä);
    ShowRoadToReaders(road_, ThousandPaused(g()), s.valot, lights);
    // This only queues a repaint, and paintEvent reads the record afresh when it runs.
    road_->update();

    // The slip lies whole over the result: hidden under it, the result's own
    // "Sulje" is not one a screen reader finds beside the slip's.
    Tulos_->setVisible(s.Tulos && !s.slip.open && !replay);
    // The fields are filled even while the slip or the replay hides the panel, so they are up to
    // date when it shows again.
    if (s.Tulos) {
        if (shownTulos_ != g().Osa.background) {
            Tulos_->setPixmap(LoadPicture(session_.folder(), g().Osa.background));
            shownTulos_ = g().Osa.background;
        }
        Tulos_->raise();
        Voittaja_->setText(Q(s.Voittaja));
        QPalette pal = Voittaja_->palette();
        // The open verdict is known by its exact text, so this string has to match the one in the
        // record, or the label turns red or green too early.
        const bool undecided = s.Voittaja == "Kumpi voittaa kilpailun??";
        pal.setColor(QPalette::Window, undecided         ? QColor(255, 255, 0)
                                       : s.VoittajaGreen ? QColor(0, 190, 0)
                                                         : QColor(220, 0, 0));
        pal.setColor(QPalette::WindowText, undecided ? Qt::black : Qt::white);
        Voittaja_->setPalette(pal);
        Loppuaika_->setText(Q(s.Loppuaika));
        Palkinto_->setText(Q(s.Palkinto));
        Reaktio_->setText(Q(s.Reaktio));
        Huippunopeus_->setText(Q(s.Huippunopeus));
        Ennätysaika_->setText(Q(s.Ennätysaika));
        Ennätysnopeus_->setText(Q(s.Ennätysnopeus));
        Rikki_->clear();
        for (const std::string& r : s.Rikki) Rikki_->addItem(Q(r));
        // The button takes the keyboard only when the result is what the player sees; otherwise
        // each refresh would pull it away from the slip's or the replay's own buttons.
        if (!s.slip.open && !replay && !Command1_->hasFocus()) Command1_->setFocus();
    } else if (!road_->hasFocus()) {
        road_->setFocus();
    }
    // These two come last: each raises itself when open, which has to follow the raise of the
    // result, and each takes the focus when it first appears.
    slip_->refresh();
    replay_->refresh();
}

}  // namespace vorsti
