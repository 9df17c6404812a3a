/*
 * Runs the start screen: it shows the record's `Alku` state and passes the player's name,
 * difficulty, decade, options and commands to game operations through `act`. The constructor lays
 * out the widgets and connects them, while `refresh` writes the record back into them. Since those
 * writes would look like player input, `refresh` blocks the signals of each input widget while
 * setting it. `follow` keeps the two timers in step with the record, and their ticks are again
 * operations. The large background is loaded when painting and dropped when the screen is hidden.
 */
#include "ui/shell/alku.h"

#include <QFontMetrics>
#include <QPainter>
#include <QSignalBlocker>
#include <algorithm>

#include "game/core/sound.h"
#include "game/shell/alku.h"
#include "game/shell/asetukset.h"
#include "ui/common/accessible.h"
#include "ui/common/pictures.h"
#include "ui/common/text.h"

namespace vorsti {
namespace {

// These are pixels, passed to `setGeometry` without `Px`. The left column runs from 60 to 360 and
// the right one from 440 to 740.
constexpr int kLeft = 60;    // left column of options
constexpr int kRight = 440;  // right column: sound options and buttons
constexpr int kColumn = 300;

// Texts of our own on the start screen.
const char* const kWarningAndCredits =
    "VAROITUS: Kiihdytysajoa harrastetaan vain suljetuilla radoilla. Älä kokeile pelin "
    "temppuja liikenteessä!\n"
    "\n"
    "Vorsti © 2026. Ohjelmointi, kuvat, äänet ja musiikit: Vorsti-pelin tekijät.\n"
    "\n"
    "Muista: liikenteessä ajetaan aina turvallisesti ja sääntöjä noudattaen.";
const char* const kFreeNotice =
    "Vorsti on ilmainen peli. Sitä saa kopioida ja jakaa vapaasti, kunhan sitä ei myydä eikä "
    "sen tiedostoja muuteta.";
const char* const kDisplayAdvice =
    "Peli on tehty 800 x 600 näyttötilaan. Jos kuva ei mahdu näytölle, valitse "
    "\"Vaihda 800 x 600 Resoluutio\".";

}  // namespace

// The form's own size is given in larger units than the pixel positions used inside it. Starting
// values are set before the matching signal is connected, so building the screen sends no
// operation to the game.
Alku::Alku(Session& session, QWidget* stage) : Screen(session, "Alku", 12000, 9000, stage) {
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::black);
    pal.setColor(QPalette::WindowText, Qt::white);
    setPalette(pal);

    // The name.
    QLabel* label2 = label("Label2", QStringLiteral("Nimesi"), kLeft + 10, 48, 200, 18);
    Nimi_ = new QLineEdit(this);
    Nimi_->setObjectName(QStringLiteral("Nimi"));
    Nimi_->setGeometry(kLeft + 10, 68, kColumn - 20, 24);
    Nimi_->setAlignment(Qt::AlignCenter);
    Nimi_->setMaxLength(22);
    Nimi_->setToolTip(QStringLiteral("Oma nimesi"));
    CaptionFor(label2, Nimi_);
    // Fires at every keystroke, so the record follows the name as it is typed. It fires for
    // `setText` as well, which is why `refresh` blocks it. The name is captured as a UTF-8 copy,
    // so the operation holds no reference to the widget's text.
    connect(Nimi_, &QLineEdit::textChanged, this, [this](const QString& t) {
        act([name = t.toStdString()](Context& cx) { SetName(cx, name); });
    });
    frame(kLeft, 40, kColumn, 62);

