#pragma once
// The top-ten table `topten`: the ten best finished careers on this computer,
// kept in `Topten.dat` (game/saves/topten_file.h).
#include <array>
#include <string>
#include <string_view>

#include "game/core/context.h"
#include "game/saves/topten_file.h"

namespace vorsti {

inline constexpr std::string_view kNotOnTheList = "Harmi, et päässyt kunnialistalle..";
inline constexpr std::string_view kClearQuestion =
    "Menetät kaikki ennätykset, oletko täysin varma?";
inline constexpr std::string_view kClearTitle = "Tyhjennä kunniataulu";
// Our own messages for a file that is not as the game wrote it.
inline constexpr std::string_view kToptenDamaged =
    "Kunniataulun tiedosto Topten.dat on vioittunut. Siitä luettiin se, mikä oli luettavissa.";
inline constexpr std::string_view kToptenUnreadable =
    "Kunniataulun tiedostoa Topten.dat ei voitu lukea. Taulu jää ennalleen.";
inline constexpr std::string_view kToptenNotStored =
    "Kunniataulua ei voitu tallentaa. Aiemmin tallennettu taulu säilyi ennallaan.";
// The rank (1 to 10) a score takes in the table: above the first listed
// score it beats, so a score equal to listed ones goes below them. 0 when it
// beats none.
int RankFor(const ToptenState& t, std::string_view score);

// `Command17` "Top 10 Pisteet" on the garage panel: shows the table as the
// file holds it, with no current game.
void OpenTopten(Context& cx);
// Reads `Topten.dat` into the table. A missing file leaves the table as it
// stands (a new installation shows the starting table); a damaged one gives
// a message and shows what could be read.
void ReadTopten(Context& cx);
// A player who used hidden-mode phrases gets " *" after the hub's team name,
// once: a game completed again keeps the one mark it already has.
void MarkCheaterName(GameRecord& g);
// Puts a finished game's result into the table, or says it did not reach it.
void InsertResult(Context& cx, const std::string& name, const std::string& score);
// The end of a career: shows the table over the completion screen with the
// game's own line, marks a player who used hidden-mode phrases with " *" in
// the hub's name (once) and inserts the result with `Pisteet` as the score.
void EnterCareerResult(Context& cx);
// `Command2` "Tyhjennä": asks, then empties every name and score. The file
// changes when the screen is closed.
void ClearTopten(Context& cx);
// `Command1` "Sulje": hides the screen and stores the table.
void CloseTopten(Context& cx);

}  // namespace vorsti
