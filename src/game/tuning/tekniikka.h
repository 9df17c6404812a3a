#pragma once
// The parts screen `Tekniikka`: buying parts from the offer lists, fitting
// and removing them, the spare parts in `osat`, selling them at once or
// through the magazine's classifieds.
#include <optional>
#include <string>
#include <string_view>

#include "game/core/context.h"
#include "game/tuning/part_catalogue.h"

namespace vorsti {

inline constexpr int kTekniikkaTimerMs = 10;
inline constexpr std::size_t kMagazineListings = 6;

// The part slot of a category.
std::string& Slot(GameRecord& g, PartCategory c);
const std::string& Slot(const GameRecord& g, PartCategory c);

// Why the car cannot take this part as it stands (cooler without a turbo,
// header manifold with a turbo, turbo with a header manifold); nothing when
// it can.
std::optional<std::string_view> CompatibilityRefusal(const GameRecord& g, std::string_view name);

// Hub `Command2`: opens the parts screen and fills its offer lists.
void OpenTekniikka(Context& cx);
// `Command9` "Sulje".
void CloseTekniikka(Context& cx);

// An entry of a category's offer list is chosen (index into its items).
void ChooseOffer(Context& cx, PartCategory c, int index);
// An item of `osat` is chosen: its name and a selling price are shown.
void ChooseSpare(Context& cx, int index);
// The pointer is over a fitted-part label.
void PointAtFitted(Context& cx, PartCategory c);
// "Autom. asennus ja irrotus" ticked or unticked.
void AutomaattiClicked(Context& cx, bool ticked);

// `Command10` "Osta".
void BuyPart(Context& cx);
// `Command28` "Asenna osa", or a double click in `osat`.
void FitSpare(Context& cx);
// A fitted-part label is clicked.
void RemoveFitted(Context& cx, PartCategory c);
// `Stereot` is clicked.
void RemoveStereot(Context& cx);
// `Command25` "Myy".
void SellSpare(Context& cx);
// `Command6` "Lehteen myyntiin": asks for the asking price.
void OfferToMagazine(Context& cx);
// The asking price box `Hinnalla` is edited.
void HinnallaChanged(Context& cx, const std::string& text);
// `Command30` "Valmis": lists the chosen part in the magazine.
void ConfirmAskingPrice(Context& cx);

}  // namespace vorsti
