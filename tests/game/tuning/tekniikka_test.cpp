// The parts screen's rules: opening with the year limits, choosing, buying
// with and without automatic installation, the compatibility rules, fitting
// with its side effects, the accessories, removing, selling at once and
// through the magazine, and closing with its rumour.
#include "game/tuning/tekniikka.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "game/core/numbers.h"
#include "game_fixture.h"
#include "stock_car.h"
#include "tekniikka_fixture.h"

namespace vorsti::test {
namespace {

using C = PartCategory;

// Opening.

TEST_F(TekniikkaTest, OpeningWithNeitherCarNorPartsIsRefused) {
    // The store is empty at the start of a test, so clearing the car is enough to leave the player
    // with neither. With even one spare part the screen would open, as the next test shows.
    g.Vorsti.Auto.clear();
    g.Kauppa.visible = true;
    OpenTekniikka(cx);
    EXPECT_EQ(messageTexts(),
              std::vector<std::string>{"Sinulla ei ole autoa eikä varastossa osia..."});
    EXPECT_FALSE(g.Tekniikka.visible);
    EXPECT_EQ(g.Tekniikka.Timer1, 0);
    EXPECT_TRUE(g.Kauppa.visible);
}

TEST_F(TekniikkaTest, OpeningCoversTheOtherScreensAndFillsTheLists) {
    // Without a car the spare parts can still be sold.
    g.Vorsti.Auto.clear();
    storeOnly({"vakio perä"});
    g.Kauppa.visible = g.Säädöt.visible = g.Taulukko.visible = g.Lehti.visible = true;
    g.Vorsti.talli2 = g.Vorsti.työstö = true;
    g.Vorsti.visible = true;
    g.Tekniikka.Kuva = "\\kuvat\\pikkukumi.jpg";
    // The first value is the text shown in the list and the second its entries. The text must give
    // way to the title while the entries stay, because this list belongs to the car.
    g.Tekniikka.Combo[1] = {"1.0s-4", {"1.0s-4", "1.2s-4"}};
    // The entry "vanha" stands for leftovers in a fixed list. It has to be gone after opening, or
    // the list was added to and not built anew.
    g.Tekniikka.Combo[3] = {"vakio nokka", {"vanha"}};

    OpenTekniikka(cx);

    EXPECT_TRUE(host.messages.empty());
    EXPECT_TRUE(g.Tekniikka.visible);
    EXPECT_EQ(g.Tekniikka.Timer1, 10);
    EXPECT_EQ(g.Tekniikka.Kuva, "");
    EXPECT_FALSE(g.Kauppa.visible || g.Säädöt.visible || g.Taulukko.visible || g.Lehti.visible ||
                 g.Vorsti.talli2 || g.Vorsti.työstö);
    EXPECT_TRUE(g.Vorsti.visible);
    // Every list shows its title; the car's own lists keep their entries,
    // the fixed ones are built anew.
    for (const PartCategoryInfo& info : PartCategories())
        EXPECT_EQ(g.Tekniikka.Combo[info.combo].text, info.title) << info.combo;
    EXPECT_EQ(g.Tekniikka.Combo[1].items, (std::vector<std::string>{"1.0s-4", "1.2s-4"}));
    EXPECT_EQ(g.Tekniikka.Combo[3].items,
              (std::vector<std::string>{"vakio nokka", "180 nokka", "200 nokka", "230 sports nokka",
                                        "260 sports nokka", "290 ralli nokka"}));
    EXPECT_EQ(g.Tekniikka.Combo[12].items.size(), 18u);
    // The number of a list is not the number of its category: exhaust manifolds are the ninth
    // category in the message tables below but use list 11. Go through CategoryInfo to get from
    // one to the other.
    EXPECT_EQ(g.Tekniikka.Combo[11].items.front(), "vakio sarja");  // exhaust manifolds
}

TEST_F(TekniikkaTest, BeforeTheirYearsTurbosAndCoolersAreGoneAndCannotBeBought) {
    struct Case {
        int year;
        bool turbos, coolers;
    };
    // The years stand on both sides of each limit: turbos are out in 1974 and in from 1975,
    // coolers out in 1976 and in from 1977.
    for (const Case& c : {Case{1974, false, false}, Case{1975, true, false},
                          Case{1976, true, false}, Case{1977, true, true}}) {
        SCOPED_TRACE(c.year);
        g.Vuosi = c.year;
        // Both parts are fitted again in every round, since an earlier year may have taken them
        // away.
        g.Turbo = "Saksalainen turbo";
        g.Cooler = "Pieni cooler";
        // The store is emptied so that the last check can tell a part thrown away from one moved:
        // a moved turbo or cooler would be found there.
        storeOnly({});
        OpenTekniikka(cx);
        EXPECT_EQ(g.Tekniikka.Combo7Enabled, c.turbos);
        EXPECT_EQ(g.Tekniikka.Combo8Enabled, c.coolers);
        // Thrown away, not moved to the store.
        EXPECT_EQ(g.Turbo, c.turbos ? "Saksalainen turbo" : "");
        EXPECT_EQ(g.Cooler, c.coolers ? "Pieni cooler" : "");
        EXPECT_TRUE(g.Tekniikka.osat.empty());
    }
}

TEST_F(TekniikkaTest, AnOfferChosenEarlierFromAListNowShutIsDropped) {
    g.Tekniikka.Combo[7].items = {"Saksalainen turbo"};
    // The year is still 1990 here, so the turbo list is open and the choice goes through. Only
    // then is the year set back, which leaves a choice from a list that the next opening shuts.
    ChooseOffer(cx, C::Turbo, 0);
    ASSERT_EQ(g.Tekniikka.text2, "Saksalainen turbo");
    g.Vuosi = 1970;
    OpenTekniikka(cx);
    EXPECT_EQ(g.Tekniikka.text2, "");
    EXPECT_EQ(g.Tekniikka.hinta, "0");
    // And a shut list takes no choice.
    ChooseOffer(cx, C::Turbo, 0);
    EXPECT_EQ(g.Tekniikka.text2, "");
}

// Choosing.

TEST_F(TekniikkaTest, ChoosingAnOfferShowsItsPriceAndPictureAndRemembersTheCategory) {
    storeOnly({"vakio perä"});
    // A spare part is chosen first so that the offer has something to undo: the tag has to go from
    // 1 to 0 and the store index from 0 to -1. Otherwise a later sale could still refer to the
    // spare part.
    chooseSpare("vakio perä");
    chooseOffer(C::Kansi, "16-v twincam");
    const TekniikkaState& t = g.Tekniikka;
    EXPECT_EQ(t.text2, "16-v twincam");
    EXPECT_EQ(t.text2Tag, "0");
    EXPECT_EQ(t.hinta, "800");
    EXPECT_EQ(t.Kuva, "\\kuvat\\pikkukansi.jpg");
    // The tag holds the number of the category, and the cylinder head is the second one. Buying
    // with installation sets it back to 0, as the tests below check.
    EXPECT_EQ(t.automaattiTag, "2");
    EXPECT_EQ(t.osatIndex, -1);
    EXPECT_EQ(t.Combo[2].text, "16-v twincam");
}

TEST_F(TekniikkaTest, ChoosingASparePartDrawsItsSellingPrice) {
    struct Case {
        const char* name;
        double draw;
        const char* price;
        const char* picture;
    };
    // The price is a fixed selling base plus the drawn bonus: the twincam head has a base of 700,
    // so the three draws give 750, 730 and 700. Flat entries ignore the draw, and the motorcycle
    // rims have no base, so the bonus is the whole price.
    const Case cases[] = {
        {"16-v twincam", kBonus50, "750", "\\kuvat\\pikkukansi.jpg"},
        {"16-v twincam", kBonus30, "730", "\\kuvat\\pikkukansi.jpg"},
        {"16-v twincam", kBonus0, "700", "\\kuvat\\pikkukansi.jpg"},
        {"Paukkulaakerit", kBonus50, "15", ""},                          // flat: no bonus
        {"Elokuva Renkaat", kBonus50, "0", "\\kuvat\\pikkukumi.jpg"},    // flat
        {"Prätkän vanteet", kBonus30, "30", "\\kuvat\\pikkuvanne.jpg"},  // bonus only
        {"Tekomännät", kBonus50, "50", ""},
        {"Auto hi-fi laitteet", kBonus30, "1030", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The part stands second in the store, so the index has to be 1. An index left at 0 or -1
        // would not pass.
        storeOnly({"vakio perä", c.name});
        // A picture is put in beforehand because some parts have none; for those the old one must
        // be cleared and not left standing.
        g.Tekniikka.Kuva = "old";
        chooseSpare(c.name, c.draw);
        EXPECT_EQ(g.Tekniikka.text2, c.name);
        EXPECT_EQ(g.Tekniikka.text2Tag, "1");
        EXPECT_EQ(g.Tekniikka.osatIndex, 1);
        EXPECT_EQ(g.Tekniikka.hinta, c.price);
        EXPECT_EQ(g.Tekniikka.Kuva, c.picture);
    }
}

TEST_F(TekniikkaTest, PointingAtTheTyresTellsTheirWear) {
    // The wear goes into the tip as it is, as a percentage. Pointing at another category
    // afterwards changes the picture to that category's own.
    g.Rengaskunto = 7;
    PointAtFitted(cx, C::Kumet);
    EXPECT_EQ(g.Tekniikka.Kuva, "\\kuvat\\pikkukumi.jpg");
    EXPECT_EQ(g.Tekniikka.kumetpTip, "Renkaat ovat kuluneet: 7%/10-20%. Irroitatko ne??");
    PointAtFitted(cx, C::Turbo);
    EXPECT_EQ(g.Tekniikka.Kuva, "\\kuvat\\pikkuahdin.jpg");
}

// The compatibility rules.

TEST_F(TekniikkaTest, TheTurboCombinationRules) {
    struct Case {
        const char* name;
        const char* turbo;
        const char* manifold;
        const char* refusal;  // empty = fits
    };
    // Three rules are covered: a cooler needs a turbo, a sheet metal manifold does not go with a
    // turbo, and a turbo does not go with such a manifold. The last row has the same manifold but
    // a part that is neither turbo nor cooler, so it fits.
    const Case cases[] = {
        {"Pieni cooler", "", "vakio sarja", "Mitä sinä coolerilla ilman turboa???"},
        {"Tupla kisa Cooler", "", "vakio sarja", "Mitä sinä coolerilla ilman turboa???"},
        {"Pieni cooler", "Saksalainen turbo", "vakio sarja", ""},
        {"Amis Peltisarja", "Saksalainen turbo", "vakio sarja",
         "Et voi asentaa peltisarjaa turbon kanssa!!"},
        {"Ralli Peltisarja", "Garret 1", "vakio sarja",
         "Et voi asentaa peltisarjaa turbon kanssa!!"},
        {"Amis Peltisarja", "", "vakio sarja", ""},
        {"Turbon pakosarja", "Saksalainen turbo", "vakio sarja", ""},
        {"Kisa TwinTurbo", "", "Tehdas Peltisarja", "Et voi asentaa turboa peltisarjan kanssa!!"},
        {"Japanilainen pikkuturbo", "", "Sports Peltisarja",
         "Et voi asentaa turboa peltisarjan kanssa!!"},
        {"Japanilainen pikkuturbo", "", "vakio sarja", ""},
        {"2.0s-4", "", "Amis Peltisarja", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " / " + c.turbo + " / " + c.manifold);
        g.Turbo = c.turbo;
        g.Pakosarja = c.manifold;
        // The rules look at the part's name and at what is fitted in the record. No result means
        // that the part fits, and value_or turns that into the empty text used in the table.
        const auto refusal = CompatibilityRefusal(g, c.name);
        EXPECT_EQ(refusal.value_or(""), c.refusal);
    }
}

TEST_F(TekniikkaTest, ACoolerWithoutTurboCanBeBoughtIntoTheStoreButNotFitted) {
    g.Raha = 5000;
    // With automatic installation on, buying has to pass the fitting rules as well, and it is
    // refused before any money is taken. With it off, the same offer is just stored, for 5000 -
    // 4500 = 500 marks.
    g.Tekniikka.automaatti = 1;
    chooseOffer(C::Cooler, "Pieni cooler");
    BuyPart(cx);
    EXPECT_EQ(messageTexts(), std::vector<std::string>{"Mitä sinä coolerilla ilman turboa???"});
    EXPECT_EQ(g.Raha, 5000);
    EXPECT_EQ(g.Cooler, "");

    host.messages.clear();
    g.Tekniikka.automaatti = 0;
    BuyPart(cx);
    EXPECT_EQ(messageTexts(), std::vector<std::string>{"Osa ostettu"});
    EXPECT_EQ(g.Raha, 4500);
    ASSERT_EQ(g.Tekniikka.osat, std::vector<std::string>{"Pieni cooler"});

    host.messages.clear();
    chooseSpare("Pieni cooler");
    FitSpare(cx);
    EXPECT_EQ(messageTexts(), std::vector<std::string>{"Mitä sinä coolerilla ilman turboa???"});
    EXPECT_EQ(g.Tekniikka.osat, std::vector<std::string>{"Pieni cooler"});

    host.messages.clear();
    g.Turbo = "Saksalainen turbo";
    // The part is not chosen again here: the refusal above left it both in the store and chosen.
    // Once a turbo is fitted, the same call succeeds.
    FitSpare(cx);
    EXPECT_TRUE(host.messages.empty());
    EXPECT_EQ(g.Cooler, "Pieni cooler");
    EXPECT_TRUE(g.Tekniikka.osat.empty());
}

// Buying.

TEST_F(TekniikkaTest, BuyingRefusalsComeInOrderAndTakeNothing) {
    struct Case {
        const char* what;
        std::function<void(GameRecord&)> set;
        const char* message;
    };
    // The first case breaks two conditions at once, and the message about money shows that money
    // is checked before the car. Its 799 marks are one short of the price of 800.
    const Case cases[] = {
        {"too little money, and no car either",
         [](GameRecord& g) {
             g.Raha = 799;
             g.Vorsti.Auto.clear();
         },
         "Ei sinulla ole varaa!!"},
        {"no car", [](GameRecord& g) { g.Vorsti.Auto.clear(); }, "Eihän sinulla ole edes autoa!"},
        {"nothing chosen",
         [](GameRecord& g) {
             // An empty choice goes with a price of 0, so that the money check passes and the
             // check for an empty choice is reached.
             g.Tekniikka.text2.clear();
             g.Tekniikka.hinta = "0";
         },
         "Ei ole järkeä maksaa tyhjästä"},
        {"a spare part", [](GameRecord& g) { g.Tekniikka.text2Tag = "1"; },
         "Etkai sinä nyt itseltäsi osia osta?!?!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fresh();
        // Calling fresh() clears the messages before it runs SetUp, so they are cleared once more
        // here and whatever the setting up might show is not counted.
        host.messages.clear();
        storeOnly({});
        chooseOffer(C::Kansi, "16-v twincam");
        // The change comes after the choice, because choosing an offer writes the name, the tag
        // and the price that some of the cases alter.
        c.set(g);
        const std::int32_t raha = g.Raha;
        BuyPart(cx);
        EXPECT_EQ(messageTexts(), std::vector<std::string>{c.message});
        EXPECT_EQ(g.Raha, raha);
        EXPECT_TRUE(g.Tekniikka.osat.empty());
        EXPECT_EQ(g.Kansi, "vakio kansi");
    }
}

TEST_F(TekniikkaTest, BuyingWithoutInstallationFillsTheStoreAgainAndAgain) {
    // The money is exactly two engines at 1500 each. The offer stays chosen after a purchase into
    // the store, so the second and third calls need no new choice, and the third one meets an
    // empty purse.
    g.Raha = 3000;
    chooseOffer(C::Moottori, "2.0s-4");
    BuyPart(cx);
    BuyPart(cx);
    EXPECT_EQ(messageTexts(), (std::vector<std::string>{"Osa ostettu", "Osa ostettu"}));
    EXPECT_EQ(g.Raha, 0);
    EXPECT_EQ(g.Tekniikka.osat, (std::vector<std::string>{"2.0s-4", "2.0s-4"}));
    EXPECT_EQ(g.Moottori, "1.0s-4");
    EXPECT_EQ(g.Tekniikka.text2, "2.0s-4");
    EXPECT_EQ(g.Tekniikka.hinta, "1500");
    EXPECT_EQ(g.Tekniikka.automaattiTag, "1");
    // A third one is more than the money left.
    BuyPart(cx);
    EXPECT_EQ(host.messages.back().text, "Ei sinulla ole varaa!!");
    EXPECT_EQ(g.Tekniikka.osat.size(), 2u);
}

TEST_F(TekniikkaTest, BuyingWithInstallationSwapsTheFittedPartIntoTheStore) {
    g.Raha = 2000;
    g.Tekniikka.automaatti = 1;
    storeOnly({});
    chooseOffer(C::Alusta, "60 mm alusta");
    // The draw is queued before buying because installation moves the stock suspension into the
    // store and then chooses the first spare part, which draws its bonus inside the same call.
    random.push(kBonus30);  // the first spare part is chosen afterwards
    BuyPart(cx);
    EXPECT_TRUE(host.messages.empty());
    EXPECT_EQ(g.Raha, 1700);
    EXPECT_EQ(g.Alusta, "60 mm alusta");
    EXPECT_EQ(g.Tekniikka.osat, std::vector<std::string>{"vakio alusta"});
    EXPECT_EQ(g.Tekniikka.automaattiTag, "0");
    // The old part is now the chosen one, priced for sale; no picture.
    EXPECT_EQ(g.Tekniikka.osatIndex, 0);
    EXPECT_EQ(g.Tekniikka.text2, "vakio alusta");
    EXPECT_EQ(g.Tekniikka.text2Tag, "1");
    // The selling base of the stock suspension is 50, and the queued draw adds 30.
    EXPECT_EQ(g.Tekniikka.hinta, "80");
    EXPECT_EQ(g.Tekniikka.Kuva, "");

    // Into an empty slot, with nothing in store: all cleared.
    g.Turbo.clear();
    storeOnly({});
    chooseOffer(C::Turbo, "Saksalainen turbo");
    BuyPart(cx);
    EXPECT_EQ(g.Turbo, "Saksalainen turbo");
    EXPECT_TRUE(g.Tekniikka.osat.empty());
    EXPECT_EQ(g.Tekniikka.text2, "");
    EXPECT_EQ(g.Tekniikka.hinta, "0");
    EXPECT_EQ(g.Tekniikka.osatIndex, -1);
    // Only a turbo fitted from the store resets the boost.
    EXPECT_EQ(g.Säädöt.bar, "0");
}

TEST_F(TekniikkaTest, BuyingTyresStartsTheirLifeAndDrawsThePressures) {
    struct Case {
        int automaatti;
        double rear, front;
        const char* rearText;
        const char* frontText;
    };
    // The rear pressure is drawn first. Each draw is multiplied by 7 and cut to a bar position:
    // 0.99 gives 6.93, so 6, which reads 1,3. A draw below 1 cannot reach position 7. The picks 4
    // and 2 count from 1 and so mean positions 3 and 1, read as 2,3 and 3,0.
    for (const Case& c :
         {Case{0, 0.0, 0.99, "3,3", "1,3"}, Case{1, Pick(4, 7), Pick(2, 7), "2,3", "3,0"}}) {
        SCOPED_TRACE(c.automaatti);
        // The wear starts at 2 in both rounds and must be 21 after buying, whether the tyres are
        // installed or just stored.
        g.Rengaskunto = 2;
        g.Kumet = "vakio kumet";
        g.Tekniikka.automaatti = c.automaatti;
        storeOnly({});
        chooseOffer(C::Kumet, "305 Slicksikumet");
        random.push(c.rear);
        random.push(c.front);
        if (c.automaatti) random.push(kBonus0);  // the old tyres are chosen
        BuyPart(cx);
        // An empty queue shows that the purchase used exactly the draws it was given: two for the
        // pressures and, with installation, one more for the bonus of the old tyres.
        EXPECT_EQ(random.left(), 0u);
        EXPECT_EQ(g.Rengaskunto, 21);
        EXPECT_EQ(g.Säädöt.Takapaine, c.rearText);
        EXPECT_EQ(g.Säädöt.Etupaine, c.frontText);
        EXPECT_EQ(g.Säädöt.Takapainesäätö, static_cast<int>(c.rear * 7));
        EXPECT_EQ(g.Säädöt.Etupainesäätö, static_cast<int>(c.front * 7));
    }
    // The installed set also widens the tyre marks.
    EXPECT_EQ(g.Kumet, "305 Slicksikumet");
    EXPECT_EQ(g.tie.raita1Width, 100);
    EXPECT_EQ(g.tie.raita2Width, 100);
}

// Fitting from the store.

TEST_F(TekniikkaTest, FittingAPartResetsWhatItTouches) {
    using Box = CheckBox VorstiState::*;
    struct Case {
        const char* name;
        C category;
        bool ignition;
        std::vector<Box> reset;
    };
    const std::vector<Box> all = {&VorstiState::tasapaino, &VorstiState::laskettu,
                                  &VorstiState::avarrettu, &VorstiState::venttiilit,
                                  &VorstiState::sips,      &VorstiState::lukko,
                                  &VorstiState::ahto,      &VorstiState::kori};
    // What is reset depends on the part and not just on its category: the injection clears sips,
    // while the Weber carburettor, in the same category, clears nothing. Engine, head and camshaft
    // also draw a new ignition setting.
    const Case cases[] = {
        {"2.0s-4", C::Moottori, true, {&VorstiState::tasapaino}},
        {"16-v twincam",
         C::Kansi,
         true,
         {&VorstiState::laskettu, &VorstiState::avarrettu, &VorstiState::venttiilit}},
        {"200 nokka", C::Nokka, true, {}},
        {"4-piste ruisku", C::Kaasari, false, {&VorstiState::sips}},
        {"45mm 1-k Weber", C::Kaasari, false, {}},
        {"superlyhyt", C::Perä, false, {&VorstiState::lukko}},
        {"Garret 1", C::Turbo, false, {&VorstiState::ahto}},
        {"5-v", C::Loota, false, {}},
        {"40 mm alusta", C::Alusta, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fresh();
        // The rear axle case needs this flag, which the removing tests below use as the mark of
        // rear drive.
        g.Tekniikka.Combo6Enabled = true;
        // Each box starts ticked and disabled, as if the machining had been done. A reset has to
        // change both halves, to unticked and enabled, so that it can be bought again for the new
        // part; the other boxes must keep both.
        for (Box b : all) g.Vorsti.*b = CheckBox{1, false};
        g.Vorsti.männät = CheckBox{1, false};
        g.Säädöt.jakaja = 6;
        g.Säädöt.bar = "1,5";
        // A part is refused while its slot is filled, so the stock part is taken out first. The
        // slot is written directly and not through RemoveFitted, which would put the part in the
        // store and spoil the count there.
        Slot(g, c.category).clear();
        storeOnly({c.name, "vakio perä"});
        chooseSpare(c.name);
        // Draws are used in the order they are queued. The ignition is drawn while the part is
        // being fitted and the bonus when the next spare part is chosen, so these two lines cannot
        // change places. A draw of 0.0 gives the lowest setting, -5.
        if (c.ignition) random.push(0.0);  // -5
        random.push(kBonus0);              // "vakio perä" is chosen next
        FitSpare(cx);
        EXPECT_TRUE(host.messages.empty());
        EXPECT_EQ(random.left(), 0u);
        EXPECT_EQ(Slot(g, c.category), c.name);
        EXPECT_EQ(g.Tekniikka.osat, std::vector<std::string>{"vakio perä"});
        EXPECT_EQ(g.Säädöt.jakaja, c.ignition ? -5 : 6);
        for (Box b : all) {
            const bool reset = std::find(c.reset.begin(), c.reset.end(), b) != c.reset.end();
            EXPECT_EQ((g.Vorsti.*b).value, reset ? 0 : 1);
            EXPECT_EQ((g.Vorsti.*b).enabled, reset);
        }
        // The engine unticks the forged pistons and leaves them as they were otherwise.
        EXPECT_EQ(g.Vorsti.männät.value, c.category == C::Moottori ? 0 : 1);
        EXPECT_FALSE(g.Vorsti.männät.enabled);
        // A turbo fitted from the store puts the boost at its lowest step, 0,7. The value of 1,5
        // set above has to survive any other part.
        EXPECT_EQ(g.Säädöt.bar, c.category == C::Turbo ? "0,7" : "1,5");
        EXPECT_EQ(g.Tekniikka.automaattiTag, "0");
        EXPECT_EQ(g.Tekniikka.text2, "vakio perä");
        EXPECT_EQ(g.Tekniikka.Kuva, "");
    }
}

TEST_F(TekniikkaTest, FittingTyresFromTheStoreKeepsTheirWear) {
    g.Kumet.clear();
    // Buying tyres would set this to 21. Fitting a set that was already owned must leave the 3, or
    // moving tyres in and out of the store would make them new.
    g.Rengaskunto = 3;
    storeOnly({"145 Normaalikumet"});
    chooseSpare("145 Normaalikumet");
    FitSpare(cx);
    EXPECT_EQ(g.Kumet, "145 Normaalikumet");
    EXPECT_EQ(g.Rengaskunto, 3);
    EXPECT_EQ(g.tie.raita1Width, 60);
}

TEST_F(TekniikkaTest, FittingOverAFittedPartIsRefusedInEachCategory) {
    // The messages stand in the order of the category numbers, which begin at 1, so the check
    // below takes 1 off. A new category needs its message at the matching place.
    const char* messages[] = {
        "Irroita ensin vanha pannu",       "Irroita ensin vanha kantesi",
        "Irroita ensin vanha nokkasi",     "Irroita ensin vanha kaasarisi",
        "Irroita ensin vanha lootasi",     "Irroita ensin vanha peräsi",
        "Irroita ensin vanha turbosi",     "Irroita ensin vanha coolerisi",
        "Irroita ensin vanha pakosarjasi", "Irroita ensin vanha putkistosi",
        "Irroita ensin vanha vanteesi",    "Irroita ensin vanha kumesi",
        "Irroita ensin vanha imusarjasi",  "Irroita ensin vanha alustasi",
    };
    for (const PartCategoryInfo& info : PartCategories()) {
        SCOPED_TRACE(info.slot);
        fresh();
        host.messages.clear();
        g.Turbo = "Saksalainen turbo";  // so that a cooler passes the rules
        // Two different parts of one category are used, so the last checks can tell which of them
        // is in the slot and which is in the store.
        const Part* fitted = PartAt(info.category, 1);
        const Part* spare = PartAt(info.category, 2);
        // This comes after the turbo is fitted, so in the turbo's own round the slot holds the
        // part under test.
        Slot(g, info.category) = std::string(fitted->name);
        storeOnly({std::string(spare->name)});
        chooseSpare(std::string(spare->name));
        FitSpare(cx);
        EXPECT_EQ(messageTexts(),
                  std::vector<std::string>{messages[static_cast<int>(info.category) - 1]});
        EXPECT_EQ(Slot(g, info.category), fitted->name);
        EXPECT_EQ(g.Tekniikka.osat, std::vector<std::string>{std::string(spare->name)});
    }
}

TEST_F(TekniikkaTest, FittingNeedsAChoiceAndACar) {
    // The store has a part, but storeOnly also sets the index to -1. So the first refusal is about
    // the missing choice and not about an empty store.
    storeOnly({"200 nokka"});
    FitSpare(cx);
    EXPECT_EQ(messageTexts(), std::vector<std::string>{"Ei ole yhtään osaa valittuna"});
    host.messages.clear();
    chooseSpare("200 nokka");
    g.Vorsti.Auto.clear();
    // The camshaft slot is emptied so that a fitted part cannot be the reason for the refusal; the
    // missing car is all that stands in the way.
    g.Nokka.clear();
    FitSpare(cx);
    EXPECT_EQ(messageTexts(), std::vector<std::string>{"Eihän sinulla ole edes autoa!"});
    EXPECT_EQ(g.Nokka, "");
    EXPECT_EQ(g.Tekniikka.osat.size(), 1u);
}

TEST_F(TekniikkaTest, TheCamshaftIsCheckedAgainstItsOwnSlotNotTheListClickedLast) {
    // This leaves the engine as the remembered category, and the engine slot is filled. If fitting
    // went by that memory, it would ask for the old engine to be removed, although the camshaft
    // slot is free.
    chooseOffer(C::Moottori, "2.0s-4");  // the engine list was clicked last
    g.Nokka.clear();
    storeOnly({"200 nokka"});
    chooseSpare("200 nokka");
    // The draw is queued after chooseSpare, which uses up one of its own; queued earlier, it would
    // have gone to the bonus. No further draw is needed, because the store is empty after the
    // fitting.
    random.push(0.5);  // ignition
    FitSpare(cx);
    EXPECT_TRUE(host.messages.empty());
    EXPECT_EQ(g.Nokka, "200 nokka");
}

TEST_F(TekniikkaTest, AccessoriesDoWhatTheyDoOrStayInTheStore) {
    struct Case {
        const char* name;
        const char* message;  // empty = none
        bool stays;
        std::function<bool(const GameRecord&)> fitted;
    };
    // The first four accessories go into the car and each changes its own field. The rest stay in
    // the store; they have no function to check them, because no field of theirs should change.
    const Case cases[] = {
        {"Auto hi-fi laitteet", "", false,
         [](const GameRecord& g) {
             return g.Tekniikka.StereotVisible && g.Tekniikka.Stereot == "Auto hi-fi laitteet";
         }},
        {"Ralli ratti & penkki",
         "Ralliratti ja kuppipenkit asennettu. Kyllä nyt kelpaa ajella näillä varusteilla.", false,
         [](const GameRecord& g) { return g.tie.ratti1Tag == "1"; }},
        {"Sports mittaristo", "Uudet mittarit asennettu.", false,
         [](const GameRecord& g) { return g.tie.Mittaristo; }},
        {"Nopat ja kuuset", "Kylläpä tuli hieno ja haisee oikeen amis autolle", false,
         [](const GameRecord& g) { return g.tie.Nopat; }},
        {"Paukkulaakerit",
         "Joku taas pisti sinua halvalla. Ei pakoputken paukkulaakereilla ole mitään virkaa!", true,
         nullptr},
        {"Kampikammion valo",
         "Mikäs hemmetin valo se tällanen on? Ei tätä kyllä mihinkään saa asennettua!", true,
         nullptr},
        {"Kissanpentuja", "Ihan kivoja, mutta ei niitä konehuoneeseen voi laittaa!", true, nullptr},
        {"Tekomännät",
         "Nämä tekomännät ovat tehty muovista, niillä ei tee yksinkertaisesti yhtään mitään!", true,
         nullptr},
        // A vehicle's own rims fit no car again, without a word.
        {"Prätkän vanteet", "", true, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fresh();
        host.messages.clear();
        // With the rim slot empty, the motorcycle rims cannot be refused because of other rims.
        // The check after fitting shows that they did not go into the slot either.
        g.Vanteet.clear();
        storeOnly({c.name});
        chooseSpare(c.name);
        if (c.stays) random.push(kBonus0);  // a part that stays is chosen again
        FitSpare(cx);
        EXPECT_EQ(messageTexts(),
                  *c.message ? std::vector<std::string>{c.message} : std::vector<std::string>{});
        EXPECT_EQ(g.Tekniikka.osat,
                  c.stays ? std::vector<std::string>{c.name} : std::vector<std::string>{});
        // The test for a set function is needed, since calling an empty std::function throws.
        if (c.fitted) {
            EXPECT_TRUE(c.fitted(g));
        }
        EXPECT_EQ(g.Vanteet, "");
        EXPECT_EQ(g.Tekniikka.text2, c.stays ? c.name : "");
        EXPECT_EQ(g.Tekniikka.Kuva, "");
    }
}

TEST_F(TekniikkaTest, ASecondHiFiSetLeavesTheFirstInTheStore) {
    g.Tekniikka.Stereot = "Auto hi-fi laitteet";
    g.Tekniikka.StereotVisible = true;
    storeOnly({"Auto hi-fi laitteet"});
    chooseSpare("Auto hi-fi laitteet");
    // The set that could not be fitted is the first spare part again afterwards, and choosing it
    // draws a bonus.
    random.push(kBonus0);
    FitSpare(cx);
    EXPECT_EQ(g.Tekniikka.osat, std::vector<std::string>{"Auto hi-fi laitteet"});
    EXPECT_EQ(g.Tekniikka.Stereot, "Auto hi-fi laitteet");
}

// Removing.

TEST_F(TekniikkaTest, RemovingPutsThePartInTheStoreWithItsMessage) {
    const char* messages[] = {
        "Moottori irroitettu ja lisätty osiin",
        "Kansi irroitettu ja lisätty osiin",
        "Nokka-akseli irroitettu ja lisätty osiin",
        "Kaasutinjärjestelmä irroitettu ja lisätty osiin",
        "Vaihteistosi irroitettu ja lisätty osiin",
        "Perä irroitettu ja lisätty osiin",
        "Turbo irroitettu ja lisätty osiin",
        "Cooleri irroitettu ja lisätty osiin",
        "Pakosarja irroitettu ja lisätty osiin",
        "Putkisto irroitettu ja lisätty osiin",
        "Vanteet irroitettu ja lisätty osiin",
        "Kumet pyöräytetty vanteilta ja lisätty osiin",
        "Imusarja irroitettu ja lisätty osiin",
        "Alustasi irroitettu ja lisätty osiin",
    };
    for (const PartCategoryInfo& info : PartCategories()) {
        SCOPED_TRACE(info.slot);
        fresh();
        host.messages.clear();
        g.Tekniikka.Combo6Enabled = true;
        // The wear and the balancing below are given values to lose. Removing a part must leave
        // both alone: tyres keep their wear in the store, and it is fitting an engine, not taking
        // one out, that clears the balancing.
        g.Rengaskunto = 9;
        g.Vorsti.tasapaino = CheckBox{1, false};
        const std::string name(PartAt(info.category, 2)->name);
        Slot(g, info.category) = name;
        // One part is already in the store, so the check can tell that the removed one is added at
        // the end. The text "jotain" is there to be cleared, as nothing is chosen after a removal.
        storeOnly({"vakio perä"});
        g.Tekniikka.text2 = "jotain";
        RemoveFitted(cx, info.category);
        EXPECT_EQ(messageTexts(),
                  std::vector<std::string>{messages[static_cast<int>(info.category) - 1]});
        EXPECT_EQ(Slot(g, info.category), "");
        EXPECT_EQ(g.Tekniikka.osat, (std::vector<std::string>{"vakio perä", name}));
        EXPECT_EQ(g.Tekniikka.text2, "");
        EXPECT_EQ(g.Rengaskunto, 9);
        EXPECT_EQ(g.Vorsti.tasapaino.value, 1);
    }
}

TEST_F(TekniikkaTest, RemovingOddNamesAndRefusals) {
    struct Case {
        C category;
        const char* fitted;
        bool rearDrive;
        const char* message;
        std::vector<std::string> store;
        const char* left;  // in the slot afterwards
    };
    // The rims are kept under their odd name, but the unknown engine disappears although its
    // message says that it was added to the parts. With front drive the rear axle is refused and
    // stays in its slot; the last case is the same axle with rear drive.
    const Case cases[] = {
        {C::Vanteet,
         "Prätkän vanteet",
         false,
         "Vanteet irroitettu ja lisätty osiin",
         {"Prätkän vanteet"},
         ""},
        // Unknown names elsewhere are thrown away.
        {C::Moottori, "Wankel", false, "Moottori irroitettu ja lisätty osiin", {}, ""},
        {C::Turbo, "", false, "Ei ole mitään irroitettavaa", {}, ""},
        {C::Perä,
         "vakio perä",
         false,
         "No eikai etuvetosten (perää) kukaan osta",
         {},
         "vakio perä"},
        {C::Perä, "vakio perä", true, "Perä irroitettu ja lisätty osiin", {"vakio perä"}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fitted);
        host.messages.clear();
        storeOnly({});
        g.Tekniikka.Combo6Enabled = c.rearDrive;
        Slot(g, c.category) = c.fitted;
        RemoveFitted(cx, c.category);
        EXPECT_EQ(messageTexts(), std::vector<std::string>{c.message});
        EXPECT_EQ(g.Tekniikka.osat, c.store);
        EXPECT_EQ(Slot(g, c.category), c.left);
    }
}

TEST_F(TekniikkaTest, RemovingTheHiFi) {
    // The first call runs with no set in the car. The second one has to clear both the name and
    // the visible flag, because fitting sets the two together.
    RemoveStereot(cx);
    EXPECT_EQ(messageTexts(), std::vector<std::string>{"Ei ole stereoita!!"});
    host.messages.clear();
    g.Tekniikka.Stereot = "Auto hi-fi laitteet";
    g.Tekniikka.StereotVisible = true;
    RemoveStereot(cx);
    EXPECT_EQ(messageTexts(),
              std::vector<std::string>{"Auto hi-fi laitteisto irroitettu ja lisätty osiin"});
    EXPECT_EQ(g.Tekniikka.osat, std::vector<std::string>{"Auto hi-fi laitteet"});
    EXPECT_EQ(g.Tekniikka.Stereot, "");
    EXPECT_FALSE(g.Tekniikka.StereotVisible);
}

// Selling at once.

TEST_F(TekniikkaTest, SellingPaysTheShownPriceWithItsMessage) {
    struct Case {
        const char* name;
        double bonus;
        int paid;
        const char* message;  // empty = none
    };
    // The amount paid is the price shown when the part was chosen, bonus included: the twincam
    // head gives 700 + 30. The flat entries pay the same whatever the draw, and the motorcycle
    // rims can go for 0.
    const Case cases[] = {
        {"Paukkulaakerit", kBonus50, 15, "Kukahan idiootti nämäkin oikeen osti??"},
        {"Kampikammion valo", kBonus30, 10,
         "Saa nähdä kuka idiootti huomaa tulleensa kusetetuks??"},
        {"Nopat ja kuuset", kBonus0, 5, "Miten joku viihtii maksaa tällasista??"},
        {"Kissanpentuja", kBonus50, 10, "Myit juuri kissanpentusi pois."},
        {"Tekomännät", kBonus30, 30, "Myit juuri muovimäntäsi eteenpäin. Vahinko kiertään."},
        {"Auto hi-fi laitteet", kBonus50, 1050, "Kauppasit auto-hifi laitteistosi eteenpäin."},
        {"Prätkän vanteet", kBonus50, 50, ""},
        {"Prätkän vanteet", kBonus0, 0, ""},
        {"16-v twincam", kBonus30, 730, ""},
        {"Sports mittaristo", kBonus0, 280, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + std::to_string(c.paid));
        host.messages.clear();
        g.Raha = 1000;
        g.tie.Mittaristo = true;
        storeOnly({c.name, "vakio perä"});
        chooseSpare(c.name, c.bonus);
        // This draw is for the part left in the store, which becomes the chosen one after the
        // sale. Its selling base is 10, so with 50 added it shows 60.
        random.push(kBonus50);  // "vakio perä" is chosen next
        SellSpare(cx);
        EXPECT_EQ(g.Raha, 1000 + c.paid);
        EXPECT_EQ(messageTexts(),
                  *c.message ? std::vector<std::string>{c.message} : std::vector<std::string>{});
        EXPECT_EQ(g.Tekniikka.osat, std::vector<std::string>{"vakio perä"});
        EXPECT_EQ(g.Tekniikka.text2, "vakio perä");
        EXPECT_EQ(g.Tekniikka.hinta, "60");
        EXPECT_EQ(g.Tekniikka.Kuva, "");
        // Spare gauges are never the ones in the car.
        EXPECT_TRUE(g.tie.Mittaristo);
    }
    // The last part sold leaves nothing chosen.
    host.messages.clear();
    // The loop has left one part, already chosen, so it can be sold without a new choice. The call
    // after it finds nothing chosen and must leave the money alone.
    SellSpare(cx);
    EXPECT_TRUE(g.Tekniikka.osat.empty());
    EXPECT_EQ(g.Tekniikka.text2, "");
    EXPECT_EQ(g.Tekniikka.text2Tag, "0");
    EXPECT_EQ(g.Tekniikka.hinta, "0");
    const std::int32_t raha = g.Raha;
    SellSpare(cx);
    EXPECT_EQ(messageTexts(), std::vector<std::string>{"Ei ole yhtään osaa valittuna"});
    EXPECT_EQ(g.Raha, raha);
}

// The magazine.

TEST_F(TekniikkaTest, OfferingToTheMagazineNeedsAChoiceAndRoom) {
    storeOnly({"200 nokka"});
    OfferToMagazine(cx);
    EXPECT_EQ(messageTexts(), std::vector<std::string>{"Ei ole yhtään osaa valittuna"});
    EXPECT_FALSE(g.Tekniikka.Kysymys);

    host.messages.clear();
    chooseSpare("200 nokka");
    // Six notices fill the magazine. The refusal leaves the part chosen, so cutting the list to
    // five is enough for the same call to open the price question.
    g.Lehti.Osat.assign(6, "vakio perä");
    OfferToMagazine(cx);
    EXPECT_EQ(messageTexts(),
              std::vector<std::string>{
                  "Sinulla on lehdessä jo 6 ilmoitusta. Odota ensin että ne ostetaan.."});
    EXPECT_FALSE(g.Tekniikka.Kysymys);

    host.messages.clear();
    g.Lehti.Osat.resize(5);
    OfferToMagazine(cx);
    EXPECT_TRUE(host.messages.empty());
    EXPECT_TRUE(g.Tekniikka.Kysymys);
}

TEST_F(TekniikkaTest, TheAskingPriceMustBeAPositiveNumber) {
    storeOnly({"200 nokka"});
    chooseSpare("200 nokka");
    g.Tekniikka.Kysymys = true;
    struct Case {
        const char* typed;
        const char* message;
        const char* after;
    };
    // The row with -120 has to stay last. Its refusal drops the minus sign from the field, and the
    // part of the test after the loop goes on with that 120.
    for (const Case& c : {Case{"abc", "Älä käytä aakkosia tai muita merkintöjä myymisessä.", "abc"},
                          Case{"", "Älä käytä aakkosia tai muita merkintöjä myymisessä.", ""},
                          Case{"12a", "Älä käytä aakkosia tai muita merkintöjä myymisessä.", "12a"},
                          Case{"-120", "Hinnan tulee olla positiivinen.", "120"}}) {
        SCOPED_TRACE(c.typed);
        host.messages.clear();
        HinnallaChanged(cx, c.typed);
        ConfirmAskingPrice(cx);
        EXPECT_EQ(messageTexts(), std::vector<std::string>{c.message});
        EXPECT_EQ(g.Tekniikka.Hinnalla, c.after);
        EXPECT_TRUE(g.Tekniikka.Kysymys);
        EXPECT_TRUE(g.Lehti.Osat.empty());
    }
    EXPECT_EQ(random.left(), 0u);

    // Confirmed again, now positive, with nothing chosen.
    host.messages.clear();
    // The price is now valid, so the missing choice is what stops the sale. The part must still be
    // in the store afterwards, and nothing may be listed.
    g.Tekniikka.osatIndex = -1;
    ConfirmAskingPrice(cx);
    EXPECT_EQ(messageTexts(),
              std::vector<std::string>{"Sinulla ei ole osaa valittuna, jonka voisit myydä"});
    EXPECT_TRUE(g.Lehti.Osat.empty());
    EXPECT_EQ(g.Tekniikka.osat.size(), 1u);
}

TEST_F(TekniikkaTest, TheAskingPriceLimitIsTheBasePlusTwiceTheValue) {
    struct Case {
        const char* name;
        double base;  // B = Int(50·Rnd) + 30
        const char* asked;
        const char* value;
        bool listed;
    };
    // With a draw of 0.0 the base is 30, the twincam head is worth 700 + 30 = 730, and the limit
    // is 30 + 2 * 730 = 1490. With 0.99 the base is 49 + 30 = 79, the value 779 and the limit
    // 1637. For the flat bearings it is 30 + 2 * 15 = 60. Each pair of rows stands on the limit
    // and one mark above it.
    const Case cases[] = {
        {"16-v twincam", 0.0, "1490", "730", true},
        {"16-v twincam", 0.0, "1491", "730", false},
        {"16-v twincam", 0.99, "1637", "779", true},
        {"16-v twincam", 0.99, "1638", "779", false},
        {"16-v twincam", 0.0, "1490,9", "730", true},  // whole marks compared
        // A flat entry is worth its value alone; the base still counts once.
        {"Paukkulaakerit", 0.0, "60", "15", true},
        {"Paukkulaakerit", 0.0, "61", "15", false},
        // No sale base: the base alone, three times over at most.
        {"Prätkän vanteet", 0.0, "90", "30", true},
        {"Prätkän vanteet", 0.0, "91", "30", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + c.asked);
        fresh();
        host.messages.clear();
        g.Lehti.Osat.clear();
        g.Lehti.Yhteishinta = "100";
        storeOnly({c.name, "vakio perä"});
        chooseSpare(c.name);
        g.Tekniikka.Kysymys = true;
        HinnallaChanged(cx, c.asked);
        // The base is drawn inside ConfirmAskingPrice, before the comparison. A second draw
        // follows if the part is listed, as the next spare part is then chosen; after a refusal
        // the choice stays, and a queued draw would be left over.
        random.push(c.base);
        if (c.listed) random.push(kBonus30);  // "vakio perä" is chosen next
        ConfirmAskingPrice(cx);
        EXPECT_EQ(random.left(), 0u);
        // After a listing this is the price of the next part, 10 + 30 = 40. After a refusal it is
        // the value worked out from the new base, in place of the price shown when the part was
        // chosen.
        EXPECT_EQ(g.Tekniikka.hinta, c.listed ? "40" : c.value);
        if (c.listed) {
            EXPECT_TRUE(host.messages.empty());
            EXPECT_EQ(g.Lehti.Osat, std::vector<std::string>{c.name});
            EXPECT_EQ(g.Tekniikka.osat, std::vector<std::string>{"vakio perä"});
            // The total of the magazine grows by the asking price and not by the value: 100 and
            // 1490 make 1590. A refused price must leave it at 100.
            EXPECT_EQ(g.Lehti.Yhteishinta, FormatNumber(100 + NumberOr0(c.asked)));
            EXPECT_FALSE(g.Tekniikka.Kysymys);
            EXPECT_EQ(g.Tekniikka.text2, "vakio perä");
        } else {
            EXPECT_EQ(messageTexts(),
                      std::vector<std::string>{
                          "Sinulla on aivan liian kova hinta, et saa koskaan myytyä osiasi"});
            EXPECT_TRUE(g.Lehti.Osat.empty());
            EXPECT_EQ(g.Tekniikka.osat.size(), 2u);
            // The question stays open after a refusal, so the player can type a lower price for
            // the same part.
            EXPECT_TRUE(g.Tekniikka.Kysymys);
            EXPECT_EQ(g.Lehti.Yhteishinta, "100");
        }
    }
}

// Closing.

TEST_F(TekniikkaTest, ClosingNowAndThenStartsARumour) {
    // One draw in seven starts a rumour, the one that gives 1. It comes last because the text is
    // checked after the loop, and because a magazine brought up earlier would be in the way of the
    // other two draws.
    for (int draw : {2, 7, 1}) {
        SCOPED_TRACE(draw);
        OpenTekniikka(cx);
        g.Tekniikka.Kuva = "\\kuvat\\pikkukumi.jpg";
        random.push(Pick(draw, 7));
        CloseTekniikka(cx);
        EXPECT_FALSE(g.Tekniikka.visible);
        EXPECT_EQ(g.Tekniikka.Timer1, 0);
        EXPECT_EQ(g.Tekniikka.Kuva, "");
        EXPECT_EQ(g.Lehti.visible, draw == 1);
    }
    // The name of the team is put in three times, from the value that SetUp gave to Kuski, so a
    // change there has to be made here too.
    EXPECT_EQ(g.Lehti.Text1,
              "Ässä - Racing team vaihtaa tekniikkaa. Talleissa liikkuu huhuja siitä, että Ässä - "
              "Racing team olisi vaihtamassa tekniikkaa tehokkaampaan. Muut tallit kuitenkin "
              "kertovat, että ei ole syytä huoleen pelätä että Ässä - Racing team olisi "
              "ylivoimainen tällä kaudella.");
}

TEST_F(TekniikkaTest, ThePartsScreenPlaysItsMenuSounds) {
    // SetUp turns the effects off for the other tests, so they are turned on here.
    g.Alku.Tehosteet = 1;
    // The operations below draw bonuses and the rumour without anything queued; the fallback
    // answers all of those draws.
    random.fallback = 0.9;
    // The recorded calls are cleared before each operation, so the list holds just the slots set
    // by that one, in their order.
    const auto soundsOf = [this](const std::function<void()>& op) {
        host.calls.clear();
        op();
        std::vector<std::string> slots;
        for (const auto& c : host.callsStarting("soundSetSlot")) slots.push_back(c);
        return slots;
    };
    storeOnly({"200 nokka", "vakio perä"});
    EXPECT_EQ(soundsOf([&] { OpenTekniikka(cx); }),
              std::vector<std::string>{"soundSetSlot(Alku,1)"});
    EXPECT_EQ(soundsOf([&] { ChooseSpare(cx, 0); }),
              std::vector<std::string>{"soundSetSlot(Alku,2)"});
    EXPECT_EQ(soundsOf([&] { RemoveFitted(cx, C::Kumet); }), std::vector<std::string>{});
    EXPECT_EQ(soundsOf([&] { OfferToMagazine(cx); }), std::vector<std::string>{});
    // Selling sets two slots: 4 for the sale and then 2, the same as ChooseSpare, because the next
    // spare part is chosen within the call. The steps share one record, so this one needs the
    // parts and the choice made above.
    EXPECT_EQ(soundsOf([&] { SellSpare(cx); }),
              (std::vector<std::string>{"soundSetSlot(Alku,4)", "soundSetSlot(Alku,2)"}));
    EXPECT_EQ(soundsOf([&] { CloseTekniikka(cx); }),
              std::vector<std::string>{"soundSetSlot(Alku,1)"});
}

}  // namespace
}  // namespace vorsti::test
