/*
 * Checks the garage, where DriveIn writes the car in use to a .tal file named after its model and
 * empties the hub, and DriveOut reads the file named in g.Vorsti.valittu back into the hub and
 * deletes it. A car is thus either in the hub or in the garage, and a refused or failed move must
 * leave it where it was. GarageTest works on one prepared Volvo and looks at the file's lines, the
 * refusals and damaged files. The RoundTrip tests buy, paint and sell through the other panels and
 * check that picture and resale value survive the stay.
 */
#include "game/cars/talli.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "bmp_bytes.h"
#include "game/cars/edit.h"
#include "game/cars/kauppa.h"
#include "game/cars/vehicle_catalogue.h"
#include "game/core/codepage.h"
#include "game/core/fuel_gauge.h"
#include "game/core/numbers.h"
#include "game/core/recalculation.h"
#include "game/money/spon.h"
#include "game/saves/garage_file.h"
#include "game_fixture.h"
#include "round_trip.h"
#include "stock_car.h"

namespace vorsti {
namespace {

using test::GameTest;
using test::RoundTrip;

// The comparison is exact, so the line breaks, including the last one, are part of the expected
// text.
const std::string kDuplicate =
    "Sinulla on jo tallissa samanmerkkinen auto.\nEt voi pitää pelissä kahta samannimistä "
    "autoa tallissa.\nJos haluat vaihtaa autoa, joudut myymään autosi.\n";

// The code is what a .tal file stores for the car, so two rows sharing one would bring a kept car
// back as another vehicle.
TEST(GarageTable, EveryVehicleHasOneRowAndEveryCodeReadsBackToItsVehicle) {
    std::set<int> codes;
    for (const GarageEntry& e : GarageEntries()) {
        SCOPED_TRACE(std::string(e.key));
        // insert reports in second whether the code was new, so a repeated code fails here.
        EXPECT_TRUE(codes.insert(e.code).second) << "code used twice: " << e.code;
        // "Oma" is the one key that may lack a catalogue row, since it stands for the edited car.
        EXPECT_TRUE(e.key == "Oma" || FindVehicle(e.key)) << "no such vehicle";
        EXPECT_EQ(VehicleForCode(e.code), e.key);
        // The name becomes the file name in the garage, so it must fit the game's code page and
        // hold nothing that would lead out of the folder.
        EXPECT_TRUE(CharactersNotWritable(e.name).empty());
        EXPECT_TRUE(IsPlainFileName(std::string(e.name) + ".tal"));
    }
    // The check in the other direction: a catalogue vehicle without a row would have no code to be
    // stored under.
    for (const Vehicle& v : Vehicles()) EXPECT_NE(GarageEntryForKey(v.key), nullptr) << v.key;
    // A fixed count, so adding or removing a row means changing this number as well.
    EXPECT_EQ(GarageEntries().size(), 107u);
}

// A player with a Volvo 240 that has been worked on: parts, machining,
// settings, fuel, spare parts in stock and its offer lists.
class GarageTest : public GameTest {
protected:
    // The stock fit goes in first and the lines after it change what should differ. Recalculate
    // comes last, so the figures match the finished car before a test copies them.
    void SetUp() override {
        g.Alku.Tehosteet = 0;
        g.Vorsti.visible = true;
        g.Vorsti.talli2 = true;
        test::FitStockMosse(g);
        g.Vorsti.Auto = "Picture12";
        g.Kauppa.Auto = "Picture12";
        g.Moottori = "2.0s-4";
        g.Turbo = "Garrett T3";
        g.Perä = "vakio perä";
        g.Rengaskunto = 7;
        // Boxes are written as value and availability: {1, false} is a job already done, {0, true}
        // one still open.
        g.Vorsti.tasapaino = {1, false};
        g.Vorsti.kartaani = {0, true};
        g.Vorsti.ahto = {1, false};
        g.Vorsti.rajoitin = {1, false};
        g.Vorsti.putsari.value = 1;
        g.Vorsti.männät.value = 1;
        g.Tekniikka.Combo6Enabled = true;
        g.Säädöt.maavara1 = "17";
        g.Säädöt.maavara2 = "24";
        g.Säädöt.bar = "0,7";
        g.spon.Bensa = 480;
        // The wheel name has an accent outside ASCII, which lets the tests see how the file
        // encodes text.
        g.Tekniikka.osat = {"vakio kansi", "13´-Peltivanteet", "Kilpa nokka"};
        g.Tekniikka.Combo[1].items = {"2.0s-4", "1.8s-4"};
        g.Tekniikka.Combo[5].items = {"vakio laatikko"};
        // An empty list still takes a line in the file, its count of 0.
        g.Tekniikka.Combo[8].items = {};
        Recalculate(g);
        // Fixes the draw for the ignition timing that DriveIn makes, so tests can expect an exact
        // value.
        random.fallback = 0.75;
    }

