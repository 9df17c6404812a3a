/*
 * Builds the sponsor and fuel window once, in the constructor, and from then on copies the record
 * into it. A button or a click on a picture only runs an operation through act(); the session then
 * calls refresh(), which writes the texts, enabled states, logos and gauge, so no handler changes
 * a widget itself. The pictures are plain labels with no click signal, so eventFilter() turns a
 * left release on them into the matching operation. Bensa_ lies inside Picture6_ at its top, and
 * logos_ ties each logo label to its sponsor.
 */
#include "ui/money/spon.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

#include "game/saves/codes.h"
#include "ui/common/accessible.h"
#include "ui/common/keyboard.h"
#include "ui/common/pictures.h"
#include "ui/common/text.h"

namespace vorsti {
namespace {

constexpr const char* kGaugeFrame = "\\kuvat\\bensa.jpg";
constexpr const char* kGaugeEmpty = "\\kuvat\\tankki.jpg";

// Sizes in twips.
constexpr int kLogoWidth = 480;
constexpr int kLogoHeight = 240;
constexpr int kGaugeX = 3180;
constexpr int kGaugeY = 480;
constexpr int kGaugeWidth = 510;
// In pixels the frame is 34 x 154; this height is also the limit for the empty part in refresh().
constexpr int kGaugeHeight = 2310;
constexpr int kRightColumn = 3780;
constexpr int kRightWidth = 2160;
constexpr int kButtonHeight = 375;

const char* const kTextStyle = "color: white; background: rgba(0, 0, 0, 120); padding: 0 2px;";
const char* const kBoxStyle = "color: black; background: white;";

}  // namespace

Spon::Spon(Session& session, QWidget* stage) : Screen(session, "spon", 6045, 3750, stage) {
    setWindowTitle(QStringLiteral("      Sponsorit ja Sopimukset"));
    UseGamePointer(this, session.folder());
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(30, 30, 45));
    pal.setColor(QPalette::WindowText, Qt::white);
    setPalette(pal);

    label("Label1",
          QStringLiteral("Konepellin sponsoritarra               Bensiini sekä ilokaasut"), 120,
          120, 5800, 255)
        ->setStyleSheet("color: #ffe060; font-weight: bold;");

    // The logos, each clickable under its sponsor's name; a logo whose
    // picture is missing shows the name instead.
    for (const Sponsor& s : Sponsors()) {
        // picture() takes the name as a C string, so the sponsor's control must be followed by a
        // zero byte.
        QLabel* l = picture(this, s.control.data(), Q(s.name), s.x, s.y, kLogoWidth, kLogoHeight);
        // picture() made the name a tooltip as well; here it stays only as the accessible name.
        l->setToolTip(QString());
        l->setScaledContents(true);
        l->setCursor(Qt::PointingHandCursor);
        l->installEventFilter(this);
        MakeKeyboardControl(l);
        const QPixmap pm = LoadPicture(session.folder(), SponsorLogoPath(s.control));
        if (pm.isNull()) {
            l->setText(Q(s.name));
            l->setAlignment(Qt::AlignCenter);
            l->setStyleSheet("color: white; background: #304060; font-size: 7px;");
        } else {
            l->setPixmap(pm);
        }
        l->hide();
        // The sponsor's address is kept and read on each refresh and click, so the list behind
        // Sponsors() must outlive this window.
        logos_.push_back({&s, l});
    }

    logo_ = new QLineEdit(this);
    logo_->setObjectName("logo");
    logo_->setGeometry(Px(120), Px(1800), Px(1800), Px(315));
    logo_->setReadOnly(true);
    logo_->setAlignment(Qt::AlignCenter);
    logo_->setAccessibleName(QStringLiteral("Sponsori"));
    Logokuva_ = picture(this, "Logokuva", QStringLiteral("Sponsoritarra"), 2040, 1800, 960, 480);
    Logokuva_->setToolTip(QString());
    Logokuva_->setScaledContents(true);

    QLabel* Label8 = label("Label8", QStringLiteral("Maksaa"), 120, 2220, 700, 285);
    maksu_ = new QLineEdit(this);
    maksu_->setObjectName("maksu");
    maksu_->setGeometry(Px(840), Px(2220), Px(1080), Px(315));
    maksu_->setReadOnly(true);
    CaptionFor(Label8, maksu_);
    logo_->setStyleSheet(kBoxStyle);
    maksu_->setStyleSheet(kBoxStyle);

    Command18_ = button("Command18", QStringLiteral("Hyväksy"), QString(), 120, 2760, 1350);
    Command17_ = button("Command17", QStringLiteral("Peru Edellinen"), QString(), 1560, 2760, 1440);
    connect(Command18_, &QPushButton::clicked, this, [this] { act(AcceptSponsor); });
    HoverOnFocus(Command17_);
    connect(Command17_, &QPushButton::clicked, this, [this] { act(BreakSponsor); });

