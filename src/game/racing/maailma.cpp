/*
 * Runs the world map's six competitions, from the click on a flag to the prize money. One row per
 * event holds its fee, power limit, caption and prize. Entering an event charges the fee and fills
 * the shared bracket under the event's caption. From then on the caption identifies the event: the
 * opponent draw and the prize both search the rows for it and answer false when it belongs to
 * another competition. Wins are kept on the flags in the record, and opening the map works out
 * from them what may be entered.
 */
#include "game/racing/maailma.h"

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

constexpr int kChooseSound = 3;

// One competition. `limit` is the highest horsepower let in and `fee` the price of entry. `prize`
// is the sum paid out, while the sum inside `winMessage` is plain text, so a new prize has to be
// written in both.
struct EventRow {
    std::string_view flag;
    std::string_view name;
    int limit;
    int fee;
    std::string_view caption;
    std::string_view winMessage;
    int prize;
};

// In the order of `WorldEvent`.
constexpr EventRow kEvents[6] = {
    {"Englanti", "Englannin osakilpailu", 200, 700, "Englannin osakilpailun sijoitustaulukko",
     "Onneksi olkoon, voitit Englannin cupin osakilpailun. Voittosumma : 5000", 5000},
    {"USA", "U.S.A:n osakilpailu", 500, 1500, "U.S.A:n osakilpailun sijoitustaulukko",
     "Onneksi olkoon, voitit Yhdysvaltojen cupin osakilpailun. Voittosumma : 5000", 5000},
    {"Saksa", "Saksan osakilpailu", 350, 1000, "Saksan osakilpailun sijoitustaulukko",
     "Onneksi olkoon, voitit Saksan cupin osakilpailun. Voittosumma : 5000", 5000},
    {"Ranska", "Ranskan osakilpailu", 150, 500, "Ranskan osakilpailun sijoitustaulukko",
     "Onneksi olkoon, voitit Ranskan cupin osakilpailun. Voittosumma : 5000", 5000},
    {"Venäjä", "Venäjän osakilpailu", 150, 300, "Venäjän osakilpailun sijoitustaulukko",
     "Onneksi olkoon, voitit Venäjän cupin osakilpailun. Voittosumma : 5000", 5000},
    {"Maailmacup", "Maailmanmestaruus cup", 800, 5000, "Maailmanmestaruus cupin sijoitustaulukko",
     "Onneksi olkoon todella paljon, voitit vorstikilpailun maailmanmestaruuden. Voittosumma : "
     "50000 ja RC autojen avaus. Olet vuoden kuuluisin vorstikuljettaja!!",
     50000},
};

// The opponents' cars by country, row 1 first.
constexpr std::string_view kEnglandCars[] = {"Picture89", "Picture85", "Picture75", "Picture60",
                                             "Picture51"};  // B 100, C 3.5
// The length of this table is written again as the range of the draw in `DrawWorldOpponent`, as
// are those of the other countries. A car added without raising that number is never drawn, and
// one removed without lowering it lets the draw read past the end.
constexpr std::string_view kUSACars[] = {
    "Picture16", "Picture17", "Picture13", "Picture21", "Picture24", "Picture25",
    "Picture66", "Picture41", "Picture45", "Picture31", "Picture50", "Picture54",
    "Picture53", "Picture49", "Picture55", "Picture78", "Picture56"};  // B 400, C 4
constexpr std::string_view kGermanyCars[] = {
    "Picture3",  "Picture6",  "Picture10", "Picture82", "Picture15", "Picture19",
    "Picture20", "Picture23", "Picture30", "Picture27", "Picture64", "Picture92",
    "Picture46", "Picture47", "Picture61", "Picture38", "Picture28", "Picture52"};  // B 250, C 3.5
constexpr std::string_view kFranceCars[] = {"Picture71", "Picture26", "Picture35",
                                            "Picture93", "Picture81", "Picture58"};  // B 50, C 3.5
constexpr std::string_view kRussiaCars[] = {"Picture2", "Picture7", "Picture32"};    // B 50, C 3.5

