/*
 * Builds the game's main screen: a column of picture buttons, a top bar with date and money, a
 * garage panel and two further panels that open over it. Clicks and pointer moves become
 * operations passed to `act`; they change the `Vorsti` state, and `refresh` copies that state to
 * the widgets, including which button is lit. Labels that act as buttons have no click signal, so
 * `eventFilter` handles their clicks and the hover of the menu. `follow` keeps the status timer
 * apart from the showing of the screen.
 */
#include "ui/shell/vorsti.h"

#include <QCursor>
#include <QEnterEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QSignalBlocker>
#include <algorithm>
#include <string>

#include "game/cars/kauppa.h"
#include "game/money/kiskuri.h"
#include "game/money/spon.h"
#include "game/racing/pitka.h"
#include "game/racing/cup.h"
#include "game/racing/osa.h"
#include "game/racing/quarter_mile.h"
#include "game/racing/season.h"
#include "game/racing/veikkaus.h"
#include "game/shell/asetukset.h"
#include "game/shell/hidden_phrases.h"
#include "game/shell/tilasto.h"
#include "game/shell/topten.h"
#include "game/shell/vorsti.h"
#include "game/tuning/machining.h"
#include "game/tuning/lehti.h"
#include "game/tuning/saadot.h"
#include "game/tuning/tekniikka.h"
#include "ui/common/accessible.h"
#include "ui/common/keyboard.h"
#include "ui/common/pictures.h"
#include "ui/common/text.h"

