// The sponsors screen's rules: the logo grid, the sponsors' offers, the
// contract and its breaking, fuel by the tank and by the litre, the fuel
// contract and nitrous; and the sponsor's money at every race.
#include "game/money/spon.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

#include "game/money/money.h"
#include "game/money/spon_texts.h"
#include "game/saves/codes.h"
#include "game_fixture.h"
#include "stock_car.h"

namespace vorsti {
namespace {

using namespace spon_texts;
using test::GameTest;

// The texts are string views, while the messages are compared as vectors of std::string, so they
// need converting.
std::string S(std::string_view s) { return std::string(s); }

// A player with a car on the hub, sound off.
class Spon : public GameTest {
protected:
    // The starting point for the tests below: 5000 in money, division 5 and a year in which
    // nitrous is on sale. The fitted car matters most, since the screen refuses to open without
    // one. With effects off no sound call gets into host.calls.
    void SetUp() override {
        g.Alku.visible = false;
        g.Vorsti.visible = true;
        g.Alku.Tehosteet = 0;
        g.Raha = 5000;
        g.Divisioona = "5";
        g.Vuosi = 1990;
        test::FitStockMosse(g);
    }
    // Only the message texts in the order shown, so one comparison checks the number, the order
    // and the wording together.
    std::vector<std::string> texts() const {
        std::vector<std::string> out;
        for (const auto& m : host.messages) out.push_back(m.text);
        return out;
    }
};

// ---- The logo grid ----------------------------------------------------------

TEST(SponsorTable, TwentySixLogosInCodeOrderEachInAPlaceOfItsOwn) {
    // The two sets catch doubles, because insert reports false for a control name or a grid place
    // already seen. The counter is raised before each comparison, so codes must run from 1 without
    // a gap in table order and end at 26.
    std::set<std::string_view> controls;
    std::set<std::pair<int, int>> places;
    int code = 0;
    for (const Sponsor& s : Sponsors()) {
        EXPECT_EQ(s.code, ++code) << s.name;
        EXPECT_TRUE(controls.insert(s.control).second) << s.control;
        EXPECT_TRUE(places.insert({s.x, s.y}).second) << s.name;
        // Compares addresses, so FindSponsor has to hand out the table's own entry and not a copy
        // of it.
        EXPECT_EQ(FindSponsor(s.control), &s);
    }
    EXPECT_EQ(code, 26);
    EXPECT_EQ(FindSponsor("Picture40")->name, "Neste");
    EXPECT_EQ(FindSponsor("yksi")->group, SponsorGroup::champions);
    EXPECT_EQ(FindSponsor("Picture99"), nullptr);
    // The three hi-fi makers.
    std::set<std::string_view> hifi;
    for (const Sponsor& s : Sponsors())
        if (s.hifi) hifi.insert(s.name);
    EXPECT_EQ(hifi, (std::set<std::string_view>{"SONY", "Hi-Fi Clubi", "Pioneer"}));
    EXPECT_EQ(SponsorLogoPath("Picture40"), "/kuvat/sponsorit/Picture40.png");
}

// The two classes above division 1 carry on the count downwards, Funny as 0 and TopFuel as -1.
// That lets one rule give every fee here, 600 less 100 for each division number: division 5 gives
// 100, and TopFuel gives 600 + 100 = 700.
TEST(SponsorTable, DivisionNumbersAndFees) {
    struct Row {
        const char* division;
        int d;
        std::int64_t fee;
    };
    const Row rows[] = {{"1", 1, 500}, {"2", 2, 400},     {"3", 3, 300},       {"4", 4, 200},
                        {"5", 5, 100}, {"Funny", 0, 600}, {"TopFuel", -1, 700}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.division);
        EXPECT_EQ(DivisionNumber(r.division), r.d);
        EXPECT_EQ(BreakingFee(r.division), r.fee);
    }
}

// ---- Opening ----------------------------------------------------------------

TEST_F(Spon, OpeningWithoutACarSaysSoAndChangesNothing) {
    // An empty Auto is what counts as having no car. The shop is open and a logo is set
    // beforehand, so the test can see that a refused opening neither hides other screens nor
    // clears the offer.
    g.Vorsti.Auto.clear();
    g.Kauppa.visible = true;
    g.spon.logo = "Esso";
    const GameRecord before = g;
    OpenSpon(cx);
    EXPECT_EQ(texts(), std::vector<std::string>{S(kNoCar)});
    EXPECT_EQ(texts()[0], "Osta ensin auto..");
    EXPECT_FALSE(g.spon.visible);
    EXPECT_TRUE(g.Kauppa.visible);
    EXPECT_EQ(g.spon.logo, "Esso");
    EXPECT_EQ(g.Vorsti.laskuri, before.Vorsti.laskuri);
}

TEST_F(Spon, OpeningResetsTheOfferHidesTheOthersAndShowsTheTank) {
    g.spon.logo = "Esso";
    g.spon.maksu = "40,8";
    g.spon.Logokuva = SponsorLogoPath("Picture39");
    g.Kauppa.visible = g.Vorsti.talli2 = g.Taulukko.visible = g.Lehti.visible = true;
    g.spon.Bensa = 549;  // 10 litres missing
    // A recalculation request flips this between 0 and 1, so the old value is kept and the test
    // asks only whether it changed.
    const int laskuri = g.Vorsti.laskuri;
    OpenSpon(cx);
    EXPECT_TRUE(g.spon.visible);
    EXPECT_TRUE(g.Vorsti.visible);
    EXPECT_EQ(g.spon.logo, "");
    EXPECT_EQ(g.spon.maksu, "0");
    EXPECT_EQ(g.spon.Logokuva, "");
    EXPECT_FALSE(g.Kauppa.visible || g.Vorsti.talli2 || g.Taulukko.visible || g.Lehti.visible);
    // The caption carries the price of filling up, not the litres: 10 litres at 7 each make 70.
    EXPECT_EQ(g.spon.Tankkaa, "Tankki täyteet 70");
    EXPECT_NE(g.Vorsti.laskuri, laskuri);  // the figures are worked out again
    EXPECT_TRUE(host.messages.empty());
}

TEST_F(Spon, LogoGroupsComeWithTheDivisionAndStay) {
    struct Case {
        const char* division;
        bool a, b;
    };
    const Case cases[] = {{"5", false, false},     {"4", true, false}, {"3", true, false},
                          {"2", true, false},      {"1", false, true}, {"Funny", false, true},
                          {"TopFuel", false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.division);
        // Opening the screen turns a group on but does not turn one off, so both flags are cleared
        // by hand to keep one case from showing through in the next.
        g.spon.groupA = g.spon.groupB = false;
        g.Divisioona = c.division;
        OpenSpon(cx);
        EXPECT_EQ(g.spon.groupA, c.a);
        EXPECT_EQ(g.spon.groupB, c.b);
        EXPECT_EQ(SponsorShown(g, *FindSponsor("Picture53")), c.a);  // JBL
        EXPECT_EQ(SponsorShown(g, *FindSponsor("Picture3")), c.b);   // Carlsberg Beer
        EXPECT_TRUE(SponsorShown(g, *FindSponsor("Picture39")));     // Esso
        EXPECT_FALSE(SponsorShown(g, *FindSponsor("yksi")));
    }
    // Relegated back to "5", the logos seen stay on offer.
    g.Divisioona = "3";
    // Group B is still on from the TopFuel case that ended the loop, and this opening adds group
    // A. Division 5 calls for neither, so finding both on afterwards shows that opening does not
    // take logos away.
    OpenSpon(cx);
    g.Divisioona = "5";
    OpenSpon(cx);
    EXPECT_TRUE(g.spon.groupA);
    EXPECT_TRUE(g.spon.groupB);
}

TEST_F(Spon, OpeningSetsTheButtonsFromTheSponsorAndTheYear) {
    struct Case {
        const char* sponsori;
        int year;
        bool hyväksy, peru, nitrous;
    };
    // The contract is text with a decimal comma. Zero and negative sums count as having no
    // sponsor, so accepting is enabled, while 1 or more enables breaking instead. Nitrous depends
    // on the year alone, off in 1984 and on from 1985.
    const Case cases[] = {
        {"0", 1984, true, false, false},
        {"40,8", 1985, false, true, true},
        {"1", 1990, false, true, true},
        {"-16", 1990, true, false, true},
        // Above 0 and below 1: both tests hold, the second one wins.
        {"0,5", 1990, true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sponsori);
        g.Vorsti.Sponsori = c.sponsori;
        g.Vuosi = c.year;
        // Each button starts in the opposite state, so a case passes only if the opening really
        // sets all three.
        g.spon.Command18 = !c.hyväksy;
        g.spon.Command17 = !c.peru;
        g.spon.Command2 = !c.nitrous;
        OpenSpon(cx);
        EXPECT_EQ(g.spon.Command18, c.hyväksy);
        EXPECT_EQ(g.spon.Command17, c.peru);
        EXPECT_EQ(g.spon.Command2, c.nitrous);
    }
}

TEST_F(Spon, EveryButtonPlaysItsSoundWhenEffectsAreOn) {
    struct Case {
        const char* what;
        void (*op)(Context&);
        int slot;
    };
    const Case cases[] = {{"open", OpenSpon, 1},
                          {"close", CloseSpon, 1},
                          {"accept", AcceptSponsor, 1},
                          {"break", BreakSponsor, 4},
                          {"tank", FillTank, 4},
                          {"litre", AddLitre, 3},
                          {"contract", SignFuelContract, 4},
                          {"nitrous", BuyNitrous, 4}};
    g.Alku.Tehosteet = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        host.calls.clear();
        // The answer No keeps the operations that ask a question from going through with it and
        // changing the record for the cases after them.
        host.answers = {Answer::No};
        // All four buttons are enabled, because a disabled one takes no click and would make no
        // sound.
        g.spon.Command17 = g.spon.Command18 = g.spon.Command2 = g.spon.Bensasopimus = true;
        c.op(cx);
        ASSERT_FALSE(host.calls.empty());
        // Only the first call is looked at, which also fixes the order: the sound slot is set
        // before any other call to the host.
        EXPECT_EQ(host.calls[0], "soundSetSlot(Alku," + std::to_string(c.slot) + ")");
    }
    g.Alku.Tehosteet = 0;
    host.calls.clear();
    OpenSpon(cx);
    EXPECT_TRUE(host.calls.empty());
}

