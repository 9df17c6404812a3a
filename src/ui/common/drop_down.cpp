#include "ui/common/drop_down.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QPointer>
#include <QProxyStyle>
#include <QScreen>
#include <QStyleFactory>
#include <algorithm>
#include <cmath>

namespace vorsti {
namespace {

// A style that opens a combo box as a plain list under the box. Styles that
// lay the whole menu over the box instead ignore the row limit, so a long
// list runs past the window's edge.
class ListStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returned) const override {
        if (hint == SH_ComboBox_Popup) return 0;
        return QProxyStyle::styleHint(hint, option, widget, returned);
    }
};

QStyle* SharedListStyle() {
    static QPointer<QStyle> style;
    if (!style) {
        style = new ListStyle(QStyleFactory::create(QApplication::style()->name()));
        style->setParent(qApp);
    }
    return style;
}

// The whole pixels inside a rectangle of the scene.
QRect Inside(const QRectF& r) {
    const int left = int(std::ceil(r.left() - 1e-6)), top = int(std::ceil(r.top() - 1e-6));
    const int right = int(std::floor(r.right() + 1e-6)),
              bottom = int(std::floor(r.bottom() + 1e-6));
    return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
}

// Where the open list goes, in the same coordinates as `room` (where it may
// lie) and `box` (the closed box): below the box if the whole list fits
// there, else above it if it fits there, else on the roomier side with as
// many whole rows as that side holds and room beside them for the scroll bar.
QRect Place(const QRect& room, const QRect& box, QSize want, int chrome, int row, int bar) {
    const int below = room.bottom() - box.bottom();
    const int above = box.top() - room.top();
    int h = want.height();
    bool down = true;
    if (h > below) {
        if (h <= above) {
            down = false;
        } else {
            down = below >= above;
            const int space = down ? below : above;
            const int rows = std::max(1, (space - chrome) / std::max(1, row));
            h = std::min(h, chrome + rows * row);
            want.rwidth() += bar;
        }
    }
    h = std::min(h, room.height());
    int y = down ? box.bottom() + 1 : box.top() - h;
    y = std::clamp(y, room.top(), room.bottom() + 1 - h);
    const int w = std::min(want.width(), room.width());
    const int x = std::clamp(box.left(), room.left(), room.right() + 1 - w);
    return QRect(x, y, w, h);
}

}  // namespace

DropDown::DropDown(QWidget* parent) : QComboBox(parent) { setStyle(SharedListStyle()); }

void DropDown::showPopup() {
    // The room decides how many rows show, not a fixed count.
    setMaxVisibleItems(std::max(1, count()));
    QComboBox::showPopup();
    QWidget* popup = view()->window();
    if (popup && popup != window() && popup->isVisible()) fitPopup(popup);
}

void DropDown::fitPopup(QWidget* popup) {
    QAbstractItemView* list = view();
    int rows = 0, row = 0;
    for (int i = 0; i < count(); ++i) {
        const int h = list->sizeHintForRow(i);
        rows += std::max(0, h);
        row = std::max(row, h);
    }
    // The frame and margins around the rows, as the list was laid out with
    // every row and no scroll bar; the scroll bar comes in beside the rows
    // when they do not all fit, and the list widens to show whole names.
    const int chrome = std::max(0, popup->height() - list->viewport()->height());
    const int sides = std::max(0, popup->width() - list->viewport()->width());
    const int bar = list->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, list);
    const int names = list->sizeHintForColumn(modelColumn());
    const QSize want(std::max(popup->width(), sides + names), chrome + rows);

    if (QGraphicsProxyWidget* item = popup->graphicsProxyWidget()) {
        // Embedded: the list is an item of the scene, placed in the
        // coordinates of the item it hangs from.
        QGraphicsProxyWidget* home = window()->graphicsProxyWidget();
        QGraphicsItem* parent = item->parentItem();
        if (!home || !item->scene()) return;
        QRectF shown = home->sceneBoundingRect();
        for (QGraphicsView* v : item->scene()->views())
            if (v->isVisible()) shown &= v->mapToScene(v->viewport()->rect()).boundingRect();
        const QRectF boxInScene =
            home->mapRectToScene(QRectF(mapTo(window(), QPoint(0, 0)), QSizeF(size())));
        const QRectF roomIn = parent ? parent->mapRectFromScene(shown) : shown;
        const QRectF boxIn = parent ? parent->mapRectFromScene(boxInScene) : boxInScene;
        const QRect to = Place(Inside(roomIn), boxIn.toRect(), want, chrome, row, bar);
        popup->resize(to.size());
        item->setPos(to.topLeft());
    } else {
        // A window of its own: inside the box's window and its screen.
        QWidget* top = window();
        QRect room = top->geometry();
        if (const QScreen* s = top->screen()) room &= s->availableGeometry();
        const QRect box(mapToGlobal(QPoint(0, 0)), size());
        popup->setGeometry(Place(room, box, want, chrome, row, bar));
    }
    if (currentIndex() >= 0) list->scrollTo(list->model()->index(currentIndex(), modelColumn()));
}

}  // namespace vorsti