namespace vorsti {
namespace {

// A heading over a row of boxes: each word is drawn centred over its own box. The label
// keeps its whole text, so a screen reader reads it as one heading.
class ColumnHeading : public QLabel {
public:
    ColumnHeading(const QString& text, QWidget* parent) : QLabel(text, parent) {}
    // The boxes must have the same parent as the heading, since positions are compared in the
    // parent's coordinates, and come in the order of the words. They are not owned and must
    // outlive the heading's painting.
    void standOver(std::vector<QWidget*> boxes) {
        boxes_ = std::move(boxes);
        update();
    }

protected:
    // If the number of words and boxes differs, as before `standOver` is called, the text is drawn
    // as a plain label.
    void paintEvent(QPaintEvent* e) override {
        const QStringList words = text().split(' ', Qt::SkipEmptyParts);
        if (words.size() != qsizetype(boxes_.size())) {
            QLabel::paintEvent(e);
            return;
        }
        QPainter p(this);
        p.setPen(palette().color(foregroundRole()));
        for (qsizetype i = 0; i < words.size(); ++i) {
            // Turns the box's centre into the heading's own coordinates. A box at x 100 and 41
            // wide has its centre at 120; for a heading at x 8 that is 112, and a word 30 wide
            // gets a rectangle from 96, 32 wide. The spare pixel on each side keeps rounding from
            // cutting the word.
            const int centre = boxes_[std::size_t(i)]->geometry().center().x() - x();
            const int w = fontMetrics().horizontalAdvance(words[i]);
            p.drawText(QRect(centre - w / 2 - 1, 0, w + 2, height()), Qt::AlignCenter, words[i]);
        }
    }

private:
    std::vector<QWidget*> boxes_;
};

// One row of the menu table. The pointers refer to string literals, so a row can be copied freely.
struct MenuRow {
    const char* name;
    int y;  // twips
    const char* tip;
    const char* normal;
    const char* lit;
    const char* word;  // what the picture shows: the button's name
};

// Top to bottom as `MenuButton` lists them; the last is the quit button.
constexpr MenuRow kMenu[] = {
    {"Command22", 120, "Avaa, tallenna, uusi tilanne.", "\\kuvat\\valikot\\tilanne1.jpg",
     "\\kuvat\\valikot\\tilanne2.jpg", "Tilanne"},
    {"Command1", 720, "Paikallinen autoliike.", "\\kuvat\\valikot\\Kauppa1.jpg",
     "\\kuvat\\valikot\\kauppa2.jpg", "Autokauppa"},
    {"Command2", 1320, "Tilaa uutta tekniikkaa autoosi", "\\kuvat\\valikot\\tekniikka1.jpg",
     "\\kuvat\\valikot\\tekniikka2.jpg", "Tekniikka"},
    {"Command3", 1920, "Työstä tekniikkasi loppuun", "\\kuvat\\valikot\\työstö1.jpg",
     "\\kuvat\\valikot\\työstö2.jpg", "Työstö"},
    {"Command26", 2520, "Säädätä autosi parhaaseen iskuun", "\\kuvat\\valikot\\säädöt1.jpg",
     "\\kuvat\\valikot\\säädöt2.jpg", "Säädöt"},
    {"Command4", 3120, "Sponsoreiden sopimukset", "\\kuvat\\valikot\\spon1.jpg",
     "\\kuvat\\valikot\\spon2.jpg", "Sponsorit"},
    {"Command7", 3720, "Tilanne katsaus tallin puolelle.", "\\kuvat\\valikot\\talli1.jpg",
     "\\kuvat\\valikot\\talli2.jpg", "Talli"},
    {"Command12", 4320, "Pistetilasto kauden kisoista", "\\kuvat\\valikot\\taulu1.jpg",
     "\\kuvat\\valikot\\taulu2.jpg", "Taulukko"},
    {"Command29", 4920, "Vorstikisojen pitkäveto", "\\kuvat\\valikot\\veto1.jpg",
     "\\kuvat\\valikot\\veto2.jpg", "Pitkäveto"},
    {"Command19", 5520, "Vuzeruzodurodi. Hinta 10", "\\kuvat\\valikot\\lehti1.jpg",
     "\\kuvat\\valikot\\lehti2.jpg", "Lehti"},
    {"command", 6120, "Eri luokkien osakilpailut", "\\kuvat\\valikot\\osa1.jpg",
     "\\kuvat\\valikot\\osa2.jpg", "Osakisat"},
    {"Command23", 6720, "Pitkän matkan kilpailu", "\\kuvat\\valikot\\pitkä1.jpg",
     "\\kuvat\\valikot\\pitkä2.jpg", "1000 m"},
    {"Command5", 7320, "Varttimailin kilpailu", "\\kuvat\\valikot\\vartti1.jpg",
     "\\kuvat\\valikot\\vartti2.jpg", "Varttimaili"},
    {"Cuppi", 7920, "Viimekauden voittajien cup", "\\kuvat\\valikot\\cup1.jpg",
     "\\kuvat\\valikot\\cup2.jpg", "Cup"},
    {"Lopeta", 120, "", "\\kuvat\\valikot\\loppu1.jpg", "\\kuvat\\valikot\\loppu2.jpg", "Lopeta"},
};
// Catches a row added or left out, but not two rows swapped: the order has to be kept by hand,
// because the row number is cast to `MenuButton`.
static_assert(std::size(kMenu) == kMenuButtonCount);

constexpr int kMenuX = 120;
constexpr int kMenuWidth = 1215;
// Rows are 600 apart in the table, so 60 stays free between buttons; the last one of the column
// ends at 7920 + 540 = 8460 on a form 8595 high.
constexpr int kMenuHeight = 540;
constexpr int kLopetaX = 10320;

// Rows are matched by position to what `trophies()` of the state returns, so a change of order
// here would show the wrong cup.
struct TrophyRow {
    const char* name;
    const char* tip;
};
// In the order of the record's trophy shelf.
constexpr TrophyRow kTrophies[] = {
    {"smpokaali", "SM Voitto pokaali"},
    {"tpokaali", "1000m pokaali"},
    {"topfuelpokaali", "Top Fuel Pokaali"},
    {"cuppokaali", "Cuppokaali"},
    {"MMPokaali", "Maailmanmestaruus pokaali"},
    {"Pikkupokaali", "Pikkuautojen luokan pokaali"},
    {"Historicpokaali", "Historic pokaali"},
    {"Takapokaali", "Takavetoisten luokkapokaali"},
    {"Etupokaali", "Etuvetoisten luokkapokaali"},
    {"Tunepokaali", "Vapaasti hengittävien luokan pokaali"},
};

// The shelf's cups are drawn here; the media pack has no pictures for them.
QPixmap TrophyPixmap(int w, int h) {
    // Starts out transparent so that the panel shows around the cup. The shapes below are given as
    // fractions of the width and height and scale with them.
    QPixmap pm(w, h);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor gold(230, 185, 40);
    p.setPen(QPen(QColor(120, 90, 10), 1));
    p.setBrush(gold);
    // The bowl: a straight rim from 20 to 80 percent of the width, then two curves that meet at
    // the bottom in the middle.
    QPainterPath cup;
    cup.moveTo(w * 0.2, h * 0.1);
    cup.lineTo(w * 0.8, h * 0.1);
    cup.quadTo(w * 0.8, h * 0.55, w * 0.5, h * 0.6);
    cup.quadTo(w * 0.2, h * 0.55, w * 0.2, h * 0.1);
    p.drawPath(cup);
    // The stem, from 60 to 80 percent of the height, with the foot right below it.
    p.drawRect(QRectF(w * 0.44, h * 0.6, w * 0.12, h * 0.2));
    p.drawRect(QRectF(w * 0.25, h * 0.8, w * 0.5, h * 0.1));
    p.setBrush(Qt::NoBrush);
    // The handles. Qt counts arcs in sixteenths of a degree, anticlockwise from three o'clock: 180
    // degrees from 90 give the left half of the oval, and 180 from 270 the right half.
    p.drawArc(QRectF(w * 0.05, h * 0.15, w * 0.3, h * 0.25), 90 * 16, 180 * 16);
    p.drawArc(QRectF(w * 0.65, h * 0.15, w * 0.3, h * 0.25), 270 * 16, 180 * 16);
    return pm;
}

// The fallback caption of a button, broken onto lines that fit its width.
QString Wrapped(const QString& text, const QFontMetrics& fm, int width) {
    // Fills each line with as many words as fit. With words 40, 50 and 30 wide, blanks of 4 and a
    // width of 100, the first two make 94 and share a line; the third would make 128 and starts a
    // new one.
    QStringList lines;
    QString line;
    for (const QString& word : text.split(' ', Qt::SkipEmptyParts)) {
        const QString longer = line.isEmpty() ? word : line + ' ' + word;
        // A word wider than the limit still gets a line to itself, since an empty line accepts
        // whatever comes; it is not split.
        if (!line.isEmpty() && fm.horizontalAdvance(longer) > width) {
            lines << line;
            line = word;
        } else {
            line = longer;
        }
    }
    if (!line.isEmpty()) lines << line;
    return lines.join('\n');
}

}  // namespace

Vorsti::Vorsti(Session& session, QWidget* stage) : Screen(session, "Vorsti", 11625, 8595, stage) {
    // Without tracking, Qt reports moves only while a button is held, and `mouseMoveEvent` could
    // not put the lights out when the pointer returns to the background.
    setMouseTracking(true);
    UseGamePointer(this, session.folder());
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::black);
    pal.setColor(QPalette::WindowText, Qt::white);
    setPalette(pal);

