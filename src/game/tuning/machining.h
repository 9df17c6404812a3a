#pragma once
// Machining bought as a service on the hub's `työstö` panel: sixteen jobs,
// each a check box that is ticked while the car has it.
#include <span>
#include <string_view>

#include "game/core/context.h"

namespace vorsti {

enum class MachiningJob {
    tasapaino,
    avarrettu,
    putsari,
    venttiilit,
    laskettu,
    männät,
    ahto,
    sips,
    lukko,
    kartaani,
    kori,
    kytkin,
    vauhtipyörä,
    rajoitin,
    Välitys,
    ilokaasu,
};
inline constexpr int kMachiningJobCount = 16;

// How a job is bought: on the mouse press, or when the player's click ticks
// the box.
enum class Purchase { pressing, ticking };

struct MachiningJobInfo {
    MachiningJob job;
    std::string_view name;     // the check box
    std::string_view caption;  // its caption before the panel first opens
    // Per-cylinder jobs: the caption the panel gives them, before the price.
    std::string_view pricedCaption;
    int price;  // mk, or mk per cylinder when perCylinder
    bool perCylinder;
    Purchase purchase;
    bool toggles;  // bought again and again, each press flipping the box
    int fromYear;  // the box is shown from this year on (0: always)
};

// In the order of `MachiningJob`.
std::span<const MachiningJobInfo> MachiningJobs();
const MachiningJobInfo& JobInfo(MachiningJob job);
CheckBox& JobBox(GameRecord& g, MachiningJob job);
const CheckBox& JobBox(const GameRecord& g, MachiningJob job);
// What the job costs for the engine fitted now.
int JobPrice(const GameRecord& g, MachiningJob job);
// Whether the hub lets the job's box show (the boost, the big valves and the
// nitrous appear only when the car can take them); the year is apart.
bool JobBoxShown(const GameRecord& g, MachiningJob job);

inline constexpr int kIlokaasuPrice = 15000;
// Money the player needs before the nitrous system is offered at all.
inline constexpr int kIlokaasuOffered = 10000;
// Below this the panel does not open.
inline constexpr int kMachiningLeast = 50;

// The hub's `Command3`: opens the panel, or says why not.
void OpenMachining(Context& cx);
// `Command11` "Sulje".
void CloseMachining(Context& cx);

// The mouse was pressed on one of the fourteen boxes bought by pressing.
void MachiningPressed(Context& cx, MachiningJob job);
// The player's click ticked `Välitys` or `ilokaasu`.
void MachiningTicked(Context& cx, MachiningJob job);

// Short of money for a machining job: the shop offers credit, except while the
// saved-games screen is up, where the price is simply charged. Returns whether
// the purchase goes on; agreeing to credit closes the machining panel.
bool MachiningCreditAgreed(Context& cx, int price);

// `ilokaasu` was ticked: buy the nitrous system. Declining credit leaves the
// box unticked; a bought system is owned for good and needs inspecting.
void IlokaasuTicked(Context& cx);

}  // namespace vorsti
