/*
 * Runs the start screen from program start until the hub appears. Start-up fills the options from
 * pictures, settings and the decade list, and the option setters then change them in the shared
 * game record. A new game shows the loading bar and starts a timer; its ticks count up in
 * Alku.Lasku, and the count picks which stage resets its part of the record. The last stage starts
 * the music, swaps the start screen for the hub and stops the timer. A failed step is shown in a
 * message box and the sequence carries on.
 */
#include "game/shell/alku.h"

#include <algorithm>

#include "game/core/numbers.h"
#include "game/core/settings_files.h"
#include "game/core/sound.h"
#include "game/racing/race_keys.h"
#include "game/saves/save_folder.h"
#include "game/saves/statistics_file.h"
#include "game/shell/asetukset.h"
#include "game/shell/display.h"
#include "game/shell/hidden_phrases.h"
#include "game/shell/tilasto.h"

namespace vorsti {

const std::string kStartUpProblem =
    "Peli suoritti vikatilan avatessa Vorstipeliä\n"
    "\n"
    "- Tarkasta, että Data kansio sisältää Musiikki.dat tiedoston.\n"
    "- Tarkasta, että musiikkisoitin Rimpo2 ja sen ajonaikainen kirjasto ovat pelin "
    "pääkansiossa tai oikein asennettuina. "
    "- Jos olet muokannut jotain tiedostoa, palauta se entiselleen.\n"
    "\n"
    "Vian toistuessa lataa ja asenna peli uudestaan. Jos vika ei korjaannu ota yhteyttä pelin "
    "tekijään.";

namespace {

constexpr const char* kProgramName = "Vorsti";
constexpr const char* kFirstDivisionFile = "/data/Divari5.div";
constexpr const char* kLoadingPicture = "/kuvat/ladataan.jpg";

// Error numbers and descriptions as the player has always seen them.
constexpr int kFileNotFound = 53;
constexpr int kInputPastEnd = 62;
constexpr int kAutomationError = 440;

void StartUpProblem(Context& cx) { cx.host.message(kStartUpProblem, std::string(kStartUpTitle)); }

void StageError(Context& cx, int number, std::string_view description) {
    cx.host.message(LoadingErrorText(number, description), "Error");
}

// Step 4 of start-up: a picture is taken only when its file is there.
bool LoadStartPicture(Context& cx, Picture& into, const char* path) {
    // A missing file leaves the field as it was; the caller learns of it only from the result.
    if (!cx.folder.Exists(path)) return false;
    into = path;
    return true;
}

void ReadSettingsFile(Context& cx) {
    const auto lines = cx.folder.ReadLines(kMusicSettingsFile);
    // Without the file nothing is read or written, and the options keep the values they already
    // have.
    if (!lines) {
        StartUpProblem(cx);
        return;
    }
    const MusicSettings s = ParseMusicSettings(*lines);
    // What was read is kept even from a short file; the rest keep their
    // design values.
    if (s.values[0]) cx.g.Alku.Musiikit = *s.values[0];
    if (s.values[1]) cx.g.Alku.Tehosteet = *s.values[1];
    if (s.values[2]) cx.g.Alku.Reso = *s.values[2];
    if (s.complete()) return;
    StartUpProblem(cx);
    // A file that is there but empty or damaged is written anew from what
    // was read and the design values, so the message comes once and not on
    // every start. A missing file is left to the player, as the message says.
    const auto& a = cx.g.Alku;
    cx.folder.WriteLines(kMusicSettingsFile, WriteMusicSettings(a.Musiikit, a.Tehosteet, a.Reso));
}

// All three settings go out together from the game record, so a setter must store its new value
// there before calling this. A failed write is told to the player, but the changed option stays in
// force.
void WriteSettingsFile(Context& cx) {
    const auto& a = cx.g.Alku;
    if (!cx.folder.WriteLines(kMusicSettingsFile,
                              WriteMusicSettings(a.Musiikit, a.Tehosteet, a.Reso)))
        cx.host.message(std::string(kSettingsNotSaved));
}

int Counter(const GameRecord& g) { return static_cast<int>(Int(NumberOr0(g.Alku.Lasku))); }

// Counts the bounds that the tick has passed. Tick 5 is still stage 0, tick 6 is stage 1, tick 9
// has passed 5 and 8 and is stage 2, and from tick 36 on it is stage 9. Each bound is the tick on
// which that stage returns true, so the two sets of numbers must be changed together.
int StageOf(int l) {
    constexpr int bounds[] = {5, 8, 10, 13, 15, 20, 25, 31, 35};
    int stage = 0;
    for (int b : bounds)
        if (l > b) ++stage;
    return stage;
}

// The easiest level starts with the most money. Levels outside 0 to 2 take the nearest end, so 5
// gives 3000.
std::int32_t StartMoney(int taso) {
    constexpr std::int32_t money[] = {6000, 4000, 3000};
    return money[std::clamp(taso, 0, 2)];
}

// The names are blanked first, so a missing file leaves none from an earlier game. A short file
// keeps the names read up to its end, leaves the rest blank and is reported once per call.
void ReadFirstOpponents(Context& cx) {
    auto& names = cx.g.Vastustajat;
    names.fill("");
    const auto lines = cx.folder.ReadLines(kFirstDivisionFile);
    if (!lines) {
        StageError(cx, kFileNotFound, "File not found");
        return;
    }
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (i >= lines->size()) {
            StageError(cx, kInputPastEnd, "Input past end of file");
            return;
        }
        names[i] = (*lines)[i];
    }
}

void LoadTrack(Context& cx) {
    if (PickAndLoadTrack(cx)) return;
    // Reached only after a failed load, to tell a missing file from one that would not play. Track
    // numbers count from 1, so track 1 is kTracks[0], and the number must lie within that table.
    const std::string path = "\\Musa\\" + std::string(kTracks[cx.g.Alku.track - 1]);
    if (!cx.folder.Exists(path))
        StageError(cx, kFileNotFound, "File not found");
    else
        StageError(cx, kAutomationError, "Automation error");
}

// Each stage returns whether the tick goes on into the next stage.
bool Stage0(Context& cx, int l) {
    auto& a = cx.g.Alku;
    // A missing file simply shows no picture; the path is what the box holds.
    if (a.LataaPicture.empty()) a.LataaPicture = kLoadingPicture;
    // Tick 1 leaves the text set by NewGame on show; it is cleared from tick 2 on.
    if (l < 2) return false;
    a.text = "";
    return l == 5;
}

bool Stage1(Context& cx, int l) {
    auto& g = cx.g;
    // The year arrives as the text ChooseDecade stored, so "1990" becomes the number 1990.
    g.Vuosi = static_cast<std::int32_t>(Int(NumberOr0(g.Alku.Vuosiluku)));
    g.Kuukausi = 1;
    g.Viikko = 1;
    g.Vorsti.TasoCaption = g.Alku.Vaikeus;
    g.Vorsti.TasoTag = std::to_string(g.Alku.Taso);
    g.Velka = 0;
    return l >= 8;
}

bool Stage2(Context& cx, int l) {
    auto& g = cx.g;
    g.Vorsti.Auto.clear();
    // Setting the team name is a change like any typed one: a hidden-mode
    // phrase given as the player's name takes effect here.
    if (g.Vorsti.Kuski != g.Alku.Nimi) KuskiChanged(cx, g.Alku.Nimi);
    g.Divisioona = "5";
    g.Tuhatsarja = "4";
    g.Ajoja = 10;
    g.Tuhatajoja = 10;
    g.Sarjapisteet[0] = 0;
    g.Tuhatpisteet[0] = 0;
    g.Vorsti.Huijari = false;
    g.Vorsti.tarra.clear();
    g.Vorsti.Sponsori = "0";
    return l >= 10;
}

// Runs on ticks 10 to 13, first as the continuation of Stage2, so whatever stands here is done
// four times in one loading, the choice of track included.
bool Stage3(Context& cx, int l) {
    auto& v = cx.g.Vorsti;
    v.Paino = "0";
    LoadTrack(cx);
    for (TaggedPicture* t :
         {&v.smpokaali, &v.tpokaali, &v.topfuelpokaali, &v.cuppokaali, &v.MMPokaali})
        t->set(false, "0");
    return l >= 13;
}

bool Stage4(Context& cx, int l) {
    auto& v = cx.g.Vorsti;
    for (TaggedPicture* t :
         {&v.Pikkupokaali, &v.Historicpokaali, &v.Takapokaali, &v.Etupokaali, &v.Tunepokaali})
        t->set(false, "0");
    auto& m = cx.g.Maailma;
    // The countries are set to true, unlike the trophies above, while the world cup itself starts
    // as false.
    for (TaggedPicture* c : {&m.USA, &m.Englanti, &m.Saksa, &m.Ranska, &m.Venäjä})
        c->set(true, "0");
    m.Maailmacup.set(false, "0");
    return l >= 15;
}

bool Stage5(Context& cx, int l) {
    auto& g = cx.g;
    g.Alku.text = "Ladataan osat";
    g.Vorsti.Pytty.clear();
    for (std::string* slot : {&g.Moottori, &g.Kansi, &g.Nokka, &g.Kaasari, &g.Loota}) slot->clear();
    // Ticks 15 and 16 clear only the engine parts; the remaining parts follow from tick 17.
    if (l < 17) return false;
    for (std::string* slot :
         {&g.Perä, &g.Turbo, &g.Cooler, &g.Pakosarja, &g.Putkisto, &g.Vanteet, &g.Kumet})
        slot->clear();
    // Not the final value: Stage7 sets the tyre condition to 10 on ticks 27 and 28.
    g.Rengaskunto = 0;
    return l >= 20;
}

bool Stage6(Context& cx, int l) {
    auto& g = cx.g;
    g.Alku.text = "Määritetään pisteet";
    g.Säädöt.maavara1 = "20";
    g.Säädöt.maavara2 = "20";
    g.Säädöt.bar = "0";
    g.Pisteet = 0;
    if (l < 23) return false;
    // Stage2 cleared only the first entry; from tick 23 the whole points table is zeroed.
    g.Sarjapisteet.fill(0);
    g.Vorsti.ilokaasu.value = 0;
    g.Tekniikka.osat.clear();
    g.spon.Bensa = 0;
    g.spon.Bensasopimus = true;
    g.spon.NOS = "0";
    g.Kauppa.Auto.clear();
    return l >= 25;
}

bool Stage7(Context& cx, int l) {
    auto& g = cx.g;
    g.Alku.text = "Divisioonat ja nimet";
    if (l < 27) return false;
    // Both tick 27 and tick 28 come in here, so the opponents are read twice. The second read
    // starts from blank names again and does not add to the first.
    if (l <= 28) {
        g.Divisioona = "5";
        g.Rengaskunto = 10;
        ReadFirstOpponents(cx);
    }
    if (l < 29) return false;
    for (std::size_t i = 0; i < kFirstThousandOpponents.size(); ++i)
        g.Tuhatvastustajat[i] = kFirstThousandOpponents[i];
    g.tie.vastus = "Picture2";
    g.pitkä.vastus = "Picture2";
    // These two copy the values set just above, so they must stay below them.
    g.Taulukko.vastus = g.tie.vastus;
    g.Taulukko.Vastus2 = g.pitkä.vastus;
    g.tie.Hp2 = "48";
    g.tie.Väli2 = "4";
    g.pitkä.hp2 = "55";
    g.pitkä.hp2Tag = "3,5";
    g.tie.raita1Width = 60;
    g.tie.raita2Width = 60;
    return l >= 31;
}

bool Stage8(Context& cx, int l) {
    auto& g = cx.g;
    g.Alku.text = "Ladataan kuvat";
    // Must come before the next line, which copies the Osa background this call may just have
    // filled in.
    LoadBackgrounds(g);
    g.tie.TulosBackground = g.Osa.background;
    // Opening the settings from the start screen turns this off, and CloseAsetukset does nothing
    // while it is off, so it is turned on again for the hub.
    g.Asetukset.Command3 = true;
    return l >= 35;
}

bool Stage9(Context& cx, int l) {
    auto& g = cx.g;
    g.Alku.text = "Avataan Vorsti";
    g.Raha = StartMoney(g.Alku.Taso);
    // Ticks 35 to 37 only show the text and set the money; everything below happens once, on tick
    // 38.
    if (l < kLoadingTicks) return false;
    if (MusicOn(g) && !StartMusic(cx)) StageError(cx, kAutomationError, "Automation error");
    g.Alku.visible = false;
    g.Vorsti.visible = true;
    g.Alku.Lataa = false;
    // NewGame does not reset the counter, so it has to be cleared here for the next loading to
    // begin at tick 1.
    g.Alku.Lasku = "0";
    g.Alku.Timer1 = 0;
    return false;
}

}  // namespace

