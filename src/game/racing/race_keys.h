#pragma once
// The keys of both races as the player set them: read at the start, turned
// into each race's own keys on the road, and changed on the keys panel
// `Näppäimet` of the car settings.
#include <string>

#include "game/core/context.h"
#include "game/core/race_key_table.h"

namespace vorsti {

// The keys file at the start: a missing file leaves today's keys silently;
// a damaged one says so once, leaves today's keys and is written anew.
void ReadRaceKeys(Context& cx);

// Whether a key does something on the road of the race.
bool QuarterMileUsesKey(const RaceKeys& t, KeyCode k);
bool ThousandUsesKey(const RaceKeys& t, KeyCode k);

// A key pressed on the road, `repeat` when the keyboard repeats a held key
// (which never flicks the pause on and off).
void QuarterMileKeyPressed(Context& cx, KeyCode k, bool repeat);
void ThousandKeyPressed(Context& cx, KeyCode k, bool repeat);

// The keys panel. "Näppäimet" on the car settings opens it.
void OpenNäppäimet(Context& cx);
// "Sulje".
void CloseNäppäimet(Context& cx);
// The player chose the action on this row of the list.
void ChooseKeyAction(Context& cx, int row);
// "Vaihda": the next key pressed goes to the chosen action.
void BeginKeyChange(Context& cx);
// Esc while waiting: nothing changes.
void CancelKeyChange(Context& cx);
// The key pressed while waiting. A key another action has is refused with
// a message and nothing changes; a key the races cannot use (None) is
// refused and the panel waits on.
void NewKeyPressed(Context& cx, KeyCode k);
// "Oletukset": today's keys again.
void RestoreDefaultKeys(Context& cx);

// The texts the player reads.
inline constexpr const char* kKeysDamaged =
    "Näppäinasetukset (data/nappaimet.dat) olivat vioittuneet. Kilpailuissa käytetään "
    "oletusnäppäimiä.";
inline constexpr const char* kKeysNotSaved = "Näppäinasetuksia ei voitu tallentaa.";
inline constexpr const char* kKeyNotUsable =
    "Tätä näppäintä ei voi käyttää kilpailussa. Paina toista näppäintä tai Esc.";
// "Näppäin <key> on jo toiminnolla <action>. ..."
std::string KeyTakenText(KeyCode k, RaceAction holder);

}  // namespace vorsti
