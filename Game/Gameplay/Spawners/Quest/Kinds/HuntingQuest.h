#pragma once

#include <string>

#include "Engine/Core/Ref.h"
#include "Game/Gameplay/ActorComponents/ActorCombat.h"
#include "Game/Gameplay/Spawners/Quest/Quest.h"

class EnemyArchetype;

/// Kill a number of enemies of one archetype. The first hunt of an archetype asks for one kill;
/// the goal may grow by one per completed hunt of it, limited by the living population.
class HuntingQuest final : public Quest {
public:
    static void Describe(Engine::TypeBuilder<HuntingQuest>& type);

    int ProgressRandomVal1() const { return progressRandomVal1; }
    int ProgressRandomVal2() const { return progressRandomVal2; }
    const std::string& ArchetypeName() const { return archetypeName; }
    /// The first archetype of the enemy spawner with archetypeName; none when there is none.
    Engine::Ref<::EnemyArchetype> EnemyArchetype() const;
    /// Living enemies of the archetype; 0 without an enemy spawner.
    int EnemiesCount() const;

    bool CanStart() override;
    float CalculateMaxProgress() override;

protected:
    void OnStart() override;
    void OnEnd() override;

private:
    void OnKill(Engine::Ref<ActorCombat> killer, Engine::Ref<ActorCombat> target);

    int playerLevelMinimum = 3;
    int familyMembersCountMinimum = 0;
    float enemiesClampDiv = 1.5f;
    int progressRandomVal1 = 0;
    int progressRandomVal2 = 0;
    std::string archetypeName;
    mutable Engine::Ref<::EnemyArchetype> _enemyArchetype;
};
