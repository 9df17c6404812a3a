#include "ui/common/screen.h"

namespace vorsti {

Screen::Screen(Session& session, const char* name, int widthTwips, int heightTwips,
               QWidget* parent)
    : QWidget(parent), session_(session) {
    setObjectName(QString::fromUtf8(name));
    setFixedSize(Px(widthTwips), Px(heightTwips));
    setAutoFillBackground(true);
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
