// The player's .bmp files taken in as car pictures (the editor's bodies, the
// editing panel's loaded picture): whatever a file holds, the check answers
// without crashing or eating memory, and a picture it passes is within the
// caps and can be saved again as a bitmap the check also passes.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz_check.h"
#include "game/cars/car_picture.h"
#include "game/racing/picture_size.h"
#include "platform/qt_picture_codec.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const vorsti::QtPictureCodec codec;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const auto verdict = vorsti::CheckCarPicture(bytes, codec);
    if (verdict != vorsti::CarPictureVerdict::Ok) return 0;
    const auto picture = vorsti::PictureHeaderSize(bytes);
    FUZZ_CHECK(picture.has_value());
    FUZZ_CHECK(picture->width <= vorsti::kMaxCarPictureSide);
    FUZZ_CHECK(picture->height <= vorsti::kMaxCarPictureSide);
    const auto again = codec.EncodeBmp(bytes);
    FUZZ_CHECK(again.has_value());
    FUZZ_CHECK(vorsti::CheckCarPicture(*again, codec) == vorsti::CarPictureVerdict::Ok);
    const auto size2 = vorsti::PictureHeaderSize(*again);
    FUZZ_CHECK(size2 && size2->width == picture->width && size2->height == picture->height);
    return 0;
}
