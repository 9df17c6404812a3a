#pragma once
// The keys the player races with, and the panel `Näppäimet` that changes them.
#include <array>
#include <cstddef>
#include <cstdint>

#include "game/record/controls.h"

namespace vorsti {

// What a key does in a race. Revs is the quarter mile's, steering the
// 1000 m's; the rest act in both.
enum class RaceAction : std::uint8_t { Launch, Revs, Left, Right, Nitrous, Pause, GiveUp };
inline constexpr std::size_t kRaceActionCount = 7;

// A key of the keyboard in the game's own terms, so that the rules and the
// keys file never depend on a toolkit's numbering. None is no key the game
// can use.
enum class KeyCode : std::uint8_t {
    None,
    Space,
    Enter,
    Esc,
    Backspace,
    Up,
    Down,
    Left,
    Right,
    Ctrl,
    Shift,
    Alt,
    Insert,
    Delete,
    Home,
    End,
    PageUp,
    PageDown,
    F1,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Digit0,
    Digit1,
    Digit2,
    Digit3,
    Digit4,
    Digit5,
    Digit6,
    Digit7,
    Digit8,
    Digit9,
};

// The key of each action, in the order of `RaceAction`; no key twice.
struct RaceKeys {
    // The keys the races have always had.
    static constexpr std::array<KeyCode, kRaceActionCount> kDefaults = {
        KeyCode::Space, KeyCode::Up, KeyCode::Left, KeyCode::Right,
        KeyCode::Ctrl,  KeyCode::P,  KeyCode::Esc};

    std::array<KeyCode, kRaceActionCount> keys = kDefaults;

    KeyCode of(RaceAction a) const { return keys[static_cast<std::size_t>(a)]; }
    bool operator==(const RaceKeys&) const = default;
};

// The keys panel `Näppäimet`, opened from the car settings.
struct NäppäimetState : ScreenState {
    int valittu = 0;       // the action chosen in the list, in the order of `RaceAction`
    bool odottaa = false;  // "Vaihda" pressed: the next key pressed is the new one
};

}  // namespace vorsti
