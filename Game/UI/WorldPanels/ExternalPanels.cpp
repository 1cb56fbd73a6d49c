/*
 * Gives pooled world panels to tracked things such as food, enemies and children. Spawn events add
 * targets; on a timer UpdateTargets asks each target's kind for visibility and squared distance,
 * and a visible target without a panel gets one. A panel goes back to its pool when its
 * ProcessingSwitch reports Disabled or its target is unspawned, not when UpdateTargets finds the
 * target invisible. SortPanels orders the active panels every frame. Targets and active panels are
 * listed both per kind and for the whole manager, and the two lists must change together. The
 * InfosPanel classes at the end create panels without a pool.
 */
#include "Game/UI/WorldPanels/ExternalPanels.h"

#include <algorithm>

#include "Engine/Core/Time.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Scene/Find.h"
#include "Engine/Scene/Instantiate.h"
#include "Engine/Scene/Object.h"
#include "Engine/Scene/Transform.h"
#include "Game/Gameplay/ActorComponents/Enemy/EnemyCombat.h"
#include "Game/Gameplay/ActorComponents/Enemy/EnemyController.h"
#include "Game/Gameplay/ActorComponents/Enemy/EnemyModel.h"
#include "Game/Gameplay/ActorComponents/Family/FamilyMemberController.h"
#include "Game/Gameplay/ActorComponents/FarmResident/FarmResident.h"
#include "Game/Gameplay/ActorComponents/Player/PlayerBrain.h"
#include "Game/Gameplay/ActorComponents/Player/PlayerCombat.h"
#include "Game/Gameplay/ActorComponents/PotentialSpouseController.h"
#include "Game/Gameplay/Items/Food.h"
#include "Game/Gameplay/Planting/VegetableBehaviour.h"
#include "Game/Gameplay/Spawners/Enemy/EnemySpawner.h"
#include "Game/Gameplay/Spawners/FarmResidentSpawner/FarmResidentSpawner.h"
#include "Game/Gameplay/Spawners/ItemSpawner/ItemSpawner.h"
#include "Game/Gameplay/Spawners/PlayerSpawner/PlayerSpawner.h"
#include "Game/Gameplay/Spawners/Spouse/SpouseSpawner.h"
#include "Game/Gameplay/Water.h"
#include "Game/Kestrum/Other/ProcessingSwitch/ProcessingSwitch.h"
#include "Game/Kestrum/Utils/CameraUtils.h"
#include "Game/System/Managers/FamilyManager.h"
#include "Game/UI/WorldPanels/EnemyInfoPanel.h"
#include "Game/UI/WorldPanels/InfoPanels.h"

namespace {

// Stands for "no usable distance", so whatever carries it sorts behind the measured targets of its
// group.
constexpr float farAway = std::numeric_limits<float>::max();

// Returns an empty reference when the target's object is gone, which callers then have to expect.
template<class T> Engine::Ref<T> FindOnTarget(const ExternalPanels::ExternalPanelTarget& target)
{
    return target.targetGO ? target.targetGO->GetComponentInChildren<T>(true) : Engine::Ref<T>();
}

template<class T> void DescribeData(Engine::TypeBuilder<T>& type) { type.Field("panelTemplate", &T::panelTemplate); }

// Only the two child stages qualify. A member without data does not, so the role is never read
// through a null pointer.
bool IsGrowingChild(const FamilyMemberController& member)
{
    using Role = FamilyManager::FamilyMemberRole;
    return member.familyMemberData
        && (member.familyMemberData->role == Role::FirstStageChild
            || member.familyMemberData->role == Role::SecondStageChild);
}

} // namespace

// The kinds.

Engine::Ref<WorldRelativePanel> ExternalPanels::ExternalPanelsData::TemplatePanel()
{
    // Looked up on first use and kept. If the template lacks the component, nothing is cached and
    // the next call searches again.
    if (!templatePanel && panelTemplate)
        templatePanel = panelTemplate->GetComponent<WorldRelativePanel>();
    return templatePanel;
}

Engine::Ref<ProcessingSwitch> ExternalPanels::ExternalPanelsData::TemplateSwitch()
{
    if (!templateSwitch && panelTemplate)
        templateSwitch = panelTemplate->GetComponent<ProcessingSwitch>();
    return templateSwitch;
}

// Measures with the switch on the template itself, so a target can be judged before it has a
// panel. A template without a switch, or a target without an object, is reported as not visible
// and far away.
std::pair<bool, float> ExternalPanels::ExternalPanelsData::MeasureByTemplate(const ExternalPanelTarget& target)
{
    const Engine::Ref<ProcessingSwitch> measure = TemplateSwitch();
    if (!measure || !target.targetGO)
        return {false, farAway};
    return measure->MeasureDistance(target.targetGO->Transform().Position());
}

