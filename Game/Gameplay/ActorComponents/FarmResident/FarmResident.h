#pragma once

#include <memory>

#include "Engine/Core/Event.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Scene/Behaviour.h"
#include "Game/System/Managers/FarmResidentManager.h"

class Food;

/// A resident of the farm, who needs food brought to it and pays for it.
class FarmResident final : public Engine::Behaviour {
public:
    enum class State {
        None = 0,
        Walking = 1,
        MeetingPlayer = 2,
        ChangingHabitat = 3,
    };

    /// After any resident's state changed.
    static inline Engine::Event<FarmResident&> changeStateEvent;
    /// After a need was removed or generated.
    static inline Engine::Event<FarmResident&> changeNeedEvent;
    /// After the progress of any resident's current need changed.
    static inline Engine::Event<FarmResident&> updateNeedProgressEvent;

    static void Describe(Engine::TypeBuilder<FarmResident>& type);

    State CurState() const { return curState; }
    /// Stores the state and raises changeStateEvent when it differs.
    void SetCurState(State state);
    void SetFarmResidentData(std::shared_ptr<FarmResidentManager::FarmResidentData> data)
    {
        farmResidentData = std::move(data);
    }
    bool ForceShowPanel() const { return forceShowPanel; }
    void SetForceShowPanel(bool value) { forceShowPanel = value; }
    /// Where its world info panel hangs in its full and its icon form.
    Engine::Vector3 WorldFullOffset() const { return worldFullOffset; }
    Engine::Vector3 WorldIconOffset() const { return worldIconOffset; }

    /// The resident's saved record.
    std::shared_ptr<FarmResidentManager::FarmResidentData> FarmResidentData() const { return farmResidentData; }
    /// The resident has a need that can be satisfied.
    bool HaveValidNeed() const { return farmResidentData && farmResidentData->HaveNeed(); }
    /// The food is what the resident wants now: a carcass of the needed archetype, or an item of the
    /// needed kind.
    bool IsNeededFood(const Food* food) const;
    /// Takes a needed food: the food leaves the world and the need advances by one unit.
    void SatisfyNeed(Food* food);

    Engine::Vector3 worldFullOffset;
    Engine::Vector3 worldIconOffset;

private:
    State curState = State::None;
    bool forceShowPanel = false;
    std::shared_ptr<FarmResidentManager::FarmResidentData> farmResidentData;
};
