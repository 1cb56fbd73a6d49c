#include "Game/Gameplay/ActorComponents/Player/PlayerBrain.h"

#include "Engine/Core/Time.h"
#include "Engine/Input/Input.h"
#include "Engine/Scene/Object.h"
#include "Game/Gameplay/ActorComponents/ActorPicker.h"
#include "Game/Gameplay/ActorComponents/ItemUser.h"
#include "Game/Gameplay/ActorComponents/Player/CatModel.h"
#include "Game/Gameplay/ActorComponents/Player/PlayerCamera.h"
#include "Game/Gameplay/ActorComponents/Player/PlayerCombat.h"
#include "Game/Gameplay/ActorComponents/Player/PlayerEating.h"
#include "Game/Gameplay/ActorComponents/Player/PlayerExperienceController.h"
#include "Game/Gameplay/ActorComponents/Player/PlayerFamilyController.h"
#include "Game/Gameplay/ActorComponents/Player/PlayerFarmResident.h"
#include "Game/Gameplay/ActorComponents/Player/PlayerGraphic.h"
#include "Game/Gameplay/ActorComponents/Player/PlayerIdleController.h"
#include "Game/Gameplay/ActorComponents/Player/PlayerMovement.h"
#include "Game/Gameplay/ActorComponents/Player/PlayerPlanter.h"
#include "Game/Gameplay/ActorComponents/Player/PlayerSleepController.h"
#include "Game/Kestrum/Input.h"

void PlayerBrain::Describe(Engine::TypeBuilder<PlayerBrain>& type)
{
    type.Field("attackKey", &PlayerBrain::attackKey);
    type.Field("eatKey", &PlayerBrain::eatKey);
    type.Field("drinkKey", &PlayerBrain::drinkKey);
    type.Field("pickOrDropKey", &PlayerBrain::pickOrDropKey);
    type.Field("model", &PlayerBrain::model);
    type.Field("playerGraphic", &PlayerBrain::playerGraphic);
    type.Field("playerCenter", &PlayerBrain::playerCenter);
    type.Field("superBonusPickTransform", &PlayerBrain::superBonusPickTransform);
    type.Field("playerHead", &PlayerBrain::playerHead);
    type.Property("IsCommandExecuting", &PlayerBrain::IsCommandExecuting, nullptr);
}

void PlayerBrain::Initialize()
{
    Engine::Object& root = Object();
    playerCombat = root.GetComponent<::PlayerCombat>();
    playerMovement = root.GetComponent<::PlayerMovement>();
    playerEating = root.GetComponent<::PlayerEating>();
    playerPicker = root.GetComponent<ActorPicker>();
    playerFamilyController = root.GetComponent<::PlayerFamilyController>();
    playerExperienceController = root.GetComponent<::PlayerExperienceController>();
    playerPlanter = root.GetComponent<::PlayerPlanter>();
    playerFarmResident = root.GetComponent<::PlayerFarmResident>();
    playerCamera = root.GetComponentInChildren<::PlayerCamera>(true);
    playerSleepController = root.GetComponent<::PlayerSleepController>();
    playerIdleController = root.GetComponent<::PlayerIdleController>();
    itemUser = root.GetComponent<::ItemUser>();

    Kestrum::Input::jumpPressedEvent.Add(this, &PlayerBrain::OnJumpPressed);
    Kestrum::Input::attackPressedEvent.Add(this, &PlayerBrain::OnAttackPressed);
    Kestrum::Input::invisibilityPressedEvent.Add(this, &PlayerBrain::OnInvisibilityPressed);
    Kestrum::Input::eatPressedEvent.Add(this, &PlayerBrain::OnEatPressed);
    Kestrum::Input::drinkPressedEvent.Add(this, &PlayerBrain::OnDrinkPressed);
    Kestrum::Input::pickPressedEvent.Add(this, &PlayerBrain::OnPickPressed);
    Kestrum::Input::dropPressedEvent.Add(this, &PlayerBrain::OnDropPressed);
    Kestrum::Input::familyEatPressedEvent.Add(this, &PlayerBrain::OnFamilyEatPressed);
    Kestrum::Input::sleepButtonPressedEvent.Add(this, &PlayerBrain::OnSleepButtonPressed);
    playerCombat->changeLifeStateEvent.Add(this, &PlayerBrain::OnChangeLifeState);
    playerCombat->takeDamageEvent.Add(this, &PlayerBrain::OnTakeDamage);
    initialized = true;
}

void PlayerBrain::OnAttackPressed()
{
    if (!playerCombat->IsAttackAnimationPlaying())
        TryExecuteCommand(attackCommand);
}

bool PlayerBrain::IsAlive() const
{
    return playerCombat && playerCombat->CurLifeState() == ActorCombat::LifeState::Alive;
}

void PlayerBrain::TryExecuteCommand(CommandBase& command)
{
    if (&command == curCommand || !IsAlive() || playerMovement->IsFalling())
        return;
    if (curCommand && curCommand->IsExecuting() && !command.CanForceRun()) {
        if (!HasAny(command.CancelMask(), curCommand->CommandId()))
            return;
        CancelCommand();
    }
    beforeStartCommandEvent.Raise(&command);
    command.Execute();
    startCommandEvent.Raise(&command);
    if (command.IsExecuting())
        curCommand = &command;
}

void PlayerBrain::CancelCommand()
{
    if (!curCommand)
        return;
    endCommandEvent.Raise(curCommand);
    curCommand->Cancel();
}

void PlayerBrain::OnChangeLifeState(ActorCombat::LifeState)
{
    if (IsCommandExecuting())
        CancelCommand();
}

void PlayerBrain::OnTakeDamage(ActorCombat::TakeDamageType takeDamageType, float, Engine::Ref<ActorCombat>)
{
    if (IsCommandExecuting() && takeDamageType == ActorCombat::TakeDamageType::AttackedByEnemy)
        CancelCommand();
}

void PlayerBrain::OnFrame()
{
    if (!initialized || !IsAlive() || Engine::Time::Delta() == 0)
        return;
    ReadKeys();
    if (sleepCommand.ReadyToAutoSleep())
        TryExecuteCommand(sleepCommand);
    if (IsCommandExecuting()) {
        playerMovement->CalculateMove(0);
        if (curCommand == &sleepCommand)
            playerMovement->Rotate(0.0f);
    } else {
        playerMovement->CalculateMove(Kestrum::Input::VertAxis());
        playerMovement->Rotate(Kestrum::Input::HorAxis());
    }
    if (curCommand && !curCommand->IsExecuting()) {
        endCommandEvent.Raise(curCommand);
        curCommand = nullptr;
    }
}

void PlayerBrain::ReadKeys()
{
    if (Engine::Input::GetKeyDown(attackKey))
        TryExecuteCommand(attackCommand);
    if (Engine::Input::GetKeyDown(Engine::KeyCode::Space) && !playerCombat->IsAttackAnimationPlaying())
        TryExecuteCommand(jumpCommand);
    if (Engine::Input::GetKeyDown(eatKey) && playerEating->HaveEatableNearFood())
        TryExecuteCommand(eatCommand);
    if (Engine::Input::GetKeyDown(drinkKey) && playerEating->CanDrink())
        TryExecuteCommand(drinkCommand);
    if (Engine::Input::GetKeyDown(pickOrDropKey)) {
        if (playerPicker->HavePickedItem())
            TryExecuteCommand(dropCommand);
        else if (playerPicker->HavePickableItems())
            TryExecuteCommand(pickCommand);
    }
}
