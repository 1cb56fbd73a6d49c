#pragma once

#include <map>
#include <memory>
#include <string>

#include "Engine/Audio/AudioClip.h"

namespace Engine {

/// Clips by asset path below one folder, each loaded once. Clips under "Music/" are streamed,
/// all others decoded when first asked for.
class AudioClipLibrary {
public:
    /// The folder asset paths start from.
    static void SetRoot(std::string folder);
    static const std::string& Root();
    /// The clip at `assetPath`; throws std::runtime_error when it is missing or malformed, or when
    /// the path leaves the folder.
    static std::shared_ptr<const AudioClip> Get(const std::string& assetPath);
    /// Forgets loaded clips; those still held stay alive with their holders.
    static void Clear();
};

} // namespace Engine
