#pragma once
// The player's own car: the editor `Edit` (reached from the dealership's
// "Editoidut") builds an edited car from a .bmp body, six ratings, a weight
// and a drive, prices it and puts it on sale in the dealership's slot `Oma`;
// the hub's editing panel `editoi` (on the garage panel) saves the car's
// picture as a .bmp file to repaint and loads one in its place.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "game/cars/car_picture.h"
#include "game/core/context.h"

namespace vorsti {

// The rating boxes of the editor, in the order of their buttons
// `Command2` … `Command7`.
enum class EditRating { Moottori, Kansi, Kaasutin, Loota, Turbo, Cooler };
inline constexpr int kRatingGroups = 6;
inline constexpr int kRatingLevels = 5;
inline constexpr int kEditMinWeight = 800;
inline constexpr int kEditMaxWeight = 3000;

inline constexpr std::string_view kEditInfo =
    "Tällä editorilla voit editoida itse auton ja määrätä siihen sopivat osat. Auton hinta saattaa "
    "olla vähän korkea, mutta korjaan sen kyllä jatkossa. Lisäksi tämä editointi mahdollistaa "
    "auton ajamisen talliin, mutta tallennuksessa se ei vielä toimi.";
inline constexpr std::string_view kEditoiInfo =
    "Tällä editointi-ikkunalla voit ensin tallentaa autosi .bpm muotoon, josta voit sitten "
    "MS-paintilla maalata/rakentaa autosi ulkonäköä. Auton ulkonäkö ei tallennu mihinkään jos et "
    "tee uutta autoa editoudusta autostasi autokaupassa, silloin voit myydä ja tallentaa autosi.";
inline constexpr std::string_view kPutOnSale = "Auto lisätty myyntilistalle";
inline constexpr std::string_view kNoCarToExport = "Et ole valinnut mitään.";

// Our own refusals, for what can go wrong with a file.
inline constexpr std::string_view kBadPictureName =
    "Kuvan nimi ei kelpaa tiedoston nimeksi. Nimessä ei saa olla merkkejä / \\ : * ? \" < > | "
    "eikä ohjausmerkkejä, eikä se saa olla tyhjä tai alkaa pisteellä.";
inline constexpr std::string_view kNotAPicture =
    "Tiedosto ei ole .bmp-kuva, jota peli osaisi lukea: ";
inline constexpr std::string_view kPictureTooLarge =
    "Kuva on liian suuri. Kuva saa olla pakkaamattomana .bmp-tiedostona enintään 4 Mt ja "
    "enintään 2000 x 2000 pistettä: ";
inline constexpr std::string_view kPictureMissing = "Kuvatiedostoa ei voitu lukea: ";
inline constexpr std::string_view kPictureNotWritten = "Kuvaa ei voitu tallentaa tiedostoon ";
inline constexpr std::string_view kNoPicturePreviewed = "Valitse ensin kuva listalta.";
// Loading after the chosen file could not be shown.
std::string UnreadablePicture(std::string_view name);
inline constexpr std::string_view kNoCarForPicture =
    "Sinulla ei ole autoa, jonka kuvan voisi vaihtaa.";
inline constexpr std::string_view kNoBodyChosen = "Valitse ensin auton kori listalta.";

// The rating one step up: "*" … "*****", then "*" again.
std::string NextRating(std::string_view rating);
// The price of the car as the editor stands: each rating's amount plus
// 6000 − 2 × the weight.
std::int64_t EditPrice(const EditState& e);
// The six offer lists of the edited car as the ratings stand: engines,
// heads, carburettors, gearboxes, turbos, coolers. Each rating offers its
// own parts after those of every lower rating.
std::array<std::vector<std::string>, kRatingGroups> EditedCarOffers(const EditState& e);

// `Edit`: shows the editor with its body list read again.
void OpenEdit(Context& cx);
// `Command2` … `Command7`: steps a rating and prices the car again.
void StepRating(Context& cx, EditRating which);
// `Command8` "Voimansiirto": front and rear drive in turn; the price stays.
void ToggleVeto(Context& cx);
// `Command9` "Paino": 100 kg more, from 3000 back to 800; priced again.
void StepPaino(Context& cx);
// `File1`: the chosen body.
void ChooseBody(Context& cx, const std::string& name, const PictureCodec& codec);
// `Command10` "Lisää auto myyntilistalle".
void PutEditedCarOnSale(Context& cx);
// `Command1` "Takaisin autokauppaan".
void CloseEdit(Context& cx);
// `Command11` "Info?".
void EditInfo(Context& cx);

// The hub's `Command31` "Editoi": the editing panel up or down.
void ToggleEditoi(Context& cx);
// `Command35` "Sulje editointi".
void CloseEditoi(Context& cx);
// `Command34` "Infoa??".
void EditoiInfo(Context& cx);
// The text box `valittu2`.
void SetPictureName(Context& cx, const std::string& text);
// The panel's `File1`: the file's name into `valittu2`, its picture shown.
void PreviewPicture(Context& cx, const std::string& name, const PictureCodec& codec);
// `Command32` "Tee .bpm tiedosto": the car's picture as a .bmp file.
void ExportCarPicture(Context& cx, const PictureCodec& codec);
// `Command33` "Avaa .bmp tiedosto": the previewed picture becomes the car's.
void ImportCarPicture(Context& cx, const PictureCodec& codec);

}  // namespace vorsti
