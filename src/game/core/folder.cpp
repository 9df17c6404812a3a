#include "game/core/folder.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <system_error>

#include "game/core/codepage.h"

namespace fs = std::filesystem;

namespace vorsti {
namespace {

std::u32string FoldCase(std::string_view utf8) {
    // Through the single-byte code page: every letter the game's names use
    // lives there, and the mapping is cheap.
    const std::string bytes = Utf8ToCp1252(utf8);
    std::u32string out;
    out.reserve(bytes.size());
    for (const char ch : bytes) {
        auto c = static_cast<unsigned char>(ch);
        if (c >= 'A' && c <= 'Z')
            c = static_cast<unsigned char>(c + 32);
        else if (c >= 0xC0 && c <= 0xDE && c != 0xD7)
            c = static_cast<unsigned char>(c + 32);
        else if (c == 0x8A || c == 0x8C || c == 0x8E)
            c = static_cast<unsigned char>(c + 0x10);
        else if (c == 0x9F)
            c = 0xFF;
        out += static_cast<char32_t>(c);
    }
    return out;
}

std::string NameOf(const fs::path& p) {
    const auto u8 = p.filename().u8string();
    return std::string(u8.begin(), u8.end());
}

fs::path FromUtf8(const std::string& s) { return fs::path(std::u8string(s.begin(), s.end())); }

}  // namespace

bool SameNameIgnoringCase(std::string_view a, std::string_view b) {
    return FoldCase(a) == FoldCase(b);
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

Folder::Folder(fs::path root) : root_(std::move(root)) {}

namespace {

// Every existing entry of `dir` whose name matches `part` without regard to
// case, the exact spelling first.
std::vector<fs::path> Candidates(const fs::path& dir, const std::string& part) {
    std::vector<fs::path> out;
    std::error_code ec;
    const fs::path exact = dir / FromUtf8(part);
    if (fs::exists(exact, ec)) out.push_back(exact);
    if (!fs::is_directory(dir, ec)) return out;
    for (const auto& entry : fs::directory_iterator(dir, ec)) {
        if (entry.path() != exact && SameNameIgnoringCase(NameOf(entry.path()), part))
            out.push_back(entry.path());
    }
    return out;
}

// Depth-first: "Data" and "data" may both exist, and only one of them may
// hold the rest of the path.
std::optional<fs::path> FindFrom(const fs::path& dir, const std::vector<std::string>& parts,
                                 std::size_t i) {
    if (i == parts.size()) return dir;
    for (const auto& c : Candidates(dir, parts[i])) {
        if (auto found = FindFrom(c, parts, i + 1)) return found;
    }
    return std::nullopt;
}

}  // namespace

std::optional<fs::path> Folder::Resolve(std::string_view rel) const {
    const auto parts = SplitGamePath(rel);
    if (!parts) return std::nullopt;
    if (auto found = FindFrom(root_, *parts, 0)) return found;
    // Not there yet: follow the existing folders as far as they go (the
    // deepest match wins) and keep the given spelling for the rest.
    fs::path best = root_;
    std::size_t bestDepth = 0;
    std::vector<std::pair<fs::path, std::size_t>> stack{{root_, 0}};
    while (!stack.empty()) {
        auto [dir, depth] = stack.back();
        stack.pop_back();
        if (depth > bestDepth) {
            best = dir;
            bestDepth = depth;
        }
        if (depth + 1 >= parts->size()) continue;
        std::error_code ec;
        for (const auto& c : Candidates(dir, (*parts)[depth]))
            if (fs::is_directory(c, ec)) stack.emplace_back(c, depth + 1);
    }
    for (std::size_t i = bestDepth; i < parts->size(); ++i) best /= FromUtf8((*parts)[i]);
    return best;
}

std::optional<fs::path> Folder::Find(std::string_view rel) const {
    auto p = Resolve(rel);
    std::error_code ec;
    if (!p || !fs::exists(*p, ec)) return std::nullopt;
    return p;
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

bool Folder::WriteLines(std::string_view rel, const std::vector<std::string>& lines) const {
    const auto p = Resolve(rel);
    if (!p) return false;
    std::error_code ec;
    fs::create_directories(p->parent_path(), ec);
    std::vector<std::string> encoded;
    encoded.reserve(lines.size());
    for (const auto& l : lines) encoded.push_back(Utf8ToCp1252(l));
    std::ofstream out(*p, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    const std::string data = JoinLinesCrlf(encoded);
    out.write(data.data(), static_cast<std::streamsize>(data.size()));
    out.close();
    return !out.fail();
}

bool Folder::Remove(std::string_view rel) const {
    const auto p = Find(rel);
    if (!p) return false;
    std::error_code ec;
    return fs::remove(*p, ec);
}

std::vector<std::string> Folder::List(std::string_view relDir, std::string_view suffix) const {
    std::vector<std::string> names;
    const auto dir = Find(relDir);
    std::error_code ec;
    if (!dir || !fs::is_directory(*dir, ec)) return names;
    const auto foldedSuffix = FoldCase(suffix);
    for (const auto& entry : fs::directory_iterator(*dir, ec)) {
        if (!entry.is_regular_file(ec)) continue;
        const std::string name = NameOf(entry.path());
        const auto folded = FoldCase(name);
        if (folded.size() >= foldedSuffix.size() &&
            folded.compare(folded.size() - foldedSuffix.size(), foldedSuffix.size(),
                           foldedSuffix) == 0)
            names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace vorsti
