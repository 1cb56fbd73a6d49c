#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Animation/AnimationClip.h"
#include "Engine/Animation/Skeleton.h"

namespace Engine {

/// The skeleton and clips of a model file (.glb as the bake tool writes it, or .gltf).
///
/// Model files are right-handed; the engine is left-handed with z forward. The bake tool negates z
/// on writing, so loading negates it back: every translation (x, y, -z), every rotation
/// (x, y, z, w) as (-x, -y, z, w) and the inverse bind matrices conjugated by the z mirror.
///
/// The skeleton is the first skin's joints in the skin's order (all nodes when the file has no
/// skin). Clips are the file's animations with their extras "loop" and "speed".
class AnimatedModel {
public:
    Skeleton skeleton;
    std::vector<AnimationClip> clips;

    /// The clip with that name, or null.
    const AnimationClip* FindClip(std::string_view name) const;

    /// Reads path; null with error filled when it cannot be read.
    static std::shared_ptr<const AnimatedModel> Load(const std::string& path, std::string& error);
    /// Models by path under AssetRoot(), each read once and shared; null (and an error logged once)
    /// when the file cannot be read.
    static std::shared_ptr<const AnimatedModel> Get(const std::string& path);
    /// The folder of the baked assets that Get reads from.
    static void SetAssetRoot(std::string folder);
    static const std::string& AssetRoot();
    /// Forgets the shared models (tests, content reloads).
    static void ClearCache();
};

} // namespace Engine
