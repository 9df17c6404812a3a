#include "ui/common/session.h"

#include <algorithm>
#include <exception>
#include <string>

#include "ui/common/keyboard.h"
#include "ui/common/screen.h"

namespace vorsti {

Session::Session(const Folder& folder, Host& host, Random& random, QObject* parent)
    : QObject(parent), folder_(folder), context_{record_, random, host, folder} {}

template <typename Work, typename Undo>
void Session::guarded(Work&& work, Undo&& undo) {
    try {
        work();
    } catch (const std::exception& e) {
        undo();
        report(e.what());
    } catch (...) {
        undo();
        report(nullptr);
    }
}

bool Session::act(const Operation& op) {
    // Tested before busy_, because both flags are set during the refresh inside act(); the other
    // order would drop the events that should wait.
    if (refreshing_) {
        pending_.push_back(op);
        return true;
    }
    if (busy_) return false;
    busy_ = true;
    {
        GameRecord before = record_;
        guarded([&] { op(context_); }, [&] { record_ = std::move(before); });
    }
    refreshScreens();
    busy_ = false;
    runPending();
    return true;
}

void Session::addScreen(Screen* s) { screens_.push_back(s); }

void Session::addScreenOnDemand(std::function<bool(const GameRecord&)> needed,
                                std::function<void()> build) {
    onDemand_.push_back({std::move(needed), std::move(build)});
}

void Session::buildAllScreens() { buildScreens(true); }

bool Session::buildNextScreen() {
    if (onDemand_.empty()) return false;
    if (busy_ || refreshing_) return true;
    // Taken off the list first, as at an opening; put back when the build
    // fails, so that the screen is built at its opening after all.
    OnDemand next = std::move(onDemand_.front());
    onDemand_.erase(onDemand_.begin());
    try {
        next.build();
    } catch (...) {
        onDemand_.insert(onDemand_.begin(), std::move(next));
        throw;
    }
    return !onDemand_.empty();
}

void Session::buildScreens(bool all) {
    // One at a time and taken off the list first: a screen being built may
    // look at the list again.
    for (;;) {
        const auto it = std::find_if(onDemand_.begin(), onDemand_.end(),
                                     [&](const OnDemand& d) { return all || d.needed(record_); });
        if (it == onDemand_.end()) return;
        // Moved out before the erase, which destroys the entry; the search then starts afresh,
        // since build() may have changed the list.
        const std::function<void()> build = std::move(it->build);
        onDemand_.erase(it);
        build();
    }
}

void Session::refreshAll() {
    if (refreshing_) return;
    refreshScreens();
    // Inside a running operation the queue is left alone; that act() empties it at its end.
    if (!busy_) runPending();
}

void Session::refreshScreens() {
    refreshing_ = true;
    guarded(
        [this] {
            buildScreens(false);
            // By index: a screen built meanwhile joins the end of the list.
            for (std::size_t i = 0; i < screens_.size(); ++i) screens_[i]->sync();
            Screen::HideCovered(screens_);
            FocusScreenOnTop(screens_);
            if (onRefreshed) onRefreshed();
        },
        [this] { refreshing_ = false; });
    refreshing_ = false;
}

void Session::runPending() {
    while (!pending_.empty() && !busy_) {
        const Operation next = std::move(pending_.front());
        // Taken off before it runs, because act() calls runPending() again at its end and would
        // otherwise run it twice.
        pending_.pop_front();
        act(next);
    }
}

void Session::report(const char* what) {
    std::string text(kOperationFailed);
    if (what && *what) text += std::string("\n\n(") + what + ")";
    // No event runs while the box is open.
    const bool wasBusy = busy_;
    busy_ = true;
    try {
        context_.host.message(text, "Vorstipeli", Buttons::Ok, Icon::Stop);
    } catch (...) {
        // Nothing more can be said; the game goes on.
    }
    busy_ = wasBusy;
}

}  // namespace vorsti
