/*
 * Turns game events and the cat's state into sound. Initialize joins the world's events at once
 * and the cat's own events as soon as a cat exists; their handlers play single clips. OnFrame then
 * does the continuous part: it silences the step sources when the cat stands, falls or is
 * stealthy, and after that updates the eating and drinking loops, the purr and the footsteps. The
 * purr shares one timer between its silent and sounding phases. Footsteps alternate between two
 * sources that are scheduled ahead on the audio clock.
 */
#include "Game/Gameplay/ActorComponents/Player/PlayerSound.h"

#include <algorithm>

#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Audio/AudioSystem.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Time.h"
#include "Engine/Math/MathUtils.h"
#include "Game/Gameplay/ActorComponents/ActorPicker.h"
#include "Game/Gameplay/ActorComponents/Player/Commands/CommandBase.h"
#include "Game/Gameplay/ActorComponents/Player/PlayerBrain.h"
#include "Game/Gameplay/ActorComponents/Player/PlayerCombat.h"
#include "Game/Gameplay/ActorComponents/Player/PlayerFamilyController.h"
#include "Game/Gameplay/ActorComponents/Player/PlayerIdleController.h"
#include "Game/Gameplay/ActorComponents/Player/PlayerMovement.h"
#include "Game/Gameplay/Animators/PlayerWalkingAnimation.h"
#include "Game/Gameplay/Planting/VegetableBehaviour.h"
#include "Game/Gameplay/Spawners/Clew/Clew.h"
#include "Game/Gameplay/Spawners/Coin/Coin.h"
#include "Game/Gameplay/Spawners/PlayerSpawner/PlayerSpawner.h"
#include "Game/Gameplay/Spawners/Quest/Quest.h"
#include "Game/Gameplay/Spawners/SuperBonus/SuperBonus.h"
#include "Game/Kestrum/Attributes/PostfixAttribute.h"
#include "Game/Kestrum/Attributes/ReadonlyInspectorAttribute.h"
#include "Game/System/Managers/PlayerManager.h"

void PlayerSound::CustomSoundDuration::Describe(Engine::TypeBuilder<CustomSoundDuration>& type)
{
    type.Field("soundEffect", &CustomSoundDuration::soundEffect);
    type.Field("volume", &CustomSoundDuration::volume, PostfixAttribute {PostfixAttribute::Id::Percents});
    type.Field("minDelay", &CustomSoundDuration::minDelay);
    type.Field("maxDelay", &CustomSoundDuration::maxDelay);
    type.Field("minDuration", &CustomSoundDuration::minDuration);
    type.Field("maxDuration", &CustomSoundDuration::maxDuration);
    type.Field("changeVolumeDuration", &CustomSoundDuration::changeVolumeDuration);
    // Both values are run-time state that UpdatePurr draws and clears, with 0 meaning "not drawn",
    // so they are registered as read-only.
    type.ReadonlyField("curDelay", &CustomSoundDuration::curDelay, ReadonlyInspectorAttribute {});
    type.ReadonlyField("curDuration", &CustomSoundDuration::curDuration, ReadonlyInspectorAttribute {});
}

