/*
 * Fills and refreshes the panels that float over food, water, garden beds, farm residents, the
 * spouse candidate and children. Each kind lives through the same cycle: Spawn drops the earlier
 * target, stores the new one, subscribes to the events that matter and draws the first state, and
 * later events or frame steps redraw it. ForgetTarget undoes Spawn and runs again when the panel's
 * own object is turned off or destroyed, so a pooled panel holds no target and hears no events.
 * Many of the events are shared by a whole kind, so their handlers first compare the sender with
 * the panel's own target. Where a processing switch is used, Spawn sets it up for the new target
 * before the panel relies on it.
 */
#include "Game/UI/WorldPanels/InfoPanels.h"

#include <limits>
#include <string>
#include <utility>

#include "Engine/Canvas/Image.h"
#include "Engine/Canvas/RectTransform.h"
#include "Engine/Canvas/Text.h"
#include "Engine/Localisation/LocalisationParameters.h"
#include "Engine/Localisation/LocalisedText.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Scene/Object.h"
#include "Engine/Scene/Transform.h"
#include "Game/Gameplay/ActorComponents/ActorPicker.h"
#include "Game/Gameplay/ActorComponents/Family/FamilyMemberController.h"
#include "Game/Gameplay/ActorComponents/FarmResident/FarmResident.h"
#include "Game/Gameplay/ActorComponents/Player/PlayerBrain.h"
#include "Game/Gameplay/ActorComponents/Player/PlayerCombat.h"
#include "Game/Gameplay/ActorComponents/Player/PlayerEating.h"
#include "Game/Gameplay/ActorComponents/Player/PlayerFamilyController.h"
#include "Game/Gameplay/ActorComponents/PotentialSpouseController.h"
#include "Game/Gameplay/Items/EnemyFood.h"
#include "Game/Gameplay/Items/Food.h"
#include "Game/Gameplay/Planting/VegetableBehaviour.h"
#include "Game/Gameplay/Spawners/Enemy/EnemyArchetype.h"
#include "Game/Gameplay/Spawners/FarmResidentSpawner/FarmResidentSpawner.h"
#include "Game/Gameplay/Spawners/ItemSpawner/ItemSpawner.h"
#include "Game/Gameplay/Spawners/PlayerSpawner/PlayerSpawner.h"
#include "Game/Gameplay/Spawners/Spouse/SpouseSpawner.h"
#include "Game/Gameplay/Water.h"
#include "Game/Kestrum/Other/ProcessingSwitch/ProcessingSwitch.h"
#include "Game/Kestrum/Utils/CameraUtils.h"
#include "Game/System/Managers/PlayerManager.h"
#include "Game/System/Managers/UIManager.h"
#include "Game/UI/WorldPanels/PanelText.h"

namespace {

// Serves both as the distance of a thing that cannot be measured, which puts it behind the others,
// and as a range that no real distance exceeds.
constexpr float farAway = std::numeric_limits<float>::max();

Engine::Ref<PlayerBrain> Cat() { return PlayerSpawner::PlayerInstance(); }

// With no cat, or a cat without its combat part, the answer is false, so panels behave as they do
// in peace.
bool CatInCombat()
{
    const Engine::Ref<PlayerBrain> cat = Cat();
    return cat && cat->PlayerCombat() && cat->PlayerCombat()->InCombat();
}

// Takes an unset object quietly, so a panel whose template lacks one of its parts still works.
void SetActive(const Engine::Ref<Engine::Object>& object, bool active)
{
    if (object)
        object->SetActive(active);
}

// The text is the tail of a localisation term, appended to farmResidentCategoryName in Spawn, so
// it has to match the term keys and not just read well.
std::string FarmResidentIdName(FarmResidentId id)
{
    switch (id) {
    case FarmResidentId::Farmer:
        return "Farmer";
    case FarmResidentId::Goat:
        return "Goat";
    case FarmResidentId::Pig:
        return "Pig";
    default:
        return "None";
    }
}

// Also the tail of a localisation term, joined to vegetableCategoryName. The return after the
// switch answers for a value outside the four kinds.
std::string VegetableTypeName(VegetableManager::VegetableType type)
{
    switch (type) {
    case VegetableManager::VegetableType::Beet:
        return "Beet";
    case VegetableManager::VegetableType::Carrot:
        return "Carrot";
    case VegetableManager::VegetableType::Pumpkin:
        return "Pumpkin";
    case VegetableManager::VegetableType::Turnip:
        return "Turnip";
    }
    return "Beet";
}

} // namespace

// Food.

void FoodInfoPanel::Describe(Engine::TypeBuilder<FoodInfoPanel>& type)
{
    type.Base<WorldRelativePanel>();
    type.Field("nameLoc", &FoodInfoPanel::nameLoc);
    type.Field("fullInfoPanel", &FoodInfoPanel::fullInfoPanel);
    type.Field("iconInfoPanel", &FoodInfoPanel::iconInfoPanel);
    type.Field("distanceToFullInfo", &FoodInfoPanel::distanceToFullInfo);
    type.Field("iconImage", &FoodInfoPanel::iconImage);
    type.Field("processingSwitch", &FoodInfoPanel::processingSwitch);
}