    // The menu column, and the quit button top right.
    for (std::size_t i = 0; i < std::size(kMenu); ++i) {
        const MenuRow& row = kMenu[i];
        auto* b = new QPushButton(this);
        b->setObjectName(QString::fromUtf8(row.name));
        // The table's row number is the `MenuButton` value. The quit button shares its y of 120
        // with the first row and differs only in its x.
        const bool quit = static_cast<MenuButton>(i) == MenuButton::Lopeta;
        b->setGeometry(Px(quit ? kLopetaX : kMenuX), Px(row.y), Px(kMenuWidth), Px(kMenuHeight));
        b->setFlat(true);
        // White text matters when a picture is missing and the caption stands on the black screen.
        QPalette bp = b->palette();
        bp.setColor(QPalette::ButtonText, Qt::white);
        b->setPalette(bp);
        // Focused by the keyboard, a button lights up as under the pointer.
        HoverOnFocus(b);
        // Lets `eventFilter` see plain moves over the button, not only the moment of entering it.
        b->setMouseTracking(true);
        b->setIconSize(b->size());
        b->setCursor(Qt::PointingHandCursor);
        const QString tip = QString::fromUtf8(row.tip);
        b->setToolTip(tip);
        // Heard as the word its picture shows; Qt describes it by its tip.
        const QString word = QString::fromUtf8(row.word);
        b->setAccessibleName(word);
        b->installEventFilter(this);
        // Both pictures are read once here, and `menu_` grows in table order, so it too can be
        // indexed by `MenuButton`. The fallback caption is the tip, wrapped with 6 pixels to
        // spare; the quit button has an empty tip and takes its word instead.
        menu_.push_back({b, LoadPicture(session.folder(), row.normal),
                         LoadPicture(session.folder(), row.lit),
                         Wrapped(quit ? word : tip, b->fontMetrics(), b->width() - 6)});
        // Neither 0 nor 1, so the first `showMenuButton` sees a difference and gives the button
        // its picture.
        b->setProperty("lit", -1);
    }
    // The arrows walk the column; the quit button stands apart from it.
    std::vector<QWidget*> column;
    for (std::size_t i = 0; i < menu_.size(); ++i)
        if (static_cast<MenuButton>(i) != MenuButton::Lopeta) column.push_back(menu_[i].button);
    ArrowsMoveAlong(column);
    KeepsPlace(this);
    // The clicks are tied to the buttons by enum value, not by place in this list, so the order of
    // these calls does not matter.
    connect(menu_[static_cast<int>(MenuButton::Command22)].button, &QPushButton::clicked, this,
            [this] { act(OpenAsetuksetFromHub); });
    connect(menu_[static_cast<int>(MenuButton::Command1)].button, &QPushButton::clicked, this,
            [this] { act(OpenKauppa); });
    connect(menu_[static_cast<int>(MenuButton::Command3)].button, &QPushButton::clicked, this,
            [this] { act(OpenMachining); });
    connect(menu_[static_cast<int>(MenuButton::Command4)].button, &QPushButton::clicked, this,
            [this] { act(OpenSpon); });
    connect(menu_[static_cast<int>(MenuButton::Command2)].button, &QPushButton::clicked, this,
            [this] { act(OpenTekniikka); });
    connect(menu_[static_cast<int>(MenuButton::Command7)].button, &QPushButton::clicked, this,
            [this] { act(OpenGaragePanel); });
    connect(menu_[static_cast<int>(MenuButton::Command5)].button, &QPushButton::clicked, this,
            [this] { act(LaunchQuarterMile); });
    connect(menu_[static_cast<int>(MenuButton::Command23)].button, &QPushButton::clicked, this,
            [this] { act(LaunchThousand); });
    connect(menu_[static_cast<int>(MenuButton::Command12)].button, &QPushButton::clicked, this,
            [this] { act(OpenTaulukko); });
    connect(menu_[static_cast<int>(MenuButton::Command26)].button, &QPushButton::clicked, this,
            [this] { act(OpenSäädöt); });
    connect(menu_[static_cast<int>(MenuButton::Command29)].button, &QPushButton::clicked, this,
            [this] { act(OpenVeikkaus); });
    connect(menu_[static_cast<int>(MenuButton::Cuppi)].button, &QPushButton::clicked, this,
            [this] { act(OpenChampionsCup); });
    connect(menu_[static_cast<int>(MenuButton::command)].button, &QPushButton::clicked, this,
            [this] { act(OpenOsa); });
    connect(menu_[static_cast<int>(MenuButton::Command19)].button, &QPushButton::clicked, this,
            [this] { act(BuyLehti); });
    connect(menu_[static_cast<int>(MenuButton::Lopeta)].button, &QPushButton::clicked, this,
            [this] { act(LopetaClicked); });