void PlayerSound::Describe(Engine::TypeBuilder<PlayerSound>& type)
{
    type.Base<ActorSound>();
    type.Field("hitAttackSounds", &PlayerSound::hitAttackSounds);
    type.Field("stealthAttackSounds", &PlayerSound::stealthAttackSounds);
    type.Field("missAttackSounds", &PlayerSound::missAttackSounds);
    type.Field("drinkingSounds", &PlayerSound::drinkingSounds);
    type.Field("eatingSounds", &PlayerSound::eatingSounds);
    type.Field("speedWhichSoundPlay", &PlayerSound::speedWhichSoundPlay);
    type.Field("walkingSounds", &PlayerSound::walkingSounds);
    type.Field("walkPlayWithDelay", &PlayerSound::walkPlayWithDelay);
    type.Field("walkSoundDelay", &PlayerSound::walkSoundDelay);
    type.Field("runningSounds", &PlayerSound::runningSounds);
    type.Field("runPlayWithDelay", &PlayerSound::runPlayWithDelay);
    type.Field("runSoundDelay", &PlayerSound::runSoundDelay);
    type.Field("walkingOnWaterSounds", &PlayerSound::walkingOnWaterSounds);
    type.Field("landingSounds", &PlayerSound::landingSounds);
    type.Field("jumpingSounds", &PlayerSound::jumpingSounds);
    type.Field("purrSound", &PlayerSound::purrSound);
    type.Field("pickCoinSounds", &PlayerSound::pickCoinSounds);
    type.Field("pickClewSounds", &PlayerSound::pickClewSounds);
    type.Field("pickFoodSound", &PlayerSound::pickFoodSound);
    type.Field("dropFoodSound", &PlayerSound::dropFoodSound);
    type.Field("satisfyFarmResidentSound", &PlayerSound::satisfyFarmResidentSound);
    type.Field("plantVegetableSounds", &PlayerSound::plantVegetableSounds);
    type.Field("questStartSound", &PlayerSound::questStartSound);
    type.Field("questCompleateSound", &PlayerSound::questCompleateSound);
    type.Field("levelUpSound", &PlayerSound::levelUpSound);
    type.Field("pickSuperBonusSound", &PlayerSound::pickSuperBonusSound);
    type.Field("weddingSound", &PlayerSound::weddingSound);
    type.Field("childBornSound", &PlayerSound::childBornSound);
    type.Field("movingAudioSources", &PlayerSound::movingAudioSources);
    type.Field("purrAudioSource", &PlayerSound::purrAudioSource);
    type.Field("levelUpAudioSource", &PlayerSound::levelUpAudioSource);
    type.Field("questAudioSource", &PlayerSound::questAudioSource);
    type.Field("pickCollectableAudioSource", &PlayerSound::pickCollectableAudioSource);
    type.Field("superBonusAudioSource", &PlayerSound::superBonusAudioSource);
    type.Field("eatAudioSource", &PlayerSound::eatAudioSource);
    type.Field("drinkAudioSource", &PlayerSound::drinkAudioSource);
    type.Field("familyEventAudioSource", &PlayerSound::familyEventAudioSource);
    // Neither delay has a setter, because each read works it out anew from the cat's current
    // speed.
    type.Property("WalkSoundDelay", &PlayerSound::WalkSoundDelay, nullptr);
    type.Property("RunSoundDelay", &PlayerSound::RunSoundDelay, nullptr);
}

void PlayerSound::Initialize()
{
    // UpdateSteps and OnJump watch this source: while it plays no new step is queued, and without
    // it there are no steps or landing sounds.
    audioSource = GetComponentInChildren<Engine::AudioSource>(true);
    if (familyEventAudioSource)
        familyEventAudioSource->SetIgnoreListenerPause(true);
    if (pickCollectableAudioSource)
        pickCollectableAudioSource->SetIgnoreListenerPause(true);
    // The world's news is heard whether or not the cat has been spawned yet.
    PlayerManager::levelChangeEvent.Remove(this);
    Coin::pickEvent.Remove(this);
    Clew::pickEvent.Remove(this);
    VegetableBehaviour::plantEvent.Remove(this);
    Quest::startEvent.Remove(this);
    Quest::completeEvent.Remove(this);
    SuperBonus::pickEvent.Remove(this);
    PlayerFamilyController::addFamilyMemberEvent.Remove(this);
    // The removals above make a repeated Initialize harmless: each event ends up with one handler
    // of this object, so no sound is doubled.
    PlayerManager::levelChangeEvent.Add(this, &PlayerSound::OnLevelChange);
    Coin::pickEvent.Add(this, &PlayerSound::OnPickCoin);
    Clew::pickEvent.Add(this, &PlayerSound::OnPickClew);
    VegetableBehaviour::plantEvent.Add(this, [this](Engine::Ref<VegetableBehaviour>) { OnPlantVegetable(); });
    Quest::startEvent.Add(this, [this](Quest&) { OnQuestStart(); });
    Quest::completeEvent.Add(this, [this](Quest&) { OnQuestComplete(); });
    SuperBonus::pickEvent.Add(this, [this](FarmResidentManager::SuperBonusData&) { OnPickSuperBonus(); });
    PlayerFamilyController::addFamilyMemberEvent.Add(
        this, [this](FamilyManager::FamilyMemberData& member) { OnAddFamilyMember(member.role); });
    // The cat's own events live on its components, so they can only be joined once it exists;
    // until then the spawn event stands in.
    if (PlayerSpawner::PlayerInstance())
        Subscribe();
    else
        PlayerSpawner::spawnPlayerEvent.Add(this, &PlayerSound::OnSpawnPlayer);
}

