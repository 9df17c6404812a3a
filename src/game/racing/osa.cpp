/*
 * Runs the five class competitions, from the class button to the trophy. Choosing a class writes
 * its description, fee, limit, caption and trophy picture into the screens, and entering reads
 * them back from there, so the choice has to come first. Once the bracket is filled its caption
 * stands for the class: the opponent draw and the win both look it up. Wins are kept as tags on
 * the trophies in the record; when the screen opens and finds all five tagged, it switches on the
 * button to the world cup.
 */
#include "game/racing/osa.h"

#include <algorithm>
#include <string>

#include "game/core/numbers.h"
#include "game/core/recalculation.h"
#include "game/core/record_operations.h"
#include "game/core/sound.h"
#include "game/money/money.h"
#include "game/racing/breakdowns.h"
#include "game/racing/cup.h"
#include "game/racing/race_support.h"
#include "game/racing/readiness.h"

namespace vorsti {

using namespace race;

namespace {

constexpr int kClickSound = 1;
constexpr int kChooseSound = 3;

// An opponent as listed. `SetOpponent` adds the difficulty offset to the horsepower and
// `Jatkokerrat` to the gearing, so these are the lowest figures only while both additions are
// zero.
struct TableCar {
    std::string_view picture;
    int horsepower;
    double gearing;
};

// One class. `button` is its number from 1 to 5 and must equal its place in `kClasses` plus one,
// because the rows are found both by that number and by searching for the caption. `refusal` is
// the message for a car of the wrong kind, not for too much power.
struct ClassRow {
    int button;
    int fee;
    int limit;
    std::string_view caption;
    std::string_view trophy;
    std::string_view refusal;
    std::string_view winMessage;
    int prize;
};

// The cars each class lets in (dealership keys), the class descriptions,
// the opponents' cars by row, and the classes in button order.
constexpr std::string_view kListA[] = {
    "Picture71", "Picture2",  "Picture3",  "Picture4",  "Picture5",  "Picture6",  "Picture7",
    "Picture8",  "Picture89", "Picture1",  "Picture10", "Picture87", "Picture20", "Picture27",
    "Picture93", "Picture92", "Picture47", "Picture40", "Picture42"};
// A car may stand in several lists: `Picture2` is in A, B and D. C and D share no car, so no car
// can enter both the fourth and the fifth class.
constexpr std::string_view kListB[] = {
    "Picture4",  "Picture2",  "Picture90", "Picture85", "Picture89", "Picture3",
    "Picture16", "Picture17", "Picture21", "Picture25", "Picture91", "Picture41",
    "Picture45", "Picture50", "Picture53", "Picture49", "Picture56"};
constexpr std::string_view kListC[] = {
    "Picture71", "Picture89", "Picture4",  "Picture5",  "Picture1",  "Picture83", "Picture10",
    "Picture11", "Picture9",  "Picture82", "Picture14", "Picture18", "Picture87", "Picture20",
    "Picture77", "Picture30", "Picture26", "Picture86", "Picture93", "Picture92", "Picture61",
    "Picture94", "Picture40", "Picture42", "Picture81"};
constexpr std::string_view kListD[] = {
    "Picture2",  "Picture3",  "Picture6",  "Picture7",  "Picture8",  "Picture12", "Picture13",
    "Picture15", "Picture16", "Picture17", "Picture19", "Picture21", "Picture23", "Picture24",
    "Picture25", "Picture27", "Picture28", "Picture29", "Picture31", "Picture37", "Picture38",
    "Picture39", "Picture41", "Picture43", "Picture44", "Picture45", "Picture46", "Picture48",
    "Picture49", "Picture50", "Picture51", "Picture52", "Picture53", "Picture54", "Picture55",
    "Picture56", "Picture60", "Picture63", "Picture64", "Picture66", "Picture76", "Picture78",
    "Picture79", "Picture80", "Picture84", "Picture85", "Picture90", "Picture91", "Picture95"};

constexpr const char* kDescription1 =
    "Pikkuautojen luokassa kisaillaan 40 hp-200 hp pikkuautoilla. Rajoituksena on painoraja, joka "
    "on 1100 Kg. Autoilla on myös kokoraja. Luokaan kuuluu 5 ajoa, joista kaikki on voitettava. "
    "Osallistuminen maksaa 500 ja voittopalkintona on 5000. Luokkaan voi osallistua ainakin "
    "seuraavilla autoilla : Renault, Mosse, Mini, Kadett c & gsi, Kupla, Lada, A-Mersu, Clio, BMW "
    "roadster, Golf 2 & 3, Fiesta, Fiat.";
constexpr const char* kDescription2 =
    "Vapaasti hengittävien luokassa kisaillaan ilman turboahtimia, luokassa on 600 hevosvoiman "
    "rajoitus. Sarjaan kuuluu 5 tipautus ajoa. Luokkaan osallistuminen maksaa 1000 ja "
    "voittopalkintona on 10.000. Voit osallistua kaikilla automalleilla";
constexpr const char* kDescription3 =
    "Historic luokassa ei ole muita rajoitteita, kuin auton ikä. Auton vuosimallin tulee olla alle "
    "70-luvun. Sarjassa on 5 ajoa, jotka kaikki on voitettava. Luokkaan osallistuminen maksaa 700 "
    "ja voittopalkintona on 7000. Historic luokkaan voit osallistua ainakin seuraavilla malleilla "
    ": Mosse, Amazoni, Jaguar, Mini, Kupla, 96, Mercury & HotRod, Chevy pickup, Mustang, Shelby.";
constexpr const char* kDescription4 =
    "Etuvetoisten luokassa on etuveto rajoitus, alle 200 hp:n raja sekä kielto top-fuel sekä "
    "funnycar koreilta.  Sarjassa on 5 ajoa, jotka kaikki on voitettava. Luokkaan osallistuminen "
    "maksaa 700 ja voittopalkintona on 7000";
constexpr const char* kDescription5 =
    "Takavetoisten luokassa on takaveto rajoitus, alle 300 hp:n raja sekä kielto top-fuel ja "
    "funnycar koreilta.  Sarjassa on 5 ajoa, jotka kaikki on voitettava. Luokkaan osallistuminen "
    "maksaa 700 ja voittopalkintona on 7000. Luokkaan voit osallistua kaikilla niillä joiden "
    "voimansiirto on takana";

// Rows 0 to 16.
constexpr TableCar kSmallCars[] = {
    {"Picture42", 70, 3.2},  {"Picture71", 80, 3.2},  {"Picture2", 90, 3.3},
    {"Picture3", 100, 3.5},  {"Picture4", 110, 3.6},  {"Picture5", 115, 3.8},
    {"Picture6", 110, 3.9},  {"Picture7", 95, 4.2},   {"Picture8", 98, 4},
    {"Picture89", 120, 3.8}, {"Picture1", 130, 3.6},  {"Picture10", 128, 3.8},
    {"Picture87", 130, 4},   {"Picture20", 140, 4.2}, {"Picture27", 150, 4.4},
    {"Picture93", 175, 4.6}, {"Picture92", 190, 4.8}};
// Rows 1 to 12.
constexpr TableCar kHistoricCars[] = {
    {"Picture4", 90, 3.5},   {"Picture2", 100, 3.7},  {"Picture90", 150, 3.9},
    {"Picture85", 250, 4.5}, {"Picture89", 110, 3.7}, {"Picture3", 120, 4.3},
    {"Picture50", 200, 4},   {"Picture16", 260, 4.8}, {"Picture17", 220, 4.5},
    {"Picture21", 200, 5},   {"Picture25", 280, 5.5}, {"Picture91", 300, 6}};
// Rows 0 to 21.
constexpr TableCar kFrontCars[] = {
    {"Picture42", 70, 3.2},  {"Picture71", 80, 3.2},  {"Picture89", 85, 3.3},
    {"Picture4", 90, 3.5},   {"Picture5", 95, 3.6},   {"Picture1", 100, 3.8},
    {"Picture83", 105, 3.9}, {"Picture10", 110, 4},   {"Picture11", 115, 4.1},
    {"Picture9", 120, 4.2},  {"Picture82", 125, 4.5}, {"Picture14", 130, 4.3},
    {"Picture18", 140, 4.4}, {"Picture87", 150, 4.5}, {"Picture20", 160, 4.6},
    {"Picture77", 170, 4.7}, {"Picture30", 180, 4.8}, {"Picture26", 190, 4.9},
    {"Picture86", 200, 5.3}, {"Picture93", 200, 5.6}, {"Picture92", 200, 5.9},
    {"Picture61", 200, 6.3}};
// Rows 1 to 35.
constexpr TableCar kRearCars[] = {
    {"Picture3", 60, 3.2},   {"Picture2", 65, 3.3},   {"Picture6", 70, 3.5},
    {"Picture7", 75, 3.6},   {"Picture8", 80, 3.8},   {"Picture76", 90, 3.9},
    {"Picture80", 100, 4},   {"Picture12", 110, 4.1}, {"Picture15", 120, 4.2},
    {"Picture16", 125, 3.5}, {"Picture17", 130, 3.6}, {"Picture63", 140, 3.7},
    {"Picture19", 150, 3.8}, {"Picture13", 160, 3.9}, {"Picture21", 170, 4.3},
    {"Picture23", 180, 4.6}, {"Picture27", 190, 4.9}, {"Picture64", 200, 5.3},
    {"Picture24", 210, 5.6}, {"Picture25", 220, 5.9}, {"Picture66", 230, 6.3},
    {"Picture24", 240, 6.6}, {"Picture25", 250, 6.9}, {"Picture66", 260, 7.3},
    {"Picture90", 270, 7.6}, {"Picture46", 280, 7.9}, {"Picture52", 290, 8.3},
    {"Picture38", 300, 8.6}, {"Picture85", 310, 8.9}, {"Picture28", 320, 9.3},
    {"Picture91", 330, 9.6}, {"Picture84", 340, 9.9}, {"Picture39", 350, 10.3},
    {"Picture29", 330, 9.6}, {"Picture31", 340, 9.9}};

// The captions must differ from each other and from those of the other competitions, since the
// caption is how a running bracket is matched to its class. The sums in the messages are plain
// text beside `prize`.
constexpr ClassRow kClasses[5] = {
    {1, 500, 200, "Pikkuautojen sijoitustaulukko", "Pikkupokaali",
     "Autosi on liian suurikokoinen kyseiseen luokkaan",
     "Onneksi olkoon, voitit pikkuautojen luokan, Voittosumma : 5000 ja autokauppaan uuden auton",
     5000},
    {2, 1000, 600, "Vapaasti hengittävien sijoitustaulukko", "Tunepokaali",
     "Sinulla on turbo asennettuna, Tämä on vapaasti hengittävä luokka!!",
     "Onneksi olkoon, voitit vapaasti hengittävien luokan, Voittosumma : 10.000", 10000},
    {3, 700, 300, "Historic luokan sijoitustaulukko", "Historicpokaali",
     "Autosi on liian uusi luokkaan", "Onneksi olkoon, voitit historic luokan, Voittosumma : 7000",
     7000},
    {4, 700, 200, "Etuvetoisten luokan sijoitustaulukko", "Etupokaali",
     "Autosi on takavetoinen! Tämä on etuvetoisten luokka.",
     "Onneksi olkoon, voitit etuvetoisten luokan. Voittosumma : 7000", 7000},
    {5, 700, 300, "Takavetoisten luokan sijoitustaulukko", "Takapokaali",
     "Autosi on etuvetoinen, Funny Car tai Top Fuel. Luokka on tarkoitettu takavetoisille "
     "normaalikorisille autoille.",
     "Onneksi olkoon, voitit takavetoisten luokan. Voittosumma : 7000", 7000},
};

// Indexed by class number minus one, like `kClasses`, so the two must stay in step.
constexpr const char* const kDescriptions[5] = {kDescription1, kDescription2, kDescription3,
                                                kDescription4, kDescription5};

// Matches whole keys, so `Picture1` does not pass for `Picture10`. A car that is not found is
// simply not let in.
bool InList(const std::string& car, const std::string_view* list, std::size_t n) {
    return std::find(list, list + n, car) != list + n;
}

// Tests the kind of car: the second class asks that no turbo is fitted, the others look the car up
// in their list. Horsepower is not looked at here but in `EnterClass`. A number outside 1 to 4 is
// treated as the fifth class.
bool MayEnter(const GameRecord& g, int cls) {
    const std::string& car = g.Vorsti.Auto;
    switch (cls) {
        case 1:
            return InList(car, kListA, std::size(kListA));
        case 2:
            return g.Turbo.empty();
        case 3:
            return InList(car, kListB, std::size(kListB));
        case 4:
            return InList(car, kListC, std::size(kListC));
        default:
            return InList(car, kListD, std::size(kListD));
    }
}

// Returns the record's own trophy, so `OpenOsa` reads and `ClassWon` writes the same tag.
TaggedPicture& Trophy(GameRecord& g, int cls) {
    VorstiState& v = g.Vorsti;
    switch (cls) {
        case 1:
            return v.Pikkupokaali;
        case 2:
            return v.Tunepokaali;
        case 3:
            return v.Historicpokaali;
        case 4:
            return v.Etupokaali;
        default:
            return v.Takapokaali;
    }
}

void Refuse(Context& cx, const char* text) { cx.host.message(text); }

// Fills in the opponent's picture, power and gearing, the last two as text. With an offset of 20
// and `Jatkokerrat` at 1, the first small car becomes 90 hp with a gearing of 4.2.
void SetOpponent(Context& cx, const TableCar& car) {
    GameRecord& g = cx.g;
    g.tie.vastus = Picture(car.picture);
    g.tie.Hp2 = FormatNumber(DifficultyOffset(g) + car.horsepower);
    g.tie.Väli2 = Text(car.gearing + g.Jatkokerrat);
}

// Gives 0 to n - 1 for a random number below 1, so it serves directly as an index when n is the
// length of the table.
int Draw(Context& cx, int n) { return static_cast<int>(Int(n * cx.random.rnd())); }

}  // namespace

// Answers 0 for a caption that is no class, which `DrawClassOpponent` and `ClassWon` turn into
// false.
int ClassOfCaption(std::string_view caption) {
    for (const ClassRow& c : kClasses)
        if (c.caption == caption) return c.button;
    return 0;
}

void OpenOsa(Context& cx) {
    GameRecord& g = cx.g;
    OsaState& o = g.Osa;
    PlayMenuSound(cx, kClickSound);
    HideScreens(g, Cover::Kauppa, Cover::talli2, Cover::Tekniikka, Cover::työstö, Cover::Säädöt,
                Cover::spon, Cover::Taulukko, Cover::Asetukset, Cover::veikkaus, Cover::Lehti);
    g.Maailma.visible = false;
    o.kaara = g.Vorsti.Auto;
    // The empty description is the sign that no class has been chosen since the screen opened;
    // `EnterClass` tests for it.
    o.Text1.clear();
    RequestRecalculation(g);
    o.Osallistu = false;
    o.visible = true;
    // Starts as true and is taken back by the first class not yet won, so four trophies out of
    // five leave the world cup closed.
    o.Command7 = true;
    for (int cls = 1; cls <= 5; ++cls) {
        // Any tag other than "0" counts as won, and a class once won cannot be chosen again.
        const bool won = Trophy(g, cls).tag != "0";
        o.classEnabled[static_cast<std::size_t>(cls - 1)] = !won;
        if (!won) o.Command7 = false;
    }
}

// Prepares an entry without charging anything. A number outside 1 to 5 is dropped at once, because
// it would index past the tables.
void ChooseClass(Context& cx, int cls) {
    if (cls < 1 || cls > 5) return;
    GameRecord& g = cx.g;
    OsaState& o = g.Osa;
    const ClassRow& c = kClasses[cls - 1];
    PlayMenuSound(cx, kChooseSound);
    o.Text1 = kDescriptions[cls - 1];
    o.Maksaa = FormatNumber(c.fee);
    o.HPRaja = FormatNumber(c.limit);
    // Caption and trophy are put on the bracket even when the car is then refused; another choice
    // simply overwrites them.
    g.cup.Caption = std::string(c.caption);
    g.cup.palkinto = TrophyPicture(c.trophy);
    // `Osallistu` carries the answer on to the screen. `EnterClass` does not ask `MayEnter` again,
    // so the two have to be kept together.
    if (MayEnter(g, cls)) {
        o.Osallistu = true;
    } else {
        cx.host.message(std::string(c.refusal));
        o.Osallistu = false;
    }
}

// The tests run first and each ends the entry with nothing spent. After them the fee is paid, the
// calendar moves by 1 and the bracket is filled.
void EnterClass(Context& cx) {
    GameRecord& g = cx.g;
    OsaState& o = g.Osa;
    PlayMenuSound(cx, kClickSound);
    // `Bensa` grows as fuel is used: 2220 or more means an empty tank, and 0 a full one.
    if (g.spon.Bensa >= 2220) return Refuse(cx, "Ei sinulla ole bensaa osallistua kisoihin!!");
    const auto fee = Int(Num(o.Maksaa));
    if (g.Raha < fee) return Refuse(cx, "Ei ole varaa osallistus!!");
    // Power equal to the limit passes: the first class takes 200 hp and refuses 201. The limit is
    // the text `ChooseClass` wrote.
    if (g.Hevosvoimat > Int(Num(o.HPRaja)))
        return Refuse(cx, "Autosi hevosvoimat ylittävät sallitun rajan");
    if (o.Text1.empty()) return Refuse(cx, "Valitse ensin luokka");
    if (!RaceReady(cx)) return;

    RequestRecalculation(g);
    o.visible = false;
    Spend(g, fee);
    AdvanceCalendar(g, 1);
    // Both views point into the bracket's own strings, so they must be copied before those strings
    // are cleared or replaced.
    FillBracket(cx, g.cup.Caption, g.cup.palkinto, FinnishNames());

    TieState& t = g.tie;
    t.tausta = "/kuvat/tietausta_" + std::to_string(cx.random.pick(3) + 3) + ".jpg";
    t.maksu = QuarterMileRisk(g, RiskFor::competition);
    // Raised after the limit test and written to the record, so a car of 30 hp goes on with 35.
    if (g.Hevosvoimat < 35) g.Hevosvoimat = 35;
    t.tarra2Visible = false;
    DrawOpponentSticker(cx);
}

void OsaInfo(Context& cx) {
    cx.host.message(
        "Osakilpailut eivät tuo sinulle pisteitä. Maailma cup:in aukaisemiseksi on sinun "
        "voitettava kaikki muut osakilpailut. Pelin läpi pääsemiseksi on kaikki osakilpailut "
        "voitettava.");
}

void CloseOsa(Context& cx) {
    PlayMenuSound(cx, kClickSound);
    cx.g.Osa.visible = false;
    cx.g.Maailma.visible = false;
}

// Picks the opponent for the class the caption names. The heat matters in the second, fourth and
// fifth classes; the first and third draw from their whole table in any heat. False means that the
// caption belongs to another kind of competition and no opponent was set.
bool DrawClassOpponent(Context& cx, std::string_view caption, int heat) {
    switch (ClassOfCaption(caption)) {
        case 1:
            SetOpponent(cx, kSmallCars[Draw(cx, 17)]);
            return true;
        case 2: {
            // Rows above 47, at the upper end of the 63, are thrown back and drawn again. The loop
            // ends only if the draw for this heat can give 47 or less, which must stay true when
            // the draw is changed.
            int row = DrawChampionsCupRow(cx, heat);
            while (row > 47) row = DrawChampionsCupRow(cx, heat);
            const CupOpponent car = ChampionsCupRow(row);
            SetOpponent(cx, {car.picture, car.horsepower, car.gearing});
            return true;
        }
        case 3:
            SetOpponent(cx, kHistoricCars[Draw(cx, 12)]);
            return true;
        case 4: {
            // Later heats drop the weaker cars: the lowest index rises from 0 to 4, 8 and 14,
            // while span plus start stays 22, the length of the table. Changing one array alone
            // would run past the end or leave the last cars out.
            static constexpr int kSpan[4] = {22, 18, 14, 8};
            static constexpr int kFrom[4] = {0, 4, 8, 14};
            // Keeps a heat number outside 1 to 4 from indexing past the two arrays.
            const int h = std::clamp(heat, 1, 4) - 1;
            // In heat 3 a random number of 0.5 gives 7 + 8 = 15, which is `Picture77` with 170 hp.
            SetOpponent(cx, kFrontCars[Draw(cx, kSpan[h]) + kFrom[h]]);
            return true;
        }
        case 5: {
            // Starts are counted from 1 here. The first heat covers rows 1 to 30, the later ones
            // begin at 16, 20 and 26 and reach row 35, so the last five rows cannot come up in the
            // first heat.
            static constexpr int kSpan[4] = {30, 20, 16, 10};
            static constexpr int kFrom[4] = {1, 16, 20, 26};
            const int h = std::clamp(heat, 1, 4) - 1;
            // The last subtraction turns the row into an index. In heat 4 a random number of 0.5
            // gives 5 + 26 - 1 = 30, which is `Picture91` with 330 hp.
            SetOpponent(cx, kRearCars[Draw(cx, kSpan[h]) + kFrom[h] - 1]);
            return true;
        }
        default:
            return false;
    }
}

// Pays the prize and records the win, or answers false and changes nothing when the caption is no
// class. It leaves `Command7` alone; that button is worked out when `OpenOsa` runs.
bool ClassWon(Context& cx, std::string_view caption) {
    const int cls = ClassOfCaption(caption);
    if (cls == 0) return false;
    GameRecord& g = cx.g;
    const ClassRow& c = kClasses[cls - 1];
    cx.host.message(std::string(c.winMessage));
    Earn(g, c.prize);
    // The tag is what `OpenOsa` later reads as won.
    Trophy(g, cls).set(true, "1");
    // Closes the class button at once, without waiting for the screen to be opened again.
    g.Osa.classEnabled[static_cast<std::size_t>(cls - 1)] = false;
    return true;
}

}  // namespace vorsti
