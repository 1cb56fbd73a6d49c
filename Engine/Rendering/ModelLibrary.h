#pragma once

#include <memory>
#include <string>

#include "Engine/Rendering/ModelData.h"

namespace Engine {

/// Baked model files by asset path ("Models/Cat/Cat.Simple.Adult.glb"), each read once and shared.
class ModelLibrary {
public:
    /// The folder asset paths start from: the baked assets.
    static void SetRoot(std::string folder);
    static const std::string& Root();
    /// The model at assetPath; throws Error when it is missing or malformed, or when the path
    /// leaves the folder.
    static std::shared_ptr<const ModelData> Get(const std::string& assetPath);
    /// Starts reading the model at assetPath on another thread, so that a later Get finds it read
    /// or nearly; a few are read at a time. Faults are reported by that Get, as its own would be.
    static void Preload(const std::string& assetPath);
    /// Forgets loaded models (waiting for those being read); those still held stay alive with
    /// their holders.
    static void Clear();
};

} // namespace Engine
