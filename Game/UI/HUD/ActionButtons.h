#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Engine/Core/Ref.h"
#include "Engine/Scene/Behaviour.h"
#include "Game/UI/Common/IInitializableUI.h"

namespace Engine {
class Button;
class CanvasGroup;
class Image;
class Text;
} // namespace Engine

class PlayerBrain;
class PlayerCombat;
class XORButtonsController;
class ActionButtonsController;

/// A member of an exclusive button group: of the members that want to show, the group shows the
/// one with the lowest priority number and hides the rest.
class XORButton : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeBuilder<XORButton>& type);

    virtual int Priority() const { return priority; }
    virtual bool WantToEnable() const = 0;
    /// Asks the group to choose again.
    void UpdateButtonState();

    int priority = 0;
    Engine::Ref<XORButtonsController> controller;
};

/// One place on screen that offers the one fitting action of its members.
class XORButtonsController final : public Engine::Behaviour, public IInitializableUI {
public:
    static void Describe(Engine::TypeBuilder<XORButtonsController>& type);

    void OnInitializeUI() override;
    void UpdateButtonsState();
    bool IsInited() const { return isInited; }

    std::vector<Engine::Ref<XORButton>> xorButtons;

private:
    bool isInited = false;
};

/// A member of the second group kind, which serves the farm-resident button.
class ActionButton : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeBuilder<ActionButton>& type);

    virtual int Priority() const { return priority; }
    virtual bool WantToEnable() const = 0;
    void UpdateButtonState();

    int priority = 0;
    Engine::Ref<ActionButtonsController> controller;
};

class ActionButtonsController final : public Engine::Behaviour, public IInitializableUI {
public:
    static void Describe(Engine::TypeBuilder<ActionButtonsController>& type);

    void OnInitializeUI() override;
    void UpdateButtonsState();
    bool IsInited() const { return isInited; }

    std::vector<Engine::Ref<ActionButton>> actionButtons;

private:
    bool isInited = false;
};

/// Attacks while held; in combat it takes the first place of its group.
class AttackButton final : public XORButton, public IInitializableUI {
public:
    static void Describe(Engine::TypeBuilder<AttackButton>& type);

    void OnInitializeUI() override;
    int Priority() const override;
    bool WantToEnable() const override { return true; }
    void PointerDown();
    void PointerUp();
    /// One attack, for a plain click binding.
    void Attack();
    bool AttackPressed() const { return attackPressed; }

    Engine::Ref<PlayerCombat> playerCombat;

private:
    void OnFrame() override;
    void OnDisable() override { attackPressed = false; }
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;
    void OnSpawnPlayer();

    bool attackPressed = false;
};

/// Shows that the cat is fighting; it has no press action.
class CombatStateIcon final : public XORButton, public IInitializableUI {
public:
    static void Describe(Engine::TypeBuilder<CombatStateIcon>& type) { type.Base<XORButton>(); }

    void OnInitializeUI() override;
    bool WantToEnable() const override;

private:
    void OnDestroy() override;
};

/// Keeps a button's state up to date with what the cat carries: from the cat's spawn on, every
/// change of its carried item refreshes the button. The handlers belong to the button.
class PickedItemWatch {
public:
    enum class SpawnHandler {
        Keep, ///< Follows every spawn of the cat.
        Drop  ///< Follows the first spawn only, then drops the spawn handler.
    };

    /// Runs refresh now (when a cat exists) and on every later change.
    void Start(const Engine::Subscriber& owner, std::function<void()> refresh, SpawnHandler spawnHandler);
    void Stop(const Engine::Subscriber& owner);

private:
    void Follow(const Engine::Subscriber& owner);

    Engine::Ref<PlayerBrain> subscribedPlayer;
    std::function<void()> refresh;
    SpawnHandler spawnHandler = SpawnHandler::Keep;
    Engine::EventConnection spawnConnection;
};

/// Feeds the family from the food near the cat.
class FamilyEatButton final : public XORButton, public IInitializableUI {
public:
    static void Describe(Engine::TypeBuilder<FamilyEatButton>& type);

    void OnInitializeUI() override;
    bool WantToEnable() const override;
    void FamilyEat();

private:
    void OnCreate() override;
    void OnDestroy() override;
    /// Runs at the UI set-up and at the first activation, whichever comes first subscribes.
    void SetUp();

    PickedItemWatch pickedItemWatch;
    int setUpCount = 0;
};

/// Hands the carried food to a farm resident that wants it.
class GiftButton final : public XORButton, public IInitializableUI {
public:
    static void Describe(Engine::TypeBuilder<GiftButton>& type);

    void OnInitializeUI() override;
    bool WantToEnable() const override;
    void GiveGift();

    Engine::Ref<Engine::Button> button;

private:
    void OnDestroy() override;

    PickedItemWatch pickedItemWatch;
};

