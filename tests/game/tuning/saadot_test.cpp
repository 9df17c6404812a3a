// The car settings screen's rules: what opening it sets from the car, every
// setting the player moves, the two paid services, the gauge boxes, the speed
// class that sets the race tick, and the tyre pressures drifting after a race.
#include "game/tuning/saadot.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game_fixture.h"
#include "saadot_fixture.h"
#include "stock_car.h"

namespace vorsti {
namespace {

using test::kSpeedCases;
using test::Pick;
using test::SaadotTest;
using test::SpeedCase;

// --- Opening -----------------------------------------------------------------

TEST_F(SaadotTest, WithoutACarTheScreenStaysShut) {
    g.Vorsti.Auto.clear();
    // The shop screen is put up first so that the refusal can be seen to change nothing: it has to
    // be still up after the message, with the settings screen still down.
    g.Kauppa.visible = true;
    OpenSäädöt(cx);
    EXPECT_EQ(messages(), std::vector<std::string>{"Sinulla ei ole autoa..."});
    EXPECT_FALSE(g.Säädöt.visible);
    EXPECT_TRUE(g.Kauppa.visible);
}

TEST_F(SaadotTest, OpeningCoversTheOtherScreensButNotTheHub) {
    g.Kauppa.visible = g.Tekniikka.visible = g.spon.visible = g.Taulukko.visible = true;
    g.Lehti.visible = g.Osa.visible = g.veikkaus.visible = true;
    OpenSäädöt(cx);
    EXPECT_TRUE(g.Säädöt.visible);
    EXPECT_TRUE(g.Vorsti.visible);
    // The braced list copies the seven flags at this point, so the loop has to stand after
    // OpenSäädöt. The hub is checked apart, because it was put up in SetUp and must still be up.
    for (bool up : {g.Kauppa.visible, g.Tekniikka.visible, g.spon.visible, g.Taulukko.visible,
                    g.Lehti.visible, g.Osa.visible, g.veikkaus.visible})
        EXPECT_FALSE(up);
    EXPECT_TRUE(host.messages.empty());
}

TEST_F(SaadotTest, OpeningEnablesWhatTheMachiningAllows) {
    struct Case {
        int välitys, ilokaasu;
        bool inspected;  // before opening
    };
    // The earlier inspection state is varied against the nitrous value, so each outcome is reached
    // from both sides. Without nitrous the flag must end false whether it began false (first case)
    // or true (second); with nitrous it must end true from either start (third and fourth).
    for (const Case c :
         {Case{0, 0, true}, Case{1, 0, false}, Case{0, 1, true}, Case{1, 1, false}}) {
        SCOPED_TRACE(testing::Message() << c.välitys << c.ilokaasu << c.inspected);
        g.Vorsti.Välitys.value = c.välitys;
        g.Vorsti.ilokaasu.value = c.ilokaasu;
        // Ilovarmuus is the flag turned round: true means the nitrous still waits for its
        // inspection, hence the negation here and in the inspection test below.
        g.Säädöt.Ilovarmuus = !c.inspected;
        OpenSäädöt(cx);
        const SäädötState& s = g.Säädöt;
        EXPECT_EQ(s.VälityksetEnabled, c.välitys == 1);
        EXPECT_EQ(s.SeosEnabled, c.ilokaasu == 1);
        EXPECT_EQ(s.SuutinEnabled, c.ilokaasu == 1);
        // A nitrous system is uninspected again whenever the screen opens.
        EXPECT_EQ(s.Ilovarmuus, c.ilokaasu == 1);
    }
}

TEST_F(SaadotTest, TheSuspensionForcesTheGroundClearanceOnOpening) {
    struct Case {
        const char* alusta;
        int bar;  // both bars after opening
        bool enabled;
        const char* label;  // both clearance labels
    };
    // In each row the label is 31 minus the bar: 31 - 10 = 21 for the stock suspension, 31 - 29 =
    // 2 for the 80 mm one. A higher bar thus means a lower car.
    const Case cases[] = {
        {"vakio alusta", 10, false, "21"},   {"40 mm alusta", 17, false, "14"},
        {"60 mm alusta", 22, false, "9"},    {"80 mm alusta", 29, false, "2"},
        {"Konin säädettävä", 5, true, "26"},  // keeps what the player set
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.alusta);
        g.Alusta = c.alusta;
        // Both bars start at 5 in every round. The four fixed suspensions have to overwrite that
        // with their own position, while the adjustable one has to leave it, which gives the label
        // 31 - 5 = 26.
        g.Säädöt.säätö1 = g.Säädöt.säätö2 = 5;
        OpenSäädöt(cx);
        const SäädötState& s = g.Säädöt;
        EXPECT_EQ(s.säätö1, c.bar);
        EXPECT_EQ(s.säätö2, c.bar);
        EXPECT_EQ(s.säätöEnabled, c.enabled);
        EXPECT_EQ(s.maavara1, c.label);
        EXPECT_EQ(s.maavara2, c.label);
        // The cast cuts the fraction off and does not round: a bar of 10 gives 0.26 * 21 = 5.46
        // and so 5, and a bar of 29 gives 0.52 and so 0.
        EXPECT_EQ(s.Korkeus, static_cast<int>(0.26 * (31 - c.bar)));
        EXPECT_EQ(s.bodyMask, "/kuvat/säädöt/kori1.png");  // level
    }
}

TEST_F(SaadotTest, OpeningShowsTheTyrePressuresOfTheBars) {
    // The two bars get different positions, so a mix-up of front and rear would show. No change
    // handler runs here: opening alone has to turn the stored positions into texts and pictures.
    g.Säädöt.Etupainesäätö = 0;
    g.Säädöt.Takapainesäätö = 6;
    OpenSäädöt(cx);
    EXPECT_EQ(g.Säädöt.Etupaine, "3,3");
    EXPECT_EQ(g.Säädöt.Eturengas, "/kuvat/säädöt/paine1.png");
    EXPECT_EQ(g.Säädöt.Takapaine, "1,3");
    EXPECT_EQ(g.Säädöt.Takarengas, "/kuvat/säädöt/paine3.png");
}

// --- The settings ----------------------------------------------------------

TEST_F(SaadotTest, TyrePressureBarsShowTheirPressureAndTyre) {
    // The pressure falls as the bar rises. The texts agree with (10 - v) / 3 cut to one decimal,
    // not rounded: position 2 is 8 / 3 = 2.66 and reads 2,6, and position 5 is 1.66 and reads 1,6.
    // The decimal sign is a comma.
    const char* labels[] = {"3,3", "3,0", "2,6", "2,3", "2,0", "1,6", "1,3", "1,0"};
    const int tyre[] = {1, 1, 2, 2, 2, 2, 3, 3};
    for (int v = 0; v <= 7; ++v) {
        SCOPED_TRACE(v);
        const std::string picture = "/kuvat/säädöt/paine" + std::to_string(tyre[v]) + ".png";
        EtupaineChanged(cx, v);
        EXPECT_EQ(g.Säädöt.Etupainesäätö, v);
        EXPECT_EQ(g.Säädöt.Etupaine, labels[v]);
        EXPECT_EQ(g.Säädöt.Eturengas, picture);
        // The rear bar runs the other way, 7 down to 0. As 7 - v never equals v for a whole
        // number, the two tyres have different texts in every round, and a handler that wrote to
        // the wrong tyre would fail the last check.
        TakapaineChanged(cx, 7 - v);
        EXPECT_EQ(g.Säädöt.Takapaine, labels[7 - v]);
        EXPECT_EQ(g.Säädöt.Etupaine, labels[v]);  // the other tyre stays
    }
}

// The handlers are called here without opening the screen first. Each stores the position it is
// given, and the gear ratio and the mixture also get a text from that position, counted from 0.
TEST_F(SaadotTest, GearRatioAndMixtureNameTheirSteps) {
    const char* ratios[] = {"Tosi pitkä", "Pitkä", "Normaali", "Lyhyt", "Tosi lyhyt"};
    for (int v = 0; v <= 4; ++v) {
        VälityksetChanged(cx, v);
        EXPECT_EQ(g.Säädöt.Välitykset, v);
        EXPECT_EQ(g.Säädöt.Välitys, ratios[v]);
    }
    const char* mixtures[] = {"1/4", "2/4", "3/4", "4/4"};
    for (int v = 0; v <= 3; ++v) {
        SeosChanged(cx, v);
        EXPECT_EQ(g.Säädöt.Seos, v);
        EXPECT_EQ(g.Säädöt.Text1, mixtures[v]);
    }
    // The nozzle and the distributor have no step names to check. Their numbers have to come back
    // unchanged, the negative one included, and without a message.
    SuutinChanged(cx, 5);
    JakajaChanged(cx, -6);
    EXPECT_EQ(g.Säädöt.Suutin, 5);
    EXPECT_EQ(g.Säädöt.jakaja, -6);
    EXPECT_TRUE(host.messages.empty());
}

TEST_F(SaadotTest, GroundClearanceMovesTheChassisPicture) {
    struct Case {
        int front, rear;
        const char* maavara1;
        const char* maavara2;
        int korkeus;
        const char* body;
    };
    // Korkeus comes from both ends together. For bars 29 and 10 the clearances are 2 and 21, their
    // middle is 11.5, and 0.26 * 11.5 = 2.99 is cut to 2. Swapping the bars gives the same height
    // but the other tilted body picture.
    const Case cases[] = {
        {29, 10, "2", "21", 2, "kori3"},  // nose down
        {10, 29, "21", "2", 2, "kori5"},  // nose up
        {1, 1, "30", "30", 7, "kori1"},   // level and high
        {30, 30, "1", "1", 0, "kori1"},   // level and low
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.front << "/" << c.rear);
        // Both bars are set in every round and the checks wait until the second call, because
        // after the first one the car stands between the previous case and this one.
        Säätö1Changed(cx, c.front);
        Säätö2Changed(cx, c.rear);
        const SäädötState& s = g.Säädöt;
        EXPECT_EQ(s.maavara1, c.maavara1);
        EXPECT_EQ(s.maavara2, c.maavara2);
        EXPECT_EQ(s.Korkeus, c.korkeus);
        EXPECT_EQ(s.bodyMask, std::string("/kuvat/säädöt/") + c.body + ".png");
    }
}