void LoadBackgrounds(GameRecord& g) {
    const std::pair<Picture*, const char*> backgrounds[] = {
        {&g.Vorsti.background, "/kuvat/tausta.jpg"},
        {&g.Kauppa.background, "/kuvat/asfaltti.jpg"},
        {&g.cup.background, "/kuvat/sinitausta.jpg"},
        {&g.Maailma.background, "/kuvat/maailma.jpg"},
        {&g.Asetukset.background, "/kuvat/tilanne.jpg"},
        {&g.spon.background, "/kuvat/spontausta.jpg"},
        {&g.Osa.background, "/kuvat/ruutulippu.jpg"},
        {&g.Vorsti.työstöBackground, "/kuvat/konehuone.jpg"},
        {&g.Säädöt.background, "/kuvat/säädöt.jpg"},
        {&g.Lehti.background, "/kuvat/lehti.jpg"},
        {&g.veikkaus.background, "/kuvat/punatausta.jpg"},
        {&g.Vorsti.talli2Background, "/kuvat/tallitausta.jpg"},
        {&g.Tekniikka.background, "/kuvat/tekniikka.jpg"},
        {&g.tie.background, "/kuvat/tie.jpg"},
        {&g.Taulukko.background, "/kuvat/taulukko.jpg"},
    };
    // Fields that already hold a picture are skipped, so repeated calls change nothing more.
    // Opening a saved game relies on this, as it calls here twice.
    for (const auto& [field, path] : backgrounds)
        if (field->empty()) *field = path;
}

