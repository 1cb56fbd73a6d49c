#pragma once

#include "Engine/Core/Ref.h"
#include "Engine/Scene/Transform.h"
#include "Game/Gameplay/Utilities/Zone.h"

/// A digging area of the farm; its direct children are the farmer's exact digging spots.
class DigZone final : public Zone {
public:
    static void Describe(Engine::TypeBuilder<DigZone>& type) { type.Base<Zone>(); }

    bool HaveFarmerDigPoints() const { return Transform().ChildCount() > 0; }
    /// A direct child drawn uniformly; none when there is no child.
    Engine::Ref<Engine::Transform> GetRandomFarmerDigPoint() const;
};
