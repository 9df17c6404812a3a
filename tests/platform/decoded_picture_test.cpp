// The decoded copy of a picture: read back exactly as written while its
// source is unchanged, and not at all when anything about it is off.
#include "platform/decoded_picture.h"

#include <gtest/gtest.h>

#include <string>

#include "temp_folder.h"

namespace vorsti {
namespace {

// Every pixel gets its own colour, red 0 to 160 across and green 0 to 140 down, so a swapped row
// or column breaks the equality checks below.
QImage Sample() {
    QImage image(5, 3, QImage::Format_RGB32);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x) image.setPixel(x, y, qRgb(40 * x, 70 * y, 200));
    return image;
}

// No file stands behind these figures; a copy only has to be asked for with the same pair it was
// encoded with.
constexpr DecodedPictureSource kMadeFrom{123456, 987654321};

TEST(DecodedPicture, ReadsBackWhatItKeptFromFileOrBytes) {
    const std::string bytes = EncodeDecodedPicture(Sample(), kMadeFrom);
    // RGB32 takes four bytes a pixel, so the 5 x 3 picture adds 60 bytes to the header, with no
    // padding between its 20-byte lines.
    ASSERT_EQ(bytes.size(), kDecodedPictureHeaderBytes + 5 * 3 * 4);
    EXPECT_EQ(DecodeDecodedPicture(bytes, kMadeFrom), Sample());
    test::TempFolder dir;
    dir.write("kopio.kuva", bytes);
    EXPECT_EQ(ReadDecodedPictureFile(dir.path() / "kopio.kuva", kMadeFrom), Sample());
    // Pictures with alpha keep it.
    QImage alpha(2, 2, QImage::Format_ARGB32_Premultiplied);
    // Premultiplied colours may not exceed their alpha; 10, 20 and 30 stay under 40.
    alpha.fill(qRgba(10, 20, 30, 40));
    EXPECT_EQ(DecodeDecodedPicture(EncodeDecodedPicture(alpha, kMadeFrom), kMadeFrom), alpha);
    // Other pixel formats are not kept.
    EXPECT_TRUE(EncodeDecodedPicture(QImage(2, 2, QImage::Format_Indexed8), kMadeFrom).empty());
    EXPECT_TRUE(EncodeDecodedPicture(QImage(), kMadeFrom).empty());
}

TEST(DecodedPicture, ACopyThatIsOffIsNotUsed) {
    const std::string good = EncodeDecodedPicture(Sample(), kMadeFrom);
    // Works on a fresh copy of the good bytes, so each case is off in one place only.
    const auto with = [&](std::size_t at, char c) {
        std::string s = good;
        s[at] = c;
        return s;
    };
    // The byte offsets follow the header's layout and must move with it. The sample's lines are 20
    // bytes long, so 21 contradicts its width.
    const struct {
        const char* what;
        std::string bytes;
        DecodedPictureSource source;
    } cases[] = {
        {"the source grew", good, {kMadeFrom.bytes + 1, kMadeFrom.modified}},
        {"the source was changed", good, {kMadeFrom.bytes, kMadeFrom.modified + 1}},
        {"one byte short", good.substr(0, good.size() - 1), kMadeFrom},
        {"a byte too many", good + "x", kMadeFrom},
        {"only the header", good.substr(0, kDecodedPictureHeaderBytes), kMadeFrom},
        {"not a copy", with(0, 'X'), kMadeFrom},
        {"no width", [&] {
             std::string s = good;
             // Clears all four bytes of the width, leaving the pixel data and the total length as
             // they were.
             for (int i = 24; i < 28; ++i) s[i] = 0;
             return s;
         }(), kMadeFrom},
        {"a line of the wrong length", with(32, char(21)), kMadeFrom},
        {"a format not kept", with(36, char(QImage::Format_Indexed8)), kMadeFrom},
        {"a side past the cap", with(25, char(0x7f)), kMadeFrom},
        {"empty", "", kMadeFrom},
    };
    test::TempFolder dir;
    for (const auto& c : cases) {
        // Both ways in must refuse each case: the bytes directly, then the same bytes from a file
        // overwritten on every round.
        EXPECT_TRUE(DecodeDecodedPicture(c.bytes, c.source).isNull()) << c.what;
        dir.write("kopio.kuva", c.bytes);
        EXPECT_TRUE(ReadDecodedPictureFile(dir.path() / "kopio.kuva", c.source).isNull())
            << c.what;
    }
    EXPECT_TRUE(ReadDecodedPictureFile(dir.path() / "puuttuu.kuva", kMadeFrom).isNull());
}

TEST(DecodedPicture, TheSourceIsItsSizeAndTime) {
    test::TempFolder dir;
    dir.write("kuva.jpg", "12345");
    const auto s = SourceOf(dir.path() / "kuva.jpg");
    ASSERT_TRUE(s.has_value());
    EXPECT_EQ(s->bytes, 5u);
    // Sets the time forward explicitly, as a quick rewrite could land on the same timestamp. The
    // size stays 5, so the time alone must make the sources differ.
    std::filesystem::last_write_time(dir.path() / "kuva.jpg",
                                     std::filesystem::last_write_time(dir.path() / "kuva.jpg") +
                                         std::chrono::seconds(1));
    EXPECT_FALSE(*SourceOf(dir.path() / "kuva.jpg") == *s);
    EXPECT_FALSE(SourceOf(dir.path() / "puuttuu.jpg").has_value());
}

}  // namespace
}  // namespace vorsti
