#pragma once

#include "Engine/Scene/Behaviour.h"
#include "Game/Gameplay/ActorComponents/Player/IInitializablePlayerComponent.h"

class Quest;

/// Collects the coins the cat touches.
class PlayerCoinsController final : public Engine::Behaviour, public IInitializablePlayerComponent {
public:
    static void Describe(Engine::TypeBuilder<PlayerCoinsController>&) { }

    void Initialize() override;

private:
    void OnCompleteQuest(Quest& quest);
};