TEST_F(SaadotTest, TheRimsChooseTheWheelPicture) {
    struct Case {
        const char* rim;
        const char* mask;
        const char* picture;
    };
    // Neither the size nor the material decides alone: carbon fibre in 13 and 16 inches has its
    // own pictures, but in 12 inches it shares those of the steel rims. An empty name, with no
    // rims fitted, gives that same common pair.
    const Case cases[] = {
        {"13´-Aluvanteet", "alusta1", "alusta2"},  {"17´-Aluvanteet", "alusta1", "alusta2"},
        {"13´-Hiilikuitu", "alusta5", "alusta6"},  {"16´-Hiilikuitu", "alusta5", "alusta6"},
        {"12´-Hiilikuitu", "alusta3", "alusta4"},  {"15´-Peltivanteet", "alusta3", "alusta4"},
        {"13´-LadaSportit", "alusta3", "alusta4"}, {"", "alusta3", "alusta4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rim);
        g.Vanteet = c.rim;
        ShowChassis(g);
        EXPECT_EQ(g.Säädöt.wheelMask, std::string("/kuvat/säädöt/") + c.mask + ".png");
        EXPECT_EQ(g.Säädöt.wheelPicture, std::string("/kuvat/säädöt/") + c.picture + ".png");
    }
}

TEST_F(SaadotTest, BoostMaximumFollowsTheTurbo) {
    struct Case {
        const char* turbo;
        int maximum;
    };
    const Case cases[] = {{"", 1},
                          {"Japanilainen pikkuturbo", 3},
                          {"Saksalainen turbo", 4},
                          {"Katepillarin turbo", 5},
                          {"GM:n remmiahto", 5},
                          {"Garret 1", 6},
                          {"Twinturbo", 7},
                          {"Garretin twinturbo", 8},
                          {"Kisa TwinTurbo", 9}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.turbo);
        g.Turbo = c.turbo;
        // The bar is put at 9, the highest maximum in the table, before each opening. For every
        // smaller turbo, opening therefore has to bring it down, and a bar left over from a bigger
        // turbo is covered.
        g.Säädöt.bsäätö = 9;
        OpenSäädöt(cx);
        EXPECT_EQ(g.Säädöt.bsäätöMax, c.maximum);
        EXPECT_LE(g.Säädöt.bsäätö, c.maximum);  // the bar never stands past its end
    }
}

