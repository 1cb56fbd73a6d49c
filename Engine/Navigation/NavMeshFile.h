#pragma once

#include <string>

#include "Engine/Scene/Behaviour.h"

namespace Engine {

/// Puts a baked navigation mesh in use when its object is first activated, as a scene's world
/// does for its map. A file that cannot be read is logged as an error and the mesh in use stays.
class NavMeshFile final : public Behaviour {
public:
    static void Describe(TypeBuilder<NavMeshFile>& type);

    const std::string& Path() const { return path; }
    /// True once the file has been read and put in use.
    bool Loaded() const { return loaded; }

private:
    void OnCreate() override;

    std::string path; ///< Asset path of the baked mesh, such as "World/Meadow.navmesh".
    bool loaded = false;
};

} // namespace Engine
