#include "game/tuning/machining.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

namespace vorsti {

namespace {

std::int32_t MoneyMinus(std::int32_t raha, int price) {
    const std::int64_t v = std::int64_t{raha} - price;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(
        v, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

}  // namespace

bool MachiningCreditAgreed(Context& cx, int price) {
    if (cx.g.Raha >= price || cx.g.Asetukset.visible) return true;
    const std::string question =
        std::string("Olet ostamassa kyseistä työstöä, mutta rahatilanteesi ei ole riittävä.") +
        "\n" + "Paikallinen liike, kuitenkin antaa sinun ostaa luotolla." + "\n\n" +
        "Ostatko työstön velaksi?";
    if (cx.host.message(question, "Työstä velaksi", Buttons::YesNo) != Answer::Yes) return false;
    cx.g.Vorsti.työstö = false;
    return true;
}

void IlokaasuTicked(Context& cx) {
    CheckBox& box = cx.g.Vorsti.ilokaasu;
    if (!MachiningCreditAgreed(cx, kIlokaasuPrice)) {
        box.value = 0;
        return;
    }
    cx.g.Raha = MoneyMinus(cx.g.Raha, kIlokaasuPrice);
    box.value = 1;
    box.enabled = false;
    cx.g.Säädöt.Ilovarmuus = false;
}

}  // namespace vorsti
