/*
 * Chooses between agent-driven and manual movement by the distance to the target and announces
 * each change through an event. The timed update does the base's work first and then this check.
 * The check itself does not depend on the enemy's state, unlike the timer condition, which holds
 * only on patrol.
 */
#include "Game/Gameplay/ActorComponents/Enemy/EnemyProcessingSwitch.h"

#include "Game/Gameplay/ActorComponents/Enemy/EnemyController.h"
#include "Game/Gameplay/ActorComponents/Enemy/EnemyModel.h"

void EnemyProcessingSwitch::Describe(Engine::TypeBuilder<EnemyProcessingSwitch>& type)
{
    type.Base<ProcessingSwitch>();
    type.Enum<MoveModeState>("MoveModeState",
        {{MoveModeState::None, "None"}, {MoveModeState::NavAgentMode, "NavAgentMode"},
            {MoveModeState::ManualMode, "ManualMode"}});
    type.Field("enemyModel", &EnemyProcessingSwitch::enemyModel);
    type.Field("distanceToSwitchMoveMode", &EnemyProcessingSwitch::distanceToSwitchMoveMode);
    type.Property("curState", &EnemyProcessingSwitch::CurState, nullptr);
    type.Property("OnNavAgentMoveModeDistance", &EnemyProcessingSwitch::OnNavAgentMoveModeDistance, nullptr);
}

Engine::Ref<::EnemyController> EnemyProcessingSwitch::EnemyController() const
{
    return enemyModel ? enemyModel->EnemyController() : Engine::Ref<::EnemyController>();
}

void EnemyProcessingSwitch::CheckSwitchMoveMode()
{
    // Both sides are squared, so no square root is needed: a switch distance of 20 gives a limit
    // of 400, and exactly 400 already counts as far. A switch distance of 0 always gives manual
    // mode.
    onNavAgentMoveModeDistance = SqrDistanceToTarget() < distanceToSwitchMoveMode * distanceToSwitchMoveMode;
    const MoveModeState wanted = onNavAgentMoveModeDistance ? MoveModeState::NavAgentMode : MoveModeState::ManualMode;
    if (curState == wanted)
        return;
    // Stored before the event, so a listener that reads the state sees the new one. As the state
    // starts at None, the first check always fires.
    curState = wanted;
    switchMoveModeEvent(onNavAgentMoveModeDistance);
}

void EnemyProcessingSwitch::UpdateByTime()
{
    ProcessingSwitch::UpdateByTime();
    CheckSwitchMoveMode();
}

bool EnemyProcessingSwitch::NeedUpdateProcessingStateByTimer()
{
    const Engine::Ref<::EnemyController> controller = EnemyController();
    return controller && controller->CurState() == EnemyController::State::Patrol;
}
