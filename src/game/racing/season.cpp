/*
 * Ends a quarter-mile race and carries the division season on from there. CloseRace hands the
 * result to the statistics, clears it, moves the calendar and draws the night's events, then
 * leaves the race to the cup bracket or to SeasonStep, which gives the nine opponents their points
 * and calls EndSeason when no races are left. A new opponent is drawn last in either case. The
 * standings screen, with its paid peek and sabotage, works on the same game record. In
 * Sarjapisteet index 0 is the player and 1 to 9 are the opponents, in the order of Vastustajat.
 */
#include "game/racing/season.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "game/core/numbers.h"
#include "game/core/sound.h"
#include "game/money/money.h"
#include "game/racing/cup.h"
#include "game/racing/opponents.h"
#include "game/racing/race_statistics.h"
#include "game/racing/season_texts.h"
#include "game/racing/veikkaus.h"
#include "game/saves/autosave.h"
#include "game/tuning/saadot.h"

namespace vorsti {
namespace {

using namespace season_texts;

constexpr int kClickSound = 1;
// Ajoja holds the races still to run out of these, so kSeasonRaces - Ajoja is the number already
// run.
constexpr int kSeasonRaces = 10;
constexpr std::int32_t kPeekPrice = 50;
constexpr std::int32_t kSabotagePrice = 300;

// How many points each opponent can draw per race: Int(c·Rnd) for opponent
// k = 1 to 9, so the stronger names now and then score twice.
constexpr std::array<double, 9> kPointScale = {1.8, 1.9, 1.95, 2, 2, 2.02, 2.06, 2.1, 2.15};

// The race's effect slots that may still be sounding when the result closes.
constexpr std::array<int, 4> kRaceLoops = {10, 5, 6, 9};

// The message texts are string views, which cannot be joined with + to a std::string; a copy can.
std::string Text(std::string_view s) { return std::string(s); }

void StopRaceLoops(Context& cx) {
    if (!EffectsOn(cx.g)) return;
    // The stop call names no slot and acts on the one selected just before it, so a slot that
    // could not be selected is passed over.
    for (int slot : kRaceLoops)
        if (cx.host.soundSetSlot(SoundControl::tie, slot))
            cx.host.soundStopSample(SoundControl::tie);
}

// Random events of the night after a race.
void RandomEvents(Context& cx) {
    GameRecord& g = cx.g;
    // Tyre pressures creep up: 1 raises the front, 2 the rear, never past 7.
    SäädötState& s = g.Säädöt;
    // The draw gives 1 to 8: 0.1 makes Int(0.8) + 1 = 1 and raises the front, 0.2 makes Int(1.6) +
    // 1 = 2 and raises the rear, and 3 to 8 change nothing.
    const auto tyres = Int(8 * cx.random.rnd()) + 1;
    if (tyres == 1 && s.Etupainesäätö < 7) ++s.Etupainesäätö;
    if (tyres == 2 && s.Takapainesäätö < 7) ++s.Takapainesäätö;
    ShowTyrePressures(g);

    // A separate draw of 1 to 15, made whatever the tyres did. Nights 3 to 15 are quiet, and so
    // are 1 and 2 when there is no stereo to steal or no part listed.
    const auto night = Int(15 * cx.random.rnd()) + 1;
    if (night == 1 && !g.Tekniikka.Stereot.empty()) {
        cx.host.message(Text(kHifiStolen));
        g.Tekniikka.Stereot.clear();
        g.Tekniikka.StereotVisible = false;
    }
    // Night 2 sells every part listed in the magazine, all at once, for the
    // asking prices together.
    if (night == 2 && !g.Lehti.Osat.empty()) {
        cx.host.message(Text(kPartsSold) + g.Lehti.Yhteishinta);
        // The asking price is shown and paid out before it is reset to "0" below; the other way
        // round the sale would bring nothing.
        Earn(g, RoundI32(NumberOr0(g.Lehti.Yhteishinta)));
        g.Lehti.Osat.clear();
        g.Lehti.Yhteishinta = "0";
    }
}

// The player must be strictly ahead of all nine opponents: level on points with one of them is not
// the top.
bool Top(const GameRecord& g) {
    for (int k = 1; k <= 9; ++k)
        if (g.Sarjapisteet[0] <= g.Sarjapisteet[k]) return false;
    return true;
}

// Strict as well, so sharing the last place does not count as the bottom, and Top and Bottom can
// never both be true.
bool Bottom(const GameRecord& g) {
    for (int k = 1; k <= 9; ++k)
        if (g.Sarjapisteet[0] >= g.Sarjapisteet[k]) return false;
    return true;
}

void LoseSponsor(GameRecord& g) {
    g.Vorsti.Sponsori = "0";
    g.Vorsti.tarra.clear();  // the empty picture `Tyhjä`
}

void LoseFuelContract(GameRecord& g) { g.spon.Bensasopimus = true; }

// One step up the ladder for "2" to "5", one down for "1" to "4".
std::string NumberedDivision(const std::string& division, int step) {
    // The lower number is the higher division: from "3" a step of -1 gives "2" and +1 gives "4".
    // The callers check the range first, so the result stays within "1" to "5".
    return std::to_string(static_cast<int>(NumberOr0(division)) + step);
}

// Compares as text, so "Funny" and "TopFuel" never match and need no number read from them.
bool NumberedIn(const std::string& division, int low, int high) {
    for (int d = low; d <= high; ++d)
        if (division == std::to_string(d)) return true;
    return false;
}

// The row of the end-of-season table that applies, first match wins.
void SeasonResult(Context& cx) {
    GameRecord& g = cx.g;
    // A copy, so the rows below go on comparing the division the season was run in. Pisteet, which
    // they change, is a different count from the season's Sarjapisteet.
    const std::string d = g.Divisioona;
    const bool top = Top(g);
    const bool bottom = Bottom(g);
    auto say = [&](std::string_view text) { cx.host.message(Text(text)); };

    if (d == "Funny" && top) {
        say(kFunnyTop);
        Earn(g, 7000);
        g.Pisteet += 10;
        g.Vorsti.Cuppi = true;
        g.Vorsti.kirja.push_back(Text(kLogFunny));
        g.Divisioona = "TopFuel";
    } else if (d == "TopFuel" && top) {
        say(kTopFuelTop);
        Earn(g, 10000);
        g.Pisteet += 10;
        g.Vorsti.Cuppi = true;
        g.Vorsti.kirja.push_back(Text(kLogTopFuel));
        g.Vorsti.topfuelpokaali.set(true, "1");
        // The top of TopFuel leads back to "5", so the ladder runs 5 to 1, Funny, TopFuel and
        // round again.
        g.Divisioona = "5";
    } else if (d == "Funny" && bottom) {
        say(kRelegated);
        g.Pisteet -= 15;
        LoseSponsor(g);
        g.Divisioona = "1";
    } else if (d == "1" && top) {
        say(kChampion);
        Earn(g, 5000);
        g.Pisteet += 10;
        g.Vorsti.Cuppi = true;
        g.Vorsti.kirja.push_back(Text(kLogChampion));
        g.Vorsti.smpokaali.set(true, "1");
        g.Divisioona = "Funny";
    } else if (NumberedIn(d, 2, 5) && top) {
        say(kPromoted);
        Earn(g, 1000);
        g.Pisteet += 10;
        g.Vorsti.Cuppi = true;
        g.Divisioona = NumberedDivision(d, -1);
    } else if (d == "5" && bottom) {
        // There is no division below "5", so the last place costs more points here instead of a
        // move.
        say(kLastInFive);
        g.Pisteet -= 30;
        LoseSponsor(g);
        LoseFuelContract(g);
    } else if (NumberedIn(d, 1, 4) && bottom) {
        say(kRelegated);
        g.Pisteet -= 12;
        LoseSponsor(g);
        LoseFuelContract(g);
        g.Divisioona = NumberedDivision(d, +1);
    } else {
        // Everything between top and bottom lands here, shared first or last places included, and
        // so does the bottom of TopFuel, which has no row of its own.
        say(kStayed);
        Earn(g, 500);
        g.Pisteet -= 1;
    }
}

// An unknown division gives an empty path, which ReadOpponentNames takes as nothing to read.
std::string NamesFile(const std::string& division) {
    if (division == "Funny") return "/data/funny.div";
    if (division == "TopFuel") return "/data/topfuel.div";
    if (NumberedIn(division, 1, 5)) return "/data/divari" + division + ".div";
    return {};
}

// Ascending order of the standings list: letters without regard to case, the
// Finnish Å, Ä and Ö after Z, digits before letters and other marks first.
std::vector<int> SortKey(const std::string& s) {
    std::vector<int> key;
    for (std::size_t i = 0; i < s.size();) {
        const auto c0 = static_cast<unsigned char>(s[i]);
        char32_t cp = c0;
        std::size_t len = 1;
        // Decodes two- and three-byte UTF-8 by hand. A sequence cut off by the end of the text, or
        // a longer one, is taken byte by byte, so the loop always moves on and never reads past
        // the end.
        if (c0 >= 0xC0 && c0 < 0xE0 && i + 1 < s.size()) {
            cp = ((c0 & 0x1F) << 6) | (static_cast<unsigned char>(s[i + 1]) & 0x3F);
            len = 2;
        } else if (c0 >= 0xE0 && c0 < 0xF0 && i + 2 < s.size()) {
            cp = ((c0 & 0x0F) << 12) | ((static_cast<unsigned char>(s[i + 1]) & 0x3F) << 6) |
                 (static_cast<unsigned char>(s[i + 2]) & 0x3F);
            len = 3;
        }
        i += len;

        if (cp >= 'A' && cp <= 'Z') cp += 'a' - 'A';
        // Å, Ä and Ö become å, ä and ö here, for example 0xC4 to 0xE4. 0xD7 is the multiplication
        // sign, not a capital, and stays as it is.
        if (cp >= 0xC0 && cp <= 0xDE && cp != 0xD7) cp += 0x20;  // Latin-1 capitals
        // Letters stand 10 apart from 2000, which leaves room for accented forms between them: e
        // is 2040, é 2041 and f 2050. After z at 2250 come å 2260, ä 2270 and ö 2280.
        constexpr int kLetters = 2000;
        int rank;
        auto letter = [&](char c) { return kLetters + 10 * (c - 'a'); };
        switch (cp) {
            case U'å':
                rank = letter('z') + 10;
                break;
            case U'ä':
            case U'æ':
                rank = letter('z') + 20;
                break;
            case U'ö':
            case U'ø':
                rank = letter('z') + 30;
                break;
            case U'à':
            case U'á':
            case U'â':
            case U'ã':
                rank = letter('a') + 1;
                break;
            case U'ç':
                rank = letter('c') + 1;
                break;
            case U'è':
            case U'é':
            case U'ê':
            case U'ë':
                rank = letter('e') + 1;
                break;
            case U'ì':
            case U'í':
            case U'î':
            case U'ï':
                rank = letter('i') + 1;
                break;
            case U'ñ':
                rank = letter('n') + 1;
                break;
            case U'ò':
            case U'ó':
            case U'ô':
            case U'õ':
                rank = letter('o') + 1;
                break;
            case U'ù':
            case U'ú':
            case U'û':
                rank = letter('u') + 1;
                break;
            case U'ü':
            case U'ý':
            case U'ÿ':
                rank = letter('y') + 1;
                break;
            case U'ß':
                rank = letter('s') + 1;
                break;
            default:
                // Digits take 1000 to 1009, below the letters. Any other mark keeps its code point
                // capped at 999, so it stays below the digits, and marks from 999 up all rank
                // alike.
                if (cp >= 'a' && cp <= 'z')
                    rank = letter(static_cast<char>(cp));
                else if (cp >= '0' && cp <= '9')
                    rank = 1000 + static_cast<int>(cp - '0');
                else
                    rank = static_cast<int>(std::min<char32_t>(cp, 999));
        }
        key.push_back(rank);
    }
    return key;
}

// Fills ten labels from a table: the last text of the sorted list first.
void FillTable(std::array<std::string, 10>& labels, const std::vector<std::string>& sorted) {
    for (std::size_t i = 0; i < labels.size(); ++i)
        labels[i] = i < sorted.size() ? sorted[sorted.size() - 1 - i] : std::string();
}

}  // namespace

bool TextBefore(const std::string& a, const std::string& b) { return SortKey(a) < SortKey(b); }

// Sorts its own copy. The sort is stable, so lines that differ only in case, which have equal
// keys, keep the order they came in.
std::vector<std::string> SortedAsText(std::vector<std::string> lines) {
    std::stable_sort(lines.begin(), lines.end(), TextBefore);
    return lines;
}

std::vector<std::string> StandingsList(const std::string& player,
                                       const std::array<std::string, 9>& names,
                                       const std::array<std::int16_t, 10>& points) {
    std::vector<std::string> lines;
    lines.push_back(player + Text(kSeparator) + std::to_string(points[0]));
    // The player holds points[0], so the opponent at names[k] has its points at k + 1.
    for (std::size_t k = 0; k < names.size(); ++k)
        lines.push_back(names[k] + Text(kSeparator) + std::to_string(points[k + 1]));
    return SortedAsText(std::move(lines));
}

void CloseRace(Context& cx) {
    GameRecord& g = cx.g;
    // The driver's statistics take the result while it is still up.
    StatisticsAtQuarterMileClose(cx);
    StopRaceLoops(cx);
    PlayMenuSound(cx, kClickSound);

    // Cleared only after the statistics have run: they return at once when Tulos is false, and
    // they read the finishing time that is reset next.
    g.tie.Tulos = false;
    g.tie.Loppuaika = "0";

    AdvanceCalendar(g, 2);

    // A handed-in coupon comes up and its pairs race; without one the coupon
    // screen goes away.
    CouponAtRaceClose(cx);

    g.Vorsti.visible = true;
    g.tie.visible = false;

    // The game is saved silently under "AutoSave" after every race.
    AutoSave(cx);

    RandomEvents(cx);

    // A cup race won or lost goes on in the cup bracket, which the cup
    // screen brings; everything else (also a cup race given up on the line)
    // is a division race.
    if (!CloseCupRace(cx)) SeasonStep(cx);

    // Must stay last: the draw depends on the division and the season points, and EndSeason may
    // have changed both.
    ChooseNextOpponent(cx);
}

void SeasonStep(Context& cx) {
    GameRecord& g = cx.g;
    // The fraction is cut off: a draw of 0.95 gives the first opponent Int(1.71) = 1 point and the
    // ninth Int(2.04) = 2.
    for (int k = 1; k <= 9; ++k)
        g.Sarjapisteet[k] = static_cast<std::int16_t>(g.Sarjapisteet[k] +
                                                      Int(kPointScale[k - 1] * cx.random.rnd()));
    // No opponent may have more points than races run. With Ajoja at 7 three races are behind, so
    // an opponent on 4 is brought down to 3. The player's own points are not touched here.
    const int run = kSeasonRaces - g.Ajoja;
    for (int k = 1; k <= 9; ++k)
        if (g.Sarjapisteet[k] > run) g.Sarjapisteet[k] = static_cast<std::int16_t>(run);
    if (g.Ajoja <= 0) EndSeason(cx);
}

void EndSeason(Context& cx) {
    GameRecord& g = cx.g;
    // Goes first, because it judges the season by the points that are zeroed below, and because
    // any prize money should be in before the loan is collected.
    SeasonResult(cx);

    if (g.Velka > 0) {
        cx.host.message(Text(kLoanCollected));
        Spend(g, g.Velka);
        g.Velka = 0;
    }

    g.Ajoja = kSeasonRaces;
    // Divisioona is already the new division here, so the log entry and the names read below
    // belong to the coming season.
    g.Vorsti.kirja.push_back(Text(kLogDivision) + g.Divisioona);
    g.Sarjapisteet.fill(0);
    ReadOpponentNames(cx, g.Divisioona);
}

bool ReadOpponentNames(Context& cx, const std::string& division) {
    const std::string path = NamesFile(division);
    if (path.empty()) return false;
    const auto lines = cx.folder.ReadLines(path);
    // The game ships every names file; should one be gone or cut short, the
    // player is told and races on against the names already known.
    if (!lines || lines->size() < cx.g.Vastustajat.size()) {
        cx.host.message("Kuljettajien nimiä ei voitu lukea tiedostosta " + path +
                        ". Edellisen kauden nimet jäävät voimaan.");
        return false;
    }
    // Copied only once the file is known to have enough lines, so old and new names never mix.
    // Lines beyond the ninth are ignored.
    for (std::size_t k = 0; k < cx.g.Vastustajat.size(); ++k) cx.g.Vastustajat[k] = (*lines)[k];
    return true;
}

int OpponentLevel(const GameRecord& g) { return std::clamp(Difficulty(g), 0, 2); }

void ChooseNextOpponent(Context& cx, bool gearingWithDifficulty) {
    GameRecord& g = cx.g;
    // One draw of 1 to 9 picks both the opponent's row entry at k - 1 and its season points at k.
    const auto k = static_cast<int>(Int(9 * cx.random.rnd())) + 1;
    if (const OpponentRow* row = FindOpponentRow(g.Divisioona)) {
        const Opponent& o = row->opponents[k - 1];
        const int taso = OpponentLevel(g);
        g.tie.vastus = Picture(o.picture);
        // An opponent grows stronger with its points and the difficulty: 200 horsepower, 4 points
        // and level 2 make 200 + 4 + 10 = 214.
        g.tie.Hp2 = FormatNumber(o.horsepower + g.Sarjapisteet[k] + 5 * taso);
        // The table holds tenths: 35 shows as 3.5, or at level 2 with gearingWithDifficulty as (35
        // + 20) / 10 = 5.5.
        g.tie.Väli2 =
            FormatNumber((o.gearingTenths + (gearingWithDifficulty ? 10 * taso : 0)) / 10.0, 1);
    } else {
        // No opponent is set in this case, so the one from before stays, and its picture is what
        // the standings screen gets below.
        cx.host.message(Text(kUnknownDivision));
    }
    g.Taulukko.vastus = g.tie.vastus;
}

void OpenTaulukko(Context& cx) {
    GameRecord& g = cx.g;
    PlayMenuSound(cx, kClickSound);
    HideScreens(g, Cover::Kauppa, Cover::talli2, Cover::Tekniikka, Cover::työstö, Cover::Säädöt,
                Cover::spon);
    g.Taulukko.visible = true;
    HideScreens(g, Cover::veikkaus, Cover::Asetukset, Cover::Osa, Cover::Lehti);

    TaulukkoState& t = g.Taulukko;
    t.divisioona = g.Divisioona;
    t.divisioonat = g.Tuhatsarja;
    t.aika = std::to_string(g.Ajoja);
    t.aikat = std::to_string(g.Tuhatajoja);
    t.Vastus2 = g.pitkä.vastus;

    // Both tables go through the hub's sorted list, one after the other.
    g.Vorsti.Lista = StandingsList(g.Vorsti.Kuski, g.Vastustajat, g.Sarjapisteet);
    FillTable(t.Paikka, g.Vorsti.Lista);
    // Overwrites the quarter-mile list, whose lines are already in the Paikka labels; the 1000 m
    // list is the one left in Lista.
    g.Vorsti.Lista = StandingsList(g.Vorsti.Kuski, g.Tuhatvastustajat, g.Tuhatpisteet);
    FillTable(t.Taikka, g.Vorsti.Lista);
}

void PeekOpponents(Context& cx) {
    GameRecord& g = cx.g;
    PlayMenuSound(cx, kClickSound);
    // Exactly the price is enough. The money is checked before anything is taken, so a refusal
    // costs nothing.
    if (g.Raha < kPeekPrice) {
        cx.host.message(Text(kNoMoneyPeek));
        return;
    }
    Spend(g, kPeekPrice);
    cx.host.message(Text(kPeek1) + g.tie.Hp2 + Text(kPeek2) + g.tie.Väli2 + Text(kPeek3) +
                    g.pitkä.hp2 + Text(kPeek2) + g.pitkä.hp2Tag);
}

void OrderSabotage(Context& cx) {
    GameRecord& g = cx.g;
    PlayMenuSound(cx, kClickSound);
    if (g.Raha < kSabotagePrice) {
        cx.host.message(Text(kNoMoneySabotage));
        return;
    }
    // The player is asked only when the money is there, and any answer but Yes leaves the money
    // and the order as they were.
    if (cx.host.message(Text(kSabotageQuestion), Text(kSabotageTitle), Buttons::YesNo) !=
        Answer::Yes)
        return;
    Spend(g, kSabotagePrice);
    g.Taulukko.SaboTag = "1";
    g.Taulukko.SaboEnabled = false;
}

// The labels keep their texts while the screen is hidden; OpenTaulukko fills them anew each time.
void CloseTaulukko(Context& cx) {
    PlayMenuSound(cx, kClickSound);
    cx.g.Taulukko.visible = false;
}

}  // namespace vorsti