std::pair<bool, float> ExternalPanels::ExternalPanelsData::GetProcessingData(ExternalPanelTarget& externalPanelTarget)
{
    return MeasureByTemplate(externalPanelTarget);
}

// Stores the result on the target, where UpdateTargets reads the visibility and SortPanels the
// distance. Kinds with a rule of their own supply it by overriding GetProcessingData.
void ExternalPanels::ExternalPanelsData::UpdateTargetProcessingData(ExternalPanelTarget& target)
{
    if (!target.targetGO) {
        // The target's object is gone (the spouse candidate once a spouse is made).
        target.isVisible = false;
        target.sqrDistance = farAway;
        return;
    }
    const auto [visible, sqrDistance] = GetProcessingData(target);
    target.isVisible = visible;
    target.sqrDistance = sqrDistance;
}

void ExternalPanels::FoodPanelsData::Describe(Engine::TypeBuilder<FoodPanelsData>& type) { DescribeData(type); }

void ExternalPanels::FoodPanelsData::SetupExternalPanel(ExternalPanel& externalPanel, ExternalPanelTarget& target)
{
    if (const Engine::Ref<FoodInfoPanel> panel = externalPanel.worldRelativePanel.As<FoodInfoPanel>())
        panel->Spawn(FindOnTarget<Food>(target));
}

void ExternalPanels::WaterPanelsData::Describe(Engine::TypeBuilder<WaterPanelsData>& type) { DescribeData(type); }

void ExternalPanels::WaterPanelsData::SetupExternalPanel(ExternalPanel& externalPanel, ExternalPanelTarget& target)
{
    if (const Engine::Ref<WaterInfoPanel> panel = externalPanel.worldRelativePanel.As<WaterInfoPanel>())
        panel->Spawn(FindOnTarget<Water>(target));
}

void ExternalPanels::FarmResidentPanelsData::Describe(Engine::TypeBuilder<FarmResidentPanelsData>& type)
{
    DescribeData(type);
}

void ExternalPanels::FarmResidentPanelsData::SetupExternalPanel(
    ExternalPanel& externalPanel, ExternalPanelTarget& target)
{
    if (const Engine::Ref<FarmResidentPanel> panel = externalPanel.worldRelativePanel.As<FarmResidentPanel>())
        panel->Spawn(FindOnTarget<FarmResident>(target));
}

// Besides measuring, this writes the range of the panel's own switch. On the first pass the target
// has no panel yet, so panelSwitch is empty and just the visibility is decided; the range follows
// on a later pass, once a panel is assigned.
std::pair<bool, float> ExternalPanels::FarmResidentPanelsData::GetProcessingData(ExternalPanelTarget& target)
{
    const Engine::Ref<FarmResident> resident = FindOnTarget<FarmResident>(target);
    if (!resident)
        return {false, farAway};
    const Engine::Ref<ProcessingSwitch> panelSwitch
        = target.panel ? target.panel->processingSwitch : Engine::Ref<ProcessingSwitch>();
    // A forced panel is visible whatever the distance, and the huge range keeps its own switch
    // from finding the resident too far off. The distance is still measured, because SortPanels
    // needs it.
    if (resident->ForceShowPanel) {
        if (panelSwitch)
            panelSwitch->maxProcessingDistance = farAway;
        return {true, MeasureByTemplate(target).second};
    }
    const auto data = resident->FarmResidentData();
    // The range comes from the spawner and is written only when it differs from the one already
    // set. Without a spawner it is 0.
    if (data && data->HaveNeed()) {
        const Engine::Ref<FarmResidentSpawner> spawner = FarmResidentSpawner::Instance();
        const float distance = spawner ? spawner->InfoPanelProcessingDistance() : 0.0f;
        if (panelSwitch && panelSwitch->maxProcessingDistance != distance)
            panelSwitch->maxProcessingDistance = distance;
        return MeasureByTemplate(target);
    }
    // With no need to show, the range shrinks to 0 and the panel is not pooled here; that is left
    // to the Disabled report handled in OnProcessingSwitch.
    if (panelSwitch)
        panelSwitch->maxProcessingDistance = 0;
    return {false, 0.0f};
}

void ExternalPanels::EnemyPanelsData::Describe(Engine::TypeBuilder<EnemyPanelsData>& type) { DescribeData(type); }

