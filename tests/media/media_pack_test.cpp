// The default media pack in the built game folder: every file the game names is there
// under a name the game resolves, and each one decodes.
#include <gtest/gtest.h>
#include <libopenmpt/libopenmpt.h>
#include <sndfile.h>

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <cmath>
#include <functional>
#include <optional>

#include "catalogue.h"
#include "game_folder.h"

namespace {

using namespace media_test;

// Builds the paths from short names, with a leading separator and a mix of backslashes and forward
// slashes. They are left in that form on purpose for the tests, since turning them into paths on
// disk is the job of resolve().
QStringList screenPictures() {
    QStringList names = {"sinitausta", "tausta",    "palkki",     "ladataan",   "ladataan2",
                         "kalenteri",  "rahataulu", "visa",       "visa2",      "kiskuri",
                         "asfaltti",   "maailma",   "tilanne",    "spontausta", "ruutulippu",
                         "konehuone",  "säädöt",    "lehti",      "punatausta", "tallitausta",
                         "tekniikka",  "tie",       "taulukko",   "bensa",      "tankki",
                         "ilokaasu",   "mmcup",     "pikkutalli", "pikkuturbo"};
    for (int i = 1; i <= 6; ++i) names << QString("tietausta_%1").arg(i);
    // Each part gets the prefix "pikku", so "kansi" ends up as \kuvat\pikkukansi.jpg. fromUtf8
    // keeps the ä of "perä" intact.
    for (const char* part : {"moottori", "kansi", "nokka", "kaasari", "loota", "perä", "ahdin",
                             "cooler", "pako", "putki", "vanne", "kumi", "imu", "alusta"})
        names << "pikku" + QString::fromUtf8(part);
    QStringList out;
    for (const QString& n : names) out << "\\kuvat\\" + n + ".jpg";
    // A menu entry gives two pictures, its normal look and its lit one. The table's names carry
    // their own extension, so none is added here.
    for (const auto& b : media::kMenu)
        out << "\\kuvat\\valikot\\" + QString::fromUtf8(b.normal)
            << "\\kuvat\\valikot\\" + QString::fromUtf8(b.lit);
    out << "/anim/loppu.jpg"
        << "/anim/alku.jpg";
    // The numbered series must have no gaps: alku1 to alku6, kuva1 to kuva25 and pikku1 to pikku28
    // are each looked for by number.
    for (int i = 1; i <= 6; ++i) out << QString("/anim/alku%1.jpg").arg(i);
    for (int i = 1; i <= 25; ++i) out << QString("/anim/kuva%1.jpg").arg(i);
    for (int i = 1; i <= 28; ++i) out << QString("/anim/pikku%1.jpg").arg(i);
    return out;
}

// Vehicles, sponsors and trophies come from the catalogue tables, so a new row there demands its
// picture here without any change to this list. The remaining names are fixed and must be kept in
// step by hand.
QStringList chosenPictures() {
    QStringList out;
    for (const auto& v : media::kVehicles) out << QString("kuvat/autot/%1.png").arg(v.key);
    for (const auto& s : media::kSponsors) out << QString("kuvat/sponsorit/%1.png").arg(s.control);
    for (const auto& t : media::kTrophies) out << QString("kuvat/pokaalit/%1.png").arg(t.control);
    for (const char* n : {"punanen", "vihree", "musta", "jänis1", "jänis2", "läikkä", "palaset",
                          "analogi", "digitaali", "mittaristo", "nopat", "ratti1", "ratti2"})
        out << "kuvat/kisa/" + QString::fromUtf8(n) + ".png";
    for (const char* n : {"englanti", "usa", "saksa", "ranska", "venäjä"})
        out << "kuvat/maailma/" + QString::fromUtf8(n) + ".png";
    for (int i = 1; i <= 4; ++i) out << QString("kuvat/lehti/kuva%1.png").arg(i);
    for (int i = 1; i <= 3; ++i) out << QString("kuvat/säädöt/paine%1.png").arg(i);
    for (int i = 1; i <= 6; ++i)
        out << QString("kuvat/säädöt/alusta%1.png").arg(i)
            << QString("kuvat/säädöt/kori%1.png").arg(i);
    out << "kuvat/osoitin.png";
    return out;
}

// Seven files of nine names each, which is where the 63 distinct names checked further down come
// from. Changing this list changes that number.
const QStringList kNameFiles = {"/data/divari1.div", "/data/divari2.div", "/data/divari3.div",
                                "/data/Divari4.div", "/data/Divari5.div", "/data/funny.div",
                                "/data/topfuel.div"};

// Failures are collected in a list and reported in one message, so a single run shows the whole
// set of missing names instead of stopping at the first.
TEST(MediaPack, EveryNamedFileAndFolderResolves) {
    QStringList wanted = screenPictures() + chosenPictures();
    for (const QString& s : kSounds) wanted << "/äänet/" + s;
    for (const QString& m : kMusic) wanted << "\\Musa\\" + m;
    wanted << kNameFiles << "/data/musiikki.dat"
           << "/data/mhz.dat"
           << "/Ohjekirja.htm";
    QStringList missing;
    // Resolving is not enough: the result must also be a plain file, so a folder that happens to
    // bear the name still counts as missing.
    for (const QString& w : wanted)
        if (!resolve(w) || !QFileInfo(*resolve(w)).isFile()) missing << w;
    // These two are asked for with a trailing backslash and must resolve to directories, the
    // reverse of the check on files above.
    for (const QString& folder : {QString("\\Data\\Tilanteet\\"), QString("\\Data\\Talli\\")})
        if (!resolve(folder) || !QFileInfo(*resolve(folder)).isDir()) missing << folder;
    EXPECT_TRUE(missing.isEmpty()) << missing.join(", ").toStdString();
}

// Goes straight to the file system with the exact spelling and leaves resolve() out, so a lenient
// match cannot hide a wrongly written name. The capital in Kauppa1.jpg is told apart only on a
// case-sensitive file system.
TEST(MediaPack, NamesWithUmlautsAreUtf8OnDisk) {
    EXPECT_TRUE(QFile::exists(kGame + QString::fromUtf8("/äänet/räjähdys.wav")));
    EXPECT_TRUE(QFile::exists(kGame + QString::fromUtf8("/kuvat/valikot/työstö1.jpg")));
    // The dealership button keeps its capital K, its highlight does not.
    EXPECT_TRUE(QFile::exists(kGame + "/kuvat/valikot/Kauppa1.jpg"));
    EXPECT_TRUE(QFile::exists(kGame + "/kuvat/valikot/kauppa2.jpg"));
}

TEST(MediaPack, EveryPictureDecodes) {
    QStringList broken;
    for (const QString& name : screenPictures() + chosenPictures()) {
        const auto path = resolve(name);
        // An unresolved name gives the reader an empty path, and the test of path below then
        // short-circuits before any read. read() decodes the whole picture, so a file with a good
        // header and damaged data is caught too.
        QImageReader reader(path.value_or(QString()));
        if (!path || reader.read().isNull()) broken << name;
    }
    EXPECT_TRUE(broken.isEmpty()) << broken.join(", ").toStdString();
}

// Mean brightness from 0 to 255, using qGray's weighting, in which green counts most and blue
// least. The picture must not be null: with no pixels the division is 0.0 / 0, which is not a
// number and fails every comparison.
double meanLuma(const QImage& img) {
    double sum = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) sum += qGray(img.pixel(x, y));
    return sum / (img.width() * img.height());
}

