/*
 * Drives saving, previewing, opening, restoring and deleting games through the screen's own
 * handlers, mostly on files in the fixture's folder. A typical test fills g, saves it, then makes
 * a second Run on the same folder and opens the file there, so what matches has travelled through
 * the file and not through memory. The host keeps each message in order, so tests clear
 * host.messages before a step whose messages they count. Answers to questions have to be placed in
 * host.answers before the click that asks. Damaged and older files are made by writing their bytes
 * straight into the folder.
 */
#include "game/shell/asetukset.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "game/cars/car_model.h"
#include "game/cars/edit.h"
#include "game/cars/kauppa.h"
#include "game/core/codepage.h"
#include "game/core/merkkisiirto.h"
#include "game/core/numbers.h"
#include "game/core/recalculation.h"
#include "game/money/spon.h"
#include "game/racing/pitka_texts.h"
#include "game/saves/autosave.h"
#include "game/saves/car_identity.h"
#include "game/saves/codes.h"
#include "game/saves/save_folder.h"
#include "game/saves/saved_game.h"
#include "game/shell/alku.h"
#include "game_fixture.h"
#include "saved_games_fixture.h"

namespace vorsti::test {

// Goes through the name box and the button's handler, so the name meets the same checks as a typed
// one. After a successful save the box holds the file's name: "Kausi 3" becomes "Kausi 3.sav". A
// refused name stays as typed.
bool SavedGamesTest::SaveAs(const std::string& name) {
    g.Asetukset.savenimi = name;
    return SaveClicked(cx);
}

// Reads the folder again first, because a choice is made by index and a save since the last
// reading may have moved the file. A failed ASSERT leaves this helper only, and the calling test
// goes on.
void SavedGamesTest::Pick(const std::string& file) {
    RefreshFileList(cx);
    const auto& list = g.Asetukset.File1;
    const auto it = std::find(list.begin(), list.end(), file);
    ASSERT_NE(it, list.end()) << file;
    ChooseSavedGame(cx, int(it - list.begin()));
}

// Takes a player's way from the start screen. Choosing must come before opening: it fills the name
// box and the previewed team name, and with either of them empty OpenClicked refuses. There is no
// refresh here, since opening the screen has to fill the list itself.
void SavedGamesTest::Run::open(const std::string& file) {
    OpenAsetuksetFromAlku(cx);
    const auto& list = g.Asetukset.File1;
    const auto it = std::find(list.begin(), list.end(), file);
    ASSERT_NE(it, list.end()) << file;
    ChooseSavedGame(cx, int(it - list.begin()));
    OpenClicked(cx);
}

namespace {

// Every value the file holds and opening restores, side by side.
void ExpectSameSavedValues(const GameRecord& a, const GameRecord& b) {
    EXPECT_EQ(a.Raha, b.Raha);
    EXPECT_EQ(a.Velka, b.Velka);
    EXPECT_EQ(a.Vorsti.Auto, b.Vorsti.Auto);
    EXPECT_EQ(a.Vorsti.Kuski, b.Vorsti.Kuski);
    EXPECT_EQ(a.Divisioona, b.Divisioona);
    EXPECT_EQ(a.Tuhatsarja, b.Tuhatsarja);
    EXPECT_EQ(a.Ajoja, b.Ajoja);
    EXPECT_EQ(a.Tuhatajoja, b.Tuhatajoja);
    EXPECT_EQ(a.Sarjapisteet, b.Sarjapisteet);
    EXPECT_EQ(a.Tuhatpisteet, b.Tuhatpisteet);
    EXPECT_EQ(a.Vorsti.tarra, b.Vorsti.tarra);
    EXPECT_EQ(a.Vorsti.Sponsori, b.Vorsti.Sponsori);
    EXPECT_EQ(a.Vorsti.Paino, b.Vorsti.Paino);
    // trophies() and machining() are called on records without const. The casts are there for
    // those calls alone, and nothing is written through them.
    GameRecord& ma = const_cast<GameRecord&>(a);
    GameRecord& mb = const_cast<GameRecord&>(b);
    const auto ta = ma.Vorsti.trophies();
    const auto tb = mb.Vorsti.trophies();
    for (std::size_t k = 0; k < ta.size(); ++k) {
        EXPECT_EQ(ta[k]->tag, tb[k]->tag) << "trophy " << k;
        // The four big ones keep their visibility; the others show when won.
        EXPECT_EQ(k < 4 ? ta[k]->visible : ta[k]->won(), tb[k]->visible) << "trophy " << k;
    }
    EXPECT_EQ(a.Vorsti.Pytty, b.Vorsti.Pytty);
    for (auto [pa, pb] : {std::pair{&a.Moottori, &b.Moottori}, {&a.Kansi, &b.Kansi},
                          {&a.Nokka, &b.Nokka}, {&a.Kaasari, &b.Kaasari}, {&a.Loota, &b.Loota},
                          {&a.Perä, &b.Perä}, {&a.Turbo, &b.Turbo}, {&a.Cooler, &b.Cooler},
                          {&a.Imusarja, &b.Imusarja}, {&a.Pakosarja, &b.Pakosarja},
                          {&a.Putkisto, &b.Putkisto}, {&a.Vanteet, &b.Vanteet},
                          {&a.Kumet, &b.Kumet}, {&a.Alusta, &b.Alusta}})
        EXPECT_EQ(*pa, *pb);
    EXPECT_EQ(a.Rengaskunto, b.Rengaskunto);
    const auto ja = ma.Vorsti.machining();
    const auto jb = mb.Vorsti.machining();
    for (std::size_t k = 0; k < ja.size(); ++k) {
        EXPECT_EQ(ja[k]->value, jb[k]->value) << "job " << k;
        EXPECT_EQ(ja[k]->enabled, jb[k]->enabled) << "job " << k;
    }
    EXPECT_EQ(a.Tekniikka.Combo6Enabled, b.Tekniikka.Combo6Enabled);
    EXPECT_EQ(a.Säädöt.maavara1, b.Säädöt.maavara1);
    EXPECT_EQ(a.Säädöt.maavara2, b.Säädöt.maavara2);
    EXPECT_EQ(a.Säädöt.bar, b.Säädöt.bar);
    EXPECT_EQ(a.Vorsti.voitto, b.Vorsti.voitto);
    EXPECT_EQ(a.Vorsti.tappio, b.Vorsti.tappio);
    EXPECT_EQ(a.Pisteet, b.Pisteet);
    EXPECT_EQ(a.Vastustajat, b.Vastustajat);
    EXPECT_EQ(a.Tuhatvastustajat, b.Tuhatvastustajat);
    // Visibility is compared as it stands, and opening decides it anew from what is won. A caller
    // therefore first sets the countries of a to what opening should show.
    for (auto [ma2, mb2] : {std::pair{&a.Maailma.USA, &b.Maailma.USA},
                            {&a.Maailma.Englanti, &b.Maailma.Englanti},
                            {&a.Maailma.Saksa, &b.Maailma.Saksa},
                            {&a.Maailma.Ranska, &b.Maailma.Ranska},
                            {&a.Maailma.Venäjä, &b.Maailma.Venäjä},
                            {&a.Maailma.Maailmacup, &b.Maailma.Maailmacup}}) {
        EXPECT_EQ(ma2->tag, mb2->tag);
        EXPECT_EQ(ma2->visible, mb2->visible);
    }
    EXPECT_EQ(a.Alku.Taso, b.Alku.Taso);
    EXPECT_EQ(a.Vorsti.TasoTag, b.Vorsti.TasoTag);
    EXPECT_EQ(a.Vorsti.TasoCaption, b.Vorsti.TasoCaption);
    EXPECT_EQ(a.spon.NOS, b.spon.NOS);
    EXPECT_EQ(a.spon.Bensa, b.spon.Bensa);
    EXPECT_EQ(a.spon.Bensasopimus, b.spon.Bensasopimus);
    EXPECT_EQ(a.Vorsti.Huijari, b.Vorsti.Huijari);
    EXPECT_EQ(a.Viikko, b.Viikko);
    EXPECT_EQ(a.Kuukausi, b.Kuukausi);
    EXPECT_EQ(a.Vuosi, b.Vuosi);
    EXPECT_EQ(a.Tekniikka.osat, b.Tekniikka.osat);
    // These six Combo lists and the parts list above are the seven lists a file holds. The other
    // Combo numbers are not saved and so not compared.
    for (int c : {1, 2, 4, 5, 7, 8}) EXPECT_EQ(a.Tekniikka.Combo[c].items, b.Tekniikka.Combo[c].items);
}

TEST_F(SavedGamesTest, AWholeGameComesBackThroughSaveAndOpen) {
    FillWholeGame(g);
    ASSERT_TRUE(SaveAs("Kausi 3"));
    EXPECT_EQ(host.messages.back().text, std::string(kSaved));
    EXPECT_EQ(host.messages.back().title, "Tilanne");
    EXPECT_EQ(g.Asetukset.savenimi, "Kausi 3.sav");

    Run next(folder);
    // The new run starts with a car and a part of its own, so a value that opening forgot to
    // replace would show up as a difference.
    next.g.Vorsti.Auto = "Picture1";  // whatever the new run had
    next.g.Tekniikka.osat = {"jotain"};
    next.open("Kausi 3.sav");
    // The world map shows the countries not yet won.
    g.Maailma.USA.visible = g.Maailma.Saksa.visible = g.Maailma.Venäjä.visible = true;
    ExpectSameSavedValues(g, next.g);
    EXPECT_EQ(next.g.Kauppa.Auto, "Picture93");
    EXPECT_EQ(next.g.Tallinimi, g.Vorsti.Kuski);
    ASSERT_FALSE(next.host.messages.empty());
    EXPECT_EQ(next.host.messages.back().text, std::string(kOpened));
    EXPECT_EQ(next.host.messages.back().title, "Tilanne");
    EXPECT_EQ(next.host.messages.size(), 1u) << next.host.messages.front().text;  // nothing was amiss
    EXPECT_TRUE(next.g.Vorsti.visible);
    EXPECT_FALSE(next.g.Alku.visible);
    EXPECT_TRUE(next.g.Alku.enabled);
    EXPECT_FALSE(next.g.Asetukset.visible);
    // The next opponent is drawn again, with the table's own gearing.
    EXPECT_EQ(next.g.tie.vastus, next.g.Taulukko.vastus);
    EXPECT_FALSE(next.g.tie.vastus.empty());
    // So is the next 1000 m opponent, from the saved level's cars.
    EXPECT_EQ(next.g.Taulukko.Vastus2, next.g.pitkä.vastus);
    EXPECT_NE(next.g.pitkä.hp2, "450");
    // The draw can give any car of the level, so the test looks for the picture among all
    // opponents of the rows for the saved Tuhatsarja instead of naming one.
    bool fromLevel = false;
    for (const auto& row : thousand_texts::kOpponentRows)
        if (row.level == next.g.Tuhatsarja)
            for (const auto& o : row.opponents) fromLevel |= o.picture == next.g.pitkä.vastus;
    EXPECT_TRUE(fromLevel) << next.g.pitkä.vastus;
}

// A file name with such characters is refused, but a team name is only text inside the file and
// has to come back unchanged.
TEST_F(SavedGamesTest, ATeamNameOutsideTheCodePageSurvivesSaveAndOpen) {
    FillWholeGame(g);
    g.Vorsti.Kuski = "Łódź 田中 team";
    ASSERT_TRUE(SaveAs("peli"));
    Run next(folder);
    next.open("peli.sav");
    EXPECT_EQ(next.g.Vorsti.Kuski, "Łódź 田中 team");
}

TEST_F(SavedGamesTest, EdgeCasesOfTheCar) {
    struct Case {
        std::string car;
        std::string line4;
        std::string opened;
    };
    // A car without a dealership code takes our own and comes back as it was.
    const Case cases[] = {{"Mopo", "99", "Mopo"},
                          {"Picture66", "68", "Picture66"},
                          {"", "", ""},
                          {"Picture35", "900", "Picture35"},
                          {"/Kuva.BMP", "900", "/Kuva.BMP"},
                          {"Oma", "900", "Oma"}};
    for (const Case& c : cases) {
        FillWholeGame(g);
        g.Vorsti.Auto = c.car;
        ASSERT_TRUE(SaveAs("auto"));
        EXPECT_EQ(Line("auto.sav", 4), c.line4) << c.car;
        Run next(folder);
        // With a car already there, the row without a car proves that opening empties the garage
        // and does not just leave it alone.
        next.g.Vorsti.Auto = "Picture7";  // a car in use before opening
        next.open("auto.sav");
        EXPECT_EQ(next.g.Vorsti.Auto, c.opened) << c.car;
        EXPECT_EQ(next.g.Kauppa.Auto, c.opened) << c.car;
        EXPECT_EQ(next.host.messages.size(), 1u) << c.car;  // opened, nothing amiss
        EXPECT_TRUE(next.g.Kauppa.Oma.empty()) << "none of them is the edited car on sale";
    }
    // A picture the file could not name again is not dropped without a word:
    // nothing is saved.
    for (const bool automatic : {false, true}) {
        g.Vorsti.Auto = "/kuvat/oma.bmp";
        g.Asetukset.savenimi = "tama";
        g.Automaattitallennus = automatic;
        host.messages.clear();
        // This writer is not told to fail, so the refusal comes from the car's picture and not
        // from the files.
        FolderSaveFiles files(folder);
        EXPECT_FALSE(SaveGame(cx, files));
        ASSERT_EQ(host.messages.size(), 1u);
        EXPECT_EQ(host.messages[0].text, std::string(kCarNotSaved));
        EXPECT_EQ(g.Asetukset.savenimi, "tama");
        EXPECT_FALSE(folder.Exists("/Data/Tilanteet/tama.sav"));
        EXPECT_FALSE(folder.Exists("/Data/Tilanteet/AutoSave.sav"));
    }
}

// The editor as a player leaves it, and the edited car bought from the
// dealership and driven home.
void BuyEditedCar(Context& cx) {
    GameRecord& g = cx.g;
    g.Vorsti.Auto.clear();
    g.Kauppa.Auto.clear();
    g.Tekniikka.osat.clear();
    // Enough for the purchase: with the ratings below the car costs 51400, which leaves 8600.
    g.Raha = 60000;
    g.Edit.rating = {"*****", "***", "***", "***", "***", "***"};
    g.Edit.Paino = "1300";
    g.Edit.Veto = "Taka";
    // Worked out after ratings, weight and drive are in place, since the price is taken from the
    // editor's state. The car goes on sale after this.
    g.Edit.Hinta = FormatNumber(EditPrice(g.Edit));
    g.Edit.omaauto = "/koppa.bmp";
    PutEditedCarOnSale(cx);
    OmaClicked(cx);
    CloseKauppa(cx);
    Recalculate(g);
}

// An edited car has no catalogue entry to fall back on, so everything the editor set has to come
// from the file. The test checks the values first, then that racing figures and the resale offer
// worked out from them agree.
TEST_F(SavedGamesTest, TheEditedCarComesBackWhole) {
    FillWholeGame(g);
    BuyEditedCar(cx);
    // These three hold the ground for what follows: the price, that it was paid, and that the car
    // in use is the edited one and not a leftover of FillWholeGame.
    ASSERT_EQ(g.Kauppa.OmaTag, "51400");
    ASSERT_EQ(g.Raha, 60000 - 51400);
    ASSERT_EQ(g.Vorsti.Auto, "/koppa.bmp");
    ASSERT_TRUE(SaveAs("oma"));
    EXPECT_EQ(Line("oma.sav", 4), std::to_string(kOwnCarCode));

    Run next(folder);
    next.g.Vorsti.Auto = "Picture7";
    next.open("oma.sav");
    EXPECT_EQ(next.g.Asetukset.car, "/koppa.bmp") << "the preview shows it";
    ASSERT_EQ(next.host.messages.size(), 1u) << next.host.messages.front().text;
    g.Maailma.USA.visible = g.Maailma.Saksa.visible = g.Maailma.Venäjä.visible = true;
    ExpectSameSavedValues(g, next.g);
    EXPECT_EQ(next.g.Kauppa.Auto, "/koppa.bmp");
    EXPECT_EQ(next.g.Kauppa.Oma, "/koppa.bmp");
    EXPECT_EQ(next.g.Kauppa.OmaTag, "51400");
    EXPECT_EQ(next.g.Edit.rating, g.Edit.rating);
    EXPECT_EQ(next.g.Edit.Paino, "1300");
    EXPECT_EQ(next.g.Edit.Veto, "Taka");
    EXPECT_EQ(next.g.Edit.Hinta, "51400");
    EXPECT_EQ(next.g.Edit.omaauto, "/koppa.bmp");

    // Raced and valued the same: the same figures, the same offer.
    Recalculate(next.g);
    EXPECT_EQ(next.g.Hevosvoimat, g.Hevosvoimat);
    // Without this, two records that both came to nothing would pass as equal.
    EXPECT_GT(next.g.Hevosvoimat, 0);
    for (auto [a, b] : {std::pair{&g.Vorsti.HPp, &next.g.Vorsti.HPp},
                        {&g.Vorsti.Väli, &next.g.Vorsti.Väli},
                        {&g.Vorsti.Pito, &next.g.Vorsti.Pito},
                        {&g.Vorsti.Kulutus, &next.g.Vorsti.Kulutus},
                        {&g.Vorsti.Paino, &next.g.Vorsti.Paino}})
        EXPECT_EQ(*a, *b);
    // The offer is asked for in both games, since the one from before the save is what the opened
    // one is measured against.
    ResaleOffer(cx);
    ResaleOffer(next.cx);
    EXPECT_EQ(next.g.Kauppa.text1, "Editoitu auto");
    EXPECT_EQ(next.g.Kauppa.maksaa, g.Kauppa.maksaa);
    // The offer is four fifths of the value, 51400 * 4 / 5 = 41120, plus 2 for each horsepower.
    EXPECT_EQ(next.g.Kauppa.maksaa, std::to_string(41120 + 2 * g.Hevosvoimat));
    // Bought again after a sale, it costs what the editor says, not nothing.
    PointAtOma(next.cx);
    EXPECT_EQ(next.g.Kauppa.maksaa, "51400");
}

// A car is saved with what the dealership knows of it beyond its picture:
// a painted catalogue car stays its model, and the edited car keeps the
// value it was bought at when another has gone on sale since.
TEST_F(SavedGamesTest, APaintedOrEditedCarKeepsItsModelAndValue) {
    FillWholeGame(g);
    BuyEditedCar(cx);
    // A dearer body goes on sale after the purchase.
    g.Kauppa.Oma = "/uusi.bmp";
    g.Kauppa.OmaTag = "90000";
    ASSERT_EQ(EditedCarValue(g, "/koppa.bmp"), "51400");
    ASSERT_TRUE(SaveAs("oma"));
    Run edited(folder);
    edited.open("oma.sav");
    EXPECT_EQ(edited.g.Vorsti.Auto, "/koppa.bmp");
    EXPECT_EQ(ModelOf(edited.g, "/koppa.bmp"), "Oma");
    EXPECT_EQ(EditedCarValue(edited.g, "/koppa.bmp"), "51400");

    // A Mustang with the player's own picture.
    g.Vorsti.Auto = "/maalattu.bmp";
    g.Kauppa.Auto = "/maalattu.bmp";
    // Setting the picture alone would not tell which car was painted. This call ties it to
    // Picture25, the model the opened game must report.
    SetCarModel(g, "/maalattu.bmp", "Picture25");
    ASSERT_TRUE(SaveAs("maalattu"));
    Run painted(folder);
    painted.open("maalattu.sav");
    EXPECT_EQ(painted.g.Vorsti.Auto, "/maalattu.bmp");
    EXPECT_EQ(ModelOf(painted.g, "/maalattu.bmp"), "Picture25");

    // A dealership car opened afterwards is known by its picture alone.
    g.Vorsti.Auto = "Picture7";
    ASSERT_TRUE(SaveAs("tavallinen"));
    // The same Run is used again on purpose. It still knows the painted car from the file before,
    // so opening has to clear that model rather than leave it.
    painted.open("tavallinen.sav");
    EXPECT_EQ(painted.g.Kauppa.model.key, "");
    EXPECT_EQ(ModelOf(painted.g, "Picture7"), "Picture7");
}

// One item of the edited car's list is broken at a time. Even one bad item drops the whole car, as
// a car with half its values could not be raced or priced, while money and the rest of the game
// still open.
TEST_F(SavedGamesTest, AnOwnCarThatCannotBeReadLeavesNoCarAndSaysSo) {
    FillWholeGame(g);
    BuyEditedCar(cx);
    const SavedGame whole = SavedGameOf(g);
    // The cases index into this list, so it must have its full length before any of them is tried.
    ASSERT_EQ(whole.ownCar.size(), std::size_t(kOwnCarItemsWithModel));
    struct Case {
        int item;  // -1: the list is missing
        std::string text;
    };
    // The pictures fail by path, ending, empty name or by being a catalogue car. The last row
    // gives the sixth rating six stars, one more than the highest the editor's ratings show here.
    const Case cases[] = {{-1, ""},
                          {kOwnCarPicture, "../koppa.bmp"},
                          {kOwnCarPicture, "/kuvat/koppa.bmp"},
                          {kOwnCarPicture, "/koppa.png"},
                          {kOwnCarPicture, "/.bmp"},
                          {kOwnCarPicture, "Picture7"},  // it has a code of its own
                          {kOwnCarEdited, "ehkä"},
                          {kOwnCarValue, "paljon"},
                          {kOwnCarWeight, ""},
                          {kOwnCarDrive, "Sivu"},
                          {kOwnCarRatings + 5, "******"}};
    for (const Case& c : cases) {
        // Each case starts from a fresh copy, so a file carries one fault and no more.
        SavedGame s = whole;
        if (c.item < 0)
            s.ownCar.clear();
        else
            s.ownCar[std::size_t(c.item)] = c.text;
        ASSERT_TRUE(folder.WriteBytes("/Data/Tilanteet/rikki.sav", EncodeSavedGame(s)));
        Run next(folder);
        // A car in use beforehand shows that the unreadable one empties the garage instead of
        // leaving the old car there.
        next.g.Vorsti.Auto = "Picture7";
        next.open("rikki.sav");
        EXPECT_EQ(next.g.Vorsti.Auto, "") << c.text;
        EXPECT_EQ(next.g.Kauppa.Auto, "") << c.text;
        // The problem is told first, then that the game was opened.
        ASSERT_EQ(next.host.messages.size(), 2u) << c.text;
        EXPECT_EQ(next.host.messages[0].text, kOpenProblem) << c.text;
        EXPECT_EQ(next.g.Raha, g.Raha) << "the rest opens";
    }
}

// Two round trips are checked: decoding and encoding alone must give the same bytes, and so must
// opening and saving as a player would, apart from the lines opening makes anew. The cars chosen
// are no edited ones, so the file must not grow an own-car list.
TEST_F(SavedGamesTest, FilesOfEarlierVersionsReadAndWriteBackByteForByte) {
    for (const char* car : {"Picture93", "Mopo", ""}) {
        FillWholeGame(g);
        g.Vorsti.Auto = car;
        if (g.Vorsti.Auto.empty()) g.Vorsti.Paino = "0";  // as the figures of no car are
        g.Kauppa.Oma = "/koppa.bmp";  // on sale, not in use: no part of the file
        g.Kauppa.OmaTag = "5000";
        // Shown as opening shows them: the small trophies when won, the
        // countries not yet won.
        const auto trophies = g.Vorsti.trophies();
        for (std::size_t k = 4; k < trophies.size(); ++k) trophies[k]->visible = trophies[k]->won();
        g.Maailma.USA.visible = g.Maailma.Saksa.visible = g.Maailma.Venäjä.visible = true;
        ASSERT_TRUE(SaveAs("vanha"));
        const std::string bytes = FileBytes(folder, "/Data/Tilanteet/vanha.sav");
        // 144 lines and the seven lists, nothing more.
        std::size_t items = g.Tekniikka.osat.size();
        for (int c : {1, 2, 4, 5, 7, 8}) items += g.Tekniikka.Combo[c].items.size();
        EXPECT_EQ(std::size_t(std::count(bytes.begin(), bytes.end(), '\n')),
                  kFixedLines + kSavedLists + items);
        // Starts as true so that the check fails if decoding never sets it.
        bool damaged = true;
        const SavedGame read = DecodeSavedGame(bytes, &damaged);
        EXPECT_FALSE(damaged);
        EXPECT_TRUE(read.ownCar.empty());
        EXPECT_EQ(EncodeSavedGame(read), bytes) << car;

        // Opened and saved again, it holds the same lines, but for those the
        // opening draws anew (the next opponents) or works out again.
        Run next(folder);
        next.open("vanha.sav");
        // Put back because opening may arrive at another horsepower than the one FillWholeGame
        // made up, and that figure is a saved line.
        next.g.Hevosvoimat = g.Hevosvoimat;
        // Opening the screen from the start screen turns Command1 off, and SaveClicked refuses
        // while it is off.
        next.g.Asetukset.Command1 = true;
        next.g.Asetukset.savenimi = "vanha";
        ASSERT_TRUE(SaveClicked(next.cx));
        SavedGame again = DecodeSavedGame(FileBytes(folder, "/Data/Tilanteet/vanha.sav"));
        for (int line : {120, 121, 122, 123})
            again.lines[std::size_t(line - 1)] = read.lines[std::size_t(line - 1)];
        EXPECT_EQ(EncodeSavedGame(again), bytes) << car;
        // Removed so that the next car cannot pass by reading this one's file.
        folder.Remove("/Data/Tilanteet/vanha.sav");
    }
}

// The file has no value for the third level, so it is lost on the way: the tag goes from "3" to
// "2" and the caption from Mahdoton to Ammattilainen. Alku.Taso counts from 0 and is 2 before and
// after, so it does not show the change.
TEST_F(SavedGamesTest, DifficultyThreeIsSavedAsTwo) {
    FillWholeGame(g);
    g.Alku.Taso = 2;
    g.Vorsti.TasoTag = "3";
    g.Vorsti.TasoCaption = "Mahdoton";
    ASSERT_TRUE(SaveAs("vaikea"));
    EXPECT_EQ(Line("vaikea.sav", 137), "2");
    Run next(folder);
    next.open("vaikea.sav");
    EXPECT_EQ(next.g.Vorsti.TasoCaption, "Ammattilainen");
    EXPECT_EQ(next.g.Vorsti.TasoTag, "2");
    EXPECT_EQ(next.g.Alku.Taso, 2);
}

// Tried both owned and not. An owned system must no longer be for sale, and equal money shows that
// setting the box on opening was not taken for a purchase.
TEST_F(SavedGamesTest, ARestoredNitrousSystemIsOwnedAndChargesNothing) {
    for (const int owned : {1, 0}) {
        FillWholeGame(g);
        g.Vorsti.ilokaasu.value = owned;
        ASSERT_TRUE(SaveAs("ilo"));
        Run next(folder);
        next.g.Vorsti.ilokaasu = {0, true};  // for sale in the run before
        // Set beforehand so that its clearing can be seen: it goes off with an owned system and
        // stays on without one.
        next.g.Säädöt.Ilovarmuus = true;
        next.open("ilo.sav");
        EXPECT_EQ(next.g.Vorsti.ilokaasu.value, owned);
        EXPECT_EQ(next.g.Vorsti.ilokaasu.enabled, !owned) << owned;
        EXPECT_EQ(next.g.Säädöt.Ilovarmuus, !owned) << owned;
        EXPECT_EQ(next.g.Raha, g.Raha);
    }
}

// Each country is won in turn. All five are saved as visible, so a hidden one after opening can
// only come from its tag "1" and not from the saved visibility.
TEST_F(SavedGamesTest, AWonWorldCupCountryIsHiddenAfterOpening) {
    for (int country = 0; country < 5; ++country) {
        FillWholeGame(g);
        TaggedPicture* map[] = {&g.Maailma.USA, &g.Maailma.Englanti, &g.Maailma.Saksa,
                                &g.Maailma.Ranska, &g.Maailma.Venäjä};
        for (TaggedPicture* p : map) p->set(true, "0");
        map[country]->set(true, "1");  // won, though shown when saved
        ASSERT_TRUE(SaveAs("mm"));
        Run next(folder);
        // Shown beforehand, because a picture that starts hidden would prove nothing about
        // opening.
        next.g.Maailma.Maailmacup.visible = true;
        next.open("mm.sav");
        TaggedPicture* opened[] = {&next.g.Maailma.USA, &next.g.Maailma.Englanti,
                                   &next.g.Maailma.Saksa, &next.g.Maailma.Ranska,
                                   &next.g.Maailma.Venäjä};
        for (int k = 0; k < 5; ++k) EXPECT_EQ(opened[k]->visible, k != country) << country;
        EXPECT_FALSE(next.g.Maailma.Maailmacup.visible);
    }
}

TEST_F(SavedGamesTest, EmptyListsAreWrittenAsZeroAndOpenEmpty) {
    FillWholeGame(g);
    g.Tekniikka.osat.clear();
    ASSERT_TRUE(SaveAs("tyhja"));
    const auto lines = DecodeFirstLines(FileBytes(folder, "/Data/Tilanteet/tyhja.sav"), 1000);
    // Checked before indexing: the element at kFixedLines is the first line after the fixed ones,
    // the count of the parts list.
    ASSERT_GT(lines.size(), std::size_t(kFixedLines));
    EXPECT_EQ(lines[kFixedLines], "0");
    Run next(folder);
    // A part from an earlier game, which an empty list in the file has to remove.
    next.g.Tekniikka.osat = {"vanha osa"};
    next.open("tyhja.sav");
    EXPECT_TRUE(next.g.Tekniikka.osat.empty());
}

TEST_F(SavedGamesTest, TheAutomaticSaveIsSilentAndKeepsTheNameBox) {
    // Turns the sound effects on. With them off, the empty host.calls below would not show that
    // the automatic save itself keeps quiet.
    g.Alku.Tehosteet = 1;
    g.Asetukset.savenimi = "omapeli";
    g.Automaattitallennus = false;
    ASSERT_TRUE(AutoSave(cx));
    EXPECT_EQ(g.Asetukset.savenimi, "omapeli");
    EXPECT_TRUE(host.messages.empty());
    EXPECT_TRUE(host.calls.empty());  // no click sound either
    // The flag stays set after the automatic save and is cleared by the next manual one, as
    // checked at the end. SaveGame goes by it when it chooses its file and its messages.
    EXPECT_TRUE(g.Automaattitallennus);
    EXPECT_NE(std::find(g.Asetukset.File1.begin(), g.Asetukset.File1.end(), "AutoSave.sav"),
              g.Asetukset.File1.end());
    // The manual save clears the flag again.
    ASSERT_TRUE(SaveAs("omapeli"));
    EXPECT_FALSE(g.Automaattitallennus);
}

TEST_F(SavedGamesTest, SavingAgainKeepsThePreviousGameOutOfTheListToRestore) {
    FillWholeGame(g);
    g.Raha = 100;
    ASSERT_TRUE(SaveAs("peli"));
    Pick("peli.sav");
    g.Raha = 200;
    ASSERT_TRUE(SaveClicked(cx));  // the picked file is overwritten
    EXPECT_EQ(Line("peli.sav", 2), "200");
    EXPECT_EQ(Line("Edelliset/peli.sav", 2), "100");
    // Races save automatically again and again; the list keeps one line each.
    ASSERT_TRUE(AutoSave(cx));
    // The second automatic save has an older AutoSave.sav to keep, and that backup must not show
    // up in the list.
    ASSERT_TRUE(AutoSave(cx));
    EXPECT_EQ(g.Asetukset.File1, (std::vector<std::string>{"AutoSave.sav", "peli.sav"}));
    // No scratch file is left behind.
    EXPECT_FALSE(folder.Exists("/Data/Tilanteet/temp.dat"));
    EXPECT_FALSE(folder.Exists("/temp.dat"));

    // "Palauta edellinen" asks; No leaves both as they were.
    Pick("peli.sav");
    host.messages.clear();
    // One answer for the one question below. The loop further down sets none and still expects its
    // restores to go through, so it leans on the host saying Yes when the list is used up.
    host.answers = {Answer::No};
    RestoreBackupClicked(cx);
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].text,
              std::string(kRestoreQuestion) + "peli.sav" + std::string(kRestoreQuestionEnd));
    EXPECT_EQ(host.messages[0].title, std::string(kRestoreTitle));
    EXPECT_EQ(host.messages[0].buttons, Buttons::YesNo);
    EXPECT_EQ(Line("peli.sav", 2), "200");
    EXPECT_EQ(Line("Edelliset/peli.sav", 2), "100");
    // Yes: the two change places, and the preview shows the restored game.
    for (const char* money : {"100", "200"}) {
        host.messages.clear();
        RestoreBackupClicked(cx);
        // The question and then the report, unlike the single message after a No.
        ASSERT_EQ(host.messages.size(), 2u);
        EXPECT_EQ(host.messages[1].text, std::string(kRestored));
        EXPECT_EQ(Line("peli.sav", 2), money);
        EXPECT_EQ(g.Asetukset.rahasi, money);
        EXPECT_EQ(g.Asetukset.savenimi, "peli.sav");
        EXPECT_EQ(g.Asetukset.File1[std::size_t(g.Asetukset.File1Index)], "peli.sav");
    }
    EXPECT_EQ(Line("Edelliset/peli.sav", 2), "100");

