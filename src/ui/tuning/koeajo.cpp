/*
 * Builds and fills a panel that compares the car as it is now with the car after a part or
 * machining job: paired figures, a predicted quarter-mile run and a chart of both runs. The
 * constructor lays out the widgets once, with wording fixed by the source it is given, and leaves
 * the panel hidden. After that, refresh drives everything from the game record: it decides whether
 * the panel shows, copies the values in, and hides or restores the sibling widgets lying under it.
 * Closing also goes through the session rather than hiding the panel directly.
 */
#include "ui/tuning/koeajo.h"

#include <QPointer>

#include "game/racing/slip.h"
#include "game/tuning/koeajo.h"
#include "ui/common/keyboard.h"
#include "ui/common/screen.h"
#include "ui/common/text.h"
#include "ui/racing/slip.h"

namespace vorsti {
namespace {

// Twips inside the panel.
constexpr int kWidth = 5535;
constexpr int kHeight = 5400;
constexpr int kMargin = 120;
constexpr int kCaptionWidth = 1800;
constexpr int kValueWidth = 1650;
constexpr int kBeforeX = kMargin + kCaptionWidth;
// The columns start at 120, 1920 and 3630; the last ends at 5280, inside the right margin at 5415.
constexpr int kAfterX = kBeforeX + kValueWidth + 60;
constexpr int kHeadingY = 420;
constexpr int kRowTop = 720;
constexpr int kRowPitch = 270;
constexpr int kRowHeight = 255;

struct RowText {
    const char* caption;
    const char* tip;
};
// The order here must match the value pairs in refresh, since captions and values are joined only
// by index.
constexpr RowText kRowTexts[KoeajoPanel::kRows] = {
    {"Hevosvoimat", "Moottorin teho hevosvoimina"},
    {"Välitys", "Vaihteiston välitys"},
    {"Paino", "Auton paino kiloina"},
    {"Pito", "Renkaiden ja alustan pito"},
    {"Kulutus", "Bensan kulutus"},
    {"Ennustettu aika", "Varttimailin aika hyvällä lähdöllä ilman konerikkoja"},
    {"Nopeus maalissa", "Nopeus maaliviivalla, km/h"},
};

QLabel* Label(QWidget* parent, const QString& name, const QString& tip, int x, int y, int w,
              int h) {
    auto* l = new QLabel(parent);
    l->setObjectName(name);
    l->setGeometry(Px(x), Px(y), Px(w), Px(h));
    l->setToolTip(tip);
    return l;
}

QString Seconds(const KoeajoRun& run) {
    return run.reached ? QString::number(run.time, 'f', 2).replace('.', ',') + QStringLiteral(" s")
                       : QString::fromUtf8("–");
}
QString Kmh(const KoeajoRun& run) {
    return run.reached ? QString::number(run.speed, 'f', 0) + QStringLiteral(" km/h")
                       : QString::fromUtf8("–");
}

// refresh may run repeatedly with the same values, so labels whose text has not changed are left
// alone.
void SetText(QLabel* l, const QString& text) {
    if (l->text() != text) l->setText(text);
}

}  // namespace

// The parent must not be null, because refresh looks through the parent's children. left and top
// are in twips, like the layout constants.
KoeajoPanel::KoeajoPanel(Session& session, QWidget* parent, KoeajoState::Source source, int left,
                         int top)
    : QWidget(parent), session_(session), source_(source) {
    setObjectName(QStringLiteral("KoeajoPaneeli"));
    setGeometry(Px(left), Px(top), Px(kWidth), Px(kHeight));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(236, 236, 228));
    pal.setColor(QPalette::WindowText, Qt::black);
    setPalette(pal);

    const bool part = source == KoeajoState::Source::part;
    title_ =
        Label(this, QStringLiteral("KoeajoOtsikko"),
              QString::fromUtf8(part ? "Mitä osa tekee autollesi" : "Mitä työstö tekee autollesi"),
              kMargin, 60, kWidth - 2 * kMargin, 300);
    title_->setStyleSheet("font-weight: bold;");
    Label(this, QStringLiteral("KoeajoNyt"), QString::fromUtf8("Auto nyt"), kBeforeX, kHeadingY,
          kValueWidth, kRowHeight)
        ->setText(QString::fromUtf8("Nyt"));
    afterHeading_ = Label(this, QStringLiteral("KoeajoJälkeen"),
                          QString::fromUtf8(part ? "Auto osa asennettuna" : "Auto työstettynä"),
                          kAfterX, kHeadingY, kValueWidth, kRowHeight);
    afterHeading_->setText(QString::fromUtf8(part ? "Osan kanssa" : "Työstön jälkeen"));
    // The "Nyt" heading has no member of its own, so it is found by object name; renaming it above
    // without changing this lookup would give a null pointer here.
    for (QLabel* heading : {findChild<QLabel*>(QStringLiteral("KoeajoNyt")), afterHeading_})
        heading->setStyleSheet("font-weight: bold;");

