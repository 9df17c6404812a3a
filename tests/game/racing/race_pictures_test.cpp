// The race reads each car's size from its picture file, and the extra
// gauges follow the tank and the revs.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <fstream>

#include "game/racing/picture_size.h"
#include "race_fixture.h"

namespace vorsti::test {
namespace {

void WriteBytes(const std::filesystem::path& file, const std::vector<unsigned char>& bytes) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

// The start of a PNG file: signature and header chunk.
std::vector<unsigned char> PngHead(int w, int h) {
    return {0x89, 'P',  'N',  'G',
            0x0D, 0x0A, 0x1A, 0x0A,
            0,    0,    0,    13,
            'I',  'H',  'D',  'R',
            0,    0,    0,    (unsigned char)w,
            0,    0,    0,    (unsigned char)h,
            8,    6,    0,    0,
            0};
}

// A JPEG start: SOI, an APP0 segment to skip, then a baseline frame header.
std::vector<unsigned char> JpegHead(int w, int h) {
    return {0xFF,
            0xD8,
            0xFF,
            0xE0,
            0,
            4,
            'J',
            'F',
            0xFF,
            0xC0,
            0,
            11,
            8,
            0,
            (unsigned char)h,
            0,
            (unsigned char)w,
            1,
            1,
            0x11,
            0};
}

using RacePictures = RaceTest;

TEST_F(RacePictures, SizesComeFromPngAndJpegHeaders) {
    WriteBytes(dir.path() / "kuvat/autot/Picture2.png", PngHead(42, 60));
    WriteBytes(dir.path() / "kuvat/a.jpg", JpegHead(160, 200));
    WriteBytes(dir.path() / "kuvat/bad.png", {1, 2, 3});
    const auto png = PictureFileSize(folder, "/kuvat/autot/Picture2.png");
    ASSERT_TRUE(png);
    EXPECT_EQ(png->width, 42);
    EXPECT_EQ(png->height, 60);
    const auto jpg = PictureFileSize(folder, "\\KUVAT\\A.JPG");
    ASSERT_TRUE(jpg);
    EXPECT_EQ(jpg->width, 160);
    EXPECT_EQ(jpg->height, 200);
    EXPECT_FALSE(PictureFileSize(folder, "/kuvat/bad.png"));
    EXPECT_FALSE(PictureFileSize(folder, "/kuvat/none.png"));
}

// A PNG header with any 32-bit width and height.
std::vector<unsigned char> PngHead32(std::uint32_t w, std::uint32_t h) {
    auto head = PngHead(0, 0);
    for (int i = 0; i < 4; ++i) {
        head[16 + i] = (unsigned char)(w >> (24 - 8 * i));
        head[20 + i] = (unsigned char)(h >> (24 - 8 * i));
    }
    return head;
}

TEST_F(RacePictures, SidesOutsideTheLimitAreNoPicture) {
    struct Case {
        std::uint32_t w, h;
        bool picture;
    };
    const Case cases[] = {
        {32767, 1, true},
        {1, 32767, true},
        {32768, 60, false},
        {42, 32768, false},
        {0x7FFFFFFF, 60, false},
        {42, 0x80000000u, false},
        {0xFFFFFFFFu, 0xFFFFFFFFu, false},
        {0, 60, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + " x " + std::to_string(c.h));
        WriteBytes(dir.path() / "kuvat/autot/Picture2.png", PngHead32(c.w, c.h));
        EXPECT_EQ(PictureFileSize(folder, "/kuvat/autot/Picture2.png").has_value(), c.picture);
        g = GameRecord{};
        SetUp();
        Launch();
        // The box in twips never wraps round: a refused picture keeps a
        // car-sized box.
        EXPECT_EQ(g.tie.sinäBox.Width, c.picture ? int(c.w) * 15 : 600);
        EXPECT_EQ(g.tie.sinäBox.Height, c.picture ? int(c.h) * 15 : 1050);
    }
}

TEST_F(RacePictures, APictureReplacedOnDiskIsMeasuredAgain) {
    const auto file = dir.path() / "kuvat/autot/Picture2.png";
    WriteBytes(file, PngHead(42, 60));
    // An old file, as the pictures of an installed game are.
    std::filesystem::last_write_time(
        file, std::filesystem::file_time_type::clock::now() - std::chrono::hours(24));
    ASSERT_EQ(PictureFileSize(folder, "/kuvat/autot/Picture2.png")->width, 42);
    // The editor saves a new picture of the same length over it.
    WriteBytes(file, PngHead(50, 70));
    const auto size = PictureFileSize(folder, "/kuvat/autot/Picture2.png");
    ASSERT_TRUE(size);
    EXPECT_EQ(size->width, 50);
    EXPECT_EQ(size->height, 70);
}

TEST_F(RacePictures, CarsAndTheirRightMarksFollowThePicture) {
    WriteBytes(dir.path() / "kuvat/autot/Picture2.png", PngHead(42, 60));
    Launch();
    EXPECT_EQ(g.tie.sinäBox.Width, 630);
    EXPECT_EQ(g.tie.sinäBox.Height, 900);
    // Int(Left + width - (mark width + 25)).
    EXPECT_EQ(g.tie.raita2.Left, 240 + 630 - 85);
    EXPECT_EQ(g.tie.raita4.Left, 1560 + 630 - (60 + 25));
}

TEST_F(RacePictures, ExtraGaugesFollowTheTankAndTheRevs) {
    struct Case {
        int tank;
        int revs;  // before the tick takes its step off
        NeedleTip fuel, oil, temp;
    };
    const NeedleTip kept{1, 1};
    const Case cases[] = {
        {0, 1, {360, 360}, {570, 160}, {1170, 75}},
        {450, 7, kept, {650, 80}, {1215, 0}},  // 300 to 599 leaves the needle
        {700, 14, {480, 240}, {735, 0}, {1215, 0}},
        {1300, 20, {240, 0}, {840, 40}, {1215, 0}},
        {2100, 25, {120, 360}, {880, 90}, {1265, 75}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tank);
        g = GameRecord{};
        SetUp();
        g.tie.Mittaristo = true;
        g.spon.Bensa = c.tank;
        Launch();
        g.tie.Löpö = kept;
        g.tie.Kierrokset = c.revs + 1;
        PreStartTick(cx);
        EXPECT_EQ(g.tie.Löpö.x, c.fuel.x);
        EXPECT_EQ(g.tie.Löpö.y, c.fuel.y);
        EXPECT_EQ(g.tie.Oil.x, c.oil.x);
        EXPECT_EQ(g.tie.Temp.x, c.temp.x);
        EXPECT_EQ(g.tie.Temp.y, c.temp.y);
    }
}

}  // namespace
}  // namespace vorsti::test