    // The top bar: date, loan shark, money.
    Picture1_ = picture(this, "Picture1", "Päivämäärä", 2520, 120, 1500, 525);
    Päivämäärä_ = label(Picture1_, "Päivämäärä", QString(), 0, 0, 1500, 525);
    Päivämäärä_->setAlignment(Qt::AlignCenter);
    Päivämäärä_->setToolTip("Päivämäärä");
    Päivämäärä_->setStyleSheet(QStringLiteral("color: black; font-weight: bold;"));
    // The light fill is there for the black date to stand on when the state names no picture that
    // can be shown.
    Picture1_->setAutoFillBackground(true);
    QPalette calendar = Picture1_->palette();
    calendar.setColor(QPalette::Window, QColor(235, 230, 215));
    Picture1_->setPalette(calendar);

    // A label, not a button: the pointer, the event filter and the keyboard calls below together
    // make it act as one. Its click ends up in `eventFilter`.
    Visa_ = picture(this, "Visa", "Vieraile koronkiskurilla", 4200, 160, 765, 450);
    Visa_->setMouseTracking(true);
    Visa_->setCursor(Qt::PointingHandCursor);
    Visa_->installEventFilter(this);
    MakeKeyboardControl(Visa_);
    HoverOnFocus(Visa_);

    Picture2_ = picture(this, "Picture2", "Rahatilanteesi", 4960, 160, 1635, 450);
    Rahatilanne_ = label(Picture2_, "Rahatilanne", QString(), 0, 0, 1635, 450);
    Rahatilanne_->setAlignment(Qt::AlignCenter);
    Rahatilanne_->setToolTip("Rahatilanteesi");
    QFont money = Rahatilanne_->font();
    money.setPointSize(18);
    money.setBold(true);
    money.setItalic(true);
    Rahatilanne_->setFont(money);
    Rahatilanne_->setStyleSheet(QStringLiteral("color: #ffe060;"));
    // Filled dark for the same reason as the calendar is filled light: the yellow sum stays
    // readable without a picture.
    Picture2_->setAutoFillBackground(true);
    QPalette board = Picture2_->palette();
    board.setColor(QPalette::Window, QColor(30, 60, 40));
    Picture2_->setPalette(board);

    // The manual link.
    Ohjeet_ = label(this, "Ohjeet", "Lue ohjeita pelin mukana tulevasta Ohjekirja.htm tiedostosta",
                    3240, 8280, 6855, 255);
    Ohjeet_->setToolTip(
        "Avaa pelin mukana tulevan Ohjekirja.htm tiedoston, josta voit selata ohjeita ja vinkkejä "
        "peliin.");
    Ohjeet_->setCursor(Qt::PointingHandCursor);
    Ohjeet_->setMouseTracking(true);
    Ohjeet_->setStyleSheet(QStringLiteral("color: #ffd040;"));
    // Hover and click both come through the filter; hovering enlarges the text by way of the
    // state's point size.
    Ohjeet_->installEventFilter(this);
    MakeKeyboardControl(Ohjeet_);
    HoverOnFocus(Ohjeet_);

    // Toggled by the rules whenever the figures are to be worked out again.
    laskuri_ = new QCheckBox("Laskee aina Hevosvoimat", this);
    laskuri_->setObjectName(QStringLiteral("laskuri"));
    laskuri_->setAccessibleName(laskuri_->text());
    laskuri_->hide();

    Timer1_ = new QTimer(this);
    Timer1_->setObjectName(QStringLiteral("Timer1"));
    // Only connected here. `follow` starts and stops the timer by the interval in the state.
    connect(Timer1_, &QTimer::timeout, this, [this] { act(StatusTick); });

    buildTalli2();

    // Only the frame and background of the panel; its contents are built by the panel object given
    // this label as host. It stays hidden until `refresh` finds the panel open.
    työstö_ = picture(this, "työstö", QString(), 1680, 720, 9615, 7215);
    työstö_->setAccessibleName(QStringLiteral("työstö"));
    työstö_->hide();
    // The panel object is held by a member and its host label by this widget. Members are
    // destroyed before the base class deletes the children, so the panel goes while its host still
    // exists.
    machining_ = std::make_unique<MachiningPanel>(session, työstö_);
    Kiskuri_ = picture(this, "Kiskuri", QString(), 3600, 840, 3060, 3900);
    Kiskuri_->setAccessibleName(QStringLiteral("Kiskuri"));
    Kiskuri_->hide();
    kiskuri_ = std::make_unique<KiskuriPanel>(session, Kiskuri_);

    // Brings the timer in line with the state at once; its first tick can come only after control
    // is back in the event loop.
    follow();
    // The hub's own loading: it fills in the record before the first refresh
    // shows it, and starts no operation of its own while a refresh runs. The
    // figures the status timer keeps are right from the first showing.
    VorstiLoad(session.cx());
    StatusTick(session.cx());
}

