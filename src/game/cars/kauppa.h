#pragma once
// The dealership `Kauppa`: opening it from the hub, what is on offer, buying
// and selling the car, and handing the bought car to the hub on closing.
#include <string_view>

#include "game/cars/vehicle_catalogue.h"
#include "game/core/context.h"

namespace vorsti {

// Hub `Command1`: shows the dealership over everything else, starts the
// money display and works out what is on the floor this time.
void OpenKauppa(Context& cx);

// Whether the vehicle's picture is on the floor as the record stands.
bool VehicleShown(const GameRecord& g, const Vehicle& v);

// The pointer is on a vehicle: its name and price are shown.
void PointAtVehicle(Context& cx, std::string_view key);
// A vehicle is clicked: the purchase checks, the confirmation, the purchase
// into the staged car.
void VehicleClicked(Context& cx, std::string_view key);

// The edited car's slot `Oma`.
void PointAtOma(Context& cx);
void OmaClicked(Context& cx);

// `Command19` "Myy auto": pointing shows what the car fetches, clicking
// sells it.
void ResaleOffer(Context& cx);
void SellCar(Context& cx);

// `Command36` "Editoidut": opens the editor.
void PointAtEditoidut(Context& cx);
void EditoidutClicked(Context& cx);

// `Command6` "Sulje": hands the staged car to the hub and goes back to it.
void PointAtSulje(Context& cx);
void CloseKauppa(Context& cx);

// `Timer1`: the money display.
void KauppaTick(Context& cx);

}  // namespace vorsti
