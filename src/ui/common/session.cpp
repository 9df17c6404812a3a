#include "ui/common/session.h"

#include <exception>
#include <string>

#include "ui/common/screen.h"

namespace vorsti {

Session::Session(const Folder& folder, Host& host, Random& random, QObject* parent)
    : QObject(parent), folder_(folder), context_{record_, random, host, folder} {}

bool Session::act(const Operation& op) {
    if (refreshing_) {
        pending_.push_back(op);
        return true;
    }
    if (busy_) return false;
    busy_ = true;
    {
        GameRecord before = record_;
        try {
            op(context_);
        } catch (const std::exception& e) {
            record_ = std::move(before);
            report(e.what());
        } catch (...) {
            record_ = std::move(before);
            report(nullptr);
        }
    }
    refreshScreens();
    busy_ = false;
    runPending();
    return true;
}

void Session::addScreen(Screen* s) { screens_.push_back(s); }

void Session::refreshAll() {
    if (refreshing_) return;
    refreshScreens();
    if (!busy_) runPending();
}

void Session::refreshScreens() {
    refreshing_ = true;
    try {
        for (Screen* s : screens_) s->sync();
        if (onRefreshed) onRefreshed();
    } catch (const std::exception& e) {
        refreshing_ = false;
        report(e.what());
    } catch (...) {
        refreshing_ = false;
        report(nullptr);
    }
    refreshing_ = false;
}

void Session::runPending() {
    while (!pending_.empty() && !busy_) {
        const Operation next = std::move(pending_.front());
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
