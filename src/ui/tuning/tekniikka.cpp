/*
 * Builds the widgets of the parts screen once and then passes data both ways between them and the
 * game state. User input goes out through `act` as a function on the `Context`; `refresh`, with
 * `showOffers` and `showSpares`, copies the state back into the widgets. Setters that would emit a
 * connected signal run under a `QSignalBlocker`, or a refresh would come back as if the player had
 * clicked. The fitted-part labels have a second path: `follow` starts and stops `Timer1_`, which
 * calls `showFitted` between refreshes.
 */
#include "ui/tuning/tekniikka.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QSignalBlocker>

#include "game/racing/koeajo.h"
#include "game/tuning/koeajo.h"
#include "game/tuning/tekniikka.h"
#include "ui/common/accessible.h"
#include "ui/common/drop_down.h"
#include "ui/common/keyboard.h"
#include "ui/common/pictures.h"
#include "ui/common/text.h"

namespace vorsti {
namespace {

// Positions in twips on the 8895 x 6480 form.
constexpr int kRowTop = 420;
// Row i starts at 420 + i * 345, so row 2 is at 1110. The pitch must stay above `kOffersHeight`:
// 345 against 330 leaves 15 twips between neighbouring lists.
constexpr int kRowPitch = 345;
constexpr int kFittedX = 600;
constexpr int kFittedWidth = 1575;
constexpr int kFittedHeight = 255;
constexpr int kOffersX = 2520;
// The lists end at 2520 + 1815 = 4335, just left of the picture, which starts at 4440. A wider
// list would run under it.
constexpr int kOffersWidth = 1815;
constexpr int kOffersHeight = 330;
constexpr int kStoreX = 6240;
constexpr int kStoreWidth = 2175;
constexpr int kBottomY = 5955;
constexpr int kBottomHeight = 375;

// The remove tips of the fitted-part labels by category (index 0 unused);
// the tyre label makes its own from the tyres' wear.
constexpr std::array<std::string_view, kPartCategoryCount + 1> kRemoveTips = {
    "",
    "Irroita Moottorisi",
    "Irroita Kantesi",
    "Irroita Nokka-akselisi",
    "Irroita Kaasutin/Ruiskutusjärjestelmäsi",
    "Irroita Vaihteistosi",
    "Irroita Peräsi (Takavetoisilla)",
    "Irroita Turbo ahtimesi",
    "Irroita Turbon ilman Jäähdytin",
    "Irroita Pakosarjasi",
    "Irroita Putkistosi",
    "Irroita Vanteesi",
    "",
    "Irroita imusarja",
    "Irroita alustasi",
};

const char* const kFittedStyle = "background: rgb(190, 225, 255); color: black; padding-left: 2px;";
const char* const kBlackStyle = "background: black; color: white; font-weight: bold;";

}  // namespace

Tekniikka::Tekniikka(Session& session, QWidget* stage)
    : Screen(session, "Tekniikka", 8895, 6480, stage) {
    setWindowTitle(QStringLiteral(" Auton tekniikka"));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(64, 64, 72));
    pal.setColor(QPalette::WindowText, Qt::white);
    setPalette(pal);

    QLabel* header = label(this, "Label1",
                           QString::fromUtf8("         Autossa       -      Myytävänä     -      "
                                             "Kuva        -       Omat osat tallissa"),
                           0, 0, 8895, 300);
    header->setAutoFillBackground(true);
    header->setStyleSheet("background: rgb(192, 192, 192); color: black; font-weight: bold;");

