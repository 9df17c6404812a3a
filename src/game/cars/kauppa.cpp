#include "game/cars/kauppa.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <string>

#include "game/cars/car_model.h"
#include "game/cars/edit.h"
#include "game/core/news.h"
#include "game/core/numbers.h"
#include "game/core/sound.h"
#include "game/money/money.h"
#include "game/saves/car_identity.h"
#include "game/tuning/offer_lists.h"

namespace vorsti {

namespace {

constexpr int kClickSound = 1;
constexpr int kTimerInterval = 100;
// The sale message in SellCar spells out 1500 in its text, so the two have to change together.
constexpr int kHifiBonus = 1500;

// The staged lists that hold the car's offers, by their number.
constexpr std::array<int, 6> kOfferCombos = {1, 2, 4, 5, 7, 8};

// Specials that each achievement puts on the floor for good.
constexpr std::array<std::string_view, 7> kSmVehicles = {
    "Picture35", "Picture62", "Picture65", "Picture67", "Picture72", "Picture73", "Picture88"};
constexpr std::array<std::string_view, 4> kTopFuelVehicles = {"Picture36", "Picture68", "Picture69",
                                                              "Picture70"};
constexpr std::array<std::string_view, 3> kGoneOnVehicles = {"Picture35", "Picture74", "Picture75"};
constexpr std::array<std::string_view, 3> kMmVehicles = {"Picture57", "Picture58", "Picture59"};

std::string Num(std::int64_t v) { return FormatNumber(v); }

// ⌊m × 0.3⌋ in whole marks, exactly.
std::int64_t ThirtyPercent(std::int64_t m) {
    // Whole-number arithmetic keeps 0.3, which a double cannot hold exactly, out of it. Division
    // in C++ cuts toward zero, so a negative amount with a remainder needs one more taken off: -5
    // gives -15 tenths, -15 / 10 is -1, and the result is -2. A positive 1999 gives 5997 and then
    // 599.
    const std::int64_t tenths = m * 3;
    return tenths / 10 - (tenths % 10 < 0 ? 1 : 0);
}

// The whole marks a price text stands for.
std::int64_t Whole(const std::string& text) { return Int(NumberOr0(text)); }

template <std::size_t N>
void Reveal(GameRecord& g, const std::array<std::string_view, N>& keys) {
    for (auto key : keys) g.Kauppa.revealed.emplace(key);
}

// Perä, Turbo, Cooler and Alusta are not looked at, since they can be blank on a newly bought car:
// a purchase clears Cooler, an edited car gets no Turbo, and Alusta is filled in by CloseKauppa.
// Counting them would cut the price of a car bought and sold in one visit.
bool MissingParts(const GameRecord& g) {
    for (const std::string* slot : {&g.Moottori, &g.Kansi, &g.Nokka, &g.Kaasari, &g.Loota,
                                    &g.Pakosarja, &g.Imusarja, &g.Putkisto, &g.Vanteet, &g.Kumet})
        if (slot->empty()) return true;
    return false;
}

// The checks every purchase passes first, then the confirmation. The price
// and the name are what the dealership shows.
bool PurchaseAgreed(Context& cx) {
    GameRecord& g = cx.g;
    // Read from the text on show, so the caller has to point at the vehicle first; otherwise the
    // check would use whatever was shown last.
    const std::int64_t price = Whole(g.Kauppa.maksaa);
    const std::string& name = g.Kauppa.text1;
    if (g.Raha < price) {
        cx.host.message("Sinulla on käteistä vain " + Num(g.Raha) + "\nSinulta puuttuu " +
                            Num(price - g.Raha) + " käteistä kyseisen auton ostamiseen.",
                        "Rahat eivät riitä");
        return false;
    }
    // Tests the staged car, not the hub's, so a car bought earlier in the same visit blocks a
    // second purchase too.
    if (!g.Kauppa.Auto.empty()) {
        cx.host.message("Sinulla on auto käytössä.\nAja ensin vanha autosi talliin tai myy se.",
                        "Auto käytössä");
        return false;
    }
    if (!g.Tekniikka.osat.empty()) {
        cx.host.message("Myy ensin pois käytetyt osat varastostasi");
        return false;
    }
    return cx.host.message("Olet ostamassa autoa :" + name + "\nAuton hinta on " + Num(price) +
                               "\nSinulle jää oston jälkeen " + Num(g.Raha - price) +
                               " käyttörahaa.\nOletko ostoksesta täysin varma?",
                           "Autokaupan varmistus", Buttons::YesNo, Icon::Stop) == Answer::Yes;
}

// Parses maksaa again instead of taking the price PurchaseAgreed checked, so nothing may rewrite
// that text between the two calls.
void Pay(GameRecord& g) { Spend(g, Whole(g.Kauppa.maksaa)); }

// A new car's machining: nothing bought yet; which jobs it can take depends
// on its rear axle and wastegate.
void StageMachining(KauppaState& k, bool rearKit, bool ahto, bool combo6) {
    for (CheckBox* box :
         {&k.tasapaino, &k.venttiilit, &k.avarrettu, &k.laskettu, &k.vauhtipyörä, &k.kartaani,
          &k.sips, &k.rajoitin, &k.lukko, &k.kori, &k.ahto, &k.kytkin, &k.putsari, &k.männät})
        box->value = 0;
    for (CheckBox* box : {&k.tasapaino, &k.venttiilit, &k.avarrettu, &k.laskettu, &k.vauhtipyörä,
                          &k.rajoitin, &k.kori, &k.kytkin})
        box->enabled = true;
    // enabled counts beyond the screen: once on the hub, ExhaustManifold in performance.cpp reads
    // it for sips and ahto. A new car starts with sips closed, so "Ruiskun pakosarja" gives it 1
    // horsepower instead of 5.
    k.sips.enabled = false;
    k.kartaani.enabled = rearKit;
    k.lukko.enabled = rearKit;
    k.ahto.enabled = ahto;
    k.Combo6Enabled = combo6;
}

void BuyVehicle(Context& cx, const Vehicle& v) {
    GameRecord& g = cx.g;
    KauppaState& k = g.Kauppa;
    Pay(g);
    k.traded = true;
    k.Auto = std::string(v.key);
    ForgetCarModel(g);  // its picture says what it is
    k.Paino = Num(v.weight);
    g.Moottori = v.Moottori;
    g.Kaasari = v.Kaasari;
    g.Loota = v.Loota;
    g.Kansi = v.Kansi;
    g.Nokka = "vakio nokka";
    g.Imusarja = v.Imusarja;
    g.Pakosarja = v.Pakosarja;
    g.Putkisto = v.Putkisto;
    g.Perä = v.Perä;
    g.Kumet = "vakio kumet";
    g.Vanteet = v.Vanteet;
    g.Turbo = v.Turbo;
    g.Cooler.clear();
    // RearKit::full opens kartaani, lukko and Combo6, and RearKit::none opens none of them. A
    // value other than these two opens Combo6 alone.
    StageMachining(k, v.rear == RearKit::full, v.ahto, v.rear != RearKit::none);

    const auto lists = OfferListsFor(v.key);
    // Emptied before the lookup result is used, so a vehicle without lists offers nothing instead
    // of the previous car's parts.
    for (int n : kOfferCombos) k.Combo[n].clear();
    if (lists) {
        k.Combo[1] = lists->engines;
        k.Combo[2] = lists->heads;
        k.Combo[4] = lists->carburettors;
        k.Combo[5] = lists->gearboxes;
        k.Combo[7] = lists->turbos;
        k.Combo[8] = lists->coolers;
    }
    if (v.key == "Mopo")
        cx.host.message("Tällä vehkeellä sitte sponsorit ja mustatraidat on missä sattuu...");
}

}  // namespace

void OpenKauppa(Context& cx) {
    GameRecord& g = cx.g;
    PlayMenuSound(cx, kClickSound);
    g.Kauppa.visible = true;
    g.Kauppa.traded = false;
    HideScreens(g, Cover::talli2, Cover::Tekniikka, Cover::työstö, Cover::Säädöt, Cover::spon,
                Cover::Taulukko, Cover::veikkaus, Cover::Asetukset, Cover::Osa, Cover::Lehti);
    g.Vorsti.visible = false;
    g.Kauppa.Timer1 = kTimerInterval;
    // The money is on show from the start, not only from the first tick.
    g.Kauppa.txt_raha = Num(g.Raha);

    if (g.Vorsti.smpokaali.won()) Reveal(g, kSmVehicles);
    if (g.Divisioona == "TopFuel") Reveal(g, kTopFuelVehicles);
    if (g.Jatkokerrat > 0) Reveal(g, kGoneOnVehicles);
    if (g.Vorsti.MMPokaali.won()) Reveal(g, kMmVehicles);
    if (g.Vorsti.Pikkupokaali.won()) g.Kauppa.revealed.emplace("Mopoauto");

    // Rebuilt at each opening from the current Vuosi, unlike revealed, which keeps its entries.
    // With v.year 1995, a Vuosi of 1994 hides the vehicle and 1995 shows it. VehicleShown reads
    // this set, so a change of year counts from the next opening.
    g.Kauppa.yearHidden.clear();
    for (const Vehicle& v : Vehicles())
        if (v.offered == Offered::year && g.Vuosi < v.year) g.Kauppa.yearHidden.emplace(v.key);
}

bool VehicleShown(const GameRecord& g, const Vehicle& v) {
    switch (v.offered) {
        case Offered::always:
            return true;
        case Offered::year:
            return !g.Kauppa.yearHidden.contains(std::string(v.key));
        default:
            // Kinds other than always and year stay hidden until their key is in revealed. That
            // set holds std::string and has no transparent comparator, so the string_view has to
            // become a string first.
            return g.Kauppa.revealed.contains(std::string(v.key));
    }
}

void PointAtVehicle(Context& cx, std::string_view key) {
    const Vehicle* v = FindVehicle(key);
    if (!v) return;
    cx.g.Kauppa.text1 = v->name;
    cx.g.Kauppa.maksaa = Num(v->price);
}

void VehicleClicked(Context& cx, std::string_view key) {
    const Vehicle* v = FindVehicle(key);
    if (!v || !VehicleShown(cx.g, *v)) return;
    // The pointer is on the vehicle whenever it is clicked; showing it again
    // makes sure the check reads this vehicle's name and price.
    PointAtVehicle(cx, key);
    if (PurchaseAgreed(cx)) BuyVehicle(cx, *v);
}

void PointAtOma(Context& cx) {
    cx.g.Kauppa.text1 = "Oma editoitu auto";
    cx.g.Kauppa.maksaa = cx.g.Edit.Hinta;
}

void OmaClicked(Context& cx) {
    GameRecord& g = cx.g;
    KauppaState& k = g.Kauppa;
    if (k.Oma.empty()) {
        cx.host.message("Et ole valinnut editoitua autoa");
        return;
    }
    PointAtOma(cx);
    if (!PurchaseAgreed(cx)) return;
    Pay(g);
    k.traded = true;
    k.Auto = k.Oma;
    // The car stays the one bought, at its value, whatever is put on sale
    // next, with this body or another.
    SetCarModel(g, k.Oma, "Oma", k.OmaTag);
    k.Paino = g.Edit.Paino;
    g.Moottori = "1.2s-4";
    g.Kaasari = "35mm 1-k Solex";
    g.Loota = "vakio laatikko";
    g.Kansi = "vakio kansi";
    g.Nokka = "vakio nokka";
    g.Imusarja = "vakio imusarja";
    g.Pakosarja = "vakio sarja";
    g.Putkisto = "vakio putkisto";
    g.Kumet = "vakio kumet";
    g.Vanteet = "13´-Peltivanteet";
    g.Turbo.clear();
    g.Cooler.clear();
    // The two tests on Veto are not opposites: "Taka" gets a standard Perä and the rear machining,
    // "Etu" gets neither, and another value gets the machining with a blank Perä.
    g.Perä = g.Edit.Veto == "Taka" ? "vakio perä" : "";
    const bool rear = g.Edit.Veto != "Etu";
    StageMachining(k, rear, false, rear);
    // The parts on offer follow the editor's ratings, not the last car's.
    const auto offers = EditedCarOffers(g.Edit);
    // Offers are matched by position: offers[0] goes to Combo[1], offers[2] to Combo[4], offers[5]
    // to Combo[8]. The order and length of kOfferCombos therefore have to agree with what
    // EditedCarOffers returns.
    for (std::size_t i = 0; i < kOfferCombos.size(); ++i) k.Combo[kOfferCombos[i]] = offers[i];
}

// Writes a fresh base price to maksaa and then adds 2 marks per horsepower, so repeated pointing
// gives the same offer. An edited car valued at 50000 with 100 horsepower gives 40000 and then
// 40200. Without a car, text1 alone changes and maksaa keeps its old text, so SellCar has to turn
// that case away first.
void ResaleOffer(Context& cx) {
    GameRecord& g = cx.g;
    KauppaState& k = g.Kauppa;
    if (k.Auto.empty()) {
        k.text1 = "Ei ole autoa...";
        return;
    }
    // A car with a picture of the player's is still the model it was bought as.
    const std::string model = ModelOf(g, k.Auto);
    const Vehicle* v = FindVehicle(model);
    if (model == "Oma") {
        k.text1 = "Editoitu auto";
        k.maksaa = Num(Int(NumberOr0(EditedCarValue(g, k.Auto)) * 0.8));
    } else if (v && v->hasResale()) {
        k.text1 = v->resaleName;
        k.maksaa = Num(v->resalePrice);
    } else {
        if (model == "Mopo") k.text1 = "Tämä on autokauppa, ei pyöräkauppa!!";
        // No base price: the offer is the horsepower alone. Building on
        // whatever was shown last would let every pointing raise it.
        k.maksaa = "0";
    }
    // The record's own figure is zeroed, so a car with parts missing is priced at its base alone,
    // and Hevosvoimat stays 0 until it is worked out again.
    if (MissingParts(g)) g.Hevosvoimat = 0;
    k.maksaa = Num(Int(NumberOr0(k.maksaa) + 2.0 * g.Hevosvoimat));
}

void SellCar(Context& cx) {
    GameRecord& g = cx.g;
    KauppaState& k = g.Kauppa;
    PlayMenuSound(cx, kClickSound);
    if (k.Auto.empty()) {
        cx.host.message("Sinulla ei ole autoa..");
        return;
    }
    // The pointer is on "Myy auto" whenever it is clicked; the offer is
    // worked out again so the sale pays this car's price and nothing shown
    // earlier.
    ResaleOffer(cx);
    const std::int64_t m = Whole(k.maksaa);
    // With 1999 as the offer, the cut is 599 and the buyer pays 1400. Refusing leaves the car, the
    // money and the slots as they were.
    if (MissingParts(g)) {
        const std::int64_t cut = ThirtyPercent(m);
        if (cx.host.message("Olet myymässä autoasi.\nOstaja kuitenkin valittaa, että autostasi "
                            "puuttuu osia,\nmutta suostuu maksamaan autosta sinulle : " +
                                Num(m - cut) + "\nSuostutko tarjoukseen ?",
                            "Autostasi löytyi vikoja", Buttons::YesNo) != Answer::Yes)
            return;
        k.maksaa = Num(m - cut);
        // Has to run before Stereot is cleared further down. The bonus is earned apart from
        // maksaa: a sale at 1400 brings in 2900 in all.
        if (!g.Tekniikka.Stereot.empty()) {
            cx.host.message(
                "Ostaja kehui massiivisia hifi-laitteitasi ja suostui maksamaan niistä vielä "
                "lisäksi 1500");
            Earn(g, kHifiBonus);
        }
    }
    Earn(g, Whole(k.maksaa));

    k.traded = true;
    k.Auto.clear();
    ForgetCarModel(g);
    g.Vorsti.tarra.clear();
    g.Vorsti.Sponsori = "0";
    g.Vorsti.Paino = "0";
    for (std::string* slot :
         {&g.Moottori, &g.Kansi, &g.Nokka, &g.Kaasari, &g.Loota, &g.Perä, &g.Turbo, &g.Cooler,
          &g.Pakosarja, &g.Putkisto, &g.Imusarja, &g.Vanteet, &g.Kumet, &g.Alusta})
        slot->clear();

    // Accessories leave with the car.
    g.tie.Mittaristo = false;
    g.tie.Nopat = false;
    g.tie.ratti1Tag = "0";
    if (!g.Tekniikka.Stereot.empty()) {
        g.Tekniikka.Stereot.clear();
        g.Tekniikka.StereotVisible = false;
    }

    g.Säädöt.maavara1 = "20";
    g.Säädöt.maavara2 = "20";
    g.Säädöt.säätö1 = 10;
    g.Säädöt.säätö2 = 10;
    // With rnd() in [0, 1), Int gives 0 to 9 and the timing lands between -5 and 4; 0.72 gives 7
    // and so 2.
    g.Säädöt.jakaja = static_cast<int>(Int(10 * cx.random.rnd())) - 5;

    for (CheckBox* box : {&k.tasapaino, &k.venttiilit, &k.avarrettu, &k.laskettu, &k.vauhtipyörä,
                          &k.kytkin, &k.kartaani, &k.sips, &k.rajoitin, &k.lukko, &k.kori, &k.ahto})
        *box = CheckBox{0, false};
    k.ilokaasu.value = 0;
    k.Combo6Enabled = true;

    cx.host.message("Myit juuri autosi...");

    // n runs from 1 to 5, and 1 and 2 publish a rumour, so with even draws three sales in five
    // pass unreported.
    const int n = static_cast<int>(Int(5 * cx.random.rnd())) + 1;
    const std::string& t = g.Vorsti.Kuski;
    if (n == 1) {
        PublishRumour(g, t + " vaihtamassa valmistajaa. Huhut lähtivät liikkeelle kun " + t +
                             " nähtiin paikallisessa autoliikkeessä myyvän autoansa. Seuraavaa "
                             "merkkivalintaa odotellaankin jo innoissaan.");
    } else if (n == 2) {
        PublishRumour(g, "Huhumylly lähti liikkeelle. Paikallisessa autokaupassa otettiin vastaan "
                         "auto jolla ajaa " +
                             t +
                             ". Seuraavasta autovalinnastakin on liikkunut huhuja, mutta mitään "
                             "varmaa ei ole tiedossa.");
    }
}

void PointAtEditoidut(Context& cx) { cx.g.Kauppa.text1 = "Voi liittää oman auton autokauppaan"; }

void EditoidutClicked(Context& cx) {
    PlayMenuSound(cx, kClickSound);
    OpenEdit(cx);
}

void PointAtSulje(Context& cx) { cx.g.Kauppa.text1 = "Sulje autokauppa"; }

void CloseKauppa(Context& cx) {
    GameRecord& g = cx.g;
    KauppaState& k = g.Kauppa;
    PlayMenuSound(cx, kClickSound);
    // Comparing the pictures alone would miss a car sold and the same model
    // bought again: the hub would keep the old car's weight and machining.
    if (k.traded || k.Auto != g.Vorsti.Auto) {
        VorstiState& hub = g.Vorsti;
        hub.Auto = k.Auto;
        hub.Paino = k.Paino;
        g.Alusta = "vakio alusta";
        const std::array<std::pair<CheckBox*, const CheckBox*>, 12> full = {{
            {&hub.tasapaino, &k.tasapaino},
            {&hub.venttiilit, &k.venttiilit},
            {&hub.avarrettu, &k.avarrettu},
            {&hub.laskettu, &k.laskettu},
            {&hub.vauhtipyörä, &k.vauhtipyörä},
            {&hub.kytkin, &k.kytkin},
            {&hub.kartaani, &k.kartaani},
            {&hub.sips, &k.sips},
            {&hub.rajoitin, &k.rajoitin},
            {&hub.lukko, &k.lukko},
            {&hub.kori, &k.kori},
            {&hub.ahto, &k.ahto},
        }};
        for (auto [to, from] : full) *to = *from;
        hub.putsari.value = k.putsari.value;
        // Forged pistons belong to the engine, not to the model: a car that
        // comes without them can have them fitted, whatever the last car had.
        hub.männät = CheckBox{k.männät.value, k.männät.value == 0};
        g.Tekniikka.Combo6Enabled = k.Combo6Enabled;
        for (int n : kOfferCombos) g.Tekniikka.Combo[n].items = k.Combo[n];
    }
    k.traded = false;
    k.Timer1 = 0;
    g.Vorsti.visible = true;
    k.visible = false;
}

// Buying and selling here change the money without writing txt_raha, so the new sum shows at the
// next tick.
void KauppaTick(Context& cx) { cx.g.Kauppa.txt_raha = Num(cx.g.Raha); }

}  // namespace vorsti
