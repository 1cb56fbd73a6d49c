#pragma once

#include <vector>

#include "Engine/Core/Ref.h"
#include "Engine/Math/Vector3.h"
#include "Game/Gameplay/Spawners/SuperBonus/SuperBonus.h"
#include "Game/Kestrum/Other/Singleton.h"
#include "Game/System/Managers/FarmResidentManager.h"

namespace Engine {
class Transform;
}

/// Throws a resident's super bonus out toward the cat, and counts down the timed bonuses.
class SuperBonusSpawner final : public Singleton<SuperBonusSpawner> {
public:
    static void Describe(Engine::TypeBuilder<SuperBonusSpawner>& type);

    /// Creates the bonus at dropPosition and throws it along dropDirection.
    Engine::Ref<SuperBonus> Spawn(SuperBonus::Id id, Engine::Vector3 dropPosition, Engine::Vector3 dropDirection);
    /// The throw: dropDirection spread within the sector, tilted up, times the power.
    Engine::Vector3 GetDropForce(Engine::Vector3 dropDirection) const;

private:
    void OnInit() override { }
    void OnFrame() override;

    std::vector<SuperBonus::Params> superBonusesParams;
    float dropForceVertAngle = 50;
    float dropForcePower = 15; ///< Both the throw's strength and the width in degrees of its sector.
    Engine::Ref<Engine::Transform> spawnedObjsParent;
    /// The bonuses a frame counts down, kept from frame to frame.
    std::vector<std::shared_ptr<FarmResidentManager::SuperBonusData>> ticking;
};
