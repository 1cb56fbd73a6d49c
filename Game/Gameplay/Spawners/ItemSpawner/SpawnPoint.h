#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Scene/Behaviour.h"
#include "Game/Gameplay/Items/ItemId.h"
#include "Game/Kestrum/Other/Spawn/ISpawnPoint.h"

/// A place where the item spawner puts one food of one kind. Its first child is a marker shown
/// only while editing the map.
class SpawnPoint final : public Engine::Behaviour, public Kestrum::Spawn::ISpawnPoint {
public:
    static inline Engine::Event<SpawnPoint*> freeEvent;
    static inline Engine::Event<SpawnPoint*> occupyEvent;

    static void Describe(Engine::TypeBuilder<SpawnPoint>& type);

    ::ItemId ItemId() const { return itemId; }
    Engine::Vector3 GetPosition() const override;
    bool IsBusy() const override { return isBusy; }
    /// On a change only: a point that becomes busy records the game time and raises occupyEvent, one
    /// that becomes free raises freeEvent.
    void SetIsBusy(bool value);
    /// The game time at which the point was last occupied.
    float FreeTime() const override { return freeTime; }

private:
    void OnCreate() override;

    ::ItemId itemId = ::ItemId::None;
    bool isBusy = false;
    float freeTime = 0;
};
