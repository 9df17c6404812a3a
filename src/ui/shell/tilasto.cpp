/*
 * Shows the driver's statistics as rows of labels under three headings. The constructor lays out a
 * fixed set of rows once, and `refresh` fills them from the game's `Tilasto` state, hiding the car
 * rows that are not needed and moving the closing line up to the last one used. The two buttons
 * reset the statistics and close the panel through `act`; nothing is computed from races here.
 */
#include "ui/shell/tilasto.h"

#include <algorithm>

#include "game/shell/tilasto.h"
#include "ui/common/text.h"

namespace vorsti {
namespace {

// Positions in twips on the 5400 x 7500 form.
constexpr int kLeft = 240;
// With 240 on the left, the rows end at 5160 and leave the same 240 on the right.
constexpr int kWidth = 4920;
constexpr int kRowHeight = 255;
// A group's row n stands n steps below its heading. The third reaction row is at 720 + 3 * 270 =
// 1530 and ends at 1785, before the next heading at 1860.
constexpr int kRowStep = 270;
// Each group: a heading, then its rows.
constexpr int kReactionsTop = 720;
constexpr int kResultsTop = 1860;
// Ten car rows and the closing line fit below this: row 11 is at 3540 + 11 * 270 = 6510 and ends
// at 6765, above the buttons at 6960. A larger `kCarRows` needs the buttons moved.
constexpr int kTimesTop = 3540;

// The kinds of race in the order of `RaceKind`.
constexpr std::array<const char*, 5> kKindNames = {"Divisioonakisat", "1000m kisat", "VorstiCup",
                                                   "Luokkakilpailut", "Maailman cup"};

}  // namespace

Tilasto::Tilasto(Session& session, QWidget* stage) : Screen(session, "Tilasto", 5400, 7500, stage) {
    setWindowTitle(QStringLiteral("Tilastot"));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(40, 40, 48));
    pal.setColor(QPalette::WindowText, Qt::white);
    setPalette(pal);

    label("Label1", QStringLiteral("Kuljettajan tilastot"), 120, true);
    label("Label4", QStringLiteral("Tilastot kattavat kaikki urat."), 120 + kRowStep);

    label("Label5", QStringLiteral("Reaktioajat: varttimaili / 1000m"), kReactionsTop, true)
        ->setToolTip(QStringLiteral("Kuten kisan tulos näyttää: varttimaililla vihreä valo "
                                    "syttyy kohdassa 0,80, 1000 metrillä kohdassa 0,00"));
    parasReaktio_ = label("parasReaktio", QString(), kReactionsTop + kRowStep);
    parasReaktio_->setToolTip(QStringLiteral("Nopein lähtö: varttimaili / 1000m"));
    keskiReaktio_ = label("keskiReaktio", QString(), kReactionsTop + 2 * kRowStep);
    varaslähdöt_ = label("varaslähdöt", QString(), kReactionsTop + 3 * kRowStep);
    varaslähdöt_->setToolTip(QStringLiteral("Lähdöt ennen vihreää valoa"));

    label("Label2", QStringLiteral("Voitot / Tappiot"), kResultsTop, true)
        ->setToolTip(QStringLiteral("Keskeytetyt kisat eivät ole voittoja eivätkä tappioita"));
    // One object name for each entry of `tulokset_`; a sixth kind of race would need an entry
    // here, in `kKindNames` and in the array itself.
    static const char* const kRowNames[5] = {"tulos1", "tulos2", "tulos3", "tulos4", "tulos5"};
    for (std::size_t k = 0; k < tulokset_.size(); ++k)
        tulokset_[k] = label(kRowNames[k], QString(), kResultsTop + int(k + 1) * kRowStep);

    label("Label3", QStringLiteral("Parhaat ajat: varttimaili / 1000m"), kTimesTop, true);
    for (std::size_t i = 0; i < kCarRows; ++i) {
        // The byte array is kept in a variable so that the pointer from `constData` stays valid
        // during the call. The names run from aika1 to aika10.
        const QByteArray name = QStringLiteral("aika%1").arg(i + 1).toUtf8();
        ajat_[i] = label(name.constData(), QString(), kTimesTop + int(i + 1) * kRowStep);
    }
    muut_ = label("muut", QString(), kTimesTop + int(kCarRows + 1) * kRowStep);

