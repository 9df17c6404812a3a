#include "game/core/folder.h"

#include <algorithm>
#include <chrono>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>
#include <system_error>

#include "game/core/codepage.h"
#include "game/core/file_writer.h"

namespace fs = std::filesystem;

namespace vorsti {
namespace {

std::string NameOf(const fs::path& p) {
    const auto u8 = p.filename().u8string();
    return std::string(u8.begin(), u8.end());
}

fs::path FromUtf8(const std::string& s) { return fs::path(std::u8string(s.begin(), s.end())); }

struct Entry {
    fs::path path;
    std::string name;
    std::u32string folded;
    bool directory = false;
    // A plain file (or a link to one), as the listing found it: a listing of
    // hundreds of saves costs no call on the disk per name.
    bool regular = false;
};

struct Listing {
    fs::file_time_type modified;
    // A folder changed shortly before it was listed may change again within
    // the same tick of its clock without its time moving: such a listing is
    // read again until the folder has been quiet for a while.
    bool settled = false;
    std::vector<Entry> entries;
};

constexpr auto kQuiet = std::chrono::seconds(2);

}  // namespace

struct Folder::Index {
    std::mutex mutex;
    std::map<fs::path, Listing> listings;

    // The entries of `dir` that `part` names without regard to case (only
    // folders when `foldersOnly`): the one spelled exactly so first, the rest
    // by name. With `exactOnly` an entry spelled exactly so is the only one:
    // "data" and "Data" may both exist, and each keeps its own files.
    std::vector<Entry> Matching(const fs::path& dir, const std::string& part, bool foldersOnly,
                                bool exactOnly = false) {
        const std::u32string folded = FoldedName(part);
        std::lock_guard lock(mutex);
        const Listing* listing = Current(dir);
        std::vector<Entry> out;
        if (!listing) return out;
        for (const Entry& e : listing->entries)
            if (e.folded == folded && (e.directory || !foldersOnly)) out.push_back(e);
        std::sort(out.begin(), out.end(), [&](const Entry& a, const Entry& b) {
            if ((a.name == part) != (b.name == part)) return a.name == part;
            return a.name < b.name;
        });
        if (exactOnly && !out.empty() && out.front().name == part) out.resize(1);
        return out;
    }

    std::vector<Entry> All(const fs::path& dir) {
        std::lock_guard lock(mutex);
        const Listing* listing = Current(dir);
        return listing ? listing->entries : std::vector<Entry>{};
    }

private:
    const Listing* Current(const fs::path& dir) {
        std::error_code ec;
        const auto modified = fs::last_write_time(dir, ec);
        if (ec) {
            listings.erase(dir);
            return nullptr;
        }
        if (auto it = listings.find(dir);
            it != listings.end() && it->second.settled && it->second.modified == modified)
            return &it->second;
        Listing fresh;
        fresh.modified = modified;
        fresh.settled = fs::file_time_type::clock::now() - modified > kQuiet;
        // The non-throwing walk: an entry that vanishes or a folder that
        // cannot be read ends the walk, never the game.
        fs::directory_iterator it(dir, ec), end;
        for (; !ec && it != end; it.increment(ec)) {
            std::error_code typeError;
            Entry e;
            e.path = it->path();
            e.name = NameOf(e.path);
            e.folded = FoldedName(e.name);
            e.directory = it->is_directory(typeError);
            e.regular = !e.directory && it->is_regular_file(typeError);
            fresh.entries.push_back(std::move(e));
        }
        if (ec) {
            listings.erase(dir);
            return nullptr;
        }
        return &(listings[dir] = std::move(fresh));
    }
};

bool SameNameIgnoringCase(std::string_view a, std::string_view b) {
    return FoldedName(a) == FoldedName(b);
}

std::optional<std::vector<std::string>> SplitGamePath(std::string_view rel) {
    std::vector<std::string> parts;
    std::string cur;
    auto flush = [&]() -> bool {
        if (cur == "..") return false;
        if (!cur.empty() && cur != ".") parts.push_back(cur);
        cur.clear();
        return true;
    };
    for (const char c : rel) {
        if (c == '/' || c == '\\') {
            if (!flush()) return std::nullopt;
        } else if (c == ':' || c == '\0') {
            return std::nullopt;  // drive letters and embedded nulls name other places
        } else {
            cur += c;
        }
    }
    if (!flush()) return std::nullopt;
    return parts;
}

bool IsPlainFileName(std::string_view name) {
    if (name.empty() || name == "." || name == "..") return false;
    for (const char c : name) {
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x20 || c == '/' || c == '\\' || c == ':' || c == '*' || c == '?' || c == '"' ||
            c == '<' || c == '>' || c == '|')
            return false;
    }
    return true;
}

