#pragma once
// The program folder. Every file the game touches is named relative to it,
// written with "/" or "\" as the game pleases; each component is matched
// without regard to letter case, and no name can lead outside the folder.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vorsti {

class Folder {
public:
    explicit Folder(std::filesystem::path root);

    const std::filesystem::path& root() const { return root_; }

    // The existing file or folder the relative path names, or nothing.
    std::optional<std::filesystem::path> Find(std::string_view rel) const;
    // Where the relative path is or would be: existing components are matched
    // case-insensitively, missing ones keep the given spelling. Nothing when
    // the path tries to leave the folder.
    std::optional<std::filesystem::path> Resolve(std::string_view rel) const;
    bool Exists(std::string_view rel) const { return Find(rel).has_value(); }

    // Reads a text file as UTF-8 lines; nothing when it cannot be read.
    std::optional<std::vector<std::string>> ReadLines(std::string_view rel) const;
    // Writes UTF-8 lines as a single-byte text file with CRLF line ends,
    // creating missing folders on the way. False when it cannot be written.
    bool WriteLines(std::string_view rel, const std::vector<std::string>& lines) const;
    bool Remove(std::string_view rel) const;
    // Names (UTF-8) of the files in a folder whose name ends with `suffix`
    // (compared without regard to case), sorted.
    std::vector<std::string> List(std::string_view relDir, std::string_view suffix) const;

private:
    std::filesystem::path root_;
};

// Splits "/a\b//c" into {"a", "b", "c"}; nothing when a component is "..".
std::optional<std::vector<std::string>> SplitGamePath(std::string_view rel);
// Case-insensitive equality of two UTF-8 names (ASCII and Latin-1 letters).
bool SameNameIgnoringCase(std::string_view a, std::string_view b);
// A name the player typed may become a file name only when it stays one
// plain name inside its folder.
bool IsPlainFileName(std::string_view name);

}  // namespace vorsti
