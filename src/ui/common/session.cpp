#include "ui/common/session.h"

#include <algorithm>

#include "ui/common/screen.h"

namespace vorsti {

Session::Session(const Folder& folder, Host& host, Random& random, QObject* parent)
    : QObject(parent), folder_(folder), context_{record_, random, host, folder} {}

bool Session::act(const std::function<void(Context&)>& op) {
    if (busy_) return false;
    busy_ = true;
    op(context_);
    busy_ = false;
    refreshAll();
    return true;
}

void Session::addScreen(Screen* s) { screens_.push_back(s); }

void Session::addScreenOnDemand(std::function<bool(const GameRecord&)> needed,
                                std::function<void()> build) {
    onDemand_.push_back({std::move(needed), std::move(build)});
}

void Session::buildAllScreens() { buildScreens(true); }

void Session::buildScreens(bool all) {
    // One at a time and taken off the list first: a screen being built may
    // look at the list again.
    for (;;) {
        const auto it = std::find_if(onDemand_.begin(), onDemand_.end(),
                                     [&](const OnDemand& d) { return all || d.needed(record_); });
        if (it == onDemand_.end()) return;
        const std::function<void()> build = std::move(it->build);
        onDemand_.erase(it);
        build();
    }
}

void Session::refreshAll() {
    buildScreens(false);
    // By index: a screen built meanwhile joins the end of the list.
    for (std::size_t i = 0; i < screens_.size(); ++i) screens_[i]->sync();
    if (onRefreshed) onRefreshed();
}

}  // namespace vorsti
