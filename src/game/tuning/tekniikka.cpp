/*
 * Moves parts between the shop's offer lists, the player's store osat, the slots of the car and
 * the magazine's listings. ChooseOffer and ChooseSpare put a name in text2 and a price in hinta,
 * and text2Tag tells whose part it is: "0" for the shop's, "1" for the player's own. Buying and
 * selling then act on that shared choice, so a choice has to come first. A part that enters a slot
 * goes through FitIntoSlot, which also resets the machining and settings tied to it. Fitting and
 * selling end in ClearChoice, which moves on to the first spare left.
 */
#include "game/tuning/tekniikka.h"

#include <array>
#include <cstdlib>

#include "game/core/news.h"
#include "game/core/numbers.h"
#include "game/core/sound.h"
#include "game/money/money.h"
#include "game/tuning/fixed_offer_lists.h"
#include "game/tuning/saadot.h"

namespace vorsti {

namespace {

using C = PartCategory;

constexpr int kOpenCloseSound = 1;
constexpr int kChooseSound = 2;
constexpr int kTradeSound = 4;

constexpr std::string_view kNoCarNoParts = "Sinulla ei ole autoa eikä varastossa osia...";
constexpr std::string_view kCoolerNeedsTurbo = "Mitä sinä coolerilla ilman turboa???";
constexpr std::string_view kHeaderWithTurbo = "Et voi asentaa peltisarjaa turbon kanssa!!";
constexpr std::string_view kTurboWithHeader = "Et voi asentaa turboa peltisarjan kanssa!!";
constexpr std::string_view kNoMoney = "Ei sinulla ole varaa!!";
constexpr std::string_view kNoCar = "Eihän sinulla ole edes autoa!";
constexpr std::string_view kNothingChosen = "Ei ole järkeä maksaa tyhjästä";
constexpr std::string_view kOwnPart = "Etkai sinä nyt itseltäsi osia osta?!?!";
constexpr std::string_view kBought = "Osa ostettu";
constexpr std::string_view kNoneSelected = "Ei ole yhtään osaa valittuna";
constexpr std::string_view kNothingToRemove = "Ei ole mitään irroitettavaa";
constexpr std::string_view kFrontWheelDrive = "No eikai etuvetosten (perää) kukaan osta";
constexpr std::string_view kHifi = "Auto hi-fi laitteet";
constexpr std::string_view kHifiRemoved = "Auto hi-fi laitteisto irroitettu ja lisätty osiin";
constexpr std::string_view kNoHifi = "Ei ole stereoita!!";
// The 6 is written into the text, while the checks compare with kMagazineListings, so the two must
// be changed together.
constexpr std::string_view kMagazineFull =
    "Sinulla on lehdessä jo 6 ilmoitusta. Odota ensin että ne ostetaan..";
constexpr std::string_view kLetters = "Älä käytä aakkosia tai muita merkintöjä myymisessä.";
constexpr std::string_view kPositive = "Hinnan tulee olla positiivinen.";
constexpr std::string_view kNothingToList = "Sinulla ei ole osaa valittuna, jonka voisit myydä";
constexpr std::string_view kTooDear =
    "Sinulla on aivan liian kova hinta, et saa koskaan myytyä osiasi";
constexpr std::string_view kTyreTip1 = "Renkaat ovat kuluneet: ";
constexpr std::string_view kTyreTip2 = "%/10-20%. Irroitatko ne??";

// Fitting from `osat` over a fitted part, by category (index 0 unused). An
// intake manifold is refused in the same words as the rest, so that the one
// fitted is never lost.
constexpr std::array<std::string_view, kPartCategoryCount + 1> kRemoveOldFirst = {
    "",
    "Irroita ensin vanha pannu",
    "Irroita ensin vanha kantesi",
    "Irroita ensin vanha nokkasi",
    "Irroita ensin vanha kaasarisi",
    "Irroita ensin vanha lootasi",
    "Irroita ensin vanha peräsi",
    "Irroita ensin vanha turbosi",
    "Irroita ensin vanha coolerisi",
    "Irroita ensin vanha pakosarjasi",
    "Irroita ensin vanha putkistosi",
    "Irroita ensin vanha vanteesi",
    "Irroita ensin vanha kumesi",
    "Irroita ensin vanha imusarjasi",
    "Irroita ensin vanha alustasi",
};

// Removing a fitted part, by category (index 0 unused).
constexpr std::array<std::string_view, kPartCategoryCount + 1> kRemoved = {
    "",
    "Moottori irroitettu ja lisätty osiin",
    "Kansi irroitettu ja lisätty osiin",
    "Nokka-akseli irroitettu ja lisätty osiin",
    "Kaasutinjärjestelmä irroitettu ja lisätty osiin",
    "Vaihteistosi irroitettu ja lisätty osiin",
    "Perä irroitettu ja lisätty osiin",
    "Turbo irroitettu ja lisätty osiin",
    "Cooleri irroitettu ja lisätty osiin",
    "Pakosarja irroitettu ja lisätty osiin",
    "Putkisto irroitettu ja lisätty osiin",
    "Vanteet irroitettu ja lisätty osiin",
    "Kumet pyöräytetty vanteilta ja lisätty osiin",
    "Imusarja irroitettu ja lisätty osiin",
    "Alustasi irroitettu ja lisätty osiin",
};

// Tied to an accessory by its exact name; a name spelt otherwise than in the catalogue would
// simply be fitted and sold in silence.
struct AccessoryTexts {
    std::string_view name;
    std::string_view fitted;  // what fitting it says; empty = nothing
    std::string_view sold;    // what selling it says; empty = nothing
};

constexpr AccessoryTexts kAccessoryTexts[] = {
    {"Auto hi-fi laitteet", "", "Kauppasit auto-hifi laitteistosi eteenpäin."},
    {"Ralli ratti & penkki",
     "Ralliratti ja kuppipenkit asennettu. Kyllä nyt kelpaa ajella näillä varusteilla.", ""},
    {"Sports mittaristo", "Uudet mittarit asennettu.", ""},
    {"Nopat ja kuuset", "Kylläpä tuli hieno ja haisee oikeen amis autolle",
     "Miten joku viihtii maksaa tällasista??"},
    {"Paukkulaakerit",
     "Joku taas pisti sinua halvalla. Ei pakoputken paukkulaakereilla ole mitään virkaa!",
     "Kukahan idiootti nämäkin oikeen osti??"},
    {"Kampikammion valo",
     "Mikäs hemmetin valo se tällanen on? Ei tätä kyllä mihinkään saa asennettua!",
     "Saa nähdä kuka idiootti huomaa tulleensa kusetetuks??"},
    {"Kissanpentuja", "Ihan kivoja, mutta ei niitä konehuoneeseen voi laittaa!",
     "Myit juuri kissanpentusi pois."},
    {"Tekomännät",
     "Nämä tekomännät ovat tehty muovista, niillä ei tee yksinkertaisesti yhtään mitään!",
     "Myit juuri muovimäntäsi eteenpäin. Vahinko kiertään."},
};

// Null for ordinary parts and for accessories without a row, so callers test the result before
// reading a text.
const AccessoryTexts* TextsOf(std::string_view name) {
    for (const AccessoryTexts& t : kAccessoryTexts)
        if (t.name == name) return &t;
    return nullptr;
}

// Returns void, which lets the refusals below show their message and leave in one statement, as
// return Say(...).
void Say(Context& cx, std::string_view text) { cx.host.message(std::string(text)); }

// Categories are numbered from 1, which is why the message tables above carry an unused entry at
// 0.
std::size_t Index(PartCategory c) { return static_cast<std::size_t>(c); }

// The lists are stored by combo number, so the lookup goes through CategoryInfo instead of using
// the category number.
ComboList& ListOf(TekniikkaState& t, PartCategory c) { return t.Combo[CategoryInfo(c).combo]; }

// Three lists can be shut: OpenTekniikka sets the turbo and cooler flags from what is on sale, and
// the rear axle flag also tells RemoveFitted that the axle cannot come off.
bool ListEnabled(const TekniikkaState& t, PartCategory c) {
    switch (c) {
        case C::Perä:
            return t.Combo6Enabled;
        case C::Turbo:
            return t.Combo7Enabled;
        case C::Cooler:
            return t.Combo8Enabled;
        default:
            return true;
    }
}

// The category a spare name shows its picture for: its catalogue category,
// rims for a vehicle's own rims, none for an accessory.
std::optional<PartCategory> PictureCategory(std::string_view name) {
    if (const Part* p = FindPart(name)) return p->category;
    if (IsVehicleOnlyRim(name)) return C::Vanteet;
    return std::nullopt;
}

Picture PictureOf(PartCategory c) { return Picture(CategoryInfo(c).picture); }

// Unticks the job and enables its box, so that the work can be bought again for the new part.
void Reset(CheckBox& box) { box = CheckBox{0, true}; }

// The ignition drifts to somewhere between -5 and 4 after engine work.
void DrawIgnition(Context& cx) {
    // Ten equal steps: a draw of 0.37 gives 3 and so -2, a draw of 0.99 gives 9 and so 4.
    cx.g.Säädöt.jakaja = static_cast<int>(Int(10 * cx.random.rnd())) - 5;
}

// The index is -1 when nothing is chosen. The sign is tested before the cast, since -1 as an
// unsigned size would be a huge number.
bool Selected(const TekniikkaState& t) {
    return t.osatIndex >= 0 && static_cast<std::size_t>(t.osatIndex) < t.osat.size();
}

// Call it only when Selected holds: an index of -1 would erase in front of the list. The index is
// dropped because it would now point at the next part.
void TakeSelected(TekniikkaState& t) {
    t.osat.erase(t.osat.begin() + t.osatIndex);
    t.osatIndex = -1;
}

// Acts as the player's choice of the first spare part, when there is one.
void SelectFirstSpare(Context& cx) {
    TekniikkaState& t = cx.g.Tekniikka;
    if (t.osat.empty()) {
        t.osatIndex = -1;
        return;
    }
    // Goes through the full choice, so it plays the sound, draws a new price and overwrites text2,
    // text2Tag and hinta.
    ChooseSpare(cx, 0);
}

// What is left once a part has been fitted, bought into the car or sold:
// nothing chosen but the first spare part, no picture.
void ClearChoice(Context& cx) {
    TekniikkaState& t = cx.g.Tekniikka;
    t.text2.clear();
    t.text2Tag = "0";
    t.hinta = "0";
    // Must follow the clearing above: with a spare in store it fills name, tag and price again,
    // and the cleared values last only when the store is empty.
    SelectFirstSpare(cx);
    // Comes last because choosing the first spare has just set its picture.
    t.Kuva.clear();
}

// Stores a catalogue part in its slot, with what that does to the machining
// and the settings.
void FitIntoSlot(Context& cx, const Part& part, bool fromOsat) {
    GameRecord& g = cx.g;
    VorstiState& hub = g.Vorsti;
    // Overwrites whatever the slot held. Callers first store the old part or refuse while the slot
    // is occupied, otherwise it would be lost.
    Slot(g, part.category) = std::string(part.name);
    switch (part.category) {
        case C::Moottori:
            Reset(hub.tasapaino);
            hub.männät.value = 0;
            DrawIgnition(cx);
            break;
        case C::Kansi:
            // These three jobs were done to the old head, so a new one starts without them and
            // they can be paid for again.
            Reset(hub.laskettu);
            Reset(hub.avarrettu);
            Reset(hub.venttiilit);
            DrawIgnition(cx);
            break;
        case C::Nokka:
            DrawIgnition(cx);
            break;
        case C::Kaasari:
            // Other fuel systems leave the sips box as it is.
            if (FuelKind(part.name) == "ruisku") Reset(hub.sips);
            break;
        case C::Perä:
            Reset(hub.lukko);
            break;
        case C::Turbo:
            Reset(hub.ahto);
            // A turbo fitted straight from the shop leaves the boost text unchanged.
            if (fromOsat) g.Säädöt.bar = "0,7";
            break;
        case C::Kumet:
            if (const TyrePart* tyre = FindTyre(part.name)) {
                // Both tyre marks of the race screen take the width of the new tyres, so the
                // change shows without any further step.
                g.tie.raita1Width = tyre->trackWidth;
                g.tie.raita2Width = tyre->trackWidth;
            }
            break;
        default:
            break;
    }
}

// Works on the selected spare, so FitSpare must have checked the selection. The accessory leaves
// the store inside the cases and not before the switch, because one that cannot be fitted has to
// stay there.
void FitAccessory(Context& cx, const Accessory& a) {
    GameRecord& g = cx.g;
    TekniikkaState& t = g.Tekniikka;
    const AccessoryTexts* texts = TextsOf(a.name);
    if (texts && !texts->fitted.empty()) Say(cx, texts->fitted);
    switch (a.use) {
        case AccessoryUse::hifi:
            TakeSelected(t);
            // A second set over the first: the first comes back to the store.
            if (!t.Stereot.empty()) t.osat.emplace_back(kHifi);
            t.Stereot = std::string(kHifi);
            t.StereotVisible = true;
            break;
        case AccessoryUse::rallyWheel:
            TakeSelected(t);
            // The flag is kept as text, "1" meaning fitted.
            g.tie.ratti1Tag = "1";
            break;
        case AccessoryUse::gauges:
            TakeSelected(t);
            g.tie.Mittaristo = true;
            break;
        case AccessoryUse::dice:
            TakeSelected(t);
            g.tie.Nopat = true;
            break;
        // The message above is the whole effect: the item keeps its place in the store and can
        // still be sold.
        case AccessoryUse::none:
            break;
    }
}

std::string Rumour(const std::string& team) {
    return team + " vaihtaa tekniikkaa. Talleissa liikkuu huhuja siitä, että " + team +
           " olisi vaihtamassa tekniikkaa tehokkaampaan. Muut tallit kuitenkin kertovat, että ei "
           "ole syytä huoleen pelätä että " +
           team + " olisi ylivoimainen tällä kaudella.";
}

}  // namespace

// The result refers to the record itself, so assigning to it fits a part and clearing it empties
// the slot. An empty string means that nothing is fitted.
std::string& Slot(GameRecord& g, PartCategory c) {
    switch (c) {
        case C::Moottori:
            return g.Moottori;
        case C::Kansi:
            return g.Kansi;
        case C::Nokka:
            return g.Nokka;
        case C::Kaasari:
            return g.Kaasari;
        case C::Loota:
            return g.Loota;
        case C::Perä:
            return g.Perä;
        case C::Turbo:
            return g.Turbo;
        case C::Cooler:
            return g.Cooler;
        case C::Pakosarja:
            return g.Pakosarja;
        case C::Putkisto:
            return g.Putkisto;
        case C::Vanteet:
            return g.Vanteet;
        case C::Kumet:
            return g.Kumet;
        case C::Imusarja:
            return g.Imusarja;
        // Leaves the switch for the return below it, which gives the function a result on every
        // path.
        case C::Alusta:
            break;
    }
    return g.Alusta;
}

const std::string& Slot(const GameRecord& g, PartCategory c) {
    return Slot(const_cast<GameRecord&>(g), c);
}

// An empty result means no objection. The name is judged against what is fitted now, and the first
// conflict found is the one told. FitSpare asks each time; BuyPart asks only when the part is to
// be fitted at once.
std::optional<std::string_view> CompatibilityRefusal(const GameRecord& g, std::string_view name) {
    const Part* p = FindPart(name);
    // Accessories, a vehicle's own rims and an empty name are not catalogue parts and pass.
    if (!p) return std::nullopt;
    if (p->category == C::Cooler && g.Turbo.empty()) return kCoolerNeedsTurbo;
    // This test and the next cover both orders: a header offered to a car with a turbo, and a
    // turbo offered to a car with a header.
    if (IsHeaderManifold(name) && !g.Turbo.empty()) return kHeaderWithTurbo;
    if (p->category == C::Turbo && IsHeaderManifold(g.Pakosarja)) return kTurboWithHeader;
    return std::nullopt;
}

// Brings the lists up to date with the game each time the screen opens, then drops a leftover
// choice that no longer fits them.
void OpenTekniikka(Context& cx) {
    GameRecord& g = cx.g;
    TekniikkaState& t = g.Tekniikka;
    PlayMenuSound(cx, kOpenCloseSound);
    // With parts in store the screen opens without a car, so they can be sold.
    if (!HasCar(g) && t.osat.empty()) {
        Say(cx, kNoCarNoParts);
        return;
    }
    // Placed after the refusal, so a player who is turned away keeps the screen that was up.
    HideScreens(g, Cover::Kauppa, Cover::talli2, Cover::työstö, Cover::Säädöt, Cover::spon,
                Cover::Taulukko, Cover::veikkaus, Cover::Asetukset, Cover::Osa, Cover::Lehti);
    t.Kuva.clear();
    t.visible = true;
    // The timer is set while the screen is up, and CloseTekniikka puts it back to 0.
    t.Timer1 = kTekniikkaTimerMs;

    const FixedOfferLists fixed = ComputeFixedOfferLists(g);
    for (const PartCategoryInfo& info : PartCategories()) {
        ComboList& list = t.Combo[info.combo];
        // The closed list shows its title again instead of the offer picked on the last visit.
        list.text = std::string(info.title);
        // Lists decided by the vehicle are filled at its purchase and must be left alone here, or
        // the car would lose its own offers.
        if (!info.perVehicle) list.items = fixed.lists[Index(info.category)];
    }
    // Before their years turbos and coolers do not exist: one fitted is gone.
    t.Combo7Enabled = fixed.turbosOnSale;
    t.Combo8Enabled = fixed.coolersOnSale;
    if (!fixed.turbosOnSale) g.Turbo.clear();
    if (!fixed.coolersOnSale) g.Cooler.clear();
    // An offer chosen on an earlier visit from a list that is shut now (the
    // year, or a car without a rear axle) can no longer be bought.
    if (t.text2Tag == "0") {
        const Part* chosen = FindPart(t.text2);
        // The player's own spare, tagged "1", is not touched by this, so it can still be sold from
        // a year without such parts on sale.
        if (chosen && !ListEnabled(t, chosen->category)) {
            t.text2.clear();
            t.hinta = "0";
        }
    }
}

void CloseTekniikka(Context& cx) {
    GameRecord& g = cx.g;
    TekniikkaState& t = g.Tekniikka;
    PlayMenuSound(cx, kOpenCloseSound);
    t.visible = false;
    t.Timer1 = 0;
    t.Kuva.clear();
    // Now and then the magazine hears of it; the rumour waits there for the
    // next issue the player reads.
    if (cx.random.pick(7) == 1) {
        PublishRumour(g, Rumour(g.Vorsti.Kuski));
    }
}

void ChooseOffer(Context& cx, PartCategory c, int index) {
    TekniikkaState& t = cx.g.Tekniikka;
    ComboList& list = ListOf(t, c);
    // A bad index or a shut list is ignored without sound or message, and the earlier choice
    // stays.
    if (index < 0 || static_cast<std::size_t>(index) >= list.items.size() || !ListEnabled(t, c))
        return;
    PlayMenuSound(cx, kChooseSound);
    t.automaattiTag = std::to_string(static_cast<int>(c));
    // Drops the chosen spare, so that fitting and selling cannot act on it while an offer is
    // shown.
    t.osatIndex = -1;
    t.text2Tag = "0";
    const std::string name = list.items[static_cast<std::size_t>(index)];
    // The list text, the chosen name and the price below must belong together, since BuyPart works
    // from the name and price alone.
    list.text = name;
    t.text2 = name;
    t.Kuva = PictureOf(c);
    const Part* p = FindPart(c, name);
    // An offer that is not in this category's price list is priced at 0.
    t.hinta = FormatNumber(p ? p->buy : 0);
}

// Sets the price the shop would pay as well as the choice. The bonus is drawn anew at each call,
// so the same part can show another price next time.
void ChooseSpare(Context& cx, int index) {
    TekniikkaState& t = cx.g.Tekniikka;
    if (index < 0 || static_cast<std::size_t>(index) >= t.osat.size()) return;
    PlayMenuSound(cx, kChooseSound);
    t.osatIndex = index;
    const std::string& name = t.osat[static_cast<std::size_t>(index)];
    t.text2 = name;
    t.text2Tag = "1";
    // A 1 adds 50 mk, a 2 adds 30 and another result nothing. "vakio alusta" starts from 50, so it
    // shows 100, 80 or 50.
    const int pick = cx.random.pick(3);
    const int bonus = pick == 1 ? 50 : pick == 2 ? 30 : 0;
    const std::optional<SaleBase> base = SaleBaseOf(name);
    // An unknown name is worth the bare bonus, and a flat-priced item ignores the bonus.
    const int price = !base ? bonus : base->flat ? base->base : base->base + bonus;
    t.hinta = FormatNumber(price);
    const std::optional<PartCategory> shown = PictureCategory(name);
    // An accessory gets an empty picture, which also removes the one left by the previous choice.
    t.Kuva = shown ? PictureOf(*shown) : Picture();
}

void PointAtFitted(Context& cx, PartCategory c) {
    GameRecord& g = cx.g;
    g.Tekniikka.Kuva = PictureOf(c);
    if (c == C::Kumet)
        g.Tekniikka.kumetpTip =
            std::string(kTyreTip1) + std::to_string(g.Rengaskunto) + std::string(kTyreTip2);
}

void AutomaattiClicked(Context& cx, bool ticked) { cx.g.Tekniikka.automaatti = ticked ? 1 : 0; }

// All refusals come before the money moves. With automaatti off the part goes into the store; with
// it on it goes into the car and the old part into the store.
void BuyPart(Context& cx) {
    GameRecord& g = cx.g;
    TekniikkaState& t = g.Tekniikka;
    PlayMenuSound(cx, kTradeSound);
    // The price is read back from the text shown, so the player pays what the screen says; text
    // that is no number counts as 0.
    const std::int64_t price = Int(NumberOr0(t.hinta));
    if (g.Raha < price) return Say(cx, kNoMoney);
    if (!HasCar(g)) return Say(cx, kNoCar);
    // A part meant for the store is not checked here. FitSpare checks it when it is about to be
    // fitted.
    if (t.automaatti != 0) {
        if (const auto refusal = CompatibilityRefusal(g, t.text2)) return Say(cx, *refusal);
    }
    if (t.text2.empty()) return Say(cx, kNothingChosen);
    // The tag is what separates an offer from a spare, as both use the same name and price fields.
    if (t.text2Tag == "1") return Say(cx, kOwnPart);

    // Nothing below this line refuses, so a new condition belongs above it.
    Spend(g, price);
    const std::string name = t.text2;
    // New tyres: their life starts now and the pressures are whatever the
    // shop left in them, fitted now or not.
    if (const TyrePart* tyre = FindTyre(name)) {
        g.Rengaskunto = tyre->life;
        g.Säädöt.Takapainesäätö = static_cast<int>(Int(7 * cx.random.rnd()));
        g.Säädöt.Etupainesäätö = static_cast<int>(Int(7 * cx.random.rnd()));
        ShowTyrePressures(g);
    }
    const Part* part = FindPart(name);
    // A name outside the catalogue has no slot to go into, so it is stored even with automaatti
    // on.
    if (t.automaatti == 0 || !part) {
        t.osat.push_back(name);
        Say(cx, kBought);
        return;
    }
    std::string& slot = Slot(g, part->category);
    // Must happen before FitIntoSlot, which overwrites the slot.
    if (!slot.empty()) t.osat.push_back(slot);
    t.automaattiTag = "0";
    FitIntoSlot(cx, *part, false);
    ClearChoice(cx);
}

// Unlike BuyPart, it never swaps: an occupied slot is refused and the player has to remove the old
// part first. The automaatti setting plays no part.
void FitSpare(Context& cx) {
    GameRecord& g = cx.g;
    TekniikkaState& t = g.Tekniikka;
    PlayMenuSound(cx, kChooseSound);
    if (!Selected(t)) return Say(cx, kNoneSelected);
    if (!HasCar(g)) return Say(cx, kNoCar);
    const std::string name = t.osat[static_cast<std::size_t>(t.osatIndex)];
    // Comes before the slot test, so a header offered to a turbo car is refused for the turbo even
    // when another manifold is still fitted.
    if (const auto refusal = CompatibilityRefusal(g, name)) return Say(cx, *refusal);
    const Part* part = FindPart(name);
    if (part && !Slot(g, part->category).empty())
        return Say(cx, kRemoveOldFirst[Index(part->category)]);
    t.automaattiTag = "0";
    if (part) {
        // Fitting tyres from the store leaves their wear as it is.
        TakeSelected(t);
        // The store entry is already gone here; the part comes from the catalogue and does not
        // depend on it.
        FitIntoSlot(cx, *part, true);
    } else if (const Accessory* a = FindAccessory(name)) {
        FitAccessory(cx, *a);
    }
    // A vehicle's own rims fit no other car: they stay where they are.
    ClearChoice(cx);
}

// Nothing is paid or charged. The freed part is added at the end of the store, so a selected index
// still points at the same spare.
void RemoveFitted(Context& cx, PartCategory c) {
    GameRecord& g = cx.g;
    TekniikkaState& t = g.Tekniikka;
    std::string& slot = Slot(g, c);
    if (slot.empty()) return Say(cx, kNothingToRemove);
    // A car whose rear axle list is shut keeps its axle, and nothing has been changed at this
    // point.
    if (c == C::Perä && !t.Combo6Enabled) return Say(cx, kFrontWheelDrive);
    // Rims go to the store whatever they are; other names the catalogue
    // does not know are thrown away.
    if (c == C::Vanteet || FindPart(c, slot)) t.osat.push_back(slot);
    // Comes after the copy into the store, since slot refers to the car's own field.
    slot.clear();
    Say(cx, kRemoved[Index(c)]);
    t.text2.clear();
}

// The hi-fi has its own field instead of a part slot, so RemoveFitted cannot handle it.
void RemoveStereot(Context& cx) {
    TekniikkaState& t = cx.g.Tekniikka;
    if (t.Stereot.empty()) return Say(cx, kNoHifi);
    t.osat.emplace_back(kHifi);
    t.Stereot.clear();
    t.StereotVisible = false;
    Say(cx, kHifiRemoved);
    t.text2.clear();
}

// Pays the price drawn when the spare was chosen; it is not worked out again at the sale.
void SellSpare(Context& cx) {
    GameRecord& g = cx.g;
    TekniikkaState& t = g.Tekniikka;
    PlayMenuSound(cx, kTradeSound);
    if (!Selected(t)) return Say(cx, kNoneSelected);
    // Copied, because the entry is erased on the next line and the name is still needed for the
    // message.
    const std::string name = t.osat[static_cast<std::size_t>(t.osatIndex)];
    TakeSelected(t);
    // Has to run before ClearChoice, which chooses the next spare and puts that one's price in
    // hinta.
    Earn(g, RoundI32(NumberOr0(t.hinta)));
    t.hinta = "0";
    if (const AccessoryTexts* texts = TextsOf(name); texts && !texts->sold.empty())
        Say(cx, texts->sold);
    // A spare set of gauges is never the one in the car (fitting takes it
    // out of the store), so the fitted gauges stay.
    ClearChoice(cx);
}

// Only opens the question for the asking price. The spare stays in the store and selected until
// ConfirmAskingPrice lists it.
void OfferToMagazine(Context& cx) {
    GameRecord& g = cx.g;
    if (!Selected(g.Tekniikka)) return Say(cx, kNoneSelected);
    if (g.Lehti.Osat.size() >= kMagazineListings) return Say(cx, kMagazineFull);
    g.Tekniikka.Kysymys = true;
}

void HinnallaChanged(Context& cx, const std::string& text) { cx.g.Tekniikka.Hinnalla = text; }

// Checks the typed text first, then the selection and the free places, and last the height of the
// price. A refusal leaves the question open and the part in the store.
void ConfirmAskingPrice(Context& cx) {
    GameRecord& g = cx.g;
    TekniikkaState& t = g.Tekniikka;
    // A blank box is no price either.
    const std::optional<double> asked = t.Hinnalla.find_first_not_of(" \t") == std::string::npos
                                            ? std::nullopt
                                            : ParseNumber(t.Hinnalla);
    if (!asked) return Say(cx, kLetters);
    if (*asked < 0) {
        Say(cx, kPositive);
        // The sign is turned in the box, so typing -200 leaves 200 there; the player still has to
        // confirm it.
        t.Hinnalla = FormatNumber(-*asked);
        return;
    }
    // Tested again, although OfferToMagazine did so, because the selection may have changed while
    // the question was open. The same goes for the free places below.
    if (!Selected(t)) return Say(cx, kNothingToList);
    if (g.Lehti.Osat.size() >= kMagazineListings) return Say(cx, kMagazineFull);
    PlayMenuSound(cx, kChooseSound);

    const std::string name = t.osat[static_cast<std::size_t>(t.osatIndex)];
    // A draw from 30 to 79 that serves twice, as the bonus in the value and as slack in the price
    // limit.
    const std::int64_t b = Int(50 * cx.random.rnd()) + 30;
    const std::optional<SaleBase> base = SaleBaseOf(name);
    const std::int64_t value = !base ? b : base->flat ? base->base : b + base->base;
    t.hinta = FormatNumber(value);
    // For "vakio alusta" with base 50 and a draw of 30 the value is 80, so up to 30 + 2 * 80 = 190
    // mk is accepted; a draw of 79 gives 129 and a limit of 337.
    if (Int(*asked) > b + 2 * value) return Say(cx, kTooDear);

    // The total of the listed prices is kept as text: 300 with a new part at 150 becomes 450. An
    // empty or unreadable total starts from 0.
    g.Lehti.Yhteishinta =
        FormatNumber(static_cast<double>(Int(NumberOr0(g.Lehti.Yhteishinta))) + *asked);
    g.Lehti.Osat.push_back(name);
    // Runs after the name has entered the magazine, so the part moves from one list to the other
    // and is never in neither.
    TakeSelected(t);
    t.text2.clear();
    t.text2Tag = "0";
    // Must follow the clearing, because it fills the name and tag again when a spare is left.
    SelectFirstSpare(cx);
    t.Kysymys = false;
}

}  // namespace vorsti