Engine::Ref<PlayerBrain> FoodInfoPanel::Player() const { return Cat(); }

// Compares the very object in the cat's picker, so another food of the same kind being carried
// does not count.
bool FoodInfoPanel::IsThisFoodPicked() const
{
    const Engine::Ref<PlayerBrain> cat = Cat();
    const Engine::Ref<ActorPicker> picker = cat ? cat->PlayerPicker() : nullptr;
    return picker && picker->HavePickedItem() && food && picker->PickedItem().Get() == food.Get();
}

bool FoodInfoPanel::IsPlayerInCombat() const { return CatInCombat(); }

// Needs a target: food is read here without a check, whereas GetWorldPositionOffset answers zero
// when there is none.
Engine::Vector3 FoodInfoPanel::GetTargetPosition() const { return food->Transform().Position(); }

// ActiveSelf looks at the icon's own flag and not at its parents, so the choice stays the same
// while the whole panel is turned off. When neither view is on, the full one is the answer.
Engine::Ref<Engine::RectTransform> FoodInfoPanel::GetEnabledRectTransform() const
{
    return iconInfoPanel && iconInfoPanel->ActiveSelf() ? iconRectTransform : fullRectTransform;
}

// Carried food takes the one offset kept by the spawner. Lying food, or carried food when there is
// no spawner, takes its own.
Engine::Vector3 FoodInfoPanel::GetWorldPositionOffset() const
{
    if (IsThisFoodPicked())
        if (const Engine::Ref<ItemSpawner> spawner = ItemSpawner::Instance())
            return spawner->PickedItemPanelOffset();
    return food ? food->WorldPanelOffset() : Engine::Vector3 {};
}

// Both rects are looked up before the base step runs, so GetEnabledRectTransform already has its
// answer if it is asked for there.
void FoodInfoPanel::OnCreate()
{
    if (iconInfoPanel)
        iconRectTransform = iconInfoPanel->GetComponent<Engine::RectTransform>();
    if (fullInfoPanel)
        fullRectTransform = fullInfoPanel->GetComponent<Engine::RectTransform>();
    WorldRelativePanel::OnCreate();
}

void FoodInfoPanel::OnDisable()
{
    // A parent being turned off also brings us here, but leaves this object's own flag on. The
    // food is then kept, and the panel can return with it; only turning off the panel itself lets
    // go of it.
    if (!Object().ActiveSelf())
        ForgetTarget();
}

void FoodInfoPanel::OnDestroy()
{
    ForgetTarget();
    WorldRelativePanel::OnDestroy();
}

// Spawn calls this on panels that may never have subscribed, so it has to work with nothing to
// remove.
void FoodInfoPanel::ForgetTarget()
{
    Food::holdFoodEvent.Remove(this);
    Food::unholdFoodEvent.Remove(this);
    food = nullptr;
}

void FoodInfoPanel::Spawn(Engine::Ref<::Food> target)
{
    // Comes before the check for none, so spawning with no target still empties the panel. The
    // active state is left as it was in that case.
    ForgetTarget();
    if (!target)
        return;
    food = target;
    Food::holdFoodEvent.Add(this, &FoodInfoPanel::OnHoldChange);
    Food::unholdFoodEvent.Add(this, &FoodInfoPanel::OnHoldChange);
    const Engine::Ref<ItemSpawner> spawner = ItemSpawner::Instance();
    if (processingSwitch) {
        processingSwitch->SetCheckDistanceGO(&food->Object());
        // Without a spawner the range falls to zero instead of keeping the one left by the
        // previous food.
        processingSwitch->maxProcessingDistance = spawner ? spawner->InfoPanelProcessingDistance() : 0.0f;
    }
    Object().SetActive(true);
    if (nameLoc)
        nameLoc->SetTerm(std::string(foodNamesTermCategory) + food->Name());
    if (iconImage) {
        if (const Engine::Ref<UIManager> ui = UIManager::Instance()) {
            // A carcass is drawn by the enemy it came from. One without an archetype falls back to
            // the sprite of its food id, like ordinary food.
            const Engine::Ref<EnemyFood> carcass = food.As<EnemyFood>();
            if (carcass && carcass->EnemyArchetype())
                iconImage->SetSpriteName(ui->GetArchetypeFoodSprite(*carcass->EnemyArchetype()));
            else
                iconImage->SetSpriteName(ui->GetFoodSprite(food->Id()));
        }
    }
    if (food->IsBadFood())
        SetActive(iconInfoPanel, false);
    if (processingSwitch) {
        // Measured first, so that the state is worked out from the distance to this food and not
        // from one left by an earlier target.
        processingSwitch->MeasureDistance();
        processingSwitch->UpdateProcessingState(true, false, true);
    }
    // The switch update can turn this object off, and OnDisable then clears food, so the check
    // made at the start no longer holds.
    if (!food)
        return;
    UpdatePanel();
    UpdatePanelsState();
}

