// What an enemy notices of the cat: sight, hearing and whether it can reach it.

#include <algorithm>

#include "Engine/Navigation/NavMesh.h"
#include "Engine/Navigation/NavMeshAgent.h"
#include "Engine/Scene/Transform.h"
#include "Game/Gameplay/ActorComponents/Enemy/EnemyController.h"
#include "Game/Gameplay/ActorComponents/Enemy/EnemyModel.h"
#include "Game/Gameplay/ActorComponents/Player/PlayerCombat.h"
#include "Game/Kestrum/Utils/NavMeshUtils.h"

namespace {

// Ranges and view angles are measured on the ground plane. The height difference is tested apart,
// against ViewHeight.
Engine::Vector3 Horizontal(Engine::Vector3 v) { return {v.x, 0, v.z}; }

} // namespace

// The order of the tests sets their priority. A cat that can't be heard gives 0 in every state,
// and Escape wins over returnFromPursuit. Stamina matters only in Pursuit and Attack, where
// running out drops the radius from hearingMaximum to HearingMinimum().
float EnemyController::HearingRadius() const
{
    const Engine::Ref<PlayerCombat> cat = PlayerCombatOfCat();
    if (cat && !cat->IsHearable())
        return 0;
    if (curState == State::Escape)
        return hearingMaximum;
    if (returnFromPursuit)
        return HearingMinimum();
    if (curState != State::Pursuit && curState != State::Attack)
        return hearing;
    return curStamina > 0 ? hearingMaximum : HearingMinimum();
}

float EnemyController::ViewDistance() const
{
    // With a distance of 0, IsPlayerVisible rejects a cat at any horizontal offset, so sight
    // doesn't restart a chase that was just given up.
    if (returnFromPursuit)
        return 0;
    const Engine::Ref<PlayerCombat> cat = PlayerCombatOfCat();
    const float sight = cat && cat->IsInvisibilityActive() ? viewStealthDistance : viewDistance;
    // Sight never falls short of hearing: a sight of 8 with a hearing radius of 12 gives 12. For a
    // cat that can't be heard the radius is 0 and sight alone counts.
    return std::max(sight, HearingRadius());
}

float EnemyController::ViewHeight() const
{
    const Engine::Ref<PlayerCombat> cat = PlayerCombatOfCat();
    return cat && cat->IsInvisibilityActive() ? viewStealthHeight : viewHeight;
}

float EnemyController::ViewAngle() const
{
    const Engine::Ref<PlayerCombat> cat = PlayerCombatOfCat();
    return cat && cat->IsInvisibilityActive() ? viewStealthAngle : viewAngle;
}

bool EnemyController::IsPlayerVisible() const
{
    const Engine::Ref<PlayerCombat> cat = PlayerCombatOfCat();
    if (!cat || cat->CurLifeState() != ActorCombat::LifeState::Alive || !enemyModel)
        return false;
    const Engine::Vector3 model = ModelPosition();
    const Engine::Vector3 target = PlayerTransform()->Position();
    if (target.y - model.y > ViewHeight())
        return false;
    const Engine::Vector3 toCat = Horizontal(target - model);
    const float distance = ViewDistance();
    if (toCat.SqrMagnitude() > distance * distance)
        return false;
    // ViewAngle spans the whole cone, so 120 accepts a cat up to 60 degrees to either side of
    // forward.
    return Engine::Vector3::Angle(Horizontal(ModelTransform()->Forward()), toCat) <= ViewAngle() / 2;
}

bool EnemyController::IsPlayerHeard() const
{
    const Engine::Ref<PlayerCombat> cat = PlayerCombatOfCat();
    if (!cat || cat->CurLifeState() != ActorCombat::LifeState::Alive || !enemyModel)
        return false;
    const Engine::Vector3 model = ModelPosition();
    const Engine::Vector3 target = PlayerTransform()->Position();
    // Only a cat too far above is ruled out; one below passes whatever the drop. IsHearable is
    // tested here as well because a radius of 0 would still accept a cat at zero horizontal
    // distance.
    if (target.y - model.y > ViewHeight() || !cat->IsHearable())
        return false;
    const float radius = HearingRadius();
    return Horizontal(target - model).SqrMagnitude() <= radius * radius;
}

bool EnemyController::CanReachPlayerPosition(Engine::Vector3 sourcePos) const
{
    if (!PlayerTransform())
        return false;
    Engine::NavMeshHit hit;
    if (!Kestrum::NavMeshUtils::SamplePositionIterative(
            PlayerTransform()->Position(), hit, 2, 100, 10, Engine::NavMesh::AllAreas))
        return false;
    Engine::NavMeshPath path;
    Engine::NavMesh::CalculatePath(sourcePos, hit.position, Engine::NavMesh::AllAreas, path);
    // A path that leads only part of the way counts as unreachable.
    return path.Status() == Engine::NavMeshPathStatus::PathComplete;
}

EnemyController::PatrolData::PatrolData(EnemyController& owner)
    : enemyController(&owner)
{
    canReachPlayer = Compute();
}

bool EnemyController::PatrolData::IsNeedRotateToPlayer() const
{
    return enemyController->isPlayerHeard && canReachPlayer;
}

// A path is worked out only for a cat that is heard, or that is seen while it can't be heard.
// Seeing a hearable cat without hearing it gives false.
bool EnemyController::PatrolData::Compute() const
{
    EnemyController& owner = *enemyController;
    if (!owner.myAgent || !owner.myAgent->Enabled())
        return false;
    const Engine::Ref<PlayerCombat> cat = owner.PlayerCombatOfCat();
    const bool stealthSeen = cat && !cat->IsHearable() && owner.IsPlayerVisible();
    if (owner.isPlayerHeard || stealthSeen)
        return owner.CanReachPlayerPosition(owner.myAgent->Transform().Position());
    return false;
}

void EnemyController::PatrolData::Update(float deltaTime)
{
    if (deltaTime == 0)
        return;
    // The answer is cached between recalculations, so CanReachPlayer may lag behind a change in
    // isPlayerHeard.
    recalcReachPlayerTimer -= deltaTime;
    if (recalcReachPlayerTimer <= 0) {
        recalcReachPlayerTimer = recalcReachPlayerFrequency;
        canReachPlayer = Compute();
    }
}
