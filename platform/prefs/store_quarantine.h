#pragma once

#include <filesystem>

namespace brawn {

// Moves a damaged database file, with its "-wal" and "-shm" side files, out of the way under a
// new name of the form "<name>.corrupt-<UTC time>-<n>" in the same folder, so the player's old
// progress is kept for a look later while the game starts afresh. Returns the new name of the
// main file; throws std::runtime_error when the files cannot be moved.
std::filesystem::path quarantineStoreFile(const std::filesystem::path& file);

} // namespace brawn
