// The yardstick of the start timing: a bare Qt window of the game's size
// with one button, linked to Qt Widgets alone. It prints when the button is
// first painted and its peak memory then, and ends (with --stay it stays up,
// for a reader on the accessibility bus).
#include <time.h>

#include <QApplication>
#include <QPushButton>
#include <QTimer>
#include <cstdio>
#include <fstream>
#include <string>

namespace {

long long NowNs() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1000000000LL + t.tv_nsec;
}

long PeakKb() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0) return std::atol(line.c_str() + 6);
    return -1;
}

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