void PlayerSound::OnSpawnPlayer()
{
    // Works once: the handler leaves the spawn event before it joins the cat's events.
    PlayerSpawner::spawnPlayerEvent.Remove(this, &PlayerSound::OnSpawnPlayer);
    Subscribe();
}

// Joins the events of the cat itself. The flag is set only after a cat was found, so a call that
// came too early can be repeated, while a later call adds nothing twice. The combat and movement
// components must exist by now; the picker is optional.
void PlayerSound::Subscribe()
{
    Engine::Ref<PlayerBrain> player = PlayerSpawner::PlayerInstance();
    if (subscribed || !player)
        return;
    subscribed = true;
    player->PlayerCombat()->attackEvent.Add(this, &PlayerSound::OnAttack);
    player->PlayerCombat()->hitEvent.Add(this, &PlayerSound::OnHit);
    player->PlayerMovement()->jumpEvent.Add(this, &PlayerSound::OnJump);
    if (Engine::Ref<ActorPicker> picker = player->PlayerPicker()) {
        picker->pickEvent.Add(this, [this](Item*) { OnPick(); });
        picker->dropEvent.Add(this, [this](Item*, bool isSatisfyFarmResident) { OnDrop(isSatisfyFarmResident); });
    }
}

// Without a cat or its combat component the answer is false, so callers take their ordinary
// branch.
bool PlayerSound::IsStealthy() const
{
    Engine::Ref<PlayerBrain> player = PlayerSpawner::PlayerInstance();
    return player && player->PlayerCombat() && player->PlayerCombat()->IsInvisibilityActive();
}

// ---- Deeds and rewards ----

void PlayerSound::OnAttack()
{
    // Outside stealth, an enemy in the attack box means no sound from here: the blow is then heard
    // through OnHit. Only a swing at nothing plays the miss list.
    Engine::Ref<PlayerBrain> player = PlayerSpawner::PlayerInstance();
    if (IsStealthy())
        PlayRandomSound(stealthAttackSounds.soundEffects, stealthAttackSounds.Volume());
    else if (!player || !player->PlayerCombat()->HaveEnemyInAttackBox())
        PlayRandomSound(missAttackSounds.soundEffects, missAttackSounds.Volume());
    // Steps are queued ahead on sources of their own, so they would run on under the attack unless
    // stopped here.
    StopMovingSources();
}

void PlayerSound::OnHit(Engine::Ref<ActorCombat>, Engine::Ref<ActorCombat>)
{
    // Stealth replaces the hit list with the stealth list; the two are not mixed.
    if (IsStealthy())
        PlayRandomSound(stealthAttackSounds.soundEffects, stealthAttackSounds.Volume());
    else
        PlayRandomSound(hitAttackSounds.soundEffects, hitAttackSounds.Volume());
    StopMovingSources();
}

void PlayerSound::OnJump()
{
    // Cuts off whatever the general source is still playing, so the jump is not heard over an
    // older sound.
    if (audioSource && audioSource->IsPlaying())
        audioSource->Stop();
    PlayRandomSound(jumpingSounds.soundEffects, jumpingSounds.Volume());
}

void PlayerSound::OnPick() { PlaySound(pickFoodSound.soundEffect.audioClip, pickFoodSound.Volume()); }

void PlayerSound::OnDrop(bool isSatisfyFarmResident)
{
    // One drop event covers both cases; the flag picks the reward sound for a satisfied farm
    // resident over the plain drop sound.
    const SoundEffectVolume& sound = isSatisfyFarmResident ? satisfyFarmResidentSound : dropFoodSound;
    PlaySound(sound.soundEffect.audioClip, sound.Volume());
}

void PlayerSound::OnPickCoin(bool)
{
    // Coins and clews share this source, which Initialize has set to ignore a listener pause.
    PlayRandomSound(pickCoinSounds.soundEffects, pickCollectableAudioSource, pickCoinSounds.Volume());
}

void PlayerSound::OnPickClew()
{
    PlayRandomSound(pickClewSounds.soundEffects, pickCollectableAudioSource, pickClewSounds.Volume());
}

void PlayerSound::OnPlantVegetable()
{
    PlayRandomSound(plantVegetableSounds.soundEffects, plantVegetableSounds.Volume());
}

// A quest's start is heard with the "complete" clip and its completion with the "start" clip; the
// two fields are filled to suit.
void PlayerSound::OnQuestStart()
{
    PlaySound(questCompleateSound.soundEffect.audioClip, questAudioSource, questCompleateSound.Volume());
}