// The lists hold base targets, so the enemy's data is reached by a dynamic cast. If the target or
// the panel is of another type, nothing is spawned and the panel stays without an enemy.
void ExternalPanels::EnemyPanelsData::SetupExternalPanel(ExternalPanel& externalPanel, ExternalPanelTarget& target)
{
    const auto* enemyTarget = dynamic_cast<EnemyTarget*>(&target);
    const Engine::Ref<EnemyInfoPanel> panel = externalPanel.worldRelativePanel.As<EnemyInfoPanel>();
    if (panel && enemyTarget && enemyTarget->enemyModel)
        panel->Spawn(enemyTarget->enemyModel->EnemyController());
}

// Uses the enemy's own range through the static EnemyInfoPanel::GetProcessingData, not the
// template's switch, so an enemy can be judged while it has no panel.
std::pair<bool, float> ExternalPanels::EnemyPanelsData::GetProcessingData(ExternalPanelTarget& target)
{
    const auto* enemyTarget = dynamic_cast<EnemyTarget*>(&target);
    if (!enemyTarget || !enemyTarget->enemyModel || !enemyTarget->enemyModel->EnemyController())
        return {false, farAway};
    return EnemyInfoPanel::GetProcessingData(*enemyTarget->enemyModel->EnemyController());
}

void ExternalPanels::FamilyMemberPanelsData::Describe(Engine::TypeBuilder<FamilyMemberPanelsData>& type)
{
    DescribeData(type);
}

void ExternalPanels::FamilyMemberPanelsData::SetupExternalPanel(
    ExternalPanel& externalPanel, ExternalPanelTarget& target)
{
    const auto* memberTarget = dynamic_cast<FamilyMemberTarget*>(&target);
    const Engine::Ref<ChildDemandPanel> panel = externalPanel.worldRelativePanel.As<ChildDemandPanel>();
    if (panel && memberTarget && memberTarget->familyMemberController)
        panel->Spawn(memberTarget->familyMemberController->familyMemberData);
}

// A target whose controller is gone is reported as not visible; the panel class decides for the
// others.
std::pair<bool, float> ExternalPanels::FamilyMemberPanelsData::GetProcessingData(ExternalPanelTarget& target)
{
    const auto* memberTarget = dynamic_cast<FamilyMemberTarget*>(&target);
    if (!memberTarget || !memberTarget->familyMemberController)
        return {false, farAway};
    return ChildDemandPanel::GetProcessingData(*memberTarget->familyMemberController);
}

void ExternalPanels::VegetablePanelsData::Describe(Engine::TypeBuilder<VegetablePanelsData>& type)
{
    DescribeData(type);
}

void ExternalPanels::VegetablePanelsData::SetupExternalPanel(ExternalPanel& externalPanel, ExternalPanelTarget& target)
{
    const auto* vegetableTarget = dynamic_cast<VegetableTarget*>(&target);
    const Engine::Ref<VegetableInfoPanel> panel = externalPanel.worldRelativePanel.As<VegetableInfoPanel>();
    if (panel && vegetableTarget)
        panel->Spawn(vegetableTarget->vegetable);
}

std::pair<bool, float> ExternalPanels::VegetablePanelsData::GetProcessingData(ExternalPanelTarget& target)
{
    const auto* vegetableTarget = dynamic_cast<VegetableTarget*>(&target);
    if (!vegetableTarget || !vegetableTarget->vegetable)
        return {false, farAway};
    return VegetableInfoPanel::GetProcessingData(*vegetableTarget->vegetable);
}

void ExternalPanels::PotentialSpousePanelsData::Describe(Engine::TypeBuilder<PotentialSpousePanelsData>& type)
{
    DescribeData(type);
}

void ExternalPanels::PotentialSpousePanelsData::SetupExternalPanel(
    ExternalPanel& externalPanel, ExternalPanelTarget& target)
{
    if (const Engine::Ref<PotentialSpouseInfoPanel> panel
        = externalPanel.worldRelativePanel.As<PotentialSpouseInfoPanel>())
        panel->Spawn(FindOnTarget<PotentialSpouseController>(target));
}

// Once the family has a spouse, no candidate is visible, however near. The remaining ones stay in
// the target list but are given no new panel.
std::pair<bool, float> ExternalPanels::PotentialSpousePanelsData::GetProcessingData(ExternalPanelTarget& target)
{
    const Engine::Ref<FamilyManager> family = FamilyManager::Instance();
    if (family && family->HaveSpouse())
        return {false, farAway};
    return MeasureByTemplate(target);
}

// The manager.

