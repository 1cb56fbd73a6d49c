/*
 * Turns the running quest into a set of lit rings, worked out afresh in each frame. The
 * controller's OnFrame sorts the quest into a QuestType, lets one selection method refill
 * priorityPanels from the shared list of panels, and then has ActivateRings bring the ring objects
 * in line with that list. The rings hold no angle of their own but copy the one the controller
 * advances, so those that are lit turn in step. Quest events do only what the frame pass can't:
 * they darken old rings at a start and withdraw a resident's forced panel at an end.
 * OnInitializeUI must run first, since it publishes the instance the rings read and adds the event
 * handlers.
 */
#include "Game/UI/WorldPanels/WorldRelativePriority.h"

#include <algorithm>

#include "Engine/Canvas/Graphic.h"
#include "Engine/Canvas/RectTransform.h"
#include "Engine/Core/Time.h"
#include "Engine/Scene/Object.h"
#include "Engine/Scene/Transform.h"
#include "Game/Gameplay/ActorComponents/ActorPicker.h"
#include "Game/Gameplay/ActorComponents/Enemy/EnemyController.h"
#include "Game/Gameplay/ActorComponents/Family/FamilyMemberController.h"
#include "Game/Gameplay/ActorComponents/FarmResident/FarmResident.h"
#include "Game/Gameplay/ActorComponents/Player/PlayerBrain.h"
#include "Game/Gameplay/ActorComponents/PotentialSpouseController.h"
#include "Game/Gameplay/Items/EnemyFood.h"
#include "Game/Gameplay/Items/Food.h"
#include "Game/Gameplay/Planting/VegetableBehaviour.h"
#include "Game/Gameplay/Spawners/Enemy/EnemyArchetype.h"
#include "Game/Gameplay/Spawners/Enemy/EnemyCurrentScheme.h"
#include "Game/Gameplay/Spawners/Enemy/EnemyScheme.h"
#include "Game/Gameplay/Spawners/FarmResidentSpawner/FarmResidentSpawner.h"
#include "Game/Gameplay/Spawners/ItemSpawner/ItemSpawner.h"
#include "Game/Gameplay/Spawners/PlayerSpawner/PlayerSpawner.h"
#include "Game/Gameplay/Spawners/Quest/Kinds/EducateChildQuest.h"
#include "Game/Gameplay/Spawners/Quest/Kinds/FeedFamilyQuest.h"
#include "Game/Gameplay/Spawners/Quest/Kinds/GetSpouseQuest.h"
#include "Game/Gameplay/Spawners/Quest/Kinds/HelpFarmResidentQuest.h"
#include "Game/Gameplay/Spawners/Quest/Kinds/HuntingMiniBossQuest.h"
#include "Game/Gameplay/Spawners/Quest/Kinds/HuntingQuest.h"
#include "Game/Gameplay/Spawners/Quest/Kinds/QuenchThirstQuest.h"
#include "Game/Gameplay/Spawners/Quest/Kinds/SatisfyHungerQuest.h"
#include "Game/Gameplay/Spawners/Quest/Quest.h"
#include "Game/Gameplay/Spawners/Quest/QuestSpawner.h"
#include "Game/System/Managers/FamilyManager.h"
#include "Game/UI/WorldPanels/EnemyInfoPanel.h"
#include "Game/UI/WorldPanels/InfoPanels.h"
#include "Game/UI/WorldPanels/PanelText.h"
#include "Game/UI/WorldPanels/WorldRelativePanel.h"

