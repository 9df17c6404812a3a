#include "game/cars/edit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "bmp_bytes.h"
#include "edit_fixture.h"
#include "game/cars/kauppa.h"
#include "game/core/numbers.h"
#include "game/tuning/part_catalogue.h"
#include "game_fixture.h"

namespace vorsti {
namespace {

using test::BmpBytes;
using test::BmpHeaderOnly;
using test::EditTest;

// ---- The price ------------------------------------------------------------

TEST_F(EditTest, EachRatingAddsItsAmountToThePrice) {
    // Amounts by rating (rows) and box: Moottori, Kansi, Kaasutin, Loota, Turbo, Cooler.
    const int amounts[5][6] = {{500, 500, 500, 500, 500, 500},
                               {3000, 2000, 2000, 2000, 3000, 3000},
                               {5000, 3000, 5000, 5000, 5000, 5000},
                               {10000, 5000, 7000, 10000, 10000, 10000},
                               {25000, 10000, 10000, 20000, 20000, 20000}};
    for (int box = 0; box < 6; ++box)
        for (int level = 0; level < 5; ++level) {
            SCOPED_TRACE(testing::Message() << "box " << box << " level " << level);
            EditState e;
            // Level 0 is one star and level 4 is five. At level 0 each box gives 6500 + 500 =
            // 7000, the price of an untouched car.
            e.rating[box] = std::string(level + 1, '*');
            // The other five at "*", 1000 kg: 2500 + 6000 − 2000.
            EXPECT_EQ(EditPrice(e), 6500 + amounts[level][box]);
        }
}

TEST_F(EditTest, WeightTakesTwoMarksAKilo) {
    struct Case {
        const char* rating;
        const char* paino;
        std::int64_t price;
    };
    // The price is the six amounts plus 6000, less twice the weight. Five stars all round give
    // 25000 + 10000 + 10000 + 3 x 20000 = 105000, so at 800 kg the price is 105000 + 6000 − 1600 =
    // 109400. At 3000 kg the weight takes back exactly the 6000.
    for (const Case& c :
         {Case{"*", "1000", 7000}, Case{"*****", "800", 109400}, Case{"*", "3000", 3000},
          Case{"*", "800", 7400}, Case{"*****", "3000", 105000}}) {
        SCOPED_TRACE(std::string(c.rating) + " " + c.paino);
        EditState e;
        for (std::string& r : e.rating) r = c.rating;
        e.Paino = c.paino;
        EXPECT_EQ(EditPrice(e), c.price);
    }
}

TEST_F(EditTest, OpeningTheEditorShowsThePriceAndTheBodies) {
    dir.write("auto.bmp", BmpBytes(4, 4));
    dir.write("Toinen.BMP", BmpBytes(4, 4));
    dir.write("muuta.txt", "x");
    OpenEdit(cx);
    EXPECT_TRUE(g.Edit.visible);
    EXPECT_EQ(g.Edit.Hinta, "7000");
    // The extension matches in either letter case and the text file is left out. Capitals sort
    // before small letters here, which puts "Toinen.BMP" ahead of "auto.bmp".
    EXPECT_EQ(g.Edit.File1, (std::vector<std::string>{"Toinen.BMP", "auto.bmp"}));
}

// ---- Stepping -------------------------------------------------------------

TEST_F(EditTest, RatingsStepRoundAndThePriceFollows) {
    // Starts from the default "*", so the fifth step is the one that wraps round.
    const std::vector<std::string> cycle = {"**", "***", "****", "*****", "*"};
    for (int box = 0; box < 6; ++box) {
        SCOPED_TRACE(box);
        // A fresh state for each box, so that a step which moved another box would show in the
        // comparison after the cycle.
        g.Edit = EditState{};
        for (const std::string& next : cycle) {
            StepRating(cx, static_cast<EditRating>(box));
            EXPECT_EQ(g.Edit.rating[box], next);
            EXPECT_EQ(g.Edit.Hinta, FormatNumber(EditPrice(g.Edit)));
        }
        // Back at "*": the other boxes never moved.
        EXPECT_EQ(g.Edit.rating, EditState{}.rating);
    }
    // "*****" to "*" drops the engine's 25000 to 500.
    g.Edit.rating[0] = "*****";
    // The price before this step would be 31500, so 7000 also proves that it was computed anew.
    StepRating(cx, EditRating::Moottori);
    EXPECT_EQ(g.Edit.Hinta, "7000");
}

TEST_F(EditTest, WeightStepsByAHundredAndWrapsToEightHundred) {
    struct Case {
        const char* from;
        const char* to;
        const char* price;
    };
    // Only the step past 3000 wraps, and it lands on 800 rather than on the starting 1000. An odd
    // weight is not rounded to a hundred, and an empty one counts as 0: it becomes 100, priced
    // 3000 + 6000 − 200 = 8800.
    for (const Case& c :
         {Case{"1000", "1100", "6800"}, Case{"2900", "3000", "3000"}, Case{"3000", "800", "7400"},
          Case{"950", "1050", "6900"}, Case{"", "100", "8800"}}) {
        SCOPED_TRACE(c.from);
        g.Edit.Paino = c.from;
        StepPaino(cx);
        EXPECT_EQ(g.Edit.Paino, c.to);
        EXPECT_EQ(g.Edit.Hinta, c.price);
    }
}

TEST_F(EditTest, TheDriveTogglesAndLeavesThePrice) {
    // A made-up figure that no pricing would give here, so any recalculation would be noticed.
    g.Edit.Hinta = "1234";  // as last computed; the drive does not price again
    ToggleVeto(cx);
    EXPECT_EQ(g.Edit.Veto, "Taka");
    ToggleVeto(cx);
    EXPECT_EQ(g.Edit.Veto, "Etu");
    EXPECT_EQ(g.Edit.Hinta, "1234");
}

// ---- On sale and bought ---------------------------------------------------

TEST_F(EditTest, PuttingOnSaleFillsTheSlotAndLaterChangesDoNotTouchIt) {
    dir.write("kori.bmp", BmpBytes(4, 4));
    OpenEdit(cx);
    ChooseBody(cx, "kori.bmp", codec);
    EXPECT_EQ(g.Edit.Valittu3, "kori.bmp");
    // The list choice is kept as the bare file name, while the car's picture gets a leading slash,
    // the form the record uses for a picture in the program folder.
    EXPECT_EQ(g.Edit.omaauto, "/kori.bmp");
    // Turbo at two stars costs 3000 in place of 500: 7000 + 2500 = 9500.
    StepRating(cx, EditRating::Turbo);  // 9500
    PutEditedCarOnSale(cx);
    EXPECT_EQ(g.Kauppa.Oma, "/kori.bmp");
    EXPECT_EQ(g.Kauppa.OmaTag, "9500");
    EXPECT_FALSE(g.Edit.visible);
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].text, "Auto lisätty myyntilistalle");

