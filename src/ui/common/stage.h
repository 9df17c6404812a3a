#pragma once
// The one top-level window: the black backdrop `Pohja` with every screen
// centred on it.
#include <QWidget>

namespace vorsti {

class Stage : public QWidget {
public:
    explicit Stage(QWidget* parent = nullptr);

protected:
    void resizeEvent(QResizeEvent* e) override;
    void childEvent(QChildEvent* e) override;

private:
    void centreScreens();
};

}  // namespace vorsti
