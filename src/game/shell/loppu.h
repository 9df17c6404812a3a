#pragma once
// The completion of the game: once every trophy is on the hub's shelf the hub
// freezes, the completion screen `Loppu` tells the player what the difficulty
// meant, a few extras open for the rest of the run and the final score goes
// to the top-ten table. The player then ends the program or starts the
// career again one difficulty harder, keeping the score, the date and the
// name.
#include <cstdint>
#include <span>
#include <string_view>

#include "game/core/context.h"

namespace vorsti {

inline constexpr std::string_view kLoppuCaption = "Olet läpäissyt kaikki kilpailut";
inline constexpr std::string_view kGoOnCaption = "Jatka pelaamista eri tasolla";
inline constexpr std::string_view kEndCaption = "Lopeta peli";

// The completion texts: the first for "Aloittelija" and any difficulty
// without a text of its own ("Mahdoton" included).
inline constexpr std::string_view kFirstLevelText =
    "Onneksi olkoon. Olet läpäissyt vorstipelin helpoimman tason. Mutta on otettava huomioon, "
    "että helpoin taso on alottelijoille ja tämän jälkeen olet varmasti jo kokeneempi pelaaja. "
    "Jos vielä jatkat peliä niin taso nousee yhden asteen, joten kannattaa kokeilla. Kannattaa "
    "kävästä autokaupan kautta, sieltä saattaa nimittäin löytyä uusia autoja...";
inline constexpr std::string_view kNormalLevelText =
    "Onneksi olkoon erittäin paljon!! Olet läpäissyt vorstipelin normaalitasolla, joka on jo "
    "arvostettava suoritus. Kaikki pokaalit komeilevat hyllyssä, mutta jotenkin jäi sellainen "
    "tunne, että pelissä ei ollut tarpeeksi haastetta. Joten jos jatkat vielä pelaamista, niin "
    "taso nousee yhdellä asteella. Ammattilaisen vaikeustaso on haastava, mutta sen läpäisy "
    "paljon arvostetumpi ja palkitumpi.";
inline constexpr std::string_view kProLevelText =
    "Todella mahtavaa!!! Olet ammatilais tason vorstin mestari, olet suorittanut kaikki "
    "divisioonat ja kilpailut. Tämä on ihailtava suoritus, johon moni ei varmasti olisi "
    "pystynyt. Vorstipelin huijauksia: kirjoita nimesi tilalle: Salamakasmark, Salamakaskori, "
    "Salamakasrom, Salamakasmesenaat, Salamakastulos, Salamakasvesp, Salamakashionta, ja muita "
    "vastaavia sanoja. Huijaukset eivät toimi vaikeimmalla tasolla.";

inline constexpr std::string_view kGoingOn =
    "Peli alkoi muuten alusta, mutta menestyksesi ja keräämäsi pisteet jäävät muistiin";
inline constexpr std::string_view kEndQuestion = "Menetät kaiken, oletko täysin varma?";
inline constexpr std::string_view kEndTitle = "Sulje Vorsti 1.5";
inline constexpr std::string_view kCompletionFailed =
    "Vorstipeli suoritti virheen eikä kyennyt avaamaan topten listoja. Peliä yritetään jatkaa "
    "normaalisti, jotta et menetä tilannettasi.";

// The status timer's interval once the player has gone on: the money display
// follows within a tenth of a second for the rest of the run.
inline constexpr int kStatusIntervalAfterGoingOn = 100;

// Whether the tags of all ten trophies on the shelf are "1".
bool AllTrophiesWon(GameRecord& g);

// The completion text for the hub's difficulty caption.
std::string_view CompletionText(std::string_view tasoCaption);

// `Pisteet` with the completion's additions: a fifth of the horsepower
// (rounded), the money bonuses (+1 above 5000, +3 above 10000, +7 above
// 100000, +8 above 500000, +10 above 1000000, +20 above 2000000, each
// counted when money is above it) and ten for every win more than the
// losses (a loss more than the wins takes ten off). Held within the 32 bits
// of `Pisteet` at every step.
std::int32_t FinalScore(const GameRecord& g);

// One step of the completion: false (or an exception) when it failed.
using CompletionStep = bool (*)(Context&);
// Runs every step in order. The first failure is told to the player once
// with `kCompletionFailed`; the failing step is passed over and the next one
// runs, and later failures go by without a word.
void RunCompletionSteps(Context& cx, std::span<const CompletionStep> steps);

// The game is complete (the hub's status tick, all trophies won): the hub is
// frozen and its status timer stopped, `Loppu` and the top-ten table come up,
// the class buttons and the special vehicles open, and the final score is
// worked out and offered to the table. A top-ten file that is there but
// cannot be read leaves the table as it stood; the result is still entered.
void CompleteGame(Context& cx);

// `Command21` "Jatka pelaamista eri tasolla": the career starts again from
// the bottom division one difficulty harder ("Mahdoton" stays "Mahdoton" and
// keeps the money), with the score, the date and the name kept.
void GoOnPlaying(Context& cx);

// `Command20` "Lopeta peli": asks, then lets go of the music, restores the
// display and ends the program. Nothing is saved and the speed class is not
// written.
void EndFromLoppu(Context& cx);

}  // namespace vorsti
