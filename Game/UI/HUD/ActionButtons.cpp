/*
 * Decides which action buttons are visible and usable, and turns presses into Kestrum input
 * events. Buttons derived from XORButton or ActionButton leave the choice to their controller: a
 * gameplay event makes them call UpdateButtonState, and the controller asks its members for
 * WantToEnable and Priority and leaves at most one showing. The drink, eat and make-child buttons
 * switch their own objects instead. Static events can be subscribed to at set-up, but events on
 * the cat itself need a spawned cat, so several buttons finish their wiring in a spawn handler.
 */
#include "Game/UI/HUD/ActionButtons.h"

#include <algorithm>

#include "Engine/Canvas/Button.h"
#include "Engine/Canvas/CanvasGroup.h"
#include "Engine/Canvas/Image.h"
#include "Engine/Canvas/Text.h"
#include "Engine/Scene/Object.h"
#include "Game/Gameplay/ActorComponents/ActorPicker.h"
#include "Game/Gameplay/ActorComponents/FarmResident/FarmResident.h"
#include "Game/Gameplay/ActorComponents/Player/PlayerBrain.h"
#include "Game/Gameplay/ActorComponents/Player/PlayerCombat.h"
#include "Game/Gameplay/ActorComponents/Player/PlayerEating.h"
#include "Game/Gameplay/ActorComponents/Player/PlayerFamilyController.h"
#include "Game/Gameplay/ActorComponents/Player/PlayerFarmResident.h"
#include "Game/Gameplay/ActorComponents/Player/PlayerPlanter.h"
#include "Game/Gameplay/ActorComponents/Player/PlayerSleepController.h"
#include "Game/Gameplay/ActorComponents/PotentialSpouseController.h"
#include "Game/Gameplay/Spawners/PlayerSpawner/PlayerSpawner.h"
#include "Game/Gameplay/Spawners/Spouse/SpouseSpawner.h"
#include "Game/Kestrum/Input.h"
#include "Game/System/Managers/FamilyManager.h"
#include "Game/System/Managers/PlayerManager.h"
#include "Game/System/Managers/Save/SaveManager.h"
#include "Game/System/Managers/UIManager.h"
#include "Game/System/SceneController.h"
#include "Game/UI/Windows/MapWindow.h"
#include "Game/UI/Windows/MenuWindow.h"

namespace {

// None until a cat has spawned, so callers test the result before using it.
Engine::Ref<PlayerBrain> Player() { return PlayerSpawner::PlayerInstance(); }

/// Shows the wanting member with the lowest priority (the earlier one among equals) and hides
/// every other member.
template<class Member> void ChooseMember(const std::vector<Engine::Ref<Member>>& members)
{
    Engine::Ref<Member> chosen;
    for (const Engine::Ref<Member>& member : members) {
        if (!member || !member->WantToEnable())
            continue;
        // The strict comparison keeps the earlier member on a tie: with priorities 2, 1 and 1 the
        // second member wins and the third does not replace it.
        if (!chosen || member->Priority() < chosen->Priority())
            chosen = member;
    }
    if (chosen)
        chosen->Object().SetActive(true);
    for (const Engine::Ref<Member>& member : members) {
        // When no member wants to show, chosen is none and this hides them all.
        if (member && member != chosen)
            member->Object().SetActive(false);
    }
}

void SetSprite(const Engine::Ref<Engine::Button>& button, const std::string& sprite)
{
    if (!button)
        return;
    // The picture sits on the button's icon, above its round face; a plain button shows it on itself.
    Engine::Ref<Engine::Image> image;
    for (const Engine::Ref<Engine::Image>& candidate : button->GetComponentsInChildren<Engine::Image>(true)) {
        // Compares objects by address to skip an image on the button itself; the first image on a
        // child object wins.
        if (&candidate->Object() != &button->Object()) {
            image = candidate;
            break;
        }
    }
    if (!image)
        image = button->GetComponent<Engine::Image>();
    if (image)
        image->SetSpriteName(sprite);
}

/// The gift and farm-resident buttons choose again when residents come near the cat or leave it,
/// when any resident's need changes and when the cat's carried item changes; the spawn handler
/// that starts following the cat runs once.
template<class Member> void FollowFarmResidentNeeds(Member& owner, PickedItemWatch& watch)
{
    // Subscribed under the owner's address, which is how UnfollowFarmResidentNeeds can remove the
    // lambdas without keeping a handle to them.
    PlayerFarmResident::updateNearFarmResidentsEvent.Add(&owner, [&owner] { owner.UpdateButtonState(); });
    FarmResident::changeNeedEvent.Add(&owner, [&owner](FarmResident&) { owner.UpdateButtonState(); });
    watch.Start(
        owner, [&owner] { owner.UpdateButtonState(); }, PickedItemWatch::SpawnHandler::Drop);
}

// The counterpart of FollowFarmResidentNeeds, called from the owner's OnDestroy. The lambdas hold
// a reference to the owner, so they must be gone before it is.
template<class Member> void UnfollowFarmResidentNeeds(Member& owner, PickedItemWatch& watch)
{
    PlayerFarmResident::updateNearFarmResidentsEvent.Remove(&owner);
    FarmResident::changeNeedEvent.Remove(&owner);
    watch.Stop(owner);
}

} // namespace