    // The fuel gauge: the frame with the empty part of the tank at its top.
    Picture6_ = picture(this, "Picture6", QStringLiteral("Bensamittari"), kGaugeX, kGaugeY,
                        kGaugeWidth, kGaugeHeight);
    Picture6_->setToolTip(QStringLiteral("Tankkaa litra kerralla"));
    Picture6_->setScaledContents(true);
    Picture6_->setStyleSheet("background: #203020;");
    Picture6_->setCursor(Qt::PointingHandCursor);
    Picture6_->installEventFilter(this);
    // The whole gauge is one control; the fuel inside it takes the same litre.
    MakeKeyboardControl(Picture6_);
    showPicture(Picture6_, kGaugeFrame);
    // A child of the frame, so its place counts from the frame's corner; the height given here is
    // only a start, and refresh() sets it from the record.
    Bensa_ = picture(Picture6_, "Bensa", QStringLiteral("Tankkaa litra kerralla"), 0, 0,
                     kGaugeWidth, 405);
    Bensa_->setScaledContents(true);
    Bensa_->setAutoFillBackground(true);
    QPalette green = Bensa_->palette();
    green.setColor(QPalette::Window, QColor(0, 160, 0));
    Bensa_->setPalette(green);
    Bensa_->setCursor(Qt::PointingHandCursor);
    Bensa_->installEventFilter(this);
    showPicture(Bensa_, kGaugeEmpty);
    label("Label3", QStringLiteral("Bensaa"), kGaugeX, kGaugeY + kGaugeHeight + 30, 800, 255);

    Tankkaa_ =
        button("Tankkaa", QStringLiteral("Tankkaa"),
               QStringLiteral("Tankkaa autosi tankin täyteen"), kRightColumn, 480, kRightWidth);
    Bensasopimus_ =
        button("Bensasopimus", QStringLiteral("Bensasopimus"),
               QStringLiteral("Tekee bensasopimuksen, joka on voimassa sarjasta tippumiseen asti."),
               kRightColumn, 960, kRightWidth);
    Command2_ = button("Command2", QStringLiteral("Osta 5 x NOS = 1000"), QString(), kRightColumn,
                       1440, kRightWidth);
    QLabel* Label4 = label("Label4", QStringLiteral("Käyttökertoja             kertaa"),
                           kRightColumn, 1920, kRightWidth, 285);
    Label4->setStyleSheet(kTextStyle);
    QFont small = Label4->font();
    small.setPixelSize(10);
    Label4->setFont(small);
    // The count stands in the gap of its caption.
    const QFontMetrics fm(small);
    // The caption whole, as far right as it needs to go.
    const int captionWidth = fm.horizontalAdvance(Label4->text()) + 8;
    // The window is 403 pixels wide and the column starts at 252: a caption of 148 fits as it
    // stands, one of 170 moves left to 403 - 170 - 3 = 230.
    Label4->setGeometry(std::min(Label4->x(), width() - captionWidth - 3), Label4->y(),
                        captionWidth, Label4->height());
    // The 2 is the left padding from kTextStyle. The 13 blanks measured below stand for the gap in
    // the caption's text, so a change to the caption must be made here too.
    const int gapFrom = Label4->x() + 2 + fm.horizontalAdvance(QStringLiteral("Käyttökertoja"));
    const int gapWidth = fm.horizontalAdvance(QString(13, QLatin1Char(' ')));
    // Made after Label4 and so drawn over it.
    NOS_ = new QLabel(QStringLiteral("0"), this);
    NOS_->setObjectName("NOS");
    NOS_->setGeometry(gapFrom, Label4->y(), std::max(gapWidth, 16), Label4->height());
    NOS_->setAlignment(Qt::AlignCenter);
    NOS_->setFont(small);
    NOS_->setStyleSheet("color: #80ff80; font-weight: bold;");
    QLabel* Picture8 =
        picture(this, "Picture8", QStringLiteral("Ilokaasupullo"), kRightColumn, 2280, 900, 660);
    Picture8->setToolTip(QString());
    Picture8->setScaledContents(true);
    showPicture(Picture8, "/kuvat/ilokaasu.jpg");
    auto* Command16 =
        button("Command16", QStringLiteral("Sulje"), QString(), kRightColumn + 960, 3120, 960);
    connect(Tankkaa_, &QPushButton::clicked, this, [this] { act(FillTank); });
    connect(Bensasopimus_, &QPushButton::clicked, this, [this] { act(SignFuelContract); });
    connect(Command2_, &QPushButton::clicked, this, [this] { act(BuyNitrous); });
    connect(Command16, &QPushButton::clicked, this, [this] { act(CloseSpon); });
}

