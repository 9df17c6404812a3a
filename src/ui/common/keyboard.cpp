#include "ui/common/keyboard.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QEnterEvent>
#include <QFocusFrame>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QTimer>
#include <algorithm>
#include <map>

#include "ui/common/screen.h"
#include "ui/common/stage.h"

namespace vorsti {
namespace {

const char* const kPicture = "vorstiKeyPicture";
const char* const kHover = "vorstiHoverOnFocus";
const char* const kKeeps = "vorstiKeepsKeyboard";
const char* const kPlace = "vorstiKeepsPlace";

bool Flag(const QWidget* w, const char* name) { return w->property(name).toBool(); }

// The widget of the stage that holds `w`: the screen it is on.
QWidget* ScreenOf(QWidget* w) {
    for (QWidget* p = w; p; p = p->parentWidget()) {
        QWidget* up = p->parentWidget();
        if (!up) return nullptr;
        if (up->isWindow()) return dynamic_cast<Stage*>(up) ? p : nullptr;
    }
    return nullptr;
}

bool Reachable(QWidget* w) {
    return w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus) &&
           !w->focusProxy();
}

// The screen shown on top of the stage: the last one raised.
QWidget* TopScreen(QWidget* stage) {
    if (!stage) return nullptr;
    const QObjectList& stack = stage->children();
    for (auto it = stack.rbegin(); it != stack.rend(); ++it) {
        auto* w = qobject_cast<QWidget*>(*it);
        if (!w || w->isWindow() || !w->isVisible() || !w->isEnabled()) continue;
        if (dynamic_cast<Screen*>(w)) return w;
    }
    return nullptr;
}

// A bright frame over the focused control, drawn inside its edges so that a
// picture filling its box still shows it whole. A focus frame is left out of
// what screen readers list, so the frame is heard as nothing.
class FocusMark : public QFocusFrame {
public:
    FocusMark() {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        setObjectName(QStringLiteral("qt_focus_mark"));
    }
    void follow(QWidget* w) {
        if (!w) {
            hide();
            setParent(nullptr);
            return;
        }
        if (parentWidget() != w) setParent(w);
        setGeometry(w->rect());
        raise();
        show();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        const QRect r = rect();
        // Dark edges around the bright band: it shows on light and dark pictures alike.
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(Qt::NoBrush);
        p.drawRect(r.adjusted(0, 0, -1, -1));
        p.drawRect(r.adjusted(4, 4, -5, -5));
        p.setPen(QPen(QColor(255, 220, 0), 3));
        p.drawRect(QRectF(r).adjusted(2.5, 2.5, -2.5, -2.5));
    }
};

void FocusTop(QWidget* stage);

class Keyboard : public QObject {
public:
    ~Keyboard() override {
        if (mark_ && !mark_->parent()) delete mark_.data();
    }