// ---- The sponsors' offers ---------------------------------------------------

struct OfferCase {
    // One offer: the logo clicked, the division and horsepower it is worked out from, the random
    // numbers it may use and the pay as shown on screen. The number of draws is part of the rule,
    // since a hi-fi sponsor takes a second one when the car has a stereo.
    const char* what;
    const char* control;
    const char* division;
    std::int32_t hp;
    bool stereo;
    std::vector<double> draws;
    const char* maksu;
    bool hifiMessage;
};

class SponsorOffers : public Spon, public ::testing::WithParamInterface<OfferCase> {};

TEST_P(SponsorOffers, PayTheFormulaOfTheDivision) {
    const OfferCase& c = GetParam();
    // All logo groups and the champions' logo are put on offer, so the cases can click logos that
    // their division would not show by itself.
    g.spon.groupA = g.spon.groupB = g.spon.yksi = true;
    g.Divisioona = c.division;
    g.Hevosvoimat = c.hp;
    if (c.stereo) g.Tekniikka.Stereot = "Auto hi-fi laitteet";
    for (double d : c.draws) random.push(d);
    SponsorOffer(cx, c.control);
    // Every scripted number must have been used. One left over would mean that the offer drew
    // fewer times than its case says.
    EXPECT_EQ(random.left(), 0u);
    EXPECT_EQ(g.spon.maksu, c.maksu);
    EXPECT_EQ(g.spon.logo, FindSponsor(c.control)->name);
    EXPECT_EQ(g.spon.Logokuva, SponsorLogoPath(c.control));
    if (c.hifiMessage) {
        EXPECT_EQ(texts(), std::vector<std::string>{S(kHifiOffer)});
    } else {
        EXPECT_TRUE(host.messages.empty());
    }
    // Looking at an offer costs nothing, whatever the pay turns out to be.
    EXPECT_EQ(g.Raha, 5000);
}

