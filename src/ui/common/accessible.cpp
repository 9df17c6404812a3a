/*
 * Supplies the names, descriptions and list rows that a screen reader gets. Once the factory is
 * installed, Qt asks it for an interface to each list view and receives an `ItemList`, which
 * creates a `ListItem` for a row when that row is asked for and remembers it by id. A reader's
 * action on a row is queued and then replayed as a click, so it takes the same path as the mouse.
 * The remaining functions name controls after their captions, report text changes and read back
 * what a reader would hear.
 */
#include "ui/common/accessible.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleInterface>
#include <QAccessibleWidget>
#include <QItemSelectionModel>
#include <QListView>
#include <QPersistentModelIndex>
#include <QPointer>
#include <memory>
#include <vector>

namespace vorsti {

// The old name is emptied first, so that the check below sees what the control offers by itself.
// If a name has to be set, it is a copy of the caption's present text, and a caption changed later
// needs another call.
void CaptionFor(QLabel* caption, QWidget* control) {
    caption->setBuddy(control);
    // A fixed name would hide the caption; a list does not look at its buddy.
    control->setAccessibleName(QString());
    if (SpokenName(control).isEmpty()) control->setAccessibleName(caption->text());
}

// The two handlers share one flag, kept alive by the connections. Typing "a" sends `textEdited`,
// which sets the flag and calls `changed("a")`; the `textChanged` that follows finds the flag set,
// clears it and stops. A `setText("b")` sends `textChanged` alone, finds the flag clear and queues
// `changed("b")`.
void OnTextChange(QLineEdit* box, QObject* context, std::function<void(const QString&)> changed) {
    // Typing sends textEdited first and then textChanged with the same text.
    auto typed = std::make_shared<bool>(false);
    QObject::connect(box, &QLineEdit::textEdited, context, [typed, changed](const QString& t) {
        *typed = true;
        changed(t);
    });
    QObject::connect(box, &QLineEdit::textChanged, context,
                     [typed, changed, context](const QString& t) {
                         if (*typed) {
                             *typed = false;
                             return;
                         }
                         // The queued call owns copies of the function and the text. Qt drops it
                         // if `context` is destroyed before the event loop gets to it.
                         QMetaObject::invokeMethod(
                             context, [changed, t] { changed(t); }, Qt::QueuedConnection);
                     });
}

namespace {

QString Spoken(QWidget* w, QAccessible::Text what) {
    QAccessibleInterface* i = QAccessible::queryAccessibleInterface(w);
    return i ? i->text(what) : QString();
}

// One row of a list. Qt's own item tells a reader it shows whenever its
// place lies inside the list, even while the list or its screen is hidden,
// and a reader's choice only selects it, which no screen follows. This one
// shows only with its list, and a choice is the click a player makes.
class ListItem : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    ListItem(QAbstractItemView* view, const QModelIndex& index) : view_(view), index_(index) {}

    // False once the view is destroyed or the row removed. Qt may still hold this interface then,
    // so the methods that use the row check this first.
    bool isValid() const override { return view_ && index_.isValid(); }
    // A row is no QObject, so Qt cannot tie the interface's life to one; `ItemList` has to delete
    // it by its id.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override {
        QAccessibleInterface* list = parent();
        return list ? list->window() : nullptr;
    }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override {
        return view_ ? QAccessible::queryAccessibleInterface(view_.data()) : nullptr;
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }

    QString text(QAccessible::Text t) const override {
        if (!isValid()) return {};
        if (t == QAccessible::Name) return index_.data(Qt::DisplayRole).toString();
        if (t == QAccessible::Description) return index_.data(Qt::ToolTipRole).toString();
        return {};
    }
    void setText(QAccessible::Text, const QString&) override {}

    // `visualRect` counts from the viewport's corner, while a reader expects screen coordinates. A
    // row at (0, 40) in a viewport at (300, 200) is reported at (300, 240). A null rectangle is
    // returned empty, as moving it would give it a place on the screen.
    QRect rect() const override {
        if (!isValid()) return {};
        const QRect r = view_->visualRect(index_);
        if (r.isNull()) return {};
        return r.translated(view_->viewport()->mapToGlobal(QPoint(0, 0)));
    }
    QAccessible::Role role() const override { return QAccessible::ListItem; }

    QAccessible::State state() const override {
        QAccessible::State st;
        if (!isValid()) {
            st.invisible = true;
            return st;
        }
        const QRect inView = view_->visualRect(index_);
        // A partly scrolled row still counts as showing. With 20-pixel rows in a viewport 60 high,
        // unscrolled, rows 0 to 2 show and row 3, starting at 60, is invisible.
        if (!view_->isVisible() || !view_->viewport()->rect().intersects(inView))
            st.invisible = true;
        if (view_->selectionMode() != QAbstractItemView::NoSelection &&
            (index_.flags() & Qt::ItemIsSelectable)) {
            st.selectable = true;
            st.focusable = true;
        }
        if (view_->selectionModel() && view_->selectionModel()->isSelected(index_))
            st.selected = true;
        // The current row is active even when the list lacks the keyboard focus, but it is focused
        // only when the list has it.
        if (view_->currentIndex() == index_) {
            st.active = true;
            if (view_->hasFocus()) st.focused = true;
        }
        if (!view_->isEnabled() || !(index_.flags() & Qt::ItemIsEnabled)) st.disabled = true;
        return st;
    }

    void* interface_cast(QAccessible::InterfaceType t) override {
        // The cast matters: the action interface is the second base and sits at another address
        // than `this`, and a `void*` carries no type to correct that later.
        if (t == QAccessible::ActionInterface)
            return static_cast<QAccessibleActionInterface*>(this);
        return nullptr;
    }

