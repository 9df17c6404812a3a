/*
 * Builds the saved-games screen and keeps it in step with the game's `Asetukset` state. The
 * widgets hold no truth of their own: a click, a picked row or a typed name goes through `act` to
 * an operation on the game, and `refresh` copies the resulting state back into the widgets. The
 * list and the name box report changes as well as show them, so `refresh` silences both while it
 * writes, or its own writing would count as the player's.
 */
#include "ui/shell/asetukset.h"

#include <QPainter>
#include <QSignalBlocker>

#include "game/cars/car_picture.h"
#include "game/shell/asetukset.h"
#include "ui/common/accessible.h"
#include "ui/common/pictures.h"
#include "ui/common/text.h"

namespace vorsti {
namespace {

constexpr const char* kPointerPicture = "/kuvat/osoitin.png";

// Positions in twips on the 5955 x 4950 form.
constexpr int kLeft = 120;
// The left column ends at 120 + 2760 = 2880 and the right one starts at 3000, which leaves a gap
// of 120. The right column ends at 3000 + 2835 = 5835, 120 short of the form's edge.
constexpr int kLeftWidth = 2760;
constexpr int kRight = 3000;
constexpr int kRightWidth = 2835;
// The button rows on the right are 420 apart (2760, 3180 and so on to 4440), so a height of 375
// leaves 45 between them.
constexpr int kButtonHeight = 375;

const char* const kTextStyle = "color: white; background: rgba(0, 0, 0, 120); padding: 0 2px;";
const char* const kHeadingStyle = "color: #7a1010; font-weight: bold;";

}  // namespace

Asetukset::Asetukset(Session& session, QWidget* stage)
    : Screen(session, "Asetukset", 5955, 4950, stage) {
    setWindowTitle(QStringLiteral("Tilanteet"));
    // The hot spot is the pixel at (1, 1) of the picture. If the picture cannot be loaded, the
    // cursor is left as it was.
    if (const QPixmap pointer = LoadPicture(session.folder(), kPointerPicture); !pointer.isNull())
        setCursor(QCursor(pointer, 1, 1));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(35, 45, 60));
    pal.setColor(QPalette::WindowText, Qt::white);
    setPalette(pal);

    // The saved games.
    QLabel* Label2 = label("Label2", QStringLiteral("Vorstin tilanteet :"), kLeft, 120,
                           kLeftWidth, 255);
    Label2->setStyleSheet(kHeadingStyle);
    File1_ = new QListWidget(this);
    File1_->setObjectName("File1");
    File1_->setGeometry(Px(kLeft), Px(420), Px(kLeftWidth), Px(3180));
    QFont bold = File1_->font();
    bold.setBold(true);
    File1_->setFont(bold);
    File1_->setToolTip(QStringLiteral("Tallennetut tilanteet; valitse esikatseltava tilanne"));
    CaptionFor(Label2, File1_);
    // A row of -1 means that nothing is selected and is passed over. The row is captured by value,
    // so the operation does not depend on what the list holds when it runs.
    connect(File1_, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0) act([row](Context& cx) { ChooseSavedGame(cx, row); });
    });

    // The name to save under.
    QLabel* Label1 = label("Label1", QStringLiteral("Tilanteen nimi :"), kLeft, 3720, kLeftWidth,
                           255);
    Label1->setStyleSheet(kHeadingStyle);
    savenimi_ = new QLineEdit(this);
    savenimi_->setObjectName("savenimi");
    savenimi_->setGeometry(Px(kLeft), Px(3990), Px(kLeftWidth), Px(345));
    savenimi_->setAlignment(Qt::AlignCenter);
    savenimi_->setFont(bold);
    // Typing stops at kSaveNameLength characters (the rules cut the text);
    // the box itself has no limit, so a longer file name picked in the list
    // shows whole.
    savenimi_->setToolTip(QStringLiteral("Nimi, jolla tilanne tallennetaan"));
    CaptionFor(Label1, savenimi_);
    // Any change but the screen's own refresh is the player's: typed, pasted
    // or set by a screen reader.
    connect(savenimi_, &QLineEdit::textChanged, this, [this](const QString& t) {
        // Set only while `refresh` writes the name. Without this test the state's own text would
        // come back as a new `SetSaveName`.
        if (refreshingName_) return;
        const std::string text = t.toStdString();
        act([text](Context& cx) { SetSaveName(cx, text); });
    });

    // The preview of the picked game.
    nimesi_ = label("nimesi", QString(), kRight, 120, kRightWidth, 255);
    nimesi_->setStyleSheet(kTextStyle);
    nimesi_->setToolTip(QStringLiteral("Tallin nimi"));
    car_ = new QLabel(this);
    car_->setObjectName("car");
    car_->setGeometry(Px(kRight), Px(420), Px(kRightWidth), Px(1320));
    car_->setAlignment(Qt::AlignCenter);
    car_->setStyleSheet("background: rgba(0, 0, 0, 90);");
    car_->setToolTip(QStringLiteral("Tilanteen auto"));
    car_->setAccessibleName(QStringLiteral("Tilanteen auto"));
    rahasi_ = label("rahasi", QStringLiteral("0"), kRight, 1800, kRightWidth, 255);
    rahasi_->setStyleSheet(kTextStyle);
    rahasi_->setToolTip(QStringLiteral("Rahat"));
    label("Label3", QStringLiteral("HP:"), kRight, 2100, 720, 255)->setStyleSheet(kTextStyle);
    // The caption takes 720 and the value starts 780 in, so its width is cut by the same 780 to
    // end at the column's right edge.
    hpsi_ = label("hpsi", QStringLiteral("0"), kRight + 780, 2100, kRightWidth - 780, 255);
    hpsi_->setStyleSheet(kTextStyle);
    label("Label5", QStringLiteral("Divari:"), kRight, 2400, 720, 255)->setStyleSheet(kTextStyle);
    divari_ = label("divari", QString(), kRight + 780, 2400, kRightWidth - 780, 255);
    divari_->setStyleSheet(kTextStyle);
    label("Tyhjä", QString(), kRight, 2400, 15, 15)->hide();

    // The buttons.
    connect(button("Command2", QStringLiteral("Avaa tilanne"),
                   QStringLiteral("Avaa valitun tilanteen"), kRight, 2760, kRightWidth),
            &QPushButton::clicked, this, [this] { act(OpenClicked); });
    // This button and `Command3_` are kept as members because `refresh` switches them on and off
    // singly. The others follow the enabled state of the whole screen.
    Command1_ = button("Command1", QStringLiteral("Tallenna tilanne"),
                       QStringLiteral("Tallentaa pelin annetulla nimellä"), kRight, 3180,
                       kRightWidth);
    connect(Command1_, &QPushButton::clicked, this, [this] { act(SaveClicked); });
    connect(button("Command5", QStringLiteral("Poista tilanne"),
                   QStringLiteral("Poistaa valitun tilanteen"), kRight, 3600, kRightWidth),
            &QPushButton::clicked, this, [this] { act(DeleteClicked); });
    connect(button("Command4", QStringLiteral("Aloita uusi tilanne"),
                   QStringLiteral("Takaisin alkuun uutta peliä varten"), kRight, 4020,
                   kRightWidth),
            &QPushButton::clicked, this, [this] { act(NewGameClicked); });
    connect(button("Command6", QStringLiteral("Palauta edellinen"),
                   QStringLiteral("Palauttaa valitun tilanteen edellisen tallennuksen"), kRight,
                   4440, kRightWidth),
            &QPushButton::clicked, this, [this] { act(RestoreBackupClicked); });
    Command3_ = button("Command3", QStringLiteral("Sulje"), QStringLiteral("Sulkee tilanteet"),
                       kLeft, 4440, kLeftWidth);
    connect(Command3_, &QPushButton::clicked, this, [this] { act(CloseAsetukset); });
}