// The plain offers follow 0.8 for each horsepower, less 8 for each division number, plus a whole
// number drawn from 0 to 4. LowestInFive is 80.8 - 40 + 0 = 40,8, and a draw of 0.999 adds 4 to
// make 44,8. In TopFuel the -1 turns the deduction into 8 more. Group A draws from 0 to 5 and
// group B from 0 to 6. The pay may be negative: 30 horsepower give 24 - 40 = -16.
INSTANTIATE_TEST_SUITE_P(
    Table, SponsorOffers,
    ::testing::Values(
        OfferCase{"LowestInFive", "Picture39", "5", 101, false, {0.0}, "40,8", false},
        OfferCase{"HighestInFive", "Picture39", "5", 101, false, {0.999}, "44,8", false},
        OfferCase{"TopFuelAddsEight", "Picture40", "TopFuel", 101, false, {0.0}, "88,8", false},
        OfferCase{"FunnyAddsNothing", "Picture57", "Funny", 100, false, {0.5}, "82", false},
        OfferCase{"GroupARangeSix", "Picture53", "3", 100, false, {0.999}, "61", false},
        OfferCase{"GroupBRangeSeven", "Picture3", "1", 50, false, {0.999}, "38", false},
        OfferCase{"Zero", "Picture41", "5", 50, false, {0.0}, "0", false},
        OfferCase{"Negative", "Picture41", "5", 31, false, {0.0}, "-15,2", false},
        OfferCase{"NegativeWhole", "Picture41", "5", 30, false, {0.0}, "-16", false},
        OfferCase{"HifiWithStereo", "Picture1", "5", 101, true, {0.5, 0.999}, "70", true},
        OfferCase{"HifiClubiTopFuel", "Picture45", "TopFuel", 100, true, {0.0, 0.0}, "107", true},
        OfferCase{"HifiWithoutStereo", "Picture42", "5", 101, false, {0.0}, "40,8", false},
        OfferCase{"StereoButNotHifi", "Picture39", "5", 101, true, {0.0}, "40,8", false},
        OfferCase{"Champions", "yksi", "2", 100, false, {0.999}, "192", false},
        OfferCase{
            "MostHorsepower", "Picture39", "5", kMoneyMax, false, {0.0}, "1717986877,6", false}),
    [](const ::testing::TestParamInfo<OfferCase>& info) { return std::string(info.param.what); });