TEST(MediaPack, MenuButtonsFitTheColumnAndLightUp) {
    for (const auto& b : media::kMenu) {
        SCOPED_TRACE(b.control);
        const QImage normal(*resolve(QString("kuvat/valikot/") + QString::fromUtf8(b.normal)));
        const QImage lit(*resolve(QString("kuvat/valikot/") + QString::fromUtf8(b.lit)));
        // Both pictures must have loaded before their brightness is averaged, so these checks end
        // the test instead of letting it go on.
        ASSERT_FALSE(normal.isNull());
        ASSERT_FALSE(lit.isNull());
        EXPECT_EQ(normal.width(), 81);
        // The tolerance of 5 accepts heights from 35 to 45, while the width above is exact.
        EXPECT_NEAR(normal.height(), 40, 5);
        // Equal sizes let the lit picture take the normal one's place without the button shifting
        // or leaving an edge behind.
        EXPECT_EQ(lit.size(), normal.size());
        // The margin is on the 0 to 255 scale: a normal button averaging 90 needs a lit one above
        // 130.
        EXPECT_GT(meanLuma(lit), meanLuma(normal) + 40) << "highlight must be visibly brighter";
    }
}

// How far apart two pictures of one size look: the mean colour distance per pixel,
// transparent pixels counting as black.
double distance(const QImage& a, const QImage& b) {
    // Both pictures must have the same size, because b is read with the bounds of a. The result
    // runs from 0 for equal looks to about 442, the distance between black and white.
    double sum = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            // Premultiplying scales the colours by alpha, so a fully transparent pixel becomes 0,
            // 0, 0 whatever colour is stored under it. Without this, invisible differences would
            // make two identical looking vehicles seem different.
            const QRgb p = qPremultiply(a.pixel(x, y)), q = qPremultiply(b.pixel(x, y));
            sum += std::hypot(qRed(p) - qRed(q), qGreen(p) - qGreen(q), qBlue(p) - qBlue(q));
        }
    return sum / (a.width() * a.height());
}

