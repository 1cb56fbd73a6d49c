#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Engine/Input/KeyCode.h"
#include "Engine/Scene/Behaviour.h"
#include "Engine/Scene/Transform.h"
#include "Game/Gameplay/ActorComponents/ActorCombat.h"
#include "Game/Gameplay/ActorComponents/Player/Commands/FamilyEatCommand.h"
#include "Game/Gameplay/ActorComponents/Player/Commands/PlayerAttackCommand.h"
#include "Game/Gameplay/ActorComponents/Player/Commands/PlayerDrinkCommand.h"
#include "Game/Gameplay/ActorComponents/Player/Commands/PlayerDropCommand.h"
#include "Game/Gameplay/ActorComponents/Player/Commands/PlayerEatCommand.h"
#include "Game/Gameplay/ActorComponents/Player/Commands/PlayerInvisibilityCommand.h"
#include "Game/Gameplay/ActorComponents/Player/Commands/PlayerJumpCommand.h"
#include "Game/Gameplay/ActorComponents/Player/Commands/PlayerPickCommand.h"
#include "Game/Gameplay/ActorComponents/Player/Commands/PlayerSleepCommand.h"
#include "Game/Gameplay/ActorComponents/Player/IInitializablePlayerComponent.h"

class ActorPicker;
class CatModel;
class ItemUser;
class PlayerCamera;
class PlayerCombat;
class PlayerEating;
class PlayerExperienceController;
class PlayerFamilyController;
class PlayerFarmResident;
class PlayerGraphic;
class PlayerIdleController;
class PlayerMovement;
class PlayerPlanter;
class PlayerSleepController;

/// The cat's root component: the directory of its components, and the gate through which input
/// becomes commands, with one long-running command at a time.
class PlayerBrain final : public Engine::Behaviour, public IInitializablePlayerComponent {
public:
    using StartCommandDelegate = void(CommandBase* command);

    static void Describe(Engine::TypeBuilder<PlayerBrain>& type);

    /// Right before a command that passed the gate executes.
    Engine::Event<CommandBase*> beforeStartCommandEvent;
    /// Right after it executed, whether or not it started to run.
    Engine::Event<CommandBase*> startCommandEvent;
    /// When the current command is cancelled, and when it is found no longer executing.
    Engine::Event<CommandBase*> endCommandEvent;

    void Initialize() override;

    /// Runs command when the gate lets it: a running command is cancelled first when command's mask
    /// holds it, unless command may run beside it.
    void TryExecuteCommand(CommandBase& command);
    void CancelCommand();
    bool IsCommandExecuting() const { return curCommand && curCommand->IsExecuting(); }
    CommandBase* CurCommand() const { return curCommand; }

    Engine::Ref<CatModel> Model() const { return model; }
    Engine::Ref<::PlayerGraphic> PlayerGraphic() const { return playerGraphic; }
    Engine::Ref<Engine::Transform> PlayerCenter() const { return playerCenter; }
    Engine::Ref<Engine::Transform> SuperBonusPickTransform() const { return superBonusPickTransform; }
    Engine::Ref<Engine::Transform> PlayerHead() const { return playerHead; }

    Engine::Ref<::PlayerCombat> PlayerCombat() const { return playerCombat; }
    Engine::Ref<::PlayerMovement> PlayerMovement() const { return playerMovement; }
    Engine::Ref<::PlayerEating> PlayerEating() const { return playerEating; }
    Engine::Ref<ActorPicker> PlayerPicker() const { return playerPicker; }
    Engine::Ref<::PlayerFamilyController> PlayerFamilyController() const { return playerFamilyController; }
    Engine::Ref<::PlayerExperienceController> PlayerExperienceController() const { return playerExperienceController; }
    Engine::Ref<::PlayerPlanter> PlayerPlanter() const { return playerPlanter; }
    Engine::Ref<::PlayerFarmResident> PlayerFarmResident() const { return playerFarmResident; }
    Engine::Ref<::PlayerCamera> PlayerCamera() const { return playerCamera; }
    Engine::Ref<::PlayerSleepController> PlayerSleepController() const { return playerSleepController; }
    Engine::Ref<::PlayerIdleController> PlayerIdleController() const { return playerIdleController; }
    Engine::Ref<::ItemUser> ItemUser() const { return itemUser; }

