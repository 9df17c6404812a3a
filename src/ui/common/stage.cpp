#include "ui/common/stage.h"

#include <QChildEvent>
#include <QCloseEvent>
#include <QPalette>
#include <QTimer>
#include <utility>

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

namespace {

class FirstPaintWatch : public QObject {
public:
    FirstPaintWatch(QWidget* w, std::function<void()> then) : QObject(w), then_(std::move(then)) {
        w->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (e->type() == QEvent::Paint && !seen_) {
            seen_ = true;
            watched->removeEventFilter(this);
            // After the paint and whatever else the loop has waiting.
            QTimer::singleShot(0, this, [this] {
                const std::function<void()> then = std::move(then_);
                deleteLater();
                try {
                    then();
                } catch (...) {
                    // Work that could wait cannot stop the game.
                }
            });
        }
        return false;
    }

private:
    std::function<void()> then_;
    bool seen_ = false;
};

}  // namespace

void AfterFirstPaint(QWidget* w, std::function<void()> then) {
    new FirstPaintWatch(w, std::move(then));
}

void CloseThroughGame(Stage& stage, Session& session) {
    // While another operation is running (a message box is open) the close
    // is dropped like any other event, and the window stays.
    stage.onCloseRequested = [&session] { session.act(CloseRequested); };
}

}  // namespace vorsti