    // One row per category: the fitted part, and beside it the offer list.
    std::size_t i = 0;
    // `rows_` is filled by position, so the table must hold exactly `kPartCategoryCount` entries:
    // more would write past the array, fewer would leave null widget pointers that `showOffers`
    // dereferences.
    for (const PartCategoryInfo& info : PartCategories()) {
        Row& row = rows_[i];
        const int y = kRowTop + int(i) * kRowPitch;
        row.category = info.category;
        // The temporary string lives until the end of this statement, which is long enough because
        // `label` copies the name into a `QString`.
        row.fitted = label(this, std::string(info.fittedLabel).c_str(), QString(), kFittedX, y + 30,
                           kFittedWidth, kFittedHeight);
        row.fitted->setStyleSheet(kFittedStyle);
        // Indexed by the category's own value, not by the row number i, so the tips stay right
        // whatever the order of the table. The tyre row gets an empty tip here and its text in
        // `refresh`.
        row.fitted->setToolTip(Q(kRemoveTips[static_cast<std::size_t>(info.category)]));
        row.fitted->setMouseTracking(true);
        // A `QLabel` has no clicked signal, so pointing and clicking are picked up in
        // `eventFilter`.
        row.fitted->installEventFilter(this);
        MakeKeyboardControl(row.fitted);
        HoverOnFocus(row.fitted);

        auto* combo = new DropDown(this);
        combo->setObjectName(QStringLiteral("Combo%1").arg(info.combo));
        combo->setGeometry(Px(kOffersX), Px(y), Px(kOffersWidth), Px(kOffersHeight));
        combo->setToolTip(Q(info.tooltip));
        combo->setAccessibleName(Q(info.title));
        combo->setPlaceholderText(Q(info.title));
        // With no current item the closed box shows the placeholder, here the category's title.
        combo->setCurrentIndex(-1);
        const PartCategory c = info.category;
        // `activated` comes only from a choice by the user, also when the same item is picked
        // again, and not from `setCurrentIndex`. The category is captured by value because the
        // lambda outlives this pass of the loop.
        connect(combo, &QComboBox::activated, this, [this, c](int index) {
            act([c, index](Context& cx) { ChooseOffer(cx, c, index); });
        });
        row.offers = combo;
        ++i;
    }
    // Not part of `rows_`: it takes the place of row 14, at 420 + 14 * 345 + 30 = 5280, and has no
    // offer list. `refresh` sets its text and visibility, and `eventFilter` tests for it
    // separately.
    Stereot_ = label(this, "Stereot", QString(), kFittedX, kRowTop + 14 * kRowPitch + 30,
                     kFittedWidth, kFittedHeight);
    Stereot_->setStyleSheet(kFittedStyle);
    Stereot_->setToolTip(QString::fromUtf8("Irroita auto hifi laitteesi?"));
    Stereot_->installEventFilter(this);
    MakeKeyboardControl(Stereot_);
    Stereot_->hide();

    Kuva_ = new QLabel(this);
    Kuva_->setObjectName(QStringLiteral("Kuva"));
    Kuva_->setGeometry(Px(4440), Px(1800), Px(1695), Px(1575));
    Kuva_->setScaledContents(true);

    osat_ = new QListWidget(this);
    osat_->setObjectName(QStringLiteral("osat"));
    osat_->setGeometry(Px(kStoreX), Px(840), Px(kStoreWidth), Px(3000));
    QFont store(QStringLiteral("Arial"));
    store.setPointSizeF(8.25);
    store.setBold(true);
    osat_->setFont(store);
    osat_->setToolTip(QString::fromUtf8("Varaosat, jotka olet ostanut tai irroittanut autostasi"));
    osat_->setAccessibleName(QString::fromUtf8("Omat osat tallissa"));
    osat_->setSelectionMode(QAbstractItemView::SingleSelection);
    // This signal also fires when code moves the row, and with -1 when the list is emptied. The
    // test drops the -1, and `showSpares` blocks signals for the rest.
    connect(osat_, &QListWidget::currentRowChanged, this, [this](int index) {
        if (index >= 0) act([index](Context& cx) { ChooseSpare(cx, index); });
    });
    connect(osat_, &QListWidget::itemDoubleClicked, this, [this] { act(FitSpare); });

