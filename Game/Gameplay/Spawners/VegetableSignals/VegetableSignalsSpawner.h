#pragma once

#include <vector>

#include "Engine/Core/Ref.h"
#include "Game/Kestrum/Other/Singleton.h"

namespace Engine {
class Object;
class Transform;
} // namespace Engine
class VegetableBehaviour;
class VegetableSignalObject;

/// The pool of plant-here markers: one for every bed that is next to plant, handed on from a bed
/// as it is planted to the next bed in line.
class VegetableSignalsSpawner final : public Singleton<VegetableSignalsSpawner> {
public:
    static void Describe(Engine::TypeBuilder<VegetableSignalsSpawner>& type);

    void AssignFreeSignal(Engine::Ref<VegetableBehaviour> vegetable);
    void OnVegetableSpawn(Engine::Ref<VegetableBehaviour> vegetable);
    void OnVegetablePlant(Engine::Ref<VegetableBehaviour> vegetable);

    const std::vector<Engine::Ref<VegetableSignalObject>>& VegetableSignals() const { return vegetableSignals; }

private:
    void OnInit() override;
    void OnDestroy() override;
    void OnLoadEnd();
    Engine::Ref<VegetableSignalObject> FindSignalOf(const VegetableBehaviour& vegetable) const;
    void Release(VegetableBehaviour& vegetable);

    Engine::Ref<Engine::Object> vegetableSignalTemplate;
    Engine::Ref<Engine::Transform> vegetableSignalParent;
    std::vector<Engine::Ref<VegetableSignalObject>> vegetableSignals;
};