// Builds the garage panel and what stands in it. Called once from the constructor; `talli2_` has
// to be created first, because `figure` and the other widgets here take it as their parent.
void Vorsti::buildTalli2() {
    talli2_ = picture(this, "talli2", QString(), 3000, 1680, 6735, 4095);
    talli2_->setAccessibleName(QStringLiteral("talli2"));
    talli2_->setAutoFillBackground(true);
    QPalette pal = talli2_->palette();
    pal.setColor(QPalette::Window, QColor(40, 40, 48));
    pal.setColor(QPalette::WindowText, Qt::white);
    talli2_->setPalette(pal);
    talli2_->hide();

    Kuski_ = new QLineEdit(talli2_);
    Kuski_->setObjectName(QStringLiteral("Kuski"));
    Kuski_->setGeometry(Px(120), Px(120), Px(3135), Px(315));
    // The limit for typing. `refresh` may raise it for a name that the game itself has made
    // longer.
    Kuski_->setMaxLength(22);
    Kuski_->setToolTip("Sinun ja tallisi nimet");
    Kuski_->setAccessibleName("Sinun ja tallisi nimet");
    // A name may bring a message: set by a screen reader, it runs once the
    // reader's call has returned.
    OnTextChange(Kuski_, this, [this](const QString& t) {
        // The text is copied into the operation, since `t` is only a reference that ends with this
        // call.
        act([text = t.toStdString()](Context& cx) { KuskiChanged(cx, text); });
    });

    label(talli2_, "Label11", "Vaikeustaso :", 120, 540, 1215, 255);
    Taso_ = label(talli2_, "Taso", QString(), 1335, 540, 1815, 255);

    Huijari_ = label(talli2_, "Huijari", "Olet käyttänyt huijauksia!", 120, 840, 3135, 255);
    // On a dark band of its own: red alone is lost on the grey of the panel.
    Huijari_->setStyleSheet(QStringLiteral(
        "color: rgb(255, 80, 80); background: rgba(0, 0, 0, 190); font-weight: bold; "
        "padding: 0px 3px;"));
    // Shrinks the dark band to the words, at most to the width it had. This comes after the style
    // sheet because the size hint takes in its bold type and padding.
    Huijari_->resize(std::min(Huijari_->sizeHint().width(), Huijari_->width()), Huijari_->height());
    Huijari_->hide();

    // The counts sit in the blanks of their heading.
    QLabel* l1 = label(talli2_, "Label1", "Voitot :     Tappiot :   ", 120, 1140, 3135, 255);
    // The counts are placed by measuring the heading. Its first colon is at index 7 and its last
    // at 21, so the first 8 characters give the place of the wins and the first 22 that of the
    // losses.
    const QString heading = l1->text();
    // Wider blanks leave room for the counts between the words.
    QFont spaced = l1->font();
    spaced.setWordSpacing(5);
    l1->setFont(spaced);
    // Has to be measured with the widened font set on the label; the plain font would put the
    // counts too far left.
    const QFontMetrics fm(spaced);
    const int wonX = Px(120) + fm.horizontalAdvance(heading.left(heading.indexOf(':') + 1)) + 4;
    const int lostX =
        Px(120) + fm.horizontalAdvance(heading.left(heading.lastIndexOf(':') + 1)) + 4;
    // Skips the blanks after the first colon: from index 8 to 13, where the second word starts.
    int secondWord = heading.indexOf(':') + 1;
    while (secondWord < heading.size() && heading[secondWord] == ' ') ++secondWord;
    // The wins must end 2 pixels before the second word, so their width comes from the blanks
    // between the words.
    const int wonEnd = Px(120) + fm.horizontalAdvance(heading.left(secondWord)) - 2;
    voitto_ = label(talli2_, "voitto", QString(), 0, 1140, 495, 255);
    // At least 8 wide, so that a font with narrow blanks cannot give a zero or negative width.
    voitto_->setGeometry(wonX, voitto_->y(), std::max(wonEnd - wonX, 8), voitto_->height());
    voitto_->setAlignment(Qt::AlignCenter);
    tappio_ = label(talli2_, "tappio", QString(), 0, 1140, 495, 255);
    // Nothing follows the second colon but blanks, so the losses keep their full width and are
    // only moved.
    tappio_->move(lostX, tappio_->y());

    auto* figuresHeading = new ColumnHeading("HP Välitys Paino Pito Kulutus", talli2_);
    figuresHeading->setObjectName(QStringLiteral("Label2"));
    figuresHeading->setGeometry(Px(120), Px(1500), Px(3255), Px(255));
    // The five boxes are 615 wide and 660 apart; the last ends at 2760 + 615 = 3375, the same edge
    // as the heading above them.
    HPp_ = figure("HPp", "HP", 120, 1755, 615);
    Väli_ = figure("Väli", "Välitys", 780, 1755, 615);
    Paino_ = figure("Paino", "Paino", 1440, 1755, 615);
    Pito_ = figure("Pito", "Pito", 2100, 1755, 615);
    Kulutus_ = figure("Kulutus", "Kulutus", 2760, 1755, 615);
    // Possible only now that the boxes exist and have their places. Five words stand for five
    // boxes, in the same order.
    figuresHeading->standOver({HPp_, Väli_, Paino_, Pito_, Kulutus_});

    Auto_ = picture(talli2_, "Auto", "Omistamasi Auto", 3480, 120, 3135, 1455);
    // The car is shown as drawn, centred; only a picture too big for the box
    // is scaled down, never stretched.
    Auto_->setAlignment(Qt::AlignCenter);
    // The sticker sits on the bonnet of the car shown, as in the races.
    tarra_ = picture(talli2_, "tarra", QString(), 5160, 1080, 1335, 375);
    // The logo fills whatever rectangle `showSticker` gives the label, so the scaling follows from
    // the geometry.
    tarra_->setScaledContents(true);
    tarra_->setAccessibleName(QStringLiteral("tarra"));
    Sponsori_ = figure("Sponsori", "Sponsori", 3480, 1620, 1215);

    Label8_ = label(talli2_, "Label8", "Voittopokaalit Hyllyssä", 120, 2160, 3255, 255);
    Label8_->setCursor(Qt::PointingHandCursor);
    // Only the click is used for this label; `pointerOver` has no branch for it and its moves
    // change nothing.
    Label8_->installEventFilter(this);
    MakeKeyboardControl(Label8_);
    // Drawn once and shared by all the trophies, which differ only in name and tip.
    const QPixmap cup = TrophyPixmap(Px(600), Px(660));
    for (std::size_t i = 0; i < trophies_.size(); ++i) {
        // Two rows of five. Trophy 7 has x = 120 + 2 * 645 = 1410 and stands in the lower row at
        // 3150, which ends at 3810, where the panel's bottom buttons begin.
        const int x = 120 + int(i % 5) * 645;
        const int y = i < 5 ? 2430 : 3150;
        trophies_[i] = picture(talli2_, kTrophies[i].name, QString::fromUtf8(kTrophies[i].tip), x,
                               y, 600, 660);
        trophies_[i]->setPixmap(cup);
        trophies_[i]->hide();
    }

    kirja_ = new QListWidget(talli2_);
    kirja_->setObjectName(QStringLiteral("kirja"));
    kirja_->setGeometry(Px(3480), Px(1980), Px(1515), Px(1095));
    kirja_->setAccessibleName(QStringLiteral("kirja"));

    // The panel's bottom row of buttons, under the trophy shelf.
    auto* top10 = new QPushButton("Top 10 Pisteet", talli2_);
    top10->setObjectName(QStringLiteral("Command17"));
    top10->setGeometry(Px(3480), Px(3810), Px(1695), Px(255));
    top10->setAccessibleName(top10->text());
    top10->setToolTip(QString::fromUtf8("Näyttää parhaimmat pelaajat listat."));
    connect(top10, &QPushButton::clicked, this, [this] { act(OpenTopten); });

    // The driver's statistics, below the trophy shelf in the bottom row of buttons.
    auto* tilastot = new QPushButton(QStringLiteral("Tilastot"), talli2_);
    tilastot->setObjectName(QStringLiteral("Tilastot"));
    tilastot->setGeometry(Px(120), Px(3810), Px(1695), Px(255));
    tilastot->setAccessibleName(tilastot->text());
    tilastot->setToolTip(QStringLiteral("Näyttää kuljettajan tilastot."));
    connect(tilastot, &QPushButton::clicked, this, [this] { act(OpenTilasto); });

    auto* close = new QPushButton("Sulje", talli2_);
    close->setObjectName(QStringLiteral("Command8"));
    close->setGeometry(Px(5400), Px(3810), Px(1215), Px(255));
    close->setToolTip("Sulje tallivalikko");
    close->setAccessibleName(close->text());
    connect(close, &QPushButton::clicked, this, [this] { act(CloseGaragePanel); });

    // The garage beside the log, with its buttons above "Sulje".
    garage_ = std::make_unique<GaragePanel>(session_, talli2_);
}