// Levels outside 0 to 2 take the nearest look: -1 shows as "Aloittelija", 7 as "Ammattilainen".
DifficultyLook DifficultyDisplay(int taso) {
    constexpr DifficultyLook looks[] = {{"Aloittelija", 128, 255, 128},
                                        {"Normaali", 255, 255, 128},
                                        {"Ammattilainen", 255, 128, 128}};
    return looks[std::clamp(taso, 0, 2)];
}

std::string LoadingErrorText(int number, std::string_view description) {
    // The number is written with the blank a positive number always had.
    return "Error # " + (" " + std::to_string(number)) + " was generated by " + kProgramName +
           "\n" + std::string(description) +
           "\nYritä asentaa Rimpo tiedostot ja rekisteröidä ne oikein koneellesi. Vian jatkuessa "
           "yritä ottaa äänet ja musiikit pois käytöstä."
           "\nIlmoita tästä viasta pelin tekijälle, jotta vika saadaan korjattua.";
}

void AlkuStartUp(Context& cx) {
    auto& a = cx.g.Alku;
    MoveEarlierPlayerFiles(cx.folder);
    // The backdrop, the black background and registering the music control
    // belong to the screens and the platform.
    bool pictures = LoadStartPicture(cx, a.PalkkiPicture, "\\kuvat\\palkki.jpg");
    // The call stands to the left of &&, so this picture is tried even when the one before was
    // missing. However many are missing, one message covers them.
    pictures = LoadStartPicture(cx, a.Picture1, "\\kuvat\\ladataan2.jpg") && pictures;
    pictures = LoadStartPicture(cx, a.background, kStartBackground) && pictures;
    if (!pictures) StartUpProblem(cx);

    ReadSettingsFile(cx);
    ReadRaceKeys(cx);
    // A save the program was killed in the middle of leaves its temporaries;
    // they go now, not only when the saved games are next looked at.
    TidySavedGames(cx.folder);

    a.Vuosilista.clear();
    for (const Decade& d : kDecades) a.Vuosilista.emplace_back(d.item);
    // Picks the last of the six decades, 1990. The list must be filled first, because the index is
    // checked against it.
    ChooseDecade(cx, 5);

    if (!ReadSpeedClass(cx)) StartUpProblem(cx);
}

