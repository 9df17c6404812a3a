#pragma once
// A screen (form) of the game: built once, shown and hidden by the record,
// refreshed from the record after every operation.
#include <QWidget>
#include <vector>

#include "ui/common/session.h"

namespace vorsti {

class Screen : public QWidget {
public:
    Screen(Session& session, const char* name, int widthTwips, int heightTwips, QWidget* parent);

    // Whether the record wants this screen up.
    virtual bool wanted() const = 0;
    // Copies the record into the widgets.
    virtual void refresh() = 0;
    // Keeps what must run while the screen is hidden (its timers) in step
    // with the record; called on every sync, shown or not.
    virtual void follow() {}
    // Shows, hides and raises the screen as the record says, then refreshes.
    void sync();
    // A screen the record has up but that lies whole under another screen
    // up over it is hidden: nothing of it can be seen, so a screen reader
    // must not find it showing. It comes back where it lay once uncovered.
    static void HideCovered(const std::vector<Screen*>& screens);

protected:
    Session& session_;
    GameRecord& g() { return session_.g(); }
    const GameRecord& g() const { return session_.g(); }
    bool act(const std::function<void(Context&)>& op) { return session_.act(op); }

private:
    bool covered_ = false;
};

// 15 twips to a pixel.
constexpr int Px(int twips) { return twips / 15; }

}  // namespace vorsti
