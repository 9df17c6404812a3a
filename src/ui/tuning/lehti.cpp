/*
 * Builds the magazine screen and keeps its widgets in step with the game record. The constructor
 * lays out the news, the picture and three buttons, then the two panels, which start hidden. A
 * press or a choice of an ad changes no widget directly: it goes through act to a rule, and the
 * rule works on the game's state. refresh then copies the record's Lehti state into the widgets
 * and shows or hides the panels. The helpers at the top write only real differences, so a refresh
 * that brings nothing new leaves the lists and labels alone.
 */
#include "ui/tuning/lehti.h"

#include <QFrame>
#include <QPainter>
#include <QSignalBlocker>

#include "game/tuning/lehti.h"
#include "ui/common/accessible.h"
#include "ui/common/pictures.h"
#include "ui/common/text.h"

namespace vorsti {
namespace {

constexpr int kButtonHeight = 375;
const QColor kLightGrey(0xe0, 0xe0, 0xe0);

// A list shows the record's lines; it is cleared and filled only when they
// differ, so the player's choice is not lost on every refresh.
void ShowLines(QListWidget* list, const std::vector<std::string>& lines) {
    // The count is compared first, so the loop may index lines by row: with 3 rows and 4 lines the
    // answer is already no and no text is read.
    bool same = list->count() == qsizetype(lines.size());
    for (int i = 0; same && i < list->count(); ++i)
        same = list->item(i)->text() == Q(lines[std::size_t(i)]);
    if (same) return;
    // Clearing and filling moves the current row. With the list's signals blocked, those moves do
    // not reach the handlers that treat a row change as the player's choice.
    const QSignalBlocker block(list);
    list->clear();
    for (const std::string& line : lines) list->addItem(Q(line));
}

// Writes the label only when the text differs, so a label that is up to date is not touched by a
// refresh.
void SetText(QLabel* l, const std::string& text) {
    if (l->text() != Q(text)) l->setText(Q(text));
}

// Makes a bordered box at a place given in twips, owned by its parent. It fills its own background
// so that the news beneath does not show through, and it stays hidden until refresh finds its flag
// set in the record.
QWidget* Panel(QWidget* parent, const char* name, int x, int y, int w, int h) {
    auto* p = new QFrame(parent);
    p->setObjectName(QString::fromUtf8(name));
    p->setGeometry(Px(x), Px(y), Px(w), Px(h));
    p->setFrameShape(QFrame::Box);
    p->setAutoFillBackground(true);
    QPalette pal = p->palette();
    pal.setColor(QPalette::Window, kLightGrey);
    pal.setColor(QPalette::WindowText, Qt::black);
    p->setPalette(pal);
    p->hide();
    return p;
}

}  // namespace

Lehti::Lehti(Session& session, QWidget* stage) : Screen(session, "Lehti", 4485, 5205, stage) {
    setWindowTitle(QStringLiteral("Lehti"));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(235, 232, 220));
    pal.setColor(QPalette::WindowText, Qt::black);
    setPalette(pal);
    setAutoFillBackground(true);

    // The news: a text the player reads and a screen reader reads out.
    Text1_ = new QPlainTextEdit(this);
    Text1_->setObjectName(QStringLiteral("Text1"));
    Text1_->setGeometry(Px(240), Px(840), Px(3975), Px(2055));
    Text1_->setReadOnly(true);
    Text1_->setFrameShape(QFrame::NoFrame);
    Text1_->setAccessibleName(QStringLiteral("Uutiset"));
    QFont news(QStringLiteral("Times New Roman"));
    news.setPointSizeF(9.75);
    news.setBold(true);
    Text1_->setFont(news);
    QPalette np = Text1_->palette();
    np.setColor(QPalette::Base, QColor(0xd8, 0xd8, 0xd8));
    np.setColor(QPalette::Text, QColor(0x40, 0x40, 0x40));
    Text1_->setPalette(np);