    // White on black, bold; the box itself keeps its own colours.
    auto* backdrop = new QWidget(this);
    backdrop->setGeometry(Px(kStoreX), Px(3900), Px(kStoreWidth), Px(285));
    backdrop->setAutoFillBackground(true);
    QPalette black = backdrop->palette();
    black.setColor(QPalette::Window, Qt::black);
    black.setColor(QPalette::WindowText, Qt::white);
    backdrop->setPalette(black);
    // A child of the backdrop, so its position counts from the backdrop's corner and not from the
    // form's.
    automaatti_ = new QCheckBox(QString::fromUtf8("Autom. asennus ja irrotus"), backdrop);
    automaatti_->setObjectName(QStringLiteral("automaatti"));
    automaatti_->setGeometry(Px(30), 0, Px(kStoreWidth - 30), Px(285));
    automaatti_->setPalette(black);
    QFont bold = automaatti_->font();
    bold.setBold(true);
    bold.setPointSizeF(bold.pointSizeF() * 0.9);
    automaatti_->setFont(bold);
    // The caption is long for the column under the list: a smaller letter
    // keeps it whole.
    while (automaatti_->sizeHint().width() > automaatti_->width() && bold.pointSizeF() > 5) {
        // Each pass takes off a quarter point until the caption fits or the size is no longer
        // above 5. From 8.1 points, thirteen passes reach 4.85 and the loop ends there even if the
        // caption is still too wide.
        bold.setPointSizeF(bold.pointSizeF() - 0.25);
        automaatti_->setFont(bold);
    }
    automaatti_->setToolTip(
        QString::fromUtf8("Asentaa osat suoraan oston yhteydessä. Tämä nopeuttaa osien ostoa ja "
                          "asennusta huomattavasti."));
    automaatti_->setAccessibleName(automaatti_->text());
    // `toggled` also fires on `setChecked`, which is why `refresh` blocks signals around that
    // call.
    connect(automaatti_, &QCheckBox::toggled, this,
            [this](bool ticked) { act([ticked](Context& cx) { AutomaattiClicked(cx, ticked); }); });

    QPushButton* Command6 =
        button(this, "Command6", QString::fromUtf8("Lehteen myyntiin"),
               QString::fromUtf8("Lehden myyntipalstan myynnissä saattaa kestää kauan aikaa, mutta "
                                 "voit saada osasta paremman hinnan"),
               kStoreX, 4260, kStoreWidth, kBottomHeight);
    QPushButton* Command28 = button(this, "Command28", QString::fromUtf8("Asenna osa"), QString(),
                                    kStoreX, 4695, kStoreWidth, kBottomHeight);
    connect(Command6, &QPushButton::clicked, this, [this] { act(OfferToMagazine); });
    connect(Command28, &QPushButton::clicked, this, [this] { act(FitSpare); });

    // The asking-price question.
    Kysymys_ = new QWidget(this);
    Kysymys_->setObjectName(QStringLiteral("Kysymys"));
    Kysymys_->setGeometry(Px(kStoreX), Px(5130), Px(kStoreWidth), Px(735));
    Kysymys_->setAutoFillBackground(true);
    QPalette yellow = Kysymys_->palette();
    yellow.setColor(QPalette::Window, QColor(255, 255, 192));
    yellow.setColor(QPalette::WindowText, Qt::black);
    Kysymys_->setPalette(yellow);
    // The children of `Kysymys_` are placed from the panel's own corner. The button ends at 1455 +
    // 660 = 2115, inside the panel's width of 2175.
    label(Kysymys_, "Label2", QString::fromUtf8("Paljonko pyydät osasta?"), 60, 30, 2055, 255)
        ->setStyleSheet("font-weight: bold;");
    QLabel* caption = label(Kysymys_, "Label3", QString::fromUtf8("Hinta:"), 60, 375, 600, 255);
    Hinnalla_ = new QLineEdit(QStringLiteral("50"), Kysymys_);
    Hinnalla_->setObjectName(QStringLiteral("Hinnalla"));
    Hinnalla_->setGeometry(Px(660), Px(330), Px(735), Px(330));
    Hinnalla_->setMaxLength(4);
    Hinnalla_->setAlignment(Qt::AlignCenter);
    CaptionFor(caption, Hinnalla_);
    // Runs on every change of the text, so the handler can get an empty or half-typed price. It is
    // connected after the starting "50" is set, so that value sends nothing.
    connect(Hinnalla_, &QLineEdit::textChanged, this, [this](const QString& text) {
        act([t = text.toStdString()](Context& cx) { HinnallaChanged(cx, t); });
    });
    QPushButton* Command30 = button(Kysymys_, "Command30", QString::fromUtf8("Valmis"),
                                    QString::fromUtf8("Hyväksy myyntihinta"), 1455, 330, 660, 330);
    connect(Command30, &QPushButton::clicked, this, [this] { act(ConfirmAskingPrice); });
    Kysymys_->hide();

