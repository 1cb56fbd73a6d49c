/*
 * Registers the tuning of one enemy variant and links the variant to its kind by searching upwards
 * in the hierarchy.
 */
#include "Game/Gameplay/Spawners/Enemy/EnemyScheme.h"

#include "Engine/Scene/Object.h"
#include "Game/Gameplay/Spawners/Enemy/EnemyArchetype.h"
#include "Game/Kestrum/Attributes/PostfixAttribute.h"

void EnemyScheme::Describe(Engine::TypeBuilder<EnemyScheme>& type)
{
    type.Enum<SchemeType>("SchemeType",
        {{SchemeType::Simple, "Simple"}, {SchemeType::MiniBoss, "MiniBoss"}, {SchemeType::Boss, "Boss"},
            {SchemeType::BossAssistant, "BossAssistant"}});
    type.Field("type", &EnemyScheme::type);
    type.Field("health", &EnemyScheme::health);
    type.Field("hitPower", &EnemyScheme::hitPower);
    type.Field("coward", &EnemyScheme::coward);
    type.Field("coins", &EnemyScheme::coins);
    type.Field("coinsByBonus", &EnemyScheme::coinsByBonus);
    type.Field("experience", &EnemyScheme::experience);
    type.Field("edible", &EnemyScheme::edible);
    type.Field("modelScale", &EnemyScheme::modelScale, PostfixAttribute {PostfixAttribute::Id::Percents});
    type.Field("minimumLevel", &EnemyScheme::minimumLevel);
    type.Field("materials", &EnemyScheme::materials);
}

// The first archetype found is kept, so moving the scheme below another one later does not change
// the answer. EnemyCurrentScheme compares this result with the kind it resolved by name. A miss is
// not remembered and is searched again.
Engine::Ref<EnemyArchetype> EnemyScheme::Archetype()
{
    if (!archetype)
        archetype = GetComponentInParent<EnemyArchetype>(true);
    return archetype;
}