void ExternalPanels::Describe(Engine::TypeBuilder<ExternalPanels>& type)
{
    type.Field("updatePanelsFrequency", &ExternalPanels::updatePanelsFrequency);
    type.Field("foodPanelsData", &ExternalPanels::foodPanelsData);
    type.Field("waterPanelsData", &ExternalPanels::waterPanelsData);
    type.Field("farmResidentPanelsData", &ExternalPanels::farmResidentPanelsData);
    type.Field("enemyPanelsData", &ExternalPanels::enemyPanelsData);
    type.Field("familyMemberPanelsData", &ExternalPanels::familyMemberPanelsData);
    type.Field("vegetablePanelsData", &ExternalPanels::vegetablePanelsData);
    type.Field("potentialSpousePanelsData", &ExternalPanels::potentialSpousePanelsData);
    type.Property(
        "targetsCount", [](const ExternalPanels& panels) { return static_cast<int>(panels.AllTargets().size()); },
        nullptr);
    type.Property(
        "activePanelsCount",
        [](const ExternalPanels& panels) { return static_cast<int>(panels.AllActivePanels().size()); }, nullptr);
    type.Operation("UpdateTargets", &ExternalPanels::UpdateTargets);
}

// Searches the scene only while no instance is known; OnInitializeUI also sets it, and OnDestroy
// clears it.
Engine::Ref<ExternalPanels> ExternalPanels::Instance()
{
    if (!instance)
        instance = Engine::FindObjectOfType<ExternalPanels>(true);
    return instance;
}

// Runs once, guarded by initialized. For each kind it first takes in the things that already exist
// and then subscribes to later spawns. Something announced again afterwards is no problem, since
// AddTarget refuses an object its kind already tracks.
void ExternalPanels::OnInitializeUI()
{
    if (initialized)
        return;
    initialized = true;
    instance = this;
    ProcessingSwitch::switchEvent.Add(this, &ExternalPanels::OnProcessingSwitch);
    // Holds the addresses of member fields, so the manager must stay where it is in memory.
    // OnProcessingSwitch searches this list for the kind that owns a panel, so a new kind has to
    // be added here as well.
    allPanelsData = {&foodPanelsData, &waterPanelsData, &farmResidentPanelsData, &enemyPanelsData,
        &familyMemberPanelsData, &vegetablePanelsData, &potentialSpousePanelsData};

    for (const Engine::Ref<Food>& food : Engine::FindObjectsOfType<Food>())
        OnFoodSpawn(food.Get());
    ItemSpawner::foodSpawnEvent.Add(this, &ExternalPanels::OnFoodSpawn);
    Food::unspawnEvent.Add(this, &ExternalPanels::OnFoodUnspawn);

    for (const Engine::Ref<Water>& water : Engine::FindObjectsOfType<Water>())
        OnWaterSpawn(*water);
    Water::spawnEvent.Add(this, &ExternalPanels::OnWaterSpawn);

    if (const Engine::Ref<FarmResidentSpawner> spawner = FarmResidentSpawner::Instance())
        for (const Engine::Ref<FarmResident>& resident : spawner->SpawnedFarmResidents())
            if (resident)
                OnFarmResidentSpawn(*resident);
    FarmResidentSpawner::spawnEvent.Add(this, &ExternalPanels::OnFarmResidentSpawn);

    // Walks a copy of the registry, so enemies that register or leave during the loop cannot
    // invalidate the iteration. The same holds for the other copied lists below.
    for (const Engine::Ref<EnemyController>& enemy : std::vector(EnemyController::Instances()))
        if (enemy)
            OnEnemySpawn(*enemy);
    EnemySpawner::spawnEvent.Add(this, &ExternalPanels::OnEnemySpawn);
    EnemySpawner::unspawnEvent.Add(this, &ExternalPanels::OnEnemyUnspawn);

    for (const Engine::Ref<FamilyMemberController>& member : std::vector(FamilyMemberController::Instances()))
        if (member)
            OnFamilyMemberControllerSpawn(*member);
    FamilyMemberController::spawnEvent.Add(this, &ExternalPanels::OnFamilyMemberControllerSpawn);

    for (const Engine::Ref<VegetableBehaviour>& vegetable : std::vector(VegetableBehaviour::Instances()))
        OnVegetableSpawn(vegetable);
    VegetableBehaviour::spawnEvent.Add(this, &ExternalPanels::OnVegetableSpawn);

    for (const Engine::Ref<PotentialSpouseController>& spouse : std::vector(PotentialSpouseController::Instances()))
        if (spouse)
            OnPotentialSpouseSpawn(*spouse);
    // This event passes a reference that may be empty, while the handler takes a plain C++
    // reference, hence the test in between.
    SpouseSpawner::potentialSpouseSpawnEvent.Add(this, [this](Engine::Ref<PotentialSpouseController> spouse) {
        if (spouse)
            OnPotentialSpouseSpawn(*spouse);
    });
}

