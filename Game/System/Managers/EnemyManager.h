#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Ref.h"
#include "Game/System/Managers/ManagerBase.h"

class EnemyArchetype;
class EnemyCurrentScheme;

/// Enemy population limits and the enemy world's saved state: the living mini-bosses and boss, the
/// boss kill count and the kill counts that unlock mini-bosses.
class EnemyManager final : public ManagerBase<EnemyManager> {
public:
    /// Kills of one archetype's simple enemies since its last mini-boss.
    struct MinibossData {
        static void Describe(Engine::TypeBuilder<MinibossData>& type);

        MinibossData() = default;
        explicit MinibossData(Engine::Ref<EnemyArchetype> archetype);

        /// The archetype; a loaded record finds it again by name, and stays empty when none has it.
        Engine::Ref<EnemyArchetype> Archetype();

        std::string archetypeName;
        int simpleSchemeDeaths = 0;

    private:
        Engine::Ref<EnemyArchetype> archetype;
    };

    static void Describe(Engine::TypeBuilder<EnemyManager>& type);

    float HabitatPopulationCheckFrequency() const { return habitatPopulationCheckFrequency; }
    int MaxPopulationInHabitat() const { return maxPopulationInHabitat; }
    int MaxBossAssistantCount() const { return maxBossAssistantCount; }
    /// The record of the archetype, appended on the first lookup.
    std::shared_ptr<MinibossData> GetMinibossData(const Engine::Ref<EnemyArchetype>& enemyArchetype);

    std::vector<std::shared_ptr<EnemyCurrentScheme>> saveSchemes; ///< The living mini-bosses and boss.
    int killedBosses = 0;
    std::vector<std::shared_ptr<MinibossData>> minibossesData;

protected:
    void OnInit() override { }

private:
    float habitatPopulationCheckFrequency = 10;
    int maxPopulationInHabitat = 3;
    int maxBossAssistantCount = 2;
};
