/*
 * Shows a race's time slip and turns it into a picture. SlipPanel::refresh() has a SlipSheet made
 * from the game record while the slip is open and gives it to SlipCard, which fills its labels and
 * passes the same sheet on to SlipChart for the speed curves. Saving goes the other way: the panel
 * has the card draw itself into an image, encodes it, and hands the bytes to the session to be
 * stored. The card keeps a fixed size, so its layout is in plain pixels.
 */
#include "ui/racing/slip.h"

#include <QDateTime>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

#include "platform/qt_picture_codec.h"
#include "ui/common/text.h"

namespace vorsti {
namespace {

// Used for the names, the curves and the legend alike, so that they match. The chart's accessible
// description calls these two blue and orange in words and has to change with them.
const QColor kPlayerColour(0, 90, 220);
const QColor kOpponentColour(225, 110, 0);
const QColor kPaper(255, 253, 240);

// Pixels of the card and the panel.
constexpr int kCardWidth = 600;
constexpr int kCardHeight = 498;
constexpr int kRowTop = 86;
constexpr int kRowHeight = 21;
constexpr int kCaptionLeft = 14;
constexpr int kPlayerLeft = 200;
constexpr int kOpponentLeft = 400;
// The columns run from 200 to 390 and from 400 to 590 on a card 600 wide, so anything above 200
// here makes them overlap.
constexpr int kColumnWidth = 190;

QLabel* MakeLabel(QWidget* parent, const QString& name, const QRect& at) {
    auto* l = new QLabel(parent);
    l->setObjectName(name);
    l->setGeometry(at);
    return l;
}

// A round step for the axis: 1, 2 or 5 times a power of ten, giving about
// `count` steps over `span`.
double Step(double span, int count) {
    // A span of 1000 with 7 steps gives raw 142.9 and power 100; 100 is too small, so the step is
    // 200. The floor of 1.0 keeps the logarithm defined for an empty span.
    const double raw = std::max(span, 1.0) / count;
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    for (double m : {1.0, 2.0, 5.0, 10.0})
        if (m * power >= raw) return m * power;
    // Reached only if rounding in the logarithm leaves power a trace too low, as raw is otherwise
    // at most ten times power.
    return 10 * power;
}

}  // namespace

SlipChart::SlipChart(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Nopeuskäyrä"));
    setAccessibleName(QStringLiteral("Nopeuskäyrä"));
}

void SlipChart::show(const SlipSheet& sheet) {
    sheet_ = sheet;
    // The sheet is kept because painting happens later. The three texts go in by one arg() call,
    // so a name that itself contains %1 is not replaced again.
    setAccessibleDescription(
        QStringLiteral("Nopeus (km/h) matkan (%1) mukaan: %2 sininen, %3 oranssi")
            .arg(Q(sheet.unit), Q(sheet.playerName), Q(sheet.opponentName)));
    update();
}

void SlipChart::paintEvent(QPaintEvent*) {
    QPainter p(this);
    Paint(p, rect(), sheet_);
}

// Works from its arguments alone. The axes are scaled first, then come the grid, ticks and titles,
// the curves over them, and the legend last.
void SlipChart::Paint(QPainter& p, const QRect& area, const SlipSheet& sheet) {
    p.save();
    p.fillRect(area, Qt::white);
    const QFontMetrics fm = p.fontMetrics();
    const int line = fm.height();
    // The margins hold the text around the plot: speed figures of four digits on the left, the
    // heading and the two legend rows above, the distance figures and the axis title below.
    const QRect plot = area.adjusted(12 + fm.horizontalAdvance(QStringLiteral("0000")),
                                     2 * line + 6, -16, -(2 * line + 8));
    // Too little room for a plot leaves just the white area. The early return needs its own
    // restore() to match the save() above.
    if (plot.width() < 10 || plot.height() < 10) {
        p.restore();
        return;
    }

    // A finish of 0 or less becomes 1, since x() divides by this.
    const double xMax = sheet.finish > 0 ? sheet.finish : 1;
    double top = 0;
    for (const auto* curve : {&sheet.playerCurve, &sheet.opponentCurve})
        for (const auto& [d, v] : *curve) top = std::max(top, v);
    // A top speed of 180 gives a step of 50 and, rounded up to whole steps, an axis to 200. The
    // least top of 50 gives an axis to 50 in steps of 10, so a race without speeds still has one.
    const double yStep = Step(std::max(top, 50.0), 5);
    const double yMax = yStep * std::max(1.0, std::ceil(std::max(top, 50.0) / yStep));
    const double xStep = Step(xMax, 7);

    // Distances outside the axis are held at its ends, so points past the finish fall on the right
    // edge. y() does the same for speeds and turns them over, because pixel rows count downwards.
    const auto x = [&](double d) {
        return plot.left() + std::clamp(d, 0.0, xMax) / xMax * plot.width();
    };
    const auto y = [&](double v) {
        return plot.bottom() - std::clamp(v, 0.0, yMax) / yMax * plot.height();
    };

    // The grid and the ticks with their figures.
    p.setPen(QColor(225, 225, 225));
    // The small allowance keeps the top line if repeated adding has made v a trace larger than
    // yMax. Zero is left out here, as the axis itself is drawn there.
    for (double v = yStep; v <= yMax + 1e-9; v += yStep)
        p.drawLine(QPointF(plot.left(), y(v)), QPointF(plot.right(), y(v)));
    p.setPen(Qt::black);
    for (double v = 0; v <= yMax + 1e-9; v += yStep) {
        p.drawLine(QPointF(plot.left() - 4, y(v)), QPointF(plot.left(), y(v)));
        const QRectF label(area.left(), y(v) - line / 2.0, plot.left() - area.left() - 6, line);
        p.drawText(label, Qt::AlignRight | Qt::AlignVCenter, QString::number(v, 'f', 0));
    }
    for (double d = 0; d <= xMax + 1e-9; d += xStep) {
        p.drawLine(QPointF(x(d), plot.bottom()), QPointF(x(d), plot.bottom() + 4));
        const QRectF label(x(d) - 30, plot.bottom() + 5, 60, line);
        p.drawText(label, Qt::AlignCenter, QString::number(d, 'f', 0));
    }
    p.drawLine(plot.bottomLeft(), plot.bottomRight());
    p.drawLine(plot.bottomLeft(), plot.topLeft());
    p.drawText(QRectF(plot.left(), plot.bottom() + line + 6, plot.width(), line), Qt::AlignCenter,
               QStringLiteral("Matka (%1)").arg(Q(sheet.unit)));
    p.drawText(QRectF(area.left() + 4, area.top() + 2, plot.width(), line),
               Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Nopeus (km/h)"));

    // Both lanes, clipped to the plot.
    p.setRenderHint(QPainter::Antialiasing, true);
    // This inner save() keeps the clip to the curves; the legend lies outside the plot and would
    // be cut away without the matching restore().
    p.save();
    // The two extra pixels above and to the right leave room for the pen where a curve runs along
    // the edge.
    p.setClipRect(plot.adjusted(0, -2, 2, 0));
    const auto draw = [&](const std::vector<std::pair<double, double>>& curve, QColor colour) {
        // A line needs two points, and front() on an empty curve would be undefined.
        if (curve.size() < 2) return;
        QPainterPath path(QPointF(x(curve.front().first), y(curve.front().second)));
        for (std::size_t i = 1; i < curve.size(); ++i)
            path.lineTo(x(curve[i].first), y(curve[i].second));
        p.setPen(QPen(colour, 2));
        p.setBrush(Qt::NoBrush);
        p.drawPath(path);
    };
    draw(sheet.opponentCurve, kOpponentColour);
    // Drawn second, so the player's curve stays visible where the two coincide.
    draw(sheet.playerCurve, kPlayerColour);
    p.restore();

    // The legend, top right, both names in one column.
    const int width = std::min(std::max(fm.horizontalAdvance(Q(sheet.playerName)),
                                        fm.horizontalAdvance(Q(sheet.opponentName))) +
                                   2,
                               area.width() / 2);
    const auto legend = [&](int row, const std::string& name, QColor colour) {
        const int ly = area.top() + 4 + row * line;
        const QString text = Q(name);
        // The 28 pixels before the name hold a colour stroke of 22 and a gap of 6.
        const int lx = area.right() - 12 - width - 28;
        p.setPen(QPen(colour, 3));
        p.drawLine(lx, ly + line / 2, lx + 22, ly + line / 2);
        p.setPen(Qt::black);
        p.drawText(QRect(lx + 28, ly, width, line), Qt::AlignLeft | Qt::AlignVCenter,
                   fm.elidedText(text, Qt::ElideRight, width));
    };
    legend(0, sheet.playerName, kPlayerColour);
    legend(1, sheet.opponentName, kOpponentColour);
    p.restore();
}

// Creates the labels once with a fixed set of kRows rows; show() later fills or hides them, so no
// widget is made or deleted while the slip is in use.
SlipCard::SlipCard(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("kortti"));
    resize(kCardWidth, kCardHeight);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, kPaper);
    pal.setColor(QPalette::WindowText, Qt::black);
    setPalette(pal);

