/*
 * Stores flat files in one folder and replaces each of them whole. A write fills a hidden
 * temporary file beside the target, syncs and closes it, and only then renames it over the real
 * name, so the old content stays readable until the new is complete. The steps on the temporary
 * file and the rename go through the calls table, while listing, reading and deleting use the
 * standard library directly.
 */
#include "Engine/Device/DataFolder.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <unistd.h>

namespace Engine {

namespace fs = std::filesystem;

namespace {
void SetError(std::string* error, const std::string& step)
{
    if (error)
        *error = step + ": " + std::strerror(errno);
}

// Names that writes in progress use; List never shows them as they begin with a dot.
std::string TemporaryName(const std::string& name) { return "." + name + ".partial"; }
} // namespace

DataFolder::DataFolder(std::string path_, const FileCalls& calls_)
    : path(std::move(path_))
    , calls(&calls_)
{
}

std::string DataFolder::DefaultPath(const std::string& app)
{
    // A relative XDG_DATA_HOME is passed over, so the folder can't shift with the working
    // directory on its account.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && data[0] == '/')
        return std::string(data) + "/" + app;
    if (const char* home = std::getenv("HOME"); home && home[0])
        return std::string(home) + "/.local/share/" + app;
    return "./" + app;
}

bool DataFolder::IsPlainName(const std::string& name)
{
    // A NUL would end the path early once it is passed as a C string: "a\0b" would open "a".
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos
        && name.find('\0') == std::string::npos;
}

std::vector<std::string> DataFolder::List(const std::string& prefix) const
{
    std::vector<std::string> names;
    std::error_code ec;
    // The error_code overloads keep this from throwing, so a folder that was never created gives
    // an empty list.
    for (fs::directory_iterator it(path, ec), end; !ec && it != end; it.increment(ec)) {
        std::string name = it->path().filename().string();
        if (name.starts_with(prefix) && !name.starts_with(".") && it->is_regular_file(ec))
            names.push_back(std::move(name));
    }
    std::sort(names.begin(), names.end());
    return names;
}

bool DataFolder::Exists(const std::string& name) const
{
    std::error_code ec;
    return IsPlainName(name) && fs::is_regular_file(FullPath(name), ec);
}

std::optional<std::vector<std::uint8_t>> DataFolder::Read(const std::string& name) const
{
    // Exists also turns down names that aren't plain, so no separate name check is needed here.
    if (!Exists(name))
        return std::nullopt;
    std::ifstream in(FullPath(name), std::ios::binary);
    if (!in)
        return std::nullopt;
    // The extra parentheses make this a variable; without them it would parse as a function
    // declaration.
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad())
        return std::nullopt;
    return bytes;
}

bool DataFolder::Write(const std::string& name, const std::string& text, std::string* error)
{
    auto data = reinterpret_cast<const std::uint8_t*>(text.data());
    return Write(name, std::span<const std::uint8_t>(data, text.size()), error);
}

bool DataFolder::Write(const std::string& name, std::span<const std::uint8_t> bytes, std::string* error)
{
    if (!IsPlainName(name)) {
        if (error)
            *error = "not a plain file name: " + name;
        return false;
    }
    if (!EnsureFolder()) {
        SetError(error, "create folder " + path);
        return false;
    }
    const std::string temporary = FullPath(TemporaryName(name));
    // O_TRUNC clears whatever an interrupted earlier write left under the same temporary name.
    int fd = calls->open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        // The message is built before the unlink, which could overwrite errno.
        SetError(error, "open " + temporary);
        ::unlink(temporary.c_str());
        return false;
    }
    const char* failed = nullptr;
    if (!WriteAll(fd, bytes))
        failed = "write ";
    else if (calls->fsync(fd) != 0)
        failed = "sync ";
    // The close runs even after a failed write or sync, so the descriptor is released, and the
    // first failing step keeps its label.
    if (calls->close(fd) != 0 && !failed)
        failed = "close ";
    if (!failed && calls->rename(temporary.c_str(), FullPath(name).c_str()) != 0)
        failed = "rename ";
    if (failed) {
        SetError(error, failed + FullPath(name));
        ::unlink(temporary.c_str());
        return false;
    }
    SyncFolder();
    return true;
}

bool DataFolder::WriteAll(int fd, std::span<const std::uint8_t> bytes) const
{
    std::size_t done = 0;
    while (done < bytes.size()) {
        // A write may take only part of the data: if 4 of 10 bytes go out, the next call starts at
        // offset 4 with 6 left. An empty span makes no call and succeeds, which leaves an empty
        // file.
        long n = calls->write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        // Zero counts as failure too, since retrying without progress could loop forever.
        if (n <= 0)
            return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

void DataFolder::SyncFolder() const
{
    // The rename itself reaches the disk only once the folder's entry is synced.
    int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

bool DataFolder::EnsureFolder() const
{
    std::error_code ec;
    fs::create_directories(path, ec);
    // create_directories returns false for a folder that already exists, so the outcome is judged
    // by what is there afterwards.
    return fs::is_directory(path, ec);
}

bool DataFolder::Delete(const std::string& name)
{
    if (!IsPlainName(name))
        return false;
    std::error_code ec;
    fs::remove(FullPath(name), ec);
    return !fs::exists(FullPath(name), ec);
}

} // namespace Engine
