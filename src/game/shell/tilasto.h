#pragma once
// The driver's statistics panel: every race close folds its result into the
// file (game/saves/statistics_file.h); the garage panel's "Tilastot" shows
// them, and the player may reset them there.
#include <cstdint>
#include <string>
#include <string_view>

#include "game/core/context.h"
#include "game/saves/statistics_file.h"

namespace vorsti {

// Shown when the panel opens on a file that could not be used.
inline constexpr std::string_view kStatisticsDamaged =
    "Tilastotiedosto Data/tilasto.txt oli vioittunut. Tilastot alkavat alusta.";
// The panel's reset.
inline constexpr std::string_view kResetQuestion =
    "Nollataanko kaikkien urien tilastot? Nollausta ei voi perua.";
inline constexpr std::string_view kResetTitle = "Nollaa tilastot";
inline constexpr std::string_view kResetFailed =
    "Tilastoja ei voitu nollata: Data/tilasto.txt ei ole kirjoitettavissa.";

// Texts of the panel.
std::string MillisecondsText(std::int64_t ms);
void ShowStatistics(TilastoState& t, const DriverStatistics& s);

// "Tilastot" on the garage panel, and the panel's "Sulje".
void OpenTilasto(Context& cx);
void CloseTilasto(Context& cx);
// The panel's "Nollaa tilastot": after a Yes, empty statistics replace the
// file in one step.
void ResetTilasto(Context& cx);

}  // namespace vorsti
