#pragma once

#include "Engine/Scene/Behaviour.h"
#include "Game/Gameplay/ActorComponents/Player/IInitializablePlayerComponent.h"

/// Reports the cat's progress to the leaderboards.
class PlayerLeaderboardController final : public Engine::Behaviour, public IInitializablePlayerComponent {
public:
    static void Describe(Engine::TypeBuilder<PlayerLeaderboardController>&) { }

    void Initialize() override { }
};
