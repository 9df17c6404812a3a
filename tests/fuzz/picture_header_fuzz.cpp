// Picture headers: a size comes out only within the limit, so the race's
// boxes in twips never overflow.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz_check.h"
#include "game/racing/picture_size.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto s =
        vorsti::PictureHeaderSize(std::string_view(reinterpret_cast<const char*>(data), size));
    if (s) {
        FUZZ_CHECK(s->width > 0 && s->width <= vorsti::kMaxPictureSide);
        FUZZ_CHECK(s->height > 0 && s->height <= vorsti::kMaxPictureSide);
    }
    return 0;
}
