#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "Engine/Math/Vector3.h"

namespace Engine {

/// A baked, tiled navigation mesh with its off-mesh links. Made by the bake or read from a file;
/// a world holds one for its queries and agents.
class NavMeshData {
public:
    ~NavMeshData();
    NavMeshData(const NavMeshData&) = delete;
    NavMeshData& operator=(const NavMeshData&) = delete;

    /// Reads a file written by Save. On failure returns null and says why in error, when given.
    static std::unique_ptr<NavMeshData> Load(const std::filesystem::path& path, std::string* error = nullptr);
    bool Save(const std::filesystem::path& path, std::string* error = nullptr) const;

    int TileCount() const;
    int PolygonCount() const;
    int OffMeshLinkCount() const;

    struct Native;
    Native& GetNative() const { return *native; }

private:
    friend class NavMeshBuilder;
    NavMeshData();

    std::unique_ptr<Native> native;
};

} // namespace Engine
