#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "Engine/Device/FileCalls.h"

namespace Engine {

/// The persistent data folder: flat files addressed by plain names (no folders, no "..").
/// A write is complete on disk before it returns, or it leaves nothing behind.
class DataFolder {
public:
    /// Files live in `path`, which is created on first write.
    explicit DataFolder(std::string path, const FileCalls& calls = FileCalls::System());

    /// $XDG_DATA_HOME/<app>, else $HOME/.local/share/<app>, else ./<app>.
    static std::string DefaultPath(const std::string& app);

    const std::string& Path() const { return path; }
    std::string FullPath(const std::string& name) const { return path + "/" + name; }

    /// Names of regular files that begin with `prefix`, in byte order of the name.
    std::vector<std::string> List(const std::string& prefix = "") const;
    bool Exists(const std::string& name) const;
    /// The file's bytes, or nothing when it is missing or unreadable.
    std::optional<std::vector<std::uint8_t>> Read(const std::string& name) const;
    /// Writes a new file or replaces one: to a temporary file that is flushed, synced and closed,
    /// each step checked, then renamed over the name. False on any failure, with no file left over
    /// and the old content intact; `error` then tells what failed.
    bool Write(const std::string& name, std::span<const std::uint8_t> bytes, std::string* error = nullptr);
    bool Write(const std::string& name, const std::string& text, std::string* error = nullptr);
    /// True when the file is gone afterwards (also when it never existed).
    bool Delete(const std::string& name);

    /// A name the folder accepts: not empty, no '/', no NUL, not "." or "..".
    static bool IsPlainName(const std::string& name);

private:
    bool EnsureFolder() const;
    bool WriteAll(int fd, std::span<const std::uint8_t> bytes) const;
    void SyncFolder() const;

    std::string path;
    const FileCalls* calls;
};

} // namespace Engine
