#pragma once

#include <memory>

#include "Engine/Core/Event.h"
#include "Engine/Scene/Behaviour.h"
#include "Game/System/Managers/FarmResidentManager.h"

class Food;

/// A resident of the farm, who needs food brought to it and pays for it.
class FarmResident final : public Engine::Behaviour {
public:
    /// After the progress of any resident's current need changed.
    static inline Engine::Event<FarmResident&> updateNeedProgressEvent;

    static void Describe(Engine::TypeBuilder<FarmResident>&) { }

    /// The resident's saved record.
    std::shared_ptr<FarmResidentManager::FarmResidentData> FarmResidentData() const { return farmResidentData; }
    /// The resident has a need that can be satisfied.
    bool HaveValidNeed() const { return farmResidentData && farmResidentData->HaveNeed(); }
    /// The food is what the resident wants now: a carcass of the needed archetype, or an item of the
    /// needed kind.
    bool IsNeededFood(const Food* food) const;
    /// Takes a needed food: the food leaves the world and the need advances by one unit.
    void SatisfyNeed(Food* food);

private:
    std::shared_ptr<FarmResidentManager::FarmResidentData> farmResidentData;
};
