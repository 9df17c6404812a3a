/*
 * Runs the controls and the clock of a race replay for either race, chosen by the SlipRace given
 * at construction. A button or a clock tick hands the session the matching game function, and
 * refresh() then brings the panel, its texts and the clock in line with the record. Whether the
 * replay is open or playing is kept in the record, not here; the panel itself holds just the time
 * since the last tick.
 */
#include "ui/racing/replay.h"

#include <QPalette>

#include "game/racing/replay.h"
#include "ui/common/text.h"

namespace vorsti {
namespace {

// Often enough that the cars glide; the clock itself counts the real time
// between frames, so a late frame does not slow the replay down.
constexpr int kFrameMs = 20;

}  // namespace

ReplayPanel::ReplayPanel(Session& session, QWidget* parent, SlipRace race, const QRect& geometry)
    : QWidget(parent), session_(session), race_(race) {
    setObjectName(QStringLiteral("UusintaPaneeli"));
    setGeometry(geometry);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(40, 40, 44));
    pal.setColor(QPalette::WindowText, Qt::white);
    setPalette(pal);

    const int w = geometry.width();
    title_ = new QLabel(QStringLiteral("Uusinta"), this);
    title_->setObjectName(QStringLiteral("UusintaOtsikko"));
    title_->setAccessibleName(title_->text());
    title_->setGeometry(8, 6, w - 16, 24);
    QFont big = title_->font();
    big.setBold(true);
    big.setPointSizeF(big.pointSizeF() * 1.4);
    title_->setFont(big);

    figures_ = new QLabel(this);
    figures_->setObjectName(QStringLiteral("UusintaTilanne"));
    figures_->setToolTip(QStringLiteral("Uusinnan aika ja autojen matka ja nopeus"));
    figures_->setGeometry(8, 34, w - 16, 66);
    figures_->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    pause_ = new QPushButton(QStringLiteral("Tauko"), this);
    pause_->setObjectName(QStringLiteral("UusintaTauko"));
    pause_->setAccessibleName(pause_->text());
    pause_->setGeometry(8, 108, (w - 24) / 2, 32);
    close_ = new QPushButton(QStringLiteral("Sulje"), this);
    close_->setObjectName(QStringLiteral("SuljeUusinta"));
    close_->setAccessibleName(close_->text());
    close_->setToolTip(QStringLiteral("Sulje uusinta"));
    // With the panel 204 wide each button gets (204 - 24) / 2 = 90 pixels: the first spans 8 to
    // 98, the second 106 to 196, which leaves 8 on every side.
    close_->setGeometry(16 + (w - 24) / 2, 108, (w - 24) / 2, 32);
    // A child is otherwise shown along with its parent. Being hidden also lets the first refresh()
    // of an open replay see the change and set the focus.
    hide();

    clock_ = new QTimer(this);
    clock_->setObjectName(QStringLiteral("UusintaKello"));
    clock_->setTimerType(Qt::PreciseTimer);
    clock_->setInterval(kFrameMs);
    connect(clock_, &QTimer::timeout, this, [this] { tick(); });

    const bool quarter = race_ == SlipRace::QuarterMile;
    connect(pause_, &QPushButton::clicked, this, [this, quarter] {
        session_.act(quarter ? ToggleQuarterMileReplay : ToggleThousandReplay);
    });
    connect(close_, &QPushButton::clicked, this, [this, quarter] {
        session_.act(quarter ? CloseQuarterMileReplay : CloseThousandReplay);
    });
}

void ReplayPanel::tick() {
    // restart() returns the elapsed milliseconds and starts the next span in one step, so no time
    // falls between ticks. A tick 35 ms after the last one moves the replay 0.035 seconds.
    const double seconds = 0.001 * static_cast<double>(since_.restart());
    session_.act([quarter = race_ == SlipRace::QuarterMile, seconds](Context& cx) {
        if (quarter)
            AdvanceQuarterMileReplay(cx, seconds);
        else
            AdvanceThousandReplay(cx, seconds);
    });
}

void ReplayPanel::refresh() {
    const GameRecord& g = session_.g();
    const bool open = ReplayOpen(g, race_);
    const ReplayState& r = race_ == SlipRace::QuarterMile ? g.tie.slip.replay : g.pitkä.slip.replay;
    const bool playing = open && r.playing;
    // The time is started afresh together with the clock, so a pause is not counted as playing
    // time by the first tick after it. This block stands before the early return below because
    // closing the replay must stop the clock too.
    if (playing && !clock_->isActive()) {
        since_.start();
        clock_->start();
    } else if (!playing && clock_->isActive()) {
        clock_->stop();
    }
    if (!open) {
        if (!isHidden()) hide();
        return;
    }
    const QString figures = Q(ReplayText(g, race_));
    if (figures_->text() != figures) {
        figures_->setText(figures);
        figures_->setAccessibleName(figures);
    }
    const QString pause = playing ? QStringLiteral("Tauko") : QStringLiteral("Jatka");
    if (pause_->text() != pause) {
        pause_->setText(pause);
        pause_->setAccessibleName(pause);
    }
    pause_->setToolTip(playing ? QStringLiteral("Pysäytä uusinta")
                               : QStringLiteral("Jatka uusintaa"));
    // The focus is set only on the change from hidden to shown. Doing it on each refresh would
    // keep pulling the keyboard back from the close button while the replay plays.
    if (isHidden()) {
        setVisible(true);
        pause_->setFocus();
    }
    raise();
}

}  // namespace vorsti
