/*
 * Sells sponsorship, fuel and nitrous against the game record. OpenSpon comes first: it clears the
 * last offer and works out which logos and buttons are on, and the other handlers go by those
 * flags. A sponsor deal runs from SponsorOffer, which leaves name, sum and logo in `g.spon`, to
 * AcceptSponsor, which copies sum and logo to `g.Vorsti`; BreakSponsor wipes them for a fee.
 * Purchases compare `Raha` with the price before Spend, because Spend itself would let it go below
 * zero.
 */
#include "game/money/spon.h"

#include <cstdlib>
#include <string>

#include "game/core/numbers.h"
#include "game/core/recalculation.h"
#include "game/core/sound.h"
#include "game/money/money.h"
#include "game/money/spon_texts.h"
#include "game/saves/codes.h"

namespace vorsti {

namespace {

using namespace spon_texts;

constexpr int kClickSound = 1;
constexpr int kLitreSound = 3;
constexpr int kMoneySound = 4;
// The year after which nitrous is on sale.
constexpr int kNitrousFromAfter = 1984;
constexpr int kNitrousCharges = 5;

// The logo grid: code, control, name, horsepower factor in tenths, random
// range, group, hi-fi, place.
constexpr std::array<Sponsor, kSponsorCount> kSponsors = {{
    {1, "Picture39", "Esso", 8, 5, SponsorGroup::always, false, 480, 480},
    {2, "Picture40", "Neste", 8, 5, SponsorGroup::always, false, 960, 480},
    {3, "Picture57", "Tikkurila", 8, 5, SponsorGroup::always, false, 1440, 480},
    {4, "Picture44", "Finnair", 8, 5, SponsorGroup::always, false, 1920, 480},
    {5, "Picture1", "SONY", 8, 5, SponsorGroup::always, true, 2400, 480},
    {6, "Picture43", "Defa", 8, 5, SponsorGroup::always, false, 480, 720},
    {7, "Picture60", "Cerwin Vega", 8, 5, SponsorGroup::always, false, 960, 720},
    {8, "Picture45", "Hi-Fi Clubi", 8, 5, SponsorGroup::always, true, 1440, 720},
    {9, "Picture42", "Pioneer", 8, 5, SponsorGroup::always, true, 1920, 720},
    {10, "Picture5", "V8 Magazine", 8, 5, SponsorGroup::always, false, 2400, 720},
    {11, "Picture41", "Nokia", 8, 5, SponsorGroup::always, false, 480, 960},
    {12, "Picture37", "Valvoline", 8, 5, SponsorGroup::always, false, 960, 960},
    {13, "Picture50", "L&M", 8, 5, SponsorGroup::always, false, 1440, 960},
    {14, "Picture51", "Koff", 8, 5, SponsorGroup::always, false, 1920, 960},
    {15, "Picture4", "ELF", 8, 5, SponsorGroup::always, false, 2400, 960},
    {16, "Picture53", "JBL", 8, 6, SponsorGroup::A, false, 480, 1200},
    {17, "Picture54", "Champion", 8, 6, SponsorGroup::A, false, 960, 1200},
    {18, "Picture55", "Olvi CXX", 8, 6, SponsorGroup::A, false, 1440, 1200},
    {19, "Picture59", "Osaset", 8, 6, SponsorGroup::A, false, 1920, 1200},
    {20, "Picture2", "Camel", 8, 6, SponsorGroup::A, false, 2400, 1200},
    {21, "Picture58", "N.B.K", 8, 7, SponsorGroup::B, false, 480, 1440},
    {22, "Picture56", "Taffel", 8, 7, SponsorGroup::B, false, 960, 1440},
    {23, "Picture49", "West", 8, 7, SponsorGroup::B, false, 1440, 1440},
    {24, "Picture48", "Marlboro", 8, 7, SponsorGroup::B, false, 1920, 1440},
    {25, "Picture3", "Carlsberg Beer", 8, 7, SponsorGroup::B, false, 2400, 1440},
    {26, "yksi", "Mestari", 20, 9, SponsorGroup::champions, false, 120, 1440},
}};

std::string Text(std::string_view s) { return std::string(s); }
std::string Num(std::int64_t v) { return FormatNumber(v); }

// A sum in tenths of a mark as the game writes it: "40,8", "-3,2", "42".
std::string TenthsText(std::int64_t tenths) {
    if (tenths % 10 == 0) return Num(tenths / 10);
    // The magnitude is taken in unsigned arithmetic, where even the most negative value can be
    // negated. The sign is written apart because the whole part may be 0: -5 gives "-0,5", which
    // `tenths / 10` alone would show without its minus.
    const std::uint64_t a =
        tenths < 0 ? std::uint64_t(0) - std::uint64_t(tenths) : std::uint64_t(tenths);
    return (tenths < 0 ? "-" : "") + std::to_string(a / 10) + "," + std::to_string(a % 10);
}

bool Numbered(std::string_view d) {
    return d == "1" || d == "2" || d == "3" || d == "4" || d == "5";
}

// The fuel contract's division factor.
int ContractFactor(std::string_view d) {
    // Rises by 2 with each step up: "5" gives 2, "4" gives 4, "1" gives 10, and "Funny" and
    // "TopFuel" carry on with 12 and 14.
    if (Numbered(d)) return 2 * (6 - (d[0] - '0'));
    if (d == "Funny") return 12;
    if (d == "TopFuel") return 14;
    return 0;
}

void ShowTankCaption(GameRecord& g) {
    g.spon.Tankkaa = Text(kTankFullPrefix) + Num(kLitrePrice * LitresMissing(g.spon.Bensa));
}

void FullTank(GameRecord& g) {
    // `Bensa` measures the empty part of the gauge, so 0 is a full tank. The caption is derived
    // from it and has to be rewritten after a change.
    g.spon.Bensa = 0;
    ShowTankCaption(g);
}

}  // namespace

const std::array<Sponsor, kSponsorCount>& Sponsors() { return kSponsors; }

// The result points into the constant table, so it stays valid for the whole run and is not the
// caller's to free. An unknown control gives null, which SponsorOffer checks.
const Sponsor* FindSponsor(std::string_view control) {
    for (const Sponsor& s : kSponsors)
        if (s.control == control) return &s;
    return nullptr;
}

// OpenSpon sets the flags of groups A and B and does not clear them, so moving to another division
// does not by itself take those logos away.
bool SponsorShown(const GameRecord& g, const Sponsor& s) {
    switch (s.group) {
        case SponsorGroup::always:
            return true;
        case SponsorGroup::A:
            return g.spon.groupA;
        case SponsorGroup::B:
            return g.spon.groupB;
        case SponsorGroup::champions:
            return g.spon.yksi;
    }
    return false;
}

int DivisionNumber(std::string_view division) {
    if (Numbered(division)) return division[0] - '0';
    if (division == "TopFuel") return -1;
    return 0;  // "Funny"
}

std::int64_t BreakingFee(std::string_view division) {
    if (Numbered(division)) return 100 * (6 - (division[0] - '0'));
    if (division == "Funny") return 600;
    if (division == "TopFuel") return 700;
    return 0;
}

std::int64_t LitresMissing(std::int64_t height) {
    // One litre to every 50 units of the gauge; a gauge read past full (a
    // tampered saved game) is full, never a refund.
    if (height <= 0) return 0;
    // The fraction of a litre is dropped: a gauge 480 units empty is 9.6 litres and counts as 9.
    return Int(static_cast<double>(height) * 0.02);
}

std::int64_t FuelContractPrice(const GameRecord& g) {
    // k × hp × 0.3 counted in tenths, so that the whole marks come out exact.
    const std::int64_t tenths = std::int64_t{ContractFactor(g.Divisioona)} * g.Hevosvoimat * 3;
    // In division "3" with 100 horsepower the factor is 6 and `tenths` 1800, so with a `Kulutus`
    // of 12 the price is 180 + 12 + 1000 = 1192.
    return Int(static_cast<double>(tenths) / 10.0 + NumberOr0(g.Vorsti.Kulutus)) + 1000;
}

void OpenSpon(Context& cx) {
    GameRecord& g = cx.g;
    SponState& s = g.spon;
    PlayMenuSound(cx, kClickSound);
    if (!HasCar(g)) {
        cx.host.message(Text(kNoCar));
        return;
    }
    s.logo.clear();
    s.maksu = "0";
    s.Logokuva.clear();
    HideScreens(g, Cover::Kauppa, Cover::talli2, Cover::työstö, Cover::Tekniikka, Cover::Säädöt,
                Cover::Taulukko, Cover::veikkaus, Cover::Asetukset, Cover::Osa, Cover::Lehti);
    ShowTankCaption(g);
    const std::string& d = g.Divisioona;
    if (d == "4" || d == "3" || d == "2") s.groupA = true;
    if (d == "1" || d == "Funny" || d == "TopFuel") s.groupB = true;
    s.visible = true;
    // A sponsor that pays can only be broken; one that pays nothing (or
    // takes money) can be replaced by accepting another.
    const double pays = NumberOr0(g.Vorsti.Sponsori);
    if (pays > 0) {
        s.Command18 = false;
        s.Command17 = true;
    }
    // A payment between 0 and 1 passes both tests, and this later one decides: such a sponsor may
    // be replaced.
    if (pays < 1) {
        s.Command18 = true;
        s.Command17 = false;
    }
    RequestRecalculation(g);
    s.Command2 = g.Vuosi > kNitrousFromAfter;
}

void SponsorOffer(Context& cx, std::string_view control) {
    GameRecord& g = cx.g;
    const Sponsor* s = FindSponsor(control);
    if (!s || !SponsorShown(g, *s)) return;
    const std::int64_t d = DivisionNumber(g.Divisioona);
    g.spon.logo = std::string(s->name);
    // Horsepower times the factor, plus the draw, less 8 marks per division number. With 100
    // horsepower in division "3", a factor of 8 and a draw of 2 this is 800 + 10 × (2 - 24) = 580
    // tenths, or "58". A weak car can get a negative sum: 20 horsepower in "5" with a draw of 0
    // gives "-24".
    std::int64_t tenths = std::int64_t{g.Hevosvoimat} * s->factorTenths +
                          10 * (Int(s->range * cx.random.rnd()) - 8 * d);
    if (s->hifi && !g.Tekniikka.Stereot.empty()) {
        cx.host.message(Text(kHifiOffer));
        // Replaces the sum above instead of adding to it: full horsepower and 7 off per division
        // number, so 100 horsepower in "3" with a draw of 2 gives 100 + 2 - 21, or "81". The
        // ordinary draw is already used up, so this offer takes two random numbers.
        tenths = 10 * (std::int64_t{g.Hevosvoimat} + Int(5 * cx.random.rnd()) - 7 * d);
    }
    g.spon.maksu = TenthsText(tenths);
    g.spon.Logokuva = SponsorLogoPath(s->control);
}

void AcceptSponsor(Context& cx) {
    GameRecord& g = cx.g;
    if (!g.spon.Command18) return;
    PlayMenuSound(cx, kClickSound);
    if (g.spon.Logokuva.empty()) {
        cx.host.message(Text(kChooseFirst));
        return;
    }
    g.Vorsti.tarra = g.spon.Logokuva;
    // ShowBreakingFee writes the fee into this same `maksu`, but it works while `Command17` is on,
    // and the handlers here switch that flag opposite to `Command18`. That is why the text copied
    // is an offer and not a fee.
    g.Vorsti.Sponsori = g.spon.maksu;
    cx.host.message(Text(kAccepted));
    g.spon.Command17 = true;
    g.spon.Command18 = false;
}

void ShowBreakingFee(Context& cx) {
    GameRecord& g = cx.g;
    // A disabled button takes no pointer.
    if (!g.spon.Command17) return;
    g.spon.maksu = Num(BreakingFee(g.Divisioona));
    if (Numbered(g.Divisioona)) g.spon.logo = Text(kBreakHeading);
}

void BreakSponsor(Context& cx) {
    GameRecord& g = cx.g;
    if (!g.spon.Command17) return;
    PlayMenuSound(cx, kMoneySound);
    const std::int64_t fee = BreakingFee(g.Divisioona);
    if (g.Raha < fee) {
        cx.host.message(Text(kCannotAffordBreak));
        return;
    }
    const std::string question =
        Text(kAlreadyContract) + "\n" + Text(kBreakCosts) + Num(fee) + "\n\n" + Text(kBreakSure);
    if (cx.host.message(question, Text(kBreakTitle), Buttons::YesNo) != Answer::Yes) return;
    g.Vorsti.Sponsori = "0";
    g.Vorsti.tarra.clear();
    cx.host.message(Text(kBroken) + Num(fee));
    Spend(g, fee);
    g.spon.Command18 = true;
    g.spon.Command17 = false;
    g.spon.maksu = "0";
    g.spon.logo.clear();
    // The broken sponsor's logo is no longer on offer: accepting it again
    // would put it back on the bonnet for nothing.
    g.spon.Logokuva.clear();
}

void FillTank(Context& cx) {
    GameRecord& g = cx.g;
    PlayMenuSound(cx, kMoneySound);
    const std::int64_t litres = LitresMissing(g.spon.Bensa);
    const std::int64_t cost = litres * kLitrePrice;
    if (g.Raha < cost) {
        cx.host.message(Text(kCannotAffordFull));
        return;
    }
    // Neste's sticker brings the litre down from 7 to 4: the 9 litres of a gauge at 480 cost 36
    // instead of 63.
    if (g.Vorsti.tarra == SponsorLogoPath("Picture40")) {
        cx.host.message(Text(kNesteHalf));
        Spend(g, litres * 4);
    } else {
        Spend(g, cost);
    }
    FullTank(g);
}

void AddLitre(Context& cx) {
    GameRecord& g = cx.g;
    PlayMenuSound(cx, kLitreSound);
    if (g.Raha < kLitrePrice) {
        cx.host.message(Text(kCannotAffordLitre));
        return;
    }
    // At least 48 units must be empty, so the subtraction below cannot take the gauge under 0; at
    // 47 the tank counts as full.
    if (g.spon.Bensa < kLitreHeight) {
        cx.host.message(Text(kTankFull));
        return;
    }
    Spend(g, kLitrePrice);
    g.spon.Bensa -= kLitreHeight;
    ShowTankCaption(g);
}

void SignFuelContract(Context& cx) {
    GameRecord& g = cx.g;
    if (!g.spon.Bensasopimus) return;  // one is in force already
    PlayMenuSound(cx, kMoneySound);
    const std::int64_t price = FuelContractPrice(g);
    if (g.Raha < price) {
        cx.host.message(Text(kCannotAffordContract));
        return;
    }
    const std::string question = Text(kContract1) + "\n" + Text(kContract2) + "\n" +
                                 Text(kContract3) + "\n\n" + Text(kContractPrice) + Num(price) +
                                 "\n" + Text(kContractLeft) + Num(g.Raha - price) + "\n\n" +
                                 Text(kContractAsk);
    if (cx.host.message(question, Text(kContractTitle), Buttons::YesNo) != Answer::Yes) return;
    // The flag belongs to the button: true means a contract can still be signed, so signing turns
    // it off.
    g.spon.Bensasopimus = false;
    Spend(g, price);
    FullTank(g);
}

void BuyNitrous(Context& cx) {
    GameRecord& g = cx.g;
    if (!g.spon.Command2) return;
    PlayMenuSound(cx, kMoneySound);
    if (g.Raha < kNitrousPrice) {
        cx.host.message(Text(kCannotAffordNitrous));
        return;
    }
    Spend(g, kNitrousPrice);
    // Charges are kept as text and add up: "3" becomes "8".
    g.spon.NOS = Num(Int(NumberOr0(g.spon.NOS)) + kNitrousCharges);
}

void CloseSpon(Context& cx) {
    PlayMenuSound(cx, kClickSound);
    cx.g.spon.visible = false;
}

}  // namespace vorsti
