#pragma once

#include <memory>

namespace Engine {
class Mesh;
}

namespace Kestrum {

/// Fan sectors and thick ring sectors for the view-cone displays. Local space: the sector lies in
/// the x-z plane, centred on +z; positive angles turn +z toward +x. No normals, all uv (0, 0).
class MeshUtils {
public:
    static std::shared_ptr<Engine::Mesh> CreateSector(float angle, float radius, int arcPointsCount);
    /// A slab from startRadius to endRadius whose half-thickness grows to largerArcThickness at
    /// the outer arc; the flat sector of endRadius when that is 0.
    static std::shared_ptr<Engine::Mesh> CreateSectorVolume(
        float angle, float startRadius, float endRadius, int arcPointsCount, float largerArcThickness = 0);
    static std::shared_ptr<Engine::Mesh> CreateSectorVolumeByAngle(
        float angle, float startRadius, float endRadius, int arcPointsCount, float thicknessAngle = 0);
};

} // namespace Kestrum