// The screen has not been opened and no group is on, so the first three logos exist but are
// hidden, while the last is not in the table at all. All four clicks must leave the offer empty.
TEST_F(Spon, LogosNotOnOfferCannotBeClicked) {
    g.Hevosvoimat = 100;
    for (const char* control : {"Picture53", "Picture3", "yksi", "Picture99"}) {
        SCOPED_TRACE(control);
        SponsorOffer(cx, control);
        EXPECT_EQ(g.spon.logo, "");
        EXPECT_EQ(g.spon.maksu, "0");
    }
}

// ---- Accepting and breaking the contract ------------------------------------

TEST_F(Spon, AcceptingNeedsALogoAndThenCostsNothing) {
    // No logo has been chosen yet, so the click brings only a message. The button stays enabled
    // and the player can try again.
    AcceptSponsor(cx);
    EXPECT_EQ(texts(), std::vector<std::string>{S(kChooseFirst)});
    EXPECT_EQ(texts()[0], "Valitse ensin Sponsori");
    EXPECT_EQ(g.Vorsti.Sponsori, "0");
    EXPECT_TRUE(g.spon.Command18);

    host.messages.clear();
    g.Hevosvoimat = 101;
    random.push(0.0);
    SponsorOffer(cx, "Picture40");
    AcceptSponsor(cx);
    EXPECT_EQ(g.Vorsti.Sponsori, "40,8");  // kept as shown, decimal comma and all
    // The sticker on the car is kept as the path of the logo picture. Filling the tank later looks
    // at this path to tell whether Neste is the sponsor.
    EXPECT_EQ(g.Vorsti.tarra, SponsorLogoPath("Picture40"));
    EXPECT_EQ(texts(), std::vector<std::string>{S(kAccepted)});
    EXPECT_FALSE(g.spon.Command18);
    EXPECT_TRUE(g.spon.Command17);
    EXPECT_EQ(g.Raha, 5000);

    // A disabled "Hyväksy" takes no click.
    host.messages.clear();
    AcceptSponsor(cx);
    EXPECT_TRUE(host.messages.empty());
}

