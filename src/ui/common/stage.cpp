#include "ui/common/stage.h"

#include <QChildEvent>
#include <QPalette>

namespace vorsti {

Stage::Stage(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Pohja"));
    setWindowTitle(QStringLiteral("Vorsti"));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::black);
    setPalette(pal);
    setAutoFillBackground(true);
    setFixedSize(800, 600);
}

void Stage::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    centreScreens();
}

void Stage::childEvent(QChildEvent* e) {
    QWidget::childEvent(e);
    if (e->added()) centreScreens();
}

void Stage::centreScreens() {
    for (QObject* o : children()) {
        auto* w = qobject_cast<QWidget*>(o);
        if (!w || w->isWindow()) continue;
        w->move((width() - w->width()) / 2, (height() - w->height()) / 2);
    }
}

}  // namespace vorsti
