#pragma once

#include "Game/Gameplay/Spawners/Quest/Quest.h"
#include "Game/System/Managers/FamilyManager.h"

/// Have a child, while the family has none yet. Running short of the child's price cancels it.
class MakeChildQuest final : public Quest {
public:
    static void Describe(Engine::TypeBuilder<MakeChildQuest>& type) { type.Base<Quest>(); }

    bool CanStart() override;
    float CalculateMaxProgress() override { return 1; }

protected:
    void OnStart() override;
    void OnEnd() override;

private:
    void OnFrame() override;
    void OnAddFamilyMember(FamilyManager::FamilyMemberData& member);
    void OnCoinsChange(int) { coinsTestDue = true; }

    /// The price is paid before the child joins, so a coin change is only tested on the next
    /// frame, when a child that was just bought has completed the quest.
    bool coinsTestDue = false;
};
