#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Game/Gameplay/ActorComponents/PotentialSpouseController.h"
#include "Game/Kestrum/Other/Singleton.h"

/// Places the spouse candidate on the map once the cat is old enough for a family.
class SpouseSpawner final : public Singleton<SpouseSpawner> {
public:
    static void Describe(Engine::TypeBuilder<SpouseSpawner>& type)
    {
        type.Field("potentialSpouse", &SpouseSpawner::potentialSpouse);
        type.Field("infoPanelProcessingDistance", &SpouseSpawner::infoPanelProcessingDistance);
    }

    /// The candidate, or none (before it spawns, and once a spouse was made).
    Engine::Ref<PotentialSpouseController> PotentialSpouse() const { return potentialSpouse; }

    Engine::Ref<PotentialSpouseController> potentialSpouse;
    /// Within this distance of the camera the candidate's world info panel is processed.
    float infoPanelProcessingDistance = 230;

    /// After a candidate was placed on the map.
    static inline Engine::Event<PotentialSpouseController&> potentialSpouseSpawnEvent;

protected:
    void OnInit() override { }
};
