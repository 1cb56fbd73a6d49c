#pragma once

#include <vector>

#include "Engine/Core/Ref.h"
#include "Game/Gameplay/ActorComponents/ActorCombat.h"
#include "Game/Gameplay/ActorComponents/ActorSound.h"
#include "Game/Gameplay/ActorComponents/Player/IInitializablePlayerComponent.h"
#include "Game/System/Managers/FamilyManager.h"

class PlayerBrain;

/// The cat's sounds: its deeds and rewards, the eating and drinking loops, purring while it rests,
/// and footsteps on the audio clock whose spacing follows the cat's speed.
class PlayerSound final : public ActorSound, public IInitializablePlayerComponent {
public:
    /// A sound of drawn length with drawn silences between, faded in and out.
    struct CustomSoundDuration {
        static void Describe(Engine::TypeBuilder<CustomSoundDuration>& type);

        float Volume() const { return static_cast<float>(volume) / 100; }

        Clip soundEffect;
        int volume = 100;
        float minDelay = 2;
        float maxDelay = 5;
        float curDelay = 0; ///< The drawn silence; 0 = not drawn.
        float minDuration = 4;
        float maxDuration = 16;
        float curDuration = 0; ///< The drawn length; 0 = not drawn.
        float changeVolumeDuration = 0.15f;
    };

    /// Lead time for queueing the next footstep.
    static constexpr double minTimeToSetNextMovementSound = 0.2;

    static void Describe(Engine::TypeBuilder<PlayerSound>& type);

    void Initialize() override;

    /// The gaps between steps at the cat's present speed.
    double WalkSoundDelay() const;
    double RunSoundDelay() const;

    // The world's news. Each is joined where its source is built.
    void OnPickCoin(bool isSpawnedCoin);
    void OnPickClew();
    void OnPlantVegetable();
    void OnQuestStart();
    void OnQuestComplete();
    void OnPickSuperBonus();
    void OnAddFamilyMember(FamilyManager::FamilyMemberRole role);
    void OnPick();
    void OnDrop(bool isSatisfyFarmResident);

private:
    void OnFrame() override;
    void OnSpawnPlayer();
    void Subscribe();
    void OnAttack();
    void OnHit(Engine::Ref<ActorCombat> attacker, Engine::Ref<ActorCombat> target);
    void OnJump();
    void OnLevelChange();

    void StopMovingSources();
    void UpdateLoops(const PlayerBrain& player);
    void UpdatePurr(const PlayerBrain& player, float dt);
    void StopPurr();
    void UpdateSteps(const PlayerBrain& player);
    void PlaySteps(SoundEffectsVolume& steps, double delay);
    bool IsStealthy() const;

    SoundEffectsVolume hitAttackSounds;
    SoundEffectsVolume stealthAttackSounds;
    SoundEffectsVolume missAttackSounds;
    SoundEffectsVolume drinkingSounds;
    SoundEffectsVolume eatingSounds;
    float speedWhichSoundPlay = 9;
    SoundEffectsVolume walkingSounds;
    bool walkPlayWithDelay = true;
    double walkSoundDelay = 0.1;
    SoundEffectsVolume runningSounds;
    bool runPlayWithDelay = true;
    double runSoundDelay = 0.1;
    SoundEffectsVolume walkingOnWaterSounds;
    SoundEffectsVolume landingSounds;
    SoundEffectsVolume jumpingSounds;
    CustomSoundDuration purrSound;
    SoundEffectsVolume pickCoinSounds;
    SoundEffectsVolume pickClewSounds;
    SoundEffectVolume pickFoodSound;
    SoundEffectVolume dropFoodSound;
    SoundEffectVolume satisfyFarmResidentSound;
    SoundEffectsVolume plantVegetableSounds;
    SoundEffectVolume questStartSound;
    SoundEffectVolume questCompleateSound;
    SoundEffectVolume levelUpSound;
    SoundEffectVolume pickSuperBonusSound;
    SoundEffectVolume weddingSound;
    SoundEffectVolume childBornSound;
    std::vector<Engine::Ref<Engine::AudioSource>> movingAudioSources;
    Engine::Ref<Engine::AudioSource> purrAudioSource;
    Engine::Ref<Engine::AudioSource> levelUpAudioSource;
    Engine::Ref<Engine::AudioSource> questAudioSource;
    Engine::Ref<Engine::AudioSource> pickCollectableAudioSource;
    Engine::Ref<Engine::AudioSource> superBonusAudioSource;
    Engine::Ref<Engine::AudioSource> eatAudioSource;
    Engine::Ref<Engine::AudioSource> drinkAudioSource;
    Engine::Ref<Engine::AudioSource> familyEventAudioSource;

    bool isPlayingPurrSound = false;
    bool isFalling = false;
    int nextMoveAudioSource = 0;
    double nextMoveStartTime = 0;
    float timer = 0;
    bool subscribed = false;
};
