/*
 * Plays a knockout cup of four heats. FillBracket writes the player and 15 random names into slots
 * 1 to 16, NextHeat sets up the race in `g.tie` and draws an opponent by the heat number, and
 * CloseCupRace reads the result from the two cars' positions and then fills the next column, pays
 * the prize or ends the cup. The heat is held as text in `ajo`; a tie leaves it alone, so the same
 * heat is run again. The bracket's caption picks the competition, which lets other cups share this
 * path.
 */
#include "game/racing/cup.h"

#include <algorithm>
#include <string>

#include "game/core/numbers.h"
#include "game/core/recalculation.h"
#include "game/core/record_operations.h"
#include "game/core/sound.h"
#include "game/money/money.h"
#include "game/money/spon.h"
#include "game/racing/breakdowns.h"
#include "game/racing/competition_prizes.h"
#include "game/racing/opponents.h"
#include "game/racing/race_support.h"
#include "game/racing/readiness.h"
#include "game/racing/veikkaus.h"

namespace vorsti {

using namespace race;

namespace {

constexpr int kClickSound = 1;
constexpr int kInfoSound = 2;

// Each first name carries its own trailing blank, since FillBracket joins the two halves as they
// are.
constexpr std::string_view kFinnishFirst[26] = {
    "Kari ",  "Mikko ", "Ville ", "Jussi ", "Jarmo ", "Jani ",  "Tomi ",   "Teemu ",  "Sakari ",
    "Janne ", "Reijo ", "Arto ",  "Ossi ",  "Tommi ", "Lasse ", "Lauri ",  "Perttu ", "Pasi ",
    "Antti ", "Kalle ", "Risto ", "Raimo ", "Ari ",   "Iiro ",  "Pertti ", "Ossi "};
constexpr std::string_view kFinnishLast[23] = {
    "Virtanen", "Korhonen",  "Mäkinen",  "Nieminen", "Mäkelä",   "Hämäläinen",
    "Laine",    "Heikkinen", "Koskinen", "Järvinen", "Lehtonen", "Lehtinen",
    "Saarinen", "Salminen",  "Heinonen", "Niemi",    "Heikkilä", "Kinnunen",
    "Salonen",  "Turunen",   "Salo",     "Laitinen", "Tuominen"};

constexpr const char* kCupInfo =
    "Vorsti Cup:issa osallistuu kaikki divisioonavoittajat ympäri maata, Osallistujat saattavat "
    "olla niin huonoista kuin hyvistä sarjoista, joten taso vaihtelee. Cup:issa on "
    "pudotustaulukko, josta 1 häviöllä tipahtaa heti, 4 voitolla voittaa cup mestaruuden. Kaikki "
    "lähdöt ovat samana päivänä, joten autoa ei ehdi korjata lähtöjen välissä. Voittopalkinto on "
    "10.000 ja cuppokaali.";

// The bracket's slots are numbered 1 to 31 as the labels are.
std::string& Slot(CupState& c, int n) { return c.Label[static_cast<std::size_t>(n - 1)]; }

int Heat(const CupState& c) { return static_cast<int>(Int(Num(c.ajo))); }

// The first slot of each heat's column: heat 1 is slots 1 to 16, heat 2
// slots 17 to 24, heat 3 25 to 28, the final 29 and 30, the winner 31.
constexpr int kColumnStart[6] = {0, 1, 17, 25, 29, 31};

void StopRaceTimers(TieState& t) {
    t.Timer1.stop();
    t.Timer2.stop();
}

void ChampionsCupWon(Context& cx) {
    GameRecord& g = cx.g;
    const std::string& kuski = g.Vorsti.Kuski;
    cx.host.message("Onneksi olkoon, voitit koko cup:in, Voittosumma : 10.000 ja cup pokaali.");
    Earn(g, 10000);
    g.Vorsti.cuppokaali.set(true, "1");
    g.Lehti.Text1 =
        "Loistavaa menestystä cup kisoissa. " + kuski +
        " voitti viikonvaihteessa vorsticupin kilpailut ja keräsi koko potin itselleen. " + kuski +
        " tuntuu nyt niittävän mainetta ja menestystä ympäri Suomea. Onkohan tästä kuljettajasta "
        "tulossa uusin menestyvä lupaus. Fanit ovat ainakin ottaneet voiton iloisin mielin "
        "vastaan.";
}

// Whoever wins each pair of one heat goes on to the next, the player's pair
// drawn too; the player's own slot is then written over.
void DrawNextColumn(Context& cx, int newHeat) {
    CupState& c = cx.g.cup;
    // `newHeat` runs from 2 to 5; entry 0 of the table is padding. For 2, `from` is 1 and `to` is
    // 17, so the eight pairs of slots 1 to 16 send their winners to 17 to 24. For 5, the one pair
    // 29 and 30 fills slot 31.
    const int from = kColumnStart[newHeat - 1];
    const int to = kColumnStart[newHeat];
    for (int pair = 0; from + 2 * pair < to; ++pair) {
        const int upper = from + 2 * pair;
        const int winner = cx.random.pick(2) == 1 ? upper : upper + 1;
        Slot(c, to + pair) = Slot(c, winner);
    }
}

}  // namespace

std::string TrophyPicture(std::string_view trophy) {
    return "/kuvat/pokaalit/" + std::string(trophy) + ".png";
}

std::string FlagPicture(std::string_view flag) {
    struct Row {
        std::string_view flag, picture;
    };
    static constexpr Row kFlags[] = {{"Englanti", "/kuvat/maailma/englanti.png"},
                                     {"USA", "/kuvat/maailma/usa.png"},
                                     {"Saksa", "/kuvat/maailma/saksa.png"},
                                     {"Ranska", "/kuvat/maailma/ranska.png"},
                                     {"Venäjä", "/kuvat/maailma/venäjä.png"},
                                     {"Maailmacup", "/kuvat/mmcup.jpg"}};
    for (const Row& r : kFlags)
        if (r.flag == flag) return std::string(r.picture);
    return {};
}

NameLists FinnishNames() { return {kFinnishFirst, 26, kFinnishLast, 23}; }

void FillBracket(Context& cx, std::string_view caption, std::string_view prize,
                 const NameLists& names) {
    GameRecord& g = cx.g;
    CupState& c = g.cup;
    c.Caption = std::string(caption);
    c.palkinto = std::string(prize);
    c.visible = true;
    Slot(c, 1) = g.Vorsti.Kuski;
    for (int n = 2; n <= 16; ++n) {
        const int first = cx.random.pick(names.firstCount);
        const int last = cx.random.pick(names.lastCount);
        // `pick` counts from 1, hence the `- 1`. The draws are independent, so two slots may get
        // the same name.
        Slot(c, n) = std::string(names.first[first - 1]) + std::string(names.last[last - 1]);
    }
    // Winners of an earlier cup would otherwise still stand in the later columns.
    for (int n = 17; n <= 31; ++n) Slot(c, n).clear();
    c.ajo = "1";
    g.Vorsti.visible = false;
}

void OpenChampionsCup(Context& cx) {
    GameRecord& g = cx.g;
    PlayMenuSound(cx, kClickSound);
    HideScreens(g, Cover::Kauppa, Cover::talli2, Cover::Tekniikka, Cover::työstö, Cover::Säädöt,
                Cover::spon, Cover::Taulukko, Cover::Asetukset, Cover::veikkaus, Cover::Lehti);
    g.Maailma.visible = false;
    if (!RaceReady(cx)) return;

    const double sponsor = Num(g.Vorsti.Sponsori);
    CupState& c = g.cup;
    c.Caption = std::string(kChampionsCupCaption);
    c.palkinto = TrophyPicture("cuppokaali");
    c.visible = true;
    c.Label[0] = g.Vorsti.Kuski;
    if (sponsor > 0) {
        cx.host.message("Sponsori avustaa sinua cup osallistumisesta summalla:" +
                        FormatNumber(2 * sponsor));
        // The payment is doubled before the fraction goes: 40.8 makes 81.6 and earns 81. A sponsor
        // that pays nothing or takes money is skipped.
        Earn(g, Int(2 * sponsor));
    }
    FillBracket(cx, kChampionsCupCaption, TrophyPicture("cuppokaali"), FinnishNames());

    TieState& t = g.tie;
    t.maksu = QuarterMileRisk(g, RiskFor::competition);
    if (Num(g.Vorsti.Väli) < 1) g.Vorsti.Väli = Text(0.8);
    if (g.Hevosvoimat < 35) g.Hevosvoimat = 35;

    t.tarra2 = g.Vorsti.tarra;
    DrawOpponentSticker(cx);
}

int DifficultyOffset(const GameRecord& g) {
    const std::string& taso = g.Vorsti.TasoCaption;
    if (taso == "Aloittelija") return -5;
    if (taso == "Ammattilainen") return 10;
    if (taso == "Mahdoton") return 20;
    return 0;
}

CupOpponent ChampionsCupRow(int row) {
    const auto& table = OpponentTable();
    // Rows are numbered from 1, nine to a group: row 14 is index 13, the fifth opponent of the
    // second group. The highest row DrawChampionsCupRow gives is 62, so the table needs at least
    // seven groups.
    const int index = row - 1;
    const Opponent& o =
        table[static_cast<std::size_t>(index / 9)].opponents[static_cast<std::size_t>(index % 9)];
    static constexpr double kLowGearing[4] = {3.2, 3.3, 3.5, 3.6};
    const double gearing = row <= 4 ? kLowGearing[row - 1] : o.gearingTenths / 10.0;
    return {o.picture, o.horsepower, gearing};
}

// With `rnd` from 0 up to but not including 1, the heats cover rows 1 to 20, 10 to 32, 18 to 47
// and, in the final, 33 to 62. The ranges overlap, so a later heat can draw a lower row than the
// one before.
int DrawChampionsCupRow(Context& cx, int heat) {
    switch (heat) {
        case 1:
            return static_cast<int>(Int(20 * cx.random.rnd())) + 1;
        case 2:
            return static_cast<int>(Int(23 * cx.random.rnd())) + 10;
        case 3:
            return static_cast<int>(Int(30 * cx.random.rnd())) + 18;
        default:
            return static_cast<int>(Int(30 * cx.random.rnd())) + 33;
    }
}

void DrawHeatOpponent(Context& cx) {
    GameRecord& g = cx.g;
    const int heat = Heat(g.cup);
    // A competition with its own table has drawn its opponent when this returns true; the rows and
    // the difficulty offset below are for the champions' cup.
    if (DrawCompetitionOpponent(cx, g.cup.Caption, heat)) return;
    // The champions' cup.
    const CupOpponent o = ChampionsCupRow(DrawChampionsCupRow(cx, heat));
    g.tie.vastus = Picture(o.picture);
    g.tie.Hp2 = FormatNumber(DifficultyOffset(g) + o.horsepower);
    g.tie.Väli2 = Text(o.gearing + g.Jatkokerrat);
}

void NextHeat(Context& cx) {
    GameRecord& g = cx.g;
    TieState& t = g.tie;
    VorstiState& hub = g.Vorsti;
    PlayMenuSound(cx, kClickSound);
    // Checked before the calendar and the race state are touched, so a refused start leaves the
    // heat to be tried again.
    if (!PartsPresent(cx) || !HeadSuitsEngine(cx)) return;
    RequestRecalculation(g);
    StartEngineSound(cx);
    AdvanceCalendar(g, 1);
    g.race.Kierrosaskel = RevStep(g);

    t.Loppuaika = "0";
    t.Palkinto = "0";
    t.hp = g.Hevoskopio;
    t.väli = g.Välikopio;
    g.spon.visible = false;
    g.pitkä.Timer1.stop();
    g.pitkä.Timer2.stop();

    t.valo1 = t.valo2 = t.valo3 = StartLight::musta;
    t.taulu = true;
    g.race.Lähtölaskuri = 0;
    t.sinä = hub.Auto;
    t.Kierrokset = 0;
    t.hpTag = "0";
    g.race.Omavauhti = 1;
    g.race.Vastusvauhti = 1;
    ClearRoad(t);
    static constexpr int kPush[4] = {10, 25, 40, 60};
    // The clamp keeps a `Seos` outside 0 to 3 within the table: 5 gives 60, -1 gives 10.
    t.KaasuaTag = kPush[std::clamp(g.Säädöt.Seos, 0, 3)];

    // The marks go by the power still in the box: the last opponent's.
    SizeCars(cx);
    PlaceMarks(cx);

    t.tarra3.clear();
    DrawOpponentSticker(cx);

    t.visible = true;
    t.focus = TieState::Focus::katu;
    // The speed loses its fraction before doubling: 5.7 gives 10, not 11.
    t.Timer2.start(2 * static_cast<int>(Int(Num(g.Säädöt.speed))));

    t.tausta = "/kuvat/tietausta_" + std::to_string(cx.random.pick(3) + 3) + ".jpg";

    // In another competition a car with a sticker matches neither branch, and `tarra2Visible`
    // keeps its earlier value.
    if (hub.tarra.empty())
        t.tarra2Visible = false;
    else if (g.cup.Caption == kChampionsCupCaption)
        t.tarra2Visible = true;

    DrawHeatOpponent(cx);
    // The new opponent's car sizes its box.
    SizeCars(cx);
}

void CupInfo(Context& cx) {
    PlayMenuSound(cx, kInfoSound);
    cx.host.message(kCupInfo);
}

// Giving up is not entered as a loss in `tappio`. The names stay in the hidden bracket until
// FillBracket overwrites them.
void GiveUpCup(Context& cx) {
    GameRecord& g = cx.g;
    PlayMenuSound(cx, kClickSound);
    g.Vorsti.visible = true;
    cx.host.message("Keskeytit Cup:in, parempaa onnea ensikerralle.");
    g.cup.visible = false;
    g.Vorsti.Cuppi = false;
}

void CupRefuel(Context& cx) { OpenSpon(cx); }

// True means the heat was settled here; false, for no bracket or a tie, tells the caller it was
// not. The car boxes must still stand where the race ended, as they alone decide the result.
bool CloseCupRace(Context& cx) {
    GameRecord& g = cx.g;
    CupState& c = g.cup;
    TieState& t = g.tie;
    VorstiState& hub = g.Vorsti;
    if (!c.visible) return false;
    if (t.sinäBox.Top == t.vastusBox.Top) {
        // The same heat again: the bracket stays in front of the hub.
        hub.visible = false;
        return false;
    }
    // The player has won when his box has the larger `Top`.
    if (t.sinäBox.Top > t.vastusBox.Top) {
        hub.voitto = FormatNumber(Int(Num(hub.voitto)) + 1);
        const int heat = Heat(c) + 1;
        c.ajo = FormatNumber(heat);
        if (heat >= 2 && heat <= 5) DrawNextColumn(cx, heat);
        StopRaceTimers(t);
        t.visible = false;
        // Has to follow DrawNextColumn, which may have put the rival's name into this slot. After
        // heat 1 it is slot 17, then 25 and 29, the first of each column.
        if (heat >= 2 && heat <= 4) Slot(c, kColumnStart[heat]) = hub.Kuski;
        hub.visible = false;
        // Five means that the fourth heat, the final, has been won.
        if (heat == 5) {
            g.Lehti.Text1.clear();
            Slot(c, 31) = hub.Kuski;
            // One prize is paid: false says the caption belongs to no class or world-cup
            // competition, and the champions' cup pays instead.
            if (!CompetitionWon(cx, c.Caption)) ChampionsCupWon(cx);
            hub.visible = true;
            t.visible = false;
            c.visible = false;
            StopRaceTimers(t);
            hub.Cuppi = false;
        }
        return true;
    }
    hub.tappio = FormatNumber(Int(Num(hub.tappio)) + 1);
    hub.visible = true;
    t.visible = false;
    c.visible = false;
    StopRaceTimers(t);
    hub.Cuppi = false;
    if (!g.Lehti.Text1.empty()) g.Lehti.visible = true;
    return true;
}

}  // namespace vorsti
