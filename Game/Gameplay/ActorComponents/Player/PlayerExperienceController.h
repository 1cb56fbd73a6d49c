#pragma once

#include "Engine/Scene/Behaviour.h"
#include "Game/Gameplay/ActorComponents/Player/IInitializablePlayerComponent.h"

class Quest;

/// Turns the cat's deeds into experience.
class PlayerExperienceController final : public Engine::Behaviour, public IInitializablePlayerComponent {
public:
    static void Describe(Engine::TypeBuilder<PlayerExperienceController>&) { }

    void Initialize() override;

private:
    void OnCompleteQuest(Quest& quest);
};