QLabel* Spon::label(const char* name, const QString& text, int x, int y, int w, int h) {
    auto* l = new QLabel(text, this);
    l->setObjectName(QString::fromUtf8(name));
    l->setGeometry(Px(x), Px(y), Px(w), Px(h));
    return l;
}

QPushButton* Spon::button(const char* name, const QString& text, const QString& tip, int x, int y,
                          int w) {
    auto* b = new QPushButton(text, this);
    b->setObjectName(QString::fromUtf8(name));
    b->setGeometry(Px(x), Px(y), Px(w), Px(kButtonHeight));
    b->setToolTip(tip);
    b->setAccessibleName(text);
    // For Command17_ the filter notes the pointer entering; the other buttons' events pass through
    // it unchanged.
    b->installEventFilter(this);
    return b;
}

// The place counts from the parent's corner, and the parent need not be the window: Bensa_ has the
// gauge as its parent.
QLabel* Spon::picture(QWidget* parent, const char* name, const QString& what, int x, int y, int w,
                      int h) {
    auto* l = new QLabel(parent);
    l->setObjectName(QString::fromUtf8(name));
    l->setGeometry(Px(x), Px(y), Px(w), Px(h));
    l->setToolTip(what);
    l->setAccessibleName(what);
    return l;
}

void Spon::showPicture(QLabel* target, const Picture& picture) {
    ShowPicture(target, session_.folder(), picture);
}

bool Spon::wanted() const { return g().spon.visible; }

void Spon::refresh() {
    const GameRecord& rec = g();
    const SponState& s = rec.spon;
    for (const Logo& l : logos_) l.label->setVisible(SponsorShown(rec, *l.sponsor));
    // Set only on a change, because setText() on a line edit drops the player's selection and
    // moves the cursor.
    if (logo_->text() != Q(s.logo)) logo_->setText(Q(s.logo));
    if (maksu_->text() != Q(s.maksu)) maksu_->setText(Q(s.maksu));
    showPicture(Logokuva_, s.Logokuva);
    Command18_->setEnabled(s.Command18);
    Command17_->setEnabled(s.Command17);
    Tankkaa_->setText(Q(s.Tankkaa));
    // button() set the accessible name once, at building; this caption comes from the record, so
    // the name must follow it.
    Tankkaa_->setAccessibleName(Tankkaa_->text());
    Bensasopimus_->setEnabled(s.Bensasopimus);
    Command2_->setEnabled(s.Command2);
    NOS_->setText(Q(s.NOS));
    // The empty part of the tank, never past the frame.
    const int h = std::clamp(s.Bensa, 0, kGaugeHeight);
    if (h != gaugeHeight_) {
        gaugeHeight_ = h;
        Bensa_->setFixedHeight(Px(h));
        Bensa_->setVisible(Px(h) > 0);
    }
}

void Spon::paintEvent(QPaintEvent* e) {
    QWidget::paintEvent(e);
    const QPixmap bg = LoadPicture(session_.folder(), g().spon.background);
    // Without a picture the window colour set in the constructor stays as the background.
    if (bg.isNull()) return;
    QPainter p(this);
    // Stretched to the whole window, whatever the picture's proportions.
    p.drawPixmap(rect(), bg);
}

// Sees the events of the buttons, the logos and both parts of the gauge before they do. Only the
// click that adds a litre is swallowed here; the rest goes on, so the buttons still draw their
// hover and emit clicked.
bool Spon::eventFilter(QObject* watched, QEvent* e) {
    const QEvent::Type type = e->type();
    if (type == QEvent::Enter && watched == Command17_) {
        act(ShowBreakingFee);
    } else if (type == QEvent::MouseButtonRelease) {
        auto* me = static_cast<QMouseEvent*>(e);
        auto* w = qobject_cast<QWidget*>(watched);
        // Qt sends the release to the label the press began on, even when the pointer has left it;
        // the rect test lets the player back out by dragging off.
        if (me->button() == Qt::LeftButton && w && w->rect().contains(me->position().toPoint())) {
            // The whole gauge takes a litre: the empty part and the fuel below it.
            if (watched == Bensa_ || watched == Picture6_) {
                act(AddLitre);
                // Ends the event: passed on from Bensa_, it could rise to the frame around it,
                // whose filter would add a second litre.
                return true;
            }
            for (const Logo& l : logos_)
                if (l.label == watched) {
                    // Captured as a view, not as a copy of the text: act() may queue the operation
                    // during a refresh, so the characters must still be there when it runs.
                    const std::string_view control = l.sponsor->control;
                    act([control](Context& cx) { SponsorOffer(cx, control); });
                    break;
                }
        }
    }
    return Screen::eventFilter(watched, e);
}

}  // namespace vorsti