// Works in two passes: the first checks each vehicle by itself and keeps its picture, the second
// compares the kept pictures with each other.
TEST(MediaPack, VehiclesAreTransparentTopViewsAllDifferent) {
    std::vector<std::pair<QString, QImage>> looks;
    for (const auto& v : media::kVehicles) {
        SCOPED_TRACE(v.key);
        const QImage img(*resolve(QString("kuvat/autot/%1.png").arg(v.key)));
        ASSERT_FALSE(img.isNull());
        EXPECT_TRUE(img.hasAlphaChannel());
        // Background shows through at the corners; the vehicle is taller than wide.
        EXPECT_EQ(qAlpha(img.pixel(0, 0)), 0);
        // Opposite corners are sampled, so a picture with a solid background fails even if one
        // corner happens to be clear.
        EXPECT_EQ(qAlpha(img.pixel(img.width() - 1, img.height() - 1)), 0);
        EXPECT_GE(img.height(), img.width());
        EXPECT_GE(img.height(), 30);
        EXPECT_LE(img.height(), 110);
        EXPECT_LE(img.width(), 60);
        looks.emplace_back(v.key, img.convertToFormat(QImage::Format_ARGB32));
    }
    QStringList twins;
    // Starting j at i + 1 compares each pair once and never a picture with itself.
    for (std::size_t i = 0; i < looks.size(); ++i)
        for (std::size_t j = i + 1; j < looks.size(); ++j) {
            const QImage& a = looks[i].second;
            const QImage& b = looks[j].second;
            // The size test must come first, as distance() needs equal sizes; pictures of
            // different size count as different. If every pixel is off by 8 in each channel the
            // distance is about 13.9 and the two are twins, while 9 in each gives about 15.6 and
            // passes.
            if (a.size() == b.size() && distance(a, b) < 15)
                twins << looks[i].first + "~" + looks[j].first;
        }
    EXPECT_TRUE(twins.isEmpty()) << twins.join(", ").toStdString();
}