namespace {

// A missing spawner reads the same as no quest, so callers need just one null test.
Engine::Ref<Quest> RunningQuest()
{
    const Engine::Ref<QuestSpawner> spawner = QuestSpawner::Instance();
    return spawner ? spawner->ActiveQuest() : nullptr;
}

// Returns the first spawned resident with this id. Empty entries and residents without data are
// passed over, and null means that no spawner exists or that nobody with the id is spawned now.
Engine::Ref<FarmResident> SpawnedFarmResident(FarmResidentId id)
{
    const Engine::Ref<FarmResidentSpawner> spawner = FarmResidentSpawner::Instance();
    if (!spawner)
        return nullptr;
    for (const Engine::Ref<FarmResident>& resident : spawner->SpawnedFarmResidents())
        if (resident && resident->FarmResidentData() && resident->FarmResidentData()->farmResidentId == id)
            return resident;
    return nullptr;
}

// A carcass is recognised by the name of its EnemyFood component, which is compared with the
// archetype's name. Cleared entries in the spawn list and objects without that component don't
// count.
bool HaveSpawnedCarcassOf(const std::string& archetypeName)
{
    const Engine::Ref<ItemSpawner> spawner = ItemSpawner::Instance();
    if (!spawner || !spawner->EnemySpawnItems())
        return false;
    for (const Engine::Ref<Engine::Object>& carcass : spawner->EnemySpawnItems()->spawnedObjects)
        if (carcass)
            if (const Engine::Ref<EnemyFood> food = carcass->GetComponent<EnemyFood>();
                food && food->Name() == archetypeName)
                return true;
    return false;
}

// Null counts as inactive, so callers can pass the result of a dynamic_cast straight in and panels
// of another kind drop out here.
bool IsActive(const WorldRelativePanel* panel) { return panel && panel->Object().ActiveSelf(); }

} // namespace

// The result is kept after the first successful lookup. A lookup that finds nothing leaves the
// field null, so the next call searches again; CanvasRenderer works the same way.
Engine::Ref<Engine::RectTransform> WorldRelativePriorityRing::RectTransform()
{
    if (!rectTransform)
        rectTransform = GetComponent<Engine::RectTransform>();
    return rectTransform;
}

Engine::Ref<Engine::Graphic> WorldRelativePriorityRing::CanvasRenderer()
{
    if (!canvasRenderer)
        canvasRenderer = GetComponent<Engine::Graphic>();
    return canvasRenderer;
}

// The rotation is set, not added to, so a ring that was switched on late has the same angle as
// those already turning. Without a controller the ring keeps its last rotation.
void WorldRelativePriorityRing::OnFrame()
{
    if (const Engine::Ref<WorldRelativePanelPriorityController> controller
        = WorldRelativePanelPriorityController::Instance())
        Transform().SetRotation(controller->PriorityRingRotation());
}

void WorldRelativePanelPriorityController::Describe(Engine::TypeBuilder<WorldRelativePanelPriorityController>& type)
{
    type.Enum<QuestType>("QuestType",
        {{QuestType::None, "None"}, {QuestType::Hunting, "Hunting"}, {QuestType::QuenchThirst, "QuenchThirst"},
            {QuestType::SatisfyHunger, "SatisfyHunger"}, {QuestType::GetSpouse, "GetSpouse"},
            {QuestType::HelpFarmResident, "HelpFarmResident"}, {QuestType::EducateChild, "EducateChild"}});
    type.Field("rotationSpeed", &WorldRelativePanelPriorityController::rotationSpeed);
    type.Property("QuestType", &WorldRelativePanelPriorityController::GetQuestType, nullptr);
}

void WorldRelativePanelPriorityController::OnInitializeUI()
{
    instance = this;
    Quest::startEvent.Add(this, &WorldRelativePanelPriorityController::OnQuestStart);
    Quest::completeEvent.Add(this, &WorldRelativePanelPriorityController::OnQuestEnd);
    // A cancelled help quest must not leave its resident's panel forced on either.
    Quest::cancelEvent.Add(this, &WorldRelativePanelPriorityController::OnQuestEnd);
}

void WorldRelativePanelPriorityController::OnDestroy()
{
    // The quest events are static and outlive this object, so its handlers are taken off with the
    // same key they were added under.
    Quest::startEvent.Remove(this);
    Quest::completeEvent.Remove(this);
    Quest::cancelEvent.Remove(this);
    // The instance is cleared only if it is still this controller. If another one has registered
    // since, destroying this one must not wipe out its entry.
    if (instance == Engine::Ref<WorldRelativePanelPriorityController>(this))
        instance = nullptr;
}