    // Row i sits at 720 + i * 270, and object names count from one: the first row has Koeajo1,
    // Koeajo1Nyt and Koeajo1Jälkeen.
    for (int i = 0; i < kRows; ++i) {
        const RowText& t = kRowTexts[i];
        const int y = kRowTop + i * kRowPitch;
        Row& row = rows_[std::size_t(i)];
        const QString name = QStringLiteral("Koeajo%1").arg(i + 1);
        row.caption =
            Label(this, name, QString::fromUtf8(t.tip), kMargin, y, kCaptionWidth, kRowHeight);
        row.caption->setText(QString::fromUtf8(t.caption));
        row.before = Label(this, name + QStringLiteral("Nyt"),
                           QString::fromUtf8(t.tip) + QString::fromUtf8(" nyt"), kBeforeX, y,
                           kValueWidth, kRowHeight);
        row.after = Label(this, name + QStringLiteral("Jälkeen"),
                          QString::fromUtf8(t.tip) +
                              QString::fromUtf8(part ? " osan kanssa" : " työstön jälkeen"),
                          kAfterX, y, kValueWidth, kRowHeight);
    }
    refusal_ =
        Label(this, QStringLiteral("KoeajoEste"), QString::fromUtf8("Miksi osaa ei voi asentaa"),
              kMargin, kRowTop + kRows * kRowPitch, kWidth - 2 * kMargin, kRowHeight);
    refusal_->setStyleSheet("color: rgb(170, 0, 0); font-weight: bold;");

    chart_ = new SlipChart(this);
    // One row is left for the refusal text, so with seven rows the chart starts at 2880 and is
    // 1980 high. It ends at 4860, just above the button at 4920.
    const int chartTop = kRowTop + (kRows + 1) * kRowPitch;
    chart_->setGeometry(Px(kMargin), Px(chartTop), Px(kWidth - 2 * kMargin),
                        Px(kHeight - chartTop - 540));

    close_ = new QPushButton(QString::fromUtf8("Sulje"), this);
    close_->setObjectName(QStringLiteral("SuljeKoeajo"));
    close_->setAccessibleName(close_->text());
    close_->setToolTip(QString::fromUtf8("Sulje koeajo"));
    close_->setGeometry(Px(kWidth - kMargin - 1215), Px(kHeight - 480), Px(1215), Px(375));
    close_->setCursor(Qt::PointingHandCursor);
    // The click only passes CloseKoeajo to the session; the panel disappears in a refresh that
    // finds KoeajoShown false.
    connect(close_, &QPushButton::clicked, this, [this] { session_.act(CloseKoeajo); });
    hide();
}

void KoeajoPanel::refresh(const GameRecord& g) {
    const KoeajoState& k = g.Koeajo;
    const bool shown = KoeajoShown(g, source_);
    if (shown) {
        SetText(title_, QStringLiteral("Koeajo: ") + Q(k.subject));
        // Same order as kRowTexts.
        const std::array<std::pair<QString, QString>, kRows> values = {{
            {Q(k.before.Hevosvoimat), Q(k.after.Hevosvoimat)},
            {Q(k.before.Väli), Q(k.after.Väli)},
            {Q(k.before.Paino), Q(k.after.Paino)},
            {Q(k.before.Pito), Q(k.after.Pito)},
            {Q(k.before.Kulutus), Q(k.after.Kulutus)},
            {Seconds(k.beforeRun), Seconds(k.afterRun)},
            {Kmh(k.beforeRun), Kmh(k.afterRun)},
        }};
        for (std::size_t i = 0; i < rows_.size(); ++i) {
            SetText(rows_[i].before, values[i].first);
            SetText(rows_[i].after, values[i].second);
        }
        SetText(refusal_, Q(k.refusal));
        // The refusal line keeps its reserved space when hidden, so the chart below does not move.
        refusal_->setVisible(!k.refusal.empty());

        // The chart takes a two-car slip, so the present car fills the player's side and the
        // changed car the opponent's, named after the column heading.
        SlipSheet sheet;
        sheet.unit = "ft";
        sheet.finish = kQuarterMileFeet;
        sheet.playerName = "Nyt";
        sheet.opponentName = afterHeading_->text().toStdString();
        sheet.playerCurve = k.beforeRun.curve;
        sheet.opponentCurve = k.afterRun.curve;
        chart_->show(sheet);
    }
    ShowPanel(this, shown);
    // What the panel lies over can neither take the keyboard nor be found by
    // a screen reader while it is up; it comes back when the panel goes.
    if (shown) {
        // Only direct siblings lying wholly within the panel are hidden; partly covered ones stay.
        // The panel must skip itself, as its own geometry passes the test. Skipping hidden widgets
        // keeps repeated refreshes from listing one twice, and keeps widgets that were hidden
        // beforehand from being shown on closing.
        for (QWidget* w : parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (w == this || w->isHidden() || !geometry().contains(w->geometry())) continue;
            w->hide();
            covered_.push_back(w);
        }
    } else {
        // A QPointer turns null if its widget was destroyed meanwhile, hence the check. Clearing
        // the list makes further refreshes of a closed panel do nothing here.
        for (const QPointer<QWidget>& w : covered_)
            if (w) w->show();
        covered_.clear();
    }
}

}  // namespace vorsti