    title_ = MakeLabel(this, QStringLiteral("AikakorttiOtsikko"), QRect(10, 6, 580, 24));
    QFont big = title_->font();
    big.setBold(true);
    big.setPointSizeF(big.pointSizeF() * 1.3);
    title_->setFont(big);
    title_->setAlignment(Qt::AlignCenter);

    // The race and the game's date on the left, the saving moment on the
    // right of the saved picture.
    race_ = MakeLabel(this, QStringLiteral("AikakorttiKisa"), QRect(kCaptionLeft, 32, 380, 18));
    saved_ = MakeLabel(this, QStringLiteral("AikakorttiTallennettu"), QRect(390, 32, 200, 18));
    saved_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    QFont bold = font();
    bold.setBold(true);
    playerName_ =
        MakeLabel(this, QStringLiteral("AikakorttiSinä"), QRect(kPlayerLeft, 46, kColumnWidth, 20));
    opponentName_ = MakeLabel(this, QStringLiteral("AikakorttiVastus"),
                              QRect(kOpponentLeft, 46, kColumnWidth, 20));
    playerCar_ = MakeLabel(this, QStringLiteral("AikakorttiSinäAuto"),
                           QRect(kPlayerLeft, 64, kColumnWidth, 18));
    opponentCar_ = MakeLabel(this, QStringLiteral("AikakorttiVastusAuto"),
                             QRect(kOpponentLeft, 64, kColumnWidth, 18));
    for (auto [l, colour] : {std::pair{playerName_, kPlayerColour},
                             {opponentName_, kOpponentColour},
                             {playerCar_, kPlayerColour},
                             {opponentCar_, kOpponentColour}}) {
        if (l == playerName_ || l == opponentName_) l->setFont(bold);
        QPalette lp = l->palette();
        lp.setColor(QPalette::WindowText, colour);
        l->setPalette(lp);
    }

