/*
 * Marks with a spinning ring the button area whose action matters most right now. Events about the
 * player, food, water, residents and the family lead to UpdateRings, which lets ChooseArea decide
 * and PlaceRing move the ring. ChooseArea reads the live components afresh and stores nothing, so
 * the ring is as current as the last event that reached it. Setup waits for a spawned player.
 * Satiety and thirst are followed just while good food or water is near, with flags that keep
 * those subscriptions single.
 */
#include "Game/UI/WorldPanels/ActionPriorityController.h"
#include "Game/Kestrum/Attributes/PostfixAttribute.h"

#include "Engine/Canvas/RectTransform.h"
#include "Engine/Core/Time.h"
#include "Engine/Math/Quaternion.h"
#include "Engine/Scene/Object.h"
#include "Engine/Scene/Transform.h"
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
#include "Game/Gameplay/Items/Food.h"
#include "Game/Gameplay/Spawners/FarmResidentSpawner/FarmResidentSpawner.h"
#include "Game/Gameplay/Spawners/PlayerSpawner/PlayerSpawner.h"
#include "Game/Gameplay/Spawners/Quest/Kinds/FeedFamilyQuest.h"
#include "Game/Gameplay/Spawners/Quest/Kinds/HelpFarmResidentQuest.h"
#include "Game/Gameplay/Spawners/Quest/Kinds/SatisfyHungerQuest.h"
#include "Game/Gameplay/Spawners/Quest/QuestSpawner.h"
#include "Game/System/Managers/FamilyManager.h"
#include "Game/System/Managers/PlayerManager.h"

namespace {

// Without a quest spawner the result is empty, which the callers read as no running quest.
Engine::Ref<Quest> RunningQuest()
{
    const Engine::Ref<QuestSpawner> spawner = QuestSpawner::Instance();
    return spawner ? spawner->ActiveQuest() : nullptr;
}

/// The need of the running help quest's resident; empty without such a quest or resident.
std::string HelpQuestNeed()
{
    const Engine::Ref<HelpFarmResidentQuest> help = RunningQuest().As<HelpFarmResidentQuest>();
    // Looked up only for a running help quest, so the one test below covers both a missing quest
    // and a missing spawner.
    const Engine::Ref<FarmResidentSpawner> spawner = help ? FarmResidentSpawner::Instance() : nullptr;
    if (!spawner)
        return {};
    // The quest names its resident by id, so the spawned ones are searched for it and the first
    // match gives the need.
    for (const Engine::Ref<FarmResident>& resident : spawner->SpawnedFarmResidents())
        if (resident && resident->FarmResidentData()
            && resident->FarmResidentData()->farmResidentId == help->FarmResidentId())
            return resident->FarmResidentData()->curNeed;
    return {};
}

// Empty also when the cat holds something other than food. A caller that must know whether
// anything is held has to ask the picker itself.
Engine::Ref<Food> CarriedFood(const PlayerBrain& player)
{
    const Engine::Ref<ActorPicker> picker = player.PlayerPicker();
    return picker && picker->HavePickedItem() ? picker->PickedItem().As<Food>() : Engine::Ref<Food>();
}

} // namespace

// The ring.

void PriorityRing::Describe(Engine::TypeBuilder<PriorityRing>& type)
{
    type.Field("smallButtonRectIndent", &PriorityRing::smallButtonRectIndent);
    type.Field("bigButtonRectIndent", &PriorityRing::bigButtonRectIndent);
    type.Field("rotationSpeed", &PriorityRing::rotationSpeed);
}

// Looked up at the first call and kept; if the lookup finds nothing, the next call tries again.
Engine::Ref<Engine::RectTransform> PriorityRing::RectTransform()
{
    if (!rectTransform)
        rectTransform = GetComponent<Engine::RectTransform>();
    return rectTransform;
}

void PriorityRing::OnFrame()
{
    // Scaling by the frame time keeps the speed independent of the frame rate: at 180 degrees a
    // second, a frame of 0.02 seconds turns the ring by 3.6 degrees about the z axis.
    Transform().SetLocalRotation(
        Transform().LocalRotation() * Engine::Quaternion::AngleAxis(rotationSpeed * Engine::Time::Delta(), {0, 0, 1}));
}

// PlaceRing hides the ring by deactivating its object, so this makes the next showing start
// unrotated.
void PriorityRing::OnDisable() { Transform().SetLocalRotation(Engine::Quaternion::Identity()); }

// The choice.