// Pointing at the break button overwrites the offer's own fields: the fee goes where the pay was.
// In the numbered divisions tried here the logo name gives way to a caption as well, while Funny
// and TopFuel keep the name.
TEST_F(Spon, TheFeeShowsUnderThePointer) {
    struct Case {
        const char* division;
        const char* maksu;
        const char* logo;
    };
    const Case cases[] = {{"5", "100", "Peru sponsorisi"},
                          {"1", "500", "Peru sponsorisi"},
                          {"Funny", "600", "Esso"},
                          {"TopFuel", "700", "Esso"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.division);
        g.Divisioona = c.division;
        g.spon.logo = "Esso";
        g.spon.maksu = "40,8";
        g.spon.Command17 = true;
        ShowBreakingFee(cx);
        EXPECT_EQ(g.spon.maksu, c.maksu);
        EXPECT_EQ(g.spon.logo, c.logo);
    }
    // A disabled button takes no pointer.
    g.spon.Command17 = false;
    g.spon.maksu = "40,8";
    ShowBreakingFee(cx);
    EXPECT_EQ(g.spon.maksu, "40,8");
}

// A player in division 3 with a running contract, and the screen as it looks once the pointer is
// on the break button, with the fee of 300 and the caption in the offer's fields.
class Breaking : public Spon {
protected:
    void SetUp() override {
        // Must come first, because it sets division 5 and would undo the division 3 set below.
        Spon::SetUp();
        g.Divisioona = "3";
        g.Vorsti.Sponsori = "61";
        g.Vorsti.tarra = SponsorLogoPath("Picture39");
        g.spon.Command18 = false;
        g.spon.Command17 = true;
        g.spon.logo = "Peru sponsorisi";
        g.spon.maksu = "300";
        g.spon.Logokuva = SponsorLogoPath("Picture39");
    }
};

TEST_F(Breaking, AsksThenTakesTheFee) {
    // Exactly the fee is enough: 300 - 300 leaves 0. The question names the sum before anything is
    // taken, and the second message confirms it afterwards.
    g.Raha = 300;  // just enough
    host.answers = {Answer::Yes};
    BreakSponsor(cx);
    ASSERT_EQ(host.messages.size(), 2u);
    EXPECT_EQ(host.messages[0].text,
              "Sinulla on jo sopimus.\nNykyisen sopimuksen rikkominen maksaa sinulle : 300\n\n"
              "Oletko varma, että haluat purkaa edellisen sopimuksen?");
    EXPECT_EQ(host.messages[0].title, "Sopimuksen rikkominen");
    EXPECT_EQ(host.messages[0].buttons, Buttons::YesNo);
    EXPECT_EQ(host.messages[1].text,
              "Edellinen sponsori peruttu. Jouduit maksamaan sopimuksen rikkomisesta:300");
    EXPECT_EQ(host.messages[1].buttons, Buttons::Ok);
    EXPECT_EQ(g.Raha, 0);
    EXPECT_EQ(g.Vorsti.Sponsori, "0");
    EXPECT_EQ(g.Vorsti.tarra, "");
    EXPECT_TRUE(g.spon.Command18);
    EXPECT_FALSE(g.spon.Command17);
    EXPECT_EQ(g.spon.maksu, "0");
    // Clearing the logo name is what makes the next acceptance ask for a choice first. The caption
    // left by the pointer would otherwise pass for a chosen logo.
    EXPECT_EQ(g.spon.logo, "");
    // The broken logo cannot be accepted again for nothing.
    host.messages.clear();
    AcceptSponsor(cx);
    EXPECT_EQ(texts(), std::vector<std::string>{S(kChooseFirst)});
    EXPECT_EQ(g.Vorsti.tarra, "");
}