void XORButton::Describe(Engine::TypeBuilder<XORButton>& type)
{
    type.Field("priority", &XORButton::priority);
    type.Field("controller", &XORButton::controller);
    type.Operation("UpdateButtonState", &XORButton::UpdateButtonState);
}

// A button never weighs only itself: a change in one member can show or hide another, so the whole
// group is chosen again. Without a controller nothing happens.
void XORButton::UpdateButtonState()
{
    if (controller)
        controller->UpdateButtonsState();
}

void XORButtonsController::Describe(Engine::TypeBuilder<XORButtonsController>& type)
{
    type.Property("isInited", &XORButtonsController::IsInited, nullptr);
    type.Operation("UpdateButtonsState", &XORButtonsController::UpdateButtonsState);
}

void XORButtonsController::OnInitializeUI()
{
    // Inactive buttons are included, because a hidden member has to be able to win a later choice.
    xorButtons = GetComponentsInChildren<XORButton>(true);
    // Must be set before the call below, which otherwise returns without choosing.
    isInited = true;
    UpdateButtonsState();
}

void XORButtonsController::UpdateButtonsState()
{
    // Members may report changes before the controller has collected them; those calls are
    // ignored, and set-up makes the first choice itself.
    if (isInited)
        ChooseMember(xorButtons);
}

void ActionButton::Describe(Engine::TypeBuilder<ActionButton>& type)
{
    type.Field("priority", &ActionButton::priority);
    type.Field("controller", &ActionButton::controller);
    type.Operation("UpdateButtonState", &ActionButton::UpdateButtonState);
}

// Works as in XORButton, but for the separate group under ActionButtonsController, so a member of
// each group can be visible at the same time.
void ActionButton::UpdateButtonState()
{
    if (controller)
        controller->UpdateButtonsState();
}

void ActionButtonsController::Describe(Engine::TypeBuilder<ActionButtonsController>& type)
{
    type.Property("isInited", &ActionButtonsController::IsInited, nullptr);
    type.Operation("UpdateButtonsState", &ActionButtonsController::UpdateButtonsState);
}

void ActionButtonsController::OnInitializeUI()
{
    // Hidden members are collected too, for the same reason as in XORButtonsController.
    actionButtons = GetComponentsInChildren<ActionButton>(true);
    isInited = true;
    UpdateButtonsState();
}

void ActionButtonsController::UpdateButtonsState()
{
    if (isInited)
        ChooseMember(actionButtons);
}

// Attack.

void AttackButton::Describe(Engine::TypeBuilder<AttackButton>& type)
{
    type.Base<XORButton>();
    type.Property("attackPressed", &AttackButton::AttackPressed, nullptr);
    type.Operation("PointerDown", &AttackButton::PointerDown);
    type.Operation("PointerUp", &AttackButton::PointerUp);
    type.Operation("Attack", &AttackButton::Attack);
}

void AttackButton::OnInitializeUI()
{
    PlayerSpawner::spawnPlayerEvent.Add(this, &AttackButton::OnSpawnPlayer);
    // Combat changes what Priority returns, so the group has to be chosen again even though the
    // button's own wish to show may be the same.
    PlayerCombat::changeInCombatStateEvent.Add(this, [this](bool) { UpdateButtonState(); });
}

void AttackButton::OnDestroy()
{
    PlayerSpawner::spawnPlayerEvent.Remove(this);
    PlayerCombat::changeInCombatStateEvent.Remove(this);
}

void AttackButton::OnSpawnPlayer()
{
    // The combat component is kept from the latest spawn for Priority to read. If no cat is found,
    // the earlier handle stays.
    if (const Engine::Ref<PlayerBrain> player = Player())
        playerCombat = player->PlayerCombat();
    UpdateButtonState();
}

// Lower numbers win, so in combat the 0 puts this button ahead of any member with a positive
// priority. Out of combat, or before a cat is known, the configured priority applies.
int AttackButton::Priority() const { return playerCombat && playerCombat->InCombat() ? 0 : priority; }

