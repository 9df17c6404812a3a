// Runs a fuzz target over kept inputs without libFuzzer: every file of every
// folder (or file) named on the command line, so the regression cases are
// checked by the ordinary test run, with whatever compiler built it.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

void Run(const std::filesystem::path& file, int& count) {
    std::ifstream in(file, std::ios::binary);
    const std::vector<char> bytes{std::istreambuf_iterator<char>(in), {}};
    LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    ++count;
}

}  // namespace

int main(int argc, char** argv) {
    int count = 0;
    for (int i = 1; i < argc; ++i) {
        const std::filesystem::path p(argv[i]);
        std::error_code ec;
        if (std::filesystem::is_directory(p, ec)) {
            std::filesystem::recursive_directory_iterator it(p, ec), end;
            for (; !ec && it != end; it.increment(ec))
                if (it->is_regular_file()) Run(it->path(), count);
            if (ec) {
                std::fprintf(stderr, "cannot walk %s\n", argv[i]);
                return 1;
            }
        } else if (std::filesystem::is_regular_file(p, ec)) {
            Run(p, count);
        }
    }
    std::printf("%d inputs replayed\n", count);
    return 0;
}
