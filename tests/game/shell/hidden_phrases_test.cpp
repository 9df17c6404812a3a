/*
 * Feeds team names to KuskiChanged, pasted whole or typed letter by letter, and checks the game
 * record and the message boxes that result. One table ties a phrase to an effect key and a
 * message, and the key leads to a checker in Effects(), so phrases with the same effect share one
 * checker. The remaining tests look most phrases up by effect and cover what a single paste can't
 * show: near misses, refusal while typing, buying on credit, phrases in a row and the shop floor.
 */
#include "game/shell/hidden_phrases.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "../cars/showroom.h"
#include "game/cars/kauppa.h"
#include "game_fixture.h"

namespace vorsti {
namespace {

using test::GameTest;
using test::Shown;

// The effect is both the key into Effects() and the first half of the test's name, so it must be
// plain letters, digits or underscores, as gtest demands. The phrase itself may hold letters such
// as ä.
struct PhraseCase {
    std::string phrase;
    std::string effect;
    std::string message;  // empty: no message box
};

// Row order matters in two ways: PhraseOf and MessageOf take the first row with a given effect,
// and the row number ends up in the test name. A new effect key here also needs a checker in
// Effects().
const std::vector<PhraseCase> kCases = {
    {"Salamakasmark", "Mark", "Vorstiajojen toiminta kassa nostettu..."},
    {"Salamakaskori", "Kori", "Vorstiautot lisätty listaan.."},
    {"Salamakastulos", "Tulos", "Sadan pisteen johto lisätty"},
    {"Salamakasromu", "Romu",
     "Kaikki osat lisätty listoihin, mutta jos suljet tekniikka ikkunan, osa viritysosista saattaa "
     "kadota kunnes kirjoitat koodin uudestaan"},
    {"Salamakaskoneistot", "Romu",
     "Kaikki osat lisätty listoihin, mutta jos suljet tekniikka ikkunan, osa viritysosista saattaa "
     "kadota kunnes kirjoitat koodin uudestaan"},
    {"Salamakashionta", "Hionta", "Kaikki työstöt lisätty, jopa mahdottomatkin."},
    {"Salamakaskiertop", "Kiertop",
     "Kaikki muut pokaalit, paitsi Cup, MM ja Osakilpailupokaalit lisätty palkintohyllyyn."},
    {"Salamakaskiertopa", "Kiertopa", "Osakilpailupokaalit lisätty"},
    {"Salamakaskisamitali", "Kisamitali", ""},
    {"Salamakasmerk", "Merk", "Mestareiden sponsori lisätty"},
    {"Salamakasmesenaat", "Merk", "Mestareiden sponsori lisätty"},
    {"Salamakaskis", "Kis", "Osallistuminen Cup kisoihin lisätty"},
    {"Salamakasvesp", "Mopo", "Moottoripyörä lisätty kauppaan"},
    {"Salamakasrulla", "Mopo", "Moottoripyörä lisätty kauppaan"},
    {"Salamakaspärinä", "Mopo", "Moottoripyörä lisätty kauppaan"},
    {"Salamakasmaajussi", "Traktori", "Traktori lisätty kauppaan"},
    {"Salamakasruoho", "Murre", ""},
    {"Salamakasnurmik", "Murre", ""},
    {"Salamakasheinikko", "Murre", ""},
    {"Salamakasmestarius", "Mestarius", ""},
    {"Salamakaskaiutin", "Kaiutin", "Soitin kiinni ja bassot asennettu takaluukkuun."},
    {"Salamakasjytinä", "Kaiutin", "Soitin kiinni ja bassot asennettu takaluukkuun."},
    {"Salamakaslisäkamat", "Lisakamat", "Lisävarusteet asennettu autoon."},
};

// These nine letters are where the hardest level steps in while a phrase is being typed. The
// typing test cuts this length off a phrase to work out what must be left in the box.
const std::string kCommonStart = "Salamakas";
const std::string kRefusal = "Vaikeimmalla tasolla eivät huijaukset toimi";

// Returns the first phrase with this effect, so "Mopo" gives "Salamakasvesp" and never the two
// synonyms after it.
std::string PhraseOf(const std::string& effect) {
    for (const auto& c : kCases)
        if (c.effect == effect) return c.phrase;
    // ADD_FAILURE marks the test failed and carries on, which is what a function with a return
    // value needs: the ASSERT macros and FAIL return without a value and would not compile here.
    ADD_FAILURE() << "no phrase for " << effect;
    return {};
}

// Unlike PhraseOf it reports nothing for an unknown effect. An empty result therefore means either
// a silent phrase or a misspelt key.
std::string MessageOf(const std::string& effect) {
    for (const auto& c : kCases)
        if (c.effect == effect) return c.message;
    return {};
}

// Lists the won trophies in shelf order. The names are matched to trophies() by position alone, so
// the two orders must agree and the shelf may not grow past the ten names without adding to them.
std::vector<std::string> WonTrophies(VorstiState& v) {
    const char* names[] = {"smpokaali",  "tpokaali",     "topfuelpokaali",  "cuppokaali",
                           "MMPokaali",  "Pikkupokaali", "Historicpokaali", "Takapokaali",
                           "Etupokaali", "Tunepokaali"};
    std::vector<std::string> won;
    const auto shelf = v.trophies();
    for (std::size_t i = 0; i < shelf.size(); ++i) {
        // A trophy that is won but hidden, or shown but not won, fails here even when the returned
        // list is the expected one.
        EXPECT_EQ(shelf[i]->won(), shelf[i]->visible) << names[i];
        if (shelf[i]->won()) won.push_back(names[i]);
    }
    return won;
}

// Compared as a set, so the order of these keys is free, but a key too many or too few in the shop
// fails the test.
const std::vector<std::string> kKori = {
    "Picture35", "Picture88", "Picture75", "Picture74", "Picture33", "Picture36", "Picture70",
    "Picture68", "Picture69", "Picture62", "Picture65", "Picture67", "Picture72", "Picture73"};
// Entry n - 1 is the heading of Combo[n]: Combo[1] reads "Moottorit" and Combo[14] "Alustat". The
// combos are counted from 1.
const std::vector<std::string> kCategories = {
    "Moottorit",  "Kannet",  "Nokka-akselit", "Kaasuttimet", "Vaihteistot",
    "Perät",      "Turbot",  "Coolerit",      "Putkistot",   "Vanteet",
    "Pakosarjat", "Renkaat", "Imusarjat",     "Alustat"};
// Each row names its combo by number, so the rows may stand in any order, but the items within a
// row are compared in sequence. Combos 13 and 14 have headings and no row here; the phrase test
// checks that 13 keeps the items it had.
const std::vector<std::pair<int, std::vector<std::string>>> kPartLists = {
    {1,
     {"2.5s-6", "2.5v-6", "2.8s-6", "3.0s-6", "3.0v-6", "3.5s-6", "3.5v-6", "3.8s-6", "4.0v-6",
      "4.2v-6", "4.6v-8", "5.0v-8", "5.5v-8", "5.8v-8", "6.0v-8", "7.0v-10", "8.0v-10", "10.0v-12",
      "10.5v-12"}},
    {2,
     {"vakio kansi", "8-venttiilinen", "12-venttiilinen", "16-v twincam", "20-v twincam",
      "24-v twincam", "32-v twincam", "40-v twincam", "48-v twincam"}},
    {4,
     {"vakio kaasari", "45mm 1-k Weber", "50mm 1-k Dellorto", "30mm/30mm 2-k Solex",
      "35mm/35mm 2-k Solex", "38mm/38mm 2-k Weber", "35mm/45mm 2-k Vajert",
      "40mm/40mm 2-k Dellorto", "2x35mm Solexin tuplat", "2x45mm Weberin tuplat",
      "2x50mm Dellorton tuplat", "vakio ruisku", "1-piste ruisku", "2-piste ruisku",
      "4-piste ruisku", "Kisa viritys ruisku"}},
    {5,
     {"vakio laatikko", "automaatti", "3-v", "4-v", "4-v Getrac", "5-v", "5-v Getrac", "5-v Sports",
      "6-v", "6-v Rally"}},
    {7,
     {"Japanilainen pikkuturbo", "Katepillarin turbo", "GM:n remmiahto", "Garret 1", "Twinturbo",
      "Garretin twinturbo", "Kisa TwinTurbo"}},
    {8,
     {"Pieni cooler", "Normaali cooler", "Sports cooler", "Iso cooler", "Rally cooler",
      "Tupla kisa Cooler"}},
    {9,
     {"vakio putkisto", "3´ Walker putkisto", "3.5´ Martelius putkisto", "4´ Simons putkisto",
      "4.5´ Remus putkisto", "2.5´x2 Walker", "3´x2 Martelius", "3.5´x2 Simons", "4´x2 Remus"}},
    {10,
     {"12´-Peltivanteet", "13´-Peltivanteet", "13´-Aluvanteet", "14´-Peltivanteet",
      "14´-Aluvanteet", "15´-Peltivanteet", "15´-Aluvanteet", "16´-Aluvanteet", "17´-Aluvanteet",
      "12´-Hiilikuitu", "13´-Hiilikuitu", "14´-Hiilikuitu", "15´-Hiilikuitu", "16´-Hiilikuitu"}},
    {12,
     {"Elokuva Renkaat", "vakio kumet", "145 Normaalikumet", "145 Slicksikumet",
      "165 Normaalikumet", "165 Slicksikumet", "185 Normaalikumet", "185 Slicksikumet",
      "205 Normaalikumet", "205 Slicksikumet", "225 Normaalikumet", "225 Slicksikumet",
      "255 Normaalikumet", "255 Slicksikumet", "285 Slicksikumet", "285 Pehmeäseos",
      "305 Slicksikumet", "305 Pehmeäseos"}},
    {6, {"vakio perä", "pitkävälitteinen", "lyhytvälitteinen", "superlyhyt"}},
    {11,
     {"vakio sarja", "Ruiskun pakosarja", "Turbon pakosarja", "Amis Peltisarja",
      "Tehdas Peltisarja", "Sports Peltisarja", "Ralli Peltisarja"}},
    {3,
     {"vakio nokka", "180 nokka", "200 nokka", "230 sports nokka", "260 sports nokka",
      "290 ralli nokka", "320 ralli nokka", "350 ralli nokka", "400 super nokka"}},
};

// What each row of the phrase table must have done to a record that started
// with 20000 mk and nothing else.
const std::map<std::string, std::function<void(GameRecord&)>>& Effects() {
    // Built at the first call and shared by the later ones. The checkers take the record as
    // non-const because WonTrophies needs a VorstiState it may change.
    static const std::map<std::string, std::function<void(GameRecord&)>> table = {
        {"Mark", [](GameRecord& g) { EXPECT_EQ(g.Raha, 100000); }},
        {"Kori",
         [](GameRecord& g) {
             // Equality rather than inclusion: the phrase must reveal these cars and nothing else.
             EXPECT_EQ(g.Kauppa.revealed, std::set<std::string>(kKori.begin(), kKori.end()));
             EXPECT_TRUE(g.Kauppa.visible);
         }},
        {"Tulos",
         [](GameRecord& g) {
             // The lead goes to the first entry alone; the next one is checked to stay at zero.
             EXPECT_EQ(g.Sarjapisteet[0], 100);
             EXPECT_EQ(g.Sarjapisteet[1], 0);
         }},
        {"Romu",
         [](GameRecord& g) {
             EXPECT_TRUE(g.Tekniikka.visible);
             for (int n = 1; n <= 14; ++n) EXPECT_EQ(g.Tekniikka.Combo[n].text, kCategories[n - 1]);
             for (const auto& [n, items] : kPartLists)
                 EXPECT_EQ(g.Tekniikka.Combo[n].items, items) << "Combo" << n;
         }},
        {"Hionta",
         [](GameRecord& g) {
             // The phrase brings in 14250 and then buys the nitrous for 15000. From 20000 that is
             // 34250 - 15000 = 19250, so the money suffices and no credit question comes up.
             EXPECT_EQ(g.Raha, 20000 + 14250 - 15000);
             for (CheckBox* box : g.Vorsti.machining()) EXPECT_EQ(box->value, 1);
             // Once bought, the nitrous box is locked so that it can't be unticked or paid for
             // again.
             EXPECT_FALSE(g.Vorsti.ilokaasu.enabled);
             EXPECT_FALSE(g.Säädöt.Ilovarmuus);
             EXPECT_TRUE(g.Vorsti.työstö);
         }},
        {"Kiertop",
         [](GameRecord& g) {
             EXPECT_EQ(WonTrophies(g.Vorsti),
                       (std::vector<std::string>{"smpokaali", "tpokaali", "topfuelpokaali"}));
         }},
        {"Kiertopa",
         [](GameRecord& g) {
             EXPECT_EQ(WonTrophies(g.Vorsti),
                       (std::vector<std::string>{"Pikkupokaali", "Historicpokaali", "Takapokaali",
                                                 "Etupokaali", "Tunepokaali"}));
         }},
        {"Kisamitali",
         [](GameRecord& g) {
             EXPECT_EQ(WonTrophies(g.Vorsti), (std::vector<std::string>{"cuppokaali"}));
         }},
        {"Merk",
         [](GameRecord& g) {
             EXPECT_TRUE(g.spon.yksi);
             EXPECT_TRUE(g.spon.visible);
         }},
        {"Kis", [](GameRecord& g) { EXPECT_TRUE(g.Vorsti.Cuppi); }},
        {"Mopo",
         [](GameRecord& g) {
             EXPECT_EQ(g.Kauppa.revealed, std::set<std::string>{"Mopo"});
             EXPECT_TRUE(g.Kauppa.visible);
         }},
        {"Traktori",
         [](GameRecord& g) {
             EXPECT_EQ(g.Kauppa.revealed, std::set<std::string>{"Traktori"});
             // The tractor and "Murre" only join the revealed set and leave the shop window
             // closed, whereas the motorcycle and the "Kori" cars also open it.
             EXPECT_FALSE(g.Kauppa.visible);
         }},
        {"Murre",
         [](GameRecord& g) {
             EXPECT_EQ(g.Kauppa.revealed, std::set<std::string>{"Murre"});
             EXPECT_FALSE(g.Kauppa.visible);
         }},
        {"Mestarius",
         [](GameRecord& g) {
             EXPECT_EQ(WonTrophies(g.Vorsti), (std::vector<std::string>{"MMPokaali"}));
         }},
        {"Kaiutin",
         [](GameRecord& g) {
             EXPECT_EQ(g.Tekniikka.Stereot, "Auto hi-fi laitteet");
             EXPECT_TRUE(g.Tekniikka.StereotVisible);
         }},
        {"Lisakamat",
         [](GameRecord& g) {
             EXPECT_TRUE(g.tie.Nopat);
             EXPECT_TRUE(g.tie.Mittaristo);
             EXPECT_EQ(g.tie.ratti1Tag, "1");
         }},
    };
    return table;
}

// gtest builds a new fixture for each row, so no row sees the money, trophies or messages of the
// one before.
class PhraseTest : public GameTest, public ::testing::WithParamInterface<PhraseCase> {};

// The whole phrase reaches KuskiChanged in one change, so the box never holds just the common
// start and the hardest level has no moment to refuse it. After the row's own checker come the
// checks shared by all rows: what else must have stayed untouched, and the message.
TEST_P(PhraseTest, PastedPhraseDoesItsRowAndMarksTheCheater) {
    const PhraseCase& c = GetParam();
    // Enough to pay for the nitrous without a question, and a sum that tells setting from adding:
    // "Mark" must end at exactly 100000 from here as well as from an empty purse in the typing
    // test.
    g.Raha = 20000;
    g.Alku.Taso = 2;  // pasting works even on the hardest level
    // Stale items the full lists must replace, and one the untouched list keeps.
    g.Tekniikka.Combo[1].items = {"1.3s-4"};
    g.Tekniikka.Combo[13].items = {"vakio imusarja"};

    KuskiChanged(cx, c.phrase);

    EXPECT_TRUE(g.Vorsti.Huijari);
    EXPECT_EQ(g.Vorsti.Kuski, c.phrase);
    // Guards the lookup below, since at() throws for a key that has no checker.
    ASSERT_TRUE(Effects().count(c.effect)) << c.effect;
    Effects().at(c.effect)(g);
    // Only "Romu" may refill the part lists and open the window; after any other phrase the stale
    // engine must still be there.
    if (c.effect != "Romu") {
        EXPECT_EQ(g.Tekniikka.Combo[1].items, std::vector<std::string>{"1.3s-4"});
        EXPECT_FALSE(g.Tekniikka.visible);
    }
    EXPECT_EQ(g.Tekniikka.Combo[13].items, std::vector<std::string>{"vakio imusarja"});
    // "Mark" sets the money and "Hionta" trades with it; their checkers look at the sum. No other
    // phrase may touch it.
    if (c.effect != "Mark" && c.effect != "Hionta") {
        EXPECT_EQ(g.Raha, 20000);
    }
    // An empty message in the table is a claim of its own: the phrase must work without any box at
    // all.
    if (c.message.empty()) {
        EXPECT_TRUE(host.messages.empty());
    } else {
        ASSERT_EQ(host.messages.size(), 1u);
        EXPECT_EQ(host.messages[0].text, c.message);
        EXPECT_EQ(host.messages[0].title, "");
        EXPECT_EQ(host.messages[0].buttons, Buttons::Ok);
    }
}

// gtest finds this by argument-dependent lookup and prints the phrase when a row fails, instead of
// the raw bytes of the struct.
void PrintTo(const PhraseCase& c, std::ostream* os) { *os << c.phrase; }

INSTANTIATE_TEST_SUITE_P(EveryPhrase, PhraseTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<PhraseCase>& info) {
                             // The row number keeps names unique where phrases share an effect:
                             // the three motorcycle phrases become Mopo_12, Mopo_13 and Mopo_14.
                             return info.param.effect + "_" + std::to_string(info.index);
                         });

// A phrase must match exactly. The common start alone, a space before or after, one letter too
// many or too few, capitals and an empty box are all kept as ordinary names.
TEST_F(GameTest, AnythingElseIsJustTheTeamName) {
    const std::string mark = PhraseOf("Mark");
    std::string upper = mark;
    // Byte-wise toupper is enough because this phrase is plain ASCII.
    std::transform(upper.begin(), upper.end(), upper.begin(), ::toupper);
    for (const std::string& name :
         {std::string("Kalle - Racing team"), kCommonStart, mark + " ", " " + mark, mark + "x",
          upper, mark.substr(0, mark.size() - 1), std::string()}) {
        KuskiChanged(cx, name);
        EXPECT_EQ(g.Vorsti.Kuski, name);
    }
    // Checked once after the loop, as the mark, the money and the messages would all outlast the
    // name that caused them.
    EXPECT_FALSE(g.Vorsti.Huijari);
    EXPECT_EQ(g.Raha, 0);
    EXPECT_TRUE(host.messages.empty());
}

// The text box as the player types into it: each key adds a letter to what
// the box holds now, and every change goes to the rules.
void TypeLetters(Context& cx, const std::string& text) {
    // Builds on what the box holds rather than on a prefix of the text, since the rules may empty
    // it midway and the next letter must then start afresh. It sends one char at a time, which is
    // a whole letter only for the ASCII phrases used here.
    for (std::size_t i = 0; i < text.size(); ++i) KuskiChanged(cx, cx.g.Vorsti.Kuski + text[i]);
}

// After nine letters the box reads "Salamakas", the refusal appears and the box is emptied. The
// remaining letters then spell just "mark", which matches nothing, so there is one message and the
// money stays.
TEST_F(GameTest, HardestLevelRefusesTypingLetterByLetter) {
    g.Alku.Taso = 2;
    g.Vorsti.Kuski.clear();
    g.Raha = 3000;
    const std::string mark = PhraseOf("Mark");
    TypeLetters(cx, mark);
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].text, kRefusal);
    EXPECT_EQ(host.messages[0].title, "");
    // The box was emptied at the common start, so only the tail is left.
    EXPECT_EQ(g.Vorsti.Kuski, mark.substr(kCommonStart.size()));
    EXPECT_EQ(g.Raha, 3000);
    EXPECT_FALSE(g.Vorsti.Huijari);
}

