#include "game/cars/talli.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "game/cars/car_model.h"
#include "game/cars/edit.h"
#include "game/core/codepage.h"
#include "game/core/fuel_gauge.h"
#include "game/core/numbers.h"
#include "game/core/recalculation.h"
#include "game/money/spon.h"
#include "game/saves/car_identity.h"
#include "game/saves/garage_file.h"
#include "game/saves/picture_names.h"

namespace vorsti {

namespace {

constexpr std::string_view kNothingToDrive = "Ei ole mitään mitä ajaa!";
constexpr std::string_view kAlreadyKept =
    "Sinulla on jo tallissa samanmerkkinen auto.\n"
    "Et voi pitää pelissä kahta samannimistä autoa tallissa.\n"
    "Jos haluat vaihtaa autoa, joudut myymään autosi.\n";
constexpr std::string_view kAlreadyKeptTitle = "Tallissa jo auto";
constexpr std::string_view kDrivenIn = "Auto ajettu talliin";
constexpr std::string_view kCarInUse = "Aja ensin käytössä oleva autosi talliin..";
constexpr std::string_view kNoneChosen = "Et ole valinnut yhtään autoa tallistasi";
constexpr std::string_view kDrivenOut = "Auto ajettu tallista";
constexpr std::string_view kNotWritten =
    "Autoa ei voitu ajaa talliin, koska tallin tiedostoa ei voitu kirjoittaa. Auto on yhä "
    "käytössäsi.";
constexpr std::string_view kBadName =
    "Valitun tiedoston nimi ei kelpaa. Valitse auto tallin listalta.";
constexpr std::string_view kNotRead = "Tallin tiedostoa ei voitu lukea: ";
constexpr std::string_view kNoVehicle =
    " ei ole kunnossa: siitä ei löydy tunnettua autoa. Tiedosto jätettiin talliin.";
constexpr std::string_view kNotRemoved =
    "Autoa ei voitu ajaa ulos, koska tallin tiedostoa ei voitu poistaa.";
constexpr std::string_view kPictureNotKept =
    "Auton kuvan nimessä on merkkejä, joita tallin tiedostoon ei voi kirjoittaa: ";
constexpr std::string_view kPictureNotKeptEnd = " Auto tulee tallista ulos ilman omaa kuvaansa.";
constexpr std::string_view kPictureGone =
    "Auton kuvaa ei löytynyt, joten autolla on mallinsa kuva: ";
constexpr std::string_view kPartlyRead =
    "Tallin tiedosto oli vajaa tai osin vioittunut. Auto ajettiin ulos sillä mitä tiedostosta "
    "saatiin luettua.";

std::string Text(std::string_view s) { return std::string(s); }

// The part slots in the order of the file.
std::array<std::string*, 14> Slots(GameRecord& g) {
    return {&g.Moottori, &g.Kansi,    &g.Nokka,     &g.Kaasari,  &g.Loota,   &g.Perä,  &g.Turbo,
            &g.Cooler,   &g.Imusarja, &g.Pakosarja, &g.Putkisto, &g.Vanteet, &g.Kumet, &g.Alusta};
}

// The check boxes kept with their availability, file order, paired with
// where they live on the hub.
template <class Car, class Hub>
auto PairedBoxes(Car& car, Hub& hub) {
    using C = decltype(&car.tasapaino);
    using H = decltype(&hub.tasapaino);
    return std::array<std::pair<C, H>, 11>{{
        {&car.tasapaino, &hub.tasapaino},
        {&car.venttiilit, &hub.venttiilit},
        {&car.avarrettu, &hub.avarrettu},
        {&car.laskettu, &hub.laskettu},
        {&car.vauhtipyörä, &hub.vauhtipyörä},
        {&car.kartaani, &hub.kartaani},
        {&car.sips, &hub.sips},
        {&car.lukko, &hub.lukko},
        {&car.kori, &hub.kori},
        {&car.kytkin, &hub.kytkin},
        {&car.ahto, &hub.ahto},
    }};
}

// The part of a file name before its first ".".
std::string_view Stem(std::string_view fileName) { return fileName.substr(0, fileName.find('.')); }

// The picture of the player's the car in use shows instead of its model's
// own; empty when it shows its model's.
std::string OwnPicture(const GameRecord& g, const GarageEntry& entry) {
    const Picture& picture = g.Vorsti.Auto;
    return picture != entry.key && PlayersPicture(picture) ? picture : std::string();
}

void Say(Context& cx, std::string_view text, std::string_view title = {}) {
    cx.host.message(Text(text), Text(title));
}

// The car leaves the hub: no car in use, nothing fitted, the settings and
// machining back to what an empty garage place has.
void EmptyHub(Context& cx) {
    GameRecord& g = cx.g;
    g.Vorsti.Auto.clear();
    g.Vorsti.Paino = "0";
    for (std::string* slot : Slots(g)) slot->clear();
    g.Säädöt.maavara1 = "20";
    g.Säädöt.maavara2 = "20";
    g.Säädöt.säätö1 = 10;
    g.Säädöt.säätö2 = 10;
    g.Säädöt.jakaja = static_cast<int>(Int(10 * cx.random.rnd())) - 5;
    VorstiState& v = g.Vorsti;
    for (CheckBox* box : {&v.tasapaino, &v.venttiilit, &v.avarrettu, &v.laskettu, &v.vauhtipyörä,
                          &v.kartaani, &v.sips, &v.rajoitin, &v.lukko, &v.kori, &v.ahto, &v.kytkin})
        *box = CheckBox{0, false};
    g.Tekniikka.Combo6Enabled = true;
    g.spon.Bensa = kEmptyTank;
    g.Kauppa.Auto.clear();
    ForgetCarModel(g);
    // The spare parts went into the file with the car.
    g.Tekniikka.osat.clear();
}

// The kept car becomes the car in use, showing `picture`. Parts in stock
// stay in stock: the car's own spare parts join them.
void TakeCar(GameRecord& g, GarageCar car, std::string_view key, const Picture& picture) {
    VorstiState& v = g.Vorsti;
    v.Auto = picture;
    g.Kauppa.Auto = v.Auto;
    SetCarModel(g, v.Auto, Text(key), std::move(car.OmaTag));
    g.Hevosvoimat = car.Hevosvoimat;
    v.Paino = car.Paino;
    v.Pytty = car.Pytty;
    const auto slots = Slots(g);
    for (std::size_t i = 0; i < slots.size(); ++i) *slots[i] = std::move(car.fitted[i]);
    g.Rengaskunto = car.Rengaskunto;
    for (auto [from, to] : PairedBoxes(car, v)) *to = *from;
    v.rajoitin = CheckBox{car.rajoitin, true};
    v.putsari.value = car.putsari;
    // The file keeps only whether the pistons are in: a car without them
    // can have them fitted.
    v.männät = CheckBox{car.männät, car.männät == 0};
    g.Tekniikka.Combo6Enabled = car.Combo6Enabled;
    g.Säädöt.maavara1 = car.maavara1;
    g.Säädöt.maavara2 = car.maavara2;
    g.Säädöt.bar = car.bar;
    g.spon.Bensa = car.Bensa;
    auto& stock = g.Tekniikka.osat;
    stock.insert(stock.end(), std::make_move_iterator(car.osat.begin()),
                 std::make_move_iterator(car.osat.end()));
    for (std::size_t i = 0; i < kGarageOfferCombos.size(); ++i)
        g.Tekniikka.Combo[kGarageOfferCombos[i]].items = std::move(car.offers[i]);
}

}  // namespace

const GarageEntry& GarageEntryForCar(const GameRecord& g) {
    if (const GarageEntry* e = GarageEntryForKey(ModelOf(g, g.Vorsti.Auto))) return *e;
    return *GarageEntryForKey("Oma");
}

GarageCar CarInUse(const GameRecord& g) {
    GarageCar car;
    const VorstiState& v = g.Vorsti;
    car.Hevosvoimat = g.Hevosvoimat;
    const GarageEntry& entry = GarageEntryForCar(g);
    car.code = entry.code;
    // A name the file cannot hold is left out rather than kept changed.
    if (std::string own = OwnPicture(g, entry); CharactersNotWritable(own).empty())
        car.picture = std::move(own);
    if (entry.key == "Oma") car.OmaTag = EditedCarValue(g, v.Auto);
    car.Paino = v.Paino;
    car.Pytty = v.Pytty;
    const auto slots = Slots(const_cast<GameRecord&>(g));
    for (std::size_t i = 0; i < slots.size(); ++i) car.fitted[i] = *slots[i];
    car.Rengaskunto = g.Rengaskunto;
    for (auto [to, from] : PairedBoxes(car, v)) *to = *from;
    car.rajoitin = v.rajoitin.value;
    car.putsari = v.putsari.value;
    car.männät = v.männät.value;
    car.Combo6Enabled = g.Tekniikka.Combo6Enabled;
    car.maavara1 = g.Säädöt.maavara1;
    car.maavara2 = g.Säädöt.maavara2;
    car.bar = g.Säädöt.bar;
    car.Bensa = g.spon.Bensa;
    car.osat = g.Tekniikka.osat;
    for (std::size_t i = 0; i < kGarageOfferCombos.size(); ++i)
        car.offers[i] = g.Tekniikka.Combo[kGarageOfferCombos[i]].items;
    return car;
}

void RefreshGarageList(Context& cx) {
    cx.g.Vorsti.talli = cx.folder.List(kGarageFolder, kGarageExtension);
}

void GarageFileClicked(Context& cx, const std::string& name) { cx.g.Vorsti.valittu = name; }

void DriveIn(Context& cx) {
    GameRecord& g = cx.g;
    if (!HasCar(g)) return Say(cx, kNothingToDrive);
    const GarageEntry& entry = GarageEntryForCar(g);
    // What is in the folder now decides, also files put there since the
    // list was last shown; a name differing only in letter case is the same
    // file on the disk.
    RefreshGarageList(cx);
    for (const std::string& file : g.Vorsti.talli)
        if (SameNameIgnoringCase(Stem(file), entry.name))
            return Say(cx, kAlreadyKept, kAlreadyKeptTitle);
    const std::string file = Text(entry.name) + Text(kGarageExtension);
    // The car only leaves the hub once its file is safely on the disk.
    if (!cx.folder.WriteLines(GaragePath(file), GarageFileLines(CarInUse(g))))
        return Say(cx, kNotWritten);
    const std::string unwritable = CharactersNotWritable(OwnPicture(g, entry));
    EmptyHub(cx);
    RequestRecalculation(g);
    if (!unwritable.empty()) Say(cx, Text(kPictureNotKept) + unwritable + Text(kPictureNotKeptEnd));
    Say(cx, kDrivenIn);
    RefreshGarageList(cx);
}

void DriveOut(Context& cx) {
    GameRecord& g = cx.g;
    if (HasCar(g)) return Say(cx, kCarInUse);
    const std::string chosen = g.Vorsti.valittu;
    if (chosen.empty()) return Say(cx, kNoneChosen);
    if (!IsPlainFileName(chosen)) return Say(cx, kBadName);
    const auto lines = cx.folder.ReadLines(GaragePath(chosen));
    if (!lines) {
        g.Vorsti.valittu.clear();
        RefreshGarageList(cx);
        return Say(cx, Text(kNotRead) + chosen);
    }
    auto read = ReadGarageFile(*lines);
    if (!read) return Say(cx, "\"" + chosen + "\"" + Text(kNoVehicle));
    // A car is either in use or in the garage, never both: the file goes
    // first, and a file that cannot go keeps the car in it.
    if (!cx.folder.Remove(GaragePath(chosen))) return Say(cx, kNotRemoved);
    g.Vorsti.valittu.clear();
    const std::string_view key = *VehicleForCode(read->car.code);
    // The car's own picture when it had one and it is still there; else its
    // model's, the edited car taking the picture of the one on sale.
    Picture picture = read->car.picture;
    const std::string gone =
        !picture.empty() && !cx.folder.Exists(picture) ? picture.substr(1) : "";
    if (picture.empty() || !gone.empty())
        picture = key != "Oma" ? Text(key) : g.Kauppa.Oma.empty() ? Text(key) : g.Kauppa.Oma;
    TakeCar(g, std::move(read->car), key, picture);
    RefreshGarageList(cx);
    RequestRecalculation(g);
    if (!read->whole) Say(cx, kPartlyRead);
    if (!gone.empty()) Say(cx, Text(kPictureGone) + gone);
    Say(cx, kDrivenOut);
}

}  // namespace vorsti