// Holding is only recorded here. OnFrame then fires the attack input every frame until PointerUp,
// while Attack fires it once.
void AttackButton::PointerDown() { attackPressed = true; }

void AttackButton::PointerUp() { attackPressed = false; }

void AttackButton::Attack() { Kestrum::Input::FireAttackPressed(); }

void AttackButton::OnFrame()
{
    if (attackPressed)
        Kestrum::Input::FireAttackPressed();
}

void AttackButton::OnApplicationPause(bool paused)
{
    // The release may have happened while the application was paused, without PointerUp being
    // called, so a held press is forgotten on return. Otherwise the attack would keep repeating.
    if (!paused)
        attackPressed = false;
}

// The combat icon.

void CombatStateIcon::OnInitializeUI()
{
    // The new state passed by the event is not used; WantToEnable reads it from the cat when the
    // controller asks.
    PlayerCombat::changeInCombatStateEvent.Add(this, [this](bool) { UpdateButtonState(); });
}

void CombatStateIcon::OnDestroy() { PlayerCombat::changeInCombatStateEvent.Remove(this); }

bool CombatStateIcon::WantToEnable() const
{
    const Engine::Ref<PlayerBrain> player = Player();
    return player && player->PlayerCombat() && player->PlayerCombat()->InCombat();
}

// Family eat.

// What the cat carries.

void PickedItemWatch::Start(const Engine::Subscriber& owner, std::function<void()> refresh_, SpawnHandler spawnHandler_)
{
    refresh = std::move(refresh_);
    spawnHandler = spawnHandler_;
    // The connection is stored so that this one handler can be removed by itself. The lambda
    // refers to both the watch and the owner, so the owner must call Stop before either goes away.
    spawnConnection = PlayerSpawner::spawnPlayerEvent.Add(&owner, [this, &owner] {
        // Drop makes the handler take itself off at its first call, so later spawns no longer
        // reach Follow. With Keep, every spawn does.
        if (spawnHandler == SpawnHandler::Drop)
            PlayerSpawner::spawnPlayerEvent.Remove(spawnConnection);
        Follow(owner);
    });
    // A cat that spawned before Start is followed at once, since its spawn event has already
    // passed.
    if (PlayerSpawner::IsPlayerSpawned())
        Follow(owner);
}

void PickedItemWatch::Stop(const Engine::Subscriber& owner)
{
    PlayerSpawner::spawnPlayerEvent.Remove(spawnConnection);
    // The cat may already be gone, or may never have come, so the handle is tested before its
    // picker is used.
    if (subscribedPlayer && subscribedPlayer->PlayerPicker())
        subscribedPlayer->PlayerPicker()->changePickedItemEvent.Remove(&owner);
}

void PickedItemWatch::Follow(const Engine::Subscriber& owner)
{
    const Engine::Ref<PlayerBrain> player = PlayerSpawner::PlayerInstance();
    // Spawning can lead here twice for the same cat, first from Start and then from the handler.
    // The comparison prevents a second subscription, which would refresh twice for every change.
    if (player && player != subscribedPlayer) {
        subscribedPlayer = player;
        if (const Engine::Ref<ActorPicker> picker = player->PlayerPicker())
            picker->changePickedItemEvent.Add(&owner, [this](bool) { refresh(); });
    }
    // Runs even when the cat is unchanged or missing, so the owner is brought up to date after
    // every call.
    refresh();
}

void FamilyEatButton::Describe(Engine::TypeBuilder<FamilyEatButton>& type)
{
    type.Base<XORButton>();
    type.Operation("FamilyEat", &FamilyEatButton::FamilyEat);
}

void FamilyEatButton::OnInitializeUI() { SetUp(); }

// Either this or OnInitializeUI may come first. Both lead to SetUp, which subscribes on the first
// call only.
void FamilyEatButton::OnCreate() { SetUp(); }

void FamilyEatButton::SetUp()
{
    // The counter separates the two calls: at 1 the subscriptions below are made, and from 2 on
    // the button only hides and asks for a new choice.
    if (++setUpCount > 1) {
        // Set up a second time: it hides until its group has chosen again with the cat known.
        Object().SetActive(false);
        if (PlayerSpawner::IsPlayerSpawned())
            UpdateButtonState();
        return;
    }
    PlayerFamilyController::addFamilyMemberEvent.Add(
        this, [this](FamilyManager::FamilyMemberData&) { UpdateButtonState(); });
    PlayerEating::updateFamilyAvailableFoodEvent.Add(this, &FamilyEatButton::UpdateButtonState);
    // The watch's spawn handler also evaluates the group again once the cat exists.
    pickedItemWatch.Start(
        *this, [this] { UpdateButtonState(); }, PickedItemWatch::SpawnHandler::Keep);
}

