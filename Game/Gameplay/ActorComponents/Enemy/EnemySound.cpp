/*
 * Plays a random attack clip whenever the sibling combat component raises its hit event,
 * subscribing at the start and unsubscribing on destruction.
 */
#include "Game/Gameplay/ActorComponents/Enemy/EnemySound.h"

#include "Engine/Audio/AudioSource.h"
#include "Game/Gameplay/ActorComponents/Enemy/EnemyCombat.h"

void EnemySound::Describe(Engine::TypeBuilder<EnemySound>& type)
{
    type.Base<ActorSound>();
    type.Field("attackSounds", &EnemySound::attackSounds);
}

void EnemySound::OnBegin()
{
    if (!audioSource)
        audioSource = GetComponent<Engine::AudioSource>();
    enemyCombat = GetComponent<EnemyCombat>();
    if (enemyCombat)
        enemyCombat->hitEvent.Add(this, &EnemySound::OnHit);
}

void EnemySound::OnDestroy()
{
    // Empty when no combat component was found or the start never ran.
    if (enemyCombat)
        enemyCombat->hitEvent.Remove(this);
}

void EnemySound::OnHit(Engine::Ref<ActorCombat>, Engine::Ref<ActorCombat>)
{
    PlayRandomSound(attackSounds.soundEffects, attackSounds.Volume());
}