// Places the sponsor's logo on the car. It reads the picture now in `Auto_`, so that one has to be
// set first, as `refresh` does.
void Vorsti::showSticker(const Picture& sticker) {
    const QPixmap logo = LoadPicture(session_.folder(), sticker);
    // A logo that cannot be loaded takes the old one away. The label itself may stay visible, but
    // empty.
    if (logo.isNull()) {
        tarra_->clear();
        return;
    }
    // Where the car's picture is drawn: whole and centred in its box. With no
    // car the sticker stands alone in the middle of the box.
    const QPixmap car = HasCar(g()) ? Auto_->pixmap() : QPixmap();
    // The size in screen units, not in the picture's raw pixels: on a display scaled by 2 a raw
    // width of 400 counts as 200.
    const QSize carSize = car.deviceIndependentSize().toSize();
    QRect at;
    if (carSize.isEmpty()) {
        at = QRect(QPoint(), logo.size());
        at.moveCenter(Auto_->geometry().center());
    } else {
        QRect drawn(QPoint(), carSize);
        // Rebuilds the rectangle the car covers. A car of 160 x 80 in a box centred on (200, 100)
        // covers x 121 to 280 and y 61 to 140, and `StickerOnCar` works from that.
        drawn.moveCenter(Auto_->geometry().center());
        at = StickerOnCar(drawn, logo.size());
    }
    if (tarra_->geometry() != at) tarra_->setGeometry(at);
    // Equal cache keys mean the same picture data, so a repeated refresh does not set the logo
    // again.
    if (tarra_->pixmap().cacheKey() != logo.cacheKey()) tarra_->setPixmap(logo);
}

// The position is relative to `parent`, which also owns the label, so the same helper serves the
// screen and the panels.
QLabel* Vorsti::label(QWidget* parent, const char* name, const QString& text, int x, int y, int w,
                      int h) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(QString::fromUtf8(name));
    l->setGeometry(Px(x), Px(y), Px(w), Px(h));
    return l;
}