// The two difficulty values are set to disagree: 1 on the start screen, "3" on the hub. Had the
// refusal gone by the hub's tag, the typed phrase would have been stopped at the common start.
TEST_F(GameTest, RefusalFollowsTheStartScreenDifficultyNotTheHubTag) {
    g.Vorsti.Kuski.clear();
    g.Alku.Taso = 1;
    g.Vorsti.TasoTag = "3";  // went on past completion; the start screen still says 1
    TypeLetters(cx, PhraseOf("Mark"));
    EXPECT_EQ(g.Raha, 100000);
    EXPECT_FALSE(host.saw(kRefusal));
}

// "Salamakaskis" is the beginning of "Salamakaskisamitali", so whoever types the medal phrase also
// sets off the cup phrase on the way, message included.
TEST_F(GameTest, TypingTheCupMedalPassesThroughTheCupButton) {
    g.Vorsti.Kuski.clear();
    const std::string kis = PhraseOf("Kis");
    const std::string medal = PhraseOf("Kisamitali");
    // The substr below types only the rest of the medal phrase, which makes sense only if it
    // begins with the cup phrase.
    ASSERT_EQ(medal.rfind(kis, 0), 0u);
    TypeLetters(cx, kis);
    EXPECT_TRUE(g.Vorsti.Cuppi);
    EXPECT_TRUE(g.Vorsti.Huijari);
    EXPECT_FALSE(g.Vorsti.cuppokaali.won());
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].text, MessageOf("Kis"));

    TypeLetters(cx, medal.substr(kis.size()));
    EXPECT_TRUE(g.Vorsti.cuppokaali.won());
    EXPECT_TRUE(g.Vorsti.cuppokaali.visible);
    EXPECT_EQ(host.messages.size(), 1u);  // the medal itself is silent
    EXPECT_EQ(g.Vorsti.Kuski, medal);
}

