/*
 * Lets a clew be picked up once: it flies to the cat with growing speed, is recorded as picked and
 * disappears. Spawn supplies the spawn point that leads to the record, so it has to come before
 * Pick. Pick starts the Flying routine, which marks the record, raises pickEvent, runs the unspawn
 * callback and destroys the object. Remove ends the clew without marking it or raising the event.
 */
#include "Game/Gameplay/Spawners/Clew/Clew.h"

#include <algorithm>

#include "Engine/Core/Time.h"
#include "Engine/Math/MathUtils.h"
#include "Engine/Scene/Transform.h"
#include "Game/Gameplay/ActorComponents/Player/PlayerBrain.h"
#include "Game/Gameplay/Spawners/Clew/ClewSpawnPoint.h"
#include "Game/Gameplay/Spawners/Coin/CoinSpawner.h"
#include "Game/Gameplay/Spawners/PlayerSpawner/PlayerSpawner.h"
#include "Game/Kestrum/Other/ProcessingSwitch/ProcessingSwitch.h"

void Clew::Describe(Engine::TypeBuilder<Clew>& type)
{
    type.Property("Id", &Clew::Id, nullptr);
    type.Property("IsPicking", &Clew::IsPicking, nullptr);
}

void Clew::Spawn(Callback unspawnCallback_, Engine::Ref<ClewSpawnPoint> spawnPoint_)
{
    unspawnCallback = std::move(unspawnCallback_);
    spawnPoint = spawnPoint_;
    processingSwitch = GetComponent<::ProcessingSwitch>();
}

std::shared_ptr<ClewManager::Data> Clew::ClewData()
{
    // Retried on each call until a record is found, then cached.
    if (!_clewData && spawnPoint)
        if (Engine::Ref<ClewManager> manager = ClewManager::Instance())
            _clewData = manager->GetClewData(spawnPoint->Id());
    return _clewData;
}

int Clew::Id() const { return spawnPoint ? spawnPoint->Id() : -1; }

bool Clew::OnProcessingDistance() const { return processingSwitch && processingSwitch->OnProcessingDistance(); }

void Clew::Pick()
{
    if (isPicking || !Object().ActiveInHierarchy())
        return;
    const std::shared_ptr<ClewManager::Data> record = ClewData();
    if (!record || record->isPicked)
        return;
    // Set before the routine starts, because Flying clears it at the end. If Flying finishes
    // inside StartRoutine, the flag is false again and the handle of a finished routine is not
    // kept.
    isPicking = true;
    Engine::RoutineHandle started = StartRoutine(Flying());
    if (isPicking)
        flyingCor = started;
}

Engine::Routine Clew::Flying()
{
    const Engine::Ref<CoinSpawner> spawner = CoinSpawner::Instance();
    const float acceleration = spawner ? spawner->CoinPickAcceleration() : CoinSpawner::defaultPickAcceleration;
    const float completeDistance
        = spawner ? spawner->CoinCompletePickDistance() : CoinSpawner::defaultCompletePickDistance;
    const float startDistance = spawner ? spawner->CoinStartPickDistance() : CoinSpawner::defaultStartPickDistance;
    const bool scaleOnPick = spawner && spawner->ScaleOnPick();
    const float endScale = spawner ? spawner->PickEndScale() : CoinSpawner::defaultPickEndScale;
    float speed = spawner ? spawner->CoinPickStartSpeed() : CoinSpawner::defaultPickStartSpeed;
    while (true) {
        const float delta = Engine::Time::Delta();
        // Speed rises before the step is taken: speed 2, acceleration 10 and delta 0.1 give speed
        // 3 and a step of 0.3.
        speed += delta * acceleration;
        const float step = speed * delta;
        const Engine::Ref<PlayerBrain> cat = PlayerSpawner::PlayerInstance();
        Engine::Ref<Engine::Transform> centre = cat ? cat->PlayerCenter() : Engine::Ref<Engine::Transform>();
        if (!centre && cat)
            centre = Engine::Ref<Engine::Transform>(&cat->Transform());
        if (centre) {
            const Engine::Vector3 v = centre->Position() - Position();
            const float length = v.Magnitude();
            // Counting the step as reach prevents overshooting: with a complete distance of 0.2
            // and a step of 0.3, a clew 0.25 away has arrived.
            if (length <= std::max(completeDistance, step))
                break;
            SetPosition(Position() + v.Normalized() * step);
            if (scaleOnPick) {
                const float range = startDistance - completeDistance;
                const float t = range != 0 ? Engine::Clamp01((length - completeDistance) / range) : 0.0f;
                const float current = Transform().LocalScale().x;
                // Shrinks with the remaining distance: start 3, complete 1 and length 2 give t =
                // 0.5, and an end scale of 0.4 gives 0.7. The current scale is the upper bound, so
                // the clew does not grow back if the cat runs away. The inner minimum keeps the
                // bounds in the order std::clamp requires.
                const float scale = std::clamp(endScale + t * (1 - endScale), std::min(endScale, current), current);
                Transform().SetLocalScale({scale, scale, scale});
            }
        }
        co_await Engine::NextFrame();
    }
    isPicking = false;
    flyingCor = {};
    // Recorded before the event, so listeners already see the clew as picked.
    if (const std::shared_ptr<ClewManager::Data> record = ClewData())
        record->isPicked = true;
    pickEvent.Raise();
    RunUnspawnCallback();
    Engine::Destroy(&Object());
}

void Clew::Remove()
{
    // Stopped first, so the flight cannot go on to mark the record.
    StopRoutine(flyingCor);
    flyingCor = {};
    isPicking = false;
    RunUnspawnCallback();
    Engine::Destroy(&Object());
}

void Clew::RunUnspawnCallback()
{
    if (!unspawnCallback)
        return;
    // Emptied before the call, so a callback that leads back here finds nothing to run a second
    // time.
    Callback callback = std::move(unspawnCallback);
    unspawnCallback = nullptr;
    callback();
}