    // The dealership charges what the editor says now, the slot keeps its tag.
    StepRating(cx, EditRating::Moottori);
    // The engine's second star adds another 2500, so the dealership asks 12000 while the tag still
    // says 9500. The tag is a copy taken when the car was put on sale.
    PointAtOma(cx);
    EXPECT_EQ(g.Kauppa.maksaa, "12000");
    EXPECT_EQ(g.Kauppa.OmaTag, "9500");
    EXPECT_EQ(g.Kauppa.Oma, "/kori.bmp");
}

TEST_F(EditTest, NothingGoesOnSaleWithoutABody) {
    // A car from an earlier sale, there to show that a refused attempt does not empty the slot.
    g.Kauppa.Oma = "/vanha.bmp";
    g.Edit.visible = true;
    PutEditedCarOnSale(cx);
    EXPECT_EQ(g.Kauppa.Oma, "/vanha.bmp");
    EXPECT_EQ(g.Kauppa.OmaTag, "0");
    // The editor stays open, so the player can pick a body and try again.
    EXPECT_TRUE(g.Edit.visible);
    EXPECT_TRUE(host.saw("Valitse ensin auton kori listalta."));
}

TEST_F(EditTest, OfferListsGrowWithTheRatingsWithoutRepeats) {
    EditState e;
    // Each box has its own rating, so a list built from the wrong box would come out with the
    // wrong names or length.
    e.rating = {"*", "**", "***", "****", "*****", "*"};
    const auto lists = EditedCarOffers(e);
    EXPECT_EQ(lists[0], (std::vector<std::string>{"1.0s-4", "1.2s-4", "1.3s-4", "1.5s-4", "1.6s-4",
                                                  "1.7s-4"}));
    EXPECT_EQ(lists[1],
              (std::vector<std::string>{"vakio kansi", "8-venttiilinen", "12-venttiilinen"}));
    EXPECT_EQ(lists[2].size(), 9u);
    EXPECT_EQ(lists[2].back(), "2x35mm Solexin tuplat");
    EXPECT_EQ(lists[3],
              (std::vector<std::string>{"vakio laatikko", "automaatti", "3-v", "4-v", "4-v Getrac",
                                        "5-v", "5-v Getrac", "5-v Sports", "6-v"}));
    EXPECT_EQ(lists[4].back(), "Garretin twinturbo");
    EXPECT_EQ(lists[4].size(), 7u);
    EXPECT_EQ(lists[5], (std::vector<std::string>{"Pieni cooler", "Normaali cooler"}));

    // At five stars every list holds every name of its column once, and each
    // name is a part the catalogue sells.
    for (std::string& r : e.rating) r = "*****";
    // Names from all six catalogues go into one set, so the check below proves that a part is
    // sold, not that it sits in the right column.
    std::set<std::string_view> sold;
    for (const auto& p : Engines()) sold.insert(p.name);
    for (const auto& p : Heads()) sold.insert(p.name);
    for (const auto& p : Carburettors()) sold.insert(p.name);
    for (const auto& p : Gearboxes()) sold.insert(p.name);
    for (const auto& p : Turbos()) sold.insert(p.name);
    for (const auto& p : Coolers()) sold.insert(p.name);
    // Full lengths by box, in the order of the ratings. The engine list holds 6 names at one star,
    // 12 at two and all 30 at five.
    const std::size_t sizes[6] = {30, 9, 15, 10, 7, 6};
    const auto full = EditedCarOffers(e);
    for (int box = 0; box < 6; ++box) {
        EXPECT_EQ(full[box].size(), sizes[box]) << box;
        // A set drops repeats, so equal sizes mean that no name occurs twice.
        EXPECT_EQ(std::set<std::string>(full[box].begin(), full[box].end()).size(),
                  full[box].size());
        for (const std::string& part : full[box]) EXPECT_TRUE(sold.contains(part)) << part;
    }
}