    kuva_ = new QLabel(this);
    kuva_->setObjectName(QStringLiteral("kuva"));
    kuva_->setGeometry(Px(3140), Px(3300), Px(1215), Px(1215));
    kuva_->setAlignment(Qt::AlignCenter);
    kuva_->setAccessibleName(QStringLiteral("Lehden kuva"));

    // The buttons span the same width as the news: from 240 to 3000 + 1215 = 4215, which is also
    // 240 + 3975, with gaps of 45 between them. Their top at 4680 lies below both panels, so they
    // can be pressed while a panel is open.
    auto* Command5 = button(this, "Command5", QStringLiteral("Omat osat"), 240, 4680, 1335);
    auto* Command2 = button(this, "Command2", QStringLiteral("Myyntipalsta"), 1620, 4680, 1335);
    auto* Command1 = button(this, "Command1", QStringLiteral("Poistu"), 3000, 4680, 1215);
    connect(Command5, &QPushButton::clicked, this, [this] { act(OpenOstopalsta); });
    connect(Command2, &QPushButton::clicked, this, [this] { act(ToggleMyyntipalsta); });
    connect(Command1, &QPushButton::clicked, this, [this] { act(CloseLehti); });

    buildMyyntipalsta();
    buildOstopalsta();
}

// Fills the ads panel. The texts given to the labels here are only a start: refresh replaces the
// name, the price, the postage and the sum with the record's own strings, and nothing is added up
// in this screen.
void Lehti::buildMyyntipalsta() {
    QWidget* p = Myyntipalsta_ = Panel(this, "Myyntipalsta", 120, 480, 4215, 4095);
    QFont bold = font();
    bold.setBold(true);
    label(p, "Label1", QStringLiteral("Myytävänä:"), 120, 120, 3975, 255)->setFont(bold);

    Myynti_ = new QListWidget(p);
    Myynti_->setObjectName(QStringLiteral("Myynti"));
    Myynti_->setGeometry(Px(120), Px(420), Px(3975), Px(2175));
    Myynti_->setToolTip(QStringLiteral("Vorsti Magazinen osien myyntipalstan ilmoitukset"));
    Myynti_->setAccessibleName(QStringLiteral("Myytävänä:"));
    Myynti_->setSelectionMode(QAbstractItemView::SingleSelection);
    // A long ad wraps instead of running out of sight.
    Myynti_->setWordWrap(true);
    Myynti_->setTextElideMode(Qt::ElideNone);
    Myynti_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QFont small = Myynti_->font();
    small.setPixelSize(11);
    Myynti_->setFont(small);
    // A click on the row that is already current changes no row, so this handler is what passes
    // that choice on. A click on another row can raise both signals, and ChooseAd then gets the
    // same row twice.
    connect(Myynti_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        const int row = Myynti_->row(item);
        act([row](Context& cx) { ChooseAd(cx, row); });
    });
    // Covers moves made with the arrow keys. Row -1 means that no row is current, and it is not
    // passed on as an ad.
    connect(Myynti_, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0) act([row](Context& cx) { ChooseAd(cx, row); });
    });

    Osa_ = label(p, "Osa", QStringLiteral("??"), 120, 2700, 2775, 255);
    Hinta_ = label(p, "Hinta", QStringLiteral("0"), 3000, 2700, 1095, 255);
    label(p, "Label2", QStringLiteral("Postimaksu :"), 1680, 3000, 1215, 255);
    Postimaksu_ = label(p, "Postimaksu", QStringLiteral("50"), 3000, 3000, 1095, 255);
    auto* line = new QFrame(p);
    line->setObjectName(QStringLiteral("Line1"));
    line->setFrameShape(QFrame::HLine);
    line->setGeometry(Px(1680), Px(3285), Px(2415), Px(30));
    label(p, "Label3", QStringLiteral("Yhteensä :"), 1680, 3360, 1215, 255);
    Yhteensä_ = label(p, "Yhteensä", QStringLiteral("50"), 3000, 3360, 1095, 255);
    for (QLabel* l : {Postimaksu_, Yhteensä_, Hinta_}) l->setFont(bold);

    auto* order = button(p, "Command3", QStringLiteral("Tilaa osa"), 120, 3600, 1335);
    connect(order, &QPushButton::clicked, this, [this] { act(OrderAd); });
}

