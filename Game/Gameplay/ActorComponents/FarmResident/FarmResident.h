#pragma once

#include <memory>

#include "Engine/Core/Event.h"
#include "Engine/Scene/Behaviour.h"
#include "Game/System/Managers/FarmResidentManager.h"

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

private:
    std::shared_ptr<FarmResidentManager::FarmResidentData> farmResidentData;
};