// Three rounds on one record: refused, agreed, and already owned. The state carries over between
// them, so the order can't be changed; only the messages are cleared, and the money before the
// second round.
TEST_F(GameTest, MachiningPhraseBuysNitrousOnCreditOnlyWhenAgreed) {
    const std::string hionta = PhraseOf("Hionta");
    const std::string question =
        std::string("Olet ostamassa kyseistä työstöä, mutta rahatilanteesi ei ole riittävä.") +
        "\n" + "Paikallinen liike, kuitenkin antaa sinun ostaa luotolla." + "\n\n" +
        "Ostatko työstön velaksi?";

    // 0 + 14250 is short of 15000: the shop asks; No leaves the nitrous box alone.
    host.answers = {Answer::No};
    KuskiChanged(cx, hionta);
    // The question must come first; the phrase's own message may follow it, hence at least one.
    ASSERT_GE(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].text, question);
    EXPECT_EQ(host.messages[0].title, "Työstä velaksi");
    EXPECT_EQ(host.messages[0].buttons, Buttons::YesNo);
    // Saying No refuses only the purchase. The 14250 stays in the purse and the other work stays
    // done, as Välitys shows below.
    EXPECT_EQ(g.Raha, 14250);
    EXPECT_EQ(g.Vorsti.ilokaasu.value, 0);
    EXPECT_TRUE(g.Vorsti.ilokaasu.enabled);
    EXPECT_TRUE(g.Säädöt.Ilovarmuus);
    EXPECT_EQ(g.Vorsti.Välitys.value, 1);
    EXPECT_TRUE(g.Vorsti.työstö);

    // Again, now agreeing: money goes below zero and the box is owned.
    host.messages.clear();
    // Drops the 14250 of the first round, so that 0 + 14250 - 15000 = -750 and the shop has to ask
    // again.
    g.Raha = 0;
    host.answers = {Answer::Yes};
    KuskiChanged(cx, hionta);
    EXPECT_EQ(g.Raha, -750);
    EXPECT_EQ(g.Vorsti.ilokaasu.value, 1);
    EXPECT_FALSE(g.Vorsti.ilokaasu.enabled);
    EXPECT_TRUE(g.Vorsti.työstö);  // shown again after the credit closed it

    // A third time the system is already owned: nothing more is charged.
    host.messages.clear();
    KuskiChanged(cx, hionta);
    // The 14250 is paid out each time, but the owned nitrous costs nothing more: -750 + 14250 =
    // 13500.
    EXPECT_EQ(g.Raha, -750 + 14250);
    EXPECT_EQ(host.messages.size(), 1u);  // only the phrase's own message
}