    // Nothing to restore, nothing chosen: said so, nothing asked.
    ASSERT_TRUE(SaveAs("uusi"));
    // A name that has a save but no backup and an empty name box get different texts. Both come
    // with a plain Ok, so no question is put when there is nothing to do.
    for (auto [name, text] :
         {std::pair<std::string, std::string>{"uusi.sav", std::string(kNoBackup) + "uusi.sav"},
          {"", std::string(kChooseToRestore)}}) {
        g.Asetukset.savenimi = name;
        host.messages.clear();
        RestoreBackupClicked(cx);
        ASSERT_EQ(host.messages.size(), 1u) << name;
        EXPECT_EQ(host.messages[0].text, text);
        EXPECT_EQ(host.messages[0].buttons, Buttons::Ok);
    }
}

TEST_F(SavedGamesTest, BackupsOfEarlierVersionsLeaveTheListWhenTheirSaveIsThere) {
    // Three situations by name: peli has a save and an old-style backup, orpo has the backup
    // alone, and kaksi has a save and backups in both places. The contents tell afterwards which
    // file ended up where.
    const std::pair<const char*, const char*> files[] = {{"peli.sav", "uusi"},
                                                         {"peli (edellinen).sav", "vanha"},
                                                         {"orpo (edellinen).sav", "ainoa"},
                                                         {"kaksi.sav", "uusi"},
                                                         {"kaksi (edellinen).sav", "vanhin"},
                                                         {"Edelliset/kaksi.sav", "vanha"}};
    for (auto [name, bytes] : files)
        ASSERT_TRUE(folder.WriteBytes(std::string("/Data/Tilanteet/") + name, bytes));
    // Opening the screen is what moves the old backups. Here peli's goes to Edelliset and keeps
    // its bytes, while kaksi's stays because moving it would overwrite the "vanha" already there.
    OpenAsetuksetFromHub(cx);
    // Moved when its save is there and has no backup yet; kept in the list
    // when it may be the only copy of a game or the older of two backups.
    EXPECT_EQ(g.Asetukset.File1, (std::vector<std::string>{"kaksi (edellinen).sav", "kaksi.sav",
                                                           "orpo (edellinen).sav", "peli.sav"}));
    EXPECT_EQ(FileBytes(folder, "/Data/Tilanteet/Edelliset/peli.sav"), "vanha");
    EXPECT_EQ(FileBytes(folder, "/Data/Tilanteet/Edelliset/kaksi.sav"), "vanha");
    EXPECT_FALSE(folder.Exists("/Data/Tilanteet/Edelliset/orpo.sav"));
}

