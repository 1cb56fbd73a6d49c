/*
 * Turns the solid boxes of baked scenery into one triangle mesh in this object's local space. At
 * creation the file is read and handed to SetScenery, which collects eight vertices and five faces
 * per box, swaps in the finished mesh and calls RefreshShape. BuildShape then wraps whichever mesh
 * is current.
 */
#include "Engine/Physics/SceneryCollider.h"

#include <array>

#include "Engine/Core/Log.h"
#include "Engine/Scene/AssetFolder.h"
#include "Engine/Scene/SceneryData.h"
#include "Engine/Scene/Transform.h"

namespace Engine {

void SceneryCollider::Describe(TypeBuilder<SceneryCollider>& type)
{
    type.Base<Collider>();
    type.Field("path", &SceneryCollider::path);
}

void SceneryCollider::OnCreate()
{
    // A mesh given through SetScenery before creation wins over the path.
    if (mesh || path.empty())
        return;
    SceneryData scenery;
    std::string error;
    // Failure can come as a false return or as an exception; both are logged and leave the mesh
    // null.
    try {
        if (!SceneryData::Read(AssetFolder::Resolve(path), scenery, error)) {
            Log::Error("SceneryCollider: {}", error);
            return;
        }
    } catch (const std::exception& failure) {
        Log::Error("SceneryCollider: {}", failure.what());
        return;
    }
    // Set before the body is made in OnEnable, so no shape is built twice.
    SetScenery(scenery);
}

void SceneryCollider::SetScenery(const SceneryData& scenery)
{
    auto built = std::make_shared<TriangleMesh>();
    int boxes = 0;
    std::array<Vector3, 8> corners;
    for (const auto& cell : scenery.cells)
        for (const auto& copy : cell) {
            if (!scenery.SolidCorners(copy, corners))
                continue;
            ++boxes;
            // All boxes share one vertex list, so face corners are offsets from here: the third
            // box starts at vertex 16.
            const auto first = static_cast<std::uint32_t>(built->vertices.size());
            Vector3 centre;
            for (const Vector3& corner : corners) {
                built->vertices.push_back(Transform().InverseTransformPoint(corner));
                centre += built->vertices.back() / 8.0f;
            }
            // The four sides and the top, each turned to face away from the box's centre.
            const auto face = [&](std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
                const Vector3& pa = built->vertices[first + a];
                const Vector3 normal = Vector3::Cross(built->vertices[first + b] - pa, built->vertices[first + c] - pa);
                const Vector3 middle = (pa + built->vertices[first + c]) * 0.5f;
                // The winding is judged from the triangle's normal against the direction from the
                // box's centre to the middle of the face, so the corners may run either way round;
                // an inward face has two indices of each triangle swapped.
                const bool outward = Vector3::Dot(normal, middle - centre) > 0;
                const std::array<std::uint32_t, 6> order = outward ? std::array<std::uint32_t, 6> {a, b, c, a, c, d}
                                                                   : std::array<std::uint32_t, 6> {a, c, b, a, d, c};
                for (std::uint32_t index : order)
                    built->indices.push_back(first + index);
            };
            for (std::uint32_t i = 0; i < 4; ++i) {
                const std::uint32_t j = (i + 1) % 4;
                // Corner i + 4 pairs with corner i. At i = 3, j wraps to 0 and the side is 3, 7,
                // 4, 0.
                face(i, i + 4, j + 4, j);
            }
            face(4, 5, 6, 7);
        }
    boxCount = boxes;
    mesh = std::move(built);
    RefreshShape();
}

ColliderShape SceneryCollider::BuildShape() const { return ColliderShape::Mesh(mesh); }

} // namespace Engine