    auto* reset = new QPushButton(QStringLiteral("Nollaa tilastot"), this);
    reset->setObjectName(QStringLiteral("Command2"));
    reset->setGeometry(Px(kLeft), Px(6960), Px(1935), Px(360));
    // Lets the button take focus by Tab as well as by click, whatever the platform's default.
    reset->setFocusPolicy(Qt::StrongFocus);
    reset->setAccessibleName(reset->text());
    reset->setToolTip(QStringLiteral("Nollaa kaikkien urien tilastot"));
    connect(reset, &QPushButton::clicked, this, [this] { act(ResetTilasto); });

    auto* close = new QPushButton(QStringLiteral("Sulje"), this);
    close->setObjectName(QStringLiteral("Command1"));
    close->setGeometry(Px(3480), Px(6960), Px(1695), Px(360));
    close->setFocusPolicy(Qt::StrongFocus);
    close->setAccessibleName(close->text());
    close->setToolTip(QStringLiteral("Sulje tilastot"));
    connect(close, &QPushButton::clicked, this, [this] { act(CloseTilasto); });
}

// Builds one row over the full width at height `y`, in twips. The bold font for a heading is made
// from the label's own font, so family and size stay the same.
QLabel* Tilasto::label(const char* name, const QString& text, int y, bool heading) {
    auto* l = new QLabel(text, this);
    l->setObjectName(QString::fromUtf8(name));
    l->setGeometry(Px(kLeft), Px(y), Px(kWidth), Px(kRowHeight));
    if (heading) {
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
    }
    return l;
}

bool Tilasto::wanted() const { return g().Tilasto.visible; }

// Writes the whole panel from the state. The fixed words are joined to the values here, so the
// state holds only the values.
void Tilasto::refresh() {
    const TilastoState& t = g().Tilasto;
    // Touches a label only when its text really changes.
    auto show = [](QLabel* l, const QString& text) {
        if (l->text() != text) l->setText(text);
    };
    show(parasReaktio_, QStringLiteral("Paras reaktioaika: ") + Q(t.parasReaktio));
    show(keskiReaktio_, QStringLiteral("Keskimääräinen reaktioaika: ") + Q(t.keskiReaktio));
    show(varaslähdöt_, QStringLiteral("Varaslähdöt: ") + Q(t.varaslähdöt));
    // The same index picks the label, the name of the kind and the state's result, so the three
    // must keep one order.
    for (std::size_t k = 0; k < tulokset_.size(); ++k)
        show(tulokset_[k],
             QString::fromUtf8(kKindNames[k]) + QStringLiteral(": ") + Q(t.tulokset[k]));
    // Rows past the end of `ajat` are emptied as well as hidden, so no old time stays behind when
    // the list gets shorter, as after a reset.
    for (std::size_t i = 0; i < kCarRows; ++i) {
        const bool used = i < t.ajat.size();
        show(ajat_[i], used ? Q(t.ajat[i]) : QString());
        ajat_[i]->setVisible(used);
    }
    // The closing line comes right after the last time shown.
    const int row = int(std::min(t.ajat.size(), kCarRows)) + 1;
    // Three cars give row 4, at 3540 + 4 * 270 = 4620. With no cars it is row 1, the place of the
    // first car row, which is hidden then. More than ten cars stop at row 11.
    muut_->move(muut_->x(), Px(kTimesTop + row * kRowStep));
    if (t.ajat.empty()) {
        show(muut_, QStringLiteral("Ei vielä aikoja"));
        muut_->setVisible(true);
    } else if (t.ajat.size() > kCarRows) {
        // Twelve cars show ten rows and "ja 2 muuta autoa". With exactly ten there is nothing left
        // to count and the line is hidden.
        show(muut_, QStringLiteral("ja %1 muuta autoa").arg(t.ajat.size() - kCarRows));
        muut_->setVisible(true);
    } else {
        muut_->setVisible(false);
    }
}

}  // namespace vorsti
