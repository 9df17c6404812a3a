#pragma once
// The sponsors screen `spon`: sponsor stickers that pay at every race, fuel
// by the tank or by the litre, the fuel contract and nitrous charges.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "game/core/context.h"
#include "game/core/fuel_gauge.h"
#include "game/saves/codes.h"

namespace vorsti {

enum class SponsorGroup {
    always,     // on offer from the start
    A,          // once the screen is opened in division "4", "3" or "2"
    B,          // once opened in "1", "Funny" or "TopFuel"
    champions,  // only by the hidden-mode phrase
};

struct Sponsor {
    int code;  // the sticker code of saved games
    std::string_view control;
    std::string_view name;
    int factorTenths;  // horsepower factor of the payment, in tenths
    int range;         // the random part of the payment is 0 to range - 1
    SponsorGroup group;
    bool hifi;  // pays better for advertising the car's hi-fi
    int x, y;   // place on the screen, twips
};

inline constexpr int kSponsorCount = 26;
const std::array<Sponsor, kSponsorCount>& Sponsors();
const Sponsor* FindSponsor(std::string_view control);
// Whether the logo can be seen (and clicked) on the screen now.
bool SponsorShown(const GameRecord& g, const Sponsor& s);

// The division's number in the money formulas: "1" to "5" themselves,
// "Funny" 0, "TopFuel" -1.
int DivisionNumber(std::string_view division);
// What breaking a sponsor contract costs in the division.
std::int64_t BreakingFee(std::string_view division);
// Whole litres missing from a tank whose gauge shows `height` empty.
std::int64_t LitresMissing(std::int64_t height);
// The price of the fuel contract as the record stands.
std::int64_t FuelContractPrice(const GameRecord& g);

// Fuel costs this much a litre; one litre lowers the gauge this much.
inline constexpr int kLitrePrice = 7;
inline constexpr int kLitreHeight = 48;
inline constexpr int kNitrousPrice = 1000;

// Hub `Command4`: opens the screen over the others.
void OpenSpon(Context& cx);
// A logo is clicked: its sponsor's offer.
void SponsorOffer(Context& cx, std::string_view control);
// `Command18` "Hyväksy": the considered logo goes on the bonnet.
void AcceptSponsor(Context& cx);
// The pointer moves over `Command17`: the fee for breaking is shown.
void ShowBreakingFee(Context& cx);
// `Command17` "Peru Edellinen": the sponsor contract is broken for the fee.
void BreakSponsor(Context& cx);
// `Tankkaa`: a full tank.
void FillTank(Context& cx);
// A click on the gauge `Bensa`: one litre.
void AddLitre(Context& cx);
// `Bensasopimus`: the fuel contract.
void SignFuelContract(Context& cx);
// `Command2`: five nitrous charges.
void BuyNitrous(Context& cx);
// `Command16` "Sulje".
void CloseSpon(Context& cx);

}  // namespace vorsti