TEST_F(Breaking, RefusedWithoutMoneyOrByNo) {
    struct Case {
        const char* what;
        std::int32_t raha;
        Answer answer;
        std::size_t messages;
    };
    // Each row ends in one message, but not the same one. Without the money it is the refusal, and
    // the question is never put, although a Yes is waiting. With 5000 it is the question itself,
    // answered No.
    const Case cases[] = {{"short of the fee", 299, Answer::Yes, 1},
                          {"deep in debt", kMoneyMin, Answer::Yes, 1},
                          {"answered No", 5000, Answer::No, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        host.messages.clear();
        g.Raha = c.raha;
        host.answers = {c.answer};
        BreakSponsor(cx);
        ASSERT_EQ(host.messages.size(), c.messages);
        if (c.raha < 300) {
            EXPECT_EQ(host.messages[0].text, S(kCannotAffordBreak));
        }
        EXPECT_EQ(g.Raha, c.raha);
        EXPECT_EQ(g.Vorsti.Sponsori, "61");
        EXPECT_EQ(g.Vorsti.tarra, SponsorLogoPath("Picture39"));
        EXPECT_TRUE(g.spon.Command17);
    }
}

// ---- Fuel -------------------------------------------------------------------

TEST(FuelGauge, LitresMissingOneToEveryFiftyUnits) {
    // Whole litres only, so 549 units give 10 and 550 give 11. A negative height gives 0, where
    // plain division would give -2.
    const std::pair<int, int> rows[] = {{0, 0},     {49, 0},    {50, 1},    {549, 10}, {550, 11},
                                        {2172, 43}, {2220, 44}, {2300, 46}, {-100, 0}};
    for (auto [height, litres] : rows) EXPECT_EQ(LitresMissing(height), litres) << height;
}

TEST_F(Spon, FillingTheTank) {
    struct Case {
        const char* what;
        int bensa;
        std::int32_t raha;
        bool neste;
        std::int32_t rahaAfter;
        int bensaAfter;
        std::vector<std::string> messages;
    };
    // A litre costs 7, so 549 units mean 10 litres and 70 to pay, and 2220 units mean 44 litres
    // and 308. One less than that buys nothing: the tank is filled whole or not at all. A full
    // tank costs 0, so it succeeds even with an empty purse.
    const Case cases[] = {
        {"ten litres", 549, 1000, false, 930, 0, {}},
        {"Neste pays half", 549, 1000, true, 960, 0, {S(kNesteHalf)}},
        {"already full", 0, 1000, false, 1000, 0, {}},
        {"full even when broke", 0, 0, false, 0, 0, {}},
        {"empty, just enough", 2220, 308, false, 0, 0, {}},
        {"empty, a mark short", 2220, 307, false, 307, 2220, {S(kCannotAffordFull)}},
        // The check is on the full price, even with the Neste sticker.
        {"Neste, short of the full price", 549, 69, true, 69, 549, {S(kCannotAffordFull)}},
        {"at the top of the money", 549, kMoneyMax, false, kMoneyMax - 70, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        host.messages.clear();
        g.spon.Bensa = c.bensa;
        g.Raha = c.raha;
        // A caption that FillTank would not write, so the text found after a fill must be new.
        g.spon.Tankkaa = "Tankkaa";
        // Neste is recognised by the sticker on the car. The contract sum in Sponsori is not set
        // for any row.
        g.Vorsti.tarra = c.neste ? SponsorLogoPath("Picture40") : SponsorLogoPath("Picture39");
        FillTank(cx);
        EXPECT_EQ(g.Raha, c.rahaAfter);
        EXPECT_EQ(g.spon.Bensa, c.bensaAfter);
        EXPECT_EQ(texts(), c.messages);
        if (c.bensaAfter == 0) {
            EXPECT_EQ(g.spon.Tankkaa, "Tankki täyteet 0");
        }
    }
}

TEST_F(Spon, OneLitreAtATime) {
    struct Case {
        int bensa;
        std::int32_t raha;
        int bensaAfter;
        std::int32_t rahaAfter;
        const char* message;  // nullptr: none
        const char* caption;  // nullptr: unchanged
    };
    // A litre costs 7 and lowers the gauge by 48, so 48 units are the least that leave room for
    // one and 47 are refused. The caption still counts 50 units to a litre: from 500 the gauge
    // drops to 452, which is 9 whole litres, and 9 times 7 is 63.
    const Case cases[] = {
        {500, 7, 452, 0, nullptr, "Tankki täyteet 63"},
        {500, 6, 500, 6, "Ei ole varaa tankata", nullptr},
        {500, kMoneyMin, 500, kMoneyMin, "Ei ole varaa tankata", nullptr},
        {48, 100, 0, 93, nullptr, "Tankki täyteet 0"},
        {47, 100, 47, 100, "Ei mahdu enempää bensiiniä!", nullptr},
        {0, 100, 0, 100, "Ei mahdu enempää bensiiniä!", nullptr},
        {0, 6, 0, 6, "Ei ole varaa tankata", nullptr},  // money is asked first
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bensa);
        host.messages.clear();
        g.spon.Bensa = c.bensa;
        g.Raha = c.raha;
        g.spon.Tankkaa = "Tankkaa";
        AddLitre(cx);
        EXPECT_EQ(g.spon.Bensa, c.bensaAfter);
        EXPECT_EQ(g.Raha, c.rahaAfter);
        if (c.message) {
            EXPECT_EQ(texts(), std::vector<std::string>{c.message});
        } else {
            EXPECT_TRUE(host.messages.empty());
        }
        // A refusal leaves the old caption in place, since neither the gauge nor the price of
        // filling up has changed.
        EXPECT_EQ(g.spon.Tankkaa, c.caption ? c.caption : "Tankkaa");
    }
}

// ---- The fuel contract --------------------------------------------------------

TEST_F(Spon, FuelContractPriceByDivision) {
    struct Case {
        const char* division;
        std::int32_t hp;
        const char* kulutus;
        std::int64_t price;
    };
    // The figures fit 1000 plus 0.6 for each horsepower times 6 less the division number, plus the
    // consumption, with the fraction dropped. Division 2 gives 1000 + 240 + 3 = 1243. TopFuel with
    // 101 horsepower gives 1000 + 424.2 + 7.5 = 1431.7, so 1431. An empty consumption counts as 0.
    // The last row needs 64 bits, which is why the price is wider than the money.
    const Case cases[] = {
        {"5", 100, "0", 1060},
        {"4", 100, "0", 1120},
        {"3", 0, "", 1000},
        {"2", 100, "3", 1243},
        {"1", 333, "0", 1999},
        {"Funny", 50, "0,4", 1180},
        {"TopFuel", 101, "7,5", 1431},
        {"TopFuel", kMoneyMax, "0", 9019432317},  // past any purse, never wrapped
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.division);
        g.Divisioona = c.division;
        g.Hevosvoimat = c.hp;
        g.Vorsti.Kulutus = c.kulutus;
        EXPECT_EQ(FuelContractPrice(g), c.price);
    }
}

