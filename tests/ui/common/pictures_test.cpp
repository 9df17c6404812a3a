// The pictures the screens share: kept once read, let go of when a screen
// says so.
#include "ui/common/pictures.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QCoreApplication>
#include <QImage>

#include "platform/decoded_picture.h"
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

// The start screen's background: decoded the first time and a copy of its
// pixels written once the event loop is free; read from that copy next time,
// unless the picture has changed since.
TEST(Pictures, AKeptDecodedPictureIsReadFromItsCopyWhileItsFileIsUnchanged) {
    test::TempFolder dir;
    const Folder folder = dir.folder();
    dir.write("kuvat/alku.png", Png(Qt::red));
    const std::string copy = std::string(kDecodedCopiesFolder) + "/alku.png.kuva";
    EXPECT_EQ(Colour(LoadPictureKeptDecoded(folder, "/kuvat/alku.png")), QColor(Qt::red).rgb());
    EXPECT_FALSE(folder.Exists(copy)) << "written before the event loop was free";
    QCoreApplication::processEvents();
    ASSERT_TRUE(folder.Exists(copy));

    // The copy is what is read: one made to say green for the same file.
    const auto source = SourceOf(dir.path() / "kuvat" / "alku.png");
    ASSERT_TRUE(source.has_value());
    QImage green(4, 3, QImage::Format_RGB32);
    green.fill(Qt::green);
    ASSERT_TRUE(folder.WriteBytes(copy, EncodeDecodedPicture(green, *source)));
    ForgetPicture(folder, "/kuvat/alku.png");
    EXPECT_EQ(Colour(LoadPictureKeptDecoded(folder, "/kuvat/alku.png")), QColor(Qt::green).rgb());

    // A changed picture is decoded again and its copy made again.
    ForgetPicture(folder, "/kuvat/alku.png");
    dir.write("kuvat/alku.png", Png(Qt::blue) + std::string(16, '\0'));
    EXPECT_EQ(Colour(LoadPictureKeptDecoded(folder, "/kuvat/alku.png")), QColor(Qt::blue).rgb());
    QCoreApplication::processEvents();
    const auto now = SourceOf(dir.path() / "kuvat" / "alku.png");
    ASSERT_TRUE(now.has_value());
    const QImage kept = ReadDecodedPictureFile(*folder.Find(copy), *now);
    ASSERT_FALSE(kept.isNull());
    EXPECT_EQ(kept.pixel(0, 0), QColor(Qt::blue).rgb());
}

}  // namespace
}  // namespace vorsti