void FoodInfoPanel::OnLateFrame()
{
    UpdatePanel();
    if (food)
        UpdatePanelsState();
}

void FoodInfoPanel::UpdatePanelsState()
{
    if (!food)
        return;
    const Engine::Ref<PlayerBrain> cat = Cat();
    // Squared lengths are compared, which spares a root. With distanceToFullInfo at 3 the limit is
    // 9: a cat 2 away on two axes gives 8 and sees the full view, while 3 and 1 give 10 and leave
    // the icon. Exactly 9 still counts as near. With no cat the icon branch is taken.
    const float sqrFull = distanceToFullInfo * distanceToFullInfo;
    if (cat && (cat->Transform().Position() - food->Transform().Position()).SqrMagnitude() <= sqrFull) {
        SetActive(fullInfoPanel, true);
        SetActive(iconInfoPanel, false);
    } else {
        // In combat, or over bad food, a distant panel shows neither view. The full view has no
        // such limit and appears near the food even in combat.
        SetActive(iconInfoPanel, !IsPlayerInCombat() && !food->IsBadFood());
        SetActive(fullInfoPanel, false);
    }
}

void FoodInfoPanel::OnHoldChange(::Food* changed)
{
    // The hold events are shared by all food, so changes to other pieces are passed over.
    if (food && changed == food.Get())
        UpdatePanelInfo();
}

void FoodInfoPanel::UpdatePanelInfo()
{
    if (!food || !processingSwitch)
        return;
    // Units that are taken but not yet eaten keep the panel alive: 0 left with 1 occupied is not
    // used up, 0 and 0 is. Food whose object is inactive in the scene loses its panel whatever its
    // counts.
    const bool usedUp = food->CurCountFoodUnits() == 0 && food->CountOccupiedFoodUnits() == 0;
    if (usedUp || !food->Object().ActiveInHierarchy())
        processingSwitch->Switch(false, true, false, true);
}

// Water.

void WaterInfoPanel::Describe(Engine::TypeBuilder<WaterInfoPanel>& type)
{
    type.Base<WorldRelativePanel>();
    type.Field("processingSwitch", &WaterInfoPanel::processingSwitch);
    type.Field("iconInfoPanel", &WaterInfoPanel::iconInfoPanel);
}

Engine::Ref<::PlayerEating> WaterInfoPanel::PlayerEating() const
{
    const Engine::Ref<PlayerBrain> cat = Cat();
    return cat ? cat->PlayerEating() : nullptr;
}

bool WaterInfoPanel::IsPlayerInCombat() const { return CatInCombat(); }

// Needs a target, since the water's object is read unchecked.
Engine::Vector3 WaterInfoPanel::GetTargetPosition() const { return waterObject->Transform().Position(); }

void WaterInfoPanel::OnDisable()
{
    if (!Object().ActiveSelf())
        ForgetTarget();
}

void WaterInfoPanel::OnDestroy()
{
    ForgetTarget();
    WorldRelativePanel::OnDestroy();
}

void WaterInfoPanel::ForgetTarget()
{
    // The near-water event belongs to one eating component, so the one subscribed to is
    // remembered. Looking it up through the cat again could give another component, or none, and
    // leave the old subscription in place.
    if (subscribedEating)
        subscribedEating->changeNearWaterEvent.Remove(this);
    PlayerCombat::changeInCombatStateEvent.Remove(this);
    PlayerEating::changeThirstEvent.Remove(this);
    subscribedEating = nullptr;
    water = nullptr;
    waterObject = nullptr;
}

void WaterInfoPanel::Spawn(Engine::Ref<::Water> target)
{
    ForgetTarget();
    if (!target)
        return;
    water = target;
    // The object is held beside the component because the position, the distance check and the
    // comparison with nearby waters all work on the object.
    waterObject = &target->Object();
    subscribedEating = PlayerEating();
    if (subscribedEating)
        subscribedEating->changeNearWaterEvent.Add(this, &WaterInfoPanel::UpdateActiveStatePanel);
    // The event passes the new combat state, but the handler ignores it and asks the cat again, so
    // one method decides the icon for every cause.
    PlayerCombat::changeInCombatStateEvent.Add(this, [this](bool) { UpdateActiveStatePanel(); });
    PlayerEating::changeThirstEvent.Add(this, &WaterInfoPanel::UpdateActiveStatePanel);
    if (processingSwitch)
        processingSwitch->SetCheckDistanceGO(waterObject);
    Object().SetActive(true);
    rectTransform = GetComponent<Engine::RectTransform>();
    UpdateActiveStatePanel();
}

