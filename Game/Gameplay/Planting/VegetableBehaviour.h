#pragma once

#include <memory>
#include <vector>

#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Scene/Behaviour.h"
#include "Game/System/Managers/VegetableManager.h"

namespace Engine {
class Collider;
class Object;
} // namespace Engine
class ProcessingSwitch;
class VegetableGrowedUpRenderers;

/// One garden bed. Beds are planted for coins in row order (a row is the beds of one kind under one
/// parent), grow over a time of play and stay planted for good; the saved record says which.
class VegetableBehaviour final : public Engine::Behaviour {
public:
    using VegetableEventHandler = void(Engine::Ref<VegetableBehaviour> vegetable);

    static constexpr int notDefinedId = -1;

    /// A bed has just been planted.
    static inline Engine::Event<Engine::Ref<VegetableBehaviour>> plantEvent;
    /// A planted bed has just finished growing.
    static inline Engine::Event<Engine::Ref<VegetableBehaviour>> grownEvent;
    /// A bed started and joined Instances.
    static inline Engine::Event<Engine::Ref<VegetableBehaviour>> spawnEvent;
    /// The bed's appearance was refreshed.
    Engine::Event<> updateStateEvent;
    /// IsPlayerInTrigger changed.
    Engine::Event<> switchPlayerInTriggerEvent;

    static void Describe(Engine::TypeBuilder<VegetableBehaviour>& type);

    /// Every started bed, in the order they started.
    static const std::vector<Engine::Ref<VegetableBehaviour>>& Instances() { return instances; }

    VegetableManager::VegetableType Type() const { return type; }
    Engine::Vector3 WorldPanelOffset() const { return worldPanelOffset; }
    Engine::Ref<Engine::Object> SignalModel() const { return signalModel; }
    void SetSignalModel(Engine::Ref<Engine::Object> value);
    float DistanceToUpdateState() const { return distanceToUpdateState; }
    void SetDistanceToUpdateState(float value) { distanceToUpdateState = value; }
    bool IsPlayerInTrigger() const { return isPlayerInTrigger; }
    void SetIsPlayerInTrigger(bool value) { isPlayerInTrigger = value; }

    int VegetableId();
    int GardenId();
    /// The saved record of this bed, found or made on first use.
    std::shared_ptr<VegetableManager::VegetableData> VegetableData();
    const VegetableManager::VegetableParams& VegetableParams() { return VegetableData()->vegetableParams; }
    int PlantCost() { return VegetableParams().cost; }
    Engine::Ref<VegetableBehaviour> PrevVegetableBeh();
    std::shared_ptr<VegetableManager::VegetableData> PrevVegetableData();
    bool IsNextToPlant();
    bool IsPlayerInCombat() const;
    Engine::Vector3 PlayerPosition() const;
    Engine::Ref<::VegetableGrowedUpRenderers> VegetableGrowedUpRenderers() const { return _vegetableGrowedUpRenderers; }
    Engine::Ref<::ProcessingSwitch> ProcessingSwitch() const { return _processingSwitch; }

    bool CanPlant();
    void Plant();
    void InitVegetableData();
    /// Refreshes the growing and grown models and the marker from the record.
    void UpdateState();
    /// Drops the cached record after a load replaced the saved list, finds it again and refreshes
    /// the looks; running it twice changes nothing.
    void RefreshAfterLoad();

    // Read by checks and the interface.
    bool IsPlanted() { return VegetableData()->isPlanted; }
    bool IsGrowedUp() { return VegetableData()->IsGrowedUp(); }

private:
    void OnBegin() override;
    void OnEnable() override;
    void OnFrame() override;
    void OnDestroy() override;
    void OnVegetablePlant(Engine::Ref<VegetableBehaviour> vegetable);
    void OnChangeInCombatState(bool inCombat);
    std::vector<Engine::Ref<VegetableBehaviour>> Row() const;
    void ApplyLook();

    VegetableManager::VegetableType type = VegetableManager::VegetableType::Beet;
    Engine::Ref<Engine::Collider> trigger;
    Engine::Ref<Engine::Object> growingModel;
    Engine::Ref<Engine::Object> growedUpModel;
    Engine::Vector3 worldPanelOffset;
    Engine::Ref<Engine::Object> signalModel;
    float distanceToUpdateState = 0;
    int _vegetableId = notDefinedId;
    int _gardenId = notDefinedId;
    std::shared_ptr<VegetableManager::VegetableData> _vegetableData;
    Engine::Ref<VegetableBehaviour> _prevVegetableBeh;
    Engine::Ref<::VegetableGrowedUpRenderers> _vegetableGrowedUpRenderers;
    Engine::Ref<::ProcessingSwitch> _processingSwitch;
    bool isPlayerInTrigger = false;
    bool started = false;

    static inline std::vector<Engine::Ref<VegetableBehaviour>> instances;
};