    // Gives the bytes as they lie on the disk, so that encoding and line ends can be checked,
    // which decoded lines would hide.
    std::string file(const std::string& name) { return dir.read("Data/Talli/" + name); }
};

// Pins the order of the file, since it is read by position: power, code, weight, cylinders, the
// fourteen part slots and the tyre condition, then the jobs, settings and fuel, and last the
// lists. A job takes a value and an availability line, except rajoitin, putsari and männät, which
// have a value only. Each list starts with its count. A line added in the middle would shift
// whatever follows it in files already kept.
TEST_F(GarageTest, DrivingInWritesTheFileLineByLineAndEmptiesTheHub) {
    // DriveIn empties the record, so the expected lines have to come from a copy made before it.
    const GameRecord before = g;
    // With zero power the car's first line could not be told from that of an empty hub.
    ASSERT_GT(g.Hevosvoimat, 0);
    DriveIn(cx);

    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].text, "Auto ajettu talliin");
    // clang-format off
    const std::vector<std::string> expected = {
        std::to_string(before.Hevosvoimat), "25", before.Vorsti.Paino, before.Vorsti.Pytty,
        "2.0s-4", "vakio kansi", "vakio nokka", "vakio kaasari", "vakio laatikko", "vakio perä",
        "Garrett T3", "", "vakio imusarja", "vakio sarja", "vakio putkisto", "13´-Peltivanteet",
        "vakio kumet", "vakio alusta", "7",
        "1", "False",  // tasapaino
        "0", "True", "0", "True", "0", "True", "0", "True", "0", "True", "0", "True",
        "1",           // rajoitin, its value alone
        "0", "False",  // lukko: front-wheel drive
        "0", "True", "0", "True",
        "1", "1",      // putsari, männät
        "1", "False",  // ahto
        "True", "17", "24", "0,7", "480",
        "3", "vakio kansi", "13´-Peltivanteet", "Kilpa nokka",
        "2", "2.0s-4", "1.8s-4",  // Combo1
        "0", "0",                 // Combo2, Combo4
        "1", "vakio laatikko",    // Combo5
        "0", "0"};                // Combo7, Combo8
    // clang-format on
    EXPECT_EQ(folder.ReadLines("Data/Talli/Volvo.tal"), expected);
    // Shows that the cylinder line compared above held a real count.
    EXPECT_NE(before.Vorsti.Pytty, "0");
    // Single-byte text with CRLF line ends.
    EXPECT_NE(file("Volvo.tal").find("13\xB4-Peltivanteet\r\n"), std::string::npos);

    // The hub has no car now, and the figures say so.
    EXPECT_TRUE(g.Vorsti.Auto.empty());
    // The dealership keeps its own copy of the car's name, and it must be cleared together with
    // the hub's.
    EXPECT_TRUE(g.Kauppa.Auto.empty());
    for (const std::string* slot :
         {&g.Moottori, &g.Kansi, &g.Nokka, &g.Kaasari, &g.Loota, &g.Perä, &g.Turbo, &g.Cooler,
          &g.Pakosarja, &g.Putkisto, &g.Imusarja, &g.Vanteet, &g.Kumet, &g.Alusta})
        EXPECT_TRUE(slot->empty());
    EXPECT_EQ(g.Hevosvoimat, 0);
    for (const std::string* f :
         {&g.Vorsti.Paino, &g.Vorsti.Väli, &g.Vorsti.Pito, &g.Vorsti.Kulutus})
        EXPECT_EQ(*f, "0");
    // With no car there is nothing to work on, so the boxes end both unticked and unavailable,
    // unlike an open job, which is {0, true}.
    for (CheckBox* box :
         {&g.Vorsti.tasapaino, &g.Vorsti.venttiilit, &g.Vorsti.avarrettu, &g.Vorsti.laskettu,
          &g.Vorsti.vauhtipyörä, &g.Vorsti.kartaani, &g.Vorsti.sips, &g.Vorsti.rajoitin,
          &g.Vorsti.lukko, &g.Vorsti.kori, &g.Vorsti.ahto, &g.Vorsti.kytkin}) {
        EXPECT_EQ(box->value, 0);
        EXPECT_FALSE(box->enabled);
    }
    // From here on the settings are back at starting values and no longer the stored car's 17 and
    // 24.
    EXPECT_EQ(g.Säädöt.maavara1, "20");
    EXPECT_EQ(g.Säädöt.maavara2, "20");
    EXPECT_EQ(g.Säädöt.säätö1, 10);
    EXPECT_EQ(g.Säädöt.säätö2, 10);
    EXPECT_EQ(g.Säädöt.jakaja, 2);  // ⌊10 × 0,75⌋ − 5
    // The stored car took its 480 with it, and the hub starts from a fresh amount.
    EXPECT_EQ(g.spon.Bensa, 2220);
    EXPECT_TRUE(g.Tekniikka.Combo6Enabled);
    EXPECT_TRUE(g.Tekniikka.osat.empty());
    // The offer lists keep the stored car's items until another car comes.
    EXPECT_EQ(g.Tekniikka.Combo[1].items, before.Tekniikka.Combo[1].items);
    // The list of kept cars is renewed by DriveIn itself, with no separate refresh.
    EXPECT_EQ(g.Vorsti.talli, std::vector<std::string>{"Volvo.tal"});
}