TEST_F(EditTest, BuyingTheEditedCarTakesItsListsFromTheRatings) {
    // The ratings below cost 3000 + 4 x 500 + 5000 = 10000, the car 13600, and 20000 − 13600
    // leaves the 6400 expected after the purchase.
    g.Raha = 20000;
    // The dealership still holds the lists of the last car it sold.
    g.Kauppa.Combo[1] = {"8.0v-10"};
    // Neither leftover may survive the purchase: the lists must be replaced, not added to.
    g.Kauppa.Combo[8] = {"Tupla kisa Cooler"};
    g.Kauppa.Oma = "/kori.bmp";
    g.Edit.rating = {"**", "*", "*", "*", "*", "***"};
    g.Edit.Veto = "Taka";
    g.Edit.Paino = "1200";
    // Setting the ratings directly does not update the shown price, so it is filled in by hand as
    // a step in the editor would do.
    g.Edit.Hinta = FormatNumber(EditPrice(g.Edit));  // 10000 + 6000 − 2400
    OmaClicked(cx);
    EXPECT_EQ(g.Raha, 6400);
    EXPECT_EQ(g.Kauppa.Auto, "/kori.bmp");
    EXPECT_EQ(g.Kauppa.Paino, "1200");
    EXPECT_EQ(g.Perä, "vakio perä");
    EXPECT_TRUE(g.Kauppa.kartaani.enabled);
    EXPECT_TRUE(g.Kauppa.Combo6Enabled);
    const auto offers = EditedCarOffers(g.Edit);
    // Maps the six rating boxes to the dealership's combo numbers, which skip 3 and 6. The gearbox
    // list, for example, is offers[3] but goes to Combo[5].
    const int combos[6] = {1, 2, 4, 5, 7, 8};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(g.Kauppa.Combo[combos[i]], offers[i]) << combos[i];
    EXPECT_EQ(g.Kauppa.Combo[1].size(), 12u);
    EXPECT_EQ(g.Kauppa.Combo[8].back(), "Iso cooler");

    // Closing hands the lists to the parts screen.
    CloseKauppa(cx);
    // The purchase fills only the dealership's own fields checked above; the parts screen's list
    // and the driven car are checked after closing.
    EXPECT_EQ(g.Tekniikka.Combo[1].items, offers[0]);
    EXPECT_EQ(g.Vorsti.Auto, "/kori.bmp");
}