// Has to mirror the subscriptions made in OnInitializeUI: an event left out here would go on
// calling a destroyed manager.
void ExternalPanels::OnDestroy()
{
    ProcessingSwitch::switchEvent.Remove(this);
    ItemSpawner::foodSpawnEvent.Remove(this);
    Food::unspawnEvent.Remove(this);
    Water::spawnEvent.Remove(this);
    FarmResidentSpawner::spawnEvent.Remove(this);
    EnemySpawner::spawnEvent.Remove(this);
    EnemySpawner::unspawnEvent.Remove(this);
    FamilyMemberController::spawnEvent.Remove(this);
    VegetableBehaviour::spawnEvent.Remove(this);
    SpouseSpawner::potentialSpouseSpawnEvent.Remove(this);
    // Cleared only if it still points here, so destroying one manager does not make the class
    // forget another.
    if (instance == Engine::Ref<ExternalPanels>(this))
        instance = nullptr;
}

// Compares object addresses within one kind. The same object may therefore be tracked once by each
// of several kinds.
bool ExternalPanels::Tracks(const Engine::Object* target, const ExternalPanelsData& externalPanelsData) const
{
    return std::any_of(externalPanelsData.targets.begin(), externalPanelsData.targets.end(),
        [target](const std::shared_ptr<ExternalPanelTarget>& tracked) { return tracked->targetGO.Get() == target; });
}

void ExternalPanels::AddTarget(std::shared_ptr<ExternalPanelTarget> target, ExternalPanelsData& externalPanelsData)
{
    // A thing announced again (a family member after each teleport of the cat) keeps its one panel.
    if (!target->targetGO || Tracks(target->targetGO.Get(), externalPanelsData))
        return;
    // The kind is set before the target enters the lists, because UpdateTargets skips targets
    // without one. Both lists share ownership of the target.
    target->panelsData = &externalPanelsData;
    externalPanelsData.targets.push_back(target);
    allTargets.push_back(std::move(target));
}

void ExternalPanels::OnSpawnTarget(Engine::Ref<Engine::Object> target, ExternalPanelsData& externalPanelsData)
{
    auto tracked = std::make_shared<ExternalPanelTarget>();
    tracked->targetGO = target;
    AddTarget(std::move(tracked), externalPanelsData);
}

// An object this kind does not track is ignored, so callers need not know whether it was ever
// added.
void ExternalPanels::OnUnspawnTarget(const Engine::Object* target, ExternalPanelsData& externalPanelsData)
{
    auto found = std::find_if(externalPanelsData.targets.begin(), externalPanelsData.targets.end(),
        [target](const std::shared_ptr<ExternalPanelTarget>& tracked) { return tracked->targetGO.Get() == target; });
    if (found == externalPanelsData.targets.end())
        return;
    // This copy keeps the target alive after both lists have dropped it, because PushPanelToPool
    // still writes to it through the panel's back pointer.
    const std::shared_ptr<ExternalPanelTarget> removed = *found;
    externalPanelsData.targets.erase(found);
    std::erase(allTargets, removed);
    if (removed->panel)
        PushPanelToPool(*removed->panel, externalPanelsData);
}

// Food that cannot be eaten is never tracked. OnFoodUnspawn does not repeat the test, since
// removing an untracked object does nothing.
void ExternalPanels::OnFoodSpawn(Food* food)
{
    if (food && food->Eatable())
        OnSpawnTarget(&food->Object(), foodPanelsData);
}

void ExternalPanels::OnFoodUnspawn(Food* food)
{
    if (food)
        OnUnspawnTarget(&food->Object(), foodPanelsData);
}

// Water is tracked only if it has drink points at the moment it is announced.
void ExternalPanels::OnWaterSpawn(Water& water)
{
    if (water.HaveDrinkPoints())
        OnSpawnTarget(&water.Object(), waterPanelsData);
}

void ExternalPanels::OnFarmResidentSpawn(FarmResident& farmResident)
{
    OnSpawnTarget(&farmResident.Object(), farmResidentPanelsData);
}

// The tracked object is the model's and not the controller's, and OnEnemyUnspawn searches by that
// same object. Keep the two alike, or a removed enemy would keep its target and panel. An enemy
// without a model is not tracked.
void ExternalPanels::OnEnemySpawn(EnemyController& enemy)
{
    const Engine::Ref<EnemyModel> model = enemy.EnemyModel();
    if (!model)
        return;
    auto target = std::make_shared<EnemyTarget>();
    target->targetGO = &model->Object();
    target->enemyModel = model;
    AddTarget(std::move(target), enemyPanelsData);
}

void ExternalPanels::OnEnemyUnspawn(EnemyController& enemy)
{
    if (const Engine::Ref<EnemyModel> model = enemy.EnemyModel())
        OnUnspawnTarget(&model->Object(), enemyPanelsData);
}