TEST_F(GarageTest, DrivingOutBringsBackEverythingTheFileHolds) {
    // The ignition timing is not kept with the car; drawn as it was, the
    // figures come out as before.
    random.fallback = 0.5;
    const GameRecord before = g;
    // At this draw the timing becomes ⌊10 × 0,5⌋ − 5 = 0.
    DriveIn(cx);
    GarageFileClicked(cx, "Volvo.tal");
    EXPECT_EQ(g.Vorsti.valittu, "Volvo.tal");
    // These wrong values go into the hub while the car is away. If DriveOut left any of them
    // alone, the comparisons below would show it.
    g.Tekniikka.Combo[1].items = {"another car's engine"};
    g.Hevosvoimat = 0;
    g.Vorsti.Pytty = "0";
    host.messages.clear();

    DriveOut(cx);
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].text, "Auto ajettu tallista");
    // The choice, the list entry and the file must go together. A file left behind would let the
    // same car be driven out twice.
    EXPECT_TRUE(g.Vorsti.valittu.empty());
    EXPECT_TRUE(g.Vorsti.talli.empty());
    EXPECT_FALSE(folder.Exists("Data/Talli/Volvo.tal"));

    EXPECT_EQ(g.Vorsti.Auto, "Picture12");
    EXPECT_EQ(g.Kauppa.Auto, "Picture12");
    EXPECT_EQ(g.Vorsti.Paino, before.Vorsti.Paino);
    EXPECT_EQ(g.Vorsti.Pytty, before.Vorsti.Pytty);
    // Compares the fitted parts in one go through CarInUse, the same view of the record that
    // GarageFileLines takes.
    EXPECT_EQ(CarInUse(g).fitted, CarInUse(before).fitted);
    EXPECT_EQ(g.Rengaskunto, 7);
    EXPECT_EQ(g.Vorsti.tasapaino.value, 1);
    EXPECT_FALSE(g.Vorsti.tasapaino.enabled);
    EXPECT_EQ(g.Vorsti.ahto.value, 1);
    EXPECT_EQ(g.Vorsti.rajoitin.value, 1);
    EXPECT_TRUE(g.Vorsti.rajoitin.enabled);  // the file keeps no availability for it
    EXPECT_EQ(g.Vorsti.putsari.value, 1);
    EXPECT_EQ(g.Vorsti.männät.value, 1);
    EXPECT_EQ(g.Säädöt.maavara1, "17");
    EXPECT_EQ(g.Säädöt.maavara2, "24");
    EXPECT_EQ(g.Säädöt.bar, "0,7");
    // The car's own fuel replaces the 2220 that DriveIn left in the hub.
    EXPECT_EQ(g.spon.Bensa, 480);
    EXPECT_EQ(g.Tekniikka.osat, before.Tekniikka.osat);
    for (int n : kGarageOfferCombos)
        EXPECT_EQ(g.Tekniikka.Combo[n].items, before.Tekniikka.Combo[n].items) << n;
    // The figures are worked out again from what came back.
    EXPECT_EQ(g.Hevosvoimat, before.Hevosvoimat);
    EXPECT_EQ(g.Vorsti.Väli, before.Vorsti.Väli);
}