    void rememberIn(QWidget* screen, QWidget* w) { last_[screen] = w; }
    void forget(QWidget* screen) { last_.erase(screen); }
    // The control the focus was handed on to when the one before went, if it still has it.
    QWidget* handedOn() const { return handedOn_.data(); }
    QWidget* lastIn(QWidget* screen) {
        const auto it = last_.find(screen);
        return it == last_.end() ? nullptr : it->second.data();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        switch (e->type()) {
            case QEvent::FocusIn:
                if (watched->isWidgetType()) focusIn(static_cast<QWidget*>(watched), e);
                break;
            case QEvent::FocusOut: {
                const auto reason = static_cast<QFocusEvent*>(e)->reason();
                if (watched->isWidgetType())
                    leftHidden_ = !static_cast<QWidget*>(watched)->isVisible();
                // A message box or a popup over the window leaves the focus where it was.
                if (mark_ && watched == mark_->parentWidget() &&
                    reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
                    mark_->follow(nullptr);
                break;
            }
            case QEvent::Resize:
                if (mark_ && watched == mark_->parentWidget()) mark_->follow(mark_->parentWidget());
                break;
            case QEvent::KeyPress:
                if (watched->isWidgetType())
                    return keyPress(static_cast<QWidget*>(watched), static_cast<QKeyEvent*>(e));
                break;
            default:
                break;
        }
        return false;
    }

private:
    // The mark goes with the widget it sits on when that widget goes.
    FocusMark* mark() {
        if (!mark_) mark_ = new FocusMark;
        return mark_;
    }

    void focusIn(QWidget* w, QEvent* e) {
        if (w == mark_ || !ScreenOf(w)) return;
        const auto reason = static_cast<QFocusEvent*>(e)->reason();
        // A window coming back (a message box closed) hands the focus back
        // to the control that had it, though the box may have brought up
        // another screen meanwhile: the screen on top takes it then.
        if (reason == Qt::ActiveWindowFocusReason) {
            QWidget* stage = ScreenOf(w)->parentWidget();
            QWidget* top = TopScreen(stage);
            if (top && top != ScreenOf(w)) {
                QTimer::singleShot(0, stage, [stage] { FocusTop(stage); });
                return;
            }
        }
        // Hiding the focused control hands the focus on to the next one, as
        // Tab would: the player did not choose it, so it is neither kept as
        // the screen's place nor taken as the pointer coming over it.
        const bool handedOn =
            leftHidden_ && (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason);
        leftHidden_ = false;
        mark()->follow(Flag(w, kKeeps) ? nullptr : w);
        if (handedOn) {
            handedOn_ = w;
            return;
        }
        handedOn_ = nullptr;
        rememberIn(ScreenOf(w), w);
        if (Flag(w, kHover) && (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
                                reason == Qt::ShortcutFocusReason)) {
            const QPointF centre = QRectF(w->rect()).center();
            QEnterEvent enter(centre, w->mapTo(w->window(), centre), w->mapToGlobal(centre));
            QCoreApplication::sendEvent(w, &enter);
        }
    }

    bool keyPress(QWidget* w, QKeyEvent* k) {
        if (!ScreenOf(w)) return false;
        const int key = k->key();
        const auto mods = k->modifiers() & ~Qt::KeypadModifier;
        if ((key == Qt::Key_Tab || key == Qt::Key_Backtab) &&
            !(mods & (Qt::ControlModifier | Qt::AltModifier)))
            return tab(w, key == Qt::Key_Tab && !(mods & Qt::ShiftModifier));
        if (mods != Qt::NoModifier || k->isAutoRepeat()) return false;
        const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
        if (Flag(w, kPicture) && (enter || key == Qt::Key_Space)) {
            click(w);
            return true;
        }
        // Enter and Space press a button on the key's way down; a button in
        // a dialog keeps the dialog's own keys.
        auto* b = qobject_cast<QAbstractButton*>(w);
        if (b && (enter || key == Qt::Key_Space) && !qobject_cast<QDialog*>(w->window())) {
            b->click();
            return true;
        }
        return false;
    }

    static void click(QWidget* w) {
        const QPointer<QWidget> alive(w);
        const QPointF centre = QRectF(w->rect()).center();
        const QPointF inWindow = w->mapTo(w->window(), centre);
        const QPointF global = w->mapToGlobal(centre);
        QMouseEvent press(QEvent::MouseButtonPress, centre, inWindow, global, Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(w, &press);
        if (!alive) return;
        QMouseEvent release(QEvent::MouseButtonRelease, centre, inWindow, global, Qt::LeftButton,
                            Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(w, &release);
    }

    // Tab stays on the screen the focus is on, round and round.
    static bool tab(QWidget* w, bool forward) {
        // The road keeps the keyboard for the whole race.
        if (Flag(w, kKeeps)) return true;
        const std::vector<QWidget*> controls = TabControls(ScreenOf(w));
        if (controls.empty()) return false;
        const auto at = std::find(controls.begin(), controls.end(), w);
        std::size_t next = 0;
        if (at == controls.end()) {
            next = forward ? 0 : controls.size() - 1;
        } else {
            const std::size_t i = std::size_t(at - controls.begin());
            next =
                forward ? (i + 1) % controls.size() : (i + controls.size() - 1) % controls.size();
        }
        controls[next]->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
        return true;
    }

    QPointer<FocusMark> mark_;
    std::map<QWidget*, QPointer<QWidget>> last_;
    bool leftHidden_ = false;  // the control that lost the focus last had gone
    QPointer<QWidget> handedOn_;
};

Keyboard* instance = nullptr;

// Up and Down along a column of controls.
class Column : public QObject {
public:
    Column(const std::vector<QWidget*>& column, QObject* parent)
        : QObject(parent), column_(column.begin(), column.end()) {}

protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (e->type() != QEvent::KeyPress) return false;
        const int key = static_cast<QKeyEvent*>(e)->key();
        if (key != Qt::Key_Up && key != Qt::Key_Down) return false;
        const auto at = std::find(column_.begin(), column_.end(), watched);
        if (at == column_.end()) return false;
        const std::ptrdiff_t step = key == Qt::Key_Down ? 1 : -1;
        const std::ptrdiff_t n = std::ptrdiff_t(column_.size());
        for (std::ptrdiff_t i = (at - column_.begin()) + step, tries = 1; tries < n;
             i += step, ++tries) {
            QWidget* next = column_[std::size_t((i % n + n) % n)];
            if (next && Reachable(next)) {
                // As Tab does: the button lights up as the pointer would light it.
                next->setFocus(Qt::TabFocusReason);
                break;
            }
        }
        return true;
    }

private:
    std::vector<QPointer<QWidget>> column_;
};

}  // namespace

void UseKeyboard() {
    if (instance || !qApp) return;
    instance = new Keyboard;
    instance->setParent(qApp);
    qApp->installEventFilter(instance);
}

void MakeKeyboardControl(QWidget* picture) {
    picture->setFocusPolicy(Qt::StrongFocus);
    picture->setProperty(kPicture, true);
}

void HoverOnFocus(QWidget* w) { w->setProperty(kHover, true); }

void ArrowsMoveAlong(const std::vector<QWidget*>& column) {
    if (column.empty()) return;
    auto* filter = new Column(column, column.front());
    for (QWidget* w : column) w->installEventFilter(filter);
}

void KeepsKeyboard(QWidget* w) { w->setProperty(kKeeps, true); }

void KeepsPlace(QWidget* screen) { screen->setProperty(kPlace, true); }

void ShowPanel(QWidget* panel, bool shown) {
    static std::map<QWidget*, QPointer<QWidget>> openers;
    if (shown == !panel->isHidden()) return;
    QWidget* had = panel->window()->focusWidget();
    if (!shown) {
        const bool inside = had && panel->isAncestorOf(had);
        panel->hide();
        const auto it = openers.find(panel);
        QWidget* opener = it == openers.end() ? nullptr : it->second.data();
        if (inside && opener && opener->isVisible() && opener->isEnabled())
            opener->setFocus(Qt::OtherFocusReason);
        openers.erase(panel);
        return;
    }
    panel->show();
    panel->raise();
    if (!panel->isVisible()) return;
    openers[panel] = had;
    const std::vector<QWidget*> controls = TabControls(panel);
    if (!controls.empty() && !(had && panel->isAncestorOf(had)))
        controls.front()->setFocus(Qt::OtherFocusReason);
}

std::vector<QWidget*> TabControls(QWidget* root) {
    std::vector<QWidget*> out;
    if (!root) return out;
    // The focus chain runs in the order the controls were built, which is
    // the order each screen reads in.
    QWidget* w = root;
    do {
        if (root->isAncestorOf(w) && Reachable(w) && !Flag(w, kKeeps)) out.push_back(w);
        w = w->nextInFocusChain();
    } while (w && w != root);
    return out;
}

void FocusScreenOnTop(const std::vector<Screen*>& screens) {
    if (!instance) return;
    QWidget* stage = nullptr;
    for (Screen* s : screens) {
        if (!s->parentWidget()) continue;
        stage = s->parentWidget();
        break;
    }
    if (!stage) return;
    // A screen that goes down starts again at its first control; one that is
    // only covered by another, or keeps its place, finds it when it comes back.
    for (Screen* s : screens)
        if (!s->wanted() && !Flag(s, kPlace)) instance->forget(s);
    FocusTop(stage);
}

namespace {

void FocusTop(QWidget* stage) {
    QWidget* top = TopScreen(stage);
    if (!top || !instance) return;
    QWidget* now = stage->focusWidget();
    if (now && top->isAncestorOf(now) && now->isVisible() && now != instance->handedOn()) return;
    QWidget* last = instance->lastIn(top);
    if (last && top->isAncestorOf(last) && last->isVisible() && last->isEnabled()) {
        last->setFocus(Qt::OtherFocusReason);
        return;
    }
    const std::vector<QWidget*> controls = TabControls(top);
    if (!controls.empty()) controls.front()->setFocus(Qt::OtherFocusReason);
}

}  // namespace

}  // namespace vorsti