void ActionPriorityController::Describe(Engine::TypeBuilder<ActionPriorityController>& type)
{
    type.Enum<Area>(
        "Area", {{Area::None, "None"}, {Area::Main, "Main"}, {Area::Eating, "Eating"}, {Area::Item, "Item"}});
    type.Field("priorityRing", &ActionPriorityController::priorityRing);
    type.Field("mainActionParent", &ActionPriorityController::mainActionParent);
    type.Field("eatingActionParent", &ActionPriorityController::eatingActionParent);
    type.Field("itemActionParent", &ActionPriorityController::itemActionParent);
    type.Field("minPlayerSatiety", &ActionPriorityController::minPlayerSatiety);
    type.Field("minFamilyAttackPower", &ActionPriorityController::minFamilyAttackPower,
        PostfixAttribute {PostfixAttribute::Id::Percents});
    type.Property("CurArea", &ActionPriorityController::CurArea, nullptr);
    type.Operation("UpdateRings", &ActionPriorityController::UpdateRings);
}

void ActionPriorityController::OnInitializeUI()
{
    // If the player is already there, the spawn event may be past and waiting for it could leave
    // the ring without its subscriptions.
    if (PlayerSpawner::IsPlayerSpawned())
        SetUpForPlayer();
    else
        PlayerSpawner::spawnPlayerEvent.Add(this, &ActionPriorityController::SetUpForPlayer);
}

void ActionPriorityController::SetUpForPlayer()
{
    PlayerSpawner::spawnPlayerEvent.Remove(this);
    const Engine::Ref<PlayerBrain> player = PlayerSpawner::PlayerInstance();
    // Running twice for the same player would add the handlers below a second time.
    if (!player || player == subscribedPlayer)
        return;
    // Kept so that OnDestroy can reach this player's own events and the water handler can find the
    // eating component.
    subscribedPlayer = player;
    const auto update = [this]() { UpdateRings(); };
    if (const Engine::Ref<PlayerCombat> combat = player->PlayerCombat())
        combat->changeHaveEnemyInAttackBoxEvent.Add(this, update);
    PlayerSleepController::changeCanSleepStateEvent.Add(this, update);
    PlayerSleepController::awakeEndEvent.Add(this, update);
    PlayerPlanter::updateNearPotentialPlantEvent.Add(this, update);
    PlayerFarmResident::updateNearFarmResidentsEvent.Add(this, update);
    // This event passes an argument that UpdateRings does not take, so it needs a lambda of its
    // own to drop it.
    FarmResident::changeNeedEvent.Add(this, [this](FarmResident&) { UpdateRings(); });
    PlayerEating::updateFamilyAvailableFoodEvent.Add(this, update);
    player->startCommandEvent.Add(this, [this](CommandBase*) { UpdateRings(); });
    if (const Engine::Ref<PlayerEating> eating = player->PlayerEating()) {
        eating->updateNearGoodFoodEvent.Add(this, [this](bool haveNearFood) {
            FollowFoodEvents(haveNearFood);
            UpdateRings();
        });
        // The event carries no state, so the handler reads back from the eating component whether
        // water is near.
        eating->changeNearWaterEvent.Add(this, [this]() {
            const Engine::Ref<PlayerEating> near = subscribedPlayer ? subscribedPlayer->PlayerEating() : nullptr;
            FollowThirstEvent(near && near->HaveNearWater());
            UpdateRings();
        });
        // Food or water may already be near when setup runs, so the present state is taken over
        // here instead of waiting for the next event.
        FollowFoodEvents(eating->HaveNearGoodFood());
        FollowThirstEvent(eating->HaveNearWater());
    }
    const Engine::Ref<FamilyManager> family = FamilyManager::Instance();
    // Candidates matter just while there is no spouse; a missing family manager counts as having
    // none.
    if (!family || !family->HaveSpouse()) {
        followingSpouse = true;
        PotentialSpouseController::switchPlayerNearEvent.Add(this, &ActionPriorityController::OnSpouseCandidateNear);
    }
    // Gives the ring its first place, since the subscriptions alone would leave it untouched until
    // something happens.
    UpdateRings();
}