// The file holds only the value of männät, so the availability has to be worked out from it: 1
// gives a closed box and 0 an open one. Otherwise the box would keep the state of whichever car
// stood in the hub last.
TEST_F(GarageTest, AKeptCarBringsBackItsOwnForgedPistonsNotTheLastCars) {
    // The hub's box as the car driven in last left it.
    struct Case {
        int kept;
        CheckBox lastCar, expected;
    };
    for (const Case& c : {Case{0, {1, false}, {0, true}}, Case{1, {0, true}, {1, false}}}) {
        SCOPED_TRACE(c.kept);
        g.Vorsti.Auto = "Picture12";
        g.Kauppa.Auto = "Picture12";
        g.Vorsti.männät = CheckBox{c.kept, c.kept == 0};
        DriveIn(cx);
        // Set to the opposite of the kept state after driving in, so a box that DriveOut did not
        // touch fails the test.
        g.Vorsti.männät = c.lastCar;
        GarageFileClicked(cx, "Volvo.tal");
        DriveOut(cx);
        ASSERT_EQ(g.Vorsti.Auto, "Picture12");
        EXPECT_EQ(g.Vorsti.männät.value, c.expected.value);
        EXPECT_EQ(g.Vorsti.männät.enabled, c.expected.enabled);
    }
}

TEST_F(GarageTest, RefusalsSayWhyAndChangeNothing) {
    struct Case {
        const char* what;
        bool car;
        const char* chosen;
        void (*op)(Context&);
        const char* message;
    };
    // A real file in the folder gives a refused DriveOut something it could wrongly delete.
    dir.write("Data/Talli/Saab.tal", "1\r\n17\r\n");
    for (const Case& c : {
             Case{"in without a car", false, "", DriveIn, "Ei ole mitään mitä ajaa!"},
             Case{"out with a car", true, "Saab.tal", DriveOut,
                  "Aja ensin käytössä oleva autosi talliin.."},
             Case{"out with nothing chosen", false, "", DriveOut,
                  "Et ole valinnut yhtään autoa tallistasi"},
             Case{"out of a name leading elsewhere", false, "../Saab.tal", DriveOut,
                  "Valitun tiedoston nimi ei kelpaa. Valitse auto tallin listalta."},
             Case{"out of a path", false, "Talli\\Saab.tal", DriveOut,
                  "Valitun tiedoston nimi ei kelpaa. Valitse auto tallin listalta."},
         }) {
        SCOPED_TRACE(c.what);
        if (!c.car) g.Vorsti.Auto.clear();
        // Written straight into the record instead of through GarageFileClicked, so names the
        // garage list would not offer also reach DriveOut.
        g.Vorsti.valittu = c.chosen;
        host.messages.clear();
        const std::vector<std::string> osat = g.Tekniikka.osat;
        const std::string auto_ = g.Vorsti.Auto;
        c.op(cx);
        ASSERT_EQ(host.messages.size(), 1u);
        EXPECT_EQ(host.messages[0].text, c.message);
        EXPECT_EQ(g.Vorsti.Auto, auto_);
        EXPECT_EQ(g.Tekniikka.osat, osat);
        // The choice is kept even when the name is refused.
        EXPECT_EQ(g.Vorsti.valittu, c.chosen);
        EXPECT_TRUE(folder.Exists("Data/Talli/Saab.tal"));
        // Nothing was deleted, and the refused DriveIn added no file.
        EXPECT_EQ(folder.List("Data/Talli", ".tal"), std::vector<std::string>{"Saab.tal"});
        // Puts the car back for the next case, as some cases clear it.
        g.Vorsti.Auto = "Picture12";
    }
}

TEST_F(GarageTest, AGarageNameAlreadyKeptRefusesEitherCarOfThatName) {
    // The duplicate may be anywhere in the list, and letter case does not
    // make another file on the disk.
    for (const char* kept : {"Volvo.tal", "volvo.TAL", "Volvo.vanha.tal"}) {
        // Empties the garage between rounds, so that only one of the three spellings is there at a
        // time.
        std::filesystem::remove_all(dir.path() / "Data");
        dir.write("Data/Talli/Audi.tal", "1\r\n43\r\n");
        dir.write(std::string("Data/Talli/") + kept, "1\r\n25\r\n");
        dir.write("Data/Talli/Viper.tal", "1\r\n44\r\n");
        // Two different vehicles share the garage name Volvo, so a kept file of one also blocks
        // the other.
        for (const char* key : {"Picture12", "Picture63"}) {
            SCOPED_TRACE(std::string(kept) + " " + key);
            g.Vorsti.Auto = key;
            g.Vorsti.valittu = "Audi.tal";
            host.messages.clear();
            DriveIn(cx);
            ASSERT_EQ(host.messages.size(), 1u);
            EXPECT_EQ(host.messages[0].text, kDuplicate);
            EXPECT_EQ(host.messages[0].title, "Tallissa jo auto");
            EXPECT_EQ(g.Vorsti.Auto, key);
            EXPECT_EQ(g.Moottori, "2.0s-4");
            EXPECT_EQ(g.Vorsti.valittu, "Audi.tal");
            // The kept car's file must not be overwritten by the refused one.
            EXPECT_EQ(dir.read(std::string("Data/Talli/") + kept), "1\r\n25\r\n");
            EXPECT_EQ(folder.List("Data/Talli", ".tal").size(), 3u);
        }
    }
}

