// How the screens look in the game's own letter: every caption whole inside
// its box and its screen, and the pieces that belong together lying together.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <vector>

#include "game/cars/edit.h"
#include "game/shell/tilasto.h"
#include "game/shell/vorsti.h"
#include "game/tuning/saadot.h"
#include "game/tuning/tekniikka.h"
#include "platform/app_setup.h"
#include "screen_fixture.h"

namespace vorsti {
namespace {

// The game's letter for as long as a test's widgets live: set before the
// stage is made, whose screens take it from the stage.
struct GameLetter {
    // The member below is initialised before this body runs, so saved already holds the earlier
    // font when the game's own is set.
    GameLetter() { QApplication::setFont(GameFont()); }
    ~GameLetter() { QApplication::setFont(saved); }
    QFont saved = QApplication::font();
};

// The order of the bases matters. GameLetter is built before ScreenTest, so the font is in place
// when the stage is made, and it is destroyed after ScreenTest, so the old font returns only once
// that base is gone.
class Look : private GameLetter, public test::ScreenTest {
protected:
    // Writes the picture files first and then shows the hub, so the screens find them on disk when
    // they are built. Two sizes are relied on later: the car's 33 by 49 in the sticker test and
    // the cup's 48 by 48 in the world cup test.
    void SetUp() override {
        random.fallback = 0.5;
        picture("kuvat/autot/Picture2.png", QSize(33, 49), QColor(60, 200, 90));
        picture("kuvat/sponsorit/Picture53.png", QSize(32, 16), QColor(20, 40, 160));
        // The garage panel's grey, as the game's own picture has it.
        picture("kuvat/tallitausta.jpg", QSize(449, 273), QColor(118, 118, 114));
        picture("kuvat/mmcup.jpg", QSize(48, 48), QColor(230, 190, 60));
        hub = showHub([](GameRecord& g) {
            g.Alku.Tehosteet = 0;
            g.Vorsti.talli2Background = "/kuvat/tallitausta.jpg";
        });
        ASSERT_NE(hub, nullptr);
    }

    // Writes a one-colour picture under the test's own folder, making the folders on the way. It
    // returns void because ASSERT_TRUE needs that, and a failed save leaves only this function, so
    // SetUp carries on after it.
    void picture(const std::string& rel, QSize size, QColor colour) {
        QImage img(size, QImage::Format_ARGB32);
        img.fill(colour);
        // The path must have no leading slash here, unlike the paths in the record: joining an
        // absolute path would replace the test folder instead of extending it.
        const auto path = dir.path() / rel;
        std::filesystem::create_directories(path.parent_path());
        ASSERT_TRUE(
            img.save(QString::fromStdString(path.string()), rel.ends_with(".png") ? "PNG" : "JPG"));
    }

    // Each caption on a built screen that is cut short by its box or by the
    // screen's edge, with what is wrong.
    QStringList clippedCaptions() {
        QStringList out;
        for (Screen* s : session.screens()) {
            for (QWidget* w : s->findChildren<QWidget*>()) {
                // isVisibleTo asks whether the widget would show if its screen did, so captions on
                // screens that are closed at the moment are measured too. Widgets without a name
                // are passed over, since a report could not point to them.
                if (w->objectName().isEmpty() || !w->isVisibleTo(s)) continue;
                QString text;
                int need = 0, room = 0;
                if (auto* l = qobject_cast<QLabel*>(w)) {
                    // A wrapped or rich text has no single line width to compare with its box. The
                    // continue also takes such a label out of the edge check below.
                    if (l->wordWrap() || l->textFormat() == Qt::RichText) continue;
                    text = l->text();
                    // The widest line decides. A label holding only a picture has no text, ends
                    // with a need of 0 and is dropped at the empty text check.
                    for (const QString& line : text.split('\n'))
                        need = std::max(need, l->fontMetrics().horizontalAdvance(line));
                    room = l->contentsRect().width();
                } else if (qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w)) {
                    text = static_cast<QAbstractButton*>(w)->text();
                    // The size hint counts the indicator and its gap as well as the words, so it
                    // is set against the full width of the widget.
                    need = w->sizeHint().width();
                    room = w->width();
                } else if (auto* b = qobject_cast<QPushButton*>(w); b && !b->isFlat()) {
                    // A flat button is a picture; its words only stand in for a missing one.
                    text = b->text();
                    // Six pixels are added to the widest line: words 40 px wide need 46, so a
                    // button 46 wide passes and one 45 wide is reported.
                    for (const QString& line : text.split('\n'))
                        need = std::max(need, b->fontMetrics().horizontalAdvance(line) + 6);
                    room = b->width();
                }
                // This also drops every widget that matched no branch above, flat buttons among
                // them, because text was never filled in.
                if (text.isEmpty()) continue;
                // A widget may lie inside a panel, so its corner is carried over to the screen's
                // coordinates before it is compared with the screen's rectangle.
                const QRect onScreen(w->mapTo(s, QPoint()), w->size());
                if (need > room)
                    out << QString("%1.%2 needs %3 of %4 px")
                               .arg(s->objectName(), w->objectName())
                               .arg(need)
                               .arg(room);
                // This check is separate from the width check, so one widget can be listed twice.
                if (!s->rect().contains(onScreen))
                    out << s->objectName() + "." + w->objectName() + " is past the screen's edge";
            }
        }
        return out;
    }

