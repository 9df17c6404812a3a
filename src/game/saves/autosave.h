#pragma once
// Saving the game: the automatic save after every race and the save the
// player asks for on the saves screen, through the same steps.
#include <string_view>

#include "game/core/context.h"
#include "game/saves/save_folder.h"
#include "game/saves/saved_game.h"

namespace vorsti {

inline constexpr std::string_view kAutoSaveName = "AutoSave";

inline constexpr std::string_view kSaved = "Tilanne tallennettu onnistuneesti.";
inline constexpr std::string_view kSaveTitle = "Tilanne";
// Our own words for what the game refuses or could not do.
inline constexpr std::string_view kBadSaveName =
    "Tilanteen nimi ei kelpaa tiedoston nimeksi. Nimessä ei saa olla merkkejä / \\ : * ? \" < > "
    "| eikä ohjausmerkkejä, eikä se saa olla tyhjä tai alkaa pisteellä.";
inline constexpr std::string_view kSaveFailed =
    "Tilannetta ei voitu tallentaa. Tarkasta, että levyllä on tilaa ja että pelin "
    "Data/Tilanteet kansioon voi kirjoittaa. Aiempi tallenne on ennallaan.";
inline constexpr std::string_view kAutoSaveFailed =
    "Automaattinen tallennus epäonnistui. Tarkasta, että levyllä on tilaa ja että pelin "
    "Data/Tilanteet kansioon voi kirjoittaa. Aiempi tallenne on ennallaan.";
inline constexpr std::string_view kCarNotSaved =
    "Autoasi ei voi tallentaa tilanteeseen, joten tilannetta ei tallennettu.";

// The saves screen's list (`File1`) read again from the folder, the chosen
// game kept chosen.
void RefreshFileList(Context& cx);

// The save itself, as `Automaattitallennus` says, through the given files:
// the automatic one under "AutoSave" without a word, the player's under the
// name in `savenimi`. Whether the game was written.
bool SaveGame(Context& cx, SaveFiles& files);
// The automatic save after a race.
bool AutoSave(Context& cx);

}  // namespace vorsti