// Runs from Spawn and on near-water, combat and thirst changes. It works the whole condition out
// afresh each time, so the order in which those events arrive does not matter.
void WaterInfoPanel::UpdateActiveStatePanel()
{
    if (!waterObject || !iconInfoPanel)
        return;
    const Engine::Ref<PlayerManager> player = PlayerManager::Instance();
    const Engine::Ref<::PlayerEating> eating = PlayerEating();
    bool atThisWater = false;
    // The cat can be near several waters at once, so the whole list is searched for this one.
    // Entries that read as none are skipped.
    if (eating)
        for (const Engine::Ref<::Water>& near : eating->NearWaterObjs())
            atThisWater = atThisWater || (near && &near->Object() == waterObject.Get());
    // Stays false when the panel has no switch, which keeps the icon hidden.
    bool inRange = false;
    if (processingSwitch) {
        processingSwitch->MeasureDistance();
        inRange = processingSwitch->OnProcessingDistance();
    }
    // The icon points a thirsty cat to water, so it goes out once the cat stands at this one,
    // though it may stay lit over others in range.
    iconInfoPanel->SetActive(player && player->HaveThirst() && !IsPlayerInCombat() && !atThisWater && inRange);
}

// Vegetables.

void VegetableInfoPanel::Describe(Engine::TypeBuilder<VegetableInfoPanel>& type)
{
    type.Base<WorldRelativePanel>();
    type.Field("pricePanel", &VegetableInfoPanel::pricePanel);
    type.Field("nameLoc", &VegetableInfoPanel::nameLoc);
    type.Field("priceText", &VegetableInfoPanel::priceText);
    type.Field("bonusLoc", &VegetableInfoPanel::bonusLoc);
    type.Field("bonusParamsLoc", &VegetableInfoPanel::bonusParamsLoc);
    type.Field("processingSwitch", &VegetableInfoPanel::processingSwitch);
}

// The bed's trigger alone decides whether a panel is wanted; the distance is only reported with
// it. It is squared and taken from the camera, not the cat: a camera 3 above and 4 behind the bed
// gives 25. With no camera the bed wants no panel.
std::pair<bool, float> VegetableInfoPanel::GetProcessingData(const VegetableBehaviour& vegetable)
{
    const Engine::Ref<Engine::Camera> camera = Kestrum::CameraUtils::PlayerCamera();
    if (!camera)
        return {false, farAway};
    const float sqrDistance
        = (camera->Object().Transform().Position() - vegetable.Transform().Position()).SqrMagnitude();
    return {vegetable.IsPlayerInTrigger(), sqrDistance};
}

Engine::Vector3 VegetableInfoPanel::GetTargetPosition() const { return vegetable->Transform().Position(); }

Engine::Vector3 VegetableInfoPanel::GetWorldPositionOffset() const
{
    return vegetable ? vegetable->WorldPanelOffset() : Engine::Vector3 {};
}

// Catches up on what changed while a parent was off, since the target is kept then. It can also
// run inside Spawn, which stores the bed before turning the object on.
void VegetableInfoPanel::OnEnable()
{
    WorldRelativePanel::OnEnable();
    if (vegetable) {
        UpdateProcessingSwitchState();
        UpdatePanelTexts();
    }
}

void VegetableInfoPanel::OnDisable()
{
    if (!Object().ActiveSelf())
        ForgetTarget();
}

void VegetableInfoPanel::OnDestroy()
{
    ForgetTarget();
    WorldRelativePanel::OnDestroy();
}

void VegetableInfoPanel::ForgetTarget()
{
    VegetableBehaviour::grownEvent.Remove(this);
    VegetableBehaviour::plantEvent.Remove(this);
    // The bed's own events have to be left while the handle still leads to it, so this comes
    // before the clearing below.
    if (vegetable) {
        vegetable->updateStateEvent.Remove(this);
        vegetable->switchPlayerInTriggerEvent.Remove(this);
    }
    vegetable = nullptr;
    vegetableData = nullptr;
}

void VegetableInfoPanel::Spawn(Engine::Ref<VegetableBehaviour> target)
{
    ForgetTarget();
    if (!target)
        return;
    vegetable = target;
    vegetableData = target->VegetableData();
    // The grown and plant events are shared by all beds, hence the comparison. It reads the
    // vegetable field at the time of the event, not the target of this call.
    const auto refreshFor = [this](Engine::Ref<VegetableBehaviour> changed) {
        if (changed == vegetable)
            UpdatePanelTexts();
    };
    VegetableBehaviour::grownEvent.Add(this, refreshFor);
    VegetableBehaviour::plantEvent.Add(this, refreshFor);
    // This event belongs to the one bed, so no comparison is needed.
    vegetable->updateStateEvent.Add(this, [this]() {
        UpdatePanelTexts();
        UpdateProcessingSwitchState();
    });
    vegetable->switchPlayerInTriggerEvent.Add(this, &VegetableInfoPanel::UpdateProcessingSwitchState);
    Object().SetActive(true);
    if (processingSwitch) {
        processingSwitch->SetEnabled(true);
        // From here the bed's trigger drives the switch through UpdateProcessingSwitchState. The
        // panel starts switched on, whatever the trigger says at this moment.
        processingSwitch->manualControl = true;
        processingSwitch->Switch(true, true);
    }
    rectTransform = GetComponent<Engine::RectTransform>();
    UpdatePanelTexts();
}

