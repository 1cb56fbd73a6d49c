/*
 * Ties one garden bed to its saved record, shows the model that fits its state and lets it grow.
 * OnBegin finds or makes the record in the manager's shared list; planting, growth and looks then
 * work from that record, and UpdateState turns it into visible models. OnFrame adds growth time
 * and measures how far away the cat is. Plant marks the record and raises the static plantEvent,
 * which tells the following bed in the row that its turn has come. Until OnBegin has found the
 * manager and set started, OnFrame and OnEnable do nothing.
 */
#include "Game/Gameplay/Planting/VegetableBehaviour.h"

#include <algorithm>

#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"
#include "Engine/Physics/SphereCollider.h"
#include "Engine/Scene/Object.h"
#include "Engine/Scene/Transform.h"
#include "Game/Gameplay/ActorComponents/Player/PlayerBrain.h"
#include "Game/Gameplay/ActorComponents/Player/PlayerCombat.h"
#include "Game/Gameplay/Planting/VegetableGrowedUpRenderers.h"
#include "Game/Gameplay/Spawners/PlayerSpawner/PlayerSpawner.h"
#include "Game/Kestrum/Extentions/Vector3Ext.h"
#include "Game/Kestrum/Other/ProcessingSwitch/ProcessingSwitch.h"
#include "Game/Kestrum/Other/Tags.h"
#include "Game/System/Managers/PlayerManager.h"
#include "Game/System/Managers/Save/SaveManager.h"

void VegetableBehaviour::Describe(Engine::TypeBuilder<VegetableBehaviour>& type)
{
    // "type" names the component itself in content, so the field is written under this name.
    type.Field("vegetableType", &VegetableBehaviour::type);
    type.Field("trigger", &VegetableBehaviour::trigger);
    type.Field("growingModel", &VegetableBehaviour::growingModel);
    type.Field("growedUpModel", &VegetableBehaviour::growedUpModel);
    type.Field("worldPanelOffset", &VegetableBehaviour::worldPanelOffset);
    type.Property("WorldPanelOffset", &VegetableBehaviour::WorldPanelOffset, nullptr);
    type.Property("DistanceToUpdateState", &VegetableBehaviour::DistanceToUpdateState, nullptr);
    type.Property("IsPlayerInTrigger", &VegetableBehaviour::IsPlayerInTrigger, nullptr);
    // The getters from here on are not const because they fill caches on first use, hence the
    // casts. Reading IsPlanted or PlantCost can even add the bed's record to the manager's list.
    type.Property(
        "VegetableId",
        +[](const VegetableBehaviour& self) { return const_cast<VegetableBehaviour&>(self).VegetableId(); }, nullptr);
    type.Property(
        "GardenId", +[](const VegetableBehaviour& self) { return const_cast<VegetableBehaviour&>(self).GardenId(); },
        nullptr);
    type.Property(
        "IsNextToPlant",
        +[](const VegetableBehaviour& self) { return const_cast<VegetableBehaviour&>(self).IsNextToPlant(); }, nullptr);
    type.Property(
        "IsPlanted", +[](const VegetableBehaviour& self) { return const_cast<VegetableBehaviour&>(self).IsPlanted(); },
        nullptr);
    type.Property(
        "IsGrowedUp",
        +[](const VegetableBehaviour& self) { return const_cast<VegetableBehaviour&>(self).IsGrowedUp(); }, nullptr);
    type.Property(
        "PlantCost", +[](const VegetableBehaviour& self) { return const_cast<VegetableBehaviour&>(self).PlantCost(); },
        nullptr);
    type.Operation("Plant", &VegetableBehaviour::Plant);
}

// Only stores the marker; its visibility is not touched until the next UpdateState.
void VegetableBehaviour::SetSignalModel(Engine::Ref<Engine::Object> value) { signalModel = value; }

// Collects the beds of this type anywhere below the direct parent, ordered by sibling index; equal
// indices keep the order of the search. A bed without a parent is a row of its own.
std::vector<Engine::Ref<VegetableBehaviour>> VegetableBehaviour::Row() const
{
    std::vector<Engine::Ref<VegetableBehaviour>> row;
    Engine::Transform* parent = Transform().Parent();
    if (!parent) {
        row.emplace_back(const_cast<VegetableBehaviour*>(this));
        return row;
    }
    for (Engine::Ref<VegetableBehaviour> bed : parent->Object().GetComponentsInChildren<VegetableBehaviour>())
        if (bed->type == type)
            row.push_back(bed);
    // Each bed's own sibling index decides, as the save has always keyed beds.
    std::stable_sort(row.begin(), row.end(),
        [](const auto& a, const auto& b) { return a->Transform().SiblingIndex() < b->Transform().SiblingIndex(); });
    return row;
}

