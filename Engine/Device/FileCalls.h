#pragma once

#include <cstddef>

namespace Engine {

/// The few file system calls a checked write makes. The data folder goes through this table so
/// that tests can make any single step fail; the game always uses the real calls.
struct FileCalls {
    int (*open)(const char* path, int flags, int mode);
    long (*write)(int fd, const void* data, std::size_t size); ///< Bytes written, or -1.
    int (*fsync)(int fd);
    int (*close)(int fd);
    int (*rename)(const char* from, const char* to);

    /// The operating system's own calls.
    static const FileCalls& System();
};

} // namespace Engine