void FamilyEatButton::OnDestroy()
{
    PlayerFamilyController::addFamilyMemberEvent.Remove(this);
    PlayerEating::updateFamilyAvailableFoodEvent.Remove(this);
    pickedItemWatch.Stop(*this);
}

bool FamilyEatButton::WantToEnable() const
{
    const Engine::Ref<PlayerBrain> player = Player();
    if (!player)
        return false;
    const Engine::Ref<PlayerFamilyController> family = player->PlayerFamilyController();
    const Engine::Ref<PlayerCombat> combat = player->PlayerCombat();
    // The family must be able to eat, and two combat situations then rule the button out: being in
    // combat, or being invisible with an enemy in the attack box. A cat without a combat component
    // passes both tests.
    if (!family || !family->CanEat())
        return false;
    if (combat && combat->InCombat())
        return false;
    return !(combat && combat->IsInvisibilityActive() && combat->HaveEnemyInAttackBox());
}

void FamilyEatButton::FamilyEat() { Kestrum::Input::FireFamilyEatPressed(); }

// Gift and the farm-resident button.

void GiftButton::Describe(Engine::TypeBuilder<GiftButton>& type)
{
    type.Base<XORButton>();
    type.Operation("GiveGift", &GiftButton::GiveGift);
}

void GiftButton::OnInitializeUI()
{
    button = GetComponentInChildren<Engine::Button>(true);
    FollowFarmResidentNeeds(*this, pickedItemWatch);
}

void GiftButton::OnDestroy() { UnfollowFarmResidentNeeds(*this, pickedItemWatch); }

// Asks the same question as SatisfyFarmResidentButton, and both fire the same input. They differ
// in the group they compete in.
bool GiftButton::WantToEnable() const
{
    const Engine::Ref<PlayerBrain> player = Player();
    return player && player->PlayerFarmResident() && player->PlayerFarmResident()->CanSatisfyFarmResident();
}

void GiftButton::GiveGift() { Kestrum::Input::FireSatisfyFarmResidentPressed(); }

void SatisfyFarmResidentButton::Describe(Engine::TypeBuilder<SatisfyFarmResidentButton>& type)
{
    type.Base<ActionButton>();
    type.Operation("SatisfyFarmResident", &SatisfyFarmResidentButton::SatisfyFarmResident);
}

void SatisfyFarmResidentButton::OnInitializeUI()
{
    button = GetComponentInChildren<Engine::Button>(true);
    // The same wiring as GiftButton, with this button's UpdateButtonState leading to the
    // ActionButtonsController.
    FollowFarmResidentNeeds(*this, pickedItemWatch);
}

void SatisfyFarmResidentButton::OnDestroy() { UnfollowFarmResidentNeeds(*this, pickedItemWatch); }

bool SatisfyFarmResidentButton::WantToEnable() const
{
    const Engine::Ref<PlayerBrain> player = Player();
    return player && player->PlayerFarmResident() && player->PlayerFarmResident()->CanSatisfyFarmResident();
}

void SatisfyFarmResidentButton::SatisfyFarmResident() { Kestrum::Input::FireSatisfyFarmResidentPressed(); }

// Stealth.

void InvisibilityButton::Describe(Engine::TypeBuilder<InvisibilityButton>& type)
{
    type.Base<XORButton>();
    type.Field("enableInvisibilitySprite", &InvisibilityButton::enableInvisibilitySprite);
    type.Field("disableInvisibilitySprite", &InvisibilityButton::disableInvisibilitySprite);
    type.Operation("SwitchInvisibilityButton", &InvisibilityButton::SwitchInvisibilityButton);
}

void InvisibilityButton::OnCreate()
{
    button = GetComponent<Engine::Button>();
    // Subscribed at creation rather than in OnInitializeUI; the handler changes only the picture
    // and leaves the choice of visible button alone.
    PlayerCombat::InvisibilityAbility::switchInvisibilityEvent.Add(this, &InvisibilityButton::OnSwitchInvisibility);
}

void InvisibilityButton::OnDestroy() { PlayerCombat::InvisibilityAbility::switchInvisibilityEvent.Remove(this); }

void InvisibilityButton::OnSwitchInvisibility(bool state)
{
    // The picture shows what the next press offers: once invisibility is on, the sprite for
    // disabling it appears, and the other way round.
    SetSprite(button, state ? disableInvisibilitySprite : enableInvisibilitySprite);
}

void InvisibilityButton::SwitchInvisibilityButton() { Kestrum::Input::FireInvisibilityPressed(); }

// Make spouse.

void MakeSpouseButton::Describe(Engine::TypeBuilder<MakeSpouseButton>& type)
{
    type.Base<XORButton>();
    type.Operation("TryMakeSpouse", &MakeSpouseButton::TryMakeSpouse);
}

