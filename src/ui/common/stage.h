#pragma once
// The black backdrop `Pohja` with every screen centred on it, always
// 800 x 600; the programs show it through the scaled window.
#include <QWidget>
#include <functional>

namespace vorsti {

class Session;

class Stage : public QWidget {
public:
    explicit Stage(QWidget* parent = nullptr);

    // The window's close button asks the game instead of ending at once.
    std::function<void()> onCloseRequested;

protected:
    void resizeEvent(QResizeEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void childEvent(QChildEvent* e) override;

private:
    void centreScreens();
};

// Runs `then` once, as soon as the event loop is free after the first paint
// of `w`: for work the window need not wait for.
void AfterFirstPaint(QWidget* w, std::function<void()> then);

// Every close of the window, whatever screen or panel shows, goes through the
// game's one close rule as an operation of the session.
void CloseThroughGame(Stage& stage, Session& session);

}  // namespace vorsti
