/*
 * Ties a fixed goal of 1 to the event raised for new family members, which it listens to only
 * between OnStart and OnEnd.
 */
#pragma once

#include "Game/Gameplay/Spawners/Quest/Quest.h"
#include "Game/System/Managers/FamilyManager.h"

/// Take a spouse, once the cat is old enough.
class GetSpouseQuest final : public Quest {
public:
    static void Describe(Engine::TypeBuilder<GetSpouseQuest>& type) { type.Base<Quest>(); }

    bool CanStart() override;
    float CalculateMaxProgress() override { return 1; }

protected:
    void OnStart() override;
    void OnEnd() override;

private:
    void OnAddFamilyMember(FamilyManager::FamilyMemberData& member);
};