// A box for a value that the player reads but cannot change. It takes no focus, so Tab passes over
// the figures on its way through the panel.
QLineEdit* Vorsti::figure(const char* name, const QString& heading, int x, int y, int w) {
    auto* e = new QLineEdit(talli2_);
    e->setObjectName(QString::fromUtf8(name));
    e->setGeometry(Px(x), Px(y), Px(w), Px(285));
    e->setReadOnly(true);
    e->setFocusPolicy(Qt::NoFocus);
    // Named by its column heading; the figure itself is its text.
    e->setAccessibleName(heading);
    return e;
}

// Creates an empty picture label; `refresh` or the caller fills it. Without a tip the accessible
// name falls back to the object name, so it is never empty for a named picture.
QLabel* Vorsti::picture(QWidget* parent, const char* name, const QString& tip, int x, int y, int w,
                        int h) {
    auto* l = new QLabel(parent);
    l->setObjectName(QString::fromUtf8(name));
    l->setGeometry(Px(x), Px(y), Px(w), Px(h));
    l->setToolTip(tip);
    l->setAccessibleName(tip.isEmpty() ? l->objectName() : tip);
    return l;
}

bool Vorsti::wanted() const { return g().Vorsti.visible; }

// Fits the timer to the interval in the state: zero or less stops it, anything else keeps it
// running.
void Vorsti::follow() {
    // The status timer runs whether the hub is up or not.
    const int interval = g().Vorsti.Timer1;
    if (interval <= 0) {
        Timer1_->stop();
        return;
    }
    // Setting the interval of a running timer starts its wait over. Done on each call, it could
    // push the next tick away again and again.
    if (Timer1_->interval() != interval) Timer1_->setInterval(interval);
    if (!Timer1_->isActive()) Timer1_->start();
}

void Vorsti::showPicture(QLabel* target, const Picture& picture) {
    ShowPicture(target, session_.folder(), picture);
}

// Shows button i lit or unlit as the state says. The property "lit" remembers what is on screen,
// so a refresh costs nothing for buttons that have not changed.
void Vorsti::showMenuButton(std::size_t i) {
    const bool lit = g().Vorsti.menuTag[i];
    MenuButtonWidget& m = menu_[i];
    if (m.button->property("lit").toInt() == int(lit)) return;
    m.button->setProperty("lit", int(lit));
    const QPixmap& pm = lit ? m.lit : m.normal;
    m.button->setIcon(pm.isNull() ? QIcon() : QIcon(pm));
    // A missing picture still leaves a usable, readable button.
    m.button->setText(pm.isNull() ? m.fallback : QString());
    // With no picture to swap, the underline is what tells a lit button from an unlit one.
    if (pm.isNull()) {
        QFont f = m.button->font();
        f.setUnderline(lit);
        m.button->setFont(f);
    }
}

// Copies the whole state to the widgets. Contents of the three panels are refreshed only while
// their panel is open, but simple texts are written regardless.
void Vorsti::refresh() {
    const VorstiState& v = g().Vorsti;
    setEnabled(v.enabled);
    for (std::size_t i = 0; i < menu_.size(); ++i) showMenuButton(i);
    menu_[static_cast<int>(MenuButton::Cuppi)].button->setVisible(v.Cuppi);
    menu_[static_cast<int>(MenuButton::Command29)].button->setEnabled(v.Command29Enabled);

    showPicture(Picture1_, v.Picture1);
    showPicture(Picture2_, v.Picture2);
    showPicture(Visa_, v.VisaLit ? v.Visa2 : v.Visa1);
    Päivämäärä_->setText(Q(v.Päivämäärä));
    Rahatilanne_->setText(Q(v.Rahatilanne));

    // The point size carries the hover effect of the manual link. The font is compared first, so
    // the label is set only when the size has changed.
    const QFont ohjeet(QStringLiteral("Liberation Sans"), v.OhjeetPointSize, QFont::Bold, true);
    if (Ohjeet_->font() != ohjeet) Ohjeet_->setFont(ohjeet);

    {
        // The box mirrors a counter of the rules; being set from here must not be reported as a
        // toggle.
        const QSignalBlocker block(laskuri_);
        laskuri_->setChecked(v.laskuri != 0);
    }

    ShowPanel(talli2_, v.talli2);
    // A panel's picture is read when the panel is first shown.
    if (v.talli2) showPicture(talli2_, v.talli2Background);
    if (Kuski_->text() != Q(v.Kuski)) {
        // The name comes from the state, so it must not return as a typed one through
        // `KuskiChanged`. The limit is set before the text, or a name of 25 letters would be cut
        // to 22; a name of 10 leaves the limit at 22.
        const QSignalBlocker block(Kuski_);
        // A name the game itself lengthens (the cheat mark after the longest
        // name) is shown whole; typing stays within the 22 letters.
        Kuski_->setMaxLength(std::max(22, int(Q(v.Kuski).size())));
        Kuski_->setText(Q(v.Kuski));
    }
    Taso_->setText(Q(v.TasoCaption));
    Huijari_->setVisible(v.Huijari);
    voitto_->setText(Q(v.voitto));
    tappio_->setText(Q(v.tappio));
    HPp_->setText(Q(v.HPp));
    Väli_->setText(Q(v.Väli));
    Paino_->setText(Q(v.Paino));
    Pito_->setText(Q(v.Pito));
    Kulutus_->setText(Q(v.Kulutus));
    Sponsori_->setText(Q(v.Sponsori));
    Auto_->setVisible(HasCar(g()));
    // The order matters: the car's picture first, then the sticker, which is placed by the size of
    // that picture.
    if (v.talli2) {
        garage_->refresh(g());
        showPicture(Auto_, v.Auto);
        showSticker(v.tarra);
    }
    // Goes by whether the state names a sticker, not by whether its picture could be loaded.
    tarra_->setVisible(!v.tarra.empty());

    // `trophies()` cannot be called on a const state, hence the cast; only the `visible` flags are
    // read through it. Entry i belongs to row i of `kTrophies`.
    const auto shelf = const_cast<VorstiState&>(v).trophies();
    for (std::size_t i = 0; i < trophies_.size(); ++i) trophies_[i]->setVisible(shelf[i]->visible);

    QStringList lines;
    for (const auto& line : v.kirja) lines << Q(line);
    QStringList shown;
    for (int i = 0; i < kirja_->count(); ++i) shown << kirja_->item(i)->text();
    // The log is rebuilt only when a line differs, so that its scroll position and selection
    // survive the other refreshes.
    if (shown != lines) {
        kirja_->clear();
        kirja_->addItems(lines);
    }

    // The same pattern for both panels: show or hide the host, then load its background and
    // refresh its contents only when it is open.
    ShowPanel(työstö_, v.työstö);
    if (v.työstö) showPicture(työstö_, v.työstöBackground);
    if (v.työstö) machining_->refresh(g());
    ShowPanel(Kiskuri_, v.Kiskuri);
    if (v.Kiskuri) showPicture(Kiskuri_, v.KiskuriBackground);
    if (v.Kiskuri) kiskuri_->refresh(g());
}

