#pragma once
// The screen `Asetukset` ("Tilanteet"): save, the preview, open, delete, the
// backup brought back and the way back to the start. The files themselves
// are game/saves/.
#include <string>
#include <string_view>

#include "game/core/context.h"
#include "game/saves/autosave.h"
#include "game/saves/save_folder.h"
#include "game/saves/saved_game.h"

namespace vorsti {

inline constexpr int kSaveNameLength = 15;

inline constexpr std::string_view kNothingChosen = "Ei ole valittuna mitään!";
inline constexpr std::string_view kFileMissing = "Ei löydy tiedostoa";
inline constexpr std::string_view kChooseToDelete = "Valitse ensin poistettava tiedosto";
inline constexpr std::string_view kDeleteFailed =
    "Tiedostoa ei löytynyt. Poista tiedosto manualisesti Data/Tilanteet/ kansiosta.";
inline constexpr std::string_view kOpened = "Tilanne avattu onnistuneesti.";
inline constexpr std::string_view kLoseGame = "Menetät nykyisen tilanteesi, oletko täysin varma?";
inline constexpr std::string_view kLoseGameTitle = "Sulje Vorsti 1.5";
inline constexpr std::string_view kOpenProblemTitle = "Ongelma";
extern const std::string kOpenProblem;
inline constexpr std::string_view kOpenUnreadable =
    "Tilannetta ei voitu lukea. Tiedosto puuttuu tai siihen ei ole lukuoikeutta.";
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

// Restores a saved game into the record (one pass of opening, the steps that
// need no draw). False when a value was unreadable or out of range: such a
// value is left as it was or clamped into its range.
bool RestoreSavedGame(Context& cx, const SavedGame& s);

// The hub's `Command22` and the start screen's `Command2` "Avaa tilanne".
void OpenAsetuksetFromHub(Context& cx);
void OpenAsetuksetFromAlku(Context& cx);
// `savenimi` typed into (at most 15 characters).
void SetSaveName(Context& cx, const std::string& text);
// `File1` click on item `index`: the preview.
void ChooseSavedGame(Context& cx, int index);
// `Command1` "Tallenna tilanne": whether the game was written.
bool SaveClicked(Context& cx);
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
