// The recalculation request runs whatever computation the car rules bound,
// once per request, and refuses loudly while none is bound.
#include "game/core/recalculation.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace vorsti {
namespace {

int figuresComputed = 0;

void CountingFigures(GameRecord& g) {
    ++figuresComputed;
    g.Hevosvoimat = 100 + figuresComputed;
}

// Puts the program's own computation back whatever the test did.
class BoundFigures : public ::testing::Test {
protected:
    void SetUp() override {
        figuresComputed = 0;
        before_ = BindFigures(&CountingFigures);
    }
    void TearDown() override { BindFigures(before_); }

private:
    FiguresComputation before_ = nullptr;
};

TEST_F(BoundFigures, ARequestTogglesTheBoxAndComputesOnceAtOnce) {
    GameRecord g;
    RequestRecalculation(g);
    EXPECT_EQ(g.Vorsti.laskuri, 1);
    EXPECT_EQ(figuresComputed, 1);
    EXPECT_EQ(g.Hevosvoimat, 101);
    RequestRecalculation(g);
    EXPECT_EQ(g.Vorsti.laskuri, 0);
    EXPECT_EQ(figuresComputed, 2);
    // Working the figures out without asking leaves the box alone.
    Recalculate(g);
    EXPECT_EQ(g.Vorsti.laskuri, 0);
    EXPECT_EQ(figuresComputed, 3);
}

TEST_F(BoundFigures, WithNothingBoundAskingThrowsInsteadOfKeepingOldFigures) {
    BindFigures(nullptr);
    GameRecord g;
    g.Hevosvoimat = 44;
    EXPECT_THROW(Recalculate(g), std::logic_error);
    EXPECT_THROW(RequestRecalculation(g), std::logic_error);
    EXPECT_EQ(g.Hevosvoimat, 44);
}

}  // namespace
}  // namespace vorsti