// The role is tested here, when the member is announced; members other than growing children get
// no target.
void ExternalPanels::OnFamilyMemberControllerSpawn(FamilyMemberController& member)
{
    if (!IsGrowingChild(member))
        return;
    auto target = std::make_shared<FamilyMemberTarget>();
    target->targetGO = &member.Object();
    target->familyMemberController = &member;
    AddTarget(std::move(target), familyMemberPanelsData);
}

void ExternalPanels::OnVegetableSpawn(Engine::Ref<VegetableBehaviour> vegetable)
{
    if (!vegetable)
        return;
    auto target = std::make_shared<VegetableTarget>();
    target->targetGO = &vegetable->Object();
    target->vegetable = vegetable;
    AddTarget(std::move(target), vegetablePanelsData);
}

void ExternalPanels::OnPotentialSpouseSpawn(PotentialSpouseController& potentialSpouse)
{
    OnSpawnTarget(&potentialSpouse.Object(), potentialSpousePanelsData);
}

// Takes the panel that has been pooled longest, or creates one under this manager if the pool is
// empty. Without a template the new entry has no object, yet it is still linked and listed, so
// code using a panel has to test panelObject.
ExternalPanels::ExternalPanel& ExternalPanels::GetPanelFromPool(
    ExternalPanelsData& externalPanelsData, ExternalPanelTarget& externalPanelTarget)
{
    std::shared_ptr<ExternalPanel> panel;
    if (externalPanelsData.pool.empty()) {
        panel = std::make_shared<ExternalPanel>();
        if (externalPanelsData.panelTemplate) {
            panel->panelObject = Engine::Instantiate(*externalPanelsData.panelTemplate, &Transform());
            if (panel->panelObject) {
                panel->worldRelativePanel = panel->panelObject->GetComponent<WorldRelativePanel>();
                panel->processingSwitch = panel->panelObject->GetComponent<ProcessingSwitch>();
            }
        }
    } else {
        panel = externalPanelsData.pool.front();
        externalPanelsData.pool.erase(externalPanelsData.pool.begin());
    }
    // Target and panel point at each other with raw pointers. PushPanelToPool clears both
    // directions, so neither is left pointing at a partner it no longer has.
    panel->target = &externalPanelTarget;
    externalPanelTarget.panel = panel.get();
    externalPanelsData.SetupExternalPanel(*panel, externalPanelTarget);
    if (panel->panelObject)
        panel->panelObject->SetActive(true);
    // The panel is listed only after its setup. A Disabled report raised while SetupExternalPanel
    // runs therefore does not find it in the active lists and cannot pool it halfway through.
    externalPanelsData.activePanels.push_back(panel);
    allActivePanels.push_back(panel);
    return *panel;
}

// The reverse of GetPanelFromPool. A panel that is not in this kind's active list is left alone,
// so pooling it a second time does not put it into the pool twice.
void ExternalPanels::PushPanelToPool(ExternalPanel& externalPanel, ExternalPanelsData& externalPanelsData)
{
    auto owned = std::find_if(externalPanelsData.activePanels.begin(), externalPanelsData.activePanels.end(),
        [&externalPanel](const std::shared_ptr<ExternalPanel>& panel) { return panel.get() == &externalPanel; });
    if (owned == externalPanelsData.activePanels.end())
        return;
    // A copy of the shared pointer, because erasing through owned destroys the list entry it was
    // taken from, and the panel is still needed afterwards for allActivePanels and the back
    // pointers.
    const std::shared_ptr<ExternalPanel> panel = *owned;
    if (panel->panelObject) {
        panel->panelObject->SetActive(false);
        panel->panelObject->Transform().SetAsFirstSibling();
    }
    // A panel pooled while the game window is hidden gets no disable step: let it forget here.
    if (panel->worldRelativePanel)
        panel->worldRelativePanel->ForgetTarget();
    externalPanelsData.pool.push_back(panel);
    externalPanelsData.activePanels.erase(owned);
    std::erase(allActivePanels, panel);
    if (panel->target)
        panel->target->panel = nullptr;
    panel->target = nullptr;
}

// Only the Disabled state returns a panel. Switches that belong to no active panel also report
// here, and they run through the loop without a match.
void ExternalPanels::OnProcessingSwitch(ProcessingSwitch& processingSwitch)
{
    if (processingSwitch.CurSwitchState() != ProcessingSwitch::SwitchState::Disabled)
        return;
    const Engine::Ref<ProcessingSwitch> reported(&processingSwitch);
    for (const std::shared_ptr<ExternalPanel>& panel : allActivePanels) {
        if (panel->processingSwitch != reported)
            continue;
        for (ExternalPanelsData* kind : allPanelsData) {
            if (std::find(kind->activePanels.begin(), kind->activePanels.end(), panel) != kind->activePanels.end()) {
                // Pooling erases from allActivePanels, the list this loop is walking, so the
                // function must return at once and not take another step.
                PushPanelToPool(*panel, *kind);
                return;
            }
        }
        return;
    }
}

