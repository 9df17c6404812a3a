/*
 * Turns a byte string into a whole file by way of a uniquely named neighbour that is renamed over
 * the target. Data passes from the name maker to the write step, then to the rename, and the
 * folder is flushed last because it has to record the new name. A failed write or rename removes
 * the neighbour and reports false. The writability trial takes the same path with no bytes and no
 * flushing.
 */
#include "game/core/file_writer.h"

#include <atomic>
#include <fstream>
#include <string>
#include <system_error>

#if __has_include(<unistd.h>)
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#define VORSTI_POSIX_FILES 1
#endif

namespace fs = std::filesystem;

namespace vorsti {
namespace {

// The counter separates calls within one process and the process id separates processes: the first
// call for "a.txt" in process 812 gives "a.txt.tmp-0-812".
fs::path TemporaryBeside(const fs::path& target) {
    static std::atomic<unsigned> counter{0};
    std::string suffix = ".tmp-" + std::to_string(counter++);
#ifdef VORSTI_POSIX_FILES
    suffix += "-" + std::to_string(::getpid());
#endif
    fs::path name = target.filename();
    name += suffix;
    return target.parent_path() / name;
}

#ifdef VORSTI_POSIX_FILES
bool WriteAndSync(const fs::path& file, std::string_view bytes, bool sync = true) {
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    bool ok = true;
    std::size_t done = 0;
    // A write may take fewer bytes than offered: if 6 of 10 go out, the next round starts at
    // offset 6. An interrupted call is repeated.
    while (ok && done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n > 0)
            done += std::size_t(n);
        else if (n < 0 && errno == EINTR)
            continue;
        else
            ok = false;
    }
    ok = ok && (!sync || ::fsync(fd) == 0);
    // Close stands first so the descriptor is released even after a failure, and its own error
    // still counts.
    ok = ::close(fd) == 0 && ok;
    return ok;
}

// The rename itself is only durable once the folder is flushed too.
void SyncFolderNow(const fs::path& dir) {
    const int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}
#else
// Without POSIX calls: the temporary file, written and flushed through the
// standard library (no fsync to be had).
bool WriteAndSync(const fs::path& file, std::string_view bytes, bool = true) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.flush();
    out.close();
    return !out.fail();
}
void SyncFolderNow(const fs::path&) {}
#endif

}  // namespace

bool WriteFileAtomically(const fs::path& target, std::string_view bytes) {
    const fs::path temp = TemporaryBeside(target);
    std::error_code ec;
    if (!WriteAndSync(temp, bytes)) {
        fs::remove(temp, ec);
        return false;
    }
    fs::rename(temp, target, ec);
    if (ec) {
        fs::remove(temp, ec);
        return false;
    }
    // A failed folder flush goes unreported, since the target already holds the new bytes.
    SyncFolder(target.parent_path());
    return true;
}

void SyncFolder(const fs::path& dir) { SyncFolderNow(dir); }

bool CanWriteAtomicallyIn(const fs::path& dir, const std::string& probeName) {
    const fs::path target = dir / probeName;
    const fs::path temp = TemporaryBeside(target);
    std::error_code ec;
    // Nothing of the trial is kept, so nothing of it need reach the disk.
    if (!WriteAndSync(temp, {}, false)) {
        fs::remove(temp, ec);
        return false;
    }
    fs::rename(temp, target, ec);
    const bool renamed = !ec;
    // The outcome decides which of the two names holds the file.
    fs::remove(renamed ? target : temp, ec);
    return renamed;
}

}  // namespace vorsti