void NewGame(Context& cx) {
    auto& a = cx.g.Alku;
    a.Lataa = true;
    a.text = "Aloitetaan lataus..";
    SwitchDisplayIfAsked(cx);
    InitialiseSounds(cx);
    PlayMenuSound(cx, 1);
    // The counter is left alone: pressing again while loading only restarts
    // the bar, and the sequence ends on the same tick.
    a.Timer1 = 1;
    a.PalkkiWidth = 0;
    cx.g.Vorsti.visible = false;
}

void LoadingTick(Context& cx) {
    auto& a = cx.g.Alku;
    a.PalkkiWidth += kPalkkiStep;
    const int l = Counter(cx.g) + 1;
    // Stored before the stages run, because Stage9 puts the counter back to "0"; storing it
    // afterwards would undo that.
    a.Lasku = std::to_string(l);

    using StageFn = bool (*)(Context&, int);
    constexpr StageFn stages[] = {Stage0, Stage1, Stage2, Stage3, Stage4,
                                  Stage5, Stage6, Stage7, Stage8, Stage9};
    // The same tick is passed on until a stage returns false. Tick 20 finishes Stage5 and goes on
    // into Stage6, which does its first part and stops there until tick 23.
    for (int s = StageOf(l); s < 10; ++s)
        if (!stages[s](cx, l)) break;
}

