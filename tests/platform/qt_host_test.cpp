// The Qt host's message boxes and display mode, on the offscreen platform.
#include "platform/qt_host.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/audio_control.h"
#include "temp_folder.h"

namespace vorsti {
namespace {

struct IconCase {
    const char* name;
    Icon icon;
    QMessageBox::Icon shown;
};

void PrintTo(const IconCase& c, std::ostream* os) { *os << c.name; }

class QtHostMessage : public ::testing::TestWithParam<IconCase> {
protected:
    test::TempFolder dir;
    const Folder folder{dir.path()};
    QtHost host{folder, std::make_unique<NoAudio>()};
    QWidget stage;
};

// The box is read and answered once it is up.
TEST_P(QtHostMessage, ShowsTheIconItIsGiven) {
    host.setStage(&stage);
    stage.show();
    QMessageBox::Icon seen = QMessageBox::NoIcon;
    QString title;
    bool answered = false;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        seen = box->icon();
        title = box->windowTitle();
        box->button(QMessageBox::No)->click();
        answered = true;
    });
    const Answer a = host.message("Oletko varma?", "Otsikko", Buttons::YesNo, GetParam().icon);
    ASSERT_TRUE(answered);
    EXPECT_EQ(a, Answer::No);
    EXPECT_EQ(seen, GetParam().shown);
    EXPECT_EQ(title, QStringLiteral("Otsikko"));
}

INSTANTIATE_TEST_SUITE_P(
    Icons, QtHostMessage,
    ::testing::Values(IconCase{"None", Icon::None, QMessageBox::NoIcon},
                      IconCase{"Stop", Icon::Stop, QMessageBox::Critical},
                      IconCase{"Question", Icon::Question, QMessageBox::Question},
                      IconCase{"Warning", Icon::Warning, QMessageBox::Warning},
                      IconCase{"Information", Icon::Information, QMessageBox::Information}),
    [](const ::testing::TestParamInfo<IconCase>& info) { return std::string(info.param.name); });

TEST(QtHostDisplay, TheModeIsTheScreensOwn) {
    test::TempFolder dir;
    const Folder folder{dir.path()};
    QtHost host{folder, std::make_unique<NoAudio>()};
    QWidget stage;
    host.setStage(&stage);
    const QSize screen = QGuiApplication::primaryScreen()->size();
    const DisplayMode before = host.displayMode();
    EXPECT_EQ(before.width, screen.width());
    EXPECT_EQ(before.height, screen.height());
    // Switching fills the screen with the stage; restoring brings the
    // 800 x 600 window back.
    stage.show();
    ASSERT_EQ(host.switchDisplay(), DisplaySwitch::Done);
    host.restoreDisplay(before);
    EXPECT_EQ(stage.size(), QSize(800, 600));
    EXPECT_FALSE(stage.isFullScreen());
}

}  // namespace
}  // namespace vorsti

namespace vorsti {
namespace {

// The other program of the game is started straight from the program folder,
// by its path there and in that folder; nothing else is started.
TEST(QtHostPrograms, StartsOnlyAProgramOfTheProgramFolder) {
    test::TempFolder dir;
    const Folder folder{dir.path()};
    QtHost host{folder, std::make_unique<NoAudio>()};
    dir.write("aloita", "#!/bin/sh\necho started > started.txt\n");
    std::filesystem::permissions(dir.path() / "aloita", std::filesystem::perms::owner_all);
    dir.write("vorsti", "not a program");  // no right to run it

    EXPECT_TRUE(host.startProgram("/aloita"));
    const auto marker = dir.path() / "started.txt";
    for (int i = 0; i < 250 && !std::filesystem::exists(marker); ++i) QTest::qWait(20);
    EXPECT_TRUE(std::filesystem::exists(marker));

    EXPECT_FALSE(host.startProgram("/vorsti"));
    EXPECT_FALSE(host.startProgram("/puuttuu"));
    EXPECT_FALSE(host.startProgram("/../aloita"));
}

// An installed game has its programs on the path, apart from its data: they
// are started from there, and the data folder's files are not.
TEST(QtHostPrograms, AProgramFolderApartFromTheDataIsTheOneUsed) {
    test::TempFolder data, bin;
    const Folder folder{data.path()};
    QtHost host{folder, std::make_unique<NoAudio>()};
    host.setProgramFolder(bin.path());
    for (const auto* dir : {&data, &bin}) {
        dir->write("aloita", "#!/bin/sh\necho started > \"$0.txt\"\n");
        std::filesystem::permissions(dir->path() / "aloita", std::filesystem::perms::owner_all);
    }
    EXPECT_TRUE(host.startProgram("/aloita"));
    const auto marker = bin.path() / "aloita.txt";
    for (int i = 0; i < 250 && !std::filesystem::exists(marker); ++i) QTest::qWait(20);
    EXPECT_TRUE(std::filesystem::exists(marker));
    EXPECT_FALSE(std::filesystem::exists(data.path() / "aloita.txt"));
}

#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
// The desktop's opener is asked, and its answer is the answer: one that found
// no program for the file says so by its exit.
TEST(QtHostDocuments, OpeningFollowsTheOpenersAnswer) {
    test::TempFolder bin;
    bin.write("xdg-open",
              "#!/bin/sh\nprintf '%s' \"$1\" > \"$(dirname \"$0\")/asked\"\n"
              "exit \"$(cat \"$(dirname \"$0\")/answer\")\"\n");
    std::filesystem::permissions(bin.path() / "xdg-open", std::filesystem::perms::owner_all);
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", QByteArray(bin.path().c_str()) + ":" + path);

    test::TempFolder dir;
    const Folder folder{dir.path()};
    QtHost host{folder, std::make_unique<NoAudio>()};
    dir.write("Ohjekirja.htm", "<html></html>");
    for (const auto& [answer, opened] : {std::pair{"0", true}, std::pair{"3", false}}) {
        SCOPED_TRACE(answer);
        bin.write("answer", answer);
        std::filesystem::remove(bin.path() / "asked");
        EXPECT_EQ(host.openDocument("/ohjekirja.htm"), opened);
        std::ifstream asked(bin.path() / "asked");
        const std::string document((std::istreambuf_iterator<char>(asked)), {});
        EXPECT_EQ(document, (dir.path() / "Ohjekirja.htm").string());
    }
    std::filesystem::remove(bin.path() / "asked");
    EXPECT_FALSE(host.openDocument("/puuttuu.htm"));
    EXPECT_FALSE(std::filesystem::exists(bin.path() / "asked")) << "nothing to ask about";
    qputenv("PATH", path);
}
#endif

}  // namespace
}  // namespace vorsti