void MakeSpouseButton::OnInitializeUI()
{
    PotentialSpouseController::switchPlayerNearEvent.Add(this, [this](bool) { UpdateButtonState(); });
    PlayerFamilyController::addFamilyMemberEvent.Add(this, [this](FamilyManager::FamilyMemberData& member) {
        // Other new family members are ignored here; only a new spouse triggers a new choice.
        if (member.role == FamilyManager::FamilyMemberRole::Spouse)
            UpdateButtonState();
    });
    // Sleep start and the end of waking both trigger a new evaluation of CanMakeSpouse.
    PlayerSleepController::sleepStartEvent.Add(this, &MakeSpouseButton::UpdateButtonState);
    PlayerSleepController::awakeEndEvent.Add(this, &MakeSpouseButton::UpdateButtonState);
}

void MakeSpouseButton::OnDestroy()
{
    PotentialSpouseController::switchPlayerNearEvent.Remove(this);
    PlayerFamilyController::addFamilyMemberEvent.Remove(this);
    PlayerSleepController::sleepStartEvent.Remove(this);
    PlayerSleepController::awakeEndEvent.Remove(this);
}

bool MakeSpouseButton::WantToEnable() const
{
    const Engine::Ref<PlayerBrain> player = Player();
    return player && player->PlayerFamilyController() && player->PlayerFamilyController()->CanMakeSpouse();
}

void MakeSpouseButton::TryMakeSpouse()
{
    // The press is sent before the candidate is unspawned below. Swapping the two would send it
    // with the candidate already told to leave.
    Kestrum::Input::FireMakeSpousePressed("Spouse");
    // The candidate may already be gone (or never have come); then there is nothing to take away.
    const Engine::Ref<SpouseSpawner> spawner = SpouseSpawner::Instance();
    if (spawner && spawner->PotentialSpouse())
        spawner->PotentialSpouse()->Unspawn();
}

// Pick or drop.

void PickDropButton::Describe(Engine::TypeBuilder<PickDropButton>& type)
{
    type.Base<XORButton>();
    type.Field("button", &PickDropButton::button);
    type.Field("pickSprite", &PickDropButton::pickSprite);
    type.Field("dropSprite", &PickDropButton::dropSprite);
    type.Operation("PickOrDrop", &PickDropButton::PickOrDrop);
}

void PickDropButton::OnInitializeUI()
{
    ShowSprite(pickSprite);
    // Not usable until a cat's picker has reported something to pick or an item being held.
    if (button)
        button->interactable = false;
    PlayerSpawner::spawnPlayerEvent.Add(this, &PickDropButton::SubscribeToPlayer);
    if (PlayerSpawner::IsPlayerSpawned())
        SubscribeToPlayer();
}

void PickDropButton::OnDestroy()
{
    PlayerSpawner::spawnPlayerEvent.Remove(this);
    if (subscribedPlayer && subscribedPlayer->PlayerPicker()) {
        // These two events belong to the followed cat's picker, not to a static class, so they are
        // reached through the stored cat and only while it still exists.
        subscribedPlayer->PlayerPicker()->updatePickableItemsEvent.Remove(this);
        subscribedPlayer->PlayerPicker()->changePickedItemEvent.Remove(this);
    }
}

void PickDropButton::SubscribeToPlayer()
{
    const Engine::Ref<PlayerBrain> player = Player();
    // A repeated spawn notice for the same cat returns here, which keeps the picker handlers from
    // being added twice.
    if (!player || player == subscribedPlayer)
        return;
    subscribedPlayer = player;
    const Engine::Ref<ActorPicker> picker = player->PlayerPicker();
    if (!picker)
        return;
    picker->updatePickableItemsEvent.Add(this, &PickDropButton::OnUpdatePickableItems);
    picker->changePickedItemEvent.Add(this, &PickDropButton::OnChangePickedItem);
    // The events report changes only, so both handlers are called by hand once to take over the
    // picker's present state.
    OnChangePickedItem(picker->HavePickedItem());
    OnUpdatePickableItems(picker->HavePickableItems());
}

void PickDropButton::OnUpdatePickableItems(bool haveNearPickableItem)
{
    const Engine::Ref<PlayerBrain> player = Player();
    // A held item keeps the button usable with nothing nearby, because the press then means drop.
    const bool holding = player && player->PlayerPicker() && player->PlayerPicker()->HavePickedItem();
    if (button)
        button->interactable = haveNearPickableItem || holding;
}

