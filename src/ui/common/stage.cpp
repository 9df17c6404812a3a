#include "ui/common/stage.h"

#include <QChildEvent>
#include <QCloseEvent>
#include <QPalette>

#include "game/shell/vorsti.h"
#include "ui/common/accessible.h"
#include "ui/common/session.h"

namespace vorsti {

Stage::Stage(QWidget* parent) : QWidget(parent) {
    InstallGameAccessibility();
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

void Stage::closeEvent(QCloseEvent* e) {
    if (!onCloseRequested) {
        QWidget::closeEvent(e);
        return;
    }
    // The game ends through its own quit, which asks first; the window
    // stays until the host ends the program.
    e->ignore();
    onCloseRequested();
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

void CloseThroughGame(Stage& stage, Session& session) {
    // While another operation is running (a message box is open) the close
    // is dropped like any other event, and the window stays.
    stage.onCloseRequested = [&session] { session.act(CloseRequested); };
}

}  // namespace vorsti
