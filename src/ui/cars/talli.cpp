/*
 * Builds the garage panel's controls once and then keeps them matched to the game record. Input
 * leaves through `session_.act`, which is given a callable that takes a `Context`, and the
 * handlers here write no game state themselves. State comes back through `refresh`, which updates
 * the list of cars, the chosen name and then the editing panel. The lists and the name box are
 * rewritten only when they differ from the record, with their signals blocked so that a refresh is
 * not taken for the player's input.
 */
#include "ui/cars/talli.h"

#include <QSignalBlocker>

#include "game/cars/edit.h"
#include "game/cars/talli.h"
#include "ui/common/accessible.h"
#include "ui/common/keyboard.h"
#include "ui/common/pictures.h"
#include "ui/common/screen.h"
#include "ui/common/text.h"

namespace vorsti {
namespace {

// The label is a child of `panel`, which deletes it. Position and size both go through `Px`, so
// callers pass unconverted numbers.
QLabel* Caption(QWidget* panel, const char* name, const QString& text, int x, int y, int w,
                int h) {
    auto* l = new QLabel(text, panel);
    l->setObjectName(QString::fromUtf8(name));
    l->setGeometry(Px(x), Px(y), Px(w), Px(h));
    return l;
}

QPushButton* Button(QWidget* panel, const char* name, const QString& text, const QString& tip,
                    int x, int y, int w, int h) {
    auto* b = new QPushButton(text, panel);
    b->setObjectName(QString::fromUtf8(name));
    b->setGeometry(Px(x), Px(y), Px(w), Px(h));
    b->setToolTip(tip);
    // Captions such as "Aja talliin   >" are padded with spaces for looks; `simplified()` makes
    // that "Aja talliin >" for a screen reader.
    b->setAccessibleName(text.simplified());
    b->setCursor(Qt::PointingHandCursor);
    return b;
}

}  // namespace

// The widgets belong to `panel`, while the connections capture `this`, so this object has to live
// for as long as those widgets can send signals.
GaragePanel::GaragePanel(Session& session, QWidget* panel) : session_(session) {
    Label6_ = Caption(panel, "Label6", QString::fromUtf8("Autotallin autot"), 5100, 1980, 1515,
                      255);
    QFont bold = Label6_->font();
    bold.setBold(true);
    Label6_->setFont(bold);

    // White on black, bold: the files of the garage folder.
    talli_ = new QListWidget(panel);
    talli_->setObjectName(QStringLiteral("talli"));
    talli_->setGeometry(Px(5100), Px(2235), Px(1515), Px(840));
    talli_->setFont(bold);
    // Starts from the list's own palette, so that the roles not set here keep their colours.
    QPalette pal = talli_->palette();
    pal.setColor(QPalette::Base, Qt::black);
    pal.setColor(QPalette::Text, Qt::white);
    talli_->setPalette(pal);
    CaptionFor(Label6_, talli_);
    // A click or the keyboard's choice both choose the file.
    QObject::connect(talli_, &QListWidget::itemClicked, talli_, [this](QListWidgetItem* item) {
        // The name is copied out of the item because `clear()` in `refresh` deletes the items; the
        // callable must not hold the item pointer.
        session_.act([name = item->text().toStdString()](Context& cx) {
            GarageFileClicked(cx, name);
        });
    });
    // Enter activates a row, and so can a click or double click, depending on the platform's
    // style. One choice by mouse may therefore reach `GarageFileClicked` more than once with the
    // same name.
    QObject::connect(talli_, &QListWidget::itemActivated, talli_, [this](QListWidgetItem* item) {
        session_.act([name = item->text().toStdString()](Context& cx) {
            GarageFileClicked(cx, name);
        });
    });

    Label7_ = Caption(panel, "Label7", QString::fromUtf8("Valittu:"), 3480, 3105, 700, 255);
    valittu_ = Caption(panel, "valittu", QString(), 4200, 3105, 2415, 255);
    valittu_->setFont(bold);

    Command27_ = Button(panel, "Command27", QString::fromUtf8("Aja talliin   >"),
                        QString::fromUtf8("Ajaa tällähetkellä olevan käyttöautosi talliin."),
                        3480, 3405, 1515, 315);
    Command18_ = Button(panel, "Command18", QString::fromUtf8("<    Ulos tallista"),
                        QString::fromUtf8("Ajaa tallissa listalta valitun auton käyttöautoksi."),
                        5100, 3405, 1515, 315);
    QObject::connect(Command27_, &QPushButton::clicked, Command27_,
                     [this] { session_.act(DriveIn); });
    QObject::connect(Command18_, &QPushButton::clicked, Command18_,
                     [this] { session_.act(DriveOut); });

    Command31_ = Button(panel, "Command31", QString::fromUtf8("Editoi"),
                        QString::fromUtf8("Autojen editointi valikko."), 5100, 1620, 1515, 315);
    QObject::connect(Command31_, &QPushButton::clicked, Command31_,
                     [this] { session_.act(ToggleEditoi); });
    buildEditoi(panel);
}

// The editing panel lies over the left half of the garage panel, so that
// the car's picture stays in sight while it is changed, and ends above the
// panel's bottom row of buttons.
void GaragePanel::buildEditoi(QWidget* panel) {
    // The right edge lies at 60 + 3375 = 3435, just short of 3480, where `Label7_` and
    // `Command27_` begin, so these stay in reach while editing.
    editoi_ = new QWidget(panel);
    editoi_->setObjectName(QStringLiteral("editoi"));
    editoi_->setGeometry(Px(60), Px(1395), Px(3375), Px(2295));
    // A plain child widget paints no background, and the panel's picture would show through. The
    // fill uses the palette's Window colour set below.
    editoi_->setAutoFillBackground(true);
    QPalette pal = editoi_->palette();
    pal.setColor(QPalette::Window, QColor(24, 24, 32));
    pal.setColor(QPalette::WindowText, Qt::white);
    editoi_->setPalette(pal);
    // Without this the panel would appear together with its parent; `refreshEditoi` shows it once
    // the record says so.
    editoi_->hide();

    valittu2_ = new QLineEdit(editoi_);
    valittu2_->setObjectName(QStringLiteral("valittu2"));
    valittu2_->setGeometry(Px(120), Px(120), Px(3135), Px(315));
    valittu2_->setAccessibleName(QString::fromUtf8("Kuvatiedoston nimi"));
    // `textChanged` also fires when code sets the text, which is why `refreshEditoi` blocks
    // signals around `setText`.
    QObject::connect(valittu2_, &QLineEdit::textChanged, valittu2_, [this](const QString& t) {
        session_.act([text = t.toStdString()](Context& cx) { SetPictureName(cx, text); });
    });

    File1_ = new QListWidget(editoi_);
    File1_->setObjectName(QStringLiteral("File1"));
    File1_->setGeometry(Px(120), Px(510), Px(1500), Px(1080));
    File1_->setAccessibleName(QString::fromUtf8(".bmp kuvat"));
    File1_->setToolTip(QString::fromUtf8("Pelikansion .bmp kuvat; valitse esikatseltava kuva"));
    // One handler serves both mouse and keyboard. It captures `this` for the session and for
    // `codec_`, which the preview, export and import all share.
    const auto preview = [this](QListWidgetItem* item) {
        session_.act([this, name = item->text().toStdString()](Context& cx) {
            PreviewPicture(cx, name, codec_);
        });
    };
    QObject::connect(File1_, &QListWidget::itemClicked, File1_, preview);
    QObject::connect(File1_, &QListWidget::itemActivated, File1_, preview);

    autokuva_ = new QLabel(editoi_);
    autokuva_->setObjectName(QStringLiteral("autokuva"));
    autokuva_->setGeometry(Px(1740), Px(510), Px(1515), Px(1080));
    autokuva_->setAlignment(Qt::AlignCenter);
    autokuva_->setFrameShape(QFrame::Box);

    // These four buttons need no member, since no refresh touches them; `editoi_` owns them.
    auto* save = Button(editoi_, "Command32", QString::fromUtf8("Tee .bpm tiedosto"),
                        QString::fromUtf8("Tämä tekee vorstikansioon omistamastasi autosta .bmp "
                                          "tiedoston, jota voit vapaasti muokata."),
                        120, 1680, 1560, 255);
    auto* load =
        Button(editoi_, "Command33", QString::fromUtf8("Avaa .bmp tiedosto"),
               QString::fromUtf8("Tämä avaa .bmp tiedoston autosi tilalle"), 1695, 1680, 1560, 255);
    auto* info =
        Button(editoi_, "Command34", QString::fromUtf8("Infoa??"), QString(), 120, 1980, 1560, 255);
    auto* close = Button(editoi_, "Command35", QString::fromUtf8("Sulje editointi"), QString(),
                         1695, 1980, 1560, 255);
    QObject::connect(save, &QPushButton::clicked, save, [this] {
        session_.act([this](Context& cx) { ExportCarPicture(cx, codec_); });
    });
    QObject::connect(load, &QPushButton::clicked, load, [this] {
        session_.act([this](Context& cx) { ImportCarPicture(cx, codec_); });
    });
    QObject::connect(info, &QPushButton::clicked, info, [this] { session_.act(EditoiInfo); });
    QObject::connect(close, &QPushButton::clicked, close, [this] { session_.act(CloseEditoi); });
}

// While the panel is hidden its controls keep their old contents. The comparisons below bring them
// up to date at the first refresh that shows it again.
void GaragePanel::refreshEditoi(const GameRecord& g) {
    const EditoiState& p = g.editoi;
    ShowPanel(editoi_, p.visible);
    if (!p.visible) return;
    editoi_->raise();
    // `setText` moves the cursor to the end, so writing back an equal text would disturb a player
    // typing in the middle of the name.
    if (valittu2_->text() != Q(p.valittu2)) {
        const QSignalBlocker block(valittu2_);
        valittu2_->setText(Q(p.valittu2));
    }
    QStringList files;
    for (const std::string& name : p.File1) files << Q(name);
    QStringList shown;
    for (int i = 0; i < File1_->count(); ++i) shown << File1_->item(i)->text();
    // Names and order must both match. An unchanged list is left alone, because refilling it would
    // drop the current row.
    if (shown != files) {
        const QSignalBlocker block(File1_);
        File1_->clear();
        File1_->addItems(files);
    }
    ShowPicture(autokuva_, session_.folder(), p.autokuva, 4);
}

void GaragePanel::refresh(const GameRecord& g) {
    const VorstiState& v = g.Vorsti;
    QStringList files;
    for (const std::string& name : v.talli) files << Q(name);
    QStringList shown;
    for (int i = 0; i < talli_->count(); ++i) shown << talli_->item(i)->text();
    // Blocking the widget silences only its own signals; its model still notifies the view, so the
    // new rows are drawn.
    if (shown != files) {
        const QSignalBlocker block(talli_);
        talli_->clear();
        talli_->addItems(files);
    }
    // The list's own selection follows the chosen file.
    const QString chosen = Q(v.valittu);
    const auto found = talli_->findItems(chosen, Qt::MatchExactly);
    // No row is current when nothing is chosen or the chosen file is no longer listed; among equal
    // names the first is taken.
    QListWidgetItem* current = chosen.isEmpty() || found.isEmpty() ? nullptr : found.front();
    // A refill above leaves no current item, so the chosen row is marked again here. Arrow keys
    // can also move the current row without choosing it, and the next refresh moves it back to the
    // chosen file.
    if (talli_->currentItem() != current) {
        const QSignalBlocker block(talli_);
        talli_->setCurrentItem(current);
        if (!current) talli_->clearSelection();
    }
    if (valittu_->text() != chosen) valittu_->setText(chosen);
    refreshEditoi(g);
}

}  // namespace vorsti
