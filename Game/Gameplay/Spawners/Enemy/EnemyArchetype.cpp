/*
 * Registers the tuning of an animal kind and finds its variants among the EnemyScheme components
 * of its child objects. The getters for the variants hand their slot to SchemeOf, which starts the
 * search in InitSchemes when that slot is empty, so a variant can be asked for before OnCreate has
 * run.
 */
#include "Game/Gameplay/Spawners/Enemy/EnemyArchetype.h"

#include "Engine/Scene/Object.h"
#include "Game/Kestrum/Attributes/PostfixAttribute.h"

void EnemyArchetype::Describe(Engine::TypeBuilder<EnemyArchetype>& type)
{
    type.Field("name", &EnemyArchetype::name);
    type.Field("killsForMinibossSpawn", &EnemyArchetype::killsForMinibossSpawn);
    type.Field("speedMinimum", &EnemyArchetype::speedMinimum);
    type.Field("speedMedium", &EnemyArchetype::speedMedium);
    type.Field("speedMaximum", &EnemyArchetype::speedMaximum);
    type.Field("foodEffect", &EnemyArchetype::foodEffect);
    type.Field("hitFrequency", &EnemyArchetype::hitFrequency, PostfixAttribute {PostfixAttribute::Id::Seconds});
    type.Field("hitRegistrationAnimPerc", &EnemyArchetype::hitRegistrationAnimPerc,
        PostfixAttribute {PostfixAttribute::Id::Percents});
    type.Field("modelTemplate", &EnemyArchetype::modelTemplate);
    type.Field("simpleScheme", &EnemyArchetype::simpleScheme);
    type.Field("miniBossScheme", &EnemyArchetype::miniBossScheme);
    type.Field("bossScheme", &EnemyArchetype::bossScheme);
    type.Field("bossAssistantScheme", &EnemyArchetype::bossAssistantScheme);
    type.Field("pickOffset", &EnemyArchetype::pickOffset);
    type.Field("dropOffset", &EnemyArchetype::dropOffset);
    type.Field("pickScale", &EnemyArchetype::pickScale);
    type.Field("usePickRotOverride", &EnemyArchetype::usePickRotOverride);
    type.Field("pickRotOverride", &EnemyArchetype::pickRotOverride);
    type.Field("useDropRotOverride", &EnemyArchetype::useDropRotOverride);
    type.Field("dropRotOverride", &EnemyArchetype::dropRotOverride);
}

void EnemyArchetype::InitSchemes()
{
    // A set simple variant counts as a finished search, so a boss slot that is empty by then stays
    // empty. A kind without a simple variant is searched again on each call.
    if (simpleScheme)
        return;
    for (const Engine::Ref<EnemyScheme>& scheme : GetComponentsInChildren<EnemyScheme>()) {
        // The pointer lets one assignment serve the four types; a type value outside them leaves
        // it null and the scheme is skipped.
        Engine::Ref<EnemyScheme>* slot = nullptr;
        switch (scheme->Type()) {
        case EnemyScheme::SchemeType::Simple:
            slot = &simpleScheme;
            break;
        case EnemyScheme::SchemeType::MiniBoss:
            slot = &miniBossScheme;
            break;
        case EnemyScheme::SchemeType::Boss:
            slot = &bossScheme;
            break;
        case EnemyScheme::SchemeType::BossAssistant:
            slot = &bossAssistantScheme;
            break;
        }
        if (slot)
            *slot = scheme;
    }
}

// The slot is one of the members that InitSchemes writes, so the reference returned at the end
// already shows what the search found.
Engine::Ref<EnemyScheme> EnemyArchetype::SchemeOf(Engine::Ref<EnemyScheme>& slot)
{
    if (!slot)
        InitSchemes();
    return slot;
}