TEST_F(SavedGamesTest, ASaveInterruptedAtAnyStepLeavesThePreviousGameOpenable) {
    // The steps: keep the old game as the backup, write the new one beside
    // it, rename it over the old one.
    struct Case {
        // Handed to FailingFiles. With 1 or 2 the save gives up and the old money of 100 must
        // still open; with 0 or 3 it succeeds and 200 opens.
        int failAt;
        bool saved;
    };
    for (const Case c : {Case{0, true}, Case{1, false}, Case{2, false}, Case{3, true}}) {
        FillWholeGame(g);
        g.Raha = 100;
        // With the flag set, SaveGame would work as the automatic save and report a failure with
        // kAutoSaveFailed instead of kSaveFailed.
        g.Automaattitallennus = false;
        ASSERT_TRUE(SaveAs("peli"));
        host.messages.clear();
        g.Raha = 200;
        // The first save left "peli.sav" in the box, so the plain name is typed in again.
        g.Asetukset.savenimi = "peli";
        FailingFiles files(folder, c.failAt);
        EXPECT_EQ(SaveGame(cx, files), c.saved) << c.failAt;
        ASSERT_EQ(host.messages.size(), 1u);
        EXPECT_EQ(host.messages[0].text, std::string(c.saved ? kSaved : kSaveFailed)) << c.failAt;
        EXPECT_FALSE(folder.Exists("/Data/Tilanteet/temp.dat")) << c.failAt;
        // Looking into the folder would not be enough: the game is opened in a new Run, which
        // shows that the file is complete and not merely present.
        Run next(folder);
        next.open("peli.sav");
        EXPECT_EQ(next.g.Raha, c.saved ? 200 : 100) << c.failAt;
        EXPECT_EQ(next.host.messages.back().text, std::string(kOpened));
        // The backup kept in this round is removed, so that the next round does not start with
        // one.
        folder.Remove("/Data/Tilanteet/Edelliset/peli.sav");
    }
}