    for (int i = 0; i < kRows; ++i) {
        // Row 1 stands at 86, row 2 at 107 and row 3 at 128. The chart gets the height that is
        // left, so one more row costs it 21 pixels.
        const int y = kRowTop + i * kRowHeight;
        Row r;
        r.caption = MakeLabel(this, QStringLiteral("AikakorttiRivi%1").arg(i + 1),
                              QRect(kCaptionLeft, y, kPlayerLeft - kCaptionLeft - 6, kRowHeight));
        r.player = MakeLabel(this, QStringLiteral("AikakorttiSinä%1").arg(i + 1),
                             QRect(kPlayerLeft, y, kColumnWidth, kRowHeight));
        r.opponent = MakeLabel(this, QStringLiteral("AikakorttiVastus%1").arg(i + 1),
                               QRect(kOpponentLeft, y, kColumnWidth, kRowHeight));
        rows_.push_back(r);
    }
    chart_ = new SlipChart(this);
    chart_->setGeometry(10, kRowTop + kRows * kRowHeight + 6, 580,
                        kCardHeight - (kRowTop + kRows * kRowHeight + 6) - 10);
}

// Puts a whole sheet on the card and can be called again and again: each label is set or cleared,
// so nothing of an earlier sheet stays behind. Rows beyond kRows have no labels and are not shown.
void SlipCard::show(const SlipSheet& sheet) {
    title_->setText(Q(sheet.title));
    race_->setText(Q(sheet.race + ", " + sheet.date));
    playerName_->setText(Q(sheet.playerName));
    opponentName_->setText(Q(sheet.opponentName));
    playerCar_->setText(Q(sheet.playerCar));
    opponentCar_->setText(Q(sheet.opponentCar));
    const auto value = [](QLabel* l, const std::string& text, bool red) {
        l->setText(Q(text));
        // The empty style matters, since the labels are reused and a value red on the last sheet
        // would otherwise stay red.
        l->setStyleSheet(red ? QStringLiteral("color: rgb(210, 0, 0); font-weight: bold;")
                             : QString());
    };
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        const Row& r = rows_[i];
        const bool used = i < sheet.rows.size();
        r.caption->setVisible(used);
        r.player->setVisible(used);
        r.opponent->setVisible(used);
        if (!used) {
            r.caption->clear();
            r.player->clear();
            r.opponent->clear();
            continue;
        }
        const SlipRow& row = sheet.rows[i];
        r.caption->setText(Q(row.caption));
        value(r.player, row.player, row.playerRed);
        value(r.opponent, row.opponent, row.opponentRed);
    }
    chart_->show(sheet);
}

