#pragma once
// Machining bought as a service on the hub's `työstö` panel.
#include "game/core/context.h"

namespace vorsti {

inline constexpr int kIlokaasuPrice = 15000;

// Short of money for a machining job: the shop offers credit, except while the
// saved-games screen is up, where the price is simply charged. Returns whether
// the purchase goes on; agreeing to credit closes the machining panel.
bool MachiningCreditAgreed(Context& cx, int price);

// `ilokaasu` was ticked: buy the nitrous system. Declining credit leaves the
// box unticked; a bought system is owned for good and needs inspecting.
void IlokaasuTicked(Context& cx);

}  // namespace vorsti