TEST_F(EditTest, TheEditedCarIsBoughtOnlyWithEnoughMoney) {
    // One mark short of the 7000 that OpenEdit works out, so the test sits right at the edge of
    // the comparison.
    g.Raha = 6999;
    g.Kauppa.Oma = "/kori.bmp";
    OpenEdit(cx);  // 7000
    OmaClicked(cx);
    EXPECT_EQ(g.Raha, 6999);
    EXPECT_TRUE(g.Kauppa.Auto.empty());
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].title, "Rahat eivät riitä");
}

// ---- Picture names and files ----------------------------------------------

TEST_F(EditTest, NamesThatLeadOutOfTheFolderAreRefused) {
    // A real picture, so a name such as "/ok.bmp" is refused for its form and not because the file
    // is missing.
    dir.write("ok.bmp", BmpBytes(4, 4));
    // Covers parent steps, both kinds of slash, a drive prefix, control characters and wildcards,
    // besides the empty name and the bare dots.
    for (const std::string& name : std::vector<std::string>{
             "../ok.bmp", "..", ".", "", "kuvat/ok.bmp", "kuvat\\ok.bmp", "C:ok.bmp", "/ok.bmp",
             std::string("o\x01k.bmp"), std::string("ok\x7F.bmp"), std::string("ok\n.bmp"),
             "o*k.bmp", "o?k.bmp", "o|k.bmp"}) {
        SCOPED_TRACE(name);
        host.messages.clear();
        // Filled in before each name, so the test sees a refused preview clear the earlier picture
        // and not merely leave it empty.
        g.editoi.autokuva = "/ok.bmp";
        PreviewPicture(cx, name, codec);
        EXPECT_TRUE(g.editoi.autokuva.empty());
        ChooseBody(cx, name, codec);
        EXPECT_TRUE(g.Edit.omaauto.empty());
        // One message from the preview and one from the choice of body.
        ASSERT_EQ(host.messages.size(), 2u);
        EXPECT_EQ(host.messages[0].text, kBadPictureName);
        EXPECT_EQ(host.messages[1].text, kBadPictureName);
    }
    // The count runs over the whole loop: no name got as far as the decoder.
    EXPECT_EQ(codec.decodeCalls, 0);
}

TEST_F(EditTest, ExportRefusesANameThatLeadsOutOfTheFolder) {
    g.Vorsti.Auto = "Picture2";
    // The car and its picture are in place, which leaves the name as the one reason to refuse.
    dir.write("kuvat/autot/Picture2.png", "png");
    // Where "../vorsti-edit-escape" would land once the export has added ".bmp": right beside the
    // temporary folder.
    const auto outside = dir.path().parent_path() / "vorsti-edit-escape.bmp";
    for (const char* name : {"../vorsti-edit-escape", "kuvat/auto", "a:b", ""}) {
        SCOPED_TRACE(name);
        host.messages.clear();
        g.editoi.valittu2 = name;
        ExportCarPicture(cx, codec);
        EXPECT_TRUE(host.saw(std::string(kBadPictureName)));
    }
    EXPECT_FALSE(std::filesystem::exists(outside));
    EXPECT_FALSE(folder.Exists("kuvat/auto.bmp"));
    // The name is refused before the car's picture is given to the codec, so nothing is converted
    // for a file that cannot be written.
    EXPECT_TRUE(codec.encoded.empty());
}