TEST(MediaPack, MaskPairsMatchTheirPictures) {
    // Mask: white where the background stays, black under the picture; picture black elsewhere.
    const std::vector<std::pair<QString, QString>> pairs = {
        {"kuvat/kisa/ratti2.png", "kuvat/kisa/ratti1.png"},
        {"kuvat/säädöt/alusta1.png", "kuvat/säädöt/alusta2.png"},
        {"kuvat/säädöt/alusta3.png", "kuvat/säädöt/alusta4.png"},
        {"kuvat/säädöt/alusta5.png", "kuvat/säädöt/alusta6.png"},
        {"kuvat/säädöt/kori1.png", "kuvat/säädöt/kori2.png"},
        {"kuvat/säädöt/kori3.png", "kuvat/säädöt/kori4.png"},
        {"kuvat/säädöt/kori5.png", "kuvat/säädöt/kori6.png"}};
    // The first name of a pair is the mask and the second its picture. The numbering is no guide:
    // ratti2 is a mask, but alusta2 is a picture.
    for (const auto& [maskName, pictureName] : pairs) {
        SCOPED_TRACE(pictureName.toStdString());
        const QImage mask(*resolve(maskName));
        const QImage picture(*resolve(pictureName));
        // The loop walks both pictures by the mask's size, so a mismatch has to end the test here.
        ASSERT_EQ(mask.size(), picture.size());
        int covered = 0, stray = 0, grey = 0;
        for (int y = 0; y < mask.height(); ++y)
            for (int x = 0; x < mask.width(); ++x) {
                // Dropping the alpha byte leaves plain colour, so opaque black, 0xff000000,
                // compares equal to 0. Exact comparison works because PNG is lossless.
                const QRgb m = mask.pixel(x, y) & 0xffffff;
                // Anything other than pure black or pure white counts, colours included, so a mask
                // with softened edges fails.
                if (m != 0 && m != 0xffffff) ++grey;
                if (m == 0)
                    ++covered;
                else if ((picture.pixel(x, y) & 0xffffff) != 0)
                    ++stray;
            }
        EXPECT_EQ(grey, 0);
        EXPECT_EQ(stray, 0) << "picture shows outside its mask";
        // Guards against an empty pair: a white mask with a black picture would pass both checks
        // above. At 100 x 50 pixels, more than 500 must be covered.
        EXPECT_GT(covered, mask.width() * mask.height() / 10);
    }
}

TEST(MediaPack, SoundsAre16BitPcmWithSound) {
    for (const QString& s : kSounds) {
        SCOPED_TRACE(s.toStdString());
        const auto path = resolve("/äänet/" + s);
        ASSERT_TRUE(path);
        const auto wav = readWav(*path);
        ASSERT_TRUE(wav);
        // The container and the sample type are compared as one value, so 16-bit samples in
        // another container fail as well as other sample types in a WAV.
        EXPECT_EQ(wav->info.format, SF_FORMAT_WAV | SF_FORMAT_PCM_16);
        // The sound must last longer than a hundredth of a second, which is more than 441 frames
        // at 44100 Hz.
        EXPECT_GT(wav->info.frames, wav->info.samplerate / 100);
        // The comparison is by magnitude, but the sample found keeps its sign, so its absolute
        // value is taken again below. abs works on int here, which lets -32768 become 32768
        // without overflow.
        const short peak =
            *std::max_element(wav->frames.begin(), wav->frames.end(),
                              [](short a, short b) { return std::abs(a) < std::abs(b); });
        EXPECT_GT(std::abs(peak), 10000) << "too quiet";
    }
}

TEST(MediaPack, LoopsJoinWithoutAClick) {
    for (const QString& s : kLoops) {
        SCOPED_TRACE(s.toStdString());
        const auto wav = readWav(*resolve("/äänet/" + s));
        ASSERT_TRUE(wav);
        const auto& f = wav->frames;
        // The jump from the last sample to the first is no bigger than the usual step inside.
        double usual = 0;
        // Finds the largest step between neighbouring samples. If that is 300, a loop ending on
        // 1200 and starting on 1000 passes with its jump of 200, and one starting on 800 fails.
        for (std::size_t i = 1; i < f.size(); ++i)
            usual = std::max(usual, double(std::abs(f[i] - f[i - 1])));
        EXPECT_LE(std::abs(f.front() - f.back()), usual);
        EXPECT_GE(wav->info.frames, wav->info.samplerate / 2)
            << "a loop shorter than half a second drones";
    }
}

