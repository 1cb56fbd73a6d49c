#pragma once

#include <string>

#include "Engine/Physics/Collider.h"

namespace Engine {

/// The ground's height field; its grid starts at the object's position.
class TerrainCollider final : public Collider {
public:
    static void Describe(TypeBuilder<TerrainCollider>& type);

    const std::shared_ptr<const HeightField>& Field() const { return field; }
    void SetField(std::shared_ptr<const HeightField> value);

protected:
    ColliderShape BuildShape() const override;

private:
    void OnCreate() override;

    std::string heightmap; ///< Asset path of a baked height map, read when no field is given.
    float heightScale = 1; ///< Multiplies the baked heights.
    std::shared_ptr<const HeightField> field;
};

} // namespace Engine
