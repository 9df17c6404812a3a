// The garage files: the table of names and codes, and a car's lines written
// and read back.
#include "game/saves/garage_file.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace vorsti {
namespace {

// A vehicle's name does not identify it: two keys are called Volvo and two BMW, each with its own
// code. The key is what the lookup goes by.
TEST(GarageTable, RowsAndTheExtraCodesOfReading) {
    struct Row {
        const char* key;
        const char* name;
        int code;
    };
    for (const Row& r : {Row{"Picture1", "Fiat Uno", 14}, Row{"Picture12", "Volvo", 25},
                         Row{"Picture63", "Volvo", 60}, Row{"Picture23", "BMW", 36},
                         Row{"Picture27", "BMW", 40}, Row{"Picture66", "Dodge", 54},
                         Row{"Picture102", "CorollaDX", 104}, Row{"Mopo", "Moottoripyörä", 101},
                         Row{"Murre", "Murray", 99}, Row{"Oma", "Editoitu", 76}}) {
        SCOPED_TRACE(r.key);
        const GarageEntry* e = GarageEntryForKey(r.key);
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->name, r.name);
        EXPECT_EQ(e->code, r.code);
    }
    // Reading accepts more codes than the table writes. Mopo is written as 101 but 1 also names
    // it, and Picture66 is written as 54 but 68 also names it.
    EXPECT_EQ(VehicleForCode(1), "Mopo");
    EXPECT_EQ(VehicleForCode(68), "Picture66");
    for (std::int64_t none : {0LL, -1LL, 110LL, 1LL << 40})
        EXPECT_FALSE(VehicleForCode(none)) << none;
}

// A bad value never makes the read fail here. Each one is replaced by a value in range, and whole
// turns false to say that something was changed.
TEST(GarageFile, ValuesOutOfTheirRangeAreBroughtIntoIt) {
    std::vector<std::string> lines = {"99999999999", "25", "x", "9" + std::string(39, '0')};
    // The first four lines are horsepower, code, weight and Pytty. The resize leaves indexes 4 to
    // 17 empty, so that the next line pushed is index 18, Rengaskunto.
    lines.resize(18);
    lines.push_back("-5");                      // Rengaskunto: any whole number
    lines.insert(lines.end(), {"7", "maybe"});  // tasapaino
    lines.insert(lines.end(), {"-3", " TRUE "});
    // Pads indexes 23 to 47 with zeros, so that the gauge lands on index 48 and the parts count on
    // 49.
    lines.resize(48, "0");
    lines.push_back("1000001");  // Bensa further past the empty tank than any race goes
    lines.push_back("-2");       // osat count
    const auto r = ReadGarageFile(lines);
    ASSERT_TRUE(r);
    EXPECT_FALSE(r->whole);
    EXPECT_EQ(r->car.Hevosvoimat, 2147483647);
    EXPECT_EQ(r->car.Paino, "0");
    EXPECT_EQ(r->car.Pytty, "1000000000");
    EXPECT_EQ(r->car.Rengaskunto, -5);
    EXPECT_EQ(r->car.tasapaino.value, 1);
    EXPECT_FALSE(r->car.tasapaino.enabled);
    EXPECT_EQ(r->car.venttiilit.value, 0);
    EXPECT_TRUE(r->car.venttiilit.enabled);
    EXPECT_EQ(r->car.Bensa, 2220);
    EXPECT_TRUE(r->car.osat.empty());
}

// The limit is tested on both sides: 1000000 is kept as it stands, while 1000001 becomes 2220 and
// marks the file as not whole. Negative numbers and text go the same way.
TEST(GarageFile, GaugesOnlyADamagedFileHoldsReadAsAnEmptyTank) {
    struct Case {
        const char* line;
        int Bensa;
        bool whole;
    };
    for (const Case& c : {Case{"0", 0, true}, Case{"2220", 2220, true}, Case{"2301", 2301, true},
                          Case{"1000000", 1000000, true}, Case{"1000001", 2220, false},
                          Case{"-1", 2220, false}, Case{"x", 2220, false}}) {
        SCOPED_TRACE(c.line);
        GarageCar car;
        // 25 is a code the table has, so the gauge line alone decides whether the car reads as
        // whole.
        car.code = 25;
        auto lines = GarageFileLines(car);
        // Index 48 is the gauge's place among the written lines. A line added before it would make
        // this test damage another value.
        lines[48] = c.line;
        const auto r = ReadGarageFile(lines);
        ASSERT_TRUE(r);
        EXPECT_EQ(r->car.Bensa, c.Bensa);
        EXPECT_EQ(r->whole, c.whole);
    }
}

// A picture is kept if it is one slash, a name and .bmp in either case. The refused ones break
// this in turn: a climb to the parent, a subfolder, a backslash, a drive, no slash, another
// ending, no name.
TEST(GarageFile, OnlyAPlainBitmapOfTheProgramFolderIsTakenAsTheCarsPicture) {
    GarageCar car;
    car.code = 38;
    for (const char* picture : {"/../x.bmp", "/kuvat/autot/Picture25.png", "/a/b.bmp", "/a\\b.bmp",
                                "C:\\x.bmp", "x.bmp", "/x.png", "/.bmp", "/"}) {
        SCOPED_TRACE(picture);
        car.picture = picture;
        const auto r = ReadGarageFile(GarageFileLines(car));
        ASSERT_TRUE(r);
        EXPECT_FALSE(r->whole);
        EXPECT_EQ(r->car.picture, "");
    }
    car.picture = "/Maalattu.BMP";
    // The value is no number, so it is emptied and whole is false, yet the picture beside it is
    // kept: the two are judged apart.
    car.OmaTag = "x";
    const auto r = ReadGarageFile(GarageFileLines(car));
    ASSERT_TRUE(r);
    EXPECT_FALSE(r->whole);
    EXPECT_EQ(r->car.picture, "/Maalattu.BMP");
    EXPECT_EQ(r->car.OmaTag, "");
}

TEST(GarageFile, AWholeCarReadsBackAsWritten) {
    GarageCar car;
    car.Hevosvoimat = -12;
    car.code = 101;
    car.Paino = "1250,5";
    car.fitted[3] = "45mm 2-k Weber";
    car.fitted[13] = "Säädettävä alusta";
    car.kytkin = {1, true};
    car.rajoitin = 1;
    car.Combo6Enabled = false;
    car.Bensa = 2220;
    // An empty part name is still an item, so this list must be counted as two.
    car.osat = {"", "x"};
    car.offers[5] = {"a", "b", "c"};
    // Picture and value may each be empty, so all four combinations go through the file.
    for (const char* picture : {"", "/maalattu.bmp"}) {
        for (const char* value : {"", "109400"}) {
            SCOPED_TRACE(std::string(picture) + " " + value);
            car.picture = picture;
            car.OmaTag = value;
            const auto r = ReadGarageFile(GarageFileLines(car));
            ASSERT_TRUE(r);
            EXPECT_TRUE(r->whole);
            // Comparing the written lines checks every value the file holds at once, the offers
            // and parts included.
            EXPECT_EQ(GarageFileLines(r->car), GarageFileLines(car));
            EXPECT_EQ(r->car.picture, picture);
            EXPECT_EQ(r->car.OmaTag, value);
        }
    }
}

}  // namespace
}  // namespace vorsti