Folder::Folder(fs::path root) : Folder(root, root) {}

Folder::Folder(fs::path root, fs::path shipped)
    : root_(std::move(root)), shipped_(std::move(shipped)), index_(std::make_shared<Index>()) {}

namespace {

// Depth-first, the exact spelling first: "Data" and "data" may both exist,
// and only one of them may hold the rest of the path.
std::optional<fs::path> FindFrom(Folder::Index& index, const fs::path& dir,
                                 const std::vector<std::string>& parts, std::size_t i) {
    if (i == parts.size()) return dir;
    const bool last = i + 1 == parts.size();
    for (const auto& c : index.Matching(dir, parts[i], !last)) {
        if (auto found = FindFrom(index, c.path, parts, i + 1)) return found;
    }
    return std::nullopt;
}

}  // namespace

namespace {

struct Resolved {
    fs::path path;
    std::size_t existing = 0;  // how many leading components already exist
};

Resolved ResolveFrom(Folder::Index& index, const fs::path& base,
                     const std::vector<std::string>& parts) {
    if (parts.empty()) return {base, 0};
    // The folders on the way: where one is spelled exactly as asked, that
    // one ("Data", never "data", even where "data" holds an older file of
    // that name); elsewhere the existing folders followed as far as they go,
    // the deepest match winning and the first by name on a tie.
    const std::size_t folders = parts.size() - 1;
    fs::path best = base;
    std::size_t bestDepth = 0;
    std::vector<std::pair<fs::path, std::size_t>> stack{{base, 0}};
    while (!stack.empty()) {
        auto [dir, depth] = stack.back();
        stack.pop_back();
        if (depth > bestDepth) {
            best = dir;
            bestDepth = depth;
        }
        if (depth == folders) {
            // An existing file of the name in any case is the file meant.
            const auto file = index.Matching(dir, parts.back(), false);
            if (!file.empty()) return {file.front().path, parts.size()};
            continue;
        }
        // The first match is walked first, and keeps the place on a tie.
        const auto matches = index.Matching(dir, parts[depth], true, true);
        for (auto c = matches.rbegin(); c != matches.rend(); ++c)
            stack.emplace_back(c->path, depth + 1);
    }
    // Missing parts keep the given spelling.
    for (std::size_t i = bestDepth; i < parts.size(); ++i) best /= FromUtf8(parts[i]);
    return {best, bestDepth};
}

}  // namespace

std::optional<fs::path> Folder::Resolve(std::string_view rel) const {
    const auto parts = SplitGamePath(rel);
    if (!parts) return std::nullopt;
    if (shipped_ == root_) return ResolveFrom(*index_, root_, *parts).path;
    // The player's folder keeps the shipped layout: the folders the game
    // ships are spelled as shipped ("Data" beside "data"), whatever the
    // player's folder happens to hold yet; below them the usual rule.
    const Resolved shipped = ResolveFrom(*index_, shipped_, *parts);
    fs::path dir = root_;
    std::vector<std::string> rest;
    std::size_t i = 0;
    for (const fs::path& part : shipped.path.lexically_relative(shipped_)) {
        if (i < shipped.existing && i + 1 < parts->size()) {
            dir /= part;
        } else {
            const auto u8 = part.u8string();
            rest.emplace_back(u8.begin(), u8.end());
        }
        ++i;
    }
    return ResolveFrom(*index_, dir, rest).path;
}

std::optional<fs::path> Folder::FindIn(const fs::path& base, std::string_view rel) const {
    const auto parts = SplitGamePath(rel);
    if (!parts) return std::nullopt;
    if (parts->empty()) {
        std::error_code ec;
        if (!fs::exists(base, ec)) return std::nullopt;
        return base;
    }
    return FindFrom(*index_, base, *parts, 0);
}

std::optional<fs::path> Folder::Find(std::string_view rel) const {
    if (auto own = FindIn(root_, rel)) return own;
    if (shipped_ == root_) return std::nullopt;
    return FindIn(shipped_, rel);
}