TEST_F(SavedGamesTest, NamesThatWouldLeaveTheFolderAreRefusedEverywhere) {
    // Bait for "../x": from /Data/Tilanteet that name leads to /Data/x.sav. Its contents must
    // still be "keep" at the end, whether the name was saved, opened or deleted.
    ASSERT_TRUE(folder.WriteBytes("/Data/x.sav", "keep"));
    // The names try the parent folder with either slash, a subfolder, a drive, an absolute path, a
    // control character and a pipe.
    for (const std::string name : {"../x", "..\\x", "a/b", "C:x", "/x", "ab\x01", "a|b"}) {
        host.messages.clear();
        EXPECT_FALSE(SaveAs(name)) << name;
        ASSERT_EQ(host.messages.size(), 1u) << name;
        EXPECT_EQ(host.messages[0].text, std::string(kBadSaveName)) << name;
        EXPECT_EQ(g.Asetukset.savenimi, name);  // kept for mending

        // Typed into the box and then opened or deleted.
        g.Asetukset.savenimi = name + ".sav";
        // OpenClicked refuses an empty team name with another message, so one is filled in to let
        // the click get as far as checking the file name.
        g.Asetukset.nimesi = "joku";
        host.messages.clear();
        OpenClicked(cx);
        DeleteClicked(cx);
        // One message from each click. The delete is refused before its question is asked.
        ASSERT_EQ(host.messages.size(), 2u) << name;
        EXPECT_EQ(host.messages[0].text, std::string(kBadSaveName));
        EXPECT_EQ(host.messages[1].text, std::string(kBadSaveName));
    }
    EXPECT_EQ(FileBytes(folder, "/Data/x.sav"), "keep");
    // The root must hold no saved game, and /Data none but the bait.
    EXPECT_TRUE(folder.List("/", ".sav").empty());
    EXPECT_TRUE(folder.List("/Data", ".sav").size() == 1u);
}

