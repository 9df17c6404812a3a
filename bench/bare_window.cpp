// The yardstick of the start timing: a bare Qt window of the game's size
// with one button, linked to Qt Widgets alone. It prints when the button is
// first painted and its peak memory then, and ends (with --stay it stays up,
// for a reader on the accessibility bus).
#include <QApplication>
#include <QPushButton>
#include <QTimer>
#include <cstdio>
#include <string>

#include "start_probe.h"

namespace {

using vorsti::bench::NowNs;
using vorsti::bench::PeakKb;

class Button : public QPushButton {
public:
    Button(const QString& text, QWidget* parent, bool stay)
        : QPushButton(text, parent), stay_(stay) {}

protected:
    void paintEvent(QPaintEvent* e) override {
        QPushButton::paintEvent(e);
        if (seen_) return;
        seen_ = true;
        const long long at = NowNs();
        QTimer::singleShot(0, this, [this, at] {
            std::printf("shown %lld\nhwm %ld\n", at, PeakKb());
            std::fflush(stdout);
            if (!stay_) QApplication::quit();
        });
    }

private:
    bool seen_ = false;
    bool stay_;
};

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Vorsti"));
    window.setFixedSize(800, 600);
    const bool stay = argc > 1 && QByteArray(argv[1]) == "--stay";
    auto* button = new Button(QStringLiteral("Aloita peli"), &window, stay);
    button->setGeometry(460, 170, 260, 36);
    window.show();
    return app.exec();
}
