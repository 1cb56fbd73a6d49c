#pragma once

#include "Engine/Animation/StateBehaviour.h"

/// On an attack state: names whose tuning times the attack.
class AttackAnimSpeedController final : public Engine::StateBehaviour {
public:
    enum class AnimatorType {
        Player = 0,
        FamilyMember = 1,
        Enemy = 2,
    };

    static void Describe(Engine::TypeBuilder<AttackAnimSpeedController>& type);

    AnimatorType animatorType = AnimatorType::Player;
};
