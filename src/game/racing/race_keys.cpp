/*
 * Turns keys pressed on the road into actions of the race being run, and lets the keys panel
 * change and store the table behind them. A key is looked up as a RaceAction and then narrowed to
 * what that race knows; Pause is handled before the narrowing. Two fields of the game record are
 * shared and differ only in their first letter: `näppäimet` is the table itself, `Näppäimet` the
 * state of the panel. A change runs in order: the panel is opened, a row chosen, BeginKeyChange
 * sets `odottaa`, and NewKeyPressed then assigns the key and saves the table.
 */
#include "game/racing/race_keys.h"

#include <algorithm>

#include "game/racing/pause.h"

namespace vorsti {
namespace {

// Left, Right and Pause end up as Other, which the callers take as "no key of this race". A new
// RaceAction does the same until it gets a case here.
RaceKey QuarterMileKeyOf(RaceAction a) {
    switch (a) {
        case RaceAction::Launch:
            return RaceKey::Space;
        case RaceAction::Revs:
            return RaceKey::Up;
        case RaceAction::Nitrous:
            return RaceKey::Ctrl;
        case RaceAction::GiveUp:
            return RaceKey::Esc;
        default:
            return RaceKey::Other;
    }
}

// Here Left and Right have keys and Revs has none, so the key bound to Revs does nothing in this
// race.
PitkäKey ThousandKeyOf(RaceAction a) {
    switch (a) {
        case RaceAction::Launch:
            return PitkäKey::Space;
        case RaceAction::Left:
            return PitkäKey::Left;
        case RaceAction::Right:
            return PitkäKey::Right;
        case RaceAction::Nitrous:
            return PitkäKey::Ctrl;
        case RaceAction::GiveUp:
            return PitkäKey::Esc;
        default:
            return PitkäKey::Other;
    }
}

// A failed write is only reported: the table in memory stays in force for the running game.
void Save(Context& cx) {
    if (!cx.folder.WriteLines(kRaceKeysFile, WriteRaceKeys(cx.g.näppäimet)))
        cx.host.message(kKeysNotSaved);
}

}  // namespace

void ReadRaceKeys(Context& cx) {
    // The defaults go in first, so the table is complete on every path out; the file's keys
    // replace it only as a whole, once they have parsed.
    cx.g.näppäimet = RaceKeys{};
    const auto lines = cx.folder.ReadLines(kRaceKeysFile);
    if (!lines) return;
    if (const auto keys = ParseRaceKeys(*lines)) {
        cx.g.näppäimet = *keys;
        return;
    }
    cx.host.message(kKeysDamaged);
    // Written anew, so that the message comes once and not on every start.
    cx.folder.WriteLines(kRaceKeysFile, WriteRaceKeys(cx.g.näppäimet));
}

// Has to agree with QuarterMileKeyPressed: the same lookup, with Pause let through by name because
// QuarterMileKeyOf gives Other for it. A key bound to nothing stops at the test of `a`, before it
// is dereferenced.
bool QuarterMileUsesKey(const RaceKeys& t, KeyCode k) {
    const auto a = ActionOfKey(t, k);
    return a && (*a == RaceAction::Pause || QuarterMileKeyOf(*a) != RaceKey::Other);
}

bool ThousandUsesKey(const RaceKeys& t, KeyCode k) {
    const auto a = ActionOfKey(t, k);
    return a && (*a == RaceAction::Pause || ThousandKeyOf(*a) != PitkäKey::Other);
}

void QuarterMileKeyPressed(Context& cx, KeyCode k, bool repeat) {
    const auto a = ActionOfKey(cx.g.näppäimet, k);
    if (!a) return;
    if (*a == RaceAction::Pause) {
        if (!repeat) ToggleQuarterMilePause(cx);
        return;
    }
    const RaceKey key = QuarterMileKeyOf(*a);
    // `repeat` matters only to the pause. A held Revs key is passed on at each repeat.
    if (key != RaceKey::Other) QuarterMileKey(cx, key);
}

void ThousandKeyPressed(Context& cx, KeyCode k, bool repeat) {
    const auto a = ActionOfKey(cx.g.näppäimet, k);
    if (!a) return;
    if (*a == RaceAction::Pause) {
        if (!repeat) ToggleThousandPause(cx);
        return;
    }
    const PitkäKey key = ThousandKeyOf(*a);
    if (key != PitkäKey::Other) ThousandKey(cx, key);
}

void OpenNäppäimet(Context& cx) {
    NäppäimetState& n = cx.g.Näppäimet;
    n.visible = true;
    // NewKeyPressed casts `valittu` to a RaceAction, so it must be a real row, from 0 to
    // kRaceActionCount - 1.
    n.valittu = std::clamp(n.valittu, 0, int(kRaceActionCount) - 1);
    n.odottaa = false;
}

void CloseNäppäimet(Context& cx) {
    cx.g.Näppäimet.visible = false;
    cx.g.Näppäimet.odottaa = false;
}

void ChooseKeyAction(Context& cx, int row) {
    NäppäimetState& n = cx.g.Näppäimet;
    // The row is locked while a key is awaited; otherwise that key would go to another action than
    // the one the change was begun for.
    if (!n.visible || n.odottaa || row < 0 || row >= int(kRaceActionCount)) return;
    n.valittu = row;
}

void BeginKeyChange(Context& cx) {
    if (cx.g.Näppäimet.visible) cx.g.Näppäimet.odottaa = true;
}

void CancelKeyChange(Context& cx) { cx.g.Näppäimet.odottaa = false; }

std::string KeyTakenText(KeyCode k, RaceAction holder) {
    return "Näppäin " + std::string(KeyLabel(k)) + " on jo toiminnolla " +
           std::string(ActionLabel(holder)) +
           ". Vaihda ensin sille toinen näppäin, niin tämä vapautuu.";
}

void NewKeyPressed(Context& cx, KeyCode k) {
    NäppäimetState& n = cx.g.Näppäimet;
    if (!n.visible || !n.odottaa) return;
    const auto action = static_cast<RaceAction>(n.valittu);
    // Read before AssignKey can change the table, so that choosing the key the action already has
    // does not write the file again.
    const KeyCode before = cx.g.näppäimet.of(action);
    const Assignment a = AssignKey(cx.g.näppäimet, action, k);
    switch (a.result) {
        case Assigned::NotAKey:
            cx.host.message(kKeyNotUsable);
            return;
        case Assigned::Taken:
            n.odottaa = false;
            cx.host.message(KeyTakenText(k, a.holder));
            return;
        case Assigned::Done:
            n.odottaa = false;
            if (k != before) Save(cx);
            return;
    }
}

void RestoreDefaultKeys(Context& cx) {
    // Ends a change in progress, or the next key pressed would still be assigned and alter the
    // restored table.
    cx.g.Näppäimet.odottaa = false;
    cx.g.näppäimet = RaceKeys{};
    Save(cx);
}

}  // namespace vorsti