    PlayerJumpCommand& JumpCommand() { return jumpCommand; }
    PlayerEatCommand& EatCommand() { return eatCommand; }
    PlayerDrinkCommand& DrinkCommand() { return drinkCommand; }
    PlayerPickCommand& PickCommand() { return pickCommand; }
    PlayerDropCommand& DropCommand() { return dropCommand; }
    PlayerAttackCommand& AttackCommand() { return attackCommand; }
    PlayerInvisibilityCommand& InvisibilityCommand() { return invisibilityCommand; }
    PlayerSleepCommand& SleepCommand() { return sleepCommand; }
    FamilyEatCommand& FamilyEat() { return familyEatCommand; }

private:
    void OnFrame() override;
    void ReadKeys();
    bool IsAlive() const;
    void OnJumpPressed() { TryExecuteCommand(jumpCommand); }
    void OnAttackPressed();
    void OnInvisibilityPressed() { TryExecuteCommand(invisibilityCommand); }
    void OnEatPressed() { TryExecuteCommand(eatCommand); }
    void OnDrinkPressed() { TryExecuteCommand(drinkCommand); }
    void OnPickPressed() { TryExecuteCommand(pickCommand); }
    void OnDropPressed() { TryExecuteCommand(dropCommand); }
    void OnFamilyEatPressed() { TryExecuteCommand(familyEatCommand); }
    void OnSleepButtonPressed() { TryExecuteCommand(sleepCommand); }
    void OnChangeLifeState(ActorCombat::LifeState state);
    void OnTakeDamage(ActorCombat::TakeDamageType takeDamageType, float damage, Engine::Ref<ActorCombat> attacker);

    Engine::KeyCode attackKey = Engine::KeyCode::V;
    Engine::KeyCode eatKey = Engine::KeyCode::F;
    Engine::KeyCode drinkKey = Engine::KeyCode::G;
    Engine::KeyCode pickOrDropKey = Engine::KeyCode::E;
    Engine::Ref<CatModel> model;
    Engine::Ref<::PlayerGraphic> playerGraphic;
    Engine::Ref<Engine::Transform> playerCenter;            ///< Where coins, clews and vegetables fly to.
    Engine::Ref<Engine::Transform> superBonusPickTransform; ///< Where a picked super bonus stays.
    Engine::Ref<Engine::Transform> playerHead;              ///< Where the spouse candidate walks to.

    Engine::Ref<::PlayerCombat> playerCombat;
    Engine::Ref<::PlayerMovement> playerMovement;
    Engine::Ref<::PlayerEating> playerEating;
    Engine::Ref<ActorPicker> playerPicker;
    Engine::Ref<::PlayerFamilyController> playerFamilyController;
    Engine::Ref<::PlayerExperienceController> playerExperienceController;
    Engine::Ref<::PlayerPlanter> playerPlanter;
    Engine::Ref<::PlayerFarmResident> playerFarmResident;
    Engine::Ref<::PlayerCamera> playerCamera;
    Engine::Ref<::PlayerSleepController> playerSleepController;
    Engine::Ref<::PlayerIdleController> playerIdleController;
    Engine::Ref<::ItemUser> itemUser;

    PlayerEatCommand eatCommand;
    PlayerJumpCommand jumpCommand;
    PlayerDrinkCommand drinkCommand;
    PlayerPickCommand pickCommand;
    PlayerDropCommand dropCommand;
    PlayerAttackCommand attackCommand;
    PlayerInvisibilityCommand invisibilityCommand;
    PlayerSleepCommand sleepCommand;
    FamilyEatCommand familyEatCommand;
    CommandBase* curCommand = nullptr; ///< The long-running command that runs or has just run.
    bool initialized = false;
};
