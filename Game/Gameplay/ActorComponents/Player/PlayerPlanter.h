#pragma once

#include <vector>

#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Engine/Scene/Behaviour.h"
#include "Game/Gameplay/ActorComponents/Player/IInitializablePlayerComponent.h"

class VegetableBehaviour;

/// Plants vegetables in the gardens: of the beds next in their rows near the cat, the nearest one
/// the cat can afford.
class PlayerPlanter final : public Engine::Behaviour, public IInitializablePlayerComponent {
public:
    /// A bed came near or went away, or one was planted.
    static inline Engine::Event<> updateNearPotentialPlantEvent;

    static void Describe(Engine::TypeBuilder<PlayerPlanter>& type);

    void Initialize() override;

    bool HaveNearPotentialPlants() const;
    bool CanAffordPlant() const;
    bool CanPlant() const { return HaveNearPotentialPlants() && CanAffordPlant(); }
    void Plant();

private:
    void OnFrame() override;
    void OnPlantPressed() { Plant(); }

    std::vector<Engine::Ref<VegetableBehaviour>> nearPotentialPlants;
    bool initialized = false;
};