TEST_F(SavedGamesTest, NamesOfDotsAloneOrWithAPathAreRefused) {
    // Each would have made a hidden file (".sav", "...sav") or a path.
    for (const std::string name :
         {"../hack", "..", ".", "...", "a/b", "a\\b", "", "abcd.e/f", ".piilo"}) {
        host.messages.clear();
        EXPECT_FALSE(SaveAs(name)) << name;
        ASSERT_EQ(host.messages.size(), 1u) << name;
        EXPECT_EQ(host.messages[0].text, std::string(kBadSaveName)) << name;
        EXPECT_EQ(g.Asetukset.savenimi, name);
    }
    // An empty ending is given so that a file of any name would be found, a hidden or half-written
    // one included.
    EXPECT_TRUE(folder.List("/Data/Tilanteet", "").empty());
    EXPECT_TRUE(folder.List("/Data", "").empty());
    // A dot inside a name is no harm.
    EXPECT_TRUE(SaveAs("a.b"));
    EXPECT_TRUE(folder.Exists("/Data/Tilanteet/a.b.sav"));
}

// The message names the characters at fault and leaves out the rest of the name, so the player
// sees what to change.
TEST_F(SavedGamesTest, ANameTheCodePageCannotHoldIsRefusedWithItsCharacters) {
    EXPECT_FALSE(SaveAs("peli 田中"));
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].text, std::string(kNameNotWritable) + "田中");
    EXPECT_TRUE(SavedGameFiles(folder).empty());
}