void PlayerSound::OnQuestComplete()
{
    PlaySound(questStartSound.soundEffect.audioClip, questAudioSource, questStartSound.Volume());
}

void PlayerSound::OnLevelChange()
{
    PlaySound(levelUpSound.soundEffect.audioClip, levelUpAudioSource, levelUpSound.Volume());
}

void PlayerSound::OnPickSuperBonus()
{
    PlaySound(pickSuperBonusSound.soundEffect.audioClip, superBonusAudioSource, pickSuperBonusSound.Volume());
}

void PlayerSound::OnAddFamilyMember(FamilyManager::FamilyMemberRole role)
{
    // Only a newborn child and a spouse have a sound; the other roles join silently.
    if (role == FamilyManager::FamilyMemberRole::FirstStageChild)
        PlaySound(childBornSound.soundEffect.audioClip, familyEventAudioSource, childBornSound.Volume());
    else if (role == FamilyManager::FamilyMemberRole::Spouse)
        PlaySound(weddingSound.soundEffect.audioClip, familyEventAudioSource, weddingSound.Volume());
}

// ---- Every frame ----

void PlayerSound::OnFrame()
{
    Engine::Ref<PlayerBrain> player = PlayerSpawner::PlayerInstance();
    // The update helpers below use movement and combat without asking again, so this check has to
    // stay ahead of them.
    if (!player || !player->PlayerMovement() || !player->PlayerCombat())
        return;
    const PlayerMovement& movement = *player->PlayerMovement();
    // Comes before UpdateSteps, so a step already queued is dropped in the same frame. Only a
    // speed of exactly 0 counts as standing: a slow cat keeps its queued step, but UpdateSteps
    // adds none below speedWhichSoundPlay.
    if (movement.CurMoveSpeed() == 0 || movement.IsFalling() || IsStealthy())
        StopMovingSources();
    UpdateLoops(*player);
    UpdatePurr(*player, Engine::Time::Delta());
    UpdateSteps(*player);
}

// Leaves nextMoveStartTime as it is. That does no harm, because PlaySteps begins a new chain with
// a new time once both of its sources are silent.
void PlayerSound::StopMovingSources()
{
    for (const Engine::Ref<Engine::AudioSource>& source : movingAudioSources)
        if (source && source->IsPlaying())
            source->Stop();
}

void PlayerSound::UpdateLoops(const PlayerBrain& player)
{
    // True only strictly between the start and the end of the command, so a loop waits for the
    // first progress and falls silent when the time part reaches 1.
    const auto running = [&](CommandId id) {
        const CommandBase* command = player.CurCommand();
        if (!player.IsCommandExecuting() || !command || command->CommandId() != id)
            return false;
        const float part = command->GetExecutedTimePart();
        return part > 0 && part < 1;
    };
    // Keeps a sound going for as long as the command runs: whenever the source has run out,
    // another random clip is started, so a long meal can be made of several clips. Once inactive,
    // the source is cut off at once.
    const auto loop = [&](bool active, SoundEffectsVolume& sounds, const Engine::Ref<Engine::AudioSource>& source) {
        if (!source)
            return;
        if (active) {
            if (!source->IsPlaying())
                PlayRandomSound(sounds.soundEffects, source, sounds.Volume());
        } else if (source->IsPlaying()) {
            source->Stop();
        }
    };
    const bool drinking = running(CommandId::Drink);
    const bool eating = !drinking && running(CommandId::Eat);
    loop(drinking, drinkingSounds, drinkAudioSource);
    loop(eating, eatingSounds, eatAudioSource);
}

