#pragma once
// The loan shark `Kiskuri`, a panel on the hub opened from the picture
// `Visa`: three loans, only one outstanding at a time, the whole debt
// collected at the end of the division season whether the player has the
// money or not.
#include <array>
#include <cstdint>
#include <string_view>

#include "game/core/context.h"

namespace vorsti {

struct Loan {
    std::int32_t cash;  // paid out now
    std::int32_t owed;  // collected at the season's end
};
inline constexpr std::array<Loan, 3> kLoans = {{{3000, 4000}, {5000, 6000}, {8000, 9000}}};

// The panel's heading, drawn at its top left corner.
inline constexpr std::string_view kKiskuriHeading = "    Lainaa koronkiskurilta rahaa";
// The offers beside the three buttons, spaced so that word wrapping puts
// each beside its button and "Lainasi :" beside the debt.
std::string KiskuriOffers();

// `Visa` clicked: the panel comes up showing the debt.
void OpenKiskuri(Context& cx);
// `laina1` to `laina3`: loan 1 to 3.
void TakeLoan(Context& cx, int loan);
// `Command37` "Poistu": word may get round that the team is broke.
void LeaveKiskuri(Context& cx);

}  // namespace vorsti