TEST(MediaPack, MusicModulesPlayAMinuteOrMoreAndDiffer) {
    // Holds a hash of each module's bytes. Two copies of one tune under different names fall
    // together, which leaves the set smaller than kMusic at the end.
    QSet<QByteArray> seen;
    for (const QString& m : kMusic) {
        SCOPED_TRACE(m.toStdString());
        const auto path = resolve("\\Musa\\" + m);
        ASSERT_TRUE(path);
        const QByteArray bytes = readAll(*path);
        // The null arguments leave out the optional log and error callbacks, the error details and
        // the initial settings. Failure shows only as a null module, which is checked before any
        // other call uses it.
        openmpt_module* mod = openmpt_module_create_from_memory2(
            bytes.constData(), std::size_t(bytes.size()), nullptr, nullptr, nullptr, nullptr,
            nullptr, nullptr, nullptr);
        ASSERT_NE(mod, nullptr);
        EXPECT_GE(openmpt_module_get_duration_seconds(mod), 60.0);
        // It makes sound, not just silence.
        std::vector<float> buffer(44100);
        // Ten seconds in skips a quiet opening. The buffer then takes one second, 44100 frames at
        // 44100 Hz.
        openmpt_module_set_position_seconds(mod, 10.0);
        // The library may deliver fewer frames than asked for, so the peak is searched in the
        // first got samples only. Full scale is 1.0, which puts the threshold at a twentieth of
        // it.
        const std::size_t got =
            openmpt_module_read_float_mono(mod, 44100, buffer.size(), buffer.data());
        float peak = 0;
        for (std::size_t i = 0; i < got; ++i) peak = std::max(peak, std::abs(buffer[i]));
        EXPECT_GT(peak, 0.05f);
        // The module is owned here and must be freed by hand. The checks since its creation are
        // EXPECTs for that reason: an ASSERT would return early and leak it.
        openmpt_module_destroy(mod);
        seen.insert(QCryptographicHash::hash(bytes, QCryptographicHash::Sha1));
    }
    EXPECT_EQ(seen.size(), kMusic.size());
}

TEST(MediaPack, NameFilesHoldNineCodePageNamesWithCrLf) {
    // An initial, a dot, a capitalised surname in Finnish letters, then " - " and some text that
    // does not start with a space, as in "A.Bcd - x".
    const QRegularExpression form(QString::fromUtf8("^[A-ZÄÖÅ]\\.[A-ZÄÖÅ][a-zäöå]+ - \\S.*$"));
    QSet<QString> all;
    for (const QString& f : kNameFiles) {
        SCOPED_TRACE(f.toStdString());
        const auto path = resolve(f);
        ASSERT_TRUE(path);
        const QByteArray bytes = readAll(*path);
        // The file must end in CR LF before the last two bytes are cut off below, or the cut would
        // take part of a name.
        ASSERT_TRUE(bytes.endsWith("\r\n"));
        EXPECT_FALSE(bytes.contains("\r\n\r\n"));
        // With the final CR LF gone, "a\r\nb\r\n" splits into "a\r" and "b". So each line but the
        // last still carries its CR, and there is no empty line at the end.
        const QList<QByteArray> lines = bytes.chopped(2).split('\n');
        ASSERT_EQ(lines.size(), 9);
        for (const QByteArray& raw : lines) {
            const QByteArray line = raw.endsWith('\r') ? raw.chopped(1) : raw;
            // The last line is recognised by its address, which works because the loop variable is
            // a reference into the list. Comparing contents could confuse it with an equal line.
            EXPECT_TRUE(raw.endsWith('\r') || &raw == &lines.back()) << "bare LF";
            const QString name =
                QString::fromLatin1(line);  // single-byte: ä and ö are 0xE4 and 0xF6
            EXPECT_TRUE(form.match(name).hasMatch()) << name.toStdString();
            // In UTF-8 the letters ä, ö and å, small or capital, all start with the byte 0xC3. The
            // pattern above accepts anything after the dash, so a wrongly encoded letter there
            // would slip through without this.
            EXPECT_FALSE(line.contains("\xC3")) << "UTF-8 leaked into a code-page file";
            all.insert(name);
        }
    }
    // Seven files of nine names make 63. A name repeated within a file or between two files is
    // stored once and lowers the count.
    EXPECT_EQ(all.size(), 63) << "every driver has his own name";
}