TEST_F(SavedGamesTest, APreviewShowsTheFirstLinesOfTheFile) {
    FillWholeGame(g);
    ASSERT_TRUE(SaveAs("esikatselu"));
    // Effects are turned on and the calls cleared, so that the two sound calls checked below
    // belong to the choice of the file.
    g.Alku.Tehosteet = 1;
    host.calls.clear();
    Pick("esikatselu.sav");
    // A reference and not a copy, so the later checks see what each new choice has put on the
    // screen.
    const AsetuksetState& a = g.Asetukset;
    EXPECT_EQ(a.savenimi, "esikatselu.sav");
    EXPECT_EQ(a.hpsi, "187");
    EXPECT_EQ(a.rahasi, "-2147483647");
    EXPECT_EQ(a.nimesi, "Äijä & pojat");
    EXPECT_EQ(a.divari, "3");
    EXPECT_EQ(a.car, "Picture93");
    EXPECT_EQ(host.calls, (std::vector<std::string>{"soundSetSlot(Alku,2)",
                                                    "soundPlaySample(Alku,once)"}));

    // A file of three lines shows what it has; one that vanished says so.
    ASSERT_TRUE(folder.WriteBytes("/Data/Tilanteet/lyhyt.sav", "\x36\x35\r\n\x37\r\n"));
    Pick("lyhyt.sav");
    EXPECT_EQ(a.hpsi, "10");
    EXPECT_EQ(a.rahasi, "2");
    EXPECT_EQ(a.nimesi, "");
    EXPECT_EQ(a.car, "");
    // The list is read before the file goes, so the index still points at a name whose file is no
    // longer there.
    RefreshFileList(cx);
    folder.Remove("/Data/Tilanteet/lyhyt.sav");
    host.messages.clear();
    ChooseSavedGame(cx, g.Asetukset.File1Index);
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].text, std::string(kFileMissing));
    EXPECT_EQ(a.nimesi, "");
}