// The drivers' names: first names end with a space.
constexpr std::string_view kEnglishFirst[26] = {
    "John ",  "Steve ",   "Chris ", "Mitch ", "Rowan ", "Nick ",  "Tom ",  "Bob ",    "Glen ",
    "Harry ", "Douglas ", "Paul ",  "Gary ",  "Andy ",  "Jesse ", "Hank ", "Ronald ", "George ",
    "Bill ",  "Ronan ",   "David ", "Terry ", "Rudy ",  "Erik ",  "Rick ", "Thomas "};
constexpr std::string_view kEnglishLast[23] = {
    "Stone",  "Forrest", "Rock",  "River",  "Valley", "Wood",    "Sand",    "Storm",
    "Seaman", "Speed",   "Tire",  "Walker", "Timber", "Fullham", "Chester", "West",
    "East",   "North",   "South", "Well",   "Morris", "Cooper",  "Iceman"};
constexpr std::string_view kGermanFirst[21] = {
    "Hans ",   "Jürgen ",  "Klaus ",   "Dieter ", "Uwe ",     "Wolfgang ", "Helmut ",
    "Günter ", "Stefan ",  "Michael ", "Thomas ", "Andreas ", "Frank ",    "Ralf ",
    "Horst ",  "Manfred ", "Karl ",    "Werner ", "Jens ",    "Torsten ",  "Matthias "};
constexpr std::string_view kGermanLast[20] = {
    "Müller",   "Schmidt", "Schneider", "Fischer", "Weber",      "Meyer", "Wagner",
    "Becker",   "Schulz",  "Hoffmann",  "Koch",    "Richter",    "Klein", "Wolf",
    "Schröder", "Neumann", "Schwarz",   "Braun",   "Zimmermann", "Krüger"};
constexpr std::string_view kFrenchFirst[21] = {
    "Jean ",    "Pierre ",   "Michel ", "Alain ",     "Philippe ", "Jacques ", "Bernard ",
    "Claude ",  "Patrick ",  "Daniel ", "Christian ", "Didier ",   "Olivier ", "Thierry ",
    "Laurent ", "François ", "Marcel ", "Gérard ",    "Luc ",      "Yves ",    "Henri "};
constexpr std::string_view kFrenchLast[24] = {
    "Martin",   "Bernard", "Dubois",  "Thomas",   "Robert",   "Richard", "Petit",  "Durand",
    "Leroy",    "Moreau",  "Simon",   "Laurent",  "Lefebvre", "Michel",  "Garcia", "David",
    "Bertrand", "Roux",    "Vincent", "Fournier", "Morel",    "Girard",  "Bonnet", "Dupont"};
constexpr std::string_view kRussianFirst[20] = {
    "Ivan ",    "Sergei ",  "Dmitri ",  "Aleksei ",    "Andrei ", "Vladimir ", "Nikolai ",
    "Mihail ",  "Boris ",   "Juri ",    "Oleg ",       "Viktor ", "Pavel ",    "Igor ",
    "Anatoli ", "Jevgeni ", "Grigori ", "Konstantin ", "Pjotr ",  "Leonid "};
constexpr std::string_view kRussianLast[20] = {
    "Ivanov",   "Smirnov", "Kuznetsov", "Popov",   "Vasiljev", "Petrov",    "Sokolov",
    "Mihailov", "Novikov", "Fjodorov",  "Morozov", "Volkov",   "Aleksejev", "Lebedev",
    "Semjonov", "Jegorov", "Pavlov",    "Kozlov",  "Stepanov", "Nikolajev"};

// The lengths are typed by hand and must match the arrays, because `NameLists` carries bare
// pointers. The default serves England, the USA and the world championship.
NameLists NamesFor(WorldEvent e) {
    switch (e) {
        case WorldEvent::Saksa:
            return {kGermanFirst, 21, kGermanLast, 20};
        case WorldEvent::Ranska:
            return {kFrenchFirst, 21, kFrenchLast, 24};
        case WorldEvent::Venäjä:
            return {kRussianFirst, 20, kRussianLast, 20};
        default:
            return {kEnglishFirst, 26, kEnglishLast, 23};
    }
}

// The enum value is the index, so `WorldEvent` and `kEvents` have to keep the same order.
const EventRow& Row(WorldEvent e) { return kEvents[static_cast<int>(e)]; }

