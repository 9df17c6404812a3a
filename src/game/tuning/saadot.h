#pragma once
// The car settings screen `Säädöt`: opening it from the hub, every setting
// the player moves on it, the two services it sells (tips and the nitrous
// inspection), and the computer's speed class that sets the race tick.
#include <string>

#include "game/core/context.h"

namespace vorsti {

// Hub `Command26`: refuses without a car, otherwise brings the screen up
// over the other main screens and sets what the car allows: the gear-ratio
// bar, the boost maximum, the nitrous controls, the ground clearance forced
// by the suspension, and the chassis picture.
void OpenSäädöt(Context& cx);
// `Command1` "Sulje": back to the hub, with a warning about a risky boost.
void CloseSäädöt(Context& cx);

// The most the boost bar `bsäätö` goes to with the fitted turbo.
int BoostMaximum(const std::string& turbo);

// The pressure labels and tyre pictures follow the two pressure bars; the
// tyre-pressure drift after a race and the tyre purchase use this too.
void ShowTyrePressures(GameRecord& g);
// The body height `Korkeus` from the two clearance labels, and the wheel
// and body pictures of the chassis picture `Tausta`.
void ShowChassis(GameRecord& g);
// `teksti` and the race tick `speed` for the speed class in `Nopeus`.
void ApplySpeedClass(GameRecord& g);

// The player moved a scroll bar to `value`.
void EtupaineChanged(Context& cx, int value);
void TakapaineChanged(Context& cx, int value);
void VälityksetChanged(Context& cx, int value);
void JakajaChanged(Context& cx, int value);
void Säätö1Changed(Context& cx, int value);
void Säätö2Changed(Context& cx, int value);
void BoostChanged(Context& cx, int value);
void SeosChanged(Context& cx, int value);
void SuutinChanged(Context& cx, int value);
void NopeusChanged(Context& cx, int value);

// `Ilovarmuus` "Tarkastuta järjestelmä 100 mk".
void InspectNitrous(Context& cx);
// `Command30` "Info 5 mk".
void BuyTips(Context& cx);

// The player clicked a gauge check box, which now shows `ticked`.
// `Check1` "Digitaali mittari", `Check2` "Analogi mittari", `Check3`
// "Vakio kierrokset". A box the rules untick is not clicked by that.
void DigitaaliClicked(Context& cx, bool ticked);
void AnalogiClicked(Context& cx, bool ticked);
void VakioClicked(Context& cx, bool ticked);

// The labels that explain themselves when clicked.
enum class SäädötHelp { Label9, maavara1, maavara2, teksti };
void HelpClicked(Context& cx, SäädötHelp which);

}  // namespace vorsti
