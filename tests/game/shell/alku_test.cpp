/*
 * Exercises the start form, from reading its settings and pictures, through its options, to the
 * timed loading run that fills the game record and opens the hub. A test prepares files in a
 * temporary folder or values in the record, calls the free functions with the context, then checks
 * the record, the files and the calls and messages logged by a recording host. NewGame only arms
 * the timer; the record is filled by LoadingTick calls, which the tests make by hand until Timer1
 * is 0. Failures are expected to show a message and let the sequence go on.
 */
#include "game/shell/alku.h"

#include <gtest/gtest.h>

#include <functional>

#include "game/core/sound.h"
#include "game_fixture.h"

namespace vorsti {
namespace {

// The file is in the single-byte code page, as the game writes it.
const char* const kNames =
    "A.Eka - Volvo Team\r\nB.Toka - Opel\r\nC.Kolmas - Ford\r\nD.Nelj\xE4"
    "s - Saab\r\nE.Viides - "
    "Audi\r\nF.Kuudes - BMW\r\nG.Seitsem\xE4"
    "s - Fiat\r\nH.Kahdeksas - Lada\r\nI.Yhdeks\xE4"
    "s - "
    "Skoda\r\n";

// The base fixture supplies the record g, the context cx, the folder dir, the recording host and
// the random source. Tests that loop over damaged folders build their own set instead, so that
// messages from one case do not count in the next.
class AlkuTest : public test::GameTest {
protected:
    // A fixed random value makes the music choice repeatable. The two tests that care which track
    // is picked set their own value before loading.
    AlkuTest() { random.fallback = 0.5; }

    // Everything start-up reads, present and well formed.
    void WriteStartFiles() {
        // One byte is enough for a picture here, as start-up with these files reports nothing.
        // Only presence matters to these tests.
        dir.write("kuvat/palkki.jpg", "x");
        dir.write("kuvat/ladataan2.jpg", "x");
        dir.write("kuvat/sinitausta.jpg", "x");
        // The three lines are Musiikit, Tehosteet and Reso, in that order.
        dir.write("data/musiikki.dat", "1\r\n1\r\n1\r\n");
        // This number ends up in Säädöt.Nopeus.
        dir.write("data/mhz.dat", "4\r\n");
    }

    // Presses "Aloita peli" and lets the timer run until it stops; returns
    // the number of ticks it took.
    int RunLoading() {
        NewGame(cx);
        return TickUntilDone();
    }
    // Counts from the present state, so it also works for a run that is already under way, and
    // returns 0 when the timer is off. The limit of 1000 keeps a timer that never stops from
    // hanging the test; the returned 1000 then fails the comparison with kLoadingTicks.
    int TickUntilDone() {
        int ticks = 0;
        while (g.Alku.Timer1 != 0 && ticks < 1000) {
            LoadingTick(cx);
            ++ticks;
        }
        return ticks;
    }

