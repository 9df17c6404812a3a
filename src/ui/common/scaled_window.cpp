#include "ui/common/scaled_window.h"

#include <QCloseEvent>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QKeyEvent>
#include <QScreen>
#include <algorithm>
#include <cmath>

#include "ui/common/stage.h"

namespace vorsti {
namespace {
constexpr qreal kStageWidth = 800;
constexpr qreal kStageHeight = 600;

// In a window of its own, the widget pressed gets the release even when
// nothing took the press: the game's clickable pictures act on the release.
// A scene sends the release only to the item that took the press, so the
// stage's proxy takes every press it is given.
class StageProxy : public QGraphicsProxyWidget {
protected:
    void mousePressEvent(QGraphicsSceneMouseEvent* e) override {
        QGraphicsProxyWidget::mousePressEvent(e);
        e->accept();
    }
};
}  // namespace

ScaledWindow::ScaledWindow(Stage& stage, QWidget* parent) : QGraphicsView(parent), stage_(stage) {
    setObjectName(QStringLiteral("Ikkuna"));
    setWindowTitle(stage.windowTitle());
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setBackgroundBrush(Qt::black);
    setAlignment(Qt::AlignCenter);
    // Pictures are smoothed when scaled; text and drawing are painted at the
    // device's own resolution anyway, through the transform.
    setRenderHints(QPainter::SmoothPixmapTransform | QPainter::TextAntialiasing);
    // Only what changed is painted again: the race's road updates stay small.
    setViewportUpdateMode(QGraphicsView::MinimalViewportUpdate);
    setOptimizationFlags(QGraphicsView::DontSavePainterState);
    setMinimumSize(kMinimum);

    auto* scene = new QGraphicsScene(this);
    scene->setSceneRect(0, 0, kStageWidth, kStageHeight);
    scene->setBackgroundBrush(Qt::black);
    setScene(scene);
    proxy_ = new StageProxy;
    proxy_->setWidget(&stage);
    scene->addItem(proxy_);
    // The stage's widgets take the keyboard (the race's road): the proxy
    // must be able to hold the scene's focus for them.
    proxy_->setFocusPolicy(Qt::StrongFocus);
    proxy_->setPos(0, 0);
    // Embedded, the stage never shows a window of its own.
    stage.show();
    scene->setFocusItem(proxy_);
    fit();
}

ScaledWindow::~ScaledWindow() {
    // The stage belongs to whoever made it, not to the proxy.
    if (proxy_) proxy_->setWidget(nullptr);
}

qreal ScaledWindow::stageScale() const { return transform().m11(); }

QRectF ScaledWindow::stageRect() const {
    return QRectF(mapFromScene(QPointF(0, 0)), mapFromScene(QPointF(kStageWidth, kStageHeight)));
}

QPoint ScaledWindow::fromStage(QPointF stagePoint) const { return mapFromScene(stagePoint); }

QSize ScaledWindow::StartSize(QSize available) {
    if (available.width() <= 0 || available.height() <= 0) return {800, 600};
    const qreal room =
        std::min(available.width() / kStageWidth, available.height() / kStageHeight);
    // A tenth of the screen stays free for the frame and the desktop's bars.
    qreal s = std::floor(room * 0.9 * 4) / 4;
    if (s < 1) s = std::min<qreal>(1, room);
    const QSize size(qRound(kStageWidth * s), qRound(kStageHeight * s));
    return size.expandedTo(kMinimum);
}

void ScaledWindow::resizeForScreen() {
    const QScreen* shown = screen();
    resize(StartSize(shown ? shown->availableGeometry().size() : QSize()));
}

void ScaledWindow::resizeEvent(QResizeEvent* e) {
    QGraphicsView::resizeEvent(e);
    fit();
}

void ScaledWindow::fit() {
    const QSize area = viewport()->size();
    const qreal s = std::min(area.width() / kStageWidth, area.height() / kStageHeight);
    if (!(s > 0)) return;
    setTransform(QTransform::fromScale(s, s));
    centerOn(kStageWidth / 2, kStageHeight / 2);
}

void ScaledWindow::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_F11) {
        if (!e->isAutoRepeat()) {
            if (isFullScreen())
                showNormal();
            else
                showFullScreen();
        }
        e->accept();
        return;
    }
    // The stage's controls first: the race takes Esc as its own key.
    QGraphicsView::keyPressEvent(e);
    if (e->key() == Qt::Key_Escape && !e->isAccepted() && isFullScreen()) {
        showNormal();
        e->accept();
    }
}

void ScaledWindow::closeEvent(QCloseEvent* e) {
    // The window's close button asks the game, as the stage's own would.
    if (!stage_.onCloseRequested) {
        QGraphicsView::closeEvent(e);
        return;
    }
    e->ignore();
    stage_.onCloseRequested();
}

}  // namespace vorsti