std::optional<std::vector<std::string>> Folder::ReadLines(std::string_view rel) const {
    const auto p = Find(rel);
    std::error_code ec;
    if (!p || !fs::is_regular_file(*p, ec)) return std::nullopt;
    std::ifstream in(*p, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream ss;
    ss << in.rdbuf();
    if (in.bad()) return std::nullopt;
    std::vector<std::string> lines = SplitLines(ss.str());
    for (auto& l : lines) l = Cp1252ToUtf8(l);
    return lines;
}

void Folder::Forget(const fs::path& dir) const {
    std::lock_guard lock(index_->mutex);
    // A created folder chain changes every folder on the way.
    for (fs::path p = dir;; p = p.parent_path()) {
        index_->listings.erase(p);
        if (p == root_ || !p.has_relative_path() || p.parent_path() == p) break;
    }
}

bool Folder::WriteBytes(std::string_view rel, std::string_view bytes) const {
    const auto p = Resolve(rel);
    if (!p) return false;
    std::error_code ec;
    fs::create_directories(p->parent_path(), ec);
    const bool ok = WriteFileAtomically(*p, bytes);
    Forget(p->parent_path());
    return ok;
}

bool Folder::WriteLines(std::string_view rel, const std::vector<std::string>& lines) const {
    std::vector<std::string> encoded;
    encoded.reserve(lines.size());
    for (const auto& l : lines) {
        auto bytes = Utf8ToCp1252Exact(l);
        if (!bytes) return false;
        encoded.push_back(std::move(*bytes));
    }
    return WriteBytes(rel, JoinLinesCrlf(encoded));
}

bool Folder::Remove(std::string_view rel) const {
    const auto p = FindIn(root_, rel);
    if (!p) return false;
    std::error_code ec;
    const bool removed = fs::remove(*p, ec);
    Forget(p->parent_path());
    return removed;
}

bool Folder::Rename(std::string_view from, std::string_view to) const {
    const auto source = FindIn(root_, from);
    const auto target = Resolve(to);
    if (!source || !target) return false;
    std::error_code ec;
    fs::create_directories(target->parent_path(), ec);
    fs::rename(*source, *target, ec);
    if (!ec) SyncFolder(target->parent_path());
    Forget(source->parent_path());
    Forget(target->parent_path());
    return !ec;
}

bool Folder::MoveUnlessTaken(std::string_view from, std::string_view to) const {
    const auto source = FindIn(root_, from);
    const auto target = Resolve(to);
    std::error_code ec;
    if (!source || !target || !fs::is_regular_file(*source, ec)) return false;
    // A shipped file of the name counts as taken too: it is what the game reads.
    if (shipped_ != root_ && FindIn(shipped_, to)) return false;
    // Where "data" and "Data" are one folder the file is already in place.
    if (fs::exists(*target, ec) || ec) return false;
    fs::create_directories(target->parent_path(), ec);
    // A second name made in one step fails when the target is taken; the
    // old name goes once the new one holds the file.
    bool moved = false;
    fs::create_hard_link(*source, *target, ec);
    if (!ec) {
        moved = true;
        fs::remove(*source, ec);
    } else if (std::error_code taken; !fs::exists(*target, taken) && !taken) {
        // A file system without links: the target was free a moment ago.
        fs::rename(*source, *target, ec);
        moved = !ec;
    }
    SyncFolder(target->parent_path());
    Forget(source->parent_path());
    Forget(target->parent_path());
    return moved;
}

std::vector<std::string> Folder::List(std::string_view relDir, std::string_view suffix) const {
    std::vector<std::string> names = ListIn(root_, relDir, suffix);
    if (shipped_ == root_) return names;
    const std::size_t own = names.size();
    for (auto& name : ListIn(shipped_, relDir, suffix)) {
        const auto same = [&](const std::string& n) { return SameNameIgnoringCase(n, name); };
        if (std::none_of(names.begin(), names.begin() + own, same))
            names.push_back(std::move(name));
    }
    std::sort(names.begin(), names.end());
    return names;
}

std::vector<std::string> Folder::ListIn(const fs::path& base, std::string_view relDir,
                                        std::string_view suffix) const {
    std::vector<std::string> names;
    const auto dir = FindIn(base, relDir);
    if (!dir) return names;
    const auto foldedSuffix = FoldedName(suffix);
    for (const Entry& e : index_->All(*dir)) {
        if (!e.regular) continue;
        const auto& folded = e.folded;
        if (folded.size() >= foldedSuffix.size() &&
            folded.compare(folded.size() - foldedSuffix.size(), foldedSuffix.size(),
                           foldedSuffix) == 0)
            names.push_back(e.name);
    }
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace vorsti
