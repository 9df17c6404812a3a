// The pictures the screens share: kept once read, let go of when a screen
// says so.
#include "ui/common/pictures.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>

#include "temp_folder.h"

namespace vorsti {
namespace {

std::string Png(QColor colour) {
    QImage image(4, 3, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes.toStdString();
}

QRgb Colour(const QPixmap& pm) { return pm.toImage().pixel(0, 0); }

TEST(Pictures, AForgottenPictureIsLetGoOfAndReadAgain) {
    test::TempFolder dir;
    const Folder folder = dir.folder();
    dir.write("kuvat/tausta.png", Png(Qt::red));
    const QPixmap first = LoadPicture(folder, "/kuvat/tausta.png");
    ASSERT_FALSE(first.isNull());
    EXPECT_EQ(Colour(first), QColor(Qt::red).rgb());

    // Kept: the file changing on the disk does not change what is shown.
    dir.write("kuvat/tausta.png", Png(Qt::blue));
    EXPECT_EQ(Colour(LoadPicture(folder, "/kuvat/tausta.png")), QColor(Qt::red).rgb());
    EXPECT_FALSE(first.isDetached()) << "the kept picture is not shared";

    ForgetPicture(folder, "/kuvat/tausta.png");
    // Nothing holds the forgotten picture but this test (Qt's own pixmap
    // cache neither): its memory goes once the last screen lets go.
    EXPECT_TRUE(first.isDetached());
    EXPECT_EQ(Colour(LoadPicture(folder, "/kuvat/tausta.png")), QColor(Qt::blue).rgb());
}

// A damaged or missing file is the empty picture, and stays so.
TEST(Pictures, ADamagedPictureIsEmpty) {
    test::TempFolder dir;
    const Folder folder = dir.folder();
    dir.write("kuvat/rikki.png", "\x89PNG\r\n\x1a\n not a picture");
    EXPECT_TRUE(LoadPicture(folder, "/kuvat/rikki.png").isNull());
    EXPECT_TRUE(LoadPicture(folder, "/kuvat/rikki.png").isNull());
    EXPECT_TRUE(LoadPicture(folder, "/kuvat/puuttuu.png").isNull());
    ForgetPicture(folder, "/kuvat/puuttuu.png");
}

}  // namespace
}  // namespace vorsti
