/*
 * Fills the call table with thin wrappers that leave errno as the system call set it.
 */
#include "Engine/Device/FileCalls.h"

#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace Engine {

namespace {
// The system's open is variadic, so it can't be stored directly in a pointer with a fixed mode
// parameter.
int SystemOpen(const char* path, int flags, int mode) { return ::open(path, flags, mode); }
long SystemWrite(int fd, const void* data, std::size_t size) { return ::write(fd, data, size); }
int SystemFsync(int fd) { return ::fsync(fd); }
int SystemClose(int fd) { return ::close(fd); }
int SystemRename(const char* from, const char* to) { return std::rename(from, to); }
} // namespace

const FileCalls& FileCalls::System()
{
    static const FileCalls calls {SystemOpen, SystemWrite, SystemFsync, SystemClose, SystemRename};
    return calls;
}

} // namespace Engine