void VegetableInfoPanel::UpdateProcessingSwitchState()
{
    if (!vegetable)
        return;
    const bool atBed = vegetable->IsPlayerInTrigger();
    // Only arriving at the bed sets the alpha. On leaving, it is left alone and the switch is just
    // told to turn off.
    if (atBed)
        SetCurAlpha(1);
    if (processingSwitch)
        processingSwitch->Switch(atBed);
}

void VegetableInfoPanel::UpdatePanelTexts()
{
    if (!vegetable)
        return;
    // Read again on each refresh, so a record that replaced the one seen in Spawn is picked up.
    vegetableData = vegetable->VegetableData();
    if (nameLoc)
        nameLoc->SetTerm(std::string(vegetableCategoryName) + VegetableTypeName(vegetable->Type()));
    // The price matters only while the bed can still be bought into, so a planted bed hides it,
    // and so does one without data.
    if (vegetableData && !vegetableData->isPlanted) {
        SetActive(pricePanel, true);
        if (priceText) {
            const int cost = vegetableData->vegetableParams.cost;
            priceText->SetText(std::to_string(cost));
            const Engine::Ref<UIManager> ui = UIManager::Instance();
            const Engine::Ref<PlayerManager> player = PlayerManager::Instance();
            // Having just enough counts as enough: at a cost of 10, 9 coins give the not-enough
            // colour and 10 the other. If either manager is absent, the earlier colour stays.
            if (ui && player)
                priceText->colour
                    = player->CurCoins() < cost ? ui->NotEnoughCoinsTextColor() : ui->EnoughCoinsTextColor();
        }
    } else {
        SetActive(pricePanel, false);
    }
    const Engine::Ref<VegetableManager> manager = VegetableManager::Instance();
    // Without a manager the term is still chosen by kind and the bonus reads as zero.
    float bonus = 0;
    std::string term;
    switch (vegetable->Type()) {
    case VegetableManager::VegetableType::Beet:
        term = beetBonusTerm;
        bonus = manager ? manager->BeetHitPowerBonus() : 0.0f;
        break;
    case VegetableManager::VegetableType::Carrot:
        term = moveSpeedBonusTerm;
        bonus = manager ? manager->CarrotMoveSpeedBonus() : 0.0f;
        break;
    case VegetableManager::VegetableType::Pumpkin:
        term = healthBonusTerm;
        bonus = manager ? manager->PumpkinHealthBonus() : 0.0f;
        break;
    case VegetableManager::VegetableType::Turnip:
        term = turnipBonusTerm;
        bonus = manager ? manager->TurnipThirstBonus() : 0.0f;
        break;
    }
    // The number goes in before the term is set and refreshed, so the text is built with the new
    // bonus.
    if (bonusParamsLoc)
        bonusParamsLoc->SetParameterValue(bonusLocalParam, WorldPanelText::ShortNumber(bonus));
    if (bonusLoc) {
        bonusLoc->SetTerm(term);
        // The bonus can change while the term stays the same, so the refresh is asked for
        // outright.
        bonusLoc->Refresh();
    }
}

// Farm residents.

void FarmResidentPanel::Describe(Engine::TypeBuilder<FarmResidentPanel>& type)
{
    type.Base<WorldRelativePanel>();
    type.Field("fullInfoPanel", &FarmResidentPanel::fullInfoPanel);
    type.Field("iconInfoPanel", &FarmResidentPanel::iconInfoPanel);
    type.Field("needProgressText", &FarmResidentPanel::needProgressText);
    type.Field("needIcon", &FarmResidentPanel::needIcon);
    type.Field("farmResidentIcon", &FarmResidentPanel::farmResidentIcon);
    type.Field("farmResidentNameLoc", &FarmResidentPanel::farmResidentNameLoc);
    type.Field("processingSwitch", &FarmResidentPanel::processingSwitch);
}

bool FarmResidentPanel::IsPlayerInCombat() const { return CatInCombat(); }

bool FarmResidentPanel::IsMeetingPlayer() const
{
    return farmResident && farmResident->CurState() == FarmResident::State::MeetingPlayer;
}

Engine::Vector3 FarmResidentPanel::GetTargetPosition() const { return farmResident->Transform().Position(); }

Engine::Ref<Engine::RectTransform> FarmResidentPanel::GetEnabledRectTransform() const
{
    return iconInfoPanel && iconInfoPanel->ActiveSelf() ? iconRectTransform : fullRectTransform;
}