TEST(MediaPack, ManualIsSelfContainedAndCoversTheGame) {
    const QString html = QString::fromUtf8(readAll(*resolve("/Ohjekirja.htm")));
    ASSERT_FALSE(html.isEmpty());
    // The tag is left open so that attributes such as a language may follow it.
    EXPECT_TRUE(html.contains("<html"));
    // No outside resources: no images, scripts, style sheets or web links.
    for (const char* outside : {"<img", "<script", "<link", "src=", "http:", "https:", "url("})
        EXPECT_FALSE(html.contains(outside, Qt::CaseInsensitive)) << outside;
    // These are matched with their exact case, unlike the outside resources above, so the manual
    // has to spell the keys and screens this way.
    for (const char* topic : {"Välilyönti", "Ylänuoli", "Ctrl", "Esc", "pokaali", "Autokauppa",
                              "Tekniikka", "Säädöt", "Sponsorit", "Varttimaili", "läpäisty"})
        EXPECT_TRUE(html.contains(QString::fromUtf8(topic))) << topic;
}

// Percentage of the area's pixels that pass the test, rounded down. The area must lie within the
// picture. An empty area gives 0, since the divisor is kept at 1 or more.
int shareOf(const QImage& img, const std::function<bool(QRgb)>& test, const QRect& area) {
    int hits = 0;
    // QRect's bottom() and right() are the last row and column inside the area, hence <= in both
    // loops.
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) hits += test(img.pixel(x, y));
    return 100 * hits / std::max(1, area.width() * area.height());
}

// Strong red and green with weak blue. The limit on blue is what keeps white out: 255, 215, 0
// passes and 255, 255, 255 does not.
bool titleYellow(QRgb c) { return qRed(c) > 190 && qGreen(c) > 160 && qBlue(c) < 140; }

TEST(MediaPack, ChequeredFlagIsBlackAndWhite) {
    const QImage flag(*resolve("kuvat/ruutulippu.jpg"));
    ASSERT_FALSE(flag.isNull());
    const int dark = shareOf(
        flag, [](QRgb c) { return qGray(c) < 50; }, flag.rect());
    const int light = shareOf(
        flag, [](QRgb c) { return qGray(c) > 200; }, flag.rect());
    // Black and white must each fill 35 percent, which leaves at most 30 for the greys between,
    // such as blurred edges of the squares. The saturation check below then rules out a tinted
    // flag.
    EXPECT_GE(dark, 35) << "% black";
    EXPECT_GE(light, 35) << "% white";
    EXPECT_LE(shareOf(
                  flag, [](QRgb c) { return QColor(c).hsvSaturation() > 40; }, flag.rect()),
              1);
}

TEST(MediaPack, LoadingTitleIsNotUnderTheProgressBar) {
    // The start screen's loading box is 260 x 110 and shows ladataan.jpg; the bar's trough
    // at (20, 24), 220 x 30, shows ladataan2.jpg over it.
    const QImage box(*resolve("kuvat/ladataan.jpg"));
    const QImage trough(*resolve("kuvat/ladataan2.jpg"));
    // A picture that failed to load has size 0 x 0, so this check catches that case too.
    ASSERT_EQ(box.size(), QSize(260, 110)) << "drawn at the box's size, never stretched";
    ASSERT_EQ(trough.size(), QSize(220, 30));
    // Covers rows 24 to 53. The area checked for the title is rows 0 to 23, so the two meet
    // without overlapping.
    const QRect underTheBar(20, 24, 220, 30);
    EXPECT_GE(shareOf(box, titleYellow, QRect(0, 0, 260, 24)), 2) << "the title above the bar";
    // Because the share is rounded down, 0 means under one percent: of these 6600 pixels, up to 65
    // stray ones still pass.
    EXPECT_EQ(shareOf(box, titleYellow, underTheBar), 0);
    EXPECT_EQ(shareOf(trough, titleYellow, trough.rect()), 0) << "the trough is plain";
}

TEST(MediaPack, DealershipYardLineRunsAboveTheCounter) {
    // The dealership is the picture's size; its counter of panels starts at y = 392.
    const QImage yard(*resolve("kuvat/asfaltti.jpg"));
    ASSERT_EQ(yard.size(), QSize(794, 578));
    auto yellow = [](QRgb c) { return qRed(c) > 150 && qGreen(c) > 130 && qBlue(c) < 90; };
    int lineRows = 0;
    // Looks at one row at a time and takes it as part of the line when its share is at least 51
    // after rounding down, which is 405 of the 794 pixels.
    for (int y = 0; y < yard.height(); ++y)
        if (shareOf(yard, yellow, QRect(0, y, yard.width(), 1)) > 50) {
            ++lineRows;
            EXPECT_LT(y, 392) << "the yellow line runs through the counter";
        }
    // Without this, a picture with no yellow line at all would pass, as the check on y would never
    // run.
    EXPECT_GE(lineRows, 3);
}