TEST_F(SaadotTest, BoostNeedsTheWastegateAndATurbo) {
    const char* kNoWastegate = "Sinulla ei ole hukkaportin säätöä asennettuna";
    struct Case {
        const char* turbo;
        int ahto;
        int value;
        const char* bar;
        bool refused;
    };
    // The Kisa TwinTurbo rows run through all ten positions, since its maximum is 9. The refused
    // rows show what is left without the wastegate: 0 with no turbo, and the lowest step, 0,7,
    // with one, although position 6 was asked for.
    const Case cases[] = {
        {"", 0, 1, "0", true},
        {"", 1, 1, "0", false},  // no turbo, no boost: the wastegate alone adds none
        {"Garret 1", 0, 6, "0,7", true},
        {"Kisa TwinTurbo", 1, 0, "0,7", false},
        {"Kisa TwinTurbo", 1, 1, "0,8", false},
        {"Kisa TwinTurbo", 1, 2, "1", false},
        {"Kisa TwinTurbo", 1, 3, "1,2", false},
        {"Kisa TwinTurbo", 1, 4, "1,3", false},
        {"Kisa TwinTurbo", 1, 5, "1,5", false},
        {"Kisa TwinTurbo", 1, 6, "1,8", false},
        {"Kisa TwinTurbo", 1, 7, "2", false},
        {"Kisa TwinTurbo", 1, 8, "2,5", false},
        {"Kisa TwinTurbo", 1, 9, "3", false},
        {"Japanilainen pikkuturbo", 1, 9, "1,2", false},  // held at its maximum 3
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.turbo << " ahto " << c.ahto << " value " << c.value);
        host.messages.clear();
        g.Turbo = c.turbo;
        g.Vorsti.ahto.value = c.ahto;
        g.Säädöt.bar = "2,5";
        // Opening sets the maximum that belongs to this turbo, so it has to come before the bar is
        // moved. The small Japanese turbo gets 3, and asking for 9 then gives the text of position
        // 3, which is 1,2.
        OpenSäädöt(cx);
        EXPECT_EQ(g.Säädöt.bar, "2,5");  // opening leaves the boost as it was
        BoostChanged(cx, c.value);
        EXPECT_EQ(g.Säädöt.bar, c.bar);
        EXPECT_EQ(messages(),
                  c.refused ? std::vector<std::string>{kNoWastegate} : std::vector<std::string>{});
    }
}

