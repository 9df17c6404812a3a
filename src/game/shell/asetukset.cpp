#include "game/shell/asetukset.h"

#include <algorithm>

#include "game/cars/car_model.h"
#include "game/cars/edit.h"
#include "game/cars/vehicle_catalogue.h"
#include "game/core/codepage.h"
#include "game/core/numbers.h"
#include "game/core/recalculation.h"
#include "game/core/sound.h"
#include "game/money/spon.h"
#include "game/racing/opponents.h"
#include "game/racing/pitka.h"
#include "game/racing/season.h"
#include "game/saves/autosave.h"
#include "game/saves/car_identity.h"
#include "game/saves/codes.h"
#include "game/saves/save_folder.h"
#include "game/saves/saved_game.h"
#include "game/shell/alku.h"
#include "game/shell/display.h"
#include "game/shell/hidden_phrases.h"

namespace vorsti {

const std::string kOpenProblem =
    "Tilanteen avaamisessa tapahtui virhe!\n\nPeli havaitsi, että tallennettu tilanne sisältää "
    "virheellistä dataa.\nTarkasta, että pelin versionumero vastaa tallenteen versionumeroa.\nJos "
    "olet editoinut tilannetta, palauta se ennalleen.\n\nJos ongelma jatkuu, ota yhteyttä pelin "
    "tekijään.";

namespace {

using namespace saved_game;

constexpr int kClickSound = 1;
constexpr int kBrowseSound = 2;

std::string Text(std::string_view s) { return std::string(s); }

// A rating is a run of one to `kRatingLevels` stars; an empty text or any other character fails.
bool IsRating(std::string_view r) {
    return !r.empty() && r.size() <= std::size_t(kRatingLevels) &&
           r.find_first_not_of('*') == std::string_view::npos;
}

// The model the own car's list names, when it names one the dealership
// knows; otherwise the car is known by its picture alone.
void RestoreCarModel(GameRecord& g, const Picture& picture, const std::vector<std::string>& items) {
    ForgetCarModel(g);
    if (items.size() < std::size_t(kOwnCarItemsWithModel)) return;
    const std::string& key = items[kOwnCarModel];
    if (key == "Oma") {
        const auto value = ReadWhole(items[kOwnCarModelValue], 0, INT32_MAX);
        SetCarModel(g, picture, key, value ? FormatNumber(*value) : std::string());
    } else if (FindVehicle(key)) {
        SetCarModel(g, picture, key);
    }
}

// The own car's list back into the game: the car in use, and when it is the
// edited car, the dealership's slot `Oma` and the editor as they stood, so
// the car is valued, fitted and priced again as before. False when the list
// is short or names no car the game can show; the game is then left
// without a car.
bool RestoreOwnCar(GameRecord& g, const std::vector<std::string>& items) {
    // The length test comes first because every index below `kOwnCarItems` is used without another
    // check.
    if (items.size() < std::size_t(kOwnCarItems)) return false;
    const std::string& picture = items[kOwnCarPicture];
    const auto edited = ReadTruth(items[kOwnCarEdited]);
    if (!OwnCarPicture(picture) || !edited) return false;
    // The car and its model are set before the edited car's values are checked, so a later `return
    // false` leaves them in place; the caller is the one that clears `Vorsti.Auto`.
    g.Vorsti.Auto = picture;
    RestoreCarModel(g, picture, items);
    if (!*edited) return true;
    if (picture.front() != '/') return false;  // only a body picture is put on sale
    const auto value = ReadWhole(items[kOwnCarValue], 0, INT32_MAX);
    const auto weight = ReadWhole(items[kOwnCarWeight], kEditMinWeight, kEditMaxWeight);
    const std::string& drive = items[kOwnCarDrive];
    // All the edited values are judged before the first of them is stored, so a single bad one
    // leaves the dealership and the editor as they were.
    bool ok = value && weight && (drive == "Etu" || drive == "Taka");
    for (int k = 0; k < kRatingGroups; ++k) ok = ok && IsRating(items[kOwnCarRatings + k]);
    if (!ok) return false;
    g.Kauppa.Oma = picture;
    g.Kauppa.OmaTag = FormatNumber(*value);
    EditState& e = g.Edit;
    e.Paino = FormatNumber(*weight);
    e.Veto = drive;
    for (int k = 0; k < kRatingGroups; ++k) e.rating[std::size_t(k)] = items[kOwnCarRatings + k];
    // The price is not in the file. It is worked out from the editor's state, so this must follow
    // the weight, the drive and the ratings.
    e.Hinta = FormatNumber(EditPrice(e));
    e.omaauto = picture;
    // The editor keeps the file name without the leading slash: "/auto.bmp" becomes "auto.bmp".
    e.Valittu3 = picture.substr(1);
    return true;
}

// Leaves the chosen name and the list selection alone. Emptying `nimesi` also has an effect on
// opening: `OpenClicked` refuses while it is empty.
void ClearPreview(AsetuksetState& a) {
    a.car.clear();
    a.nimesi.clear();
    a.rahasi = "0";
    a.hpsi = "0";
    a.divari.clear();
}

}  // namespace

bool RestoreSavedGame(Context& cx, const SavedGame& s) {
    GameRecord& g = cx.g;
    bool ok = true;
    const auto at = [&](int line) -> const std::string& { return s.lines[std::size_t(line - 1)]; };
    // A line the file does not reach keeps the game's value.
    const auto has = [&](int line) { return line <= s.linesRead; };
    // Step 2: the class competitions and the world map start over.
    for (TaggedPicture* p : WorldMap(g.Maailma)) p->visible = true;
    g.Maailma.Maailmacup.visible = false;

    // Step 3: the lines, in line order.
    for (const Slot& slot : PlainSlots(g)) {
        if (!has(slot.line)) continue;
        const std::string& t = at(slot.line);
        if (slot.line == 6 && !FindOpponentRow(t)) {
            ok = false;  // a division the game does not know
        } else if (slot.text) {
            *slot.text = t;
        } else if (slot.truth) {
            if (const auto b = ReadTruth(t))
                *slot.truth = *b;
            else
                ok = false;
        } else if (const auto v = ReadWhole(t, slot.lo, slot.hi)) {
            if (slot.i32)
                *slot.i32 = static_cast<std::int32_t>(*v);
            else if (slot.i16)
                *slot.i16 = static_cast<std::int16_t>(*v);
            else
                *slot.integer = static_cast<int>(*v);
        } else {
            ok = false;
        }
    }
    // A restored nitrous system is owned as its purchase leaves it: ticked, no
    // longer for sale, its inspection to be done again. Loading charges nothing.
    if (has(124) && g.Vorsti.ilokaasu.value) {
        g.Vorsti.ilokaasu.enabled = false;
        g.Säädöt.Ilovarmuus = false;
    }
    // The team name: set like a typed one, so the hidden-mode check runs when
    // the text changes.
    if (has(5)) {
        g.Tallinimi = at(5);
        if (g.Vorsti.Kuski != g.Tallinimi) KuskiChanged(cx, g.Tallinimi);
    }
    const auto small = SmallTrophies(g.Vorsti);
    for (std::size_t k = 0; k < small.size(); ++k) {
        if (!has(29 + int(k))) break;
        small[k]->tag = at(29 + int(k));
        small[k]->visible = small[k]->won();
    }
    const auto map = WorldMap(g.Maailma);
    for (std::size_t k = 0; k < map.size(); ++k) {
        if (has(131 + int(k))) map[k]->tag = at(131 + int(k));
        if (map[k]->won()) map[k]->visible = false;
    }
    if (!has(137)) {
        // the difficulty stays
    } else if (const auto taso = ReadWhole(at(137), 0, 2)) {
        const int t = static_cast<int>(*taso);
        g.Alku.Taso = t;
        g.Alku.Vaikeus = Text(DifficultyDisplay(t).caption);
        g.Vorsti.TasoCaption = Text(DifficultyDisplay(t).caption);
        g.Vorsti.TasoTag = std::to_string(t);
    } else {
        ok = false;
    }

    // Step 4: the race screen.
    g.tie.vastus.clear();
    g.tie.TulosBackground = g.Osa.background;

    // Step 5: the car; a code no vehicle has leaves the game without one.
    bool badCode = false;
    if (has(4)) {
        const auto car = ReadCode(at(4), badCode);
        g.Vorsti.Auto.clear();
        if (car == kOwnCarCode) {
            if (!RestoreOwnCar(g, s.ownCar)) {
                g.Vorsti.Auto.clear();
                badCode = true;
            }
        } else if (car) {
            ForgetCarModel(g);
            if (const auto key = CarOfCode(*car))
                g.Vorsti.Auto = Text(*key);
            else
                badCode = true;
        } else {
            ForgetCarModel(g);
        }
    }
    g.Kauppa.Auto = g.Vorsti.Auto;

    // Step 6: the sponsor sticker.
    if (has(12)) {
        const auto sticker = ReadCode(at(12), badCode);
        g.Vorsti.tarra.clear();
        if (sticker) {
            if (const auto logo = StickerOfCode(*sticker))
                g.Vorsti.tarra = *logo;
            else
                badCode = true;
        }
    }
    if (badCode) ok = false;

    // The lists.
    std::vector<std::string>* lists[] = {&g.Tekniikka.osat,           &g.Tekniikka.Combo[1].items,
                                         &g.Tekniikka.Combo[2].items, &g.Tekniikka.Combo[4].items,
                                         &g.Tekniikka.Combo[5].items, &g.Tekniikka.Combo[7].items,
                                         &g.Tekniikka.Combo[8].items};
    for (int k = 0; k < s.listsRead && k < kSavedLists; ++k) *lists[k] = s.lists[std::size_t(k)];
    return ok;
}

void OpenAsetuksetFromHub(Context& cx) {
    GameRecord& g = cx.g;
    PlayMenuSound(cx, kClickSound);
    g.Asetukset.visible = true;
    HideScreens(g, Cover::Kauppa, Cover::talli2, Cover::työstö, Cover::Tekniikka, Cover::Säädöt,
                Cover::spon, Cover::Taulukko, Cover::veikkaus, Cover::Osa, Cover::Lehti);
    // `Command1` allows saving and `Command3` allows closing; `SaveClicked` and `CloseAsetukset`
    // do nothing while theirs is false. From the hub both are allowed.
    g.Asetukset.Command1 = true;
    g.Asetukset.Command3 = true;
    if (g.Asetukset.background.empty()) g.Asetukset.background = "/kuvat/tilanne.jpg";
    // Tidying comes before listing, so the list shows the folder as it is after leftovers and old
    // backups have been moved out.
    TidySavedGames(cx.folder);
    RefreshFileList(cx);
    RequestRecalculation(g);
}

void OpenAsetuksetFromAlku(Context& cx) {
    GameRecord& g = cx.g;
    // Opened from the start screen, both saving and closing are off; the ways on are opening a
    // game or `NewGameClicked`.
    g.Asetukset.Command1 = false;
    g.Asetukset.visible = true;
    g.Asetukset.Command3 = false;
    if (g.Asetukset.background.empty()) g.Asetukset.background = "/kuvat/tilanne.jpg";
    // The start screen stays visible but disabled underneath. `OpenClicked` and `NewGameClicked`
    // enable it again.
    g.Alku.enabled = false;
    TidySavedGames(cx.folder);
    RefreshFileList(cx);
}

// The cut counts characters, not bytes, so a letter such as "ä" is not split.
void SetSaveName(Context& cx, const std::string& text) {
    cx.g.Asetukset.savenimi = Utf8Left(text, kSaveNameLength);
}

namespace {

// The preview of the game `savenimi` names.
void ShowPreview(Context& cx) {
    AsetuksetState& a = cx.g.Asetukset;
    const auto bytes =
        SafeSaveName(a.savenimi) ? ReadSavedBytes(cx.folder, SavedPath(a.savenimi)) : std::nullopt;
    ClearPreview(a);
    if (!bytes) {
        cx.host.message(Text(kFileMissing));
        return;
    }
    std::vector<std::string> lines = DecodeFirstLines(*bytes, 6);
    lines.resize(6);
    a.hpsi = lines[0];
    a.rahasi = lines[1];
    a.nimesi = lines[4];
    a.divari = lines[5];
    bool bad = false;
    if (const auto code = ReadCode(lines[3], bad)) {
        if (*code != kOwnCarCode) {
            if (const auto key = CarOfCode(*code)) a.car = Text(*key);
        } else if (const SavedGame whole = DecodeSavedGame(*bytes);
                   !whole.ownCar.empty() && OwnCarPicture(whole.ownCar[kOwnCarPicture])) {
            a.car = whole.ownCar[kOwnCarPicture];
        }
    }
}

// The file a name in the box stands for: a picked file as it is, a typed
// name as a save would name it.
std::string ChosenFile(const std::string& savenimi) {
    // A picked name must not go through `SaveFileName`, which would turn "a.b.sav" into "a.sav"
    // and point at another file.
    const bool file =
        savenimi.size() > 4 && SameNameIgnoringCase(savenimi.substr(savenimi.size() - 4), ".sav");
    return file ? savenimi : SaveFileName(savenimi);
}

}  // namespace

void ChooseSavedGame(Context& cx, int index) {
    AsetuksetState& a = cx.g.Asetukset;
    PlayMenuSound(cx, kBrowseSound);
    // The sign is tested before the cast, as a negative index would otherwise become a huge one.
    // Any index outside the list clears the choice and the name.
    const bool inList = index >= 0 && std::size_t(index) < a.File1.size();
    a.File1Index = inList ? index : -1;
    a.savenimi = inList ? a.File1[std::size_t(index)] : "";
    if (a.savenimi.empty()) {
        cx.host.message(Text(kFileMissing));
        return;
    }
    ShowPreview(cx);
}

bool SaveClicked(Context& cx) {
    if (!cx.g.Asetukset.Command1) return false;
    // `SaveGame` reads this flag from the record, and `AutoSave` leaves it set, so each entry
    // point has to set it for itself.
    cx.g.Automaattitallennus = false;
    FolderSaveFiles files(cx.folder);
    return SaveGame(cx, files);
}

void OpenClicked(Context& cx) {
    GameRecord& g = cx.g;
    AsetuksetState& a = g.Asetukset;
    PlayMenuSound(cx, kClickSound);
    if (a.savenimi.empty() || a.nimesi.empty()) {
        cx.host.message(Text(kNothingChosen));
        return;
    }
    if (!SafeSaveName(a.savenimi)) {
        cx.host.message(Text(kBadSaveName));
        return;
    }
    const auto bytes = ReadSavedBytes(cx.folder, SavedPath(a.savenimi));
    if (!bytes) {
        cx.host.message(Text(kOpenUnreadable));
        return;
    }
    SwitchDisplayIfAsked(cx);
    InitialiseSounds(cx);
    if (MusicOn(g) && PickAndLoadTrack(cx)) StartMusic(cx);

    bool damaged = false;
    const SavedGame saved = DecodeSavedGame(*bytes, &damaged);
    // Restoring a value may set off that control's own reaction; the second
    // pass puts the saved values back over what such a reaction changed.
    for (int pass = 0; pass < 2; ++pass) {
        if (!RestoreSavedGame(cx, saved)) damaged = true;
        // A file that left the game without a division it knows has been
        // reported; no opponent can be drawn for it.
        if (FindOpponentRow(g.Divisioona)) ChooseNextOpponent(cx, false);
        ChooseNextThousandOpponent(cx);
        g.Taulukko.Vastus2 = g.pitkä.vastus;
        LoadBackgrounds(g);
    }
    if (damaged) cx.host.message(kOpenProblem, Text(kOpenProblemTitle));
    RequestRecalculation(g);

    cx.host.message(Text(kOpened), Text(kSaveTitle));
    g.Alku.visible = false;
    g.Alku.enabled = true;
    g.Vorsti.visible = true;
    a.visible = false;
}

void DeleteClicked(Context& cx) {
    AsetuksetState& a = cx.g.Asetukset;
    if (a.savenimi.empty()) {
        cx.host.message(Text(kChooseToDelete));
        return;
    }
    if (!SafeSaveName(a.savenimi)) {
        cx.host.message(Text(kBadSaveName));
        return;
    }
    if (cx.host.message(Text(kDeleteQuestion) + a.savenimi + "?", Text(kDeleteTitle),
                        Buttons::YesNo, Icon::Question) != Answer::Yes)
        return;
    // The deleted game becomes the backup of its name: "Palauta edellinen"
    // under the same name still brings it back.
    const std::string file = a.savenimi;
    // If the move to the backup folder fails, the file is removed outright, and then no new backup
    // of it is made. The message appears only when both fail.
    if (!cx.folder.Rename(SavedPath(file), BackupPath(file)) && !cx.folder.Remove(SavedPath(file)))
        cx.host.message(Text(kDeleteFailed));
    ClearPreview(a);
    a.savenimi.clear();
    // Reset before the refresh, which would otherwise look the old selection up by name.
    a.File1Index = -1;
    RefreshFileList(cx);
}

void RestoreBackupClicked(Context& cx) {
    AsetuksetState& a = cx.g.Asetukset;
    const Folder& folder = cx.folder;
    PlayMenuSound(cx, kClickSound);
    if (a.savenimi.empty()) {
        cx.host.message(Text(kChooseToRestore));
        return;
    }
    const std::string file = ChosenFile(a.savenimi);
    if (!SafeSaveName(file)) {
        cx.host.message(Text(kBadSaveName));
        return;
    }
    const auto backup = ReadSavedBytes(folder, BackupPath(file));
    if (!backup) {
        cx.host.message(Text(kNoBackup) + file);
        return;
    }
    if (cx.host.message(Text(kRestoreQuestion) + file + Text(kRestoreQuestionEnd),
                        Text(kRestoreTitle), Buttons::YesNo, Icon::Question) != Answer::Yes)
        return;
    // The two change places, so a restore is undone by another.
    const auto current = ReadSavedBytes(folder, SavedPath(file));
    if (!folder.WriteBytes(SavedPath(file), *backup)) {
        cx.host.message(Text(kRestoreFailed));
        return;
    }
    if (current)
        folder.WriteBytes(BackupPath(file), *current);
    else
        folder.Remove(BackupPath(file));
    RefreshFileList(cx);
    const auto it = std::find(a.File1.begin(), a.File1.end(), file);
    a.File1Index = it == a.File1.end() ? -1 : int(it - a.File1.begin());
    a.savenimi = it == a.File1.end() ? file : *it;
    ShowPreview(cx);
    cx.host.message(Text(kRestored), Text(kSaveTitle));
}

void NewGameClicked(Context& cx) {
    GameRecord& g = cx.g;
    PlayMenuSound(cx, kClickSound);
    // A visible start screen means that no game is being played, so the question about losing it
    // and the stopping of the music are skipped.
    if (!g.Alku.visible) {
        if (cx.host.message(Text(kLoseGame), Text(kLoseGameTitle), Buttons::YesNo) != Answer::Yes)
            return;
        if (g.Alku.Musiikit == 1) StopAndReleaseMusic(cx);
    }
    g.Asetukset.visible = false;
    g.Alku.Lataa = false;
    g.Alku.visible = true;
    g.Alku.enabled = true;
}

void CloseAsetukset(Context& cx) {
    GameRecord& g = cx.g;
    // Closing is refused when the screen was opened from the start screen, where there is no game
    // to go back to.
    if (!g.Asetukset.Command3) return;
    PlayMenuSound(cx, kClickSound);
    g.Asetukset.visible = false;
    if (g.Alku.visible) {
        g.Alku.visible = false;
        g.Vorsti.visible = true;
    }
    g.Asetukset.Command1 = true;
}

}  // namespace vorsti
