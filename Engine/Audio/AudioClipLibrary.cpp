/*
 * Keeps one shared table of clips keyed by asset path and lets stored values refer to clips by
 * that path. Get answers from the table or checks the path, loads the clip, names it and stores
 * it. The codec writes a clip's name and reads it back through Get, so the name must remain the
 * asset path.
 */
#include "Engine/Audio/AudioClipLibrary.h"

#include <stdexcept>

#include "Engine/Audio/AudioClipCodec.h"

namespace Engine {

namespace {
struct Library {
    std::string root = "Assets";
    std::map<std::string, std::shared_ptr<const AudioClip>> clips;
};

Library& Lib()
{
    static Library library;
    return library;
}

// Asset paths are relative and stay inside the root: no leading '/', no ".." segment.
bool InsideRoot(const std::string& path)
{
    if (path.empty() || path.front() == '/')
        return false;
    std::size_t start = 0;
    while (start <= path.size()) {
        std::size_t end = path.find('/', start);
        if (end == std::string::npos)
            end = path.size();
        // Whole segments are compared, so "a/../b" is refused while "a..b/c" passes.
        if (path.compare(start, end - start, "..") == 0)
            return false;
        start = end + 1;
    }
    return true;
}
} // namespace

void AudioClipLibrary::SetRoot(std::string folder)
{
    Lib().root = std::move(folder);
    // Keys are relative to the root, so clips loaded from the old folder would answer for the new
    // one.
    Lib().clips.clear();
}

const std::string& AudioClipLibrary::Root() { return Lib().root; }

std::shared_ptr<const AudioClip> AudioClipLibrary::Get(const std::string& assetPath)
{
    if (auto it = Lib().clips.find(assetPath); it != Lib().clips.end())
        return it->second;
    if (!InsideRoot(assetPath))
        throw std::runtime_error(assetPath + ": a sound's path must lie inside the assets folder");
    bool streamed = assetPath.starts_with("Music/");
    std::shared_ptr<AudioClip> clip = AudioClip::Load(Lib().root + "/" + assetPath, streamed);
    // Load named the clip by its full path; Write must give back the path without the root.
    clip->SetName(assetPath);
    // Stored only after a successful load, so a failed path is tried again next time.
    Lib().clips[assetPath] = clip;
    return clip;
}

void AudioClipLibrary::Clear() { Lib().clips.clear(); }

Value ValueCodec<std::shared_ptr<const AudioClip>>::Write(const std::shared_ptr<const AudioClip>& clip)
{
    return Value(clip ? clip->Name() : std::string());
}

void ValueCodec<std::shared_ptr<const AudioClip>>::Read(const Value& value, std::shared_ptr<const AudioClip>& out)
{
    const std::string& name = value.AsString();
    if (name.empty()) {
        out.reset();
        return;
    }
    try {
        // If Get throws, `out` keeps its old clip.
        out = AudioClipLibrary::Get(name);
    } catch (const std::runtime_error& error) {
        throw ValueError(error.what());
    }
}

} // namespace Engine