// Compares whole captions exactly. On a miss it returns null and leaves `which` as it was, so the
// pointer has to be tested before the event is used.
const EventRow* RowOfCaption(std::string_view caption, WorldEvent* which) {
    for (int k = 0; k < 6; ++k)
        if (kEvents[k].caption == caption) {
            *which = static_cast<WorldEvent>(k);
            return &kEvents[k];
        }
    return nullptr;
}

// Writes limit and fee as text into the map's fields; `EnterWorldEvent` turns them back into
// numbers from there.
void ShowEvent(GameRecord& g, WorldEvent e) {
    MaailmaState& m = g.Maailma;
    const EventRow& r = Row(e);
    m.Nimi = std::string(r.name);
    m.HPRaja = FormatNumber(r.limit);
    m.Maksaa = FormatNumber(r.fee);
}

// The five flags that must be won before the championship opens. `Maailmacup` is left out because
// its visibility is worked out from these.
constexpr WorldEvent kCountries[5] = {WorldEvent::Ranska, WorldEvent::Saksa, WorldEvent::Venäjä,
                                      WorldEvent::USA, WorldEvent::Englanti};

}  // namespace

// Hands out the record's own picture by reference, so what `WorldEventWon` sets through it stays
// in the record.
TaggedPicture& EventFlag(GameRecord& g, WorldEvent e) {
    MaailmaState& m = g.Maailma;
    switch (e) {
        case WorldEvent::Englanti:
            return m.Englanti;
        case WorldEvent::USA:
            return m.USA;
        case WorldEvent::Saksa:
            return m.Saksa;
        case WorldEvent::Ranska:
            return m.Ranska;
        case WorldEvent::Venäjä:
            return m.Venäjä;
        default:
            return m.Maailmacup;
    }
}

void OpenMaailma(Context& cx) {
    GameRecord& g = cx.g;
    MaailmaState& m = g.Maailma;
    PlayMenuSound(cx, kChooseSound);
    // A car that is not ready is turned back before the calendar moves and before the map shows.
    if (!RaceReady(cx, Intake::optional)) return;
    // Opening the map moves the calendar by 1 and entering an event moves it by 1 again, so a
    // visit with an entry costs 2.
    AdvanceCalendar(g, 1);
    m.visible = true;
    m.Nimi = "Valitse osallistumis maa";
    m.Lippu = false;
    bool anyFlag = false;
    for (WorldEvent e : kCountries) {
        TaggedPicture& flag = EventFlag(g, e);
        flag.visible = !flag.won();
        anyFlag = anyFlag || flag.visible;
    }
    // With four countries won and Russia still open, `anyFlag` is true and the championship stays
    // hidden. After the fifth win the next opening of the map shows it, until it is won itself.
    m.Maailmacup.visible = !anyFlag && !m.Maailmacup.won();
}

void PointerOverEvent(Context& cx, WorldEvent e) {
    GameRecord& g = cx.g;
    ShowEvent(g, e);
    // The championship gets its name, limit and fee shown, but `Lippu` and its picture stay as
    // they were.
    if (e == WorldEvent::Maailmacup) return;
    g.Maailma.Lippu = true;
    g.Maailma.LippuFlag = std::string(Row(e).flag);
}

void PointerOverMap(Context& cx) {
    MaailmaState& m = cx.g.Maailma;
    m.Lippu = false;
    m.Nimi = "Valitse osallistumis maa";
}