    // Along the bottom: the chosen part, its price, and buying and selling.
    text2_ = label(this, "text2", QString(), kFittedX, kBottomY, 3135, kBottomHeight);
    text2_->setStyleSheet(kBlackStyle);
    text2_->setToolTip(QString::fromUtf8("Ostettavan osan nimi"));
    hinta_ = label(this, "hinta", QStringLiteral("0"), 3840, kBottomY, 1095, kBottomHeight);
    hinta_->setStyleSheet(kBlackStyle);
    hinta_->setToolTip(QString::fromUtf8("Ostettavan osan hinta"));
    QPushButton* Command10 = button(this, "Command10", QString::fromUtf8("Osta"),
                                    QString::fromUtf8("Osta Myyntilistasta valittu osa"), 5040,
                                    kBottomY, 1095, kBottomHeight);
    QPushButton* Command25 =
        button(this, "Command25", QString::fromUtf8("Myy"),
               QString::fromUtf8("Suora myynti myy osan välittömästi perus hinnalla"), 6240,
               kBottomY, 1095, kBottomHeight);
    QPushButton* Command9 =
        button(this, "Command9", QString::fromUtf8("Sulje"), QString::fromUtf8("Sulje valikko"),
               7440, kBottomY, 1095, kBottomHeight);
    connect(Command10, &QPushButton::clicked, this, [this] { act(BuyPart); });
    connect(Command25, &QPushButton::clicked, this, [this] { act(SellSpare); });
    connect(Command9, &QPushButton::clicked, this, [this] { act(CloseTekniikka); });

    // The test drive of the chosen part, under its picture; its panel opens
    // over the lists.
    Koeajo_ = button(this, "Koeajo", QString::fromUtf8("Koeajo"),
                     QString::fromUtf8("Katso mitä valittu osa tekee autollesi ennen kuin ostat "
                                       "tai asennat sen"),
                     4440, 3480, 1695, kBottomHeight);
    Koeajo_->setCursor(Qt::PointingHandCursor);
    Koeajo_->hide();
    connect(Koeajo_, &QPushButton::clicked, this, [this] { act(OpenPartKoeajo); });
    // Created after the lists because Qt stacks a later child above its earlier siblings.
    koeajo_ = new KoeajoPanel(session, this, KoeajoState::Source::part, kFittedX, kRowTop);

    Timer1_ = new QTimer(this);
    Timer1_->setObjectName(QStringLiteral("Timer1"));
    // Calls `showFitted` directly and not through `act`, since it only reads the state.
    connect(Timer1_, &QTimer::timeout, this, [this] { showFitted(); });
    // Must come after `Timer1_` is created, because `follow` uses it at once.
    follow();
}

// The parent owns the label and deletes it. The position is relative to that parent, and `name`
// becomes the Qt object name.
QLabel* Tekniikka::label(QWidget* parent, const char* name, const QString& text, int x, int y,
                         int w, int h) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(QString::fromUtf8(name));
    l->setGeometry(Px(x), Px(y), Px(w), Px(h));
    return l;
}

