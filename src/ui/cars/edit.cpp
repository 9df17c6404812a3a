/*
 * Shows the car editor as a view of g().Edit. The constructor places the widgets in twips and ties
 * each button, and the body list, to a rule run through act(); refresh() then copies the state
 * back into the widgets. The handlers change no widget themselves, so a new rating or price
 * appears only through refresh(), which rewrites a text or the list only where it differs.
 */
#include "ui/cars/edit.h"

#include <QSignalBlocker>

#include "game/cars/edit.h"
#include "ui/common/accessible.h"
#include "ui/common/pictures.h"
#include "ui/common/text.h"

namespace vorsti {
namespace {

// One button with its box. `button` and `box` are object names, while `caption` is the button's
// text and also the box's accessible name; the two can differ, as with Vaihteisto beside Loota.
struct RatingRow {
    const char* button;
    const char* caption;
    const char* box;
    EditRating rating;
};
// The order matters: row i makes ratings_[i], which refresh() fills from rating[i] of the state,
// so a row moved here would show another part's value.
constexpr std::array<RatingRow, 6> kRatingRows = {{
    {"Command2", "Moottori", "Moottori", EditRating::Moottori},
    {"Command3", "Kansi", "Kansi", EditRating::Kansi},
    {"Command4", "Kaasutin", "Kaasutin", EditRating::Kaasutin},
    {"Command5", "Vaihteisto", "Loota", EditRating::Loota},
    {"Command6", "Turbo", "Turbo", EditRating::Turbo},
    {"Command7", "Cooler", "Cooler", EditRating::Cooler},
}};

// Rows of the left column, in twips.
constexpr int kRowTop = 120;
// The step less the row height leaves 60 twips between rows. Row 3 starts at 120 + 3 * 375 = 1245.
constexpr int kRowStep = 375;
constexpr int kRowHeight = 315;

// Setting even the same text would move the cursor to the end and drop the selection, so an
// unchanged box is left alone.
void SetText(QLineEdit* e, const std::string& text) {
    if (e->text() != Q(text)) e->setText(Q(text));
}

}  // namespace

Edit::Edit(Session& session, QWidget* stage) : Screen(session, "Edit", 4935, 4980, stage) {
    setWindowTitle(QStringLiteral("Oman auton editointi"));
    setAccessibleName(windowTitle());

    for (std::size_t i = 0; i < kRatingRows.size(); ++i) {
        const RatingRow& r = kRatingRows[i];
        const int y = kRowTop + int(i) * kRowStep;
        QPushButton* b = button(r.button, QString::fromUtf8(r.caption), 120, y, 1335, kRowHeight);
        ratings_[i] = box(r.box, QString::fromUtf8(r.caption), 1560, y);
        // Copied out so that the handler captures a plain value; the loop's own variables are gone
        // by the time of a click.
        const EditRating rating = r.rating;
        connect(b, &QPushButton::clicked, this,
                [this, rating] { act([rating](Context& cx) { StepRating(cx, rating); }); });
    }
    // The drive and the weight carry on the same column as rows 6 and 7, at 2370 and 2745 twips.
    // They stay out of the table because each has its own rule instead of StepRating.
    const int vetoY = kRowTop + 6 * kRowStep;
    connect(button("Command8", "Voimansiirto", 120, vetoY, 1335, kRowHeight), &QPushButton::clicked,
            this, [this] { act(ToggleVeto); });
    Veto_ = box("Veto", "Voimansiirto", 1560, vetoY);
    const int painoY = kRowTop + 7 * kRowStep;
    connect(button("Command9", "Paino", 120, painoY, 1335, kRowHeight), &QPushButton::clicked, this,
            [this] { act(StepPaino); });
    Paino_ = box("Paino", "Paino", 1560, painoY);

    const int hintaY = kRowTop + 8 * kRowStep + 60;
    auto* Label1 = new QLabel(QStringLiteral("Auton hinta:"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(Px(120), Px(hintaY), Px(1335), Px(kRowHeight));
    Hinta_ = new QLabel(this);
    Hinta_->setObjectName(QStringLiteral("Hinta"));
    Hinta_->setGeometry(Px(1560), Px(hintaY), Px(1200), Px(kRowHeight));
    QFont bold = Hinta_->font();
    bold.setBold(true);
    Hinta_->setFont(bold);

    auto* Label2 = new QLabel(QStringLiteral("Editoidut korit"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setGeometry(Px(2880), Px(120), Px(1935), Px(255));
    Label2->setFont(bold);
    File1_ = new QListWidget(this);
    File1_->setObjectName(QStringLiteral("File1"));
    File1_->setGeometry(Px(2880), Px(375), Px(1935), Px(1560));
    File1_->setToolTip(QString::fromUtf8("Pelikansion .bmp kuvat; valitse autosi kori"));
    CaptionFor(Label2, File1_);
    // Serves mouse and keyboard alike. One gesture can emit both signals, a double click for
    // instance, and ChooseBody then runs more than once with the same name.
    const auto choose = [this](QListWidgetItem* item) {
        // The name is copied before the rule runs, as the item itself is deleted whenever
        // refresh() rebuilds the list.
        act([this, name = item->text().toStdString()](Context& cx) {
            ChooseBody(cx, name, codec_);
        });
    };
    connect(File1_, &QListWidget::itemClicked, this, choose);
    connect(File1_, &QListWidget::itemActivated, this, choose);

    omaauto_ = new QLabel(this);
    omaauto_->setObjectName(QStringLiteral("omaauto"));
    omaauto_->setGeometry(Px(2880), Px(2040), Px(1935), Px(1380));
    omaauto_->setAlignment(Qt::AlignCenter);
    omaauto_->setFrameShape(QFrame::Box);

    connect(button("Command10", "Lisää auto myyntilistalle", 120, 3600, 2640, 375),
            &QPushButton::clicked, this, [this] { act(PutEditedCarOnSale); });
    connect(button("Command11", "Info?", 2880, 3600, 1935, 375), &QPushButton::clicked, this,
            [this] { act(EditInfo); });
    connect(button("Command1", "Takaisin autokauppaan", 120, 4080, 2640, 375),
            &QPushButton::clicked, this, [this] { act(CloseEdit); });
}

// Position and size come in twips and go through Px(). The caller makes the connection, so a
// button made here does nothing by itself.
QPushButton* Edit::button(const char* name, const QString& text, int x, int y, int w, int h) {
    auto* b = new QPushButton(text, this);
    b->setObjectName(QString::fromUtf8(name));
    b->setGeometry(Px(x), Px(y), Px(w), Px(h));
    b->setAccessibleName(text);
    b->setCursor(Qt::PointingHandCursor);
    return b;
}

// The rating and weight boxes: read-only, yellow on black; only the buttons
// change them. Each is named by the button beside it.
QLineEdit* Edit::box(const char* name, const QString& heading, int x, int y) {
    auto* e = new QLineEdit(this);
    e->setObjectName(QString::fromUtf8(name));
    e->setGeometry(Px(x), Px(y), Px(1200), Px(kRowHeight));
    e->setReadOnly(true);
    // Read-only alone would leave the box a stop for the Tab key; without focus, Tab goes from
    // button to button.
    e->setFocusPolicy(Qt::NoFocus);
    e->setStyleSheet(QStringLiteral("QLineEdit { color: yellow; background: black; }"));
    e->setAccessibleName(heading);
    return e;
}

// The state alone decides whether the editor is open; the button that goes back only runs a rule.
bool Edit::wanted() const { return g().Edit.visible; }

void Edit::refresh() {
    const EditState& e = g().Edit;
    for (std::size_t i = 0; i < ratings_.size(); ++i) SetText(ratings_[i], e.rating[i]);
    SetText(Veto_, e.Veto);
    SetText(Paino_, e.Paino);
    if (Hinta_->text() != Q(e.Hinta)) Hinta_->setText(Q(e.Hinta));

    QStringList files;
    for (const std::string& f : e.File1) files << Q(f);
    QStringList shown;
    for (int i = 0; i < File1_->count(); ++i) shown << File1_->item(i)->text();
    // Names and order must both match for the list to be kept. Rebuilding it each time would lose
    // the scroll position.
    if (shown != files) {
        // Clearing and filling move the current item, and the blocker keeps the list from
        // announcing that as a choice. The model's signals still pass, so the view redraws.
        const QSignalBlocker block(File1_);
        File1_->clear();
        File1_->addItems(files);
    }
    const auto found = File1_->findItems(Q(e.Valittu3), Qt::MatchExactly);
    // An empty choice, or a name no longer in the list, gives null and so no current row. Among
    // equal names the first is taken.
    QListWidgetItem* current = e.Valittu3.empty() || found.isEmpty() ? nullptr : found.front();
    if (File1_->currentItem() != current) {
        const QSignalBlocker block(File1_);
        File1_->setCurrentItem(current);
    }
    ShowPicture(omaauto_, session_.folder(), e.omaauto, 4);
}

}  // namespace vorsti