void PickDropButton::OnChangePickedItem(bool havePickedItem)
{
    ShowSprite(havePickedItem ? dropSprite : pickSprite);
    const Engine::Ref<PlayerBrain> player = Player();
    // Usability depends on holding as well as on nearby items, so it is worked out again. After a
    // drop with nothing in reach, the button turns unusable.
    if (player && player->PlayerPicker())
        OnUpdatePickableItems(player->PlayerPicker()->HavePickableItems());
}

void PickDropButton::ShowSprite(const std::string& sprite)
{
    // An empty name leaves the present picture in place.
    if (!sprite.empty())
        SetSprite(button, sprite);
}

void PickDropButton::PickOrDrop()
{
    const Engine::Ref<PlayerBrain> player = Player();
    // The choice is made from the picker at the moment of the press, not from the sprite shown.
    // Without a cat or a picker, the pick input is fired.
    if (player && player->PlayerPicker() && player->PlayerPicker()->HavePickedItem())
        Kestrum::Input::FireDropPressed();
    else
        Kestrum::Input::FirePickPressed();
}

// Plant.

void PlantButton::Describe(Engine::TypeBuilder<PlantButton>& type)
{
    type.Base<XORButton>();
    type.Operation("Plant", &PlantButton::Plant);
}

void PlantButton::OnInitializeUI()
{
    button = GetComponentInChildren<Engine::Button>(true);
    PlayerSpawner::spawnPlayerEvent.Add(this, [this] {
        // Visibility goes through the group and usability is set on the button itself, so a spawn
        // or a change of nearby plants has to refresh both.
        UpdateButtonState();
        UpdateUsability();
    });
    PlayerPlanter::updateNearPotentialPlantEvent.Add(this, [this] {
        UpdateButtonState();
        UpdateUsability();
    });
    // Coins decide only whether planting is affordable, so the group is not asked to choose again.
    PlayerManager::coinsChangeEvent.Add(this, [this](int) { UpdateUsability(); });
    UpdateUsability();
}

void PlantButton::OnDestroy()
{
    PlayerSpawner::spawnPlayerEvent.Remove(this);
    PlayerPlanter::updateNearPotentialPlantEvent.Remove(this);
    PlayerManager::coinsChangeEvent.Remove(this);
}

bool PlantButton::WantToEnable() const
{
    const Engine::Ref<PlayerBrain> player = Player();
    return player && player->PlayerPlanter() && player->PlayerPlanter()->HaveNearPotentialPlants();
}

void PlantButton::UpdateUsability()
{
    const Engine::Ref<PlayerBrain> player = Player();
    // With a plant nearby but too few coins, the button can stay visible and merely stop
    // responding.
    if (button)
        button->interactable = player && player->PlayerPlanter() && player->PlayerPlanter()->CanAffordPlant();
}

void PlantButton::Plant() { Kestrum::Input::FirePlantPressed(); }

// Sleep.

void SleepButton::OnInitializeUI()
{
    // The only trigger for a new choice from this button; CanSleep itself is read in WantToEnable.
    PlayerSleepController::changeCanSleepStateEvent.Add(this, &SleepButton::UpdateButtonState);
}

void SleepButton::OnDestroy() { PlayerSleepController::changeCanSleepStateEvent.Remove(this); }

bool SleepButton::WantToEnable() const
{
    const Engine::Ref<PlayerBrain> player = Player();
    return player && player->PlayerSleepController() && player->PlayerSleepController()->CanSleep();
}

void SleepButton::Sleep() { Kestrum::Input::SleepButtonPressed(); }

// Drink and eat.

void DrinkButton::Describe(Engine::TypeBuilder<DrinkButton>& type) { type.Operation("Drink", &DrinkButton::Drink); }

void DrinkButton::OnInitializeUI()
{
    button = GetComponent<Engine::Button>();
    // Hidden until UpdateButton finds that the cat can drink. This happens before
    // SubscribeToPlayer, which may show it again straight away.
    Object().SetActive(false);
    PlayerEating::changeThirstEvent.Add(this, &DrinkButton::UpdateButton);
    PlayerSpawner::spawnPlayerEvent.Add(this, &DrinkButton::SubscribeToPlayer);
    if (PlayerSpawner::IsPlayerSpawned())
        SubscribeToPlayer();
}

void DrinkButton::OnDestroy()
{
    PlayerEating::changeThirstEvent.Remove(this);
    PlayerSpawner::spawnPlayerEvent.Remove(this);
    if (subscribedPlayer) {
        // The static events above are released in any case, but these are on the cat and its
        // eating component, so each is tested first.
        subscribedPlayer->startCommandEvent.Remove(this);
        if (subscribedPlayer->PlayerEating())
            subscribedPlayer->PlayerEating()->changeNearWaterEvent.Remove(this);
    }
}