bool WorldRelativePanelPriorityController::HaveActiveQuest() const
{
    const Engine::Ref<QuestSpawner> spawner = QuestSpawner::Instance();
    return spawner && spawner->HaveActiveQuest();
}

const std::vector<WorldRelativePanel*>& WorldRelativePanelPriorityController::AllWorldRelativePanels() const
{
    return WorldRelativePanel::Instances();
}

Engine::Ref<PlayerBrain> WorldRelativePanelPriorityController::Player() const
{
    return PlayerSpawner::PlayerInstance();
}

Engine::Ref<ActorPicker> WorldRelativePanelPriorityController::PlayerPicker() const
{
    const Engine::Ref<PlayerBrain> player = Player();
    return player ? player->PlayerPicker() : nullptr;
}

// Several quest classes can share a type: both hunting quests give Hunting, and FeedFamilyQuest
// counts as SatisfyHunger. A caller that has to tell them apart must cast again, as OnFrame does
// for hunting. None stands both for no quest and for a quest of a class not tested here.
WorldRelativePanelPriorityController::QuestType WorldRelativePanelPriorityController::GetQuestType() const
{
    const Engine::Ref<Quest> quest = RunningQuest();
    if (!quest)
        return QuestType::None;
    if (quest.As<HuntingQuest>() || quest.As<HuntingMiniBossQuest>())
        return QuestType::Hunting;
    if (quest.As<QuenchThirstQuest>())
        return QuestType::QuenchThirst;
    if (quest.As<SatisfyHungerQuest>() || quest.As<FeedFamilyQuest>())
        return QuestType::SatisfyHunger;
    if (quest.As<GetSpouseQuest>())
        return QuestType::GetSpouse;
    if (quest.As<HelpFarmResidentQuest>())
        return QuestType::HelpFarmResident;
    if (quest.As<EducateChildQuest>())
        return QuestType::EducateChild;
    return QuestType::None;
}

// Refills priorityPanels with the active enemy panels whose enemy's current scheme has an
// archetype of this name. The list is emptied first, so no pointer from an earlier frame is
// carried over. A panel with no controller, scheme or archetype is skipped.
void WorldRelativePanelPriorityController::GetActiveEnemyPanels(const std::string& archetype)
{
    priorityPanels.clear();
    for (WorldRelativePanel* panel : AllWorldRelativePanels()) {
        const auto* enemyPanel = dynamic_cast<EnemyInfoPanel*>(panel);
        if (!IsActive(enemyPanel) || !enemyPanel->EnemyController())
            continue;
        const auto& scheme = enemyPanel->EnemyController()->CurrentScheme();
        const Engine::Ref<EnemyArchetype> kind = scheme ? scheme->Archetype() : nullptr;
        if (kind && kind->name == archetype)
            priorityPanels.push_back(panel);
    }
}

void WorldRelativePanelPriorityController::GetActiveMiniBossPanels()
{
    priorityPanels.clear();
    for (WorldRelativePanel* panel : AllWorldRelativePanels()) {
        const auto* enemyPanel = dynamic_cast<EnemyInfoPanel*>(panel);
        if (!IsActive(enemyPanel) || !enemyPanel->EnemyController())
            continue;
        const auto& scheme = enemyPanel->EnemyController()->CurrentScheme();
        const Engine::Ref<EnemyScheme> variant = scheme ? scheme->Scheme() : nullptr;
        // The test is on the type of the scheme, not on the archetype's name, so mini bosses of
        // different archetypes are chosen together.
        if (variant && variant->Type() == EnemyScheme::SchemeType::MiniBoss)
            priorityPanels.push_back(panel);
    }
}

void WorldRelativePanelPriorityController::GetActiveWaterPanels()
{
    priorityPanels.clear();
    for (WorldRelativePanel* panel : AllWorldRelativePanels())
        if (IsActive(dynamic_cast<WaterInfoPanel*>(panel)))
            priorityPanels.push_back(panel);
}

