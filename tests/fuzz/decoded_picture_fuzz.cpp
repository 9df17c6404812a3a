// The decoded copy of the start screen's background, read back at the next
// start: whatever the file holds, it is a picture within the caps that
// encodes to the same bytes, or no picture, never a crash or a read past
// its end.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz_check.h"
#include "platform/decoded_picture.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    // The source the copy names itself, so that the rest of it is reached.
    vorsti::DecodedPictureSource source;
    for (int i = 7; i >= 0 && size >= 24; --i) {
        source.bytes = (source.bytes << 8) | data[8 + i];
        source.modified = static_cast<std::int64_t>(
            (static_cast<std::uint64_t>(source.modified) << 8) | data[16 + i]);
    }
    const QImage image = vorsti::DecodeDecodedPicture(bytes, source);
    if (image.isNull()) return 0;
    FUZZ_CHECK(image.width() <= vorsti::kMaxDecodedPictureSide);
    FUZZ_CHECK(image.height() <= vorsti::kMaxDecodedPictureSide);
    FUZZ_CHECK(vorsti::EncodeDecodedPicture(image, source) == bytes);
    return 0;
}