void ExternalPanels::UpdateTargets()
{
    // Handing out a panel may raise a switch report that pools another: walk a copy, taken out of
    // its member while the walk lasts.
    std::vector<std::shared_ptr<ExternalPanelTarget>> targets = std::move(targetsWalk);
    // assign copies the shared pointers, so a target removed during the walk stays alive until
    // clear. The storage goes back into the member at the end and is reused by the next pass.
    targets.assign(allTargets.begin(), allTargets.end());
    for (const std::shared_ptr<ExternalPanelTarget>& target : targets) {
        if (!target->panelsData)
            continue;
        // Refreshed for targets with and without a panel, because SortPanels needs an up-to-date
        // distance for the ones being shown.
        target->panelsData->UpdateTargetProcessingData(*target);
        // The second search is needed because an earlier step of this walk may have removed the
        // target. Giving it a panel then would leave the panel pointing at a target that no list
        // owns.
        if (target->isVisible && !target->panel
            && std::find(allTargets.begin(), allTargets.end(), target) != allTargets.end())
            GetPanelFromPool(*target->panelsData, *target);
    }
    targets.clear();
    targetsWalk = std::move(targets);
}

void ExternalPanels::SortPanels()
{
    const Engine::Ref<PlayerBrain> player
        = PlayerSpawner::IsPlayerSpawned() ? PlayerSpawner::PlayerInstance() : nullptr;
    const Engine::Ref<PlayerCombat> combat = player ? player->PlayerCombat() : nullptr;
    const bool inCombat = combat && combat->InCombat();
    const Engine::Ref<ActorCombat> recommended = inCombat ? combat->RecommendedTargetForAttack() : nullptr;

    // In a fight the advised enemy comes first, then the other enemies, then the rest; within
    // each group the nearer first, and at equal distances the earlier in the list.
    std::vector<PanelOrder>& entries = sortEntries;
    entries.clear();
    for (const std::shared_ptr<ExternalPanel>& panel : allActivePanels) {
        // Outside a fight every panel stays in group 0, so distance alone decides. In a fight a
        // panel that is not an enemy's keeps 2, the advised enemy gets 0 and the other enemies 1.
        int group = 0;
        if (inCombat) {
            group = 2;
            if (const Engine::Ref<EnemyInfoPanel> enemyPanel = panel->worldRelativePanel.As<EnemyInfoPanel>()) {
                const Engine::Ref<EnemyController> enemy = enemyPanel->EnemyController();
                group = recommended && enemy && Engine::Ref<ActorCombat>(enemy->MyCombat()) == recommended ? 0 : 1;
            }
        }
        // entries.size() is read before the insertion, so it equals the panel's position in
        // allActivePanels. A panel without a target goes to the end of its group.
        entries.push_back({group, panel->target ? panel->target->sqrDistance : farAway, entries.size(), panel});
    }
    // The list's order settles ties, so a plain sort (which needs no buffer) is a stable one.
    std::sort(entries.begin(), entries.end(), [](const PanelOrder& a, const PanelOrder& b) {
        if (a.group != b.group)
            return a.group < b.group;
        if (a.sqrDistance != b.sqrDistance)
            return a.sqrDistance < b.sqrDistance;
        return a.index < b.index;
    });
    const int count = static_cast<int>(entries.size());
    // The first entry gets the highest sibling index. In a fight with the advised enemy at squared
    // distance 400, another enemy at 100 and food at 25, the order is advised, other, food, and
    // their indices are 2, 1 and 0. The sorted order is written back to allActivePanels, so it
    // settles ties in the next frame.
    for (int i = 0; i < count; ++i) {
        allActivePanels[static_cast<std::size_t>(i)] = entries[static_cast<std::size_t>(i)].panel;
        if (const Engine::Ref<Engine::Object>& object = entries[static_cast<std::size_t>(i)].panel->panelObject)
            object->Transform().SetSiblingIndex(count - 1 - i);
    }
    // Drops the shared pointers, so the scratch list does not keep panels alive between frames,
    // while its storage stays available.
    entries.clear();
}

