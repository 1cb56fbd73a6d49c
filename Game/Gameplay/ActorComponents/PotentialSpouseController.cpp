#include "Game/Gameplay/ActorComponents/PotentialSpouseController.h"

#include "Engine/Scene/Object.h"

void PotentialSpouseController::Describe(Engine::TypeBuilder<PotentialSpouseController>& type)
{
    type.Property(
        "IsPlayerNear", &PotentialSpouseController::IsPlayerNear, &PotentialSpouseController::SetIsPlayerNear);
    type.Field("worldPanelOffset", &PotentialSpouseController::worldPanelOffset);
    type.Operation("Unspawn", &PotentialSpouseController::Unspawn);
}

void PotentialSpouseController::SetIsPlayerNear(bool value)
{
    if (_isPlayerNear == value)
        return;
    _isPlayerNear = value;
    switchPlayerNearEvent.Raise(value);
}

void PotentialSpouseController::OnCreate() { instances.push_back(this); }

void PotentialSpouseController::OnDestroy() { std::erase(instances, Engine::Ref<PotentialSpouseController>(this)); }

void PotentialSpouseController::Unspawn()
{
    unspawnEvent.Raise();
    Engine::Destroy(&Object());
}
