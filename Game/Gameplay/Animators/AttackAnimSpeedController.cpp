#include "Game/Gameplay/Animators/AttackAnimSpeedController.h"

void AttackAnimSpeedController::Describe(Engine::TypeBuilder<AttackAnimSpeedController>& type)
{
    type.Enum<AnimatorType>("AnimatorType",
        {{AnimatorType::Player, "Player"}, {AnimatorType::FamilyMember, "FamilyMember"},
            {AnimatorType::Enemy, "Enemy"}});
    type.Field("animatorType", &AttackAnimSpeedController::animatorType);
}
