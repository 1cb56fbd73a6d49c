/*
 * Keeps a list of the beds near the cat that are next to be planted, and plants one of them on
 * request. The frame step adds and removes beds by distance and raises
 * updateNearPotentialPlantEvent on each such change. Plant, reached from the input event or as an
 * operation, picks from that list, so it can only choose beds an earlier frame has found.
 */
#include "Game/Gameplay/ActorComponents/Player/PlayerPlanter.h"

#include <algorithm>

#include "Engine/Scene/Transform.h"
#include "Game/Gameplay/ActorComponents/Player/PlayerBrain.h"
#include "Game/Gameplay/Planting/VegetableBehaviour.h"
#include "Game/Gameplay/Spawners/PlayerSpawner/PlayerSpawner.h"
#include "Game/Kestrum/Extentions/Vector3Ext.h"
#include "Game/Kestrum/Input.h"
#include "Game/System/Managers/PlayerManager.h"

void PlayerPlanter::Describe(Engine::TypeBuilder<PlayerPlanter>& type)
{
    type.Property("HaveNearPotentialPlants", &PlayerPlanter::HaveNearPotentialPlants, nullptr);
    type.Property("CanAffordPlant", &PlayerPlanter::CanAffordPlant, nullptr);
    type.Property("CanPlant", &PlayerPlanter::CanPlant, nullptr);
    type.Property(
        "nearPotentialPlantsCount",
        +[](const PlayerPlanter& self) { return static_cast<int>(self.nearPotentialPlants.size()); }, nullptr);
    type.Operation("Plant", &PlayerPlanter::Plant);
}

void PlayerPlanter::Initialize()
{
    Kestrum::Input::plantPressedEvent.Add(this, &PlayerPlanter::OnPlantPressed);
    initialized = true;
}

bool PlayerPlanter::HaveNearPotentialPlants() const
{
    // Planted state and turn are tested again because the frame step passes over beds that fail
    // them, which leaves such beds in the list.
    return std::any_of(nearPotentialPlants.begin(), nearPotentialPlants.end(),
        [](const auto& bed) { return bed && !bed->IsPlanted() && bed->IsNextToPlant(); });
}

bool PlayerPlanter::CanAffordPlant() const
{
    return std::any_of(
        nearPotentialPlants.begin(), nearPotentialPlants.end(), [](const auto& bed) { return bed && bed->CanPlant(); });
}

void PlayerPlanter::OnFrame()
{
    if (!initialized)
        return;
    std::erase_if(nearPotentialPlants, [](const Engine::Ref<VegetableBehaviour>& bed) { return !bed; });
    const Engine::Vector3 position = Transform().Position();
    for (const Engine::Ref<VegetableBehaviour>& bed : VegetableBehaviour::Instances()) {
        if (!bed || !bed->IsNextToPlant() || bed->IsPlanted())
            continue;
        const bool near
            = Vector3Ext::IsShorterOrEqual(position - bed->Transform().Position(), bed->DistanceToUpdateState());
        // The event follows a change, not a state: a bed that stays near is already listed and
        // raises nothing in later frames.
        auto listed = std::find(nearPotentialPlants.begin(), nearPotentialPlants.end(), bed);
        if (near && listed == nearPotentialPlants.end()) {
            nearPotentialPlants.push_back(bed);
            updateNearPotentialPlantEvent.Raise();
        } else if (!near && listed != nearPotentialPlants.end()) {
            nearPotentialPlants.erase(listed);
            updateNearPotentialPlantEvent.Raise();
        }
    }
}

void PlayerPlanter::Plant()
{
    // CanAffordPlant applies the same test as the loop below, so at least one candidate exists and
    // front() is valid.
    if (!HaveNearPotentialPlants() || !CanAffordPlant())
        return;
    Engine::Ref<PlayerBrain> player = PlayerSpawner::PlayerInstance();
    const Engine::Vector3 playerPosition = player ? player->Transform().Position() : Transform().Position();
    std::vector<std::pair<float, Engine::Ref<VegetableBehaviour>>> candidates;
    // Squared distances sort like the real ones: 2 and 3 units compare as 4 and 9.
    for (const Engine::Ref<VegetableBehaviour>& bed : nearPotentialPlants)
        if (bed && bed->CanPlant())
            candidates.emplace_back((bed->Transform().Position() - playerPosition).SqrMagnitude(), bed);
    // Beds at equal distance keep their list order, so the one listed first wins.
    std::stable_sort(
        candidates.begin(), candidates.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    Engine::Ref<VegetableBehaviour> bed = candidates.front().second;
    bed->Plant();
    PlayerManager::Instance()->ChangeCoins(-bed->PlantCost(), false);
    // The planted bed has to be taken out here, since the frame step skips planted beds before it
    // gets to the removal.
    std::erase(nearPotentialPlants, bed);
    updateNearPotentialPlantEvent.Raise();
}
