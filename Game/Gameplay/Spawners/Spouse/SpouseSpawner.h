#pragma once

#include "Engine/Core/Ref.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Scene/Transform.h"
#include "Game/Gameplay/ActorComponents/PotentialSpouseController.h"
#include "Game/Kestrum/Other/Singleton.h"

/// Places the spouse candidate on the map once the cat is old enough for a family.
class SpouseSpawner final : public Singleton<SpouseSpawner> {
public:
    static void Describe(Engine::TypeBuilder<SpouseSpawner>& type)
    {
        type.Field("potentialSpouse", &SpouseSpawner::potentialSpouse);
    }

    /// Where the candidate waits and a new spouse first appears.
    Engine::Vector3 SpawnPoint() const { return Transform().Position(); }
    /// The candidate, or none (before it spawns, and once a spouse was made).
    Engine::Ref<PotentialSpouseController> PotentialSpouse() const { return potentialSpouse; }

    Engine::Ref<PotentialSpouseController> potentialSpouse;

protected:
    void OnInit() override { }
};
