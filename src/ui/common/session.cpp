#include "ui/common/session.h"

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

void Session::refreshAll() {
    for (Screen* s : screens_) s->sync();
    if (onRefreshed) onRefreshed();
}

}  // namespace vorsti
