#include "Game/Gameplay/ActorComponents/PotentialSpouseController.h"

#include "Engine/Scene/Object.h"

void PotentialSpouseController::Describe(Engine::TypeBuilder<PotentialSpouseController>& type)
{
    type.Property(
        "IsPlayerNear", &PotentialSpouseController::IsPlayerNear, &PotentialSpouseController::SetIsPlayerNear);
    type.Operation("Unspawn", &PotentialSpouseController::Unspawn);
}

void PotentialSpouseController::SetIsPlayerNear(bool value)
{
    if (_isPlayerNear == value)
        return;
    _isPlayerNear = value;
    switchPlayerNearEvent.Raise(value);
}

void PotentialSpouseController::Unspawn() { Engine::Destroy(&Object()); }