    // The difficulty.
    QLabel* label1 = label("Label1", QStringLiteral("Vaikeustaso"), kLeft + 10, 118, 200, 18);
    Taso_ = new QScrollBar(Qt::Horizontal, this);
    Taso_->setObjectName(QStringLiteral("Taso"));
    Taso_->setGeometry(kLeft + 10, 138, kColumn - 20, 18);
    // Three levels, 0 to 2. With both steps at 1, an arrow or a click in the trough moves one
    // level and cannot skip the middle one.
    Taso_->setRange(0, 2);
    Taso_->setSingleStep(1);
    Taso_->setPageStep(1);
    Taso_->setValue(1);
    CaptionFor(label1, Taso_);
    // Arrow and page keys move it like the mouse does: right and page down
    // towards the harder end (a scroll bar turns its keys round otherwise).
    Taso_->setFocusPolicy(Qt::StrongFocus);
    Taso_->setInvertedControls(false);
    connect(Taso_, &QScrollBar::valueChanged, this,
            [this](int v) { act([v](Context& cx) { SetDifficulty(cx, v); }); });
    Vaikeus_ = label("Vaikeus", QStringLiteral("Normaali"), kLeft + 10, 160, kColumn - 20, 22);
    Vaikeus_->setAlignment(Qt::AlignCenter);
    Vaikeus_->setAutoFillBackground(true);
    frame(kLeft, 110, kColumn, 80);

    // The starting decade.
    QLabel* label3 = label("Label3", QStringLiteral("Valitse vuosi"), kLeft + 10, 206, 200, 18);
    Vuosilista_ = new QListWidget(this);
    Vuosilista_->setObjectName(QStringLiteral("Vuosilista"));
    Vuosilista_->setGeometry(kLeft + 10, 226, 140, 110);
    Vuosilista_->setToolTip(QStringLiteral("Voit valita alotusvuoden peliin."));
    CaptionFor(label3, Vuosilista_);
    // The list is still empty here; `refresh` fills it from the record. Qt reports row -1 when no
    // row is current, so `ChooseDecade` can be given -1.
    connect(Vuosilista_, &QListWidget::currentRowChanged, this,
            [this](int row) { act([row](Context& cx) { ChooseDecade(cx, row); }); });
    const QString year = QStringLiteral("Aloitusvuosi :         - luku");
    QLabel* label4 = label("Label4", year, kLeft + 10, 344, 220, 18);
    // The year sits in the blanks the caption leaves for it, a blank's width clear of the
    // colon and of the dash: the blanks are widened until four digits fit so.
    const QString beforeGap = year.left(year.indexOf(':') + 1);
    // One string ends with the colon and the other just before the dash, so the difference between
    // their widths is the width of the blanks.
    const QString throughGap = year.left(year.indexOf('-'));
    QFont spaced = label4->font();
    // Captures `spaced` by reference, so each call measures with the word spacing set last.
    auto gapWidth = [&] {
        const QFontMetrics fm(spaced);
        return fm.horizontalAdvance(throughGap) - fm.horizontalAdvance(beforeGap);
    };
    const QFontMetrics plain(label4->font());
    // Four digits and a blank on either side, measured in the unspaced font so that the target
    // stays fixed while the loop widens the gap.
    const int wanted =
        plain.horizontalAdvance(QStringLiteral("0000")) + 2 * plain.horizontalAdvance(' ');
    // The limit of 20 ends the loop even in a font where the gap never gets wide enough; the label
    // then takes whatever width was reached.
    for (int extra = 1; gapWidth() < wanted && extra <= 20; ++extra) spaced.setWordSpacing(extra);
    label4->setFont(spaced);
    // Measured only after the spacing is settled, because the caption has a blank before its colon
    // too, and widening that one moves the gap to the right.
    const int gapLeft = QFontMetrics(spaced).horizontalAdvance(beforeGap);
    // A separate label lying exactly over the gap, so `refresh` can change the year without
    // touching the caption or measuring again.
    Vuosiluku_ =
        label("Vuosiluku", QStringLiteral("1980"), kLeft + 10 + gapLeft, 344, gapWidth(), 18);
    Vuosiluku_->setAlignment(Qt::AlignCenter);
    frame(kLeft, 198, kColumn, 172);