void SetMusiikit(Context& cx, int value) {
    // Any value but 0 is stored as 1; NewGameClicked compares this field with exactly 1 before it
    // stops the music.
    cx.g.Alku.Musiikit = value ? 1 : 0;
    WriteSettingsFile(cx);
}

void SetTehosteet(Context& cx, int value) {
    cx.g.Alku.Tehosteet = value ? 1 : 0;
    WriteSettingsFile(cx);
}

void SetReso(Context& cx, int value) {
    cx.g.Alku.Reso = value ? 1 : 0;
    WriteSettingsFile(cx);
}

void SetName(Context& cx, const std::string& name) {
    // Count characters, not bytes: a cut never splits a letter.
    std::size_t end = 0;
    for (int chars = 0; end < name.size() && chars < kNameLength; ++chars) {
        // Takes the first byte of a character, then the loop below takes its continuation bytes
        // (10xxxxxx). In "Mä" the end moves from 1 to 3 on the second character, so 22 letters "ä"
        // are kept whole at 44 bytes.
        ++end;
        while (end < name.size() && (static_cast<unsigned char>(name[end]) & 0xC0) == 0x80) ++end;
    }
    // Only the start screen's name changes here; Stage2 hands it to the hub when a game is loaded.
    cx.g.Alku.Nimi = name.substr(0, end);
}

void ChooseDecade(Context& cx, int index) {
    auto& a = cx.g.Alku;
    std::string item;
    // An index outside the list leaves the marked item where it was, but the year still becomes
    // 1990.
    if (index >= 0 && index < static_cast<int>(a.Vuosilista.size())) {
        a.VuosilistaIndex = index;
        item = a.Vuosilista[index];
    }
    int year = 1990;  // an empty item
    // The year is found by the item's text, not its position: index 2 holds "1975 - luku" and
    // gives 1975.
    for (const Decade& d : kDecades)
        if (d.item == item) year = d.year;
    a.Vuosiluku = std::to_string(year);
}

// Stores the level and its caption together so they always agree. The hub receives both only in
// Stage1, and the starting money follows in Stage9.
void SetDifficulty(Context& cx, int value) {
    auto& a = cx.g.Alku;
    a.Taso = std::clamp(value, 0, 2);
    a.Vaikeus = std::string(DifficultyDisplay(a.Taso).caption);
}

void ShowInfo(Context& cx) { cx.host.message(std::string(kInfoText)); }

void StartIntro(Context& cx) {
    // The game quits only once the intro has started; otherwise the player gets a message and
    // stays on the start screen.
    if (cx.host.startProgram("/aloita"))
        cx.host.quit();
    else
        cx.host.message(std::string(kIntroMissing));
}

}  // namespace vorsti