// An empty name means any food: with "" each active panel whose food isn't bad is taken, with a
// name just those whose food matches it exactly. Bad food is left out even when its name matches.
void WorldRelativePanelPriorityController::GetActiveFoodPanels(const std::string& foodName)
{
    priorityPanels.clear();
    for (WorldRelativePanel* panel : AllWorldRelativePanels()) {
        const auto* foodPanel = dynamic_cast<FoodInfoPanel*>(panel);
        if (!IsActive(foodPanel) || !foodPanel->Food() || foodPanel->Food()->IsBadFood())
            continue;
        if (foodName.empty() || foodPanel->Food()->Name() == foodName)
            priorityPanels.push_back(panel);
    }
}

void WorldRelativePanelPriorityController::GetPotentialSpouseData()
{
    priorityPanels.clear();
    for (WorldRelativePanel* panel : AllWorldRelativePanels())
        if (IsActive(dynamic_cast<PotentialSpouseInfoPanel*>(panel)))
            priorityPanels.push_back(panel);
}

// The list stays empty while the resident's panel is inactive, and ChooseHelpFarmResidentPanels
// relies on that to know when to force the panel on.
void WorldRelativePanelPriorityController::GetFarmResidentData(FarmResidentId farmResidentId)
{
    priorityPanels.clear();
    for (WorldRelativePanel* panel : AllWorldRelativePanels()) {
        const auto* residentPanel = dynamic_cast<FarmResidentPanel*>(panel);
        if (IsActive(residentPanel) && residentPanel->FarmResidentId() == farmResidentId)
            priorityPanels.push_back(panel);
    }
}

// Applies priorityPanels to the ring objects; the list must have been refilled before. If A and B
// were lit and the list now holds B and C, the first pass lights C and the second puts out A.
void WorldRelativePanelPriorityController::ActivateRings()
{
    for (WorldRelativePanel* panel : priorityPanels)
        if (const Engine::Ref<WorldRelativePriorityRing> ring = panel->IconPriorityRing())
            ring->Object().SetActive(true);
    for (WorldRelativePanel* panel : AllWorldRelativePanels()) {
        // Panels may have no ring. The check for a lit ring comes before the search, so the linear
        // find runs only for rings that might have to go out.
        const Engine::Ref<WorldRelativePriorityRing> ring = panel->IconPriorityRing();
        if (ring && ring->Object().ActiveSelf()
            && std::find(priorityPanels.begin(), priorityPanels.end(), panel) == priorityPanels.end())
            ring->Object().SetActive(false);
    }
}

// Goes over the shared list of panels rather than priorityPanels, so rings lit from an earlier
// list go out too.
void WorldRelativePanelPriorityController::DisableRings()
{
    for (WorldRelativePanel* panel : AllWorldRelativePanels())
        if (const Engine::Ref<WorldRelativePriorityRing> ring = panel->IconPriorityRing())
            ring->Object().SetActive(false);
}

// An item name selects food panels even when no such food is about, and the list may then be
// empty. Any other need is taken as an archetype name: its living enemies are marked, unless
// carcassFirst is set and a carcass of that name is spawned. In that case the choice moves from
// the enemies to the food panels on the next frame.
void WorldRelativePanelPriorityController::ChooseNeedPanels(const std::string& need, bool carcassFirst)
{
    if (WorldPanelText::IsItemName(need) || (carcassFirst && HaveSpawnedCarcassOf(need)))
        GetActiveFoodPanels(need);
    else
        GetActiveEnemyPanels(need);
}

