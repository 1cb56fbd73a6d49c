#pragma once

#include "Engine/Animation/StateBehaviour.h"
#include "Engine/Core/Event.h"

/// On an attack state of any fighter: reports the state's start, its hit point and its end, and
/// scales the state so that one cycle lasts one attack interval.
class AttackAnimSpeedController final : public Engine::StateBehaviour {
public:
    enum class AnimatorType {
        Player = 0,
        FamilyMember = 1,
        Enemy = 2,
    };

    static constexpr float initValue = 0;
    static constexpr float startAnimationSpeedMultiplier = 1;
    static constexpr float maxAnimationSpeedMuiltiplier = 100;
    static constexpr const char* attackSpeedMultiplierName = "AttackSpeed";

    static void Describe(Engine::TypeBuilder<AttackAnimSpeedController>& type);

    static inline Engine::Event<Engine::Animator&> startAnimationEvent;
    static inline Engine::Event<Engine::Animator&> hitRegistrationEvent;
    static inline Engine::Event<Engine::Animator&> endAnimationEvent;

    void OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo& stateInfo, int layerIndex) override;
    void OnStateUpdate(Engine::Animator& animator, const Engine::AnimatorStateInfo& stateInfo, int layerIndex) override;
    void OnStateExit(Engine::Animator& animator, const Engine::AnimatorStateInfo& stateInfo, int layerIndex) override;

    AnimatorType animatorType = AnimatorType::Player;
    bool hitRegistrated = false; ///< The hit of the current entry has been reported.

private:
    /// Loads the tuning of the fighter kind once; later changes of the source are not seen.
    void LoadTuning(const Engine::Animator& animator);

    float hitFrequency = initValue;                  ///< Seconds between attacks.
    float hitRegistrationNormalizedTime = initValue; ///< Where in the state the hit lands.
};