// Uses the same test as GetEnabledRectTransform. The two have to agree, or one view would be
// placed with the other's offset.
Engine::Vector3 FarmResidentPanel::GetWorldPositionOffset() const
{
    if (!farmResident)
        return {};
    return iconInfoPanel && iconInfoPanel->ActiveSelf() ? farmResident->WorldIconOffset()
                                                        : farmResident->WorldFullOffset();
}

void FarmResidentPanel::OnCreate()
{
    if (iconInfoPanel)
        iconRectTransform = iconInfoPanel->GetComponent<Engine::RectTransform>();
    if (fullInfoPanel)
        fullRectTransform = fullInfoPanel->GetComponent<Engine::RectTransform>();
    WorldRelativePanel::OnCreate();
}

void FarmResidentPanel::OnEnable()
{
    // With a resident kept through a parent's absence, the need and progress are drawn again here,
    // as they may have moved on.
    WorldRelativePanel::OnEnable();
    if (farmResident)
        UpdatePanelInfo();
}

void FarmResidentPanel::OnDisable()
{
    if (!Object().ActiveSelf())
        ForgetTarget();
}

void FarmResidentPanel::OnDestroy()
{
    ForgetTarget();
    WorldRelativePanel::OnDestroy();
}

void FarmResidentPanel::ForgetTarget()
{
    FarmResident::changeStateEvent.Remove(this);
    FarmResident::changeNeedEvent.Remove(this);
    FarmResident::updateNeedProgressEvent.Remove(this);
    PlayerCombat::changeInCombatStateEvent.Remove(this);
    farmResident = nullptr;
}

void FarmResidentPanel::Spawn(Engine::Ref<::FarmResident> target)
{
    ForgetTarget();
    if (!target)
        return;
    // Makes a handler that runs the given refresh only when the event is about this panel's
    // resident. The field is read when the event fires, so subscribing before farmResident is
    // stored a few lines below does no harm.
    const auto forThis = [this](void (FarmResidentPanel::*refresh)()) {
        return [this, refresh](::FarmResident& changed) {
            if (&changed == farmResident.Get())
                (this->*refresh)();
        };
    };
    FarmResident::changeStateEvent.Add(this, forThis(&FarmResidentPanel::UpdatePanelsState));
    FarmResident::changeNeedEvent.Add(this, forThis(&FarmResidentPanel::UpdatePanelInfo));
    FarmResident::updateNeedProgressEvent.Add(this, forThis(&FarmResidentPanel::UpdatePanelInfo));
    // Combat concerns the cat and not one resident, so there is nothing to compare.
    PlayerCombat::changeInCombatStateEvent.Add(this, [this](bool) { UpdatePanelsState(); });
    farmResident = target;
    const auto data = target->FarmResidentData();
    farmResidentId = data ? data->farmResidentId : ::FarmResidentId::None;
    if (farmResidentIcon)
        if (const Engine::Ref<UIManager> ui = UIManager::Instance())
            farmResidentIcon->SetSpriteName(ui->GetFarmResidentSprite(farmResidentId));
    if (farmResidentNameLoc)
        farmResidentNameLoc->SetTerm(std::string(farmResidentCategoryName) + FarmResidentIdName(farmResidentId));
    if (processingSwitch) {
        const Engine::Ref<FarmResidentSpawner> spawner = FarmResidentSpawner::Instance();
        // Three ranges: a forced panel is never out of range, a resident with a need uses the
        // spawner's range, and one without a need, or without data, gets zero. This is set at each
        // Spawn, so a range from an earlier resident does not linger.
        if (target->ForceShowPanel)
            processingSwitch->maxProcessingDistance = farAway;
        else if (data && data->HaveNeed())
            processingSwitch->maxProcessingDistance = spawner ? spawner->InfoPanelProcessingDistance() : 0.0f;
        else
            processingSwitch->maxProcessingDistance = 0;
        processingSwitch->SetCheckDistanceGO(&target->Object());
        processingSwitch->SetEnabled(true);
    }
    Object().SetActive(true);
    if (processingSwitch) {
        processingSwitch->MeasureDistance();
        processingSwitch->UpdateProcessingState(true, false, true);
    }
    // As with food, the switch update can turn the panel off and so clear the resident.
    if (!farmResident)
        return;
    UpdatePanelsState();
    UpdatePanelInfo();
}

void FarmResidentPanel::UpdatePanelsState()
{
    if (!farmResident)
        return;
    const auto data = farmResident->FarmResidentData();
    // The full view needs peace, a resident that is meeting the player, and a need to show.
    // Otherwise the icon takes its place, so combat swaps the view here where it hides the food
    // icon.
    const bool full = !IsPlayerInCombat() && IsMeetingPlayer() && data && data->HaveNeed();
    SetActive(fullInfoPanel, full);
    SetActive(iconInfoPanel, !full);
}