// Drops the static subscriptions without asking the flags which of them were made. An Add
// introduced elsewhere in this class needs its counterpart here, or the event would keep a handler
// for a destroyed object.
void ActionPriorityController::OnDestroy()
{
    PlayerSpawner::spawnPlayerEvent.Remove(this);
    PlayerSleepController::changeCanSleepStateEvent.Remove(this);
    PlayerSleepController::awakeEndEvent.Remove(this);
    PlayerPlanter::updateNearPotentialPlantEvent.Remove(this);
    PlayerFarmResident::updateNearFarmResidentsEvent.Remove(this);
    FarmResident::changeNeedEvent.Remove(this);
    PlayerEating::updateFamilyAvailableFoodEvent.Remove(this);
    PlayerEating::changeSatietyEvent.Remove(this);
    PlayerEating::changeThirstEvent.Remove(this);
    PlayerFamilyController::familyChangeSatietyEvent.Remove(this);
    PlayerFamilyController::addFamilyMemberEvent.Remove(this);
    PotentialSpouseController::switchPlayerNearEvent.Remove(this);
    // These events belong to the player and its components, so they can be reached only through
    // the remembered player, and only if setup got that far.
    if (subscribedPlayer) {
        subscribedPlayer->startCommandEvent.Remove(this);
        if (const Engine::Ref<PlayerCombat> combat = subscribedPlayer->PlayerCombat())
            combat->changeHaveEnemyInAttackBoxEvent.Remove(this);
        if (const Engine::Ref<PlayerEating> eating = subscribedPlayer->PlayerEating()) {
            eating->updateNearGoodFoodEvent.Remove(this);
            eating->changeNearWaterEvent.Remove(this);
        }
    }
}

// A repeated call with the same value does nothing, so a run of food events cannot add the
// handlers twice. While no good food is near, a change of satiety does not move the ring by
// itself.
void ActionPriorityController::FollowFoodEvents(bool follow)
{
    if (follow == followingFood)
        return;
    followingFood = follow;
    if (follow) {
        PlayerEating::changeSatietyEvent.Add(this, &ActionPriorityController::UpdateRings);
        PlayerFamilyController::familyChangeSatietyEvent.Add(this, &ActionPriorityController::UpdateRings);
    } else {
        PlayerEating::changeSatietyEvent.Remove(this);
        PlayerFamilyController::familyChangeSatietyEvent.Remove(this);
    }
}

// The same scheme as FollowFoodEvents, for thirst while water is near.
void ActionPriorityController::FollowThirstEvent(bool follow)
{
    if (follow == followingThirst)
        return;
    followingThirst = follow;
    if (follow)
        PlayerEating::changeThirstEvent.Add(this, &ActionPriorityController::UpdateRings);
    else
        PlayerEating::changeThirstEvent.Remove(this);
}

void ActionPriorityController::OnSpouseCandidateNear(bool isPlayerNear)
{
    // The first approach also starts waiting for a new family member. The flag keeps further
    // approaches from adding a second handler, and it is cleared when a member joins so that a
    // later approach can wait again.
    if (isPlayerNear && !waitingForSpouse) {
        waitingForSpouse = true;
        PlayerFamilyController::addFamilyMemberEvent.Add(this, [this](FamilyManager::FamilyMemberData&) {
            PlayerFamilyController::addFamilyMemberEvent.Remove(this);
            waitingForSpouse = false;
            UpdateRings();
        });
    }
    // Runs on coming near and on leaving alike, because both can change whether asking the
    // candidate is possible.
    UpdateRings();
}