    // Sound and display options.
    label("Label5", QStringLiteral("Ääni ja musiikki asetukset"), kRight + 10, 48, 260, 18);
    Musiikit_ =
        checkBox("Musiikit", QStringLiteral("Peli musiikit"),
                 QStringLiteral("Voit valita soitetaanko pelissä musiikkia"), 70, SetMusiikit);
    Tehosteet_ =
        checkBox("Tehosteet", QStringLiteral("Äänitehosteet"),
                 QStringLiteral("Voit valita käytetäänkö pelissä äänitehosteita sekä valikkoääniä"),
                 94, SetTehosteet);
    Reso_ = checkBox("Reso", QStringLiteral("Vaihda 800 x 600 Resoluutio"),
                     QStringLiteral("Valitsee pelin resoluutioksi 800x600 tason, joka on pelin "
                                    "oletusresoluutio (Suositellaan)"),
                     118, SetReso);
    frame(kRight, 40, kColumn, 104);

    // The four commands.
    connect(button("Command1", QStringLiteral("Aloita peli"),
                   QStringLiteral("Aloittaa uuden tilanteen"), 170),
            &QPushButton::clicked, this, [this] { act(NewGame); });
    connect(button("Command2", QStringLiteral("Avaa tilanne"),
                   QStringLiteral("Voit avata edellisiä tilanteita."), 216),
            &QPushButton::clicked, this, [this] { act(OpenAsetuksetFromAlku); });
    connect(
        button("Command3", QStringLiteral("Info"), QStringLiteral("Tarkempaa tietoa pelistä"), 262),
        &QPushButton::clicked, this, [this] { act(ShowInfo); });
    connect(button("Command4", QStringLiteral("Intro"), QStringLiteral("Näyttää intron"), 308),
            &QPushButton::clicked, this, [this] { act(StartIntro); });
    frame(kRight, 160, kColumn, 190);

    // Warning, credits and the notice.
    QLabel* text1 = label("text1", QString::fromUtf8(kWarningAndCredits), kLeft, 400, 340, 150);
    text1->setWordWrap(true);
    text1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QLabel* label6 = label("Label6", QString::fromUtf8(kFreeNotice), kRight, 400, kColumn, 80);
    label6->setWordWrap(true);
    label6->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QLabel* label7 = label("Label7", QString::fromUtf8(kDisplayAdvice), kRight, 490, kColumn, 40);
    label7->setWordWrap(true);
    label7->hide();

    // The loading box: its own picture, the frame of the bar with the green
    // bar inside, and the status line.
    Lataa_ = new QLabel(this);
    Lataa_->setObjectName(QStringLiteral("Lataa"));
    Lataa_->setGeometry(270, 230, 260, 110);
    Lataa_->setScaledContents(true);
    Lataa_->setAutoFillBackground(true);
    Lataa_->setFrameShape(QFrame::Box);
    Lataa_->setAccessibleName(QStringLiteral("Lataus"));
    QPalette box = Lataa_->palette();
    box.setColor(QPalette::Window, QColor(0, 0, 64));
    box.setColor(QPalette::WindowText, Qt::white);
    Lataa_->setPalette(box);
    // The parts are nested: the frame lies in the box and the bar in the frame. Their positions
    // are relative to the parent, and showing or hiding `Lataa_` takes them all along.
    Picture1_ = new QLabel(Lataa_);
    Picture1_->setObjectName(QStringLiteral("Picture1"));
    Picture1_->setGeometry(20, 24, 220, 30);
    Picture1_->setScaledContents(true);
    Picture1_->setFrameShape(QFrame::Panel);
    Picture1_->setFrameShadow(QFrame::Sunken);
    Palkki_ = new QLabel(Picture1_);
    Palkki_->setObjectName(QStringLiteral("Palkki"));
    // Starts with no width. The height of 22 leaves 4 pixels above and below inside the 30 pixel
    // frame.
    Palkki_->setGeometry(4, 4, 0, 22);
    Palkki_->setScaledContents(true);
    Palkki_->setAutoFillBackground(true);
    QPalette green = Palkki_->palette();
    green.setColor(QPalette::Window, QColor(0, 192, 0));
    Palkki_->setPalette(green);
    text_ = new QLabel(Lataa_);
    text_->setObjectName(QStringLiteral("text"));
    text_->setGeometry(10, 70, 240, 20);
    text_->setAlignment(Qt::AlignCenter);
    Lataa_->hide();

