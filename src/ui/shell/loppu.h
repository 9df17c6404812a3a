#pragma once
// The completion screen `Loppu`: what completing the game at this difficulty
// means, and the two ways on, going on one level harder or ending the
// program. It has no close box; the window's own close button asks the quit
// question as everywhere in a game.
#include <QPlainTextEdit>
#include <QPushButton>

#include "ui/common/screen.h"

namespace vorsti {

class Loppu : public Screen {
public:
    Loppu(Session& session, QWidget* stage);

    bool wanted() const override;
    void refresh() override;

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    QPushButton* button(const char* name, std::string_view text, int x, int y, int w);
    // The top-ten table comes up over this screen, never under it.
    void keepToptenOnTop();

    QPlainTextEdit* Lopputext_;
};

}  // namespace vorsti