// As `label`, for a button. The caption doubles as the accessible name, and an empty `tip` leaves
// the button without a tooltip.
QPushButton* Tekniikka::button(QWidget* parent, const char* name, const QString& text,
                               const QString& tip, int x, int y, int w, int h) {
    auto* b = new QPushButton(text, parent);
    b->setObjectName(QString::fromUtf8(name));
    b->setGeometry(Px(x), Px(y), Px(w), Px(h));
    b->setToolTip(tip);
    b->setAccessibleName(text);
    return b;
}

bool Tekniikka::wanted() const { return g().Tekniikka.visible; }

void Tekniikka::follow() {
    // The labels are refreshed only while the screen is up.
    const int interval = g().Tekniikka.Timer1;
    // Zero has to count as off: a `QTimer` with interval 0 fires on every turn of the event loop.
    if (interval <= 0 || !wanted()) {
        Timer1_->stop();
        return;
    }
    // Setting the interval or calling `start` on a running timer begins its countdown again.
    // Without these two tests, calls to `follow` that come faster than the interval would keep the
    // timer from ever firing.
    if (Timer1_->interval() != interval) Timer1_->setInterval(interval);
    if (!Timer1_->isActive()) Timer1_->start();
}

// Compares each slot with the value last shown and touches the label only on a change, which keeps
// the repeated timer calls cheap. `shown` starts empty, like the label's text, so the two agree
// from the beginning. Whoever sets the text of a fitted label elsewhere must update `shown` too.
void Tekniikka::showFitted() {
    const GameRecord& rec = g();
    for (Row& row : rows_) {
        const std::string& slot = Slot(rec, row.category);
        if (slot == row.shown) continue;
        row.shown = slot;
        row.fitted->setText(Q(slot));
    }
}

// Brings one offer list in line with the state: first the items, then the chosen text, then
// whether it can be used. The items must come first, as the chosen text is looked up among them.
void Tekniikka::showOffers(Row& row) {
    const TekniikkaState& t = g().Tekniikka;
    const PartCategoryInfo& info = CategoryInfo(row.category);
    const ComboList& list = t.Combo[info.combo];
    QComboBox* combo = row.offers;
    const QSignalBlocker block(combo);
    bool same = combo->count() == qsizetype(list.items.size());
    // Stops at the first difference. The items are rebuilt only if the count or some text differs,
    // so an unchanged list is left alone.
    for (int i = 0; same && i < combo->count(); ++i)
        same = combo->itemText(i) == Q(list.items[std::size_t(i)]);
    if (!same) {
        combo->clear();
        for (const std::string& item : list.items) combo->addItem(Q(item));
    }
    // The closed list shows its title until a part is chosen in it.
    const QString text = Q(list.text);
    // The state keeps the choice as text, not as an index. With items A and B, the text B gives
    // index 1; a text that is not among the items gives -1 and is shown as the placeholder
    // instead. If two items are equal, the first is taken.
    const int index = combo->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index < 0 && combo->placeholderText() != text) combo->setPlaceholderText(text);
    if (combo->currentIndex() != index) combo->setCurrentIndex(index);
    // Three categories have their own switch in the state; the other lists stay enabled.
    bool enabled = true;
    if (row.category == PartCategory::Perä) enabled = t.Combo6Enabled;
    if (row.category == PartCategory::Turbo) enabled = t.Combo7Enabled;
    if (row.category == PartCategory::Cooler) enabled = t.Combo8Enabled;
    combo->setEnabled(enabled);
}

