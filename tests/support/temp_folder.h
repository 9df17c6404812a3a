/*
 * Each object makes a randomly named directory under the system's temporary directory and deletes
 * it, with everything below it, when it goes out of scope.
 */
#pragma once
// A fresh program folder for one test, removed afterwards.
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "game/core/folder.h"

namespace vorsti::test {

class TempFolder {
public:
    TempFolder() {
        std::random_device rd;
        path_ = std::filesystem::temp_directory_path() /
                ("vorsti-test-" + std::to_string(rd()) + std::to_string(rd()));
        std::filesystem::create_directories(path_);
    }
    ~TempFolder() {
        // With an error_code a failed removal is dropped; the throwing overload would end the
        // program from inside a destructor.
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    // A copy would remove the same directory when it died, while the other object still used it.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    Folder folder() const { return Folder(path_); }
    // Writes raw bytes to a file below the folder (path with "/").
    void write(const std::string& rel, const std::string& bytes) const {
        const auto p = path_ / std::filesystem::path(std::u8string(rel.begin(), rel.end()));
        std::filesystem::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << bytes;
    }
    std::string read(const std::string& rel) const {
        const auto p = path_ / std::filesystem::path(std::u8string(rel.begin(), rel.end()));
        std::ifstream in(p, std::ios::binary);
        // A file that cannot be opened reads as an empty string.
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

private:
    std::filesystem::path path_;
};

}  // namespace vorsti::test