// Opening needs both the name box and the previewed team name, so each is left empty in turn. The
// money of 77 would change if a game were opened after all.
TEST_F(SavedGamesTest, OpeningWithoutAPickedGameSaysSo) {
    for (auto [name, team] : {std::pair{"", "joku"}, {"peli.sav", ""}}) {
        host.messages.clear();
        g.Asetukset.savenimi = name;
        g.Asetukset.nimesi = team;
        g.Raha = 77;
        OpenClicked(cx);
        ASSERT_EQ(host.messages.size(), 1u);
        EXPECT_EQ(host.messages[0].text, std::string(kNothingChosen));
        EXPECT_EQ(g.Raha, 77);
    }
}

TEST_F(SavedGamesTest, ADamagedFileOpensAsFarAsItCanWithOneMessage) {
    FillWholeGame(g);
    ASSERT_TRUE(SaveAs("ehja"));
    const std::string whole = FileBytes(folder, "/Data/Tilanteet/ehja.sav");
    // Cut at every few bytes: whatever is there is taken, the rest keeps the
    // values the game had, and nothing breaks.
    for (std::size_t cut = 1; cut < whole.size(); cut += 97) {
        ASSERT_TRUE(folder.WriteBytes("/Data/Tilanteet/rikki.sav", whole.substr(0, cut)));
        Run next(folder);
        next.g.Vuosi = 1999;
        next.g.Kuukausi = 5;
        // The boxes are filled by hand instead of choosing the file. A file cut after one byte has
        // no team name to preview, and OpenClicked would then refuse before reading it.
        next.g.Asetukset.nimesi = "x";
        next.g.Asetukset.savenimi = "rikki.sav";
        OpenClicked(next.cx);
        ASSERT_EQ(next.host.messages.size(), 2u) << cut;
        EXPECT_EQ(next.host.messages[0].text, kOpenProblem);
        EXPECT_EQ(next.host.messages[0].title, "Ongelma");
        EXPECT_EQ(next.host.messages[1].text, std::string(kOpened));
        if (cut < 100) {
            EXPECT_EQ(next.g.Vuosi, 1999) << "a line the file does not reach";
        }
        // A cut can fall inside the month's own digits. What is left must still give a month from
        // 1 to 12.
        EXPECT_GE(next.g.Kuukausi, 1);
        EXPECT_LE(next.g.Kuukausi, 12);
    }
}

TEST_F(SavedGamesTest, ValuesOutOfRangeAreClampedOrRefused) {
    // Starts from a sound game and spoils single lines. Numbers out of range are brought to the
    // nearest limit, unknown codes give no car or sticker, and text that is no number leaves the
    // value the game had.
    FillWholeGame(g);
    SavedGame s = SavedGameOf(g);
    const auto set = [&](int line, const std::string& t) { s.lines[std::size_t(line - 1)] = t; };
    set(2, " 99999999999 ");  // money past 32 bits
    set(4, "150");             // no vehicle has this code
    set(8, "-70000");          // races left, a short
    set(12, "27");             // no such sponsor
    set(51, "5");              // a check box
    set(137, "3");             // difficulty
    set(143, "77");            // month
    set(142, "abc");           // week: no number at all
    s.lists[0] = {"osa"};
    std::string bytes = EncodeSavedGame(s);
    ASSERT_TRUE(folder.WriteBytes("/Data/Tilanteet/outo.sav", bytes));
    Run next(folder);
    // The two starting values tell the outcomes apart: the unreadable week keeps this 2, while the
    // unknown car code empties the garage instead of keeping Picture7.
    next.g.Viikko = 2;
    next.g.Vorsti.Auto = "Picture7";
    next.open("outo.sav");
    EXPECT_EQ(next.g.Raha, 2147483647);
    EXPECT_EQ(next.g.Vorsti.Auto, "");
    // -70000 stops at the lowest value of a 16-bit number. Cutting it to 16 bits instead would
    // have given -4464.
    EXPECT_EQ(next.g.Ajoja, -32768);
    EXPECT_EQ(next.g.Vorsti.tarra, "");
    EXPECT_EQ(next.g.Vorsti.tasapaino.value, 1);
    EXPECT_EQ(next.g.Alku.Taso, 2);
    EXPECT_EQ(next.g.Kuukausi, 12);
    EXPECT_EQ(next.g.Viikko, 2);
    EXPECT_EQ(next.host.messages.front().text, kOpenProblem);

    // A list count past the end of the file takes the items there are; one
    // that is no number takes none.
    const auto shifted = [](std::string t) {
        for (char& c : t) c = static_cast<char>(static_cast<unsigned char>(c) + kMerkkisiirto);
        return t + "\r\n";
    };
    SavedGame fixed;
    fixed.lines.assign(kFixedLines, "");
    // An empty line is just its CRLF, so the fixed lines take two bytes each. The cut drops the
    // seven zero counts, and the tests put their own after it.
    const std::string head = EncodeSavedGame(fixed).substr(0, kFixedLines * 2);
    bool damaged = false;
    SavedGame back = DecodeSavedGame(head + shifted("99999999") + shifted("a") + shifted("b"),
                                     &damaged);
    EXPECT_TRUE(damaged);
    EXPECT_EQ(back.lists[0], (std::vector<std::string>{"a", "b"}));
    // "-3" is the first list's count and takes no items, so "kaksi" is read as the second list's
    // count and not as an item of the first. The third then finds its "1" and "c".
    back = DecodeSavedGame(head + shifted("-3") + shifted("kaksi") + shifted("1") + shifted("c"),
                           &damaged);
    EXPECT_TRUE(damaged);
    EXPECT_TRUE(back.lists[0].empty());
    EXPECT_TRUE(back.lists[1].empty());  // "kaksi" is no count either
    EXPECT_EQ(back.lists[2], (std::vector<std::string>{"c"}));
    // The flag is still true from the file before, so an undamaged one has to reset it.
    DecodeSavedGame(EncodeSavedGame(SavedGameOf(g)), &damaged);
    EXPECT_FALSE(damaged);
}

TEST_F(SavedGamesTest, OpeningTheScreenClearsWhatAKilledSaveLeftBehind) {
    ASSERT_TRUE(SaveAs("peli"));
    // The leftovers are temp.dat and names ending in .tmp, a number and another number. The kept
    // names look similar but end in .sav, so they may be a player's own games.
    const char* leftovers[] = {"temp.dat", "peli.sav.tmp-0-4242", "temp.dat.tmp-12-7"};
    const char* kept[] = {"peli.sav", "oma.tmp-a-1.sav", "x.tmp-1.sav"};
    for (const char* name : leftovers)
        ASSERT_TRUE(folder.WriteBytes(std::string("/Data/Tilanteet/") + name, "half"));
    ASSERT_TRUE(folder.WriteBytes("/Data/Tilanteet/oma.tmp-a-1.sav", "x"));
    ASSERT_TRUE(folder.WriteBytes("/Data/Tilanteet/x.tmp-1.sav", "x"));
    OpenAsetuksetFromHub(cx);
    for (const char* name : leftovers)
        EXPECT_FALSE(folder.Exists(std::string("/Data/Tilanteet/") + name)) << name;
    for (const char* name : kept)
        EXPECT_TRUE(folder.Exists(std::string("/Data/Tilanteet/") + name)) << name;
    // Three files are listed: peli.sav and the two whose names merely resemble leftovers.
    EXPECT_EQ(g.Asetukset.File1.size(), 3u);
}

