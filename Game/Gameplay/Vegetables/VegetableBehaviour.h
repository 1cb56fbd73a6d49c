#pragma once

#include <memory>

#include "Engine/Core/Event.h"
#include "Engine/Scene/Behaviour.h"
#include "Game/System/Managers/VegetableManager.h"

/// A garden bed: its saved record in VegetableManager and the planting of it.
class VegetableBehaviour final : public Engine::Behaviour {
public:
    using VegetableEventHandler = void(VegetableBehaviour& vegetable);

    static void Describe(Engine::TypeBuilder<VegetableBehaviour>&) { }

    /// A bed has just been planted.
    static inline Engine::Event<VegetableBehaviour&> plantEvent;

    std::shared_ptr<VegetableManager::VegetableData> VegetableData() const { return vegetableData; }
    void SetVegetableData(std::shared_ptr<VegetableManager::VegetableData> data) { vegetableData = std::move(data); }

private:
    std::shared_ptr<VegetableManager::VegetableData> vegetableData;
};