TEST_F(EditTest, WhatIsNoPictureOrTooBigIsRefusedBeforeItIsDecoded) {
    struct Case {
        const char* what;
        std::string bytes;
        bool decodes;  // what the decoder would say of it
        CarPictureVerdict verdict;
        bool reachesDecoder;
    };
    // With "BM" put in front the file is 3 bytes over the cap.
    const std::string big(kMaxCarPictureBytes + 1, 'x');
    // Run-length packed, 1581 x 1027: 4.9 MB as a plain 24-bit bitmap.
    std::string rle = BmpHeaderOnly(1581, 1027);
    // Offset 28 of a bitmap holds the bits per pixel and offset 30 the compression, where 1 means
    // 8-bit run-length packing. Both sides are under 2000 and the file is small, but as plain
    // 24-bit a row takes 1581 x 3 = 4743 bytes, padded to 4744, and 1027 rows make 4872088. The
    // cap therefore has to count the unpacked size as well.
    test::PutLittle(rle, 28, 8, 2);
    test::PutLittle(rle, 30, 1, 4);
    // Where the last column is false, the fake decoder would have said yes, so the refusal must
    // come from the checks ahead of it. The side cap is inclusive: 2000 passes and 2001 is too
    // large, and a negative height, meaning rows stored top down, counts by its size. INT32_MIN
    // has no positive counterpart in 32 bits, so it cannot simply be negated.
    const Case cases[] = {
        {"text", "Tämä ei ole kuva", true, CarPictureVerdict::NotPicture, false},
        {"png", "\x89PNG\r\n\x1a\n0000IHDR", true, CarPictureVerdict::NotPicture, false},
        {"empty", "", true, CarPictureVerdict::NotPicture, false},
        {"header cut short", BmpBytes(2, 2).substr(0, 20), true, CarPictureVerdict::NotPicture,
         false},
        {"zero width", BmpHeaderOnly(0, 5), true, CarPictureVerdict::NotPicture, false},
        {"wide", BmpHeaderOnly(2001, 1), true, CarPictureVerdict::TooLarge, false},
        {"tall top down", BmpHeaderOnly(1, -2001), true, CarPictureVerdict::TooLarge, false},
        {"most negative height", BmpHeaderOnly(1, INT32_MIN), true, CarPictureVerdict::TooLarge,
         false},
        {"over 4 MB", "BM" + big, true, CarPictureVerdict::TooLarge, false},
        {"small file, over 4 MB saved plain", rle, true, CarPictureVerdict::TooLarge, false},
        {"pixels cut off", BmpBytes(40, 40).substr(0, 2000), true, CarPictureVerdict::NotPicture,
         false},
        {"header only", BmpHeaderOnly(40, 40), true, CarPictureVerdict::NotPicture, false},
        {"damaged pixels", BmpBytes(40, 40), false, CarPictureVerdict::NotPicture, true},
        {"widest", BmpBytes(2000, 1), true, CarPictureVerdict::Ok, true},
        {"tallest top down", BmpBytes(1, -2000), true, CarPictureVerdict::Ok, true},
        {"whole", BmpBytes(3, 2), true, CarPictureVerdict::Ok, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        codec.decodes = c.decodes;
        codec.decodeCalls = 0;
        EXPECT_EQ(CheckCarPicture(c.bytes, codec), c.verdict);
        // Exactly one call when the header checks pass, so a picture is not decoded twice.
        EXPECT_EQ(codec.decodeCalls, c.reachesDecoder ? 1 : 0);
    }
}

TEST_F(EditTest, RefusedFilesSayWhyAndChangeNothing) {
    dir.write("teksti.bmp", "ei kuva");
    dir.write("iso.bmp", BmpHeaderOnly(4000, 10));
    // Two bytes over the cap because of the "BM" in front; the zeros after it never have to make
    // sense as a header.
    dir.write("valtava.bmp", "BM" + std::string(kMaxCarPictureBytes, '\0'));
    struct Case {
        const char* name;
        std::string message;
    };
    for (const Case& c : {Case{"teksti.bmp", std::string(kNotAPicture) + "teksti.bmp"},
                          Case{"iso.bmp", std::string(kPictureTooLarge) + "iso.bmp"},
                          Case{"valtava.bmp", std::string(kPictureTooLarge) + "valtava.bmp"},
                          Case{"poissa.bmp", std::string(kPictureMissing) + "poissa.bmp"}}) {
        SCOPED_TRACE(c.name);
        host.messages.clear();
        ChooseBody(cx, c.name, codec);
        PreviewPicture(cx, c.name, codec);
        // The picked name stays shown even when its file is refused; only the pictures remain
        // empty.
        EXPECT_EQ(g.editoi.valittu2, c.name);
        EXPECT_TRUE(g.editoi.autokuva.empty());
        EXPECT_TRUE(g.Edit.omaauto.empty());
        ASSERT_EQ(host.messages.size(), 2u);
        EXPECT_EQ(host.messages[0].text, c.message);
    }
    EXPECT_EQ(codec.decodeCalls, 0);
    // The message spells out both limits as text, so a change to either cap must be carried into
    // the wording too.
    EXPECT_NE(std::string(kPictureTooLarge).find("4 Mt"), std::string::npos);
    EXPECT_NE(std::string(kPictureTooLarge).find("2000 x 2000"), std::string::npos);
}

// ---- The editing panel ----------------------------------------------------

TEST_F(EditTest, ThePanelTogglesAndListsTheBitmaps) {
    dir.write("a.bmp", BmpBytes(2, 2));
    ToggleEditoi(cx);
    EXPECT_TRUE(g.editoi.visible);
    EXPECT_EQ(g.editoi.File1, std::vector<std::string>{"a.bmp"});
    ToggleEditoi(cx);
    EXPECT_FALSE(g.editoi.visible);
    // Opened once more so that CloseEditoi has a visible panel to close.
    ToggleEditoi(cx);
    CloseEditoi(cx);
    EXPECT_FALSE(g.editoi.visible);
    EditoiInfo(cx);
    EditInfo(cx);
    ASSERT_EQ(host.messages.size(), 2u);
    EXPECT_EQ(host.messages[0].text, kEditoiInfo);
    EXPECT_EQ(host.messages[1].text, kEditInfo);
}

TEST_F(EditTest, ExportAppendsTheExtensionAtEveryClick) {
    g.editoi.valittu2 = "oma";
    ExportCarPicture(cx, codec);
    // The extension is added before the export finds that there is no car, so even a click that
    // writes nothing changes the name.
    EXPECT_EQ(g.editoi.valittu2, "oma.bmp");
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].text, "Et ole valinnut mitään.");
    EXPECT_FALSE(folder.Exists("oma.bmp"));

    g.Vorsti.Auto = "Picture2";
    dir.write("kuvat/autot/Picture2.png", "the car");
    ExportCarPicture(cx, codec);
    // The name already ended in ".bmp" and gets a second one: what is in the box is not examined
    // first.
    EXPECT_EQ(g.editoi.valittu2, "oma.bmp.bmp");
    EXPECT_EQ(dir.read("oma.bmp.bmp"), codec.bmp);
    // The codec receives the stored bytes of the car's picture, not its name or path.
    EXPECT_EQ(codec.encoded, std::vector<std::string>{"the car"});
    // The panel's list is read again after the export, so the new file can be picked at once.
    EXPECT_EQ(g.editoi.File1, std::vector<std::string>{"oma.bmp.bmp"});
    // No temporary file is left beside it.
    EXPECT_EQ(folder.List("", ""), (std::vector<std::string>{"oma.bmp.bmp"}));
}