// Draws the background over the full screen, stretched to fit. Without a picture, what the base
// class painted stays.
void Vorsti::paintEvent(QPaintEvent* e) {
    QWidget::paintEvent(e);
    const QPixmap bg = LoadPicture(session_.folder(), g().Vorsti.background);
    if (bg.isNull()) return;
    QPainter p(this);
    p.drawPixmap(rect(), bg);
}

// Puts the hover effects out when the pointer comes back to the background. The filter cannot do
// this, as it sees only events of the widgets it is installed on.
void Vorsti::mouseMoveEvent(QMouseEvent* e) {
    Screen::mouseMoveEvent(e);
    // Only the bare background counts; moves over a panel or a picture do not.
    if (childAt(e->position().toPoint())) return;
    const VorstiState& v = g().Vorsti;
    const bool anyLit = std::find(v.menuTag.begin(), v.menuTag.end(), true) != v.menuTag.end();
    // Moves arrive in a stream, so the operation is started only if a button, the loan shark or
    // the link is still lit up. A link above 10 points counts as lit.
    if (anyLit || v.VisaLit || v.OhjeetPointSize > 10) act(PointerOverBackground);
}

// Finds which widget the pointer is on and starts its hover operation, unless the state already
// shows the result.
void Vorsti::pointerOver(QObject* watched) {
    const VorstiState& v = g().Vorsti;
    for (std::size_t i = 0; i < menu_.size(); ++i) {
        if (menu_[i].button != watched) continue;
        // Once this button alone is lit, further moves over it change nothing.
        const bool settled =
            v.menuTag[i] && !v.VisaLit && std::count(v.menuTag.begin(), v.menuTag.end(), true) == 1;
        // Going from button 2 to button 3, entry 3 is still unlit, so the operation runs. Once it
        // is the only one lit, the later moves over it are ignored.
        if (!settled)
            act([i](Context& cx) { PointerOverMenuButton(cx, static_cast<MenuButton>(i)); });
        return;
    }
    // At most one of these two can match. The limit of 11 fits the test in `mouseMoveEvent`, where
    // a size above 10 counts as enlarged.
    if (watched == Visa_ && !v.VisaLit) act(PointerOverVisa);
    if (watched == Ohjeet_ && v.OhjeetPointSize < 11) act(PointerOverOhjeet);
}

// Sees the events of the menu buttons and the clickable labels before they do. It takes none away:
// the base class decides the result, so the buttons still get their own clicks.
bool Vorsti::eventFilter(QObject* watched, QEvent* e) {
    switch (e->type()) {
        case QEvent::Enter:
        case QEvent::MouseMove:
            pointerOver(watched);
            break;
        case QEvent::MouseButtonRelease: {
            auto* me = static_cast<QMouseEvent*>(e);
            auto* w = qobject_cast<QWidget*>(watched);
            // A click counts when the left button is released inside the widget; pressing and then
            // dragging off it cancels, as with a real button.
            if (me->button() != Qt::LeftButton || !w ||
                !w->rect().contains(me->position().toPoint()))
                break;
            // A release over a menu button matches none of these three; its click comes by the
            // button's own signal.
            if (watched == Ohjeet_) act(OhjeetClicked);
            if (watched == Label8_) act(Label8Clicked);
            if (watched == Visa_) act(OpenKiskuri);
            break;
        }
        default:
            break;
    }
    return Screen::eventFilter(watched, e);
}

}  // namespace vorsti