// Creates a text child of the screen; positions and sizes are given in twips and turned into
// pixels here. Qt deletes the label together with the screen.
QLabel* Asetukset::label(const char* name, const QString& text, int x, int y, int w, int h) {
    auto* l = new QLabel(text, this);
    l->setObjectName(QString::fromUtf8(name));
    l->setGeometry(Px(x), Px(y), Px(w), Px(h));
    return l;
}

QPushButton* Asetukset::button(const char* name, const QString& text, const QString& tip, int x,
                               int y, int w) {
    auto* b = new QPushButton(text, this);
    b->setObjectName(QString::fromUtf8(name));
    b->setGeometry(Px(x), Px(y), Px(w), Px(kButtonHeight));
    b->setToolTip(tip);
    b->setAccessibleName(text);
    return b;
}

// The state alone decides whether the screen is up; closing it means an operation that changes
// this flag.
bool Asetukset::wanted() const { return g().Asetukset.visible; }

// Copies the state into the widgets. It may run at any moment, also in the middle of typing, so
// the list and the name box are written only where they differ from the state.
void Asetukset::refresh() {
    const AsetuksetState& a = g().Asetukset;
    {
        // Clearing, filling and selecting below would each be able to emit `currentRowChanged` and
        // so choose a game again from within the refresh. The blocker ends with this block.
        const QSignalBlocker quiet(File1_);
        QStringList items;
        for (const std::string& f : a.File1) items << Q(f);
        // The items are compared in order and the loop stops at the first difference. An unchanged
        // list is not rebuilt, which keeps its scroll position.
        bool same = File1_->count() == items.size();
        for (int i = 0; same && i < items.size(); ++i) same = File1_->item(i)->text() == items[i];
        if (!same) {
            File1_->clear();
            File1_->addItems(items);
        }
        // Comes after the rebuild, because clearing the list loses its current row. An index of -1
        // leaves nothing selected.
        if (File1_->currentRow() != a.File1Index) File1_->setCurrentRow(a.File1Index);
    }
    // `setText` moves the cursor to the end, so writing an equal text would disturb a player
    // typing in the middle of the name.
    if (savenimi_->text() != Q(a.savenimi)) {
        refreshingName_ = true;
        savenimi_->setText(Q(a.savenimi));
        refreshingName_ = false;
    }
    nimesi_->setText(Q(a.nimesi));
    rahasi_->setText(Q(a.rahasi));
    hpsi_->setText(Q(a.hpsi));
    divari_->setText(Q(a.divari));
    ShowPicture(car_, session_.folder(), CarPicturePath(a.car), 4);
    Command1_->setEnabled(a.Command1);
    Command3_->setEnabled(a.Command3);
    // Disabling the screen disables its children too. Qt remembers which children were disabled by
    // themselves, so the two buttons set above keep their own state when the screen is enabled
    // again.
    setEnabled(a.enabled);
}

// Stretches the background over the whole screen, whatever the picture's own proportions. With no
// picture, nothing is drawn over what the base class painted.
void Asetukset::paintEvent(QPaintEvent* e) {
    QWidget::paintEvent(e);
    const QPixmap bg = LoadPicture(session_.folder(), g().Asetukset.background);
    if (bg.isNull()) return;
    QPainter p(this);
    p.drawPixmap(rect(), bg);
}

}  // namespace vorsti
