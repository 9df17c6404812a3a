#pragma once
// The running game on the Qt side: the record, what the rules need, and the
// screens that show it. Every event runs one game operation through act(),
// and every screen is refreshed from the record afterwards.
// No Q_OBJECT here or in any screen: moc cannot read the game's Finnish
// identifiers, and lambdas connect everything we need.
#include <QObject>
#include <deque>
#include <functional>
#include <string_view>
#include <vector>

#include "game/core/context.h"

namespace vorsti {

class Screen;

// Shown when an operation fails with an exception; the game goes on from the
// state before that operation.
inline constexpr std::string_view kOperationFailed =
    "Vorstipeli kohtasi virheen eikä voinut viedä toimintoa loppuun. Toiminto peruttiin, ja peli "
    "jatkuu siitä, mihin jäit.";

class Session : public QObject {
public:
    using Operation = std::function<void(Context&)>;

    Session(const Folder& folder, Host& host, Random& random, QObject* parent = nullptr);

    GameRecord& g() { return record_; }
    Context& cx() { return context_; }
    const Folder& folder() const { return folder_; }

    // Runs one operation, then refreshes every screen; the refresh belongs to
    // the operation. An event that arrives while another operation is still
    // running (a message box is open) is dropped, never run inside it. One
    // that the refresh itself delivers (a widget coming up under the pointer)
    // waits and runs right after, as an operation of its own. Returns whether
    // the operation ran or will run.
    //
    // No exception leaves act(). An operation that throws is undone: the
    // record goes back to the copy taken before it (a copy costs a few
    // microseconds against race ticks of 5 ms and more, see
    // bench/session_bench.cpp), a message says so and the game goes on.
    // What the operation already asked of the host (a sound, a message)
    // stays done.
    bool act(const Operation& op);
    bool busy() const { return busy_; }

    void addScreen(Screen* s);
    // A screen built the first time the record needs it (to show it, or to
    // run a timer of its own), so that the start builds only what it shows.
    void addScreenOnDemand(std::function<bool(const GameRecord&)> needed,
                           std::function<void()> build);
    // Builds every screen not built yet.
    void buildAllScreens();
    // Builds the first screen offered and not built yet, ahead of its need;
    // false when every screen is built. Never inside an operation or a
    // refresh: then nothing is built and the answer is true. A build that
    // throws leaves the screen to be built at its opening.
    bool buildNextScreen();
    bool everyScreenBuilt() const { return onDemand_.empty(); }
    const std::vector<Screen*>& screens() const { return screens_; }
    void refreshAll();

    // Called after every refresh (tests and the stage listen).
    std::function<void()> onRefreshed;

private:
    void refreshScreens();
    void runPending();
    // Runs `work`; if it throws, `undo` runs and the player is told, and the
    // game goes on.
    template <typename Work, typename Undo>
    void guarded(Work&& work, Undo&& undo);
    void report(const char* what);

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
    std::deque<Operation> pending_;
    bool busy_ = false;
    bool refreshing_ = false;
};

}  // namespace vorsti