int VegetableBehaviour::VegetableId()
{
    // Computed once and kept, so moving beds in the hierarchy later does not change the number. It
    // is the position among beds of the same type, not the sibling index: beds at sibling indices
    // 1, 4 and 6 get 0, 1 and 2.
    if (_vegetableId != notDefinedId)
        return _vegetableId;
    std::vector<Engine::Ref<VegetableBehaviour>> row = Row();
    auto self = std::find_if(row.begin(), row.end(), [this](const auto& bed) { return bed.Get() == this; });
    _vegetableId = self == row.end() ? 0 : static_cast<int>(self - row.begin());
    return _vegetableId;
}

int VegetableBehaviour::GardenId()
{
    if (_gardenId != notDefinedId)
        return _gardenId;
    // The nearest ancestor with the tag wins, and its sibling index becomes part of the record's
    // key. Reordering gardens in the scene would therefore pair beds with other records.
    for (Engine::Transform* ancestor = Transform().Parent(); ancestor; ancestor = ancestor->Parent())
        if (ancestor->Object().CompareTag(Kestrum::Tags::Garden)) {
            _gardenId = ancestor->SiblingIndex();
            return _gardenId;
        }
    // Without a garden the bed still works, in a garden of its own that no sibling index can name.
    Engine::Log::Error("Garden bed " + Object().Name() + " has no ancestor tagged Garden");
    // This is -2, which differs from notDefinedId, so the search and the error message are not
    // repeated on the next call.
    _gardenId = notDefinedId - 1;
    return _gardenId;
}

// Type, garden and position in the row together identify a record. The manager has to exist by
// now, which OnBegin checks before calling this.
void VegetableBehaviour::InitVegetableData()
{
    if (_vegetableData)
        return;
    Engine::Ref<VegetableManager> manager = VegetableManager::Instance();
    const int gardenId = GardenId();
    const int vegetableId = VegetableId();
    auto find = [&]() -> std::shared_ptr<VegetableManager::VegetableData> {
        for (const std::shared_ptr<VegetableManager::VegetableData>& data : manager->vegetablesData)
            if (data && data->type == type && data->gardenId == gardenId && data->vegetableId == vegetableId)
                return data;
        return nullptr;
    };
    _vegetableData = find();
    if (_vegetableData)
        return;
    // No record yet: start one with the parameters listed for this type. If the list has no entry
    // for it, the parameters keep their defaults apart from the type.
    auto data = std::make_shared<VegetableManager::VegetableData>();
    for (const VegetableManager::VegetableParams& params : manager->VegetablesParams())
        if (params.type == type) {
            data->vegetableParams = params;
            break;
        }
    data->vegetableParams.type = type;
    data->type = type;
    data->vegetableId = vegetableId;
    data->gardenId = gardenId;
    manager->vegetablesData.push_back(data);
    _vegetableData = find();
}

std::shared_ptr<VegetableManager::VegetableData> VegetableBehaviour::VegetableData()
{
    InitVegetableData();
    return _vegetableData;
}

Engine::Ref<VegetableBehaviour> VegetableBehaviour::PrevVegetableBeh()
{
    // The first bed in a row has no predecessor. For the others the match is on the cached number,
    // so bed 3 looks for bed 2.
    if (VegetableId() == 0)
        return {};
    if (!_prevVegetableBeh)
        for (Engine::Ref<VegetableBehaviour> bed : Row())
            if (bed->VegetableId() == VegetableId() - 1) {
                _prevVegetableBeh = bed;
                break;
            }
    return _prevVegetableBeh;
}

// Null for the first bed. For another bed this may create the neighbour's record, even before that
// neighbour has started.
std::shared_ptr<VegetableManager::VegetableData> VegetableBehaviour::PrevVegetableData()
{
    Engine::Ref<VegetableBehaviour> prev = PrevVegetableBeh();
    return prev ? prev->VegetableData() : nullptr;
}