    // Titles must match exactly. The copies keep the order of host.messages, which lets a caller
    // use front() and back() as the earliest and latest message.
    std::vector<test::ShownMessage> MessagesTitled(const std::string& title) const {
        std::vector<test::ShownMessage> out;
        for (const auto& m : host.messages)
            if (m.title == title) out.push_back(m);
        return out;
    }
};

// --- Start-up ---------------------------------------------------------------

TEST_F(AlkuTest, StartUpWithEverythingInPlaceIsQuiet) {
    WriteStartFiles();
    // Replaces the plain file with padded digits, so spaces on either side of a digit must be
    // accepted. The zeros also differ from the design value 1, which shows that the file was
    // really read.
    dir.write("data/musiikki.dat", " 0 \r\n1 \r\n 0\r\n");
    AlkuStartUp(cx);
    EXPECT_TRUE(host.messages.empty());
    EXPECT_EQ(g.Alku.Musiikit, 0);
    EXPECT_EQ(g.Alku.Tehosteet, 1);
    EXPECT_EQ(g.Alku.Reso, 0);
    EXPECT_EQ(g.Säädöt.Nopeus, 4);
    EXPECT_EQ(g.Alku.background, "/kuvat/sinitausta.jpg");
    EXPECT_FALSE(g.Alku.Picture1.empty());
    EXPECT_FALSE(g.Alku.PalkkiPicture.empty());
    ASSERT_EQ(g.Alku.Vuosilista.size(), 6u);
    EXPECT_EQ(g.Alku.Vuosilista[0], "1960 - luku");
    // The index counts from zero, so 5 is the last of the six decades and goes with the year 1990.
    EXPECT_EQ(g.Alku.VuosilistaIndex, 5);
    EXPECT_EQ(g.Alku.Vuosiluku, "1990");
}

// Each case damages one thing in an otherwise complete folder and expects exactly one message. A
// settings line that cannot be read falls back to 1 by itself: "0, x, 0" gives 0, 1, 0, so the
// line after the bad one still counts, while a file with the single line "0" gives 0, 1, 1.
TEST_F(AlkuTest, EachFailingStartUpStepIsReportedAndStartUpGoesOn) {
    struct Case {
        const char* name;
        std::function<void(test::TempFolder&)> spoil;
        int musiikit, tehosteet, reso;  // what the check boxes end with
    };
    const Case cases[] = {
        {"settings file missing",
         [](test::TempFolder& d) { std::filesystem::remove(d.path() / "data/musiikki.dat"); }, 1, 1,
         1},
        {"settings file short", [](test::TempFolder& d) { d.write("data/musiikki.dat", "0\r\n"); },
         0, 1, 1},
        {"settings line not a digit",
         [](test::TempFolder& d) { d.write("data/musiikki.dat", "0\r\nx\r\n0\r\n"); }, 0, 1, 0},
        {"picture missing",
         [](test::TempFolder& d) { std::filesystem::remove(d.path() / "kuvat/palkki.jpg"); }, 1, 1,
         1},
        {"speed class missing",
         [](test::TempFolder& d) { std::filesystem::remove(d.path() / "data/mhz.dat"); }, 1, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Folder, record and host are new for each case, because a leftover message or setting
        // would upset the count and the values below.
        test::TempFolder d;
        const Folder f(d.path());
        GameRecord rec;
        test::RecordingHost h;
        Context ctx{rec, random, h, f};
        d.write("kuvat/palkki.jpg", "x");
        d.write("kuvat/ladataan2.jpg", "x");
        d.write("kuvat/sinitausta.jpg", "x");
        d.write("data/musiikki.dat", "1\r\n1\r\n1\r\n");
        d.write("data/mhz.dat", "4\r\n");
        // Must come after the good files are written, or they would cover the damage, and before
        // start-up reads them.
        c.spoil(d);
        AlkuStartUp(ctx);
        // Stops the test here on a wrong count, since the next lines index the first message.
        ASSERT_EQ(h.messages.size(), 1u);
        EXPECT_EQ(h.messages[0].title, kStartUpTitle);
        EXPECT_EQ(h.messages[0].text, kStartUpProblem);
        EXPECT_EQ(rec.Alku.Musiikit, c.musiikit);
        EXPECT_EQ(rec.Alku.Tehosteet, c.tehosteet);
        EXPECT_EQ(rec.Alku.Reso, c.reso);
        // The steps after the failing one still ran.
        EXPECT_EQ(rec.Alku.Vuosiluku, "1990");
    }
}

// Start-up writes the settings file back after reporting it. Readable lines survive and the others
// become 1, so "0, x, 0" is stored as "0, 1, 0".
TEST_F(AlkuTest, DamagedSettingsFileIsRepairedAfterTheMessageOnce) {
    struct Case {
        const char* name;
        std::string bytes;
        std::string repaired;  // what was read is kept, the rest are design values
    };
    const Case cases[] = {
        {"empty", "", "1\r\n1\r\n1\r\n"},
        {"garbage", "\x89PNG\x00\xFF\r\nzz", "1\r\n1\r\n1\r\n"},
        {"short", "0\r\n", "0\r\n1\r\n1\r\n"},
        {"one line damaged", "0\r\nx\r\n0\r\n", "0\r\n1\r\n0\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::TempFolder d;
        for (const char* picture :
             {"kuvat/palkki.jpg", "kuvat/ladataan2.jpg", "kuvat/sinitausta.jpg"})
            d.write(picture, "x");
        d.write("data/mhz.dat", "4\r\n");
        d.write("data/musiikki.dat", c.bytes);
        const Folder f(d.path());
        // Two starts share one folder. The first finds the damage and shows one message; the
        // second reads the repaired file and must show none, and the file must still hold the
        // repaired text afterwards.
        for (const std::size_t expectedMessages : {1u, 0u}) {
            GameRecord rec;
            test::RecordingHost h;
            Context ctx{rec, random, h, f};
            AlkuStartUp(ctx);
            EXPECT_EQ(h.messages.size(), expectedMessages);
            EXPECT_EQ(d.read("data/musiikki.dat"), c.repaired);
        }
    }
}

TEST_F(AlkuTest, StartUpProblemTextKeepsItsLines) {
    const std::string& t = kStartUpProblem;
    // Searching backwards from position 0 can only match at the very start, so this is a test for
    // a prefix.
    EXPECT_EQ(t.rfind("Peli suoritti vikatilan avatessa Vorstipeliä\n\n- Tarkasta, että Data "
                      "kansio sisältää Musiikki.dat tiedoston.\n- ",
                      0),
              0u);
    const std::string tail =
        " - Jos olet muokannut jotain tiedostoa, palauta se entiselleen.\n\nVian toistuessa lataa "
        "ja asenna peli uudestaan. Jos vika ei korjaannu ota yhteyttä pelin tekijään.";
    // Guards the subtraction below: the sizes are unsigned, so a text shorter than the tail would
    // wrap round to a huge offset and substr would throw.
    ASSERT_GE(t.size(), tail.size());
    EXPECT_EQ(t.substr(t.size() - tail.size()), tail);
}

// Three pictures, the settings file and the speed class are all absent, yet three messages are
// expected, because the pictures count as one step. Without its file the speed class ends as 2.
TEST_F(AlkuTest, EmptyFolderReportsEveryFailingStep) {
    AlkuStartUp(cx);
    // Pictures, settings file, speed class.
    EXPECT_EQ(MessagesTitled(std::string(kStartUpTitle)).size(), 3u);
    EXPECT_TRUE(g.Alku.background.empty());
    EXPECT_EQ(g.Säädöt.Nopeus, 2);
}

// --- Options ----------------------------------------------------------------

TEST_F(AlkuTest, DecadesGiveTheirYears) {
    AlkuStartUp(cx);
    // The years are not evenly spaced: after 1970 the items go in steps of five. An index outside
    // 0 to 5, such as -1 or 6, gives 1990.
    const std::pair<int, const char*> cases[] = {{0, "1960"},  {1, "1970"}, {2, "1975"},
                                                 {3, "1980"},  {4, "1985"}, {5, "1990"},
                                                 {-1, "1990"}, {6, "1990"}};
    for (const auto& [index, year] : cases) {
        // Puts the year back to 1960 first. Otherwise an out-of-range index that changed nothing
        // could pass on the 1990 left by the case before it.
        ChooseDecade(cx, 0);
        ChooseDecade(cx, index);
        EXPECT_EQ(g.Alku.Vuosiluku, year) << "item " << index;
    }
}

TEST_F(AlkuTest, DifficultyDisplay) {
    // The value is what is asked for and shown is what is kept: 3 is above the highest level and
    // is stored as 2, with the caption and colour of level 2.
    struct Case {
        int value, shown;
        const char* caption;
        int r, g, b;
    };
    for (const Case c :
         {Case{0, 0, "Aloittelija", 128, 255, 128}, Case{1, 1, "Normaali", 255, 255, 128},
          Case{2, 2, "Ammattilainen", 255, 128, 128}, Case{3, 2, "Ammattilainen", 255, 128, 128}}) {
        SetDifficulty(cx, c.value);
        EXPECT_EQ(g.Alku.Taso, c.shown);
        EXPECT_EQ(g.Alku.Vaikeus, c.caption);
        // The look is asked for with the stored level, not with the requested one, so the limit
        // has already been applied.
        const DifficultyLook look = DifficultyDisplay(g.Alku.Taso);
        EXPECT_EQ(look.caption, c.caption);
        EXPECT_EQ(std::tuple(look.red, look.green, look.blue), std::tuple(c.r, c.g, c.b));
    }
}

TEST_F(AlkuTest, NameKeepsAtMost22Letters) {
    SetName(cx, "Äijä Ässä Öljy - Racing team");  // 28 letters, several two bytes long
    // The limit counts letters, not bytes. The 22 letters kept here take 27 bytes in UTF-8; a cut
    // at 22 bytes would already end after "Öljy - ".
    EXPECT_EQ(g.Alku.Nimi, "Äijä Ässä Öljy - Racin");
    SetName(cx, "Matti");
    EXPECT_EQ(g.Alku.Nimi, "Matti");
}

// Changing one box rewrites the whole file from the record, so the two other lines must carry
// their present values. With all three at 1, clearing Tehosteet gives 1, 0, 1.
TEST_F(AlkuTest, EachCheckBoxWritesAllThreeLines) {
    SetTehosteet(cx, 0);
    EXPECT_EQ(dir.read("data/musiikki.dat"), "1\r\n0\r\n1\r\n");
    SetReso(cx, 0);
    SetMusiikit(cx, 0);
    EXPECT_EQ(dir.read("data/musiikki.dat"), "0\r\n0\r\n0\r\n");
    SetTehosteet(cx, 1);
    EXPECT_EQ(dir.read("data/musiikki.dat"), "0\r\n1\r\n0\r\n");
    // Checked before start-up runs, because this folder has no pictures and no speed class, and
    // start-up would report those.
    EXPECT_TRUE(host.messages.empty());
    // And start-up reads back what was written.
    AlkuStartUp(cx);
    EXPECT_EQ(std::tuple(g.Alku.Musiikit, g.Alku.Tehosteet, g.Alku.Reso), std::tuple(0, 1, 0));
}

TEST_F(AlkuTest, SettingsThatCannotBeWrittenAreReported) {
    // An ordinary file named "data" takes the place of the folder, so data/musiikki.dat cannot be
    // created. The choice still has to hold in the record although saving it fails.
    dir.write("data", "a file where the folder should be");
    SetReso(cx, 0);
    EXPECT_EQ(g.Alku.Reso, 0);
    EXPECT_TRUE(host.saw(std::string(kSettingsNotSaved)));
}

TEST_F(AlkuTest, InfoText) {
    ShowInfo(cx);
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].title, "");
    // Compares only the first 40 characters, which is why the expected text stops in the middle of
    // a word.
    EXPECT_EQ(host.messages[0].text.substr(0, 40), "Aikakymmenet: 1950-luku, kaikki autot va");
}

TEST_F(AlkuTest, IntroEndsTheGameOrIsReportedMissing) {
    StartIntro(cx);
    EXPECT_EQ(host.startedPrograms, std::vector<std::string>{"/aloita"});
    EXPECT_TRUE(host.quitCalled);
    EXPECT_TRUE(host.messages.empty());

    // The flag still holds the result of the first call, so it is cleared before the failing
    // start. When the program cannot be started the game must stay open, with its form visible.
    host.quitCalled = false;
    host.startSucceeds = false;
    StartIntro(cx);
    EXPECT_FALSE(host.quitCalled);
    EXPECT_TRUE(host.saw("Introa ei löydetty."));
    EXPECT_TRUE(g.Alku.visible);
}

// --- New game ---------------------------------------------------------------

TEST_F(AlkuTest, AloitaPeliOpensTheLoadingBox) {
    // The hub is shown and the bar given a width beforehand, so that hiding the one and emptying
    // the other can be seen. No tick runs in this test; all the effects come from NewGame itself.
    g.Vorsti.visible = true;
    g.Alku.PalkkiWidth = 500;
    NewGame(cx);
    EXPECT_TRUE(g.Alku.Lataa);
    EXPECT_EQ(g.Alku.text, "Aloitetaan lataus..");
    EXPECT_EQ(g.Alku.Timer1, 1);
    EXPECT_EQ(g.Alku.PalkkiWidth, 0);
    EXPECT_FALSE(g.Vorsti.visible);
    EXPECT_EQ(host.displaySwitches, 1);
    EXPECT_EQ(host.callsStarting("soundInitialise").size(), 1u);
    // Menu sound 1 is the last sound call.
    ASSERT_GE(host.calls.size(), 2u);
    // The slot has to be chosen before the sample is played. The size check above keeps the index
    // from wrapping below zero.
    EXPECT_EQ(host.calls[host.calls.size() - 2], "soundSetSlot(Alku,1)");
    EXPECT_EQ(host.calls.back(), "soundPlaySample(Alku,once)");
}

TEST_F(AlkuTest, LoadingTakes38TicksAndEndsOnTheHub) {
    dir.write("data/Divari5.div", kNames);
    NewGame(cx);
    // Runs all ticks but the last. Each one adds 1 to Lasku, which is kept as text, and 82 to the
    // bar, so after tick 10 they are "10" and 820.
    for (int tick = 1; tick < kLoadingTicks; ++tick) {
        LoadingTick(cx);
        ASSERT_EQ(g.Alku.Timer1, 1) << "stopped early at tick " << tick;
        ASSERT_EQ(g.Alku.Lasku, std::to_string(tick));
        ASSERT_EQ(g.Alku.PalkkiWidth, 82 * tick);
    }
    EXPECT_TRUE(g.Alku.visible);
    EXPECT_FALSE(g.Vorsti.visible);
    // The last tick does the handover: it stops the timer, puts Lasku back to "0" for the next
    // run, hides this form and shows the hub.
    LoadingTick(cx);
    EXPECT_EQ(g.Alku.Timer1, 0);
    EXPECT_EQ(g.Alku.Lasku, "0");
    EXPECT_FALSE(g.Alku.visible);
    EXPECT_FALSE(g.Alku.Lataa);
    EXPECT_TRUE(g.Vorsti.visible);
    EXPECT_EQ(g.Alku.text, "Avataan Vorsti");
    EXPECT_TRUE(host.messages.empty());
}

TEST_F(AlkuTest, StatusTextsFollowTheStages) {
    dir.write("data/Divari5.div", kNames);
    NewGame(cx);
    // Samples of the text after given ticks, in rising order, because the counter below only moves
    // forward. The pair 14 and 15 fixes the exact tick at which the parts stage first shows its
    // text.
    const std::pair<int, const char*> seen[] = {{1, "Aloitetaan lataus.."},
                                                {2, ""},
                                                {14, ""},
                                                {15, "Ladataan osat"},
                                                {16, "Ladataan osat"},
                                                {21, "Määritetään pisteet"},
                                                {26, "Divisioonat ja nimet"},
                                                {32, "Ladataan kuvat"},
                                                {36, "Avataan Vorsti"}};
    int tick = 0;
    for (const auto& [at, text] : seen) {
        while (tick < at) {
            LoadingTick(cx);
            ++tick;
        }
        EXPECT_EQ(g.Alku.text, text) << "tick " << at;
    }
}

// A record as a played game leaves it, so that every reset shows.
void Dirty(GameRecord& g) {
    // The values differ from what a new game sets, since a field that already held the new value
    // would hide a missing reset. Some fields filled here are meant to survive loading, and
    // NewGameLeavesTheseAlone checks those.
    g.Raha = -12;
    g.Velka = 900;
    g.Pisteet = 77;
    g.Hevosvoimat = 321;
    g.Rengaskunto = 3;
    g.Divisioona = "Funny";
    g.Tuhatsarja = "1";
    g.Ajoja = 2;
    g.Tuhatajoja = 3;
    g.Sarjapisteet.fill(5);
    g.Tuhatpisteet.fill(6);
    g.Vastustajat.fill("vanha");
    g.Tuhatvastustajat.fill("vanha");
    g.Vuosi = 1999;
    g.Kuukausi = 7;
    g.Viikko = 3;
    g.Jatkokerrat = 2;
    // All part slots get the same text. Loading empties them except Imusarja and Alusta, which
    // keep it.
    for (std::string* s :
         {&g.Moottori, &g.Kansi, &g.Nokka, &g.Kaasari, &g.Loota, &g.Perä, &g.Turbo, &g.Cooler,
          &g.Pakosarja, &g.Putkisto, &g.Imusarja, &g.Vanteet, &g.Kumet, &g.Alusta})
        *s = "osa";
    auto& v = g.Vorsti;
    v.Kuski = "Vanha";
    v.Huijari = true;
    v.TasoCaption = "Mahdoton";
    v.TasoTag = "3";
    v.Auto = "Picture9";
    v.tarra = "/kuvat/logo.jpg";
    v.Sponsori = "300";
    v.Paino = "1200";
    v.Pytty = "8";
    v.voitto = "4";
    v.tappio = "5";
    v.kirja.push_back("SM Divari voitto");
    v.Cuppi = true;
    // A background that is already set is not replaced by loading, so this one must still be there
    // afterwards.
    v.background = "/kuvat/oma.jpg";
    for (TaggedPicture* t : v.trophies()) t->set(true, "1");
    for (CheckBox* c : v.machining()) c->value = 1;
    g.Kauppa.Auto = "Picture9";
    g.Kauppa.revealed.insert("Murre");
    g.Tekniikka.osat = {"Garret 1"};
    g.Säädöt.maavara1 = "5";
    g.Säädöt.maavara2 = "6";
    g.Säädöt.bar = "1,5";
    g.spon.Bensa = 2220;
    g.spon.Bensasopimus = false;
    g.spon.NOS = "3";
    auto& m = g.Maailma;
    // The countries are set the opposite way from the trophies, because a new game shows them with
    // tag "0". Maailmacup is hidden in a new game, so it is made visible.
    for (TaggedPicture* c : {&m.USA, &m.Englanti, &m.Saksa, &m.Ranska, &m.Venäjä})
        c->set(false, "1");
    m.Maailmacup.set(true, "1");
    g.tie.Hp2 = "500";
    g.tie.Väli2 = "2";
    g.tie.vastus = "Picture50";
    g.tie.raita1Width = 10;
    g.tie.raita2Width = 10;
    g.pitkä.hp2 = "400";
    g.pitkä.hp2Tag = "2,5";
    g.pitkä.vastus = "Picture51";
    g.Asetukset.Command3 = false;
}

TEST_F(AlkuTest, NewGameValuesAfterLoading) {
    dir.write("data/Divari5.div", kNames);
    // Runs before Dirty, so that start-up sees an untouched record and the old values are in place
    // when loading begins. The level stays at 1 and the decade at item 5, which is where 4000,
    // "Normaali" and 1990 in the table come from.
    AlkuStartUp(cx);  // the screen as the player first sees it
    Dirty(g);
    // Has to be set before loading, which copies it to Vorsti.Kuski.
    g.Alku.Nimi = "Testikuski";
    ASSERT_EQ(RunLoading(), kLoadingTicks);

    using Read = std::function<std::string(const GameRecord&)>;
    auto str = [](auto v) { return std::to_string(v); };
    // Only the first entry of Tuhatpisteet is listed, because loading leaves the others alone. The
    // ninth opponent also shows that the single byte \xE4 in the file becomes "ä" in the record.
    const std::pair<const char*, std::pair<Read, std::string>> table[] = {
        {"Raha", {[&](auto& r) { return str(r.Raha); }, "4000"}},
        {"Velka", {[&](auto& r) { return str(r.Velka); }, "0"}},
        {"Pisteet", {[&](auto& r) { return str(r.Pisteet); }, "0"}},
        {"Rengaskunto", {[&](auto& r) { return str(r.Rengaskunto); }, "10"}},
        {"Divisioona", {[](auto& r) { return r.Divisioona; }, "5"}},
        {"Tuhatsarja", {[](auto& r) { return r.Tuhatsarja; }, "4"}},
        {"Ajoja", {[&](auto& r) { return str(r.Ajoja); }, "10"}},
        {"Tuhatajoja", {[&](auto& r) { return str(r.Tuhatajoja); }, "10"}},
        {"date", {[](auto& r) { return DateText(r); }, "1990    1    1"}},
        {"Sarjapisteet",
         {[](auto& r) {
              std::string s;
              for (auto p : r.Sarjapisteet) s += std::to_string(p);
              return s;
          },
          "0000000000"}},
        {"Tuhatpisteet 0", {[&](auto& r) { return str(r.Tuhatpisteet[0]); }, "0"}},
        {"Vastustajat 1", {[](auto& r) { return r.Vastustajat[0]; }, "A.Eka - Volvo Team"}},
        {"Vastustajat 9", {[](auto& r) { return r.Vastustajat[8]; }, "I.Yhdeksäs - Skoda"}},
        {"Tuhatvastustajat 1",
         {[](auto& r) { return r.Tuhatvastustajat[0]; }, "V.Huono - Renault Sport"}},
        {"Tuhatvastustajat 5",
         {[](auto& r) { return r.Tuhatvastustajat[4]; }, "S.Läjä - Datsun Racing"}},
        {"Tuhatvastustajat 9",
         {[](auto& r) { return r.Tuhatvastustajat[8]; }, "E.I.Kule- Fiat Tuning"}},
        {"emptied slots",
         {[](auto& r) {
              // The joined text is empty only if every one of these slots is empty.
              return r.Moottori + r.Kansi + r.Nokka + r.Kaasari + r.Loota + r.Perä + r.Turbo +
                     r.Cooler + r.Pakosarja + r.Putkisto + r.Vanteet + r.Kumet;
          },
          ""}},
        {"Kuski", {[](auto& r) { return r.Vorsti.Kuski; }, "Testikuski"}},
        {"Taso caption", {[](auto& r) { return r.Vorsti.TasoCaption; }, "Normaali"}},
        {"Taso tag", {[](auto& r) { return r.Vorsti.TasoTag; }, "1"}},
        {"Huijari", {[&](auto& r) { return str(r.Vorsti.Huijari); }, "0"}},
        {"Auto", {[](auto& r) { return r.Vorsti.Auto; }, ""}},
        {"tarra", {[](auto& r) { return r.Vorsti.tarra; }, ""}},
        {"Sponsori", {[](auto& r) { return r.Vorsti.Sponsori; }, "0"}},
        {"Paino", {[](auto& r) { return r.Vorsti.Paino; }, "0"}},
        {"Pytty", {[](auto& r) { return r.Vorsti.Pytty; }, ""}},
        {"trophies",
         {[](auto& r) {
              std::string s;
              // The reader receives a const record while the trophy list hands out plain pointers,
              // hence the cast. The loop only reads through them.
              for (TaggedPicture* t : const_cast<GameRecord&>(r).Vorsti.trophies())
                  s += std::to_string(t->visible) + t->tag;
              return s;
          },
          "00000000000000000000"}},
        {"ilokaasu", {[&](auto& r) { return str(r.Vorsti.ilokaasu.value); }, "0"}},
        {"world map",
         {[](auto& r) {
              // Each picture adds its visible flag and its tag: the five countries give "10" each
              // and Maailmacup gives "00", which makes "101010101000".
              const auto& m = r.Maailma;
              std::string s;
              for (const TaggedPicture* c :
                   {&m.USA, &m.Englanti, &m.Saksa, &m.Ranska, &m.Venäjä, &m.Maailmacup})
                  s += std::to_string(c->visible) + c->tag;
              return s;
          },
          "101010101000"}},
        {"osat", {[&](auto& r) { return str(r.Tekniikka.osat.size()); }, "0"}},
        {"maavara1 maavara2 bar",
         {[](auto& r) { return r.Säädöt.maavara1 + r.Säädöt.maavara2 + r.Säädöt.bar; }, "20200"}},
        {"Bensa", {[&](auto& r) { return str(r.spon.Bensa); }, "0"}},
        {"Bensasopimus", {[&](auto& r) { return str(r.spon.Bensasopimus); }, "1"}},
        {"NOS", {[](auto& r) { return r.spon.NOS; }, "0"}},
        {"Kauppa Auto", {[](auto& r) { return r.Kauppa.Auto; }, ""}},
        {"tie vastus", {[](auto& r) { return r.tie.vastus; }, "Picture2"}},
        {"pitkä vastus", {[](auto& r) { return r.pitkä.vastus; }, "Picture2"}},
        {"Taulukko vastus", {[](auto& r) { return r.Taulukko.vastus; }, "Picture2"}},
        {"Taulukko Vastus2", {[](auto& r) { return r.Taulukko.Vastus2; }, "Picture2"}},
        {"tie Hp2 Väli2", {[](auto& r) { return r.tie.Hp2 + "/" + r.tie.Väli2; }, "48/4"}},
        {"pitkä hp2", {[](auto& r) { return r.pitkä.hp2 + "/" + r.pitkä.hp2Tag; }, "55/3,5"}},
        {"raita widths",
         {[&](auto& r) { return str(r.tie.raita1Width) + "/" + str(r.tie.raita2Width); }, "60/60"}},
        {"Asetukset close", {[&](auto& r) { return str(r.Asetukset.Command3); }, "1"}},
        // Backgrounds: an own one is kept, empty ones are filled.
        {"hub background", {[](auto& r) { return r.Vorsti.background; }, "/kuvat/oma.jpg"}},
        {"Kauppa background", {[](auto& r) { return r.Kauppa.background; }, "/kuvat/asfaltti.jpg"}},
        {"cup background", {[](auto& r) { return r.cup.background; }, "/kuvat/sinitausta.jpg"}},
        {"Maailma background",
         {[](auto& r) { return r.Maailma.background; }, "/kuvat/maailma.jpg"}},
        {"Asetukset background",
         {[](auto& r) { return r.Asetukset.background; }, "/kuvat/tilanne.jpg"}},
        {"spon background", {[](auto& r) { return r.spon.background; }, "/kuvat/spontausta.jpg"}},
        {"Osa background", {[](auto& r) { return r.Osa.background; }, "/kuvat/ruutulippu.jpg"}},
        {"työstö background",
         {[](auto& r) { return r.Vorsti.työstöBackground; }, "/kuvat/konehuone.jpg"}},
        {"Säädöt background", {[](auto& r) { return r.Säädöt.background; }, "/kuvat/säädöt.jpg"}},
        {"Lehti background", {[](auto& r) { return r.Lehti.background; }, "/kuvat/lehti.jpg"}},
        {"veikkaus background",
         {[](auto& r) { return r.veikkaus.background; }, "/kuvat/punatausta.jpg"}},
        {"talli2 background",
         {[](auto& r) { return r.Vorsti.talli2Background; }, "/kuvat/tallitausta.jpg"}},
        {"Tekniikka background",
         {[](auto& r) { return r.Tekniikka.background; }, "/kuvat/tekniikka.jpg"}},
        {"tie background", {[](auto& r) { return r.tie.background; }, "/kuvat/tie.jpg"}},
        {"Taulukko background",
         {[](auto& r) { return r.Taulukko.background; }, "/kuvat/taulukko.jpg"}},
        {"Tulos background",
         {[](auto& r) { return r.tie.TulosBackground; }, "/kuvat/ruutulippu.jpg"}},
        {"loading box picture",
         {[](auto& r) { return r.Alku.LataaPicture; }, "/kuvat/ladataan.jpg"}},
    };
    // Uses EXPECT, so one run lists every wrong value by name and does not stop at the first.
    for (const auto& [name, check] : table) EXPECT_EQ(check.first(g), check.second) << name;
}

TEST_F(AlkuTest, NewGameLeavesTheseAlone) {
    dir.write("data/Divari5.div", kNames);
    Dirty(g);
    RunLoading();
    EXPECT_EQ(g.Hevosvoimat, 321);
    // Starts at 1, because entry 0 is reset to 0 by loading.
    for (int i = 1; i < 10; ++i) EXPECT_EQ(g.Tuhatpisteet[i], 6) << i;
    EXPECT_EQ(g.Imusarja, "osa");
    EXPECT_EQ(g.Alusta, "osa");
    EXPECT_EQ(g.Jatkokerrat, 2);
    // Of the machining boxes only ilokaasu is cleared; the others keep the 1 that Dirty gave them.
    for (CheckBox* c : g.Vorsti.machining()) EXPECT_EQ(c->value, c == &g.Vorsti.ilokaasu ? 0 : 1);
    EXPECT_EQ(g.Vorsti.voitto, "4");
    EXPECT_EQ(g.Vorsti.tappio, "5");
    EXPECT_EQ(g.Vorsti.kirja.size(), 2u);
    EXPECT_TRUE(g.Vorsti.Cuppi);
    EXPECT_EQ(g.Kauppa.revealed.count("Murre"), 1u);
}

TEST_F(AlkuTest, StartingChoicesCarryIntoTheGame) {
    // The level decides the starting money, caption and tag, and the decade decides the year.
    // Level 2 with item 2, for example, starts with 3000 in 1975.
    struct Case {
        int taso, decade;
        std::int32_t raha;
        const char* caption;
        int vuosi;
    };
    for (const Case c : {Case{0, 0, 6000, "Aloittelija", 1960}, Case{1, 3, 4000, "Normaali", 1980},
                         Case{2, 2, 3000, "Ammattilainen", 1975}}) {
        AlkuStartUp(cx);
        SetDifficulty(cx, c.taso);
        ChooseDecade(cx, c.decade);
        // The case before ended with this form hidden, so it is shown again before the next run.
        g.Alku.visible = true;
        ASSERT_EQ(RunLoading(), kLoadingTicks);
        EXPECT_EQ(g.Raha, c.raha);
        EXPECT_EQ(g.Vorsti.TasoCaption, c.caption);
        EXPECT_EQ(g.Vorsti.TasoTag, std::to_string(c.taso));
        EXPECT_EQ(g.Vuosi, c.vuosi);
    }
}

// NewGame empties the bar but does not touch Lasku. After 20 ticks and a second press the count
// goes on from 20, so only the remaining ticks run.
TEST_F(AlkuTest, PressingAgainWhileLoadingRestartsOnlyTheBar) {
    dir.write("data/Divari5.div", kNames);
    NewGame(cx);
    for (int i = 0; i < 20; ++i) LoadingTick(cx);
    NewGame(cx);
    EXPECT_EQ(g.Alku.PalkkiWidth, 0);
    EXPECT_EQ(g.Alku.Lasku, "20");
    EXPECT_EQ(TickUntilDone(), kLoadingTicks - 20);
    // The bar restarted from 0 and grew on every remaining tick, the last one included. Its width
    // therefore matches the ticks since the second press, not the whole run.
    EXPECT_EQ(g.Alku.PalkkiWidth, (kLoadingTicks - 20) * kPalkkiStep);
    EXPECT_TRUE(g.Vorsti.visible);

    // A new game after that runs the whole sequence again.
    g.Alku.visible = true;
    // The last tick set Lasku back to "0", so this run takes the full number of ticks again.
    EXPECT_EQ(RunLoading(), kLoadingTicks);
}

TEST_F(AlkuTest, MissingDivisionFileLeavesNamesEmptyAndLoadingGoesOn) {
    // Old names are put in first, so that empty ones afterwards show that loading clears the list
    // even when the file cannot be opened.
    g.Vastustajat.fill("vanha");
    EXPECT_EQ(RunLoading(), kLoadingTicks);
    for (const auto& name : g.Vastustajat) EXPECT_EQ(name, "");
    const auto errors = MessagesTitled("Error");
    ASSERT_FALSE(errors.empty());
    for (const auto& e : errors)
        EXPECT_EQ(e.text,
                  "Error #  53 was generated by Vorsti\n"
                  "File not found\n"
                  "Yritä asentaa Rimpo tiedostot ja rekisteröidä ne oikein koneellesi. Vian "
                  "jatkuessa yritä ottaa äänet ja musiikit pois käytöstä.\n"
                  "Ilmoita tästä viasta pelin tekijälle, jotta vika saadaan korjattua.");
    // Equal counts mean that no message with another title was shown. The number of errors itself
    // is left open.
    EXPECT_EQ(errors.size(), host.messages.size());
    EXPECT_TRUE(g.Vorsti.visible);
    // These names do not depend on the division file, so they are filled in all the same.
    EXPECT_EQ(g.Tuhatvastustajat[0], "V.Huono - Renault Sport");
}

TEST_F(AlkuTest, ShortDivisionFileKeepsTheNamesItHas) {
    // Written here with a small d and in the other tests with a capital one. Both must be found,
    // so the lookup may not depend on letter case.
    dir.write("data/divari5.div", "Yksi\r\nKaksi\r\n");
    RunLoading();
    // The two lines present fill entries 0 and 1, and the rest stay empty. Running out of lines is
    // reported as error 62, whereas a missing file gives 53.
    EXPECT_EQ(g.Vastustajat[1], "Kaksi");
    EXPECT_EQ(g.Vastustajat[2], "");
    ASSERT_FALSE(MessagesTitled("Error").empty());
    EXPECT_EQ(MessagesTitled("Error")[0].text.substr(0, 36),
              "Error #  62 was generated by Vorsti\n");
}

TEST_F(AlkuTest, MusicIsLoadedWhileLoadingAndStartedAtTheEnd) {
    dir.write("data/Divari5.div", kNames);
    random.fallback = 0.25;  // track 4
    RunLoading();
    const auto loads = host.callsStarting("musicLoad");
    ASSERT_FALSE(loads.empty());
    EXPECT_EQ(loads[0], "musicLoad(Alku,\\Musa\\punk.mo3)");
    EXPECT_EQ(host.callsStarting("musicPlay").size(), 1u);
    EXPECT_EQ(host.calls.back(), "musicPlay(Alku)");

    // Forgets the calls of the first run, so the check at the end sees only the run with music
    // switched off. The prefix "music" covers both loading and playing.
    host.calls.clear();
    g.Alku.Musiikit = 0;
    g.Alku.visible = true;
    RunLoading();
    EXPECT_TRUE(host.callsStarting("music").empty());
}

TEST_F(AlkuTest, MusicFailuresAreStageErrorsAndLoadingGoesOn) {
    dir.write("data/Divari5.div", kNames);
    random.fallback = 0.0;  // track 1
    // Two separate failures are arranged. The file of the chosen track is missing, which gives
    // error 53 at the loading stage, and playing fails at the end, which gives error 440.
    host.missingFiles.insert("\\Musa\\tekno1.mo3");
    host.failing.insert("musicPlay");
    EXPECT_EQ(RunLoading(), kLoadingTicks);
    const auto errors = MessagesTitled("Error");
    // At least two errors are needed for the first and the last to be different messages. Loading
    // comes before playing, so 53 is looked for at the front and 440 at the back.
    ASSERT_GE(errors.size(), 2u);
    EXPECT_EQ(errors.front().text.substr(0, 36), "Error #  53 was generated by Vorsti\n");
    EXPECT_EQ(errors.back().text.substr(0, 37), "Error #  440 was generated by Vorsti\n");
    EXPECT_TRUE(g.Vorsti.visible);
}

}  // namespace
}  // namespace vorsti
