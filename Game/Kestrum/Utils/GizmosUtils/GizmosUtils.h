#pragma once

#include <memory>

#include "Engine/Math/Vector3.h"

namespace Engine {
class Mesh;
}

/// Meshes for the debug drawing of zones.
class GizmosUtils {
public:
    /// Refills mesh (made when empty) with one upward-facing triangle: the origin and zoneDir
    /// turned by ±zoneAngle/2 degrees about the vertical axis.
    static std::shared_ptr<Engine::Mesh>& GetTriangleMesh(
        std::shared_ptr<Engine::Mesh>& mesh, float zoneAngle, Engine::Vector3 zoneDir);
};
