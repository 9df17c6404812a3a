#pragma once
// Saved games and the screen `Asetukset` ("Tilanteet"): the file format, save,
// the automatic save, the preview, open, delete and the way back to the start.
//
// A saved game is 144 fixed lines followed by seven counted lists, single-byte
// Western European text with CRLF line ends, scrambled by the character-code
// shift of game/core/merkkisiirto.h, which keeps any text exactly.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/context.h"
#include "game/core/merkkisiirto.h"

namespace vorsti {

inline constexpr std::string_view kSavedGamesFolder = "\\Data\\Tilanteet\\";
inline constexpr std::string_view kAutoSaveName = "AutoSave";
inline constexpr int kSaveNameLength = 15;
inline constexpr int kFixedLines = 144;
inline constexpr int kSavedLists = 7;

inline constexpr std::string_view kNothingChosen = "Ei ole valittuna mitään!";
inline constexpr std::string_view kFileMissing = "Ei löydy tiedostoa";
inline constexpr std::string_view kChooseToDelete = "Valitse ensin poistettava tiedosto";
inline constexpr std::string_view kDeleteFailed =
    "Tiedostoa ei löytynyt. Poista tiedosto manualisesti Data/Tilanteet/ kansiosta.";
inline constexpr std::string_view kSaved = "Tilanne tallennettu onnistuneesti.";
inline constexpr std::string_view kOpened = "Tilanne avattu onnistuneesti.";
inline constexpr std::string_view kSaveTitle = "Tilanne";
inline constexpr std::string_view kLoseGame = "Menetät nykyisen tilanteesi, oletko täysin varma?";
inline constexpr std::string_view kLoseGameTitle = "Sulje Vorsti 1.5";
inline constexpr std::string_view kOpenProblemTitle = "Ongelma";
extern const std::string kOpenProblem;
// Our own words for what the game refuses or could not do.
inline constexpr std::string_view kBadSaveName =
    "Tilanteen nimi ei kelpaa tiedoston nimeksi. Nimessä ei saa olla merkkejä / \\ : * ? \" < > "
    "| eikä ohjausmerkkejä, eikä se saa olla tyhjä tai alkaa pisteellä.";
inline constexpr std::string_view kSaveFailed =
    "Tilannetta ei voitu tallentaa. Tarkasta, että levyllä on tilaa ja että pelin "
    "Data/Tilanteet kansioon voi kirjoittaa. Aiempi tallenne on ennallaan.";
inline constexpr std::string_view kAutoSaveFailed =
    "Automaattinen tallennus epäonnistui. Tarkasta, että levyllä on tilaa ja että pelin "
    "Data/Tilanteet kansioon voi kirjoittaa. Aiempi tallenne on ennallaan.";
inline constexpr std::string_view kOpenUnreadable =
    "Tilannetta ei voitu lukea. Tiedosto puuttuu tai siihen ei ole lukuoikeutta.";
// Before a save replaces a game, the old one is kept under the same name in
// this folder, out of the list; "Palauta edellinen" brings it back.
inline constexpr std::string_view kBackupFolder = "\\Data\\Tilanteet\\Edelliset\\";
// Earlier versions kept it beside the saves under its name with this ending.
inline constexpr std::string_view kOldBackupSuffix = " (edellinen)";
inline constexpr std::string_view kCarNotSaved =
    "Autoasi ei voi tallentaa tilanteeseen, joten tilannetta ei tallennettu.";
inline constexpr std::string_view kDeleteQuestion = "Poistetaanko tilanne ";
inline constexpr std::string_view kDeleteTitle = "Poista tilanne";
inline constexpr std::string_view kChooseToRestore =
    "Valitse ensin tilanne, jonka edellisen tallennuksen haluat palauttaa.";
inline constexpr std::string_view kNoBackup = "Tilanteesta ei ole edellistä tallennusta: ";
// The question is these two around the file name.
inline constexpr std::string_view kRestoreQuestion = "Palautetaanko tilanteen ";
inline constexpr std::string_view kRestoreQuestionEnd =
    " edellinen tallennus? Nykyinen tallennus jää sen tilalle edelliseksi, joten voit vaihtaa "
    "takaisin.";
inline constexpr std::string_view kRestoreTitle = "Palauta edellinen";
inline constexpr std::string_view kRestored = "Edellinen tallennus palautettu.";
inline constexpr std::string_view kRestoreFailed =
    "Edellistä tallennusta ei voitu palauttaa. Tilanne on ennallaan.";

// The car code of our own for a car the dealership codes do not name: the
// edited car `Oma`, `Picture35`, or a car given a picture of the player's.
// The car itself follows the seven lists as an eighth counted list
// (`SavedGame::ownCar`). Earlier versions never write this code or that
// list, so their files read and write back exactly as before.
inline constexpr int kOwnCarCode = 900;
// The items of that list, in order.
enum OwnCarItem {
    kOwnCarPicture,  // the car's picture: "/<name>.bmp", "Picture35" or "Oma"
    kOwnCarEdited,   // "True" when it is the edited car on sale in `Oma`
    kOwnCarValue,    // `Oma`'s Tag, the value the car was put on sale at
    kOwnCarWeight,   // the editor's `Paino`
    kOwnCarDrive,    // the editor's `Veto`
    kOwnCarRatings,  // the editor's six ratings, `Moottori` to `Cooler`
    kOwnCarItems = kOwnCarRatings + 6,
    // What the car is beyond its picture, as the dealership knows it: its
    // vehicle key ("Picture38", "Oma") and the edited car's bought value.
    // A list without them leaves the car known by its picture alone.
    kOwnCarModel = kOwnCarItems,
    kOwnCarModelValue,
    kOwnCarItemsWithModel
};

// The car code of a dealership vehicle key ("Mopo", "Picture42"); nothing for
// a vehicle without one (`Picture35`, the edited car) or no car.
std::optional<int> CarCode(std::string_view vehicleKey);
// The vehicle of a car code 1 to 109; nothing for an unknown code.
std::optional<std::string_view> CarOfCode(int code);
// The sticker code 1 to 26 of a sponsor logo picture, and back.
std::optional<int> StickerCode(const Picture& tarra);
std::optional<Picture> StickerOfCode(int code);

// Whether a car picture can be saved under the own-car code.
bool OwnCarPicture(std::string_view picture);

// A saved game as its lines: the 144 fixed lines and the seven lists (`osat`,
// then the offer lists Combo1, 2, 4, 5, 7, 8), then, with the own-car code
// only, the own car's list.
// A short file holds only the first `linesRead` fixed lines and the first
// `listsRead` lists; opening leaves the values of the rest as they are.
struct SavedGame {
    std::vector<std::string> lines;
    std::array<std::vector<std::string>, kSavedLists> lists;
    std::vector<std::string> ownCar;
    int linesRead = kFixedLines;
    int listsRead = kSavedLists;
};
SavedGame SavedGameOf(const GameRecord& g);
// The file's bytes, and back. Reading takes what is there: missing lines read
// as empty, a list count that is no number or runs past the end takes the
// items there are. `damaged` tells whether anything was amiss.
std::string EncodeSavedGame(const SavedGame& s);
SavedGame DecodeSavedGame(std::string_view bytes, bool* damaged = nullptr);
// Only the first n lines (the preview).
std::vector<std::string> DecodeFirstLines(std::string_view bytes, std::size_t n);

// Restores a saved game into the record (one pass of opening, the steps that
// need no draw). False when a value was unreadable or out of range: such a
// value is left as it was or clamped into its range.
bool RestoreSavedGame(Context& cx, const SavedGame& s);

// The file name a typed name is saved under: up to the first "." of a name
// longer than 4 characters, then ".sav".
std::string SaveFileName(const std::string& typed);

// The file operations a save is made of, so that each can be failed on
// purpose. The game's own goes through the program folder.
class SaveFiles {
public:
    virtual ~SaveFiles() = default;
    virtual std::optional<std::string> Read(const std::string& rel) = 0;
    virtual bool Write(const std::string& rel, std::string_view bytes) = 0;
    virtual bool Rename(const std::string& from, const std::string& to) = 0;
    virtual bool Remove(const std::string& rel) = 0;
};
class FolderSaveFiles : public SaveFiles {
public:
    explicit FolderSaveFiles(const Folder& f) : folder_(f) {}
    std::optional<std::string> Read(const std::string& rel) override;
    bool Write(const std::string& rel, std::string_view bytes) override;
    bool Rename(const std::string& from, const std::string& to) override;
    bool Remove(const std::string& rel) override;

private:
    const Folder& folder_;
};

// The saved games of the folder, in the order a player looks for them: by
// name without regard to case, numbers by their value ("peli2" before
// "peli10").
std::vector<std::string> SavedGameFiles(const Folder& folder);
bool NameBefore(const std::string& a, const std::string& b);
void RefreshFileList(Context& cx);
// Removes what a save stopped half-way (the program killed) left in the
// folder and in the backups: the scratch file and the writer's temporaries.
// The game's start and opening the screen do this; the saved games
// themselves are never touched.
void RemoveSaveLeftovers(const Folder& folder);
// Moves the backups earlier versions kept in the list ("<name>
// (edellinen).sav") to the backups, when their save is there and has no
// backup yet; any other such file stays listed, as it may be the only copy.
void MoveOldBackups(const Folder& folder);
// Both of the above.
void TidySavedGames(const Folder& folder);

// The hub's `Command22` and the start screen's `Command2` "Avaa tilanne".
void OpenAsetuksetFromHub(Context& cx);
void OpenAsetuksetFromAlku(Context& cx);
// `savenimi` typed into (at most 15 characters).
void SetSaveName(Context& cx, const std::string& text);
// `File1` click on item `index`: the preview.
void ChooseSavedGame(Context& cx, int index);
// `Command1` "Tallenna tilanne" and the automatic save after a race. Both
// return whether the game was written.
bool SaveClicked(Context& cx);
bool AutoSave(Context& cx);
// The save itself, as `Automaattitallennus` says, through the given files.
bool SaveGame(Context& cx, SaveFiles& files);
// `Command2` "Avaa tilanne".
void OpenClicked(Context& cx);
// `Command5` "Poista tilanne": asks first.
void DeleteClicked(Context& cx);
// `Command6` "Palauta edellinen": the chosen save and its backup change
// places, after a question.
void RestoreBackupClicked(Context& cx);
// `Command4` "Aloita uusi tilanne".
void NewGameClicked(Context& cx);
// `Command3` "Sulje".
void CloseAsetukset(Context& cx);

}  // namespace vorsti
