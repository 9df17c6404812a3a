#pragma once
// The game's top-level window: the 800 x 600 stage, unchanged, shown through a
// graphics view that scales it to the largest size the window holds with its
// proportions kept, black bars filling the rest. The stage's widgets stay real
// widgets: they paint through the view's transform at the screen's own
// resolution, and clicks, hovers, drags and keys reach them through the view.
#include <QGraphicsView>
#include <QRectF>
#include <QSize>

class QGraphicsProxyWidget;

namespace vorsti {

class Stage;

class ScaledWindow : public QGraphicsView {
public:
    // The stage must have no parent; the window shows it until the window
    // goes, and never deletes it.
    explicit ScaledWindow(Stage& stage, QWidget* parent = nullptr);
    ~ScaledWindow() override;

    Stage& stage() { return stage_; }
    // How many of the window's pixels one stage pixel takes.
    qreal stageScale() const;
    // Where the stage lies in the window's viewport, in its pixels.
    QRectF stageRect() const;
    // The viewport point over a point of the stage.
    QPoint fromStage(QPointF stagePoint) const;

    // The window's first size on a screen whose free area is `available`:
    // the stage at a whole quarter step of scale that leaves some of the
    // screen free, never below 800 x 600 unless the screen is smaller.
    static QSize StartSize(QSize available);
    static constexpr QSize kMinimum{400, 300};
    // Takes that first size on the screen the window is on.
    void resizeForScreen();

protected:
    void resizeEvent(QResizeEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    // F11 switches full screen and back; Esc leaves it wherever the game
    // itself has no use for Esc.
    void keyPressEvent(QKeyEvent* e) override;

private:
    void fit();

    Stage& stage_;
    QGraphicsProxyWidget* proxy_ = nullptr;
};

}  // namespace vorsti
