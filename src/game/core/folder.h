#pragma once
// The program folder. Every file the game touches is named relative to it,
// written with "/" or "\" as the game pleases; each component is matched
// without regard to letter case, and no name can lead outside the folder.
//
// Lookups run in memory: each folder of the program folder is listed once
// and its listing kept until the folder changes. The game's own writes,
// renames and removals go through here and drop the listings they touch;
// a change made by another program shows in the folder's modification time,
// which every lookup checks (one stat a path component instead of a scan).
//
// An installed game keeps what it ships (pictures, sounds, name files, the
// first top ten and settings) in a folder the player cannot write: then the
// player's files live in a folder of their own with the same layout. Every
// write, rename and removal goes there, and a lookup finds a file there
// first, then among the shipped ones.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vorsti {

class Folder {
public:
    explicit Folder(std::filesystem::path root);
    // The player's files in `root`, over the shipped files of `shipped`.
    Folder(std::filesystem::path root, std::filesystem::path shipped);

    // Where the game writes.
    const std::filesystem::path& root() const { return root_; }
    // Where the shipped files are read from; the same as root() unless the
    // player's files live apart.
    const std::filesystem::path& shipped() const { return shipped_; }

    // The existing file or folder the relative path names, or nothing.
    std::optional<std::filesystem::path> Find(std::string_view rel) const;
    // Where the relative path is or would be written: existing components of
    // the player's folder are matched case-insensitively, missing ones keep
    // the given spelling. Nothing when the path tries to leave the folder.
    std::optional<std::filesystem::path> Resolve(std::string_view rel) const;
    bool Exists(std::string_view rel) const { return Find(rel).has_value(); }

    // Reads a text file as UTF-8 lines; nothing when it cannot be read.
    std::optional<std::vector<std::string>> ReadLines(std::string_view rel) const;
    // Writes UTF-8 lines as a single-byte text file with CRLF line ends,
    // creating missing folders on the way, through the atomic writer. False
    // when it cannot be written, also when a line holds a character the code
    // page lacks (see CharactersNotWritable): such text is never stored
    // changed.
    bool WriteLines(std::string_view rel, const std::vector<std::string>& lines) const;
    // Writes raw bytes the same way.
    bool WriteBytes(std::string_view rel, std::string_view bytes) const;
    bool Remove(std::string_view rel) const;
    // Moves an existing file of the player's to a new relative name (replacing
    // a file there). A shipped file stays where it is.
    bool Rename(std::string_view from, std::string_view to) const;
    // Moves an existing file to a new relative name unless something is there
    // already (it is never replaced), in one step: the file is always whole
    // in one of the two places. False when nothing moved.
    bool MoveUnlessTaken(std::string_view from, std::string_view to) const;
    // Names (UTF-8) of the files in a folder whose name ends with `suffix`
    // (compared without regard to case), sorted; the player's and the shipped
    // ones together, a name in both counted once.
    std::vector<std::string> List(std::string_view relDir, std::string_view suffix) const;

    struct Index;

private:
    void Forget(const std::filesystem::path& dir) const;

    std::optional<std::filesystem::path> FindIn(const std::filesystem::path& base,
                                                std::string_view rel) const;
    std::vector<std::string> ListIn(const std::filesystem::path& base, std::string_view relDir,
                                    std::string_view suffix) const;

    std::filesystem::path root_;
    std::filesystem::path shipped_;
    // Shared by copies, so that a write through one is seen by all.
    std::shared_ptr<Index> index_;
};

// Splits "/a\b//c" into {"a", "b", "c"}; nothing when a component is "..".
std::optional<std::vector<std::string>> SplitGamePath(std::string_view rel);
// Whether two UTF-8 names differ at most in letter case (Unicode simple case
// folding, character by character).
bool SameNameIgnoringCase(std::string_view a, std::string_view b);
// A name the player typed may become a file name only when it stays one
// plain name inside its folder.
bool IsPlainFileName(std::string_view name);

}  // namespace vorsti