// Draws the card at its own size with the saving text on it. The text is cleared before control
// goes back to the event loop, so it gets into the picture but does not show on the screen.
QImage SlipCard::picture(const QString& saved) {
    saved_->setText(saved);
    QImage image(size(), QImage::Format_RGB32);
    image.fill(kPaper);
    render(&image);
    saved_->clear();
    return image;
}

SlipPanel::SlipPanel(Session& session, QWidget* parent, SlipRace race)
    : QWidget(parent), session_(session), race_(race) {
    setObjectName(QStringLiteral("AikakorttiPaneeli"));
    // The card is set in by 4 pixels, and the 52 extra below make the button row: the buttons
    // start at 498 + 12 = 510 and end at 542 of 550.
    setGeometry(100, 40, kCardWidth + 8, kCardHeight + 52);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(60, 60, 60));
    setPalette(pal);

    card_ = new SlipCard(this);
    card_->move(4, 4);

    save_ = new QPushButton(QStringLiteral("Tallenna kuvana"), this);
    save_->setObjectName(QStringLiteral("TallennaKuvana"));
    save_->setAccessibleName(save_->text());
    save_->setGeometry(kCardWidth - 250, kCardHeight + 12, 140, 32);
    close_ = new QPushButton(QStringLiteral("Sulje"), this);
    close_->setObjectName(QStringLiteral("SuljeAikakortti"));
    close_->setAccessibleName(close_->text());
    close_->setToolTip(QStringLiteral("Sulje aikakortti"));
    close_->setGeometry(kCardWidth - 100, kCardHeight + 12, 100, 32);
    hide();

    connect(save_, &QPushButton::clicked, this, [this] { save(); });
    connect(close_, &QPushButton::clicked, this, [this] {
        session_.act(race_ == SlipRace::QuarterMile ? CloseQuarterMileSlip : CloseThousandSlip);
    });
}

void SlipPanel::refresh() {
    const GameRecord& g = session_.g();
    const bool quarter = race_ == SlipRace::QuarterMile;
    // The slip belongs to a result, so it counts as open only while the race's result is up too.
    const bool open = quarter ? g.tie.Tulos && g.tie.slip.open : g.pitkä.Tulos && g.pitkä.slip.open;
    if (!open) {
        if (!isHidden()) hide();
        return;
    }
    // The sheet is made anew at each refresh while the slip is open, so a change in the record
    // shows without reopening it.
    card_->show(quarter ? QuarterMileSlip(g) : ThousandSlip(g));
    // The focus moves only when the slip appears; later refreshes leave it where the player has
    // put it.
    if (isHidden()) {
        setVisible(true);
        close_->setFocus();
    }
    // The race's refresh brings its result panel to the front every time;
    // the slip opened over it stays over it.
    raise();
}

// Saves the card as the last refresh() filled it. The clock is read once, so the time written on
// the picture and the time given to SaveSlipPicture are the same.
void SlipPanel::save() {
    // Drawing and encoding belong here; the name and the file are the game's.
    const QDateTime now = QDateTime::currentDateTime();
    const SlipStamp when{now.date().year(), now.date().month(),  now.date().day(),
                         now.time().hour(), now.time().minute(), now.time().second()};
    std::string png = EncodePicture(
        card_->picture(QStringLiteral("Tallennettu %1").arg(Q(SlipStampText(when)))), "png");
    // The encoded bytes are moved into the function rather than copied, and png must not be used
    // here afterwards.
    session_.act([race = race_, png = std::move(png), when](Context& cx) {
        SaveSlipPicture(cx, race, png, when);
    });
}

}  // namespace vorsti
