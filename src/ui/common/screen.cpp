/*
 * Decides which screens are visible in two passes that share covered_: sync() shows a wanted
 * screen unless it was found covered before, and HideCovered(), run by the session once all have
 * synced, works out the covering afresh from the stacking order. A screen joins the session as it
 * is built and stays hidden until then.
 */
#include "ui/common/screen.h"

#include "ui/common/keyboard.h"

namespace vorsti {

Screen::Screen(Session& session, const char* name, int widthTwips, int heightTwips, QWidget* parent)
    : QWidget(parent), session_(session) {
    setObjectName(QString::fromUtf8(name));
    setFixedSize(Px(widthTwips), Px(heightTwips));
    // Centred now: the stage centres its children as they are added, which is
    // before a screen built during play knows its size.
    if (parent) move((parent->width() - width()) / 2, (parent->height() - height()) / 2);
    setAutoFillBackground(true);
    UseKeyboard();
    hide();
    session.addScreen(this);
}

void Screen::sync() {
    follow();
    const bool want = wanted();
    // Cleared on closing; left set, it would keep the next opening from showing and raising the
    // screen here.
    if (!want) covered_ = false;
    if (want && isHidden() && !covered_) {
        show();
        raise();
    } else if (!want && !isHidden()) {
        hide();
    }
    if (want) refresh();
}

void Screen::HideCovered(const std::vector<Screen*>& screens) {
    for (Screen* s : screens) {
        if (!s->wanted() || !s->parentWidget()) continue;
        // Later siblings lie on top.
        const QObjectList& stack = s->parentWidget()->children();
        const qsizetype at = stack.indexOf(s);
        bool covered = false;
        for (Screen* over : screens) {
            // The covering screen must come later in the stack, so two screens of equal size
            // cannot hide each other.
            if (over != s && over->parentWidget() == s->parentWidget() && over->wanted() &&
                stack.indexOf(over) > at && over->geometry().contains(s->geometry())) {
                covered = true;
                break;
            }
        }
        if (covered == s->covered_) continue;
        s->covered_ = covered;
        s->setVisible(!covered);
    }
}

}  // namespace vorsti
