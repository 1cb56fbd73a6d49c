/*
 * Fixes the goal at 1 and adds 1 for each pick event, so the first clew picked during a run fills
 * the progress.
 */
#pragma once

#include "Game/Gameplay/Spawners/Quest/Quest.h"

/// Find one clew, while some are still hidden.
class FindClewQuest final : public Quest {
public:
    static void Describe(Engine::TypeBuilder<FindClewQuest>& type) { type.Base<Quest>(); }

    bool CanStart() override;
    float CalculateMaxProgress() override { return 1; }

protected:
    void OnStart() override;
    void OnEnd() override;

private:
    void OnClewPick() { SetCurProgress(CurProgress() + 1); }
};