TEST(MediaPack, WorldCupMapHasItsFlagsOnLandAndTheCupWithoutABox) {
    // The world map screen shows the map over its top 675 x 280 pixels and the flags, 30 x 18,
    // at its places of them (twips); the middle of each must be land, green over blue.
    QImage map(*resolve("kuvat/maailma.jpg"));
    ASSERT_FALSE(map.isNull());
    // Stretched to the screen's size without keeping its proportions, so that a pixel in the map
    // is the same pixel on the screen.
    map = map.scaled(675, 280, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const struct {
        const char* flag;
        int x, y;
    } flags[] = {{"Englanti", 4440, 1680},
                 {"USA", 1920, 2400},
                 {"Saksa", 4920, 1800},
                 {"Ranska", 4440, 2040},
                 {"Venäjä", 6240, 1560}};
    for (const auto& f : flags) {
        // A pixel is 15 twips, and 15 and 9 are half of the flag's 30 x 18. For Saksa this gives
        // 4920 / 15 + 15 = 343 and 1800 / 15 + 9 = 129.
        const QRgb c = map.pixel(f.x / 15 + 15, f.y / 15 + 9);
        EXPECT_GT(qGreen(c), qBlue(c) + 30) << f.flag << " is in the sea";
    }
    // The world championship's cup stands on the map itself.
    const QImage cup(*resolve("kuvat/mmcup.jpg"));
    ASSERT_FALSE(cup.isNull());
    // JPEG has no alpha channel, so despite its .jpg name the file has to hold another format, one
    // that Qt recognises by its contents.
    ASSERT_TRUE(cup.hasAlphaChannel());
    for (const QPoint corner :
         {QPoint(0, 0), QPoint(cup.width() - 1, 0), QPoint(0, cup.height() - 1),
          QPoint(cup.width() - 1, cup.height() - 1)})
        EXPECT_EQ(qAlpha(cup.pixel(corner)), 0);
}

TEST(MediaPack, DesktopIconAtEachSize) {
    for (int size : {48, 128, 256}) {
        SCOPED_TRACE(size);
        // The second placeholder appears twice and both are filled by one arg(), so 48 gives the
        // folder 48x48.
        const QImage icon(
            QString("%1/hicolor/%2x%2/apps/vorsti.png").arg(VORSTI_ICON_DIR).arg(size));
        ASSERT_EQ(icon.size(), QSize(size, size));
        ASSERT_TRUE(icon.hasAlphaChannel());
        EXPECT_EQ(qAlpha(icon.pixel(0, 0)), 0) << "rounded corners show the desktop";
        EXPECT_EQ(qAlpha(icon.pixel(size / 2, size / 2)), 255);
        // The V: bright yellow over a tenth of the middle row at least.
        EXPECT_GE(shareOf(icon, titleYellow, QRect(0, size / 2, size, 1)), 10);
    }
}

// Every folder the manual names is spelt as it is on disk as far as the pack makes it (the
// game makes the rest, such as the time slips' folder, when first needed), and saved games
// and garage files have that one place only.
TEST(MediaPack, ManualNamesTheFoldersAsTheyAreOnDisk) {
    const QString html = QString::fromUtf8(readAll(*resolve("/Ohjekirja.htm")));
    // Collects the folders marked as code that start with Data and a slash or backslash. The
    // capture leaves out the tags.
    const QRegularExpression code(QStringLiteral("<code>(Data[/\\\\][^<]+)</code>"));
    QStringList named;
    for (const auto& m : code.globalMatch(html)) named << m.captured(1);
    // Proves that the pattern found something; with an empty list the loop below would check
    // nothing and pass.
    for (const char* packed : {"Data/Tilanteet", "Data/Talli"}) EXPECT_TRUE(named.contains(packed));
    for (const QString& folder : named) {
        SCOPED_TRACE(folder.toStdString());
        // Walks down from the game folder one part at a time, comparing each with the names the
        // directory really lists. Asking whether the path exists would not show wrong case on a
        // file system that ignores it.
        QString at = kGame;
        for (const QString& part : folder.split('/')) {
            const QStringList there = QDir(at).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
            const bool spelt = there.contains(part);
            // Passes when the part is there exactly as written or not there in any case. With
            // "data" on disk and "Data" in the manual it fails.
            EXPECT_TRUE(spelt || !std::any_of(there.begin(), there.end(),
                                              [&](const QString& e) {
                                                  return e.compare(part, Qt::CaseInsensitive) == 0;
                                              }))
                << "spelt differently";
            // A part that is not on disk has nothing below it to compare, so the walk ends here.
            if (!spelt) break;
            at += "/" + part;
        }
    }
    // Counts the top folders called data in any mix of case that contain the subfolder. If Data
    // and data both held Talli the count would be 2, and files could end up in either.
    for (const QString& folder : {QString("Data/Tilanteet"), QString("Data/Talli")}) {
        int places = 0;
        for (const QString& top : QDir(kGame).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
            if (top.compare("data", Qt::CaseInsensitive) == 0 &&
                QFileInfo(kGame + "/" + top + "/" + folder.section('/', 1)).isDir())
                ++places;
        EXPECT_EQ(places, 1) << folder.toStdString();
    }
}

TEST(MediaPack, GeneratorWritesTheSameBytesEveryRun) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QProcess run;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Lets the generator use Qt's drawing on a machine without a display.
    env.insert("QT_QPA_PLATFORM", "offscreen");
    run.setProcessEnvironment(env);
    run.start(VORSTI_MEDIA_GENERATOR, {dir.path(), VORSTI_MANUAL_SOURCE});
    ASSERT_TRUE(run.waitForFinished(120000));
    ASSERT_EQ(run.exitCode(), 0) << run.readAllStandardError().toStdString();

    // The defaults of the two settings files; the game folder's copies may
    // hold what the player chose since.
    EXPECT_EQ(readAll(dir.path() + "/data/musiikki.dat"), QByteArray("1\r\n1\r\n1\r\n"));
    EXPECT_EQ(readAll(dir.path() + "/data/mhz.dat"), QByteArray("2\r\n"));
    // A second run over an existing pack leaves the player's settings alone.
    const QByteArray chosen("0\r\n1\r\n0\r\n");
    {
        // The inner scope closes the file, which writes it out before the second run starts. The
        // chosen values differ from the defaults in the first and third line, so a rewrite would
        // show.
        QFile f(dir.path() + "/data/musiikki.dat");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(chosen);
    }
    QProcess again;
    again.setProcessEnvironment(env);
    again.start(VORSTI_MEDIA_GENERATOR, {dir.path(), VORSTI_MANUAL_SOURCE});
    ASSERT_TRUE(again.waitForFinished(120000));
    ASSERT_EQ(again.exitCode(), 0);
    EXPECT_EQ(readAll(dir.path() + "/data/musiikki.dat"), chosen);

    QStringList different;
    int compared = 0;
    // Walks the fresh pack, not the game folder, so extra files that exist only in the game folder
    // are not reported. It comes after both runs, so it compares what the second one left behind.
    QDirIterator it(dir.path(), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString fresh = it.next();
        const QString relative = QDir(dir.path()).relativeFilePath(fresh);
        // The settings files are skipped, since the game folder's copies may rightly differ.
        if (relative.endsWith(".dat")) continue;
        const QString built = kGame + "/" + relative;
        ++compared;
        if (readAll(fresh) != readAll(built)) different << QDir(dir.path()).relativeFilePath(fresh);
    }
    // An empty or half-written pack would have few files to differ, so a minimum number of
    // comparisons is required as well.
    EXPECT_GT(compared, 300);
    EXPECT_TRUE(different.isEmpty()) << different.join(", ").toStdString();
}

}  // namespace