// While the cat rests or sleeps this cycles through a drawn silence, a purr of drawn length, and a
// new silence. A source that is not playing with curDuration at 0 means silence. When the rest
// ends, a purr under way is faded out instead of being cut.
void PlayerSound::UpdatePurr(const PlayerBrain& player, float dt)
{
    if (!purrAudioSource)
        return;
    CustomSoundDuration& purr = purrSound;
    const float maxVolume = purr.Volume() * EffectsVolume();
    // Volume change per second that covers the full range in one fade: with a maxVolume of 1 and
    // 0.15 s it is about 6.67, or 0.2 in a frame of 0.03 s. A fade length of 0 gives a huge rate
    // instead of a division by zero, so the change is done within a frame.
    const float rate = purr.changeVolumeDuration > 0 ? maxVolume / purr.changeVolumeDuration : maxVolume / 1e-6f;
    using Idle = PlayerIdleController::IdleAnimationId;
    // Without an idle controller the cat counts as not resting, so no purr begins.
    const Idle idle = player.PlayerIdleController() ? player.PlayerIdleController()->CurIdleType() : Idle::Standart;
    if (idle == Idle::Rest || idle == Idle::Sleep) {
        if (purrAudioSource->IsPlaying()) {
            float volume = purrAudioSource->Volume();
            if (timer <= purr.changeVolumeDuration)
                volume += rate * dt;
            // With a length of 4 and a fade of 0.15 the volume starts to fall at 3.85. In the
            // frame before the length is drawn, curDuration is still 0 and this step can cancel
            // the rise above.
            if (purr.curDuration - timer <= purr.changeVolumeDuration)
                volume -= rate * dt;
            purrAudioSource->SetVolume(Engine::Clamp(volume, 0.0f, maxVolume));
            // The length is drawn in the first frame that finds the clip playing, and the timer
            // starts over so that it measures the purr alone.
            if (purr.curDuration == 0) {
                purr.curDuration = Engine::Random::Range(purr.minDuration, purr.maxDuration);
                timer = 0;
            }
            // Stopping clears curDuration, and curDelay was cleared when the purr began, so the
            // next resting frame draws a new silence.
            if (timer >= purr.curDuration)
                StopPurr();
        } else if (purr.curDuration != 0) {
            // The clip ended before the drawn length: play it again.
            PlaySound(purr.soundEffect, purrAudioSource, 1);
        } else {
            // Drawn once per silence. With the default range a value between 2 and 5 seconds is
            // kept until the timer reaches it.
            if (purr.curDelay == 0) {
                purr.curDelay = Engine::Random::Range(purr.minDelay, purr.maxDelay);
                timer = 0;
            }
            if (timer >= purr.curDelay) {
                timer = 0;
                purr.curDelay = 0;
                // Begins silent, so that the fade above can raise the volume.
                purrAudioSource->SetVolume(0);
                PlaySound(purr.soundEffect, purrAudioSource, 1);
                isPlayingPurrSound = true;
            }
        }
        // Advanced after the phase logic, so a phase that reset the timer this frame already
        // counts this frame's time.
        timer += dt;
        return;
    }
    // A purr whose clip already ended still winds down, so the next rest waits out a fresh delay.
    if (isPlayingPurrSound) {
        // Here the timer runs backwards as the time left for the fade, capped at one fade length.
        // From 3 s with a fade of 0.15 and frames of 0.05 it goes 0.15, 0.10, 0.05, 0 and then
        // stops; a purr that had barely begun ends sooner.
        timer = std::min(timer - dt, purr.changeVolumeDuration);
        purrAudioSource->SetVolume(Engine::Clamp(purrAudioSource->Volume() - rate * dt, 0.0f, maxVolume));
        if (timer <= 0)
            StopPurr();
    }
}

// Needs purrAudioSource, which UpdatePurr has checked before calling. A curDuration of 0 tells
// UpdatePurr that no purr is under way, and the volume is put back to 1 after the fade.
void PlayerSound::StopPurr()
{
    purrSound.curDuration = 0;
    purrAudioSource->Stop();
    purrAudioSource->SetVolume(1);
    isPlayingPurrSound = false;
}

void PlayerSound::UpdateSteps(const PlayerBrain& player)
{
    const PlayerMovement& movement = *player.PlayerMovement();
    if (movement.IsFalling()) {
        // Remembered across frames, because landing can only be recognised as the first frame
        // without falling after one with it.
        isFalling = true;
        return;
    }
    if (isFalling) {
        if (audioSource && !audioSource->IsPlaying())
            PlayRandomSound(landingSounds.soundEffects, landingSounds.Volume());
        isFalling = false;
        // The landing frame queues no step, so footsteps return in the next frame at the earliest.
        return;
    }
    // Waits for the general source to finish, so steps do not start over a sound it is still
    // playing.
    if (movement.CurMoveSpeed() < speedWhichSoundPlay || IsStealthy() || !audioSource || audioSource->IsPlaying())
        return;
    const bool walking = movement.IsWalkingAnimationPlaying();
    // Water decides the clips but the gait still decides the spacing. On water any gait other than
    // walking uses the running delay; on land a cat that is neither walking nor running makes no
    // step.
    if (movement.IsMovingOnWater())
        PlaySteps(walkingOnWaterSounds, walking ? WalkSoundDelay() : RunSoundDelay());
    else if (walking)
        PlaySteps(walkingSounds, WalkSoundDelay());
    else if (movement.IsRunningAnimationPlaying())
        PlaySteps(runningSounds, RunSoundDelay());
}

