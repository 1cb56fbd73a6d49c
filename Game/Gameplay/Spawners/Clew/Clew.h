#pragma once

#include <functional>
#include <memory>

#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Routine.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Scene/Behaviour.h"
#include "Game/System/Managers/ClewManager.h"

class ClewSpawnPoint;
class ProcessingSwitch;

/// A ball of yarn hidden in the world, found once for good. Picked, it flies to the cat's centre
/// with the coins' motion, marks its point's saved record picked, announces the pick and goes.
class Clew final : public Engine::Behaviour {
public:
    using Callback = std::function<void()>;

    static void Describe(Engine::TypeBuilder<Clew>& type);

    /// A clew has been picked; its record is already marked.
    static inline Engine::Event<> pickEvent;

    void Spawn(Callback unspawnCallback, Engine::Ref<ClewSpawnPoint> spawnPoint);
    /// Starts the flight unless one runs or the record is already picked.
    void Pick();
    /// Takes the clew out of the world without a pick, as when a load found it picked.
    void Remove();

    /// The spawn point's record, looked up once and again after ResetClewData.
    std::shared_ptr<ClewManager::Data> ClewData();
    void ResetClewData() { _clewData.reset(); }
    int Id() const;
    bool OnProcessingDistance() const;
    /// The flight runs; true from its first step on.
    bool IsPicking() const { return isPicking; }
    Engine::Vector3 Position() const { return Transform().Position(); }
    void SetPosition(Engine::Vector3 value) { Transform().SetPosition(value); }
    Engine::Ref<ClewSpawnPoint> SpawnPoint() const { return spawnPoint; }

private:
    Engine::Routine Flying();
    void RunUnspawnCallback();

    Engine::Ref<::ProcessingSwitch> processingSwitch;
    Engine::Ref<ClewSpawnPoint> spawnPoint;
    std::shared_ptr<ClewManager::Data> _clewData;
    Engine::RoutineHandle flyingCor;
    Callback unspawnCallback;
    bool isPicking = false;
};
