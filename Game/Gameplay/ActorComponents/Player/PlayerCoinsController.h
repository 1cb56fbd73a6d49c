#pragma once

#include "Engine/Scene/Behaviour.h"
#include "Game/Gameplay/ActorComponents/Player/IInitializablePlayerComponent.h"

class Quest;

/// Collects the coins the cat touches, and pays the coins of completed quests and the reward for
/// finding every clew.
class PlayerCoinsController final : public Engine::Behaviour, public IInitializablePlayerComponent {
public:
    static void Describe(Engine::TypeBuilder<PlayerCoinsController>&) { }

    void Initialize() override;

private:
    void OnFrame() override;
    void OnDestroy() override;
    void OnClewPick();
    void OnCompleteQuest(Quest& quest);
};