void FarmResidentPanel::UpdatePanelInfo()
{
    if (!farmResident)
        return;
    // A changed need can also change which view is right, so the view is settled before the texts.
    // This happens even when there is no data to write.
    UpdatePanelsState();
    const auto data = farmResident->FarmResidentData();
    if (!data)
        return;
    if (needIcon)
        if (const Engine::Ref<UIManager> ui = UIManager::Instance())
            needIcon->SetSpriteName(ui->GetFarmResidentNeedSprite(data->curNeed));
    // Written as current over maximum, so 2 of 5 reads "2/5".
    if (needProgressText)
        needProgressText->SetText(
            std::to_string(data->needProgressCurrent) + "/" + std::to_string(data->needProgressMaximum));
}

// The spouse candidate.

void PotentialSpouseInfoPanel::Describe(Engine::TypeBuilder<PotentialSpouseInfoPanel>& type)
{
    type.Base<WorldRelativePanel>();
    type.Field("iconPanel", &PotentialSpouseInfoPanel::iconPanel);
    type.Field("processingSwitch", &PotentialSpouseInfoPanel::processingSwitch);
}

bool PotentialSpouseInfoPanel::IsPlayerInCombat() const { return CatInCombat(); }

Engine::Vector3 PotentialSpouseInfoPanel::GetTargetPosition() const { return potentialSpouse->Transform().Position(); }

// Falls back to zero without a candidate, while GetTargetPosition needs one.
Engine::Vector3 PotentialSpouseInfoPanel::GetWorldPositionOffset() const
{
    return potentialSpouse ? potentialSpouse->WorldPanelOffset() : Engine::Vector3 {};
}

void PotentialSpouseInfoPanel::OnDisable()
{
    if (!Object().ActiveSelf())
        ForgetTarget();
}

void PotentialSpouseInfoPanel::OnDestroy()
{
    ForgetTarget();
    WorldRelativePanel::OnDestroy();
}

void PotentialSpouseInfoPanel::ForgetTarget()
{
    PotentialSpouseController::unspawnEvent.Remove(this);
    PlayerCombat::changeInCombatStateEvent.Remove(this);
    potentialSpouse = nullptr;
}

void PotentialSpouseInfoPanel::Spawn(Engine::Ref<PotentialSpouseController> target)
{
    ForgetTarget();
    if (!target)
        return;
    potentialSpouse = target;
    // The event names no sender, so it is taken to be about this panel's candidate without a
    // comparison.
    PotentialSpouseController::unspawnEvent.Add(this, [this]() {
        // It leaves for good: this panel turns itself off and is not handed back.
        ForgetTarget();
        Object().SetActive(false);
    });
    PlayerCombat::changeInCombatStateEvent.Add(this, &PotentialSpouseInfoPanel::OnCombatChange);
    if (processingSwitch) {
        const Engine::Ref<SpouseSpawner> spawner = SpouseSpawner::Instance();
        processingSwitch->SetCheckDistanceGO(&target->Object());
        // With no spawner the range is zero, not the one left from before.
        processingSwitch->maxProcessingDistance = spawner ? spawner->infoPanelProcessingDistance : 0.0f;
        processingSwitch->UpdateProcessingState();
    }
    Object().SetActive(true);
    rectTransform = GetComponent<Engine::RectTransform>();
    UpdatePanel();
}

void PotentialSpouseInfoPanel::OnCombatChange(bool inCombat)
{
    SetActive(iconPanel, !inCombat);
    // Placed again at once when combat ends, so the returning icon does not show at an old
    // position.
    if (!inCombat)
        UpdatePanel();
}

// Children.

void ChildDemandPanel::Describe(Engine::TypeBuilder<ChildDemandPanel>& type)
{
    type.Base<WorldRelativePanel>();
    type.Field("eatDemandPanel", &ChildDemandPanel::eatDemandPanel);
    type.Field("foodIcon", &ChildDemandPanel::foodIcon);
    type.Field("huntDemandPanel", &ChildDemandPanel::huntDemandPanel);
    type.Field("enemyIcon", &ChildDemandPanel::enemyIcon);
    type.Field("backgroundObj", &ChildDemandPanel::backgroundObj);
    type.Field("alphaInCombat", &ChildDemandPanel::alphaInCombat);
}

// A child in the third stage wants no panel, nor does a member without a record. Any other role
// does, at its squared distance from the camera, unless there is no camera to measure from.
std::pair<bool, float> ChildDemandPanel::GetProcessingData(const ::FamilyMemberController& member)
{
    if (!member.familyMemberData || member.familyMemberData->role == FamilyManager::FamilyMemberRole::ThirdStageChild)
        return {false, farAway};
    const Engine::Ref<Engine::Camera> camera = Kestrum::CameraUtils::PlayerCamera();
    if (!camera)
        return {false, farAway};
    return {true, (camera->Object().Transform().Position() - member.Transform().Position()).SqrMagnitude()};
}

Engine::Vector3 ChildDemandPanel::GetTargetPosition() const { return familyMemberController->Transform().Position(); }