void EnterWorldEvent(Context& cx, WorldEvent e) {
    GameRecord& g = cx.g;
    MaailmaState& m = g.Maailma;
    // A hidden picture stands for an event already won or a championship still locked, so
    // visibility decides whether the click counts.
    if (!EventFlag(g, e).visible) return;
    // A click without the pointer passing over first (from the keyboard)
    // still enters at the fee and limit of what was clicked.
    ShowEvent(g, e);
    const auto fee = Int(Num(m.Maksaa));
    // Money equal to the fee is enough: 700 enters England, 699 does not. This and the tests below
    // come before `Spend`, so a refused entry costs no fee.
    if (g.Raha < fee) {
        cx.host.message("Ei ole varaa osallistua!!");
        return;
    }
    // The limit itself is allowed: England takes a car of 200 hp and turns away one of 201.
    if (g.Hevosvoimat > Int(Num(m.HPRaja))) {
        cx.host.message("Autosi hevosvoimat ylittävät sallitun rajan");
        return;
    }
    const bool championship = e == WorldEvent::Maailmacup;
    // The championship alone also looks at the car's parts and at whether the head suits the
    // engine.
    if (championship) {
        if (!PartsPresent(cx)) return;
        RequestRecalculation(g);
        if (!HeadSuitsEngine(cx)) return;
    }

    g.Osa.visible = false;
    Spend(g, fee);
    m.visible = false;
    AdvanceCalendar(g, 1);
    // This caption is the key that `DrawWorldOpponent` and `WorldEventWon` are later asked about.
    FillBracket(cx, Row(e).caption, FlagPicture(Row(e).flag), NamesFor(e));
    // The championship has already requested its recalculation above, and the Russian event
    // requests none here.
    if (!championship && e != WorldEvent::Venäjä) RequestRecalculation(g);

    TieState& t = g.tie;
    t.maksu = QuarterMileRisk(g, championship ? RiskFor::worldChampionship : RiskFor::competition);
    // The floor is applied after the limit test and changes the record itself: a car of 20 hp goes
    // on with 35.
    if (g.Hevosvoimat < 35) g.Hevosvoimat = 35;
    t.tarra2Visible = false;
    DrawOpponentSticker(cx);
}

void CloseMaailma(Context& cx) { cx.g.Maailma.visible = false; }

// Takes three random numbers, for car, horsepower and gearing in that order, so reordering the
// draws changes the opponent a given seed brings. With 0.5 each time, Germany gives the tenth car
// (`Picture27`), 51 + 250 = 301 hp and a gearing of 3 + 3.5 = 6.5, to which `Jatkokerrat` is
// added.
bool DrawWorldOpponent(Context& cx, std::string_view caption) {
    WorldEvent e{};
    if (!RowOfCaption(caption, &e)) return false;
    GameRecord& g = cx.g;
    // Gives 1 to n for a random number from 0 up to but not including 1. The country tables
    // therefore subtract one for the index, while `ChampionsCupRow` takes the row as drawn.
    const auto draw = [&cx](int n) { return static_cast<int>(Int(n * cx.random.rnd())) + 1; };
    std::string_view picture;
    int base = 0, gearingSpan = 5;
    double extra = 3.5;
    switch (e) {
        case WorldEvent::Englanti:
            picture = kEnglandCars[draw(5) - 1], base = 100;
            break;
        case WorldEvent::USA:
            picture = kUSACars[draw(17) - 1], base = 400, extra = 4;
            break;
        case WorldEvent::Saksa:
            picture = kGermanyCars[draw(18) - 1], base = 250;
            break;
        case WorldEvent::Ranska:
            picture = kFranceCars[draw(6) - 1], base = 50;
            break;
        case WorldEvent::Venäjä:
            picture = kRussiaCars[draw(3) - 1], base = 50;
            break;
        case WorldEvent::Maailmacup:
            // The row supplies just the picture. Its own horsepower and gearing are passed over in
            // favour of 601 to 700 hp and a gearing of 6 to 11 before `Jatkokerrat`.
            picture = ChampionsCupRow(draw(63)).picture, base = 600, gearingSpan = 6, extra = 5;
            break;
    }
    const int h = draw(100);
    const int gearing = draw(gearingSpan);
    g.tie.vastus = Picture(picture);
    g.tie.Hp2 = FormatNumber(h + base);
    g.tie.Väli2 = Text(gearing + extra + g.Jatkokerrat);
    return true;
}

bool WorldEventWon(Context& cx, std::string_view caption) {
    WorldEvent e{};
    const EventRow* r = RowOfCaption(caption, &e);
    if (!r) return false;
    GameRecord& g = cx.g;
    cx.host.message(std::string(r->winMessage));
    Earn(g, r->prize);
    // Hiding the picture makes `EnterWorldEvent` ignore further clicks on this event.
    EventFlag(g, e).set(false, "1");
    // The title also switches off the button that leads to the map and shows its own trophy.
    if (e == WorldEvent::Maailmacup) {
        g.Osa.Command7 = false;
        g.Vorsti.MMPokaali.set(true, "1");
    }
    return true;
}

}  // namespace vorsti