    Screen* hub = nullptr;
};

// The car, the cheat mark and the sticker are set first so that the garage panel is measured with
// them in the record. The captions are gathered twice, as the panels opened later may show widgets
// that were hidden the first time.
TEST_F(Look, EveryCaptionFitsItsBoxAndItsScreen) {
    session.act([](Context& cx) {
        cx.g.Vorsti.Auto = "Picture2";
        cx.g.Vorsti.Huijari = true;
        cx.g.Vorsti.tarra = "/kuvat/sponsorit/Picture53.png";
    });
    session.act(OpenGaragePanel);
    QStringList clipped = clippedCaptions();
    EXPECT_TRUE(clipped.isEmpty()) << "garage panel up: " << clipped.join(", ").toStdString();
    session.act(OpenTekniikka);
    session.act(OpenSäädöt);
    clipped = clippedCaptions();
    EXPECT_TRUE(clipped.isEmpty()) << "settings up: " << clipped.join(", ").toStdString();
}

// The label right above a control, overlapping it across, or null.
QLabel* CaptionAbove(QWidget* screen, QWidget* control) {
    for (QLabel* l : screen->findChildren<QLabel*>()) {
        if (l == control || l->text().isEmpty() || !l->isVisibleTo(screen)) continue;
        // Both rectangles are in the coordinates of each widget's own parent, so the comparison
        // holds for a label and a control that share one.
        const QRect c = l->geometry(), g = control->geometry();
        // QRect's bottom is the last row inside, hence the extra 1. A caption at y 10 and 12 high
        // has its bottom at 21: a control at 22 gives a gap of 0, one at 26 gives 4 and still
        // counts, one at 27 gives 5 and does not.
        const int gap = g.top() - c.bottom() - 1;
        if (gap >= 0 && gap <= 4 && c.left() < g.right() && g.left() < c.right()) return l;
    }
    return nullptr;
}

TEST_F(Look, TheTimingBarAndBothClearancesAreCaptioned) {
    session.act([](Context& cx) { cx.g.Vorsti.Auto = "Picture2"; });
    session.act(OpenSäädöt);
    Screen* settings = screenNamed(QString::fromUtf8("Säädöt"));
    ASSERT_NE(settings, nullptr);
    for (const char* name : {"jakaja", "maavara1", "maavara2"}) {
        QWidget* w = control<QWidget>(settings, name);
        ASSERT_NE(w, nullptr);
        EXPECT_NE(CaptionAbove(settings, w), nullptr) << name;
    }
}

// WCAG contrast of two colours, 1 to 21.
double Contrast(QColor a, QColor b) {
    // Relative luminance: each channel, from 0 to 1, is made linear and then weighted. The weights
    // add up to 1, so white gives 1 and black 0.
    const auto lum = [](QColor c) {
        const auto lin = [](double v) {
            return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * lin(c.redF()) + 0.7152 * lin(c.greenF()) + 0.0722 * lin(c.blueF());
    };
    const double x = lum(a), y = lum(b);
    // Putting the lighter colour on top makes the order of the arguments irrelevant. White on
    // black gives 1.05 / 0.05 = 21, and two equal colours give 1.
    return (std::max(x, y) + 0.05) / (std::min(x, y) + 0.05);
}

TEST_F(Look, TheCheatMarkReadsOnTheGaragePanel) {
    session.act([](Context& cx) { cx.g.Vorsti.Huijari = true; });
    session.act(OpenGaragePanel);
    auto* panel = control<QWidget>(hub, "talli2");
    auto* mark = control<QLabel>(hub, "Huijari");
    ASSERT_TRUE(panel && mark && mark->isVisible());
    // The panel is grabbed, not the mark, so that the panel's picture behind the letters is in the
    // shot.
    const QImage shot = panel->grab(mark->geometry()).toImage();
    // The middle of the colours is the ground; the colour farthest from it, the letters.
    std::vector<int> r, g, b;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x) {
            const QColor c = shot.pixelColor(x, y);
            r.push_back(c.red());
            g.push_back(c.green());
            b.push_back(c.blue());
        }
    // The median of one channel, which is the ground's value as long as the letters cover less
    // than half of the shot. It reorders the vector in place, so afterwards the three vectors no
    // longer match pixel for pixel; each needs at least one value.
    const auto middle = [](std::vector<int>& v) {
        std::nth_element(v.begin(), v.begin() + v.size() / 2, v.end());
        return v[v.size() / 2];
    };
    const QColor ground(middle(r), middle(g), middle(b));
    // Starting from the ground means that a mark with no visible letters ends with a contrast of 1
    // and fails. Smoothed edge pixels lie between the two colours, so the farthest one is taken
    // from the body of a stroke.
    QColor ink = ground;
    double farthest = 0;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x) {
            const QColor c = shot.pixelColor(x, y);
            const double d = std::hypot(c.red() - ground.red(), c.green() - ground.green(),
                                        c.blue() - ground.blue());
            if (d > farthest) farthest = d, ink = c;
        }
    // 4.5 is the WCAG AA minimum for text of normal size.
    EXPECT_GE(Contrast(ink, ground), 4.5)
        << ink.name().toStdString() << " on " << ground.name().toStdString();
}