/// Switches the cat's stealth; its picture tells which way a press goes.
class InvisibilityButton final : public XORButton {
public:
    static void Describe(Engine::TypeBuilder<InvisibilityButton>& type);

    bool WantToEnable() const override { return true; }
    void SwitchInvisibilityButton();

    std::string enableInvisibilitySprite;
    std::string disableInvisibilitySprite;
    Engine::Ref<Engine::Button> button;

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnSwitchInvisibility(bool state);
};

/// Asks the waiting candidate to join the family, then takes the candidate off the map.
class MakeSpouseButton final : public XORButton, public IInitializableUI {
public:
    static void Describe(Engine::TypeBuilder<MakeSpouseButton>& type);

    void OnInitializeUI() override;
    bool WantToEnable() const override;
    void TryMakeSpouse();

private:
    void OnDestroy() override;
};

/// Picks up what lies near the cat, or drops what it carries.
class PickDropButton final : public XORButton, public IInitializableUI {
public:
    static void Describe(Engine::TypeBuilder<PickDropButton>& type);

    void OnInitializeUI() override;
    bool WantToEnable() const override { return true; }
    void PickOrDrop();

    Engine::Ref<Engine::Button> button;
    std::string pickSprite;
    std::string dropSprite;

private:
    void OnDestroy() override;
    void SubscribeToPlayer();
    void OnUpdatePickableItems(bool haveNearPickableItem);
    void OnChangePickedItem(bool havePickedItem);
    void ShowSprite(const std::string& sprite);

    Engine::Ref<PlayerBrain> subscribedPlayer;
};

/// Plants the next bed near the cat; usable while the cat can pay for it.
class PlantButton final : public XORButton, public IInitializableUI {
public:
    static void Describe(Engine::TypeBuilder<PlantButton>& type);

    void OnInitializeUI() override;
    bool WantToEnable() const override;
    void Plant();
    void UpdateUsability();

    Engine::Ref<Engine::Button> button;

private:
    void OnDestroy() override;
};

/// Lies the cat down to sleep when it may.
class SleepButton final : public XORButton, public IInitializableUI {
public:
    static void Describe(Engine::TypeBuilder<SleepButton>& type)
    {
        type.Base<XORButton>();
        type.Operation("Sleep", &SleepButton::Sleep);
    }

    void OnInitializeUI() override;
    bool WantToEnable() const override;
    void Sleep();

private:
    void OnDestroy() override;
};

/// The farm-resident action in its own group.
class SatisfyFarmResidentButton final : public ActionButton, public IInitializableUI {
public:
    static void Describe(Engine::TypeBuilder<SatisfyFarmResidentButton>& type);

    void OnInitializeUI() override;
    bool WantToEnable() const override;
    void SatisfyFarmResident();

    Engine::Ref<Engine::Button> button;

private:
    void OnDestroy() override;

    PickedItemWatch pickedItemWatch;
};

/// Drinks from the water near the cat; it takes the eat button's place while the cat can drink.
class DrinkButton final : public Engine::Behaviour, public IInitializableUI {
public:
    static void Describe(Engine::TypeBuilder<DrinkButton>& type);

    void OnInitializeUI() override;
    void Drink();
    void UpdateButton();

    Engine::Ref<Engine::Button> button;

private:
    void OnDestroy() override;
    void SubscribeToPlayer();

    Engine::Ref<PlayerBrain> subscribedPlayer;
};

/// Eats the food near the cat; shown while the cat cannot drink.
class EatButton final : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeBuilder<EatButton>& type);

    void Eat();
    void UpdateButton();

    Engine::Ref<Engine::Button> button;

private:
    void OnCreate() override;
    void OnDestroy() override;
    void SubscribeToPlayer();
    void OnUpdateNearFood(bool haveEatableNearFood);

    Engine::Ref<PlayerBrain> subscribedPlayer;
};

class JumpButton final : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeBuilder<JumpButton>& type);
    void Jump();
};

/// Opens the map window with its sound.
class MapButton final : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeBuilder<MapButton>& type);
    void OpenMap();
};

/// Back to the menu: through the game's own way out in the game scene, else the menu window.
class MenuButton final : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeBuilder<MenuButton>& type);
    void OpenMainMenu();
};

/// Asks for a child; shown while the family has room for one, greyed out while the coins fall short.
class MakeChildButton final : public Engine::Behaviour, public IInitializableUI {
public:
    static void Describe(Engine::TypeBuilder<MakeChildButton>& type);

    void OnInitializeUI() override;
    void UpdateButtonState();
    void MakeChild();

    Engine::Ref<Engine::Button> makeChildButton;
    Engine::Ref<Engine::CanvasGroup> makeChildButtonCanvasGroup;
    float disableButtonAlpha = 0.5f;
    Engine::Ref<Engine::Text> costText;

private:
    void OnEnable() override;
    void OnDestroy() override;
    void ShowCost();
};
