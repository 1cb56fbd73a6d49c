// A family member's fight beside the cat: stopping distances, the attack range and the Attack state.

#include <algorithm>
#include <memory>

#include "Engine/Core/Time.h"
#include "Engine/Navigation/NavMesh.h"
#include "Engine/Navigation/NavMeshAgent.h"
#include "Engine/Scene/Object.h"
#include "Engine/Scene/Transform.h"
#include "Game/Gameplay/ActorComponents/Enemy/EnemyController.h"
#include "Game/Gameplay/ActorComponents/Family/FamilyMemberCombat.h"
#include "Game/Gameplay/ActorComponents/Family/FamilyMemberController.h"
#include "Game/Kestrum/Utils/NavMeshUtils.h"
#include "Game/Kestrum/Utils/QuaternionUtils.h"
#include "Game/System/Managers/PlayerManager.h"

namespace {

using State = FamilyMemberController::State;

FamilyManager& Family() { return *FamilyManager::Instance(); }

bool Sample(Engine::Vector3 position, Engine::Vector3& found)
{
    Engine::NavMeshHit hit;
    if (!Kestrum::NavMeshUtils::SamplePositionIterative(position, hit, 2, 100, 4, Engine::NavMesh::AllAreas))
        return false;
    found = hit.position;
    return true;
}

Engine::Vector3 Horizontal(Engine::Vector3 v) { return {v.x, 0, v.z}; }

/// The agent of the enemy behind a fighter, found on its controller or near the fighter itself.
Engine::Ref<Engine::NavMeshAgent> TargetAgent(const ActorCombat& target, const Engine::Ref<EnemyController>& enemy)
{
    if (enemy && enemy->NavAgent())
        return enemy->NavAgent();
    if (const Engine::Ref<Engine::NavMeshAgent> agent = target.GetComponentInParent<Engine::NavMeshAgent>())
        return agent;
    return target.GetComponentInChildren<Engine::NavMeshAgent>();
}

} // namespace

void FamilyMemberController::UpdateAttackStoppingDistanceAndRange()
{
    if (!navAgent || !familyMemberData)
        return;
    switch (curState) {
    case State::Following:
        navAgent->SetStoppingDistance(navAgent->AutoBraking() ? navAgent->Radius() * 2 : 0);
        break;
    case State::WalkingAround:
        navAgent->SetStoppingDistance(
            navAgent->Radius() + std::max(startNavAgentRadius, PlayerManager::Instance()->ObstacleValue()));
        break;
    case State::Attack: {
        const Engine::Ref<ActorCombat> target = AttackTarget();
        if (!target)
            break;
        const Engine::Ref<Engine::NavMeshAgent> targetAgent = TargetAgent(*target, AttackTargetController());
        const float sum = navAgent->Radius() + (targetAgent ? targetAgent->Radius() : 0.0f);
        float range = Family().AttackRange() * FamilyMemberParams().ModelScalePerc() / 100;
        if (range < sum)
            range = sum + 0.1f;
        attackRange = range;
        navAgent->SetStoppingDistance(std::max((range + navAgent->Radius()) * 0.5f, sum));
        break;
    }
    default:
        break;
    }
}

Engine::Routine FamilyMemberController::Attack()
{
    UpdateAttackStoppingDistanceAndRange();
    const PlayerManager& cat = *PlayerManager::Instance();
    navAgent->SetSpeed(cat.SpeedMaximum());
    navAgent->SetAcceleration(Family().Acceleration());
    Engine::Ref<ActorCombat> remembered = AttackTarget();

    while (true) {
        const Engine::Ref<ActorCombat> target = AttackTarget();
        if (!target) {
            ChangeState(State::Following, Following());
            co_return;
        }
        if (target != remembered) {
            remembered = target;
            UpdateAttackStoppingDistanceAndRange();
        }
        const Engine::Vector3 position = Transform().Position();
        const Engine::Vector3 targetPos = target->Transform().Position();
        const float deltaTime = Engine::Time::Delta();

        if (Engine::Vector3::Distance(position, targetPos) > attackRange) {
            if (!navAgent->PathPending()) {
                const Engine::Ref<EnemyController> enemy = AttackTargetController();
                const float step = Family().PursuitDecceleration() * deltaTime;
                float speed = navAgent->Speed();
                Engine::Vector3 around = targetPos;
                if (enemy && enemy->CurState() == EnemyController::State::Escape) {
                    // A fleeing enemy is left to the cat: the member keeps near its own slot.
                    const Engine::Vector3 followPos = CurFollowPos();
                    speed += Engine::Vector3::Distance(position, followPos) <= Family().PursuitDistanceMaximum() ? -step
                                                                                                                 : step;
                    around = followPos;
                } else {
                    speed += step;
                }
                navAgent->SetSpeed(std::clamp(speed, 0.0f, std::max(cat.curSpeed, cat.SpeedMedium())));
                Engine::Vector3 destination;
                if (Sample(around, destination))
                    SetDestination(destination);
            }
            co_await Engine::NextFrame();
            continue;
        }

        ResetPath(true);
        const Engine::Vector3 facing = Horizontal(targetPos - position);
        if (!actorCombat || !actorCombat->IsAttackTime()) {
            co_await Engine::NextFrame();
            continue;
        }
        // Shared with the combat, which may call back after this routine has ended.
        const auto completed = std::make_shared<bool>(false);
        actorCombat->Attack(
            target, [completed] { *completed = true; }, false);
        // A blow the combat refused never reports its end.
        if (actorCombat->IsAttackTime())
            *completed = true;
        while (!*completed) {
            Engine::Transform& body = navAgent->Transform();
            const Engine::Quaternion turn = Kestrum::QuaternionUtils::GetRotation(
                Horizontal(body.Forward()), facing, navAgent->AngularSpeed() * Engine::Time::Delta());
            body.SetRotation(turn * body.Rotation());
            co_await Engine::NextFrame();
        }
        co_await Engine::NextFrame();
    }
}