    // All three names lead to the same click in `doAction`; any other name is ignored there.
    QStringList actionNames() const override {
        return {pressAction(), toggleAction(), setFocusAction()};
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }
    void doAction(const QString& action) override {
        if (!isValid() || !actionNames().contains(action)) return;
        // As a click: the row becomes the current one and the list hears the
        // click. It runs once the reader's call has returned, so the reader
        // never waits on a message the choice brings.
        QPointer<QAbstractItemView> view = view_;
        // The queued call must not use `this`, because `ItemList` may delete this row's interface
        // before it runs. It holds its own guarded view and persistent index instead.
        const QPersistentModelIndex index = index_;
        QMetaObject::invokeMethod(
            view_.data(),
            [view, index] {
                // Checked again, since the view may have gone or been disabled, or the row
                // removed, while the call waited.
                if (!view || !index.isValid() || !view->isEnabled()) return;
                view->setFocus();
                view->setCurrentIndex(index);
                // Sent last, so that listeners find the row already current. A QListWidget turns
                // this into `itemClicked`, the signal `GaragePanel` listens to.
                emit view->clicked(index);
            },
            Qt::QueuedConnection);
    }

    QPersistentModelIndex index() const { return index_; }

private:
    QPointer<QAbstractItemView> view_;
    QPersistentModelIndex index_;
};

// A list (or a drop-down's list) and its rows.
class ItemList : public QAccessibleWidget {
public:
    explicit ItemList(QListView* view) : QAccessibleWidget(view, QAccessible::List) {}
    ~ItemList() override { forget(0); }

    int childCount() const override {
        const QAbstractItemModel* m = view()->model();
        return m ? m->rowCount(view()->rootIndex()) : 0;
    }

    // Returns the remembered interface only if it still stands for the row now at this position.
    // If a row is inserted at the top, the entry at 2 has a persistent index that moved to 3, so
    // it is deleted and a new one made. Callers should therefore not keep the pointer across model
    // changes.
    QAccessibleInterface* child(int row) const override {
        const QAbstractItemModel* m = view()->model();
        if (!m || row < 0 || row >= childCount()) return nullptr;
        const QModelIndex index = m->index(row, view()->modelColumn(), view()->rootIndex());
        if (std::size_t(row) < rows_.size()) {
            if (auto* known = static_cast<ListItem*>(QAccessible::accessibleInterface(rows_[row])))
                if (known->index() == index) return known;
            QAccessible::deleteAccessibleInterface(rows_[row]);
            rows_[row] = 0;
        } else {
            // Rows may be asked for in any order: asking for row 5 first makes six entries, with 0
            // marking those not yet created.
            rows_.resize(std::size_t(row) + 1, 0);
        }
        auto* item = new ListItem(view(), index);
        rows_[row] = QAccessible::registerAccessibleInterface(item);
        return item;
    }

    int indexOfChild(const QAccessibleInterface* child) const override {
        // The role and the parent together establish that `child` is a `ListItem` of this list,
        // which the `static_cast` below depends on.
        if (!child || child->role() != QAccessible::ListItem || child->parent() != this) {
            return QAccessibleWidget::indexOfChild(child);
        }
        const int row = static_cast<const ListItem*>(child)->index().row();
        return row >= 0 && row < childCount() ? row : -1;
    }

    QAccessibleInterface* childAt(int x, int y) const override {
        // `indexAt` wants viewport coordinates. A point below the last row gives an invalid index
        // and so no child.
        const QModelIndex index = view()->indexAt(view()->viewport()->mapFromGlobal(QPoint(x, y)));
        return index.isValid() ? child(index.row()) : nullptr;
    }

    QAccessibleInterface* focusChild() const override {
        const QModelIndex current = view()->currentIndex();
        return view()->hasFocus() && current.isValid() ? child(current.row()) : nullptr;
    }

private:
    QListView* view() const { return static_cast<QListView*>(widget()); }

    void forget(std::size_t from) const {
        for (std::size_t i = from; i < rows_.size(); ++i)
            if (rows_[i]) QAccessible::deleteAccessibleInterface(rows_[i]);
        rows_.resize(std::min(from, rows_.size()));
    }

    // Ids by row number, mutable because the const queries fill them on demand.
    mutable std::vector<QAccessible::Id> rows_;
};

// Every list of the game's screens and drop-downs is a QListView; a table or
// a tree keeps Qt's own interface.
QAccessibleInterface* GameInterfaces(const QString& className, QObject* object) {
    // Returning null passes the object on, and Qt goes on looking for another interface.
    if (className != QLatin1String("QListView") && className != QLatin1String("QListWidget") &&
        className != QLatin1String("QComboBoxListView"))
        return nullptr;
    auto* view = qobject_cast<QListView*>(object);
    return view ? new ItemList(view) : nullptr;
}

}  // namespace

// The static initialiser runs once, however often this is called. Qt remembers the interface made
// for an object, so a list queried before this call would keep Qt's own.
void InstallGameAccessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(&GameInterfaces);
        return true;
    }();
    (void)installed;
}

QString SpokenName(QWidget* w) { return Spoken(w, QAccessible::Name); }
QString SpokenDescription(QWidget* w) { return Spoken(w, QAccessible::Description); }

// Gives an empty string for a widget with no text interface, such as a plain button.
QString SpokenText(QWidget* w) {
    QAccessibleInterface* i = QAccessible::queryAccessibleInterface(w);
    QAccessibleTextInterface* t = i ? i->textInterface() : nullptr;
    return t ? t->text(0, t->characterCount()) : QString();
}

}  // namespace vorsti