TEST_F(Spon, SigningTheFuelContract) {
    // In division 5 this horsepower makes the price 1060, so 1500 leaves the 440 that the question
    // promises and the purse must show afterwards.
    g.Hevosvoimat = 100;
    g.Vorsti.Kulutus = "0";
    g.spon.Bensa = 1000;
    g.Raha = 1500;
    host.answers = {Answer::Yes};
    SignFuelContract(cx);
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].text,
              "Olet tekemässä bensasopimusta paikallisen bensa-aseman kanssa.\n"
              "Sopimuksen mukaan bensa-asema tankkaa autosi joka kisaan ilmaiseksi.\n"
              "Sopimus on voimassa siihen asti, että tipahdat divisioonasta.\n\n"
              "Sopimuksen hyväksyminen maksaa sinulle : 1060\n"
              "Sinulle jää rahaa käteen sopimuksen jälkeen : 440\n\n"
              "Hyväksytäänkö sopimus?");
    EXPECT_EQ(host.messages[0].title, "Bensasopimus");
    EXPECT_EQ(host.messages[0].buttons, Buttons::YesNo);
    // The flag is the state of the button, not of the contract: true means that one can be signed,
    // false that one is in force.
    EXPECT_FALSE(g.spon.Bensasopimus);
    EXPECT_EQ(g.Raha, 440);
    // Signing fills the tank at once, with no charge beyond the contract itself.
    EXPECT_EQ(g.spon.Bensa, 0);
    EXPECT_EQ(g.spon.Tankkaa, "Tankki täyteet 0");

    // One contract at a time: the button is disabled while it holds.
    host.messages.clear();
    SignFuelContract(cx);
    EXPECT_TRUE(host.messages.empty());
    EXPECT_EQ(g.Raha, 440);
}

