#pragma once

#include "Game/Gameplay/Spawners/Quest/Quest.h"

/// Feed the family until its shared satiety reaches a share of the family's maximum. Without a
/// family the share is not a number, so the quest cannot start.
class FeedFamilyQuest final : public Quest {
public:
    static void Describe(Engine::TypeBuilder<FeedFamilyQuest>& type);

    bool CanStart() override;
    float CalculateMaxProgress() override { return neededSatietyPerc; }

protected:
    void OnStart() override;
    void OnEnd() override;

private:
    void OnFamilyChangeSatiety();

    float maxSatietyPercToStart = 35;
    float neededSatietyPerc = 80;
};
