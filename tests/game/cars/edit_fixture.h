#pragma once
// The own-car editor's tests: a picture codec that counts what it is asked,
// on the game fixture.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "bmp_bytes.h"
#include "game/cars/edit.h"
#include "game_fixture.h"

namespace vorsti::test {

// Decodes whatever passed the header check unless told otherwise, and turns
// any picture into a fixed bitmap; counts what it was asked.
struct FakeCodec final : PictureCodec {
    bool decodes = true;
    std::string bmp = BmpBytes(2, 2);
    mutable int decodeCalls = 0;
    mutable std::vector<std::string> encoded;
    bool DecodesAsBmp(std::string_view) const override {
        ++decodeCalls;
        return decodes;
    }
    std::optional<std::string> EncodeBmp(std::string_view picture) const override {
        encoded.emplace_back(picture);
        if (bmp.empty()) return std::nullopt;
        return bmp;
    }
};

class EditTest : public test::GameTest {
protected:
    void allRatings(const char* rating) {
        for (std::string& r : g.Edit.rating) r = rating;
    }
    FakeCodec codec;
};

}  // namespace vorsti::test
