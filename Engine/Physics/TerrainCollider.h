#pragma once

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
    std::shared_ptr<const HeightField> field;
};

} // namespace Engine
