#pragma once
// The one way the game writes a file: the new contents go to a temporary
// file in the same folder, are flushed to the disk, and then replace the old
// file in one rename. A kill or a full disk at any moment leaves either the
// old file or the new one, never a half-written or empty one.
#include <filesystem>
#include <string>
#include <string_view>

namespace vorsti {

// Writes `bytes` as the whole file `target` (whose folder must exist). False
// when anything failed; the old file is then as it was and no temporary file
// is left behind.
bool WriteFileAtomically(const std::filesystem::path& target, std::string_view bytes);
// Whether WriteFileAtomically can write in `dir`: a file named `probeName` is
// written there the same way (without waiting for the disk) and removed.
bool CanWriteAtomicallyIn(const std::filesystem::path& dir, const std::string& probeName);
// Makes the renames done in a folder durable (flushes the folder itself).
void SyncFolder(const std::filesystem::path& dir);

}  // namespace vorsti
