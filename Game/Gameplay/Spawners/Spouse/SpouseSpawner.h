#pragma once

#include "Engine/Core/Ref.h"
#include "Game/Gameplay/ActorComponents/PotentialSpouseController.h"
#include "Game/Kestrum/Other/Singleton.h"

/// Places the spouse candidate on the map once the cat is old enough for a family.
class SpouseSpawner final : public Singleton<SpouseSpawner> {
public:
    static void Describe(Engine::TypeBuilder<SpouseSpawner>& type)
    {
        type.Field("potentialSpouse", &SpouseSpawner::potentialSpouse);
    }

    /// The candidate, or none (before it spawns, and once a spouse was made).
    Engine::Ref<PotentialSpouseController> PotentialSpouse() const { return potentialSpouse; }

    Engine::Ref<PotentialSpouseController> potentialSpouse;

protected:
    void OnInit() override { }
};