// Targets are refreshed on the timer but the order every frame, so between two refreshes the sort
// works with the distances last stored. What may change at once is the grouping, as when a fight
// begins.
void ExternalPanels::OnFrame()
{
    updatePanelsTimer -= Engine::Time::Delta();
    if (updatePanelsTimer <= 0) {
        // updatePanelsFrequency is used as an interval: a larger value means fewer refreshes. The
        // timer restarts from the full value, so time overshot is not carried over; with 0.5, a
        // timer at -0.1 goes back to 0.5 and not to 0.4.
        updatePanelsTimer = updatePanelsFrequency;
        UpdateTargets();
    }
    SortPanels();
}

// The older spawners.

void EnemyInfosPanel::Describe(Engine::TypeBuilder<EnemyInfosPanel>& type)
{
    type.Field("enemyInfoPanelTemplate", &EnemyInfosPanel::enemyInfoPanelTemplate);
}

// Handles the enemies already present, then subscribes, and does so without a guard against a
// second call.
void EnemyInfosPanel::OnInitializeUI()
{
    for (const Engine::Ref<EnemyController>& enemy : std::vector(EnemyController::Instances()))
        if (enemy)
            OnSpawn(*enemy);
    EnemyController::spawnEvent.Add(this, &EnemyInfosPanel::OnSpawn);
}

void EnemyInfosPanel::OnDestroy() { EnemyController::spawnEvent.Remove(this); }

// An enemy announced again gets its existing panel set up afresh and not a second copy. Panels
// whose object is gone are skipped by the null test.
void EnemyInfosPanel::OnSpawn(EnemyController& enemy)
{
    const Engine::Ref<EnemyController> shown(&enemy);
    Engine::Ref<EnemyInfoPanel> panel;
    for (const Engine::Ref<EnemyInfoPanel>& spawned : spawnedInfoPanels)
        if (spawned && spawned->EnemyController() == shown)
            panel = spawned;
    if (!panel && enemyInfoPanelTemplate) {
        if (const Engine::Ref<Engine::Object> copy = Engine::Instantiate(*enemyInfoPanelTemplate, &Transform()))
            panel = copy->GetComponent<EnemyInfoPanel>();
        // Remembered only if the copy really carries an EnemyInfoPanel; this list is what the
        // search above relies on.
        if (panel)
            spawnedInfoPanels.push_back(panel);
    }
    if (panel)
        panel->Spawn(shown);
}

void VegetableInfosPanel::Describe(Engine::TypeBuilder<VegetableInfosPanel>& type)
{
    type.Field("vegetableInfoPanelTemplate", &VegetableInfosPanel::vegetableInfoPanelTemplate);
}

void VegetableInfosPanel::OnInitializeUI()
{
    for (const Engine::Ref<VegetableBehaviour>& vegetable : std::vector(VegetableBehaviour::Instances()))
        OnVegetableSpawn(vegetable);
    VegetableBehaviour::spawnEvent.Add(this, &VegetableInfosPanel::OnVegetableSpawn);
}

void VegetableInfosPanel::OnDestroy() { VegetableBehaviour::spawnEvent.Remove(this); }

// Makes a new copy for each announcement, without the search for an existing panel that
// EnemyInfosPanel::OnSpawn performs. The copy is placed under this object.
void VegetableInfosPanel::OnVegetableSpawn(Engine::Ref<VegetableBehaviour> spawnedVegetable)
{
    if (!spawnedVegetable || !vegetableInfoPanelTemplate)
        return;
    if (const Engine::Ref<Engine::Object> copy = Engine::Instantiate(*vegetableInfoPanelTemplate, &Transform()))
        if (const Engine::Ref<VegetableInfoPanel> panel = copy->GetComponent<VegetableInfoPanel>())
            panel->Spawn(spawnedVegetable);
}

void FamilyMemberInfosPanel::Describe(Engine::TypeBuilder<FamilyMemberInfosPanel>& type)
{
    type.Field("childPanelTemplate", &FamilyMemberInfosPanel::childPanelTemplate);
    type.Field("potentialSpousePanelTemplate", &FamilyMemberInfosPanel::potentialSpousePanelTemplate);
}

void FarmResidentInfosPanel::Describe(Engine::TypeBuilder<FarmResidentInfosPanel>& type)
{
    type.Field("farmResidentPanelTemplate", &FarmResidentInfosPanel::farmResidentPanelTemplate);
}

void FoodInfosPanel::Describe(Engine::TypeBuilder<FoodInfosPanel>& type)
{
    type.Field("foodInfoPanelTemplate", &FoodInfosPanel::foodInfoPanelTemplate);
}

void WaterInfosPanel::Describe(Engine::TypeBuilder<WaterInfosPanel>& type)
{
    type.Field("waterInfoPanelTemplate", &WaterInfosPanel::waterInfoPanelTemplate);
}
