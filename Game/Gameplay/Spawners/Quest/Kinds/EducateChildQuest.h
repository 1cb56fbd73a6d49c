#pragma once

#include "Game/Gameplay/Spawners/Quest/Quest.h"
#include "Game/System/Managers/FamilyManager.h"

/// Let the growing child gain a share of its stage's experience. Every run, completed or
/// cancelled, is followed by a pause kept in QuestManager, which counts down in play time.
class EducateChildQuest final : public Quest {
public:
    static void Describe(Engine::TypeBuilder<EducateChildQuest>& type);

    bool CanStart() override;
    float CalculateMaxProgress() override { return neededChildProgressPerc; }

protected:
    void OnStart() override;
    void OnEnd() override;

private:
    void OnFrame() override;
    void OnGotExperience(FamilyManager::FamilyMemberData& member, float experience, float experiencePercent);

    float questCooldownMin = 7.5f;
    float neededChildProgressPerc = 15;
};
