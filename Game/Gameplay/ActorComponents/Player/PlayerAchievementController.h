#pragma once

#include "Engine/Scene/Behaviour.h"
#include "Game/Gameplay/ActorComponents/Player/IInitializablePlayerComponent.h"

/// Counts the cat's progress toward achievements.
class PlayerAchievementController final : public Engine::Behaviour, public IInitializablePlayerComponent {
public:
    static void Describe(Engine::TypeBuilder<PlayerAchievementController>&) { }

    void Initialize() override { }
};