// The gap shrinks as the cat speeds up and equals walkSoundDelay at medium speed. With a delay of
// 0.1, a medium speed of 20 and an animation speed of 1, a speed of 10 gives 0.1 + 0.05 = 0.15,
// and a speed of 30 gives 0.1 - 0.05 = 0.05. Below medium the added part is also divided by the
// walking animation's speed, so a slower animation widens the gap: at 0.5 the 0.15 becomes 0.2.
double PlayerSound::WalkSoundDelay() const
{
    if (!walkPlayWithDelay)
        return 0;
    const PlayerManager& tuning = *PlayerManager::Instance();
    const float v = PlayerManager::Instance()->curSpeed;
    const float m = tuning.SpeedMedium();
    const float scaled = static_cast<float>(walkSoundDelay) * v / m;
    if (v == m)
        return walkSoundDelay;
    if (v < m) {
        // The walk's rate is unknown until the walking state was first entered: count it as 1.
        const float speed = PlayerWalkingAnimation::animationSpeed == 0 ? 1.0f : PlayerWalkingAnimation::animationSpeed;
        return walkSoundDelay + (walkSoundDelay - scaled) / speed;
    }
    return walkSoundDelay - (scaled - walkSoundDelay);
}

// Measured against the maximum speed and without the animation's rate. With a delay of 0.1, half
// the maximum speed gives 0.15 and the maximum itself gives 0.1.
double PlayerSound::RunSoundDelay() const
{
    if (!runPlayWithDelay)
        return 0;
    const float v = PlayerManager::Instance()->curSpeed;
    const float top = PlayerManager::Instance()->SpeedMaximum();
    const float scaled = static_cast<float>(runSoundDelay) * v / top;
    if (v == top)
        return runSoundDelay;
    if (v < top)
        return runSoundDelay + (runSoundDelay - scaled);
    return runSoundDelay - (scaled - runSoundDelay);
}

// Two sources take turns, so the next step can be queued while the current one still sounds. Only
// the first two entries of movingAudioSources are used, and both must be set.
void PlayerSound::PlaySteps(SoundEffectsVolume& steps, double delay)
{
    Engine::AudioSystem* audio = Engine::AudioSystem::Current();
    if (!audio || movingAudioSources.size() < 2 || !movingAudioSources[0] || !movingAudioSources[1])
        return;
    // Times are taken from the audio clock, so the spacing of steps does not depend on the frame
    // rate.
    const double now = audio->DspTime();
    const auto schedule = [&](double at) {
        // An empty list gives no clip, and no clip no step.
        Clip clip = GetRandomSound(steps.soundEffects);
        if (!clip)
            return false;
        Engine::AudioSource& source = *movingAudioSources[static_cast<std::size_t>(nextMoveAudioSource)];
        source.SetClip(clip);
        source.SetVolume(steps.Volume() * EffectsVolume());
        source.PlayScheduled(at);
        // The turn passes only after a step was really scheduled; a failed attempt leaves source
        // and turn untouched.
        nextMoveAudioSource = 1 - nextMoveAudioSource;
        return true;
    };
    if (!movingAudioSources[0]->IsPlaying() && !movingAudioSources[1]->IsPlaying()) {
        // Kept before the call, because schedule flips nextMoveAudioSource and the length must
        // come from the source that was just filled.
        const std::size_t first = static_cast<std::size_t>(nextMoveAudioSource);
        if (!schedule(now + delay))
            return;
        // With now at 10, a delay of 0.1 and a clip of 0.3 s, the first step sounds from 10.1 to
        // 10.4 and the next is due at 10.5: one delay before the clip and one after it.
        nextMoveStartTime = now + movingAudioSources[first]->Clip()->Length() + 2 * delay;
    }
    // Queues the next step shortly before it is due: for 10.5 and a delay of 0.1 that is once the
    // clock passes 10.2. The following one is then due at 10.5 + 0.3 + 0.1 = 10.9. If no clip was
    // found the due time stays, and the next call tries again.
    if (now > nextMoveStartTime - (delay + minTimeToSetNextMovementSound)) {
        const std::size_t next = static_cast<std::size_t>(nextMoveAudioSource);
        if (schedule(nextMoveStartTime))
            nextMoveStartTime += movingAudioSources[next]->Clip()->Length() + delay;
    }
}