    // Neither timer is started here; `follow` does that when the record asks. `Timer1_` also gets
    // its interval there, while `Timer2_` keeps its fixed 150 ms.
    Timer1_ = new QTimer(this);
    Timer1_->setObjectName(QStringLiteral("Timer1"));
    // Qt's default coarse timers may be off by about 5 percent, which would make the loading steps
    // uneven.
    Timer1_->setTimerType(Qt::PreciseTimer);
    connect(Timer1_, &QTimer::timeout, this, [this] { act(LoadingTick); });
    Timer2_ = new QTimer(this);
    Timer2_->setObjectName(QStringLiteral("Timer2"));
    Timer2_->setInterval(150);
    connect(Timer2_, &QTimer::timeout, this, [this] { act(MusicPauseOver); });
}

// Unlike the inputs, most labels made here are never changed again, so only those that `refresh`
// updates are kept in members.
QLabel* Alku::label(const char* name, const QString& text, int x, int y, int w, int h) {
    auto* l = new QLabel(text, this);
    l->setObjectName(QString::fromUtf8(name));
    l->setGeometry(x, y, w, h);
    return l;
}

// Makes an option box in the right column. `op` must be a plain function, and it receives 1 for on
// and 0 for off, the same values `refresh` reads back from the record.
QCheckBox* Alku::checkBox(const char* name, const QString& text, const QString& tip, int y,
                          void (*op)(Context&, int)) {
    auto* c = new QCheckBox(text, this);
    c->setObjectName(QString::fromUtf8(name));
    c->setGeometry(kRight + 10, y, kColumn - 20, 20);
    c->setToolTip(tip);
    c->setAccessibleName(text);
    // Comes before the connection, so this first tick is not reported as a choice by the player.
    c->setChecked(true);
    connect(c, &QCheckBox::toggled, this,
            [this, op](bool on) { act([op, on](Context& cx) { op(cx, on ? 1 : 0); }); });
    return c;
}

QPushButton* Alku::button(const char* name, const QString& text, const QString& tip, int y) {
    auto* b = new QPushButton(text, this);
    b->setObjectName(QString::fromUtf8(name));
    b->setGeometry(kRight + 20, y, kColumn - 40, 36);
    b->setToolTip(tip);
    b->setAccessibleName(text);
    return b;
}

// A thin line box around an option group.
void Alku::frame(int x, int y, int w, int h) {
    // The four sides are one-pixel strips lying inside the given rectangle. For `frame(60, 40,
    // 300, 62)` the bottom strip is at y 101 and the right one at x 359.
    const QRect sides[] = {{x, y, w, 1}, {x, y + h - 1, w, 1}, {x, y, 1, h}, {x + w - 1, y, 1, h}};
    for (const QRect& r : sides) {
        auto* line = new QFrame(this);
        // The running number gives each strip its own object name, four for every frame.
        line->setObjectName(QStringLiteral("Line%1").arg(++lines_));
        line->setGeometry(r);
        line->setAutoFillBackground(true);
        QPalette p = line->palette();
        p.setColor(QPalette::Window, QColor(200, 200, 255));
        line->setPalette(p);
        // Puts the strip behind its siblings, so it can't cover a control or take its clicks.
        line->lower();
    }
}

bool Alku::wanted() const { return g().Alku.visible; }

// Brings both timers in line with the record and can be called any number of times. The checks
// matter: starting a running timer again, or setting its interval, begins its wait anew, so
// frequent calls could keep it from ever firing.
void Alku::follow() {
    const AlkuState& a = g().Alku;
    // Here the record's value is both switch and interval: above zero it is the wait in
    // milliseconds, otherwise the timer stops. `Timer2` is only on or off.
    if (a.Timer1 > 0) {
        if (Timer1_->interval() != a.Timer1) Timer1_->setInterval(a.Timer1);
        if (!Timer1_->isActive()) Timer1_->start();
    } else {
        Timer1_->stop();
    }
    if (a.Timer2 && !Timer2_->isActive())
        Timer2_->start();
    else if (!a.Timer2)
        Timer2_->stop();
}