// Guides the player through two stages: first to the thing the resident needs, then, once it is in
// the player's hands, to the resident.
void WorldRelativePanelPriorityController::ChooseHelpFarmResidentPanels(Quest& quest)
{
    const auto* help = dynamic_cast<HelpFarmResidentQuest*>(&quest);
    const Engine::Ref<FarmResident> resident = help ? SpawnedFarmResident(help->FarmResidentId()) : nullptr;
    // A cloud load may have taken the resident away: then nothing is highlighted.
    if (!resident || !resident->FarmResidentData()) {
        priorityPanels.clear();
        return;
    }
    const std::string need = resident->FarmResidentData()->curNeed;
    const Engine::Ref<ActorPicker> picker = PlayerPicker();
    // A picked item that isn't Food becomes null here and is treated like empty hands.
    const Engine::Ref<Food> carried
        = picker && picker->HavePickedItem() ? picker->PickedItem().As<Food>() : Engine::Ref<Food>();
    if (carried && !need.empty() && carried->Name() == need) {
        GetFarmResidentData(help->FarmResidentId());
        // The resident's panel isn't active yet, so it is asked to show. A later frame can then
        // find it in the list and light its ring; the flag stays set for as long as the needed
        // food is carried.
        if (priorityPanels.empty())
            resident->ForceShowPanel = true;
        return;
    }
    // The needed food is no longer in hand, so the forced panel is withdrawn before the rings go
    // back to the need.
    if (resident->ForceShowPanel)
        resident->ForceShowPanel = false;
    ChooseNeedPanels(need, true);
}

void WorldRelativePanelPriorityController::ChooseEducateChildPanels()
{
    const Engine::Ref<FamilyManager> family = FamilyManager::Instance();
    const auto child = family ? family->GrowingChild() : nullptr;
    // A missing child (a cloud load during the quest) highlights nothing, as an empty need does.
    if (!child || child->curNeed.empty()) {
        priorityPanels.clear();
        return;
    }
    // Carcasses are not looked for here: a need that is no item name marks the enemies even if one
    // of them already lies dead.
    ChooseNeedPanels(child->curNeed, false);
}

// The choice is remade in each frame, so spawned or removed panels, a changed need and picked up
// food take effect without events of their own.
void WorldRelativePanelPriorityController::OnFrame()
{
    const Engine::Ref<Quest> quest = RunningQuest();
    if (!quest) {
        DisableRings();
    } else {
        switch (GetQuestType()) {
        case QuestType::Hunting:
            // Hunting covers two quest classes. Only HuntingQuest names an archetype, so a failed
            // cast means the mini boss quest.
            if (const Engine::Ref<HuntingQuest> hunting = quest.As<HuntingQuest>())
                GetActiveEnemyPanels(hunting->ArchetypeName());
            else
                GetActiveMiniBossPanels();
            break;
        case QuestType::QuenchThirst:
            GetActiveWaterPanels();
            break;
        case QuestType::SatisfyHunger:
            GetActiveFoodPanels("");
            break;
        case QuestType::GetSpouse:
            GetPotentialSpouseData();
            break;
        case QuestType::HelpFarmResident:
            ChooseHelpFarmResidentPanels(*quest);
            break;
        case QuestType::EducateChild:
            ChooseEducateChildPanels();
            break;
        case QuestType::None:
            // A quest of an unlisted class gets an empty list, which makes ActivateRings put out
            // whatever is still lit.
            priorityPanels.clear();
            break;
        }
        ActivateRings();
    }
    // Scaling by the frame's time keeps the speed independent of the frame rate: at 100 degrees a
    // second a frame of 0.02 s adds 2 degrees, and a full turn takes 3.6 s. The angle advances
    // even when no quest runs.
    priorityRingRotation
        = priorityRingRotation * Engine::Quaternion::AngleAxis(rotationSpeed * Engine::Time::Delta(), {0, 0, 1});
}

// Rings of the previous quest go dark at once, and the controller's next OnFrame lights those of
// the new one.
void WorldRelativePanelPriorityController::OnQuestStart(Quest&) { DisableRings(); }

// OnFrame withdraws the forced panel only while a help quest is running, so a quest that ends with
// the food still in hand needs this. The resident is found through the quest passed in and may
// already be gone.
void WorldRelativePanelPriorityController::OnQuestEnd(Quest& quest)
{
    if (const auto* help = dynamic_cast<HelpFarmResidentQuest*>(&quest))
        if (const Engine::Ref<FarmResident> resident = SpawnedFarmResident(help->FarmResidentId()))
            resident->ForceShowPanel = false;
}
