#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Game/Kestrum/Other/ProcessingSwitch/ProcessingSwitch.h"

class EnemyController;
class EnemyModel;

/// An enemy model's distance switch. Besides showing the model near the camera it chooses the
/// move mode: the navigation agent near the camera, stepped movement far from it.
class EnemyProcessingSwitch final : public ProcessingSwitch {
public:
    enum class MoveModeState {
        None = 0,
        NavAgentMode = 1,
        ManualMode = 2,
    };

    static void Describe(Engine::TypeBuilder<EnemyProcessingSwitch>& type);

    Engine::Event<bool> switchMoveModeEvent;

    float distanceToSwitchMoveMode = 0; ///< Set at spawn from the enemy tuning.

    bool OnNavAgentMoveModeDistance() const { return onNavAgentMoveModeDistance; }
    MoveModeState CurState() const { return curState; }
    Engine::Ref<::EnemyController> EnemyController() const;
    void CheckSwitchMoveMode();
    void UpdateByTime() override;

protected:
    /// The camera distance is measured again only while the enemy patrols.
    bool NeedUpdateProcessingStateByTimer() override;

private:
    Engine::Ref<EnemyModel> enemyModel;
    MoveModeState curState = MoveModeState::None;
    bool onNavAgentMoveModeDistance = false;
};
