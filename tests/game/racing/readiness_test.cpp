// The race-readiness check, refusal by refusal in its order.
#include "game/racing/readiness.h"

#include <gtest/gtest.h>

#include <functional>

#include "race_fixture.h"

namespace vorsti::test {
namespace {

using Readiness = RaceTest;

// Each row damages a complete car in one way, or in two where the order of the checks matters. The
// row without engine and head expects only the engine's message, which pins the engine check
// before the head check.
TEST_F(Readiness, RefusesTheFirstProblemFound) {
    struct Case {
        // Shown by `SCOPED_TRACE` when a row fails, since all rows share one test body.
        const char* what;
        // Applied to a freshly fitted car, so a row states only what differs from it.
        std::function<void(GameRecord&)> arrange;
        const char* message;  // nullptr: ready
    };
    // Several rows come in pairs that fix a condition from both sides. A missing exhaust manifold
    // is refused only with a turbo fitted, and "12-venttiilinen" is refused as a head where
    // "8-venttiilinen" passes.
    const Case cases[] = {
        {"complete stock car", [](GameRecord&) {}, nullptr},
        {"no engine, no head: the engine comes first",
         [](GameRecord& r) { r.Moottori.clear(), r.Kansi.clear(); }, "Sinulla ei ole moottoria.."},
        {"no head", [](GameRecord& r) { r.Kansi.clear(); }, "Sinulla ei ole kantta.."},
        {"rear-driven without an axle", [](GameRecord& r) { r.Tekniikka.Combo6Enabled = true; },
         "Peräsi on viallinen.."},
        {"front-driven without an axle", [](GameRecord& r) { r.Perä.clear(); }, nullptr},
        {"no gearbox", [](GameRecord& r) { r.Loota.clear(); }, "Ei sinulla ole laatikkoa.."},
        {"no rims", [](GameRecord& r) { r.Vanteet.clear(); }, "Ei sinulla ole edes renkaita!!"},
        {"no camshaft", [](GameRecord& r) { r.Nokka.clear(); },
         "Mihis se nokka-akseli on unohtunu??"},
        {"no carburettor", [](GameRecord& r) { r.Kaasari.clear(); },
         "Se on ikävä ajaa ilman kaasutinta.."},
        {"turbo without exhaust manifold",
         [](GameRecord& r) { r.Pakosarja.clear(), r.Turbo = "Garret 1"; },
         "Ilman pakosarjaa voi kyllä ajaa,mutta irrota edes se irrallinen turbo!!"},
        {"no exhaust manifold, no turbo", [](GameRecord& r) { r.Pakosarja.clear(); }, nullptr},
        {"no tyres", [](GameRecord& r) { r.Kumet.clear(); },
         "Aika turha lähteä kiihdyttään pelkillä vanteilla, osta kumet!"},
        {"no intake", [](GameRecord& r) { r.Imusarja.clear(); },
         "Ilman imusarjaa ei pitkälle pääse."},
        {"stock intake on injection", [](GameRecord& r) { r.Kaasari = "vakio ruisku"; },
         "Sinulla on 1-k tai 2-k kaasutin. Imusarjasi ei ole yhteensopiva."},
        {"turbo intake without turbo", [](GameRecord& r) { r.Imusarja = "turbon imusarja"; },
         "Sinulla on turbon imusarja, mutta ei turboa! Asenna toimiva yhdistelmä."},
        {"injection intake on a carburettor",
         [](GameRecord& r) { r.Imusarja = "ruiskun imusarja"; },
         "Sinulla on ruiskun imusarja, mutta ei ruiskua. Asenna toimiva yhdistelmä."},
        {"injection-turbo intake with a turbo",
         [](GameRecord& r) { r.Imusarja = "ruiskuturbon imusarja", r.Turbo = "Garret 1"; },
         nullptr},
        {"injection-turbo intake with neither",
         [](GameRecord& r) { r.Imusarja = "ruiskuturbon imusarja"; },
         "Sinulla on ruiskuturbon imusarja, mutta tekniikkasi kokoonpano ei ole yhteensopiva."},
        {"head for another engine", [](GameRecord& r) { r.Kansi = "12-venttiilinen"; },
         "Kantesi ei täsmää moottoriin, vaihda kansi.."},
        {"head for this engine", [](GameRecord& r) { r.Kansi = "8-venttiilinen"; }, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The record is wiped before `SetUp` fits the car again. Without this, a turbo or an odd
        // intake from one row would still be there in the next and change its answer.
        g = GameRecord{};
        SetUp();
        // The recorded messages live in the host, not in the record, so resetting `g` does not
        // remove the previous row's refusal.
        host.messages.clear();
        c.arrange(g);
        const bool ready = RaceReady(cx);
        // The return value and the message must agree: ready means silence, and a refusal comes
        // with its reason.
        EXPECT_EQ(ready, c.message == nullptr);
        if (c.message) {
            // Exactly one message proves that the check stops at the first problem. It is an
            // ASSERT because the next line indexes the list.
            ASSERT_EQ(host.messages.size(), 1u);
            EXPECT_EQ(host.messages[0].text, c.message);
        } else {
            EXPECT_TRUE(host.messages.empty());
        }
    }
}

}  // namespace
}  // namespace vorsti::test