// The file has to be written before the hub is emptied. In the other order a failed write would
// lose the car.
TEST_F(GarageTest, ACarThatCannotBeWrittenStaysInUse) {
    struct Case {
        const char* what;
        std::function<void()> spoil;
    };
    for (const Case& c : {
             Case{"a part name the code page lacks", [this] { g.Tekniikka.osat.push_back("車"); }},
             Case{"a folder where the file would go",
                  [this] {
                      // A folder of that name cannot be opened as a file. It must not count as a
                      // kept car either, since the message expected is the one for a failed write
                      // and not the one for a duplicate.
                      std::filesystem::create_directories(dir.path() / "Data/Talli/Volvo.tal");
                  }},
         }) {
        SCOPED_TRACE(c.what);
        // Taken before spoil runs, so that restoring it at the end also removes the part name
        // added by the first case.
        const GameRecord before = g;
        c.spoil();
        host.messages.clear();
        DriveIn(cx);
        ASSERT_EQ(host.messages.size(), 1u);
        EXPECT_EQ(host.messages[0].text,
                  "Autoa ei voitu ajaa talliin, koska tallin tiedostoa ei voitu kirjoittaa. Auto "
                  "on yhä käytössäsi.");
        EXPECT_EQ(g.Vorsti.Auto, "Picture12");
        EXPECT_EQ(g.Moottori, before.Moottori);
        EXPECT_EQ(g.spon.Bensa, before.spon.Bensa);
        // Asks for a regular file, because in the second case a folder of that name does exist.
        EXPECT_FALSE(std::filesystem::is_regular_file(dir.path() / "Data/Talli/Volvo.tal"));
        g = before;
    }
}

TEST_F(GarageTest, SparePartsInStockStayWhenAKeptCarIsDrivenOut) {
    DriveIn(cx);
    // With the stock empty another car can be bought, and spare parts
    // gathered for it.
    EXPECT_TRUE(g.Tekniikka.osat.empty());
    // Stands for a part gathered while the Volvo was parked. It must end up ahead of the three
    // from the file, neither replaced by them nor dropped.
    g.Tekniikka.osat = {"vakio perä"};
    GarageFileClicked(cx, "Volvo.tal");
    DriveOut(cx);
    EXPECT_EQ(g.Tekniikka.osat, (std::vector<std::string>{"vakio perä", "vakio kansi",
                                                          "13´-Peltivanteet", "Kilpa nokka"}));
}

TEST_F(GarageTest, TheCodeOnLineTwoGivesTheCarItsPicture) {
    struct Case {
        const char* code;
        const char* oma;
        const char* picture;
    };
    // Several codes can lead to one picture: 68 and 54 both give Picture66, 1 and 101 both Mopo,
    // and blanks round the number are ignored. Code 76 is the edited car, which takes the picture
    // in Kauppa.Oma, or "Oma" when that is empty.
    for (const Case& c : {Case{"68", "", "Picture66"}, Case{"54", "", "Picture66"},
                          Case{"1", "", "Mopo"}, Case{" 101 ", "", "Mopo"},
                          Case{"76", "/omat/kuva.bmp", "/omat/kuva.bmp"}, Case{"76", "", "Oma"}}) {
        SCOPED_TRACE(c.code);
        // The previous round left a car in use, and DriveOut would refuse with one there.
        g.Vorsti.Auto.clear();
        g.Kauppa.Oma = c.oma;
        // Two lines are enough to find the car, so the short file is still driven out and removed.
        dir.write("Data/Talli/Auto.tal", std::string("120\r\n") + c.code + "\r\n");
        g.Vorsti.valittu = "Auto.tal";
        DriveOut(cx);
        EXPECT_EQ(g.Vorsti.Auto, c.picture);
        EXPECT_EQ(g.Kauppa.Auto, c.picture);
        EXPECT_FALSE(folder.Exists("Data/Talli/Auto.tal"));
    }
}