// --- Gauges ------------------------------------------------------------------

TEST_F(SaadotTest, GaugeBoxesFollowTheirRules) {
    enum Box { Digi, Analog, Vakio };
    struct Click {
        Box box;
        bool ticked;  // what the box shows after the click
    };
    struct Case {
        const char* name;
        std::vector<Click> clicks;
        int check1, check2, check3;
        bool digitaali, analogi;
    };
    // The clicks of a case build on each other. In "switch clears fixed revs" the boxes go from 0,
    // 0, 1 after fixed revs to 1, 0, 1 after digital and 0, 1, 0 after analogue; the last step
    // clears the third box because digital was on.
    const Case cases[] = {
        {"digital replaces analogue", {{Digi, true}}, 1, 0, 0, true, false},
        {"analogue replaces digital", {{Digi, true}, {Analog, true}}, 0, 1, 0, false, true},
        {"fixed revs clear both gauges", {{Vakio, true}}, 0, 0, 1, false, false},
        // Fixed revs was untouched by its rule, so a gauge ticked after it
        // stays ticked beside it.
        {"gauge ticked after fixed revs", {{Vakio, true}, {Digi, true}}, 1, 0, 1, true, false},
        {"analogue after fixed revs", {{Vakio, true}, {Analog, true}}, 0, 1, 1, false, true},
        // Ticking analogue with digital on clears fixed revs as well.
        {"switch clears fixed revs",
         {{Vakio, true}, {Digi, true}, {Analog, true}},
         0,
         1,
         0,
         false,
         true},
        {"and the other way round",
         {{Vakio, true}, {Analog, true}, {Digi, true}},
         1,
         0,
         0,
         true,
         false},
        {"unticking fixed revs changes no gauge",
         {{Vakio, true}, {Vakio, false}},
         0,
         0,
         0,
         false,
         false},
        {"unticking analogue still shows it", {{Analog, false}}, 0, 0, 0, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A blank record keeps the boxes of one case out of the next. It also drops the car that
        // SetUp fitted, so the gauge rules are tested without one.
        g = GameRecord{};
        for (const Click& k : c.clicks) {
            if (k.box == Digi) DigitaaliClicked(cx, k.ticked);
            if (k.box == Analog) AnalogiClicked(cx, k.ticked);
            if (k.box == Vakio) VakioClicked(cx, k.ticked);
        }
        EXPECT_EQ(g.Säädöt.Check1, c.check1);
        EXPECT_EQ(g.Säädöt.Check2, c.check2);
        EXPECT_EQ(g.Säädöt.Check3, c.check3);
        EXPECT_EQ(g.tie.digitaali, c.digitaali);
        EXPECT_EQ(g.tie.analogi, c.analogi);
    }
}

// --- Speed class ---------------------------------------------------------------

TEST_F(SaadotTest, TheSpeedClassSetsTheRaceTick) {
    for (const SpeedCase& c : kSpeedCases) {
        SCOPED_TRACE(c.nopeus);
        // The argument is the position of the class, 0 to 7, and not the tick. The tick is kept as
        // text, so class 0 has to store "5" and class 7 "150".
        NopeusChanged(cx, c.nopeus);
        EXPECT_EQ(g.Säädöt.Nopeus, c.nopeus);
        EXPECT_EQ(g.Säädöt.teksti, c.teksti);
        EXPECT_EQ(g.Säädöt.speed, c.speed);
    }
}

// --- Services and closing --------------------------------------------------------

TEST_F(SaadotTest, TipsCostFiveAndDependOnTheCar) {
    const std::string timing = "Virranjakaja = Vasemmalle ennakkoon";
    const std::string suspension = "Äkäinen alusta";
    const std::string boost = "Ahtopaineet = ";
    const std::string nitrous = "Ilokaasusäädöissä";
    const std::string gearbox = "Vaihdelaatikon välityssäätö";
    struct Case {
        std::int32_t raha;
        const char* turbo;
        int ilokaasu, välitys;
        std::int32_t left;
        std::vector<std::string> starts;
    };
    // Five marks are just enough and leave 0; four are refused and kept, and so is a debt of 50. A
    // paid visit begins with timing and suspension, and turbo, nitrous and gearbox each add one
    // message, in that order.
    const Case cases[] = {
        {5, "", 0, 0, 0, {timing, suspension}},
        {4, "", 0, 0, 4, {"No kyllä nyt taitaa mennä huonosti, ku ei edes vitosta löydy!!"}},
        {-50,
         "Garret 1",
         1,
         1,
         -50,
         {"No kyllä nyt taitaa mennä huonosti, ku ei edes vitosta löydy!!"}},
        {100, "Garret 1", 0, 0, 95, {timing, suspension, boost}},
        {100, "", 1, 0, 95, {timing, suspension, nitrous}},
        {100, "", 0, 1, 95, {timing, suspension, gearbox}},
        {100, "Garret 1", 1, 1, 95, {timing, suspension, boost, nitrous, gearbox}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.raha << c.turbo << c.ilokaasu << c.välitys);
        host.messages.clear();
        g.Raha = c.raha;
        g.Turbo = c.turbo;
        g.Vorsti.ilokaasu.value = c.ilokaasu;
        g.Vorsti.Välitys.value = c.välitys;
        // The car is set up before opening, because opening works out from these values which
        // settings are enabled.
        OpenSäädöt(cx);
        BuyTips(cx);
        EXPECT_EQ(g.Raha, c.left);
        const auto shown = messages();
        // The sizes must match before the loop starts, since it uses one index for both lists.
        // This has to be an ASSERT, as an EXPECT would go on and could read past the shorter list.
        ASSERT_EQ(shown.size(), c.starts.size());
        for (std::size_t i = 0; i < shown.size(); ++i)
            EXPECT_EQ(shown[i].rfind(c.starts[i], 0), 0u) << shown[i];
    }
}

TEST_F(SaadotTest, InspectionCostsAHundredOnce) {
    struct Case {
        std::int32_t raha;
        std::int32_t left;
        bool inspected;
        std::vector<std::string> shown;
    };
    const Case cases[] = {
        {100, 0, true, {}},
        {5000, 4900, true, {}},
        {99, 99, false, {"Ei ole varaa tarkistuksiin"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.raha);
        host.messages.clear();
        g.Raha = c.raha;
        g.Vorsti.ilokaasu.value = 1;
        // Opening makes the nitrous uninspected again, which undoes the inspection paid for in the
        // round before. Without it the second case would start with an inspected system and pay
        // nothing.
        OpenSäädöt(cx);
        InspectNitrous(cx);
        EXPECT_EQ(g.Raha, c.left);
        EXPECT_EQ(g.Säädöt.Ilovarmuus, !c.inspected);
        EXPECT_EQ(messages(), c.shown);
        // The case with 5000 carries this check: a second payment would bring 4900 down to 4800.
        // With 100 nothing is left to pay with, and with 99 both calls are refused.
        InspectNitrous(cx);  // an inspected system is not paid for again
        EXPECT_EQ(g.Raha, c.inspected ? c.left : c.raha);
    }
}

TEST_F(SaadotTest, ClosingWarnsOnlyAboutOnePointFiveBar) {
    for (const char* bar : {"1,5", "1,8", "0", "3"}) {
        SCOPED_TRACE(bar);
        host.messages.clear();
        OpenSäädöt(cx);
        // The boost is written straight into the record, past the wastegate and turbo rules, so
        // that closing can be tested with any text.
        g.Säädöt.bar = bar;
        // The hub is hidden by hand so that its return can be put down to closing the screen.
        g.Vorsti.visible = false;
        CloseSäädöt(cx);
        EXPECT_FALSE(g.Säädöt.visible);
        EXPECT_TRUE(g.Vorsti.visible);
        // Wrapping bar in a string makes this a comparison of texts and not of pointers. A higher
        // boost such as 1,8 or 3 gives no warning, so the rule is an exact match and not a limit.
        EXPECT_EQ(messages(), std::string(bar) == "1,5"
                                  ? std::vector<std::string>{"1.5 Ahtopaineet saattavat "
                                                             "hajoittaa tekniikkasi herkästi"}
                                  : std::vector<std::string>{});
    }
}

TEST_F(SaadotTest, LabelsExplainThemselves) {
    HelpClicked(cx, SäädötHelp::maavara1);
    HelpClicked(cx, SäädötHelp::maavara2);
    HelpClicked(cx, SäädötHelp::teksti);
    HelpClicked(cx, SäädötHelp::Label9);
    // The size is checked with ASSERT because the lines below index the list. The messages stand
    // in the order of the clicks.
    ASSERT_EQ(messages().size(), 4u);
    EXPECT_EQ(messages()[0], "Keulan maavara");
    EXPECT_EQ(messages()[1], "Perän maavara");
    EXPECT_EQ(messages()[2],
              "Tämä hidastaa animaation kuvanopeutta. Säätö ei toimi kuitenkaan Windows xp:ssä.");
    EXPECT_EQ(messages()[3].rfind("Mittaristosta voi valita Viisarimittarin=Analogi", 0), 0u);
}

}  // namespace
}  // namespace vorsti