TEST_F(Spon, FuelContractRefusedWithoutMoneyOrByNo) {
    g.Hevosvoimat = 100;
    g.Vorsti.Kulutus = "0";
    g.spon.Bensa = 1000;
    // One mark short of the price of 1060 with a Yes waiting, then plenty of money and a No. The
    // first shows the refusal and the second the question, and both leave the button, the money
    // and the tank as they were.
    for (auto [raha, answer] : {std::pair{1059, Answer::Yes}, std::pair{5000, Answer::No}}) {
        SCOPED_TRACE(raha);
        host.messages.clear();
        g.Raha = raha;
        host.answers = {answer};
        SignFuelContract(cx);
        ASSERT_EQ(host.messages.size(), 1u);
        if (raha < 1060) {
            EXPECT_EQ(host.messages[0].text, "Ei ole varaa sopimuksiin");
        }
        EXPECT_TRUE(g.spon.Bensasopimus);
        EXPECT_EQ(g.Raha, raha);
        EXPECT_EQ(g.spon.Bensa, 1000);
    }
}

// ---- Nitrous ------------------------------------------------------------------

TEST_F(Spon, BuyingNitrous) {
    struct Case {
        std::int32_t raha;
        const char* nos;
        bool enabled;
        std::int32_t rahaAfter;
        const char* nosAfter;
        bool refused;
    };
    // A purchase costs 1000 and adds 5 to what is there, so 3 becomes 8, and 999 is not enough.
    // The count is kept as text. In the last row the button is disabled, so the click is ignored
    // without even a message, which is why it is not marked as refused.
    const Case cases[] = {
        {1000, "0", true, 0, "5", false},
        {5000, "3", true, 4000, "8", false},
        {999, "0", true, 999, "0", true},
        {kMoneyMin, "0", true, kMoneyMin, "0", true},
        {kMoneyMax, "0", true, kMoneyMax - 1000, "5", false},
        {5000, "0", false, 5000, "0", false},  // not on sale before 1985
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.raha);
        host.messages.clear();
        g.Raha = c.raha;
        g.spon.NOS = c.nos;
        // Set by hand because the screen is not opened here, and opening is what sets this button
        // from the year.
        g.spon.Command2 = c.enabled;
        BuyNitrous(cx);
        EXPECT_EQ(g.Raha, c.rahaAfter);
        EXPECT_EQ(g.spon.NOS, c.nosAfter);
        if (c.refused) {
            EXPECT_EQ(texts(), std::vector<std::string>{"Ei sinulla ole varaa kaasuihin"});
        } else {
            EXPECT_TRUE(host.messages.empty());
        }
    }
}

}  // namespace
}  // namespace vorsti
