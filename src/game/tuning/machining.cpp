/*
 * Sells workshop jobs on the car by check box and charges the player's money for them.
 * OpenMachining decides whether the panel may show, then refreshes the captions and visibility
 * flags held in the game record. A click arrives at MachiningPressed or MachiningTicked, and the
 * job's table row tells which of the two may sell it. Both ask MachiningCreditAgreed before
 * calling Spend, and they settle the box afterwards, so a declined credit costs nothing and leaves
 * the box unticked or unchanged.
 */
#include "game/tuning/machining.h"

#include <array>
#include <string>

#include "game/core/numbers.h"
#include "game/core/recalculation.h"
#include "game/core/record_operations.h"
#include "game/core/sound.h"
#include "game/money/money.h"

namespace vorsti {

namespace {

using P = Purchase;

// JobInfo indexes this table with the enumerator's value, so the rows must stand in the order of
// MachiningJob. A row too few would still compile and leave an empty job at the end. A priced
// caption ends in a space because OpenMachining appends the number straight after it.
constexpr std::array<MachiningJobInfo, kMachiningJobCount> kJobs{{
    {MachiningJob::tasapaino, "tasapaino", "Moottorin tasapainoitus", "Moottorin tasapainotus ",
     400, true, P::pressing, false, 0},
    {MachiningJob::avarrettu, "avarrettu", "Avarruta imu ja pako aukot",
     "Avarruta imu ja pako aukot ", 250, true, P::pressing, false, 0},
    {MachiningJob::putsari, "putsari", "Vapaavirtasuodatin 700 mk", "", 700, false, P::pressing,
     true, 0},
    {MachiningJob::venttiilit, "venttiilit", "Muotoile venttiilit", "Muotoile venttiilit ", 150,
     true, P::pressing, false, 0},
    {MachiningJob::laskettu, "laskettu", "Laske kantta 500 mk", "", 500, false, P::pressing, false,
     0},
    {MachiningJob::männät, "männät", "Asenna Takomännät", "Asenna Takomännät ", 500, true,
     P::pressing, false, 0},
    {MachiningJob::ahto, "ahto", "Hukkaportin säätö  900mk", "", 900, false, P::pressing, false,
     1978},
    {MachiningJob::sips, "sips", "Asennuta teholastu piiri 800 mk", "", 800, false, P::pressing,
     false, 1980},
    {MachiningJob::lukko, "lukko", "Teetä lukkoperä 300 mk", "", 300, false, P::pressing, false, 0},
    {MachiningJob::kartaani, "kartaani", "Kevennytä kardaani 500 mk", "", 500, false, P::pressing,
     false, 0},
    {MachiningJob::kori, "kori", "Kevennytä koria 1500 mk", "", 1500, false, P::pressing, false, 0},
    {MachiningJob::kytkin, "kytkin", "Lisää tuplalevykytkin 900 mk", "", 900, false, P::pressing,
     false, 0},
    {MachiningJob::vauhtipyörä, "vauhtipyörä", "Kevennytä vauhtipyörä 300 mk", "", 300, false,
     P::pressing, false, 0},
    {MachiningJob::rajoitin, "rajoitin", "Poista kierrostenrajoitin 50 mk", "", 50, false,
     P::pressing, true, 0},
    {MachiningJob::Välitys, "Välitys", "Vaihdelaatikon säätö 2000 mk", "", 2000, false,
     P::ticking, false, 0},
    {MachiningJob::ilokaasu, "ilokaasu", "Ilokaasujärjestelmä 15.000 mk", "", kIlokaasuPrice,
     false, P::ticking, false, 1985},
}};

constexpr std::string_view kNoCar = "Sinulla ei ole autoa...";
constexpr std::string_view kNoEngine =
    "Sinulle ei ole moottoria, ei ole mitään järkeä lähteä ostamaan työstöjä";
constexpr std::string_view kTooPoor = "Ei ole varaa..";
constexpr int kKoriSaving = 200;  // kg off the weight figure

std::string S(std::string_view v) { return std::string(v); }

// Feeds JobPrice, which multiplies the per-cylinder prices by this count.
int Cylinders(const GameRecord& g) {
    // The count comes from the engine's name; a damaged figure counts as none.
    const auto n = ParseWhole(g.Vorsti.Pytty);
    // Accepts 1 to 16: "4" gives 4, while 0, 17 or text that is no whole number gives 0.
    return n && *n > 0 && *n <= 16 ? static_cast<int>(*n) : 0;
}

// The cases must match the rows marked perCylinder. A job that returns null here keeps its old
// caption when the panel opens, even if its price depends on the engine.
std::string* PricedCaption(GameRecord& g, MachiningJob job) {
    switch (job) {
        case MachiningJob::tasapaino: return &g.Vorsti.tasapainoCaption;
        case MachiningJob::avarrettu: return &g.Vorsti.avarrettuCaption;
        case MachiningJob::venttiilit: return &g.Vorsti.venttiilitCaption;
        case MachiningJob::männät: return &g.Vorsti.männätCaption;
        default: return nullptr;
    }
}

// Gives OpenMachining a flag to write for the three jobs that have a starting year in the table. A
// new row with a fromYear needs a case here too, otherwise its year has no effect.
bool* Shown(GameRecord& g, MachiningJob job) {
    switch (job) {
        case MachiningJob::ahto: return &g.Vorsti.ahtoVisible;
        case MachiningJob::sips: return &g.Vorsti.sipsVisible;
        case MachiningJob::ilokaasu: return &g.Vorsti.ilokaasuVisible;
        default: return nullptr;
    }
}

}  // namespace

std::span<const MachiningJobInfo> MachiningJobs() { return kJobs; }

// The index is not range-checked, so the job must be one of the enumerators.
const MachiningJobInfo& JobInfo(MachiningJob job) { return kJobs[static_cast<std::size_t>(job)]; }

// Returns a reference into the record, so a change made through it is a change to the car's own
// state. The switch has no default, which lets a compiler warn when a new job is left out.
CheckBox& JobBox(GameRecord& g, MachiningJob job) {
    VorstiState& v = g.Vorsti;
    switch (job) {
        case MachiningJob::tasapaino: return v.tasapaino;
        case MachiningJob::avarrettu: return v.avarrettu;
        case MachiningJob::putsari: return v.putsari;
        case MachiningJob::venttiilit: return v.venttiilit;
        case MachiningJob::laskettu: return v.laskettu;
        case MachiningJob::männät: return v.männät;
        case MachiningJob::ahto: return v.ahto;
        case MachiningJob::sips: return v.sips;
        case MachiningJob::lukko: return v.lukko;
        case MachiningJob::kartaani: return v.kartaani;
        case MachiningJob::kori: return v.kori;
        case MachiningJob::kytkin: return v.kytkin;
        case MachiningJob::vauhtipyörä: return v.vauhtipyörä;
        case MachiningJob::rajoitin: return v.rajoitin;
        case MachiningJob::Välitys: return v.Välitys;
        case MachiningJob::ilokaasu: return v.ilokaasu;
    }
    // Reached only by a value outside the enumerators; it is here so that every path returns a
    // reference.
    return v.tasapaino;
}

// Casting const away is harmless because the other overload only picks a member, and the result is
// const again.
const CheckBox& JobBox(const GameRecord& g, MachiningJob job) {
    return JobBox(const_cast<GameRecord&>(g), job);
}

// Reads the same three flags that Shown hands out for writing and tests no year itself.
bool JobBoxShown(const GameRecord& g, MachiningJob job) {
    const VorstiState& v = g.Vorsti;
    switch (job) {
        case MachiningJob::ahto:
            return v.ahtoVisible;
        case MachiningJob::sips:
            return v.sipsVisible;
        case MachiningJob::ilokaasu:
            return v.ilokaasuVisible;
        default:
            return true;
    }
}

// With four cylinders tasapaino costs 400 * 4 = 1600 mk, with six 2400 mk. The price is worked out
// at each call, so it follows the engine figure of that moment.
int JobPrice(const GameRecord& g, MachiningJob job) {
    const MachiningJobInfo& info = JobInfo(job);
    return info.perCylinder ? info.price * Cylinders(g) : info.price;
}

void OpenMachining(Context& cx) {
    GameRecord& g = cx.g;
    // Comes before the checks, so a refused opening is heard as well.
    PlayMenuSound(cx, 1);
    Recalculate(g);
    if (!HasCar(g)) {
        cx.host.message(S(kNoCar));
        return;
    }
    // A car can stand without an engine, since the parts screen lets the player remove it.
    if (g.Moottori.empty()) {
        cx.host.message(S(kNoEngine));
        return;
    }
    // The other screens close before the money is checked, so a player who is then refused for
    // lack of money still finds them closed.
    HideScreens(g, Cover::Kauppa, Cover::talli2, Cover::Tekniikka, Cover::Säädöt, Cover::spon,
                Cover::Taulukko, Cover::veikkaus, Cover::Asetukset, Cover::Osa, Cover::Lehti);
    // The nitrous system is offered to a player with the money for most of
    // it. A system already bought stays owned: enabling its box again would
    // let a click untick it and throw the 15000 mk system away.
    if (!g.Vorsti.ilokaasu.value) g.Vorsti.ilokaasu.enabled = g.Raha >= kIlokaasuOffered;
    // The limit equals the cheapest row of the table, rajoitin at 50 mk; exactly 50 mk is enough
    // to get in.
    if (g.Raha < kMachiningLeast) {
        cx.host.message(S(kTooPoor));
        return;
    }
    Recalculate(g);
    g.Vorsti.työstö = true;
    // Captions are rebuilt at each opening because another engine changes the price: männät is
    // 2000 mk for four cylinders and 4000 mk for eight.
    for (const MachiningJobInfo& info : kJobs) {
        if (std::string* caption = PricedCaption(g, info.job))
            *caption = S(info.pricedCaption) + FormatNumber(JobPrice(g, info.job));
        // A box appears in its starting year itself: ahto is hidden in 1977 and shown in 1978.
        if (bool* shown = Shown(g, info.job)) *shown = g.Vuosi >= info.fromYear;
    }
}

void CloseMachining(Context& cx) { cx.g.Vorsti.työstö = false; }

// Takes no money itself; callers call Spend after a true answer. A balance equal to the price
// counts as enough, and then no question is asked.
bool MachiningCreditAgreed(Context& cx, int price) {
    if (cx.g.Raha >= price || cx.g.Asetukset.visible) return true;
    const std::string question =
        std::string("Olet ostamassa kyseistä työstöä, mutta rahatilanteesi ei ole riittävä.") +
        "\n" + "Paikallinen liike, kuitenkin antaa sinun ostaa luotolla." + "\n\n" +
        "Ostatko työstön velaksi?";
    if (cx.host.message(question, "Työstä velaksi", Buttons::YesNo) != Answer::Yes) return false;
    cx.g.Vorsti.työstö = false;
    return true;
}

// The purchase runs in a fixed order: refuse an unusable box, price the job, settle credit,
// charge, then change the box.
void MachiningPressed(Context& cx, MachiningJob job) {
    GameRecord& g = cx.g;
    const MachiningJobInfo& info = JobInfo(job);
    CheckBox& box = JobBox(g, job);
    // A press that reaches a box the player cannot use (bought, not offered
    // or bought by ticking) buys nothing.
    if (info.purchase != Purchase::pressing || !box.enabled) return;
    const int price = JobPrice(g, job);
    if (!MachiningCreditAgreed(cx, price)) return;
    Spend(g, price);
    // A toggling job stays enabled and costs its price in both directions: two presses on putsari
    // take 1400 mk and leave the box as it was.
    if (info.toggles) {
        box.value = box.value ? 0 : 1;
    } else {
        box.value = 1;
        // The disabled box is what stops a second press from charging again.
        box.enabled = false;
    }
    // The weight is kept as text, so it is parsed, lowered and written back: 1200 becomes 1000. It
    // happens once per purchase because the box has just been disabled.
    if (job == MachiningJob::kori)
        g.Vorsti.Paino = FormatNumber(Int(NumberOr0(g.Vorsti.Paino)) - kKoriSaving);
    // The same starting figure that a turbo fitted from the store gets on the parts screen; the
    // text uses a decimal comma.
    if (job == MachiningJob::ahto) g.Säädöt.bar = "0,7";
}

void MachiningTicked(Context& cx, MachiningJob job) {
    GameRecord& g = cx.g;
    CheckBox& box = JobBox(g, job);
    // An already ticked box is turned away here, before the next line sets the value, so a
    // repeated call cannot charge twice.
    if (JobInfo(job).purchase != Purchase::ticking || !box.enabled || box.value) return;
    box.value = 1;  // the player's click ticked it
    if (job == MachiningJob::ilokaasu) {
        IlokaasuTicked(cx);
        return;
    }
    if (!MachiningCreditAgreed(cx, JobPrice(g, job))) {
        // Takes back the tick set above, and the box stays enabled for another try.
        box.value = 0;
        return;
    }
    Spend(g, JobPrice(g, job));
    box.enabled = false;
}

// The box is offered from 10000 mk although the system costs 15000, so a player with 12000 mk gets
// here and meets the credit question.
void IlokaasuTicked(Context& cx) {
    CheckBox& box = cx.g.Vorsti.ilokaasu;
    if (!MachiningCreditAgreed(cx, kIlokaasuPrice)) {
        box.value = 0;
        return;
    }
    Spend(cx.g, kIlokaasuPrice);
    box.value = 1;
    box.enabled = false;
    // A newly bought system starts as not inspected, whatever the flag held before.
    cx.g.Säädöt.Ilovarmuus = false;
}

}  // namespace vorsti
