#pragma once

namespace brawn::test {

// A SQLite file system layer over the default one that behaves like a disk that is full, or
// read-only, while a test says so, whoever runs the test: every write then fails as it would
// there, and no new file can be created on a read-only one. Stores opened with its name see
// it; the setting holds for the whole process.
class FaultyDisk {
public:
    enum class Mode { Sound, Full, ReadOnly };

    // The name to give the store; registers the layer on first use.
    static const char* vfs();
    static void set(Mode mode);
};

// Sets a mode for the life of the object, then makes the disk sound again.
class FaultyDiskScope {
public:
    explicit FaultyDiskScope(FaultyDisk::Mode mode) { FaultyDisk::set(mode); }
    ~FaultyDiskScope() { FaultyDisk::set(FaultyDisk::Mode::Sound); }
    FaultyDiskScope(const FaultyDiskScope&) = delete;
    FaultyDiskScope& operator=(const FaultyDiskScope&) = delete;
};

} // namespace brawn::test