TEST_F(EditTest, ExportSaysWhenThereIsNothingToWriteOrNowhere) {
    g.Vorsti.Auto = "Picture2";
    g.editoi.valittu2 = "oma";
    // The car is set but its picture file does not exist yet, so the message names the source path
    // and not the target.
    ExportCarPicture(cx, codec);
    EXPECT_TRUE(host.saw(std::string(kPictureMissing) + "/kuvat/autot/Picture2.png"));

    dir.write("kuvat/autot/Picture2.png", "the car");
    // An empty bitmap makes the fake codec fail, standing for a source picture that cannot be
    // converted.
    codec.bmp.clear();
    // Set again because the earlier export left "oma.bmp" in the box.
    g.editoi.valittu2 = "oma";
    ExportCarPicture(cx, codec);
    EXPECT_TRUE(host.saw(std::string(kNotAPicture) + "/kuvat/autot/Picture2.png"));

    // A folder in the way of the file.
    codec.bmp = BmpBytes(2, 2);
    // A directory already has the target's name, so the conversion succeeds and only the writing
    // fails.
    std::filesystem::create_directories(dir.path() / "kansio.bmp");
    g.editoi.valittu2 = "kansio";
    ExportCarPicture(cx, codec);
    EXPECT_TRUE(host.saw(std::string(kPictureNotWritten) + "kansio.bmp."));
}

