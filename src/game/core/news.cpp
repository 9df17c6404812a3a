/*
 * Overwrites the magazine's text with the rumour and makes it visible.
 */
#include "game/core/news.h"

#include <utility>

namespace vorsti {

void PublishRumour(GameRecord& g, std::string text) {
    g.Lehti.Text1 = std::move(text);
    g.Lehti.visible = true;
}

}  // namespace vorsti