TEST_F(GarageTest, TheEditedCarIsKeptAsEditoituWithItsPictureAndValue) {
    dir.write("kori.bmp", test::BmpBytes(3, 2));
    g.Kauppa.Oma = "/kori.bmp";
    g.Kauppa.OmaTag = "7000";
    // The car counts as the edited one because its picture is the one in Kauppa.Oma.
    g.Vorsti.Auto = "/kori.bmp";
    g.Moottori = "1.2s-4";
    DriveIn(cx);
    const auto lines = SplitLines(file("Editoitu.tal"));
    // Must stop the test here when the file is short, since the lines below index into it and step
    // back from its end.
    ASSERT_GT(lines.size(), 4u);
    EXPECT_EQ(lines[1], "76");
    // Three lines after the lists: their heading, the picture, the value.
    EXPECT_EQ(std::vector<std::string>(lines.end() - 3, lines.end()),
              (std::vector<std::string>{"Kuva ja arvo", "/kori.bmp", "7000"}));
    // Another edited car goes on sale while this one is parked, so a picture taken from the
    // dealership would come out as "/toinen.bmp".
    g.Kauppa.Oma = "/toinen.bmp";
    g.Kauppa.OmaTag = "50000";
    GarageFileClicked(cx, "Editoitu.tal");
    DriveOut(cx);
    EXPECT_EQ(g.Vorsti.Auto, "/kori.bmp");
    EXPECT_EQ(g.Moottori, "1.2s-4");
}

TEST_F(GarageTest, AnEditedCarFromAnEarlierFileTakesTheEditedCarOnSale) {
    // Written before the picture and value were kept: the car is the edited
    // car on sale now, at its value.
    g.Hevosvoimat = 0;
    g.Kauppa.Oma = "/kori.bmp";
    g.Kauppa.OmaTag = "10000";
    g.Vorsti.Auto = "/kori.bmp";
    // Builds the lines directly from the record, without DriveIn, so that they can be shortened
    // before they are written.
    const auto lines = GarageFileLines(CarInUse(g));
    // Makes sure that dropping three lines removes exactly the picture and value section and
    // nothing of the lists before it.
    ASSERT_EQ(lines.end()[-3], "Kuva ja arvo");
    g.Vorsti.Auto.clear();
    folder.WriteLines("Data/Talli/Editoitu.tal", {lines.begin(), lines.end() - 3});
    GarageFileClicked(cx, "Editoitu.tal");
    DriveOut(cx);
    EXPECT_EQ(host.messages.back().text, "Auto ajettu tallista");
    // A single message means that the missing section is accepted and does not count as damage.
    EXPECT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(g.Vorsti.Auto, "/kori.bmp");
    // Changed after driving out to show that the car has no value of its own and follows the one
    // on sale.
    g.Kauppa.OmaTag = "20000";
    ResaleOffer(cx);
    EXPECT_EQ(g.Kauppa.text1, "Editoitu auto");
    // The offer is 80 percent of the value plus 2 for each horsepower: 20000 gives 16000.
    EXPECT_EQ(g.Kauppa.maksaa, std::to_string(16000 + 2 * g.Hevosvoimat));
}

TEST_F(GarageTest, APictureGoneFromTheFolderLeavesTheCarItsModelsPicture) {
    dir.write("maalattu.bmp", test::BmpBytes(3, 2));
    g.Vorsti.Auto = "/maalattu.bmp";
    g.Kauppa.Auto = "/maalattu.bmp";
    // Ties the painted picture to Picture12. That link lets the car be stored as a Volvo although
    // Auto holds a file name.
    g.Kauppa.model = {"/maalattu.bmp", "Picture12", ""};
    DriveIn(cx);
    // Removed while the car is parked, so the loss is first noticed when it is driven out.
    std::filesystem::remove(dir.path() / "maalattu.bmp");
    host.messages.clear();
    GarageFileClicked(cx, "Volvo.tal");
    DriveOut(cx);
    ASSERT_EQ(host.messages.size(), 2u);
    EXPECT_EQ(host.messages[0].text,
              "Auton kuvaa ei löytynyt, joten autolla on mallinsa kuva: maalattu.bmp");
    EXPECT_EQ(g.Vorsti.Auto, "Picture12");
    EXPECT_EQ(g.Kauppa.Auto, "Picture12");
}

