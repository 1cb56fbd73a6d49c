#pragma once

#include <vector>

#include "Engine/Core/Ref.h"
#include "Engine/Scene/Behaviour.h"
#include "Game/Gameplay/ActorComponents/Player/IInitializablePlayerComponent.h"

namespace Engine {
class Object;
class ParticleSystem;
} // namespace Engine

/// Shows the effect of a level-up: the effect's object is shown at each level change and hides
/// itself again once its particles have played out.
class PlayerLevelUpEffectController final : public Engine::Behaviour, public IInitializablePlayerComponent {
public:
    static void Describe(Engine::TypeBuilder<PlayerLevelUpEffectController>& type);

    void Initialize() override;
    void OnLevelChange();

private:
    void OnFrame() override;

    Engine::Ref<Engine::Object> levelUpEffect; ///< The effect's own object, inactive between level-ups.
    std::vector<Engine::Ref<Engine::ParticleSystem>> levelUpParticleSystems;
    bool initialized = false;
};
