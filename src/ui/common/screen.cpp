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
    if (want && isHidden()) {
        show();
        raise();
    } else if (!want && !isHidden()) {
        hide();
    }
    if (want) refresh();
}

}  // namespace vorsti