// A part name that cannot be encoded stops the drive in, but a picture name does not: the car is
// stored without it, the player is told first, and it later comes out with its model's picture.
TEST_F(GarageTest, APictureNameTheFileCannotHoldIsLeftOutAndSaidSo) {
    dir.write("車.bmp", test::BmpBytes(3, 2));
    g.Vorsti.Auto = "/車.bmp";
    g.Kauppa.Auto = "/車.bmp";
    g.Kauppa.model = {"/車.bmp", "Picture12", ""};
    DriveIn(cx);
    ASSERT_EQ(host.messages.size(), 2u);
    EXPECT_EQ(host.messages[0].text,
              "Auton kuvan nimessä on merkkejä, joita tallin tiedostoon ei voi kirjoittaa: 車 "
              "Auto tulee tallista ulos ilman omaa kuvaansa.");
    EXPECT_EQ(host.messages[1].text, "Auto ajettu talliin");
    GarageFileClicked(cx, "Volvo.tal");
    DriveOut(cx);
    EXPECT_EQ(g.Vorsti.Auto, "Picture12");
}

// The code on line two decides. Without a known car the file is refused and stays, while with one
// the car is driven out on what could be read, the player is warned and the file is deleted.
TEST_F(GarageTest, ADamagedFileOpensAsFarAsItCanOrStaysInTheGarage) {
    g.Vorsti.Auto.clear();
    const std::string partly =
        "Tallin tiedosto oli vajaa tai osin vioittunut. Auto ajettiin ulos sillä mitä "
        "tiedostosta saatiin luettua.";
    struct Case {
        const char* what;
        std::string bytes;
        bool drives;  // false: refused, the file stays
        bool whole;
    };
    const Case cases[] = {
        {"empty", "", false, false},
        {"no code", "100\r\n\r\n", false, false},
        {"a code of no car", "100\r\n200\r\n", false, false},
        {"binary", std::string("\0\xff\x01\r\n\x80", 6), false, false},
        {"cut after the slots", "100\r\n25\r\n1200\r\n4\r\n2.0s-4\r\n", true, false},
        {"a count past the end",
         "100\r\n25\r\n1200\r\n4\r\n" + std::string(45, '\n') + "999\r\nx\r\n", true, false},
        {"LF line ends and blanks", " 100 \n 25 \n1200\n4\n", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        g.Vorsti.Auto.clear();
        // Set again for each case, because a successful DriveOut may add to the stock.
        g.Tekniikka.osat = {"vakio perä"};
        dir.write("Data/Talli/Volvo.tal", c.bytes);
        g.Vorsti.valittu = "Volvo.tal";
        host.messages.clear();
        DriveOut(cx);
        ASSERT_FALSE(host.messages.empty());
        if (!c.drives) {
            ASSERT_EQ(host.messages.size(), 1u);
            EXPECT_EQ(host.messages[0].text,
                      "\"Volvo.tal\" ei ole kunnossa: siitä ei löydy tunnettua autoa. Tiedosto "
                      "jätettiin talliin.");
            EXPECT_TRUE(g.Vorsti.Auto.empty());
            EXPECT_TRUE(folder.Exists("Data/Talli/Volvo.tal"));
            // A refused file must not have put any of its contents into the record.
            EXPECT_EQ(g.Tekniikka.osat, std::vector<std::string>{"vakio perä"});
            continue;
        }
        ASSERT_EQ(host.messages.size(), 2u);
        EXPECT_EQ(host.messages[0].text, partly);
        EXPECT_EQ(host.messages[1].text, "Auto ajettu tallista");
        EXPECT_EQ(g.Vorsti.Auto, "Picture12");
        // Weight and cylinders come from lines three and four, which the files that can be driven
        // out all have.
        EXPECT_EQ(g.Vorsti.Paino, "1200");
        EXPECT_EQ(g.Vorsti.Pytty, "4");
        EXPECT_EQ(g.Tekniikka.osat.front(), "vakio perä");
        EXPECT_FALSE(folder.Exists("Data/Talli/Volvo.tal"));
    }
    // A file gone from the disk since the list was shown.
    g.Vorsti.Auto.clear();
    g.Vorsti.valittu = "Kadonnut.tal";
    host.messages.clear();
    DriveOut(cx);
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].text, "Tallin tiedostoa ei voitu lukea: Kadonnut.tal");
    // A file that is gone clears the choice, while a refused name keeps it.
    EXPECT_TRUE(g.Vorsti.valittu.empty());
}

