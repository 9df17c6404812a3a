#pragma once
// The intro's one window `Anim`: the slide picture, the corner picture and
// the fading caption, painted from the record. A steady frame timer runs the
// intro's operation with the time since the start; a click or a key anywhere
// on the stage ends the show.
#include <QElapsedTimer>
#include <QFont>
#include <QPixmap>
#include <QTimer>
#include <cstdint>
#include <functional>

#include "ui/common/screen.h"

namespace vorsti {

class Stage;

// Frames a second the window draws the fades at.
inline constexpr int kAnimFrameMs = 16;

class Anim : public Screen {
public:
    // `clock` gives the intro's time in milliseconds; by default the time
    // since the window was built.
    using Clock = std::function<std::int64_t()>;
    Anim(Session& session, Stage* stage, Clock clock = {});

    bool wanted() const override;
    void refresh() override;
    void follow() override;

    // `Anim` Load: the display mode and the first picture; the music
    // follows the first paint (or `startMusic`, whichever comes first).
    void load();
    void startMusic();
    // Runs the intro up to the present moment; the frame timer calls it.
    void frame();
    std::int64_t now() const { return clock_(); }

    // Where the slide picture and the caption are drawn, in pixels.
    static QRect pictureRect();
    QRect captionRect() const;

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;
    // Tab ends the show like any other key.
    bool focusNextPrevChild(bool) override { return false; }

private:
    void skip();
    QRect cornerRect() const;

    QElapsedTimer elapsed_;
    Clock clock_;
    QTimer* frameTimer_;
    QFont font_;
    // What the window shows now, to repaint only what changed.
    Picture kuva_;
    QPixmap kuvaPixmap_;
    Picture kuva2_;
    QPixmap kuva2Pixmap_;
    bool kuva2Visible_ = false;
    QRect kuva2Rect_;
    std::string shown_;
    AnimColour drawn_;
    bool musicPending_ = false;
};

}  // namespace vorsti