// With Asetukset visible the same shortfall of 750 is charged straight away. The single message
// has an Ok button, so it is the phrase's own and not the credit question.
TEST_F(GameTest, MachiningPhraseChargesWithoutAskingWhileSavedGamesShow) {
    g.Asetukset.visible = true;
    KuskiChanged(cx, PhraseOf("Hionta"));
    EXPECT_EQ(g.Raha, 14250 - 15000);
    EXPECT_EQ(g.Vorsti.ilokaasu.value, 1);
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].buttons, Buttons::Ok);
}

// The four phrases give 3, 5, 1 and 1 trophies, which together fill the shelf of ten. None may
// take away what an earlier one gave.
TEST_F(GameTest, PhrasesTypedAfterOneAnotherAddUp) {
    g.Raha = 500;
    KuskiChanged(cx, PhraseOf("Kiertop"));
    KuskiChanged(cx, PhraseOf("Kiertopa"));
    KuskiChanged(cx, PhraseOf("Kisamitali"));
    KuskiChanged(cx, PhraseOf("Mestarius"));
    KuskiChanged(cx, "Kalle - Racing team");
    for (TaggedPicture* t : g.Vorsti.trophies()) EXPECT_TRUE(t->won());
    EXPECT_TRUE(g.Vorsti.Huijari);  // a plain name afterwards does not clear the mark
}

// The shop is opened before the phrases are entered, so the vehicles must appear on a floor
// already laid out, without opening it again.
TEST_F(GameTest, HiddenPhrasesPutTheirVehiclesOnTheFloor) {
    g.Vuosi = 1980;
    g.Alku.Taso = 1;
    OpenKauppa(cx);
    KuskiChanged(cx, "Salamakaskori");
    KuskiChanged(cx, "Salamakasvesp");
    KuskiChanged(cx, "Salamakasmaajussi");
    for (const char* key : {"Picture33", "Picture74", "Picture36", "Mopo", "Traktori"})
        EXPECT_TRUE(Shown(g, key)) << key;
    EXPECT_FALSE(Shown(g, "Murre"));
    OpenKauppa(cx);  // and they are still there at the next opening
    EXPECT_TRUE(Shown(g, "Picture33"));
    EXPECT_TRUE(Shown(g, "Mopo"));
}

}  // namespace
}  // namespace vorsti