// ---- A car comes out of the garage as it went in ---------------------------

TEST_F(RoundTrip, APaintedCarIsKeptUnderItsModelAndComesOutPaintedAtItsValue) {
    struct Case {
        const char* key;
        const char* garageName;
        const char* resaleName;
        std::int64_t base;
        bool editedCarOnSale;
    };
    // Tippa Rellu checks a cheap car, and the last case repeats the Mustang with an edited car on
    // sale, which must not turn a painted catalogue car into the edited one.
    for (const Case& c : {Case{"Picture25", "Mustang", "Mustang", 33000, false},
                          Case{"Picture71", "Tippa Rellu", "Tippa Rellu", 150, true},
                          Case{"Picture25", "Mustang", "Mustang", 33000, true}}) {
        SCOPED_TRACE(std::string(c.key) + (c.editedCarOnSale ? " with an edited car on sale" : ""));
        if (c.editedCarOnSale) putOnSale("kalliskori.bmp", 5, 800);
        buy(c.key);
        paint("maalattu.bmp");
        // Worked out before the car is parked, so it holds the power the car had when it went in.
        const std::string value = offerFor(c.resaleName, c.base);
        EXPECT_EQ(offer(), value);
        const std::int32_t hp = g.Hevosvoimat;

        host.messages.clear();
        DriveIn(cx);
        EXPECT_EQ(host.messages.back().text, "Auto ajettu talliin");
        const std::string file = std::string(c.garageName) + ".tal";
        EXPECT_EQ(g.Vorsti.talli, std::vector<std::string>{file});
        const auto lines = folder.ReadLines("Data/Talli/" + file);
        ASSERT_TRUE(lines && lines->size() > 1);
        // Line two must hold the model's code. A painted car has a file name in Auto, so the code
        // cannot be looked up from that.
        EXPECT_EQ((*lines)[1], std::to_string(GarageEntryForKey(c.key)->code));

        driveOut(file);
        EXPECT_EQ(host.messages.back().text, "Auto ajettu tallista");
        // One message for each drive: a warning about the picture or a damaged file would make it
        // three.
        EXPECT_EQ(host.messages.size(), 2u);
        EXPECT_EQ(g.Vorsti.Auto, "/maalattu.bmp");
        EXPECT_EQ(g.Kauppa.Auto, "/maalattu.bmp");
        // The ignition timing is drawn anew on driving in, not kept: the
        // value is compared at the horsepower the car went in with.
        g.Hevosvoimat = hp;
        EXPECT_EQ(offer(), value);
        // The money received must match the offer. Selling also empties the hub, so the next case
        // can buy its car.
        EXPECT_EQ(sell(), c.base + 2 * hp);
        EXPECT_TRUE(g.Vorsti.Auto.empty());
    }
}

// Unlike a file without the picture section, this one carries the car's own value, so later
// changes at the dealership must not reach it.
TEST_F(RoundTrip, TheEditedCarKeepsItsBodyAndValueWhateverIsPutOnSaleMeanwhile) {
    putOnSale("kori.bmp", 1);  // 7000 mk
    buyEdited();
    // 80 percent of 7000 is 5600.
    const std::string value = offerFor("Editoitu auto", 5600);
    EXPECT_EQ(offer(), value);
    const std::int32_t hp = g.Hevosvoimat;

    DriveIn(cx);
    EXPECT_EQ(g.Vorsti.talli, std::vector<std::string>{"Editoitu.tal"});
    // A dearer car on sale meanwhile, on another body and on the same one.
    for (const char* body : {"toinen.bmp", "kori.bmp"}) {
        SCOPED_TRACE(body);
        // If the car took the new value, the offer would start from 87520 instead of 5600. On the
        // second round the picture is the same too, so only the stored value tells the two cars
        // apart.
        putOnSale(body, 5, 800);  // 109400 mk
        driveOut("Editoitu.tal");
        EXPECT_EQ(g.Vorsti.Auto, "/kori.bmp");
        g.Hevosvoimat = hp;
        EXPECT_EQ(offer(), value);
        // Parks the car again for the next round. The file is written anew each time, so picture
        // and value must also survive being stored repeatedly.
        DriveIn(cx);
    }
    driveOut("Editoitu.tal");
    // Driving in draws the timing anew and so may change the power. The sale is compared at the
    // power the car had at first.
    g.Hevosvoimat = hp;
    EXPECT_EQ(sell(), 5600 + 2 * hp);
}

}  // namespace
}  // namespace vorsti
