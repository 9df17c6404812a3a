// The text-file reader and the code page: any bytes decode, and what was
// read writes back to the same bytes.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz_check.h"
#include "game/core/codepage.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    for (const std::string& line : vorsti::SplitLines(bytes)) {
        FUZZ_CHECK(line.find('\r') == std::string::npos && line.find('\n') == std::string::npos);
        const std::string text = vorsti::Cp1252ToUtf8(line);
        const auto back = vorsti::Utf8ToCp1252Exact(text);
        FUZZ_CHECK(back && *back == line);
        FUZZ_CHECK(vorsti::Utf8ToCp1252(text) == line);
        FUZZ_CHECK(vorsti::CharactersNotWritable(text).empty());
        FUZZ_CHECK(vorsti::Utf8Length(text) == line.size());
        FUZZ_CHECK(vorsti::Utf8Left(text, line.size() / 2).size() <= text.size());
    }
    // The same bytes taken as UTF-8 typed by the player.
    const auto exact = vorsti::Utf8ToCp1252Exact(bytes);
    FUZZ_CHECK(exact.has_value() == vorsti::CharactersNotWritable(bytes).empty());
    if (exact) FUZZ_CHECK(vorsti::Cp1252ToUtf8(*exact) == bytes);
    FUZZ_CHECK(vorsti::Utf8Left(bytes, vorsti::Utf8Length(bytes)) == bytes);
    return 0;
}
