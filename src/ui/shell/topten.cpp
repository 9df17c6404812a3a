/*
 * Shows ten ranked rows of name and score, and below them a line for the current game. The
 * constructor creates the labels with their fixed rank numbers; `refresh` copies the names and
 * scores from the game's `topten` state in the order it finds them, without sorting. Clearing and
 * closing go through `act`, and the table changes on screen when the state is next copied.
 */
#include "ui/shell/topten.h"

#include "game/shell/topten.h"
#include "ui/common/text.h"

namespace vorsti {
namespace {

// Positions in twips on the 3855 x 4920 form.
constexpr int kFirstRow = 480;
// Row i is at 480 + i * 360, so the tenth is at 3720 and ends at 4005, just above the current
// game's line at 4020.
constexpr int kRowStep = 360;
constexpr int kRowHeight = 285;
// The columns do not overlap: ranks end at 120 + 375 = 495, names run from 600 to 2655 and scores
// from 2760 to 3735.
constexpr int kRankX = 120;
constexpr int kNameX = 600;
constexpr int kNameWidth = 2055;
constexpr int kScoreX = 2760;
constexpr int kScoreWidth = 975;

// The rank labels of ranks 1 to 10, top to bottom.
constexpr std::array<const char*, 10> kRankLabels = {"Label9",  "Label10", "Label11", "Label12",
                                                     "Label13", "Label14", "Label15", "Label16",
                                                     "Label1",  "Label2"};

}  // namespace

Topten::Topten(Session& session, QWidget* stage) : Screen(session, "topten", 3855, 4920, stage) {
    setWindowTitle(QString::fromUtf8("Kunniataulukko Top 10 Kuljettajat"));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(236, 233, 216));
    pal.setColor(QPalette::WindowText, Qt::black);
    setPalette(pal);
    // The small form's own size of type: a full name with its cheat mark
    // fits the name column.
    QFont small = font();
    small.setPointSize(8);
    setFont(small);

    // A single label heads all three columns; the runs of blanks in it place the words, so the
    // heading depends on the font set above.
    label("Label3", QString::fromUtf8("  Sija         Kuljettajan nimi            Pisteet"), 0, 120,
          3855, 285);

    // The index i stands for rank i + 1: it gives the printed number, the object names n1 to n10
    // and p1 to p10, and the slot that `refresh` fills.
    for (int i = 0; i < 10; ++i) {
        const int y = kFirstRow + i * kRowStep;
        label(kRankLabels[i], QString::number(i + 1), kRankX, y, 375, kRowHeight);
        n_[i] = label(QString("n%1").arg(i + 1), QString(), kNameX, y, kNameWidth, kRowHeight,
                      Qt::AlignCenter);
        p_[i] = label(QString("p%1").arg(i + 1), QString(), kScoreX, y, kScoreWidth, kRowHeight,
                      Qt::AlignCenter);
    }

    label("Label7", QString::fromUtf8("Tilanteessa:"), kRankX, 4020, 1005, kRowHeight);
    Nimesi_ = label("Nimesi", QString(), 1140, 4020, 1605, kRowHeight);
    Pisteesi_ =
        label("Pisteesi", QString(), kScoreX, 4020, kScoreWidth, kRowHeight, Qt::AlignCenter);
    label("Label4", QString::fromUtf8("* = Huijannut pelissä"), kRankX, 4290, 3615, kRowHeight);

    // At 4530 with a height of 360 the buttons end at 4890, inside the form's 4920.
    auto* Command2 = button("Command2", QString::fromUtf8("Tyhjennä"), kRankX, 4560 - 30);
    auto* Command1 = button("Command1", QString::fromUtf8("Sulje"), 2040, 4560 - 30);
    connect(Command2, &QPushButton::clicked, this, [this] { act(ClearTopten); });
    connect(Command1, &QPushButton::clicked, this, [this] { act(CloseTopten); });
}

// Text stands on the left and centred in height unless the caller passes another alignment, as the
// name and score cells do.
QLabel* Topten::label(const QString& name, const QString& text, int x, int y, int w, int h,
                      Qt::Alignment align) {
    auto* l = new QLabel(text, this);
    l->setObjectName(name);
    l->setGeometry(Px(x), Px(y), Px(w), Px(h));
    l->setAlignment(align);
    return l;
}

// Both buttons share one size. The right one starts at 2040 and ends at 3735, in line with the
// score column.
QPushButton* Topten::button(const char* name, const QString& text, int x, int y) {
    auto* b = new QPushButton(text, this);
    b->setObjectName(QString::fromUtf8(name));
    b->setGeometry(Px(x), Px(y), Px(1695), Px(360));
    b->setAccessibleName(text);
    return b;
}

bool Topten::wanted() const { return g().topten.visible; }

// Relies on the state having an entry for each of the ten rows, as no length is checked here.
void Topten::refresh() {
    const ToptenState& t = g().topten;
    for (std::size_t i = 0; i < n_.size(); ++i) {
        n_[i]->setText(Q(t.n[i]));
        p_[i]->setText(Q(t.p[i]));
    }
    Nimesi_->setText(Q(t.Nimesi));
    Pisteesi_->setText(Q(t.Pisteesi));
}

}  // namespace vorsti
