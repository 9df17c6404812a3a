/*
 * Runs the intro as session operations: the frame timer, a click, a key or the close button each
 * hands the record the present time. After each one the session calls follow(), which starts or
 * stops the timer, and refresh(), which compares the record with the copies kept here and asks to
 * repaint the parts that differ. load() opens the show and arms the music, which the first paint
 * then starts through the event loop.
 */
#include "ui/intro/anim.h"

#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>

#include "game/intro/anim.h"
#include "ui/common/keyboard.h"
#include "ui/common/pictures.h"
#include "ui/common/stage.h"

namespace vorsti {
namespace {

bool IsModifierOnly(int key) {
    switch (key) {
        case Qt::Key_Shift:
        case Qt::Key_Control:
        case Qt::Key_Meta:
        case Qt::Key_Alt:
        case Qt::Key_AltGr:
        case Qt::Key_CapsLock:
        case Qt::Key_NumLock:
        case Qt::Key_ScrollLock:
        case Qt::Key_Super_L:
        case Qt::Key_Super_R:
            return true;
        default:
            return false;
    }
}

QColor ToQt(const AnimColour& c) { return QColor(c.red, c.green, c.blue); }

}  // namespace

Anim::Anim(Session& session, Stage* stage, Clock clock)
    : Screen(session, "Anim", 12000, 9000, stage), clock_(std::move(clock)) {
    elapsed_.start();
    if (!clock_) clock_ = [this] { return std::int64_t(elapsed_.elapsed()); };
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::black);
    setPalette(pal);
    setFocusPolicy(Qt::StrongFocus);
    KeepsKeyboard(this);
    setAccessibleName(QStringLiteral("Vorsti"));
    font_ = QFont(QStringLiteral("Liberation Sans"));
    font_.setPixelSize(30);
    font_.setBold(true);

    frameTimer_ = new QTimer(this);
    frameTimer_->setObjectName(QStringLiteral("frameTimer"));
    frameTimer_->setTimerType(Qt::PreciseTimer);
    frameTimer_->setInterval(kAnimFrameMs);
    connect(frameTimer_, &QTimer::timeout, this, [this] { frame(); });

    if (stage) {
        // A click on the black round the window (full screen) counts too,
        // and so does the close button.
        stage->installEventFilter(this);
        stage->onCloseRequested = [this] {
            // The time is taken before act(), since an operation queued during a refresh runs
            // later but must carry the moment of the event.
            const std::int64_t t = now();
            act([t](Context& cx) { AnimUnload(cx, t); });
        };
    }
}

bool Anim::wanted() const { return g().Anim.visible; }

void Anim::follow() {
    const AnimState& a = g().Anim;
    const bool run = a.visible && !a.ended;
    // follow() runs after every operation, the timer's own included, and start() on a running
    // timer begins its interval anew; the check keeps the beat steady.
    if (run && !frameTimer_->isActive())
        frameTimer_->start();
    else if (!run && frameTimer_->isActive())
        frameTimer_->stop();
}

void Anim::load() {
    const std::int64_t t = now();
    act([t](Context& cx) { AnimShow(cx, t); });
    setFocus();
    musicPending_ = true;
}

void Anim::startMusic() {
    if (!musicPending_) return;
    // Cleared before the operation runs: several paints may each have queued a call, and only the
    // first may start the music.
    musicPending_ = false;
    act([](Context& cx) { AnimStartMusic(cx); });
}

void Anim::frame() {
    const std::int64_t t = now();
    act([t](Context& cx) { AnimFrame(cx, t); });
}

void Anim::skip() {
    const std::int64_t t = now();
    act([t](Context& cx) { AnimSkip(cx, t); });
}

// Centred across the window's 800 pixels: 220 + 360 + 220.
QRect Anim::pictureRect() { return QRect(220, 15, 360, 270); }

QRect Anim::captionRect() const {
    const AnimState& a = g().Anim;
    return QRect(a.captionX, a.captionY, width() - a.captionX, QFontMetrics(font_).height() + 4);
}