void DrinkButton::SubscribeToPlayer()
{
    const Engine::Ref<PlayerBrain> player = Player();
    if (player && player != subscribedPlayer) {
        subscribedPlayer = player;
        // Any command the cat starts leads to a recheck, which lets the button react when drinking
        // begins.
        player->startCommandEvent.Add(this, [this](CommandBase*) { UpdateButton(); });
        if (const Engine::Ref<PlayerEating> eating = player->PlayerEating())
            eating->changeNearWaterEvent.Add(this, &DrinkButton::UpdateButton);
    }
    UpdateButton();
}

void DrinkButton::UpdateButton()
{
    const Engine::Ref<PlayerBrain> player = Player();
    const Engine::Ref<PlayerEating> eating = player ? player->PlayerEating() : Engine::Ref<PlayerEating>();
    const bool wanted = eating && eating->CanDrink();
    // Switches the object only on a real change, since these events can arrive often with the same
    // answer.
    if (Object().ActiveSelf() != wanted)
        Object().SetActive(wanted);
    // While the cat is drinking, the button may stay visible but cannot be pressed again.
    if (button)
        button->interactable = eating && !eating->IsDrinking();
}

void DrinkButton::Drink() { Kestrum::Input::FireDrinkPressed(); }

void EatButton::Describe(Engine::TypeBuilder<EatButton>& type) { type.Operation("Eat", &EatButton::Eat); }

// Nothing is eaten before a cat reports food, so the button starts unusable. Visibility is handled
// separately by UpdateButton, usability by OnUpdateNearFood.
void EatButton::OnCreate()
{
    button = GetComponent<Engine::Button>();
    if (button)
        button->interactable = false;
    PlayerEating::changeThirstEvent.Add(this, &EatButton::UpdateButton);
    PlayerSpawner::spawnPlayerEvent.Add(this, &EatButton::SubscribeToPlayer);
    if (PlayerSpawner::IsPlayerSpawned())
        SubscribeToPlayer();
}

void EatButton::OnDestroy()
{
    PlayerEating::changeThirstEvent.Remove(this);
    PlayerSpawner::spawnPlayerEvent.Remove(this);
    if (subscribedPlayer) {
        subscribedPlayer->startCommandEvent.Remove(this);
        if (const Engine::Ref<PlayerEating> eating = subscribedPlayer->PlayerEating()) {
            eating->changeNearWaterEvent.Remove(this);
            eating->updateNearFoodEvent.Remove(this);
        }
    }
}

void EatButton::SubscribeToPlayer()
{
    const Engine::Ref<PlayerBrain> player = Player();
    if (player && player != subscribedPlayer) {
        subscribedPlayer = player;
        player->startCommandEvent.Add(this, [this](CommandBase*) { UpdateButton(); });
        if (const Engine::Ref<PlayerEating> eating = player->PlayerEating()) {
            eating->changeNearWaterEvent.Add(this, &EatButton::UpdateButton);
            eating->updateNearFoodEvent.Add(this, &EatButton::OnUpdateNearFood);
            // Takes over the food state that existed before the subscription, since the event
            // reports only later updates.
            OnUpdateNearFood(eating->HaveEatableNearFood());
        }
    }
    UpdateButton();
}

void EatButton::OnUpdateNearFood(bool haveEatableNearFood)
{
    if (button)
        button->interactable = haveEatableNearFood;
}

void EatButton::UpdateButton()
{
    const Engine::Ref<PlayerBrain> player = Player();
    const Engine::Ref<PlayerEating> eating = player ? player->PlayerEating() : Engine::Ref<PlayerEating>();
    // The exact opposite of DrinkButton's test, so the two take turns: where the cat can drink,
    // this one hides. With no cat or no eating component, this one shows.
    const bool wanted = !(eating && eating->CanDrink());
    if (Object().ActiveSelf() != wanted)
        Object().SetActive(wanted);
}

void EatButton::Eat() { Kestrum::Input::FireEatPressed(); }

// The plain buttons.

void JumpButton::Describe(Engine::TypeBuilder<JumpButton>& type) { type.Operation("Jump", &JumpButton::Jump); }

void JumpButton::Jump() { Kestrum::Input::FireJumpPressed(); }

void MapButton::Describe(Engine::TypeBuilder<MapButton>& type) { type.Operation("OpenMap", &MapButton::OpenMap); }

void MapButton::OpenMap()
{
    // The sound plays even when there is no map window to open.
    UIManager::Instance()->PlayMapButtonSound();
    if (const Engine::Ref<MapWindow> map = MapWindow::Instance())
        map->Open();
}

void MenuButton::Describe(Engine::TypeBuilder<MenuButton>& type)
{
    type.Operation("OpenMainMenu", &MenuButton::OpenMainMenu);
}

