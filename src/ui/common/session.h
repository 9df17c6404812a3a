#pragma once
// No Q_OBJECT here or in any screen: moc cannot read the game's Finnish
// identifiers, and lambdas connect everything we need.
// The running game on the Qt side: the record, what the rules need, and the
// screens that show it. Every event runs one game operation through act(),
// and every screen is refreshed from the record afterwards.
#include <QObject>
#include <functional>
#include <vector>

#include "game/core/context.h"

namespace vorsti {

class Screen;

class Session : public QObject {
public:
    Session(const Folder& folder, Host& host, Random& random, QObject* parent = nullptr);

    GameRecord& g() { return record_; }
    Context& cx() { return context_; }
    const Folder& folder() const { return folder_; }

    // Runs one operation, then refreshes every screen. An event that arrives
    // while another operation is still running (a message box is open) is
    // dropped, never run inside it. Returns whether the operation ran.
    bool act(const std::function<void(Context&)>& op);
    bool busy() const { return busy_; }

    void addScreen(Screen* s);
    // A screen built the first time the record needs it (to show it, or to
    // run a timer of its own), so that the start builds only what it shows.
    void addScreenOnDemand(std::function<bool(const GameRecord&)> needed,
                           std::function<void()> build);
    // Builds every screen not built yet.
    void buildAllScreens();
    const std::vector<Screen*>& screens() const { return screens_; }
    void refreshAll();

    // Called after every refresh (tests and the stage listen).
    std::function<void()> onRefreshed;

private:
    const Folder& folder_;
    GameRecord record_;
    Context context_;
    struct OnDemand {
        std::function<bool(const GameRecord&)> needed;
        std::function<void()> build;
    };
    void buildScreens(bool all);

    std::vector<Screen*> screens_;
    std::vector<OnDemand> onDemand_;
    bool busy_ = false;
};

}  // namespace vorsti
