// The car the player painted on the race: the picture the editor loads is the
// one the race measures, and the bitmap headers give the race its box.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "../cars/edit_fixture.h"
#include "bmp_bytes.h"
#include "game/cars/edit.h"
#include "game/racing/picture_size.h"

namespace vorsti {
namespace {

using test::BmpBytes;
using test::BmpHeaderOnly;
using test::EditTest;

TEST_F(EditTest, ALoadedPictureBecomesTheCarsPictureAndNothingElse) {
    dir.write("maalattu.bmp", BmpBytes(5, 3));
    g.Vorsti.Auto = "Picture2";
    g.Kauppa.Auto = "Picture2";
    g.Moottori = "1.0s-4";
    g.Vorsti.Paino = "1000";
    PreviewPicture(cx, "maalattu.bmp", codec);
    EXPECT_EQ(g.editoi.valittu2, "maalattu.bmp");
    EXPECT_EQ(g.editoi.autokuva, "/maalattu.bmp");
    ImportCarPicture(cx, codec);
    EXPECT_EQ(g.Vorsti.Auto, "/maalattu.bmp");
    EXPECT_EQ(g.Kauppa.Auto, "/maalattu.bmp");
    EXPECT_EQ(g.Moottori, "1.0s-4");
    EXPECT_EQ(g.Vorsti.Paino, "1000");
    EXPECT_TRUE(host.messages.empty());

    // The race sizes the car to its new picture.
    const auto size = PictureFileSize(folder, "/maalattu.bmp");
    ASSERT_TRUE(size);
    EXPECT_EQ(size->width, 5);
    EXPECT_EQ(size->height, 3);
}

TEST(CarPictureSize, BitmapHeadersGiveTheRaceItsBox) {
    EXPECT_EQ(PictureHeaderSize(BmpHeaderOnly(120, -80))->height, 80);
    EXPECT_EQ(PictureHeaderSize(BmpHeaderOnly(120, 80))->width, 120);
    EXPECT_FALSE(PictureHeaderSize(BmpHeaderOnly(0, 80)));
    EXPECT_FALSE(PictureHeaderSize(BmpHeaderOnly(40000, 80)));
    EXPECT_FALSE(PictureHeaderSize(BmpHeaderOnly(1, INT32_MIN)));
}

}  // namespace
}  // namespace vorsti
