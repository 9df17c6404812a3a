#pragma once
// A player who takes cars round the dealership, the editor and the garage,
// for the tests that check a car comes back as it went.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "bmp_bytes.h"
#include "game/cars/edit.h"
#include "game/cars/kauppa.h"
#include "game/cars/talli.h"
#include "game/core/numbers.h"
#include "game/core/recalculation.h"
#include "game_fixture.h"

namespace vorsti::test {

// Decodes every bitmap whose header passes.
struct AnyBitmap final : PictureCodec {
    bool DecodesAsBmp(std::string_view) const override { return true; }
    std::optional<std::string> EncodeBmp(std::string_view) const override {
        return test::BmpBytes(2, 2);
    }
};

// A player who buys, paints, parks, takes out and sells cars through the
// dealership, the editor, the editing panel and the garage.
class RoundTrip : public GameTest {
protected:
    void SetUp() override {
        g.Alku.Tehosteet = 0;
        g.Vuosi = 1990;
        g.Raha = 1000000;
        g.Vorsti.visible = true;
        random.fallback = 0.9;  // no rumour after a sale
    }
    void buy(const char* key) {
        OpenKauppa(cx);
        VehicleClicked(cx, key);
        CloseKauppa(cx);
        Recalculate(g);
    }
    // An edited car on sale: the body `body`, every rating `stars`.
    void putOnSale(const std::string& body, int stars, int paino = 1000) {
        dir.write(body, test::BmpBytes(3, 2));
        OpenEdit(cx);
        for (int r = 0; r < kRatingGroups; ++r)
            while (g.Edit.rating[std::size_t(r)].size() != std::size_t(stars))
                StepRating(cx, static_cast<EditRating>(r));
        while (NumberOr0(g.Edit.Paino) != paino) StepPaino(cx);
        ChooseBody(cx, body, codec);
        PutEditedCarOnSale(cx);
    }
    void buyEdited() {
        OpenKauppa(cx);
        OmaClicked(cx);
        CloseKauppa(cx);
        Recalculate(g);
    }
    void paint(const std::string& name) {
        dir.write(name, test::BmpBytes(4, 3));
        PreviewPicture(cx, name, codec);
        ImportCarPicture(cx, codec);
    }
    void driveOut(const std::string& file) {
        GarageFileClicked(cx, file);
        DriveOut(cx);
    }
    // What the dealership offers for the car in use.
    std::string offer() {
        OpenKauppa(cx);
        ResaleOffer(cx);
        const std::string shown = g.Kauppa.text1 + " " + g.Kauppa.maksaa;
        CloseKauppa(cx);
        return shown;
    }
    std::int64_t sell() {
        OpenKauppa(cx);
        const std::int64_t before = g.Raha;
        SellCar(cx);
        CloseKauppa(cx);
        return g.Raha - before;
    }
    std::string offerFor(const char* name, std::int64_t base) {
        return std::string(name) + " " + std::to_string(base + 2 * g.Hevosvoimat);
    }
    AnyBitmap codec;
};

}  // namespace vorsti::test