void MenuButton::OpenMainMenu()
{
    const Engine::Ref<SceneController> scenes = SceneController::Instance();
    // In the game scene, leaving is requested through the input event. In any other scene, or
    // without a scene controller, the menu window is opened directly.
    if (scenes && scenes->CurActiveScene() == SceneController::SceneType::Game)
        Kestrum::Input::FireToMainMenuPressed();
    else if (const Engine::Ref<MenuWindow> menu = MenuWindow::Instance())
        menu->Open();
}

// Make child.

void MakeChildButton::Describe(Engine::TypeBuilder<MakeChildButton>& type)
{
    type.Field("makeChildButton", &MakeChildButton::makeChildButton);
    type.Field("makeChildButtonCanvasGroup", &MakeChildButton::makeChildButtonCanvasGroup);
    type.Field("disableButtonAlpha", &MakeChildButton::disableButtonAlpha);
    type.Field("costText", &MakeChildButton::costText);
    type.Operation("MakeChild", &MakeChildButton::MakeChild);
    type.Operation("UpdateButtonState", &MakeChildButton::UpdateButtonState);
}

void MakeChildButton::OnInitializeUI()
{
    // Coins, level, family changes, a finished load, a spawn and sleep can each alter the answers
    // read in UpdateButtonState. The handlers pass nothing on, because the state is read afresh
    // each time.
    PlayerManager::coinsChangeEvent.Add(this, [this](int) { UpdateButtonState(); });
    PlayerManager::levelChangeEvent.Add(this, &MakeChildButton::UpdateButtonState);
    FamilyManager::stageUpEvent.Add(this, [this](FamilyManager::FamilyMemberData&) { UpdateButtonState(); });
    PlayerFamilyController::addFamilyMemberEvent.Add(
        this, [this](FamilyManager::FamilyMemberData&) { UpdateButtonState(); });
    SaveManager::LoadEndEvent.Add(this, &MakeChildButton::UpdateButtonState);
    PlayerSpawner::spawnPlayerEvent.Add(this, &MakeChildButton::UpdateButtonState);
    PlayerSleepController::sleepStartEvent.Add(this, &MakeChildButton::UpdateButtonState);
    PlayerSleepController::awakeEndEvent.Add(this, &MakeChildButton::UpdateButtonState);
    // Sets the first state without waiting for an event; with no cat yet, the button is hidden.
    UpdateButtonState();
}

void MakeChildButton::OnDestroy()
{
    PlayerManager::coinsChangeEvent.Remove(this);
    PlayerManager::levelChangeEvent.Remove(this);
    FamilyManager::stageUpEvent.Remove(this);
    PlayerFamilyController::addFamilyMemberEvent.Remove(this);
    SaveManager::LoadEndEvent.Remove(this);
    PlayerSpawner::spawnPlayerEvent.Remove(this);
    PlayerSleepController::sleepStartEvent.Remove(this);
    PlayerSleepController::awakeEndEvent.Remove(this);
}

void MakeChildButton::UpdateButtonState()
{
    const Engine::Ref<PlayerBrain> player = Player();
    const Engine::Ref<PlayerFamilyController> family
        = player ? player->PlayerFamilyController() : Engine::Ref<PlayerFamilyController>();
    // Two separate questions: CanMakeChild decides whether the button is seen, and
    // EnoughCoinsForChild only whether it can be pressed and how opaque it is.
    Object().SetActive(family && family->CanMakeChild());
    const bool enough = family && family->EnoughCoinsForChild();
    if (makeChildButton)
        makeChildButton->interactable = enough;
    if (makeChildButtonCanvasGroup)
        makeChildButtonCanvasGroup->SetAlpha(enough ? 1.0f : disableButtonAlpha);
}

// The price is read again whenever the button is enabled, so a cost that changed while it was
// hidden is shown correctly on its return.
void MakeChildButton::OnEnable() { ShowCost(); }

void MakeChildButton::ShowCost()
{
    const Engine::Ref<FamilyManager> familyManager = FamilyManager::Instance();
    if (costText && familyManager)
        costText->SetText(std::to_string(familyManager->ChildCost()));
}

void MakeChildButton::MakeChild()
{
    const Engine::Ref<PlayerManager> playerManager = PlayerManager::Instance();
    const Engine::Ref<FamilyManager> familyManager = FamilyManager::Instance();
    // The coins are checked again at the press, independently of interactable. The exact price is
    // enough: with a cost of 100, 100 coins fire the input and 99 do nothing.
    if (playerManager && familyManager && playerManager->CurCoins() >= familyManager->ChildCost())
        Kestrum::Input::FireMakeChildPressed("Child");
}