bool VegetableBehaviour::IsNextToPlant()
{
    // Beds open strictly one after another: with beds 0 and 1 planted and the rest empty, bed 2 is
    // next, while bed 3 has to wait for bed 2.
    if (std::shared_ptr<VegetableManager::VegetableData> prev = PrevVegetableData(); prev && !prev->isPlanted)
        return false;
    return !VegetableData()->isPlanted;
}

bool VegetableBehaviour::IsPlayerInCombat() const
{
    Engine::Ref<PlayerBrain> player = PlayerSpawner::PlayerInstance();
    return player && player->PlayerCombat() && player->PlayerCombat()->InCombat();
}

// Needs a spawned player with a centre; OnFrame checks both before it calls this.
Engine::Vector3 VegetableBehaviour::PlayerPosition() const
{
    return PlayerSpawner::PlayerInstance()->PlayerCenter()->Position();
}

bool VegetableBehaviour::CanPlant()
{
    // The price is only compared with the balance here; neither this method nor Plant takes any
    // coins.
    return !VegetableData()->isPlanted && IsNextToPlant()
        && PlayerManager::Instance()->CurCoins() >= VegetableParams().cost;
}

void VegetableBehaviour::Plant()
{
    if (!CanPlant())
        return;
    // The flag goes first because ApplyLook and UpdateState both read it. The event goes last, so
    // listeners find this bed already planted and the next bed sees that it may be planted.
    VegetableData()->isPlanted = true;
    ApplyLook();
    UpdateState();
    plantEvent.Raise(Engine::Ref<VegetableBehaviour>(this));
}

void VegetableBehaviour::ApplyLook()
{
    if (!_vegetableGrowedUpRenderers)
        return;
    Engine::Ref<VegetableManager> manager = VegetableManager::Instance();
    _vegetableGrowedUpRenderers->SetMaterials(
        VegetableData()->isPlanted ? manager->PlantedMaterial() : manager->PreviewMaterial());
}

void VegetableBehaviour::OnBegin()
{
    // Beds live on the manager's records; without the managers (a scene shown on its own) they stay idle.
    Engine::Ref<VegetableManager> manager = VegetableManager::Instance();
    if (!manager)
        return;
    // The switch and the renderers are optional. The search includes inactive objects, since the
    // grown model may be hidden at this point.
    _processingSwitch = Object().GetComponent<::ProcessingSwitch>();
    if (growedUpModel)
        _vegetableGrowedUpRenderers = growedUpModel->GetComponentInChildren<::VegetableGrowedUpRenderers>(true);
    if (_processingSwitch) {
        _processingSwitch->maxProcessingDistance = manager->ProcessingDistance();
        _processingSwitch->UpdateProcessingState();
    }
    // The sphere only supplies a radius: OnFrame compares distances itself, so the collider is
    // switched off afterwards. With another kind of collider the distance keeps the value it had.
    if (auto* sphere = dynamic_cast<Engine::SphereCollider*>(trigger.Get()))
        distanceToUpdateState = sphere->Radius();
    if (trigger)
        trigger->SetEnabled(false);

    InitVegetableData();
    if (!VegetableData()->isPlanted)
        ApplyLook();
    // Only a bed with a predecessor has something to wait for; the first one in the row can be
    // planted at once.
    if (!VegetableData()->isPlanted && PrevVegetableBeh())
        plantEvent.Add(this, &VegetableBehaviour::OnVegetablePlant);
    PlayerCombat::changeInCombatStateEvent.Add(this, &VegetableBehaviour::OnChangeInCombatState);
    SaveManager::LoadEndEvent.Add(this, &VegetableBehaviour::RefreshAfterLoad);

    // From here OnFrame and OnEnable take effect. The bed joins the list before spawnEvent, so
    // listeners already find it in Instances.
    started = true;
    UpdateState();
    instances.emplace_back(this);
    spawnEvent.Raise(Engine::Ref<VegetableBehaviour>(this));
}

void VegetableBehaviour::OnEnable()
{
    if (started)
        UpdateState();
}

void VegetableBehaviour::OnDestroy()
{
    // The list and these events are static and outlive the bed, so its entry and handlers must go.
    // Entries whose bed is already gone are cleared in the same pass.
    std::erase_if(instances, [this](const Engine::Ref<VegetableBehaviour>& bed) { return !bed || bed.Get() == this; });
    plantEvent.Remove(this, &VegetableBehaviour::OnVegetablePlant);
    PlayerCombat::changeInCombatStateEvent.Remove(this, &VegetableBehaviour::OnChangeInCombatState);
    SaveManager::LoadEndEvent.Remove(this, &VegetableBehaviour::RefreshAfterLoad);
}