// The offset comes from the parameters of the child's record, not from its object, so it works
// even when no controller was found in Spawn.
Engine::Vector3 ChildDemandPanel::GetWorldPositionOffset() const
{
    if (!familyMemberData)
        return {};
    const FamilyManager::FamilyMemberParams* params = familyMemberData->Params();
    return params ? params->WorldPanelOffset() : Engine::Vector3 {};
}

void ChildDemandPanel::OnCreate()
{
    rectTransform = GetComponent<Engine::RectTransform>();
    WorldRelativePanel::OnCreate();
}

void ChildDemandPanel::OnDisable()
{
    if (!Object().ActiveSelf())
        ForgetTarget();
}

void ChildDemandPanel::OnDestroy()
{
    ForgetTarget();
    WorldRelativePanel::OnDestroy();
}

void ChildDemandPanel::ForgetTarget()
{
    PlayerCombat::changeInCombatStateEvent.Remove(this);
    ::FamilyMemberController::changeNeedEvent.Remove(this);
    ::FamilyMemberController::satisfyNeedEvent.Remove(this);
    FamilyManager::stageUpEvent.Remove(this);
    familyMemberData = nullptr;
    familyMemberController = nullptr;
}

// Takes the family record and not a scene object, and leaves turning the panel on to the caller.
void ChildDemandPanel::Spawn(std::shared_ptr<FamilyManager::FamilyMemberData> familyMember)
{
    ForgetTarget();
    if (!familyMember)
        return;
    familyMemberData = std::move(familyMember);
    // The record's member among the cat's own family.
    const Engine::Ref<PlayerBrain> cat = PlayerSpawner::PlayerInstance();
    // The controller is matched by sharing the same record, not by equal contents. If none
    // matches, or there is no cat, the demand is still shown from the record, but the controller
    // stays none.
    if (const Engine::Ref<PlayerFamilyController> family = cat ? cat->PlayerFamilyController() : nullptr)
        for (const Engine::Ref<::FamilyMemberController>& member : family->FamilyMembersControllers())
            if (member && member->familyMemberData == familyMemberData) {
                familyMemberController = member;
                break;
            }
    PlayerCombat::changeInCombatStateEvent.Add(this, [this](bool inCombat) {
        alphaManualControl = inCombat;
        UpdateNeedAndDemand();
    });
    // The event tells only of changes, so a panel spawned in the middle of combat has to ask for
    // the state itself.
    alphaManualControl = CatInCombat();
    UpdateNeedAndDemand();
    const auto forThis = [this](::FamilyMemberController& changed) {
        if (&changed == familyMemberController.Get())
            UpdateNeedAndDemand();
    };
    ::FamilyMemberController::changeNeedEvent.Add(this, forThis);
    ::FamilyMemberController::satisfyNeedEvent.Add(this, forThis);
    FamilyManager::stageUpEvent.Add(this, [this](FamilyManager::FamilyMemberData& grown) {
        // The event covers every family member, and the record's address tells whether it is this
        // child.
        if (&grown != familyMemberData.get())
            return;
        // Agrees with GetProcessingData, which refuses this stage. Growing into an earlier stage
        // leaves the panel as it is.
        if (grown.role == FamilyManager::FamilyMemberRole::ThirdStageChild) {
            ForgetTarget();
            Object().SetActive(false);
        }
    });
    UpdateNeedAndDemand();
}

void ChildDemandPanel::UpdateNeedAndDemand()
{
    if (!familyMemberData)
        return;
    const std::string& need = familyMemberData->curNeed;
    // No need means nothing to ask for, so the background goes too; otherwise an empty frame would
    // stay over the child.
    if (need.empty()) {
        SetActive(eatDemandPanel, false);
        SetActive(huntDemandPanel, false);
        SetActive(backgroundObj, false);
        return;
    }
    // A need is one name that stands either for an item to eat or for an enemy to hunt. This test
    // picks the view and the icon, so just one of the two is on.
    const bool foodNeed = WorldPanelText::IsItemName(need);
    SetActive(eatDemandPanel, foodNeed);
    SetActive(huntDemandPanel, !foodNeed);
    const Engine::Ref<Engine::Image> icon = foodNeed ? foodIcon : enemyIcon;
    if (icon)
        if (const Engine::Ref<UIManager> ui = UIManager::Instance())
            icon->SetSpriteName(ui->GetChildNeedSprite(need));
    SetActive(backgroundObj, true);
}

void ChildDemandPanel::OnLateFrame()
{
    // In combat the alpha is set by hand: a child at 90 degrees or more from the view, say 120,
    // fades to 0, and one at 45 gets alphaInCombat. The controller is checked first because
    // GetTargetPosition reads it, and the alpha is set before UpdatePanel so that this frame can
    // use it.
    if (alphaManualControl && familyMemberController)
        targetAlpha = GetViewAngle(GetTargetPosition()) >= 90 ? 0.0f : alphaInCombat;
    UpdatePanel();
}
