/*
 * Shows a map with clickable flags and reports pointing, focus and clicks to the game. The flags
 * are plain labels, so the screen installs itself as their event filter and handles the input
 * there, while moves over the bare map arrive in mouseMoveEvent. Both routes call act with a game
 * function, and refresh then brings the name, limit, fee and flag picture back from the record.
 * The order of the event table, the label array and WorldEvent must agree, since one index serves
 * all three.
 */
#include "ui/racing/maailma.h"

#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>

#include "game/racing/cup.h"
#include "game/racing/maailma.h"
#include "ui/common/pictures.h"
#include "ui/common/text.h"

namespace vorsti {
namespace {

struct EventPlace {
    const char* name;
    const char* what;  // what a screen reader hears
    int x, y;          // twips
};
// In the order of `WorldEvent`.
constexpr EventPlace kEvents[6] = {
    {"Englanti", "Englannin osakilpailu", 4440, 1680},
    {"USA", "U.S.A:n osakilpailu", 1920, 2400},
    {"Saksa", "Saksan osakilpailu", 4920, 1800},
    {"Ranska", "Ranskan osakilpailu", 4440, 2040},
    {"Venäjä", "Venäjän osakilpailu", 6240, 1560},
    {"Maailmacup", "Maailmanmestaruus cup", 2760, 2280},
};

// The cast is unchecked: i must be an index into kEvents, and the enumerators must run from 0 in
// that table's order.
WorldEvent EventAt(std::size_t i) { return static_cast<WorldEvent>(i); }

}  // namespace

Maailma::Maailma(Session& session, QWidget* stage)
    : Screen(session, "Maailma", 10125, 5775, stage) {
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    // Without tracking, Qt sends moves only while a button is held, and mouseMoveEvent would not
    // notice the pointer leaving a flag.
    setMouseTracking(true);

    for (std::size_t i = 0; i < events_.size(); ++i) {
        const EventPlace& e = kEvents[i];
        const bool cup = EventAt(i) == WorldEvent::Maailmacup;
        QLabel* l = label(e.name, QString(), e.x, e.y, cup ? 1200 : 450, cup ? 900 : 270);
        // The flags fill their boxes; the cup's box takes the size of its picture.
        l->setScaledContents(!cup);
        l->setCursor(Qt::PointingHandCursor);
        l->setMouseTracking(true);
        // A label takes no focus by default. This lets Tab reach the flag, so FocusIn and the key
        // presses in eventFilter can happen.
        l->setFocusPolicy(Qt::StrongFocus);
        // A flag is a button: it is named by the competition it enters.
        l->setAccessibleName(QString::fromUtf8(e.what));
        // Until events_[i] is set at the end of this pass, the filter does not recognise the label
        // and hands its events to Screen.
        l->installEventFilter(this);
        const QPixmap flag = LoadPicture(session.folder(), FlagPicture(e.name));
        if (flag.isNull())
            // Without its picture a flag is still a box to point at and click.
            l->setStyleSheet("background: rgba(200, 30, 30, 140); border: 1px solid black;");
        else
            l->setPixmap(flag);
        // The device-independent size keeps the box right for a high-density picture. A null
        // picture would shrink the box to nothing, so in that case the 1200 by 900 one stays.
        if (cup && !flag.isNull()) l->resize(flag.deviceIndependentSize().toSize());
        events_[i] = l;
    }
    Nimi_ = label("Nimi", QString::fromUtf8("Valitse osallistumismaa"), 3480, 4800, 2895, 255);
    Nimi_->setStyleSheet("color: yellow; background: black;");
    Nimi_->setAlignment(Qt::AlignCenter);
    label("Label1", QString::fromUtf8("HP Raja ="), 3120, 5160, 900, 255);
    HPRaja_ = label("HPRaja", QString(), 4080, 5160, 800, 255);
    label("Label3", QString::fromUtf8("Maksaa :"), 4920, 5160, 900, 255);
    Maksaa_ = label("Maksaa", QString(), 5880, 5160, 900, 255);
    Lippu_ = label("Lippu", QString(), 4560, 4320, 615, 375);
    Lippu_->setScaledContents(true);

    auto* close = new QPushButton(QString::fromUtf8("Sulje"), this);
    close->setObjectName("Command1");
    close->setGeometry(Px(8280), Px(5280), Px(1215), Px(375));
    close->setAccessibleName(QString::fromUtf8("Sulje"));
    connect(close, &QPushButton::clicked, this, [this] { act(CloseMaailma); });
}

QLabel* Maailma::label(const char* name, const QString& text, int x, int y, int w, int h) {
    auto* l = new QLabel(text, this);
    l->setObjectName(QString::fromUtf8(name));
    l->setGeometry(Px(x), Px(y), Px(w), Px(h));
    return l;
}

// Returning true stops an event here, false lets the label handle it as well. A flag's events
// always return from inside the loop, so Screen's filter sees only those of other objects.
bool Maailma::eventFilter(QObject* watched, QEvent* e) {
    for (std::size_t i = 0; i < events_.size(); ++i) {
        if (watched != events_[i]) continue;
        const WorldEvent which = EventAt(i);
        switch (e->type()) {
            case QEvent::Enter:
            case QEvent::FocusIn:
                // The event is captured by value, so the action does not depend on this loop's
                // variables.
                act([which](Context& cx) { PointerOverEvent(cx, which); });
                return false;
            case QEvent::MouseMove:
                // Kept here: a move the flag left unhandled would reach the
                // map behind it, which clears the name as soon as it is set.
                e->accept();
                return true;
            case QEvent::MouseButtonRelease:
                if (static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton)
                    act([which](Context& cx) { EnterWorldEvent(cx, which); });
                // Releases of the other buttons are swallowed too, without entering anything.
                return true;
            case QEvent::KeyPress: {
                const int key = static_cast<QKeyEvent*>(e)->key();
                if (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter) {
                    act([which](Context& cx) { EnterWorldEvent(cx, which); });
                    return true;
                }
                // Other keys must go on to the label, or Tab could no longer move the focus.
                return false;
            }
            default:
                return false;
        }
    }
    return Screen::eventFilter(watched, e);
}

// Moves come in a stream, so the game is called only while the record still shows a flag or a name
// other than the prompt.
void Maailma::mouseMoveEvent(QMouseEvent* e) {
    // Over the map itself, off every flag.
    if (g().Maailma.Lippu || g().Maailma.Nimi != "Valitse osallistumis maa") act(PointerOverMap);
    Screen::mouseMoveEvent(e);
}

bool Maailma::wanted() const { return g().Maailma.visible; }

void Maailma::refresh() {
    GameRecord& rec = session_.g();
    const MaailmaState& m = rec.Maailma;
    // A hidden flag gets neither pointer nor focus, so this also decides which competitions can be
    // entered from here.
    for (std::size_t i = 0; i < events_.size(); ++i)
        events_[i]->setVisible(EventFlag(rec, EventAt(i)).visible);
    Nimi_->setText(Q(m.Nimi));
    HPRaja_->setText(Q(m.HPRaja));
    Maksaa_->setText(Q(m.Maksaa));
    Lippu_->setVisible(m.Lippu);
    ShowPicture(Lippu_, session_.folder(), FlagPicture(m.LippuFlag));
}

void Maailma::paintEvent(QPaintEvent* e) {
    QWidget::paintEvent(e);
    const QPixmap bg = LoadPicture(session_.folder(), g().Maailma.background);
    if (bg.isNull()) return;
    QPainter p(this);
    // The map fills only the top 4200 of the 5775 twips. The strip below is left for the name,
    // limit, fee and small flag, which start at 4320. Flag positions are fixed, so they fit only a
    // map stretched to this area.
    p.drawPixmap(QRect(0, 0, width(), Px(4200)), bg);
}

}  // namespace vorsti