void Tekniikka::showSpares() {
    const TekniikkaState& t = g().Tekniikka;
    // `clear` and `setCurrentRow` both emit `currentRowChanged`; unblocked, the update would call
    // `ChooseSpare` as if the player had picked a row.
    const QSignalBlocker block(osat_);
    bool same = osat_->count() == qsizetype(t.osat.size());
    for (int i = 0; same && i < osat_->count(); ++i)
        same = osat_->item(i)->text() == Q(t.osat[std::size_t(i)]);
    if (!same) {
        osat_->clear();
        for (const std::string& name : t.osat) osat_->addItem(Q(name));
    }
    // An index past the end becomes no row: with three spares, 2 is kept and 3 turns into -1.
    const int row = t.osatIndex < osat_->count() ? t.osatIndex : -1;
    if (osat_->currentRow() != row) osat_->setCurrentRow(row);
    // Qt keeps the current row and the selection apart, so the highlight is cleared explicitly.
    if (row < 0) osat_->clearSelection();
}

void Tekniikka::refresh() {
    const TekniikkaState& t = g().Tekniikka;
    showFitted();
    for (Row& row : rows_) {
        showOffers(row);
        // Only the tyre tip changes while the screen lives; the other rows keep the one from the
        // constructor.
        if (row.category == PartCategory::Kumet && row.fitted->toolTip() != Q(t.kumetpTip))
            row.fitted->setToolTip(Q(t.kumetpTip));
    }
    Stereot_->setText(Q(t.Stereot));
    Stereot_->setVisible(t.StereotVisible);
    ShowPicture(Kuva_, session_.folder(), t.Kuva);
    showSpares();
    {
        const QSignalBlocker block(automaatti_);
        automaatti_->setChecked(t.automaatti != 0);
    }
    automaatti_->setProperty("Tag", Q(t.automaattiTag));
    text2_->setText(Q(t.text2));
    text2_->setProperty("Tag", Q(t.text2Tag));
    hinta_->setText(Q(t.hinta));
    ShowPanel(Kysymys_, t.Kysymys);
    // `setText` moves the cursor to the end, so the field is written only when it differs from the
    // state. While the player types and the state already holds the same text, the cursor stays
    // put.
    if (Hinnalla_->text() != Q(t.Hinnalla)) {
        const QSignalBlocker block(Hinnalla_);
        Hinnalla_->setText(Q(t.Hinnalla));
    }
    Koeajo_->setVisible(KoeajoPartChosen(g()));
    koeajo_->refresh(g());
}

// Stretches the background over the whole form. If it cannot be loaded, the dark window colour
// from the constructor remains.
void Tekniikka::paintEvent(QPaintEvent* e) {
    QWidget::paintEvent(e);
    const QPixmap bg = LoadPicture(session_.folder(), g().Tekniikka.background);
    if (bg.isNull()) return;
    QPainter p(this);
    p.drawPixmap(rect(), bg);
}

// Turns mouse events on the labels into game actions: entering a fitted part points at it, and a
// left click removes it. The events are not swallowed but go on to `Screen::eventFilter`.
bool Tekniikka::eventFilter(QObject* watched, QEvent* e) {
    const QEvent::Type type = e->type();
    if (type == QEvent::Enter) {
        for (const Row& row : rows_)
            if (row.fitted == watched) {
                const PartCategory c = row.category;
                act([c](Context& cx) { PointAtFitted(cx, c); });
                break;
            }
    } else if (type == QEvent::MouseButtonRelease) {
        auto* me = static_cast<QMouseEvent*>(e);
        auto* w = qobject_cast<QWidget*>(watched);
        // Qt sends the release to the widget that was pressed, even when the pointer has left it.
        // Checking the position lets the player cancel a removal by dragging off the label before
        // letting go.
        if (me->button() == Qt::LeftButton && w && w->rect().contains(me->position().toPoint())) {
            if (watched == Stereot_) act(RemoveStereot);
            for (const Row& row : rows_)
                if (row.fitted == watched) {
                    const PartCategory c = row.category;
                    act([c](Context& cx) { RemoveFitted(cx, c); });
                    break;
                }
        }
    }
    return Screen::eventFilter(watched, e);
}

}  // namespace vorsti