// The first check that holds returns, so the order of the checks is the priority: with an enemy in
// reach and thirst at once, the ring goes to Main, not Eating. Components may be missing; a check
// whose component is absent simply fails and the next one is tried.
ActionPriorityController::Area ActionPriorityController::ChooseArea() const
{
    const Engine::Ref<PlayerBrain> player = PlayerSpawner::PlayerInstance();
    if (!player)
        return Area::None;
    const Engine::Ref<PlayerCombat> combat = player->PlayerCombat();
    const Engine::Ref<PlayerSleepController> sleep = player->PlayerSleepController();
    const Engine::Ref<PlayerEating> eating = player->PlayerEating();
    const Engine::Ref<PlayerFamilyController> familyController = player->PlayerFamilyController();
    const Engine::Ref<PlayerFarmResident> farmHelp = player->PlayerFarmResident();
    const Engine::Ref<PlayerPlanter> planter = player->PlayerPlanter();
    const Engine::Ref<PlayerManager> cat = PlayerManager::Instance();
    const Engine::Ref<FamilyManager> family = FamilyManager::Instance();
    // The quest shifts the family check. With the default limit, an attack power of 75 percent
    // passes it and 80 does not, but a feeding quest lets any value through. A quest for the cat's
    // own hunger blocks it, as does a satiety of 0.
    const Engine::Ref<Quest> quest = RunningQuest();
    const Engine::Ref<Food> carried = CarriedFood(*player);
    const Engine::Ref<ActorPicker> picker = player->PlayerPicker();
    // Counts anything held, food or not, because feeding the family asks for a cat that holds
    // nothing.
    const bool holdsSomething = picker && picker->HavePickedItem();
    // Switches off the checks for thirst and for the cat's own hunger, so the ring does not advise
    // the eating area during a drink.
    const bool drinking = eating && eating->IsDrinking();

    // 1. An enemy to strike, or sleep.
    if ((combat && combat->HaveEnemyInAttackBox()) || (sleep && sleep->CanSleep()))
        return Area::Main;
    // 2. A resident nearby takes what the cat holds.
    if (farmHelp && farmHelp->CanSatisfyFarmResident())
        return Area::Item;
    // 3. The cat carries what the help quest's resident needs: it only has to walk there.
    const std::string questNeed = HelpQuestNeed();
    // Returning None also silences the checks below: even a thirsty cat gets no ring while it
    // carries the needed food. Enemies, sleep and a resident ready to be served were dealt with
    // above.
    if (carried && !questNeed.empty() && carried->Name() == questNeed)
        return Area::None;
    // 4. What the help quest's resident needs lies near.
    if (eating && eating->HaveNearGoodFood() && !questNeed.empty()) {
        // The nearest free food alone is compared. If the needed food is near but something else
        // lies closer, this check fails and the later ones decide.
        const Food* nearest = eating->GetNearestFreeFood();
        if (nearest && nearest->Name() == questNeed)
            return Area::Item;
    }
    // 5. Thirst.
    if (eating && eating->CanDrink() && !drinking)
        return Area::Eating;
    // 6. The family's hunger.
    if (eating && eating->HaveAvailableFamilyFood() && family && family->HaveFamily()
        && (family->AttackPowerPercentFromSatiety() < minFamilyAttackPower || quest.As<FeedFamilyQuest>()) && cat
        && cat->satietyCurrent != 0 && !holdsSomething && !quest.As<SatisfyHungerQuest>())
        return Area::Main;
    // 7. The cat's own hunger.
    if (eating && eating->HaveNearGoodFood() && cat && cat->satietyCurrent <= minPlayerSatiety && !drinking) {
        // Carried food that some resident wants is better delivered, so eating is not advised
        // then. Any spawned resident with a valid need counts, not just the one of the quest. With
        // no food carried, this stays false.
        bool residentWantsIt = false;
        if (carried)
            if (const Engine::Ref<FarmResidentSpawner> spawner = FarmResidentSpawner::Instance())
                for (const Engine::Ref<FarmResident>& resident : spawner->SpawnedFarmResidents())
                    residentWantsIt = residentWantsIt
                        || (resident && resident->HaveValidNeed()
                            && resident->FarmResidentData()->curNeed == carried->Name());
        // If a resident does want it, the choice falls through to planting and the candidate
        // instead of ending here.
        if (!residentWantsIt)
            return Area::Eating;
    }
    // 8. Planting, or asking the candidate.
    if ((planter && planter->CanPlant()) || (familyController && familyController->CanMakeSpouse()))
        return Area::Main;
    return Area::None;
}

void ActionPriorityController::UpdateRings() { PlaceRing(ChooseArea()); }

void ActionPriorityController::PlaceRing(Area area)
{
    // Stored before the ring is looked at, so CurArea gives the choice even when no ring is
    // assigned.
    curArea = area;
    if (!priorityRing)
        return;
    Engine::Ref<Engine::RectTransform> parent;
    // The small indent serves the eating and item areas; the main area replaces it with the big
    // one.
    float indent = priorityRing->SmallButtonRectIndent();
    switch (area) {
    case Area::Main:
        parent = mainActionParent;
        indent = priorityRing->BigButtonRectIndent();
        break;
    case Area::Eating:
        parent = eatingActionParent;
        break;
    case Area::Item:
        parent = itemActionParent;
        break;
    case Area::None:
        break;
    }
    // None and an unassigned area both end here. The ring returns under the controller, so it does
    // not stay a child of a button area while hidden.
    if (!parent) {
        priorityRing->Transform().SetParent(&Transform(), false);
        priorityRing->Object().SetActive(false);
        return;
    }
    priorityRing->Transform().SetParent(&parent->Transform(), false);
    // The corners are offset in opposite directions to spread the ring: with the default big
    // indent they are (-10, -10) and (10, 10), with the small one (-5, -5) and (5, 5).
    if (const Engine::Ref<Engine::RectTransform> rect = priorityRing->RectTransform()) {
        rect->SetOffsetMin({-indent, -indent});
        rect->SetOffsetMax({indent, indent});
    }
    // Shown last, once parent and size are set, so a hidden ring does not appear at its former
    // place first.
    priorityRing->Object().SetActive(true);
}