void Alku::refresh() {
    const AlkuState& a = g().Alku;
    const Folder& folder = session_.folder();
    // Disabling the screen disables its child widgets too, so one flag locks every input.
    setEnabled(a.enabled);
    update();  // the background picture

    // While the player types, the record normally holds the same text already. Setting it again
    // would throw the cursor to the end, so only a real difference is written.
    if (Nimi_->text().toStdString() != a.Nimi) {
        const QSignalBlocker block(Nimi_);
        Nimi_->setText(Q(a.Nimi));
    }
    {
        const QSignalBlocker block(Taso_);
        Taso_->setValue(a.Taso);
    }
    // The colour is worked out from the level, while the text beside it comes from the record as
    // it stands.
    const DifficultyLook look = DifficultyDisplay(a.Taso);
    Vaikeus_->setText(Q(a.Vaikeus));
    QPalette vp = Vaikeus_->palette();
    vp.setColor(QPalette::Window, QColor(look.red, look.green, look.blue));
    vp.setColor(QPalette::WindowText, Qt::black);
    Vaikeus_->setPalette(vp);

    {
        // Without the block, clearing the list and choosing a row would call `ChooseDecade` as if
        // the player had picked it.
        const QSignalBlocker block(Vuosilista_);
        QStringList items;
        for (const auto& item : a.Vuosilista) items << Q(item);
        QStringList shown;
        for (int i = 0; i < Vuosilista_->count(); ++i) shown << Vuosilista_->item(i)->text();
        // Rebuilt only when the texts differ, which keeps the list's scroll position during
        // ordinary refreshes.
        if (shown != items) {
            Vuosilista_->clear();
            Vuosilista_->addItems(items);
        }
        // Set on every pass, since a rebuilt list has lost its current row. An index of -1 leaves
        // no row chosen.
        Vuosilista_->setCurrentRow(a.VuosilistaIndex);
    }
    Vuosiluku_->setText(Q(a.Vuosiluku));

    for (auto [box, value] : {std::pair{Musiikit_, a.Musiikit}, std::pair{Tehosteet_, a.Tehosteet},
                              std::pair{Reso_, a.Reso}}) {
        const QSignalBlocker block(box);
        // Only the value 1 ticks the box; anything else shows as off.
        box->setChecked(value == 1);
    }

    Lataa_->setVisible(a.Lataa);
    // The loading pictures are fetched only while the box is up, so ordinary refreshes don't load
    // them.
    if (a.Lataa) {
        Lataa_->raise();
        Lataa_->setPixmap(LoadPicture(folder, a.LataaPicture));
        Picture1_->setPixmap(LoadPicture(folder, a.Picture1));
        Palkki_->setPixmap(LoadPicture(folder, a.PalkkiPicture));
        // The bar grows inside its frame and stops at the frame's edge.
        const int inner = Picture1_->width() - 8;
        // The frame is 220 wide, so 212 remain after 4 pixels at each side. A width of 300 pixels
        // is cut to 212, and a negative one becomes 0.
        Palkki_->resize(std::clamp(Px(a.PalkkiWidth), 0, inner), Palkki_->height());
        text_->setText(Q(a.text));
    }
}

// The start screen comes back only for a new game: its background, the
// largest picture of the game, is not kept for the whole game meanwhile.
void Alku::hideEvent(QHideEvent* e) {
    Screen::hideEvent(e);
    // The next paint after this loads the picture again, so forgetting it costs time but never
    // leaves the screen without its background.
    ForgetPicture(session_.folder(), g().Alku.background);
}

void Alku::paintEvent(QPaintEvent* e) {
    Screen::paintEvent(e);
    // Read from its decoded copy after the first start: the window's first
    // paint waits for this picture.
    const QPixmap background = LoadPictureKeptDecoded(session_.folder(), g().Alku.background);
    // Without the picture the screen stays plain, and the widgets still work on top of it.
    if (background.isNull()) return;
    QPainter p(this);
    // Stretched to the whole widget, whatever the picture's own size.
    p.drawPixmap(rect(), background);
}

}  // namespace vorsti
