#pragma once

#include <string>

#include "Engine/Physics/Collider.h"

namespace Engine {

struct SceneryData;

/// The solid boxes of the map's baked scenery (tree trunks, rocks, fences, buildings) as one static
/// mesh, so that what blocks the navigation mesh also blocks bodies and characters.
class SceneryCollider final : public Collider {
public:
    static void Describe(TypeBuilder<SceneryCollider>& type);

    /// Builds the mesh from scenery data, in the space of this object as it stands now.
    void SetScenery(const SceneryData& scenery);
    /// Solid copies in the mesh.
    int BoxCount() const { return boxCount; }

protected:
    ColliderShape BuildShape() const override;

private:
    void OnCreate() override;

    std::string path; ///< Asset path of the baked scenery, read at creation.
    std::shared_ptr<const TriangleMesh> mesh;
    int boxCount = 0;
};

} // namespace Engine
