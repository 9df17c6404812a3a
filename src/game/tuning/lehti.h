#pragma once
// The magazine `Lehti`: bought from the hub, it brings one news item that
// fits the season, the team and the year, four pictures to choose from and
// a fresh page of classified ads to order from by post. It also carries the
// player's own parts listed for sale (the parts screen puts them there) and
// shows the rumours other screens publish about the team (`core/news.h`).
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "game/core/context.h"

namespace vorsti {

inline constexpr std::int32_t kMagazinePrice = 10;
inline constexpr int kNewsCount = 30;
inline constexpr int kAdCount = 29;

inline constexpr std::array<std::string_view, 6> kNewsWords = {
    "fanit", "yleisö", "kriitikot", "ihmiset", "asiantuntijat", "toiset kilpailijat"};

inline constexpr std::string_view kCannotAffordAd = "Ei sinulla ole varaa tilata tuota osaa...";
inline constexpr std::string_view kAdOrdered = "Tilasit juuri osat...";

// What must be on sale for an ad to appear.
enum class AdNeeds { nothing, rearAxles, turbos, coolers };

struct Ad {
    std::string_view text;  // as the list shows it
    std::string_view item;  // what the post brings
    int price;
    AdNeeds needs;
};

// Ad 1 to 29.
const Ad& AdNumber(int a);
// The ad a list line shows; null when it is none of them.
const Ad* FindAd(std::string_view text);

// News item n (1 to 30) as it reads for this game with word w (1 to 6), or
// empty when its condition does not hold.
std::string NewsItem(const GameRecord& g, int n, int w);
// Whether ad a (1 to 29) can be listed for this car.
bool AdAvailable(const GameRecord& g, int a);

// Hub `Command19`: buys an issue for 10 mk whatever the balance.
void BuyLehti(Context& cx);
// Whether the magazine is in front of the player: up, and no race screen in
// front of it. A story a race brings waits until its result is closed, so the
// player reads how the race went before what the papers make of it.
bool MagazineInView(const GameRecord& g);

// Choosing line `index` of `Myynti`.
void ChooseAd(Context& cx, int index);
// `Command3` "Tilaa osa".
void OrderAd(Context& cx);
// `Command2` "Myyntipalsta" shows or hides the ads.
void ToggleMyyntipalsta(Context& cx);
// `Command5` "Omat osat" and its `Command4` "Sulje".
void OpenOstopalsta(Context& cx);
void CloseOstopalsta(Context& cx);
// `Command1` "Poistu".
void CloseLehti(Context& cx);

}  // namespace vorsti