TEST_F(SavedGamesTest, TheGameStartClearsWhatAKilledSaveLeftBehind) {
    // Seen after the game was killed in the middle of automatic saves: the
    // screen was never opened again, so nothing removed them.
    const char* leftovers[] = {"temp.dat", "koe (edellinen).sav.tmp-0-16349",
                               "Edelliset/koe.sav.tmp-0-16349", "Edelliset/temp.dat"};
    ASSERT_TRUE(SaveAs("koe"));
    for (const char* name : leftovers)
        ASSERT_TRUE(folder.WriteBytes(std::string("/Data/Tilanteet/") + name, "half"));
    AlkuStartUp(cx);
    for (const char* name : leftovers)
        EXPECT_FALSE(folder.Exists(std::string("/Data/Tilanteet/") + name)) << name;
    EXPECT_TRUE(folder.Exists("/Data/Tilanteet/koe.sav"));
}

// Follows one game from No to Yes, then to clicks with nothing to delete, and at last back from
// its backup.
TEST_F(SavedGamesTest, DeleteAsksThenRemovesTheFileAndClearsThePreview) {
    FillWholeGame(g);
    ASSERT_TRUE(SaveAs("pois"));
    Pick("pois.sav");
    host.messages.clear();
    // Taken in order: the first click is answered No and the second Yes.
    host.answers = {Answer::No, Answer::Yes};
    DeleteClicked(cx);
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].text, std::string(kDeleteQuestion) + "pois.sav?");
    EXPECT_EQ(host.messages[0].title, std::string(kDeleteTitle));
    EXPECT_EQ(host.messages[0].buttons, Buttons::YesNo);
    // No leaves everything.
    EXPECT_TRUE(folder.Exists("/Data/Tilanteet/pois.sav"));
    EXPECT_EQ(g.Asetukset.savenimi, "pois.sav");
    EXPECT_EQ(g.Asetukset.nimesi, "Äijä & pojat");
    EXPECT_EQ(g.Asetukset.File1.size(), 1u);
    host.messages.clear();
    DeleteClicked(cx);
    // The question alone: a delete that works is not reported by a second message.
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_FALSE(folder.Exists("/Data/Tilanteet/pois.sav"));
    EXPECT_EQ(g.Asetukset.savenimi, "");
    EXPECT_EQ(g.Asetukset.nimesi, "");
    EXPECT_EQ(g.Asetukset.rahasi, "0");
    EXPECT_EQ(g.Asetukset.hpsi, "0");
    EXPECT_EQ(g.Asetukset.car, "");
    EXPECT_TRUE(g.Asetukset.File1.empty());

    DeleteClicked(cx);
    EXPECT_EQ(host.messages.back().text, std::string(kChooseToDelete));
    // Names a file that does not exist, with a team name still on the screen. The failure is told,
    // and the preview is emptied as after a delete that worked.
    g.Asetukset.savenimi = "poissa.sav";
    g.Asetukset.nimesi = "jäi";
    DeleteClicked(cx);
    EXPECT_EQ(host.messages.back().text, std::string(kDeleteFailed));
    EXPECT_EQ(g.Asetukset.nimesi, "");  // cleared anyway

    // The deleted game is kept as the backup of its name, to be brought back.
    g.Asetukset.savenimi = "pois";
    RestoreBackupClicked(cx);
    EXPECT_EQ(host.messages.back().text, std::string(kRestored));
    EXPECT_EQ(Line("pois.sav", 5), "Äijä & pojat");
    // With no save of that name to change places with, the backup moves back and leaves nothing
    // behind in Edelliset.
    EXPECT_FALSE(folder.Exists("/Data/Tilanteet/Edelliset/pois.sav"));
}

// The same screen behaves differently by where it was opened from. From the hub there is a game to
// save and return to; from the start screen there is none, so Command1 and Command3 are off.
TEST_F(SavedGamesTest, OpeningFromTheHubAndFromTheStartScreen) {
    g.Alku.visible = false;
    g.Vorsti.visible = true;
    g.Kauppa.visible = true;
    g.Vorsti.talli2 = true;
    // Turned off beforehand, so that the checks below show the hub's way turning them on and not
    // just finding them on.
    g.Asetukset.Command1 = false;
    g.Asetukset.Command3 = false;
    const int laskuri = g.Vorsti.laskuri;
    OpenAsetuksetFromHub(cx);
    EXPECT_TRUE(g.Asetukset.visible);
    EXPECT_FALSE(g.Kauppa.visible);
    EXPECT_FALSE(g.Vorsti.talli2);
    EXPECT_TRUE(g.Asetukset.Command1);
    EXPECT_TRUE(g.Asetukset.Command3);
    EXPECT_NE(g.Vorsti.laskuri, laskuri);

    GameRecord fresh;
    // The contents are replaced and the record itself stays, because cx refers to this g.
    g = fresh;
    OpenAsetuksetFromAlku(cx);
    EXPECT_TRUE(g.Asetukset.visible);
    EXPECT_FALSE(g.Asetukset.Command1);
    EXPECT_FALSE(g.Asetukset.Command3);
    EXPECT_FALSE(g.Alku.enabled);
    EXPECT_EQ(g.Asetukset.background, "/kuvat/tilanne.jpg");
    // Neither saving nor closing until a game is opened or a new one begun.
    EXPECT_FALSE(SaveClicked(cx));
    CloseAsetukset(cx);
    EXPECT_TRUE(g.Asetukset.visible);
    NewGameClicked(cx);  // the start screen is up: no question
    EXPECT_TRUE(host.messages.empty());
    EXPECT_FALSE(g.Asetukset.visible);
    EXPECT_TRUE(g.Alku.visible);
    EXPECT_TRUE(g.Alku.enabled);
}

// Leaving a running game is a loss, so it is asked about once the start screen is no longer up.
// The first answer, No, must leave both screens as they were.
TEST_F(SavedGamesTest, ANewGameFromTheHubAsksFirst) {
    g.Alku.visible = false;
    g.Vorsti.visible = true;
    g.Asetukset.visible = true;
    host.answers = {Answer::No, Answer::Yes};
    NewGameClicked(cx);
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].text, std::string(kLoseGame));
    EXPECT_EQ(host.messages[0].title, std::string(kLoseGameTitle));
    EXPECT_EQ(host.messages[0].buttons, Buttons::YesNo);
    EXPECT_TRUE(g.Asetukset.visible);
    EXPECT_FALSE(g.Alku.visible);
    NewGameClicked(cx);
    EXPECT_FALSE(g.Asetukset.visible);
    EXPECT_TRUE(g.Alku.visible);
    EXPECT_FALSE(g.Alku.Lataa);
}

// Command1 being off does not by itself keep the screen open. In the test of the start screen,
// where it did stay open, Alku was still showing and Command3 was off too.
TEST_F(SavedGamesTest, CloseGoesBackToTheHub) {
    g.Alku.visible = false;
    g.Asetukset.visible = true;
    g.Asetukset.Command1 = false;
    CloseAsetukset(cx);
    EXPECT_FALSE(g.Asetukset.visible);
    EXPECT_TRUE(g.Asetukset.Command1);
}

}  // namespace
}  // namespace vorsti::test