void VegetableBehaviour::OnVegetablePlant(Engine::Ref<VegetableBehaviour> vegetable)
{
    // The event is shared by all beds, so plantings elsewhere arrive here too. Once the
    // predecessor is planted there is nothing more to wait for, and the handler is dropped.
    if (!vegetable || vegetable != PrevVegetableBeh())
        return;
    plantEvent.Remove(this, &VegetableBehaviour::OnVegetablePlant);
    UpdateState();
}

// The argument is ignored because UpdateState asks the player's combat state itself.
void VegetableBehaviour::OnChangeInCombatState(bool) { UpdateState(); }

void VegetableBehaviour::RefreshAfterLoad()
{
    // A cloud load may have replaced the saved list: the record held so far is no longer saved.
    _vegetableData.reset();
    InitVegetableData();
    ApplyLook();
    // Removing before adding leaves at most one subscription however often loads end, and none if
    // the loaded record says the bed is planted or it has no predecessor.
    plantEvent.Remove(this, &VegetableBehaviour::OnVegetablePlant);
    if (!VegetableData()->isPlanted && PrevVegetableBeh())
        plantEvent.Add(this, &VegetableBehaviour::OnVegetablePlant);
    UpdateState();
}

void VegetableBehaviour::UpdateState()
{
    const std::shared_ptr<VegetableManager::VegetableData> data = VegetableData();
    if (data->isPlanted) {
        const bool grown = data->IsGrowedUp();
        if (growingModel) {
            growingModel->SetActive(!grown);
            if (!grown) {
                const float minScale = data->vegetableParams.growingModelMinScale;
                // Growth runs from the minimum scale up to 1: with a minimum of 0.2 and progress
                // 0.5 the scale is 0.2 + 0.5 * 0.8 = 0.6.
                const float scale = minScale + data->GrowthProgressPart() * (1 - minScale);
                growingModel->Transform().SetLocalScale(Engine::Vector3::One() * scale);
            }
        }
        if (growedUpModel)
            growedUpModel->SetActive(grown);
        if (signalModel)
            signalModel->SetActive(false);
    } else {
        if (growingModel)
            growingModel->SetActive(false);
        // An unplanted bed shows neither marker nor preview during combat.
        if (IsPlayerInCombat()) {
            if (signalModel)
                signalModel->SetActive(false);
            if (growedUpModel)
                growedUpModel->SetActive(false);
        } else {
            // Marker and preview exclude each other: the marker shows while the cat is away, the
            // grown model as a preview once it is near. A bed whose turn has not come shows
            // neither.
            const bool next = IsNextToPlant();
            if (signalModel)
                signalModel->SetActive(next && !isPlayerInTrigger);
            if (growedUpModel)
                growedUpModel->SetActive(next && isPlayerInTrigger);
        }
    }
    updateStateEvent.Raise();
}

void VegetableBehaviour::OnFrame()
{
    if (!started)
        return;
    const std::shared_ptr<VegetableManager::VegetableData> data = VegetableData();
    const float delta = Engine::Time::Delta();
    // A zero delta adds no growth. The grown check comes before the addition, so grownEvent is
    // raised only in the frame that crosses the limit, after the models have been switched.
    if (data->isPlanted && !data->IsGrowedUp() && delta > 0) {
        data->curGrowthTime += delta;
        UpdateState();
        if (data->IsGrowedUp())
            grownEvent.Raise(Engine::Ref<VegetableBehaviour>(this));
    }
    // Nothing to measure against before the cat has spawned.
    Engine::Ref<PlayerBrain> player = PlayerSpawner::PlayerInstance();
    if (!player || !player->PlayerCenter())
        return;
    // A bed that cannot be planted yet has nothing to show the cat, so its distance is not
    // measured.
    if (!data->isPlanted && !IsNextToPlant())
        return;
    const bool near = Vector3Ext::IsShorterOrEqual(Transform().Position() - PlayerPosition(), distanceToUpdateState);
    // Acts only when the cat crosses the radius. Listeners of the event read the new flag, but the
    // models change just after it.
    if (near != isPlayerInTrigger) {
        isPlayerInTrigger = near;
        switchPlayerInTriggerEvent.Raise();
        UpdateState();
    }
}