// Fills the panel of the player's own parts. Its list has no handler here: it only shows lines,
// and the panel's one button closes it.
void Lehti::buildOstopalsta() {
    QWidget* p = Ostopalsta_ = Panel(this, "Ostopalsta", 480, 720, 3375, 3495);
    QFont bold = font();
    bold.setBold(true);
    QLabel* heading =
        label(p, "Label4", QStringLiteral("Myynnissä olevat osasi"), 120, 120, 3135, 255);
    heading->setFont(bold);

    Osat_ = new QListWidget(p);
    Osat_->setObjectName(QStringLiteral("Osat"));
    Osat_->setGeometry(Px(120), Px(420), Px(3135), Px(2055));
    CaptionFor(heading, Osat_);

    label(p, "Label5", QStringLiteral("Osien hinta yhteensä :"), 120, 2580, 2055, 255);
    Yhteishinta_ = label(p, "Yhteishinta", QStringLiteral("0"), 2280, 2580, 975, 255);
    Yhteishinta_->setFont(bold);

    auto* close = button(p, "Command4", QStringLiteral("Sulje"), 1920, 2940, 1215);
    connect(close, &QPushButton::clicked, this, [this] { act(CloseOstopalsta); });
}

QLabel* Lehti::label(QWidget* parent, const char* name, const QString& text, int x, int y, int w,
                     int h) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(QString::fromUtf8(name));
    l->setGeometry(Px(x), Px(y), Px(w), Px(h));
    return l;
}

QPushButton* Lehti::button(QWidget* parent, const char* name, const QString& text, int x, int y,
                           int w) {
    auto* b = new QPushButton(text, parent);
    b->setObjectName(QString::fromUtf8(name));
    b->setGeometry(Px(x), Px(y), Px(w), Px(kButtonHeight));
    b->setAccessibleName(text);
    b->setCursor(Qt::PointingHandCursor);
    return b;
}

// The record alone decides whether the magazine is up; the screen keeps no flag of its own.
bool Lehti::wanted() const { return MagazineInView(g()); }

void Lehti::refresh() {
    const LehtiState& l = g().Lehti;
    // New news (an issue bought, a rumour) brings the magazine to the front
    // even when it was up already.
    if (Text1_->toPlainText() != Q(l.Text1)) {
        // Setting the text again would send the reader back to the top, so it is done only when
        // the news differs.
        Text1_->setPlainText(Q(l.Text1));
        raise();
    }
    ShowPicture(kuva_, session_.folder(), l.kuva);

    Myyntipalsta_->setVisible(l.Myyntipalsta);
    ShowLines(Myynti_, l.Myynti);
    SetText(Osa_, l.Osa);
    SetText(Hinta_, l.Hinta);
    SetText(Postimaksu_, l.Postimaksu);
    SetText(Yhteensä_, l.Yhteensä);

    Ostopalsta_->setVisible(l.Ostopalsta);
    ShowLines(Osat_, l.Osat);
    SetText(Yhteishinta_, l.Yhteishinta);
    // Whatever comes up over the magazine, the panels stay above its news.
    Myyntipalsta_->raise();
    // Raised last, so this panel lies over the ads when both are open: its area, 480 to 3855
    // across and 720 to 4215 down, falls inside theirs.
    Ostopalsta_->raise();
}

void Lehti::paintEvent(QPaintEvent* e) {
    QWidget::paintEvent(e);
    // Without a background picture the palette's paper colour stays. A picture that loads is
    // stretched to the whole screen, whatever its own size.
    const QPixmap bg = LoadPicture(session_.folder(), g().Lehti.background);
    if (bg.isNull()) return;
    QPainter p(this);
    p.drawPixmap(rect(), bg);
}

}  // namespace vorsti
