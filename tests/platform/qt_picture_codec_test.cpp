// The car pictures through Qt's image readers: the car's picture saved as a
// bitmap and loaded back, and files that are no bitmap or too big refused
// without being decoded whole.
#include "platform/qt_picture_codec.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>

#include "bmp_bytes.h"
#include "game/cars/edit.h"
#include "game_fixture.h"

namespace vorsti {
namespace {

std::string Png(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return std::string(bytes.constData(), std::size_t(bytes.size()));
}

class QtCarPictures : public test::GameTest {
protected:
    QtPictureCodec codec;
};

TEST_F(QtCarPictures, TheCarsPictureGoesOutAsABitmapAndComesBack) {
    // A red car on a transparent ground, as the vehicle pictures are drawn.
    QImage car(30, 20, QImage::Format_ARGB32);
    car.fill(Qt::transparent);
    for (int y = 5; y < 15; ++y)
        for (int x = 5; x < 25; ++x) car.setPixel(x, y, qRgb(220, 0, 0));
    dir.write("kuvat/autot/Picture2.png", Png(car));
    g.Vorsti.Auto = "Picture2";
    g.Kauppa.Auto = "Picture2";
    g.editoi.valittu2 = "Oma auto";

    ExportCarPicture(cx, codec);
    ASSERT_TRUE(host.messages.empty()) << host.messages[0].text;
    const std::string bmp = dir.read("Oma auto.bmp");
    ASSERT_EQ(bmp.substr(0, 2), "BM");
    const QImage saved = QImage::fromData(QByteArray(bmp.data(), qsizetype(bmp.size())), "BMP");
    ASSERT_EQ(saved.size(), QSize(30, 20));
    EXPECT_EQ(saved.pixel(10, 10), qRgb(220, 0, 0));
    EXPECT_EQ(saved.pixel(0, 0), qRgb(255, 255, 255));  // the ground turned white
    EXPECT_EQ(g.editoi.File1, std::vector<std::string>{"Oma auto.bmp"});

    // Repainted in a paint program, then loaded as the car's picture.
    QImage painted = saved.convertToFormat(QImage::Format_RGB32);
    painted.setPixel(10, 10, qRgb(0, 0, 200));
    QByteArray out;
    QBuffer buffer(&out);
    buffer.open(QIODevice::WriteOnly);
    painted.save(&buffer, "BMP");
    dir.write("Oma auto.bmp", std::string(out.constData(), std::size_t(out.size())));
    PreviewPicture(cx, "Oma auto.bmp", codec);
    EXPECT_EQ(g.editoi.autokuva, "/Oma auto.bmp");
    ImportCarPicture(cx, codec);
    EXPECT_TRUE(host.messages.empty());
    EXPECT_EQ(g.Vorsti.Auto, "/Oma auto.bmp");
    EXPECT_EQ(g.Kauppa.Auto, "/Oma auto.bmp");
}

// A repainted body comes back flat on white: the white that reaches the
// edges is the ground and goes clear, the white stripe inside the car stays,
// and a picture whose corners differ is left whole.
TEST(PlayersBitmaps, TheGroundAroundTheCarGoesClear) {
    QImage body(12, 8, QImage::Format_RGB32);
    body.fill(Qt::white);
    for (int y = 2; y < 6; ++y)
        for (int x = 2; x < 10; ++x) body.setPixel(x, y, qRgb(0, 0, 200));
    body.setPixel(5, 3, qRgb(255, 255, 255));  // a white stripe inside
    const QImage clear = WithClearBackground(body);
    EXPECT_EQ(qAlpha(clear.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(clear.pixel(11, 7)), 0);
    EXPECT_EQ(qAlpha(clear.pixel(1, 4)), 0);
    EXPECT_EQ(clear.pixel(5, 3), qRgba(255, 255, 255, 255));
    EXPECT_EQ(clear.pixel(3, 3), qRgba(0, 0, 200, 255));

    body.setPixel(11, 7, qRgb(0, 0, 200));  // the car reaches a corner
    const QImage whole = WithClearBackground(body);
    EXPECT_EQ(qAlpha(whole.pixel(0, 0)), 255);
    EXPECT_TRUE(WithClearBackground(QImage()).isNull());
}

TEST_F(QtCarPictures, OnlyWholeBitmapsWithinTheCapsPass) {
    QImage small(8, 6, QImage::Format_RGB32);
    small.fill(Qt::green);
    struct Case {
        const char* what;
        std::string bytes;
        CarPictureVerdict verdict;
    };
    const std::string whole = test::BmpBytes(8, 6);
    const Case cases[] = {
        {"whole", whole, CarPictureVerdict::Ok},
        {"top down", test::BmpBytes(8, -6), CarPictureVerdict::Ok},
        {"largest", test::BmpBytes(2000, 1), CarPictureVerdict::Ok},
        {"png named .bmp", Png(small), CarPictureVerdict::NotPicture},
        {"pixels cut off", whole.substr(0, 70), CarPictureVerdict::NotPicture},
        {"header only, claims 40 x 40", test::BmpHeaderOnly(40, 40), CarPictureVerdict::NotPicture},
        {"2000 x 2000: over 4 MB saved plain", test::BmpHeaderOnly(2000, 2000),
         CarPictureVerdict::TooLarge},
        {"one pixel too wide", test::BmpBytes(2001, 1), CarPictureVerdict::TooLarge},
        {"claims 60000 x 60000", test::BmpHeaderOnly(60000, 60000), CarPictureVerdict::TooLarge},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(CheckCarPicture(c.bytes, codec), c.verdict);
    }
    // The decoder keeps its own caps, whatever the header check said.
    EXPECT_FALSE(codec.DecodesAsBmp(test::BmpHeaderOnly(60000, 60000)));
    EXPECT_FALSE(codec.EncodeBmp(test::BmpHeaderOnly(60000, 60000)));
    EXPECT_FALSE(codec.EncodeBmp("no picture at all"));
}

// A damaged bitmap can decode to pixels that name colours past the colour
// table (tests/fuzz/regressions/car_picture holds one): Qt would read past
// the table drawing it. The table is filled out first, the extra colours
// clear.
TEST_F(QtCarPictures, PixelsPastTheColourTableGetAColourOfTheirOwn) {
    QImage indexed(2, 1, QImage::Format_Indexed8);
    indexed.setColorTable({qRgb(0, 0, 255), qRgb(255, 0, 0)});
    // Qt's own setPixel refuses such an index; a decoder writes it as is.
    indexed.fill(0);
    indexed.scanLine(0)[1] = 250;
    const QImage safe = WithWholeColourTable(indexed);
    ASSERT_EQ(safe.colorCount(), 256);
    EXPECT_EQ(safe.pixel(0, 0), qRgb(0, 0, 255));
    EXPECT_EQ(qAlpha(safe.pixel(1, 0)), 0);

    QImage mono(1, 1, QImage::Format_Mono);
    mono.setColorTable({qRgb(0, 0, 0)});
    EXPECT_EQ(WithWholeColourTable(mono).colorCount(), 2);
    QImage rgb(1, 1, QImage::Format_RGB32);
    EXPECT_EQ(WithWholeColourTable(rgb).colorCount(), 0);
}

}  // namespace
}  // namespace vorsti
