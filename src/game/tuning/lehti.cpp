/*
 * Runs the magazine: buying an issue draws a picture, one news item that fits the career, the
 * postage and a random list of ads. Choosing an ad copies its item and price into text fields and
 * adds up the total, and ordering reads that total back, charges it and delivers the goods. The
 * text fields of `LehtiState` thus carry the order from one step to the next, so an ad has to be
 * chosen before it can be ordered.
 */
#include "game/tuning/lehti.h"

#include <string>
#include <vector>

#include "game/core/numbers.h"
#include "game/core/sound.h"
#include "game/money/money.h"

namespace vorsti {

namespace {

constexpr int kBuySound = 1;
constexpr int kCloseSound = 1;
constexpr int kPanelSound = 2;
constexpr int kOrderSound = 4;
// One of these is drawn per issue and then applies to whichever ad is chosen from it.
constexpr std::array<int, 3> kPostage = {30, 50, 80};
constexpr std::int32_t kNewTyres = 15;

#include "game/tuning/lehti_tables.inc"

// The search goes on after the inserted text, so a replacement that contains the placeholder
// itself cannot loop for ever. `what` must not be empty, as an empty pattern matches at every
// position.
void ReplaceAll(std::string& s, std::string_view what, std::string_view with) {
    for (std::size_t at = s.find(what); at != std::string::npos;
         at = s.find(what, at + with.size()))
        s.replace(at, what.size(), with);
}

// Tells whether news item `n`, counted from 1, fits the career now. Several may fit at once: in
// 1974 both 8 and 14 do.
bool Holds(const GameRecord& g, int n) {
    const auto ajoja = g.Ajoja;
    const auto vuosi = g.Vuosi;
    switch (n) {
        case 1:
            return ajoja < 2;
        case 2:
            return ajoja > 2 && ajoja < 5;
        case 3:
            return ajoja > 5 && ajoja < 8;
        case 4:
            return ajoja > 8;
        case 5:
            return NumberOr0(g.Vorsti.voitto) > NumberOr0(g.Vorsti.tappio);
        case 6:
            return g.Vorsti.ilokaasu.value == 1;
        // Only the whole bars count: 1,8 bar is not enough, 2 is.
        case 7:
            return static_cast<double>(Int(NumberOr0(g.Säädöt.bar))) > 1.2;
        case 8:
            return vuosi == 1974;
        case 9:
            return vuosi == 1976;
        case 10:
            return vuosi == 1977;
        case 11:
            return vuosi == 1979;
        case 12:
            return vuosi == 1984;
        case 13:
            return vuosi < 1970;
        case 14:
            return vuosi >= 1971 && vuosi <= 1979;
        case 15:
            return vuosi >= 1981 && vuosi <= 1989;
        case 16:
            return vuosi > 1990;
        case 18:
            return g.Vorsti.Cuppi;
        default:
            // Item 17 and those after 18 have no condition. They guarantee that the drawing loop
            // in `BuyLehti` can find something whatever the state of the career, so at least one
            // such item must remain.
            return n >= 17 && n <= kNewsCount;
    }
}

}  // namespace

// Ads are counted from 1. A number outside the table makes `at` throw, 0 included, since 0 - 1
// wraps to a huge index.
const Ad& AdNumber(int a) { return kAds.at(static_cast<std::size_t>(a - 1)); }

// The displayed text is the ad's only key, so two ads with the same text would both lead to the
// first one.
const Ad* FindAd(std::string_view text) {
    for (const Ad& ad : kAds)
        if (ad.text == text) return &ad;
    return nullptr;
}

std::string NewsItem(const GameRecord& g, int n, int w) {
    // Both numbers start at 1 and are checked before they index the tables. The empty result also
    // stands for an item that does not fit, which `BuyLehti` takes as a sign to draw again.
    if (n < 1 || n > kNewsCount || w < 1 || w > static_cast<int>(kNewsWords.size()) || !Holds(g, n))
        return {};
    std::string text(kNews[static_cast<std::size_t>(n - 1)]);
    // The words go in as they are, lower case even at the start of a sentence.
    ReplaceAll(text, "{W}", kNewsWords[static_cast<std::size_t>(w - 1)]);
    ReplaceAll(text, "{D}", g.Divisioona);
    // The team name goes in last, so a "{W}" or "{D}" inside it stays as written.
    ReplaceAll(text, "{T}", g.Vorsti.Kuski);
    return text;
}

// Follows the same flags that enable the lists on the parts screen, so the magazine does not
// advertise a kind of part whose list is disabled.
bool AdAvailable(const GameRecord& g, int a) {
    switch (AdNumber(a).needs) {
        case AdNeeds::rearAxles:
            return g.Tekniikka.Combo6Enabled;
        case AdNeeds::turbos:
            return g.Tekniikka.Combo7Enabled;
        case AdNeeds::coolers:
            return g.Tekniikka.Combo8Enabled;
        case AdNeeds::nothing:
            break;
    }
    return true;
}

void BuyLehti(Context& cx) {
    GameRecord& g = cx.g;
    LehtiState& l = g.Lehti;
    PlayMenuSound(cx, kBuySound);
    Spend(g, kMagazinePrice);
    l.kuva = "/kuvat/lehti/kuva" + std::to_string(cx.random.pick(4)) + ".png";

    l.Text1.clear();
    // Draws both the item and the word again until an item fits.
    while (l.Text1.empty()) {
        const int n = cx.random.pick(kNewsCount);
        const int w = cx.random.pick(static_cast<int>(kNewsWords.size()));
        l.Text1 = NewsItem(g, n, w);
    }

    l.visible = true;
    l.Myyntipalsta = false;
    l.Myynti.clear();
    // `pick` counts from 1, hence the - 1 for the array index. The amount is kept as text, and
    // `ChooseAd` turns it back into a number.
    l.Postimaksu = std::to_string(kPostage[static_cast<std::size_t>(cx.random.pick(3) - 1)]);

    // Ads are drawn until the stop number comes up 1; an attempt may add
    // nothing, and an ad may come twice.
    for (;;) {
        const int a = cx.random.pick(kAdCount);
        const int stop = cx.random.pick(6);
        if (AdAvailable(g, a)) l.Myynti.emplace_back(AdNumber(a).text);
        // Tested after the ad is added, so the last round still counts. If the first round stops
        // on an ad that is not available, the list stays empty.
        if (stop == 1) break;
    }
}

bool MagazineInView(const GameRecord& g) {
    return g.Lehti.visible && !g.tie.visible && !g.pitkä.visible;
}

void ChooseAd(Context& cx, int index) {
    LehtiState& l = cx.g.Lehti;
    // An index outside the list, such as -1 for no selection, leaves the earlier choice as it was.
    if (index < 0 || static_cast<std::size_t>(index) >= l.Myynti.size()) return;
    const Ad* ad = FindAd(l.Myynti[static_cast<std::size_t>(index)]);
    if (!ad) return;
    l.Osa = std::string(ad->item);
    l.Hinta = std::to_string(ad->price);
    // `OrderAd` charges what it reads back from this text, so the format must stay one that
    // `NumberOr0` understands. Postage "50" and a price of 400 give 450.
    l.Yhteensä = FormatNumber(Int(NumberOr0(l.Postimaksu)) + Int(NumberOr0(l.Hinta)));
}

void OrderAd(Context& cx) {
    GameRecord& g = cx.g;
    LehtiState& l = g.Lehti;
    PlayMenuSound(cx, kOrderSound);
    const std::int64_t total = Int(NumberOr0(l.Yhteensä));
    // Having exactly the total is enough. This comes before any money or goods move, so a refused
    // order changes nothing.
    if (g.Raha < total) {
        cx.host.message(std::string(kCannotAffordAd));
        return;
    }
    // Nothing chosen yet, or the choice already ordered.
    if (l.Osa.empty() || l.Osa == "??") return;
    Spend(g, total);

    std::vector<std::string>& store = g.Tekniikka.osat;
    VorstiState& v = g.Vorsti;
    // Machining jobs come ticked, free of the workshop's price.
    if (l.Osa == "Kartaani ja vauhtipyörä") {
        v.vauhtipyörä.value = 1;
        // The ad itself is not tied to this flag here, so the flywheel is ticked in any case and
        // `kartaani` only when rear axles are enabled.
        if (g.Tekniikka.Combo6Enabled) v.kartaani.value = 1;
    } else if (l.Osa == "Tuplalevy kytkin") {
        v.kytkin.value = 1;
    } else if (l.Osa == "Takomännät") {
        v.männät.value = 1;
    } else if (l.Osa == "Vanteet ja kumet") {
        // One ad yields two separate spare parts, so that each can be fitted on its own.
        store.emplace_back("14´-Peltivanteet");
        store.emplace_back("185 Normaalikumet");
        g.Rengaskunto = kNewTyres;
    } else {
        if (l.Osa == "225 Normaalikumet") g.Rengaskunto = kNewTyres;
        // The ad's item text becomes the spare part's name as it stands, so it must match the name
        // the parts code looks up. An ad for a machining job needs its own branch above, or it
        // would land here as a part.
        store.push_back(l.Osa);
    }
    // The total is left standing, so it is the empty `Osa` that keeps a second press from charging
    // again.
    l.Osa.clear();
    l.Hinta = "0";
    cx.host.message(std::string(kAdOrdered));
}

void ToggleMyyntipalsta(Context& cx) {
    PlayMenuSound(cx, kPanelSound);
    cx.g.Lehti.Myyntipalsta = !cx.g.Lehti.Myyntipalsta;
}

void OpenOstopalsta(Context& cx) {
    PlayMenuSound(cx, kPanelSound);
    cx.g.Lehti.Ostopalsta = true;
}

void CloseOstopalsta(Context& cx) {
    PlayMenuSound(cx, kCloseSound);
    cx.g.Lehti.Ostopalsta = false;
}

void CloseLehti(Context& cx) {
    PlayMenuSound(cx, kCloseSound);
    LehtiState& l = cx.g.Lehti;
    l.Myyntipalsta = false;
    // `BuyLehti` resets only `Myyntipalsta`, so without this line an open `Ostopalsta` would still
    // be open in the next issue.
    l.Ostopalsta = false;
    l.visible = false;
}

}  // namespace vorsti