// The place comes from the record in twips, the size from the loaded pixmap in pixels.
QRect Anim::cornerRect() const {
    const AnimState& a = g().Anim;
    return QRect(QPoint(Px(a.Kuva2Left), Px(a.Kuva2Top)), kuva2Pixmap_.size());
}

void Anim::refresh() {
    const AnimState& a = g().Anim;
    if (a.Kuva != kuva_) {
        kuva_ = a.Kuva;
        // Each slide is scaled once, when it comes up.
        const QPixmap pm = LoadPicture(session_.folder(), a.Kuva);
        kuvaPixmap_ = pm.isNull() ? QPixmap()
                                  : pm.scaled(pictureRect().size(), Qt::KeepAspectRatio,
                                              Qt::SmoothTransformation);
        update(pictureRect());
    }
    if (a.Kuva2 != kuva2_ || a.Kuva2Visible != kuva2Visible_ || cornerRect() != kuva2Rect_) {
        // The old place is repainted before kuva2Rect_ is overwritten, or the picture would stay
        // behind where it was; the new place can be worked out only once the new pixmap is in.
        update(kuva2Rect_);
        if (a.Kuva2 != kuva2_) {
            kuva2_ = a.Kuva2;
            kuva2Pixmap_ = LoadPicture(session_.folder(), a.Kuva2);
        }
        kuva2Visible_ = a.Kuva2Visible;
        kuva2Rect_ = cornerRect();
        update(kuva2Rect_);
    }
    if (a.shown != shown_ || a.drawn != drawn_) {
        // A fade step changes the colour alone; the accessible name is touched only with the text,
        // so a screen reader is not given the same caption again at each step.
        if (a.shown != shown_) {
            shown_ = a.shown;
            const QString heard = QString::fromStdString(shown_).trimmed();
            setAccessibleName(heard.isEmpty() ? QStringLiteral("Vorsti") : heard);
        }
        drawn_ = a.drawn;
        update(captionRect());
    }
}

void Anim::paintEvent(QPaintEvent* /*e*/) {
    // Opening the audio device and the module takes a while: the music
    // starts once the first picture is on the screen, not before.
    if (musicPending_) QTimer::singleShot(0, this, [this] { startMusic(); });
    QPainter p(this);
    if (!kuvaPixmap_.isNull()) {
        const QRect r = pictureRect();
        // Centred in the frame: a square picture is scaled to 270 x 270 and lands 45 pixels in, at
        // x 265.
        p.drawPixmap(r.x() + (r.width() - kuvaPixmap_.width()) / 2,
                     r.y() + (r.height() - kuvaPixmap_.height()) / 2, kuvaPixmap_);
    }
    if (kuva2Visible_ && !kuva2Pixmap_.isNull()) p.drawPixmap(kuva2Rect_.topLeft(), kuva2Pixmap_);
    // The caption on the black below the picture, in the colour the fade has
    // reached: fading to the background wipes it out.
    if (!shown_.empty()) {
        p.setFont(font_);
        p.setPen(ToQt(drawn_));
        p.drawText(captionRect(), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                   QString::fromStdString(shown_));
    }
}

void Anim::mousePressEvent(QMouseEvent* e) {
    // Accepted, so the click does not go on to the stage, whose filter would skip a second time.
    e->accept();
    skip();
}

void Anim::keyPressEvent(QKeyEvent* e) {
    // Left to the base class, which ignores the key and so lets it pass to the stage; the filter
    // there makes the same two tests, so a repeat ends nothing.
    if (e->isAutoRepeat() || IsModifierOnly(e->key())) {
        QWidget::keyPressEvent(e);
        return;
    }
    e->accept();
    skip();
}

bool Anim::eventFilter(QObject* watched, QEvent* e) {
    if (watched == parent() && e->type() == QEvent::MouseButtonPress) {
        skip();
        return true;
    }
    // A key the stage gets while the window has lost the focus counts too.
    if (watched == parent() && e->type() == QEvent::KeyPress) {
        const auto* k = static_cast<QKeyEvent*>(e);
        if (!k->isAutoRepeat() && !IsModifierOnly(k->key())) {
            skip();
            return true;
        }
    }
    return Screen::eventFilter(watched, e);
}

}  // namespace vorsti