TEST_F(EditTest, LoadingNeedsAPictureACarAndAFileStillWhole) {
    g.Vorsti.Auto = "Picture2";
    // Nothing has been previewed, so this refusal comes although there is a car.
    ImportCarPicture(cx, codec);
    EXPECT_TRUE(host.saw("Valitse ensin kuva listalta."));

    dir.write("maalattu.bmp", BmpBytes(5, 3));
    PreviewPicture(cx, "maalattu.bmp", codec);
    // Now the picture is there and the car is missing, the reverse of the case above.
    g.Vorsti.Auto.clear();
    ImportCarPicture(cx, codec);
    EXPECT_TRUE(host.saw("Sinulla ei ole autoa, jonka kuvan voisi vaihtaa."));
    EXPECT_TRUE(g.Vorsti.Auto.empty());

    // Replaced by something else since it was shown.
    g.Vorsti.Auto = "Picture2";
    dir.write("maalattu.bmp", "ei enää kuva");
    // The import checks the file again instead of relying on the earlier preview, and the car
    // keeps its old picture when that check fails.
    ImportCarPicture(cx, codec);
    EXPECT_TRUE(host.saw(std::string(kNotAPicture) + "maalattu.bmp"));
    EXPECT_EQ(g.Vorsti.Auto, "Picture2");
}

TEST_F(EditTest, LoadingAfterAFileThatCouldNotBeShownNamesThatFile) {
    g.Vorsti.Auto = "Picture2";
    dir.write("maalattu.bmp", BmpBytes(5, 3));
    dir.write("teksti.bmp", "ei kuva");
    dir.write("rikki.bmp", BmpBytes(5, 3));
    struct Case {
        const char* name;
        bool decodes;
    };
    for (const Case& c :
         {Case{"teksti.bmp", true}, Case{"rikki.bmp", false}, Case{"poissa.bmp", true}}) {
        SCOPED_TRACE(c.name);
        PreviewPicture(cx, "maalattu.bmp", codec);
        codec.decodes = c.decodes;
        PreviewPicture(cx, c.name, codec);
        codec.decodes = true;
        host.messages.clear();
        ImportCarPicture(cx, codec);
        ASSERT_EQ(host.messages.size(), 1u);
        EXPECT_EQ(host.messages[0].text,
                  "Kuvaa " + std::string(c.name) + " ei voitu lukea. Valitse toinen kuva.");
        EXPECT_EQ(g.Vorsti.Auto, "Picture2");
    }
    // A picture that can be shown clears the failure.
    PreviewPicture(cx, "maalattu.bmp", codec);
    host.messages.clear();
    ImportCarPicture(cx, codec);
    EXPECT_TRUE(host.messages.empty());
    EXPECT_EQ(g.Vorsti.Auto, "/maalattu.bmp");
}

}  // namespace
}  // namespace vorsti
