#pragma once

#include "Engine/Core/Ref.h"
#include "Game/Gameplay/ActorComponents/ActorCombat.h"
#include "Game/Gameplay/ActorComponents/ActorSound.h"

class EnemyCombat;

/// An enemy's voice: one of its attack clips whenever a blow of its own lands.
class EnemySound final : public ActorSound {
public:
    static void Describe(Engine::TypeBuilder<EnemySound>& type);

    SoundEffectsVolume attackSounds;

private:
    void OnBegin() override;
    void OnDestroy() override;
    void OnHit(Engine::Ref<ActorCombat> attacker, Engine::Ref<ActorCombat> target);

    Engine::Ref<EnemyCombat> enemyCombat;
};