TEST_F(Look, TheStickerSitsOnTheCarItDecorates) {
    session.act([](Context& cx) {
        cx.g.Vorsti.Auto = "Picture2";
        cx.g.Vorsti.tarra = "/kuvat/sponsorit/Picture53.png";
    });
    session.act(OpenGaragePanel);
    auto* car = control<QLabel>(hub, "Auto");
    auto* sticker = control<QLabel>(hub, "tarra");
    ASSERT_TRUE(car && sticker && sticker->isVisible());
    // The label can be larger than its picture, so the sticker is held against the picture's own
    // rectangle, centred in the label, and not against the label's box.
    QRect drawn(QPoint(), car->pixmap().size());
    // Shows that the car is drawn from the file SetUp wrote and at its natural size; the rectangle
    // tested below depends on both.
    ASSERT_EQ(drawn.size(), QSize(33, 49));
    drawn.moveCenter(car->geometry().center());
    EXPECT_TRUE(drawn.contains(sticker->geometry()))
        << "sticker " << sticker->x() << "," << sticker->y() << " " << sticker->width() << "x"
        << sticker->height();
}

TEST_F(Look, TheStatisticsButtonStandsInTheBottomRowClearOfTheEditingPanel) {
    session.act(OpenGaragePanel);
    auto* stats = control<QPushButton>(hub, "Tilastot");
    auto* top10 = control<QPushButton>(hub, "Command17");
    ASSERT_TRUE(stats && top10);
    EXPECT_EQ(stats->y(), top10->y());
    EXPECT_EQ(stats->height(), top10->height());

    session.act(ToggleEditoi);
    auto* editing = control<QWidget>(hub, "editoi");
    // Visibility is settled first, because two rectangles that do not meet prove nothing if one of
    // the widgets is hidden.
    ASSERT_TRUE(editing && editing->isVisible() && stats->isVisible());
    EXPECT_FALSE(editing->geometry().intersects(stats->geometry()));
}

TEST_F(Look, NoTimesYetIsSaidRightUnderItsHeading) {
    session.act(OpenGaragePanel);
    session.act(OpenTilasto);
    Screen* panel = screenNamed("Tilasto");
    ASSERT_NE(panel, nullptr);
    auto* heading = control<QLabel>(panel, "Label3");
    auto* none = control<QLabel>(panel, "muut");
    ASSERT_TRUE(heading && none);
    ASSERT_EQ(none->text(), QString::fromUtf8("Ei vielä aikoja"));
    // Bottom is the heading's last row. For a heading at y 100 and 20 high it is 119, so the two
    // checks together accept a y from 119 to 139.
    EXPECT_GE(none->y(), heading->geometry().bottom());
    EXPECT_LE(none->y() - heading->geometry().bottom(), heading->height());
}

TEST_F(Look, TheQuarterMileResultShowsNothingPastTheTrack) {
    // The race screen is brought up by the record alone, with the result already set, so no race
    // has to be driven.
    session.act([](Context& cx) {
        cx.g.Vorsti.visible = false;
        cx.g.tie.visible = true;
        cx.g.tie.Tulos = true;
    });
    Screen* race = screenNamed("tie");
    ASSERT_NE(race, nullptr);
    auto* track = control<QLabel>(race, "tausta");
    auto* result = control<QLabel>(race, "Tulos");
    ASSERT_TRUE(track && result && result->isVisible());
    const QImage shot = race->grab().toImage();
    int lit = 0;
    // Scans the strip from the first column past the track to the result's right edge, over the
    // result's rows. If the result ends within the track the strip is empty and the count stays 0.
    for (int x = track->geometry().right() + 1; x <= result->geometry().right(); ++x)
        for (int y = result->y(); y <= result->geometry().bottom(); ++y)
            if (shot.pixelColor(x, y) != QColor(Qt::black)) ++lit;
    EXPECT_EQ(lit, 0) << "pixels of the result panel beside the track";
}

TEST_F(Look, TheWorldCupTakesTheSizeOfItsPicture) {
    Screen* map = screenNamed("Maailma");
    ASSERT_NE(map, nullptr);
    auto* cup = control<QLabel>(map, "Maailmacup");
    ASSERT_NE(cup, nullptr);
    EXPECT_EQ(cup->size(), QSize(48, 48));
    // Only the position goes through Px; the size expected above is the picture's own, in plain
    // pixels.
    EXPECT_EQ(cup->pos(), QPoint(Px(2760), Px(2280)));
}

}  // namespace
}  // namespace vorsti
