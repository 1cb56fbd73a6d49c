/*
 * Lets the cat hand the food it carries to a farm resident standing near. Trigger contacts keep a
 * list of the residents in reach, in order of arrival, and raise an event when it changes. A press
 * of the satisfy button searches that list for the first resident that needs the carried food, and
 * both the query and the action use this same search. Presses have no effect until the spawner has
 * finished placing its residents.
 */
#include "Game/Gameplay/ActorComponents/Player/PlayerFarmResident.h"

#include <algorithm>

#include "Engine/Physics/Collider.h"
#include "Engine/Scene/Object.h"
#include "Game/Gameplay/ActorComponents/ActorPicker.h"
#include "Game/Gameplay/ActorComponents/FarmResident/FarmResident.h"
#include "Game/Gameplay/ActorComponents/Player/PlayerBrain.h"
#include "Game/Gameplay/Items/Food.h"
#include "Game/Gameplay/Spawners/FarmResidentSpawner/FarmResidentSpawner.h"
#include "Game/Gameplay/Spawners/PlayerSpawner/PlayerSpawner.h"
#include "Game/Kestrum/Input.h"
#include "Game/Kestrum/Other/Tags.h"

void PlayerFarmResident::Describe(Engine::TypeBuilder<PlayerFarmResident>& type)
{
    type.Property("HaveNearFarmResident", &PlayerFarmResident::HaveNearFarmResident, nullptr);
    type.Property("CanSatisfyFarmResident", &PlayerFarmResident::CanSatisfyFarmResident, nullptr);
    type.Property(
        "isInited", +[](const PlayerFarmResident& self) { return self.isInited; }, nullptr);
    type.Operation("SatisfyFarmResident", &PlayerFarmResident::SatisfyFarmResident);
}

// Without residents on the map the satisfy button stays silent.
void PlayerFarmResident::Initialize()
{
    const Engine::Ref<FarmResidentSpawner> spawner = FarmResidentSpawner::Instance();
    if (!spawner)
        return;
    // Spawning may already be over by now, so waiting for the event alone could miss it.
    if (spawner->InitializeSpawnCompleted())
        isInited = true;
    else
        spawner->initializeSpawnCompletedEvent.Add(this, &PlayerFarmResident::OnInitializeSpawnCompleted);
    Kestrum::Input::satisfyFarmResidentPressedEvent.Add(this, &PlayerFarmResident::OnSatisfyFarmResidentPressed);
}

void PlayerFarmResident::OnDestroy()
{
    // The spawner may be gone before this component is destroyed, so it is looked up again and
    // tested.
    if (const Engine::Ref<FarmResidentSpawner> spawner = FarmResidentSpawner::Instance())
        spawner->initializeSpawnCompletedEvent.Remove(this);
    Kestrum::Input::satisfyFarmResidentPressedEvent.Remove(this);
}

// Null when there is no cat or picker, when nothing is carried, or when the carried item is not
// Food. The pointer is borrowed and must not be kept beyond the item's life.
Food* PlayerFarmResident::CarriedFood() const
{
    const Engine::Ref<PlayerBrain> player = PlayerSpawner::PlayerInstance();
    if (!player || !player->PlayerPicker())
        return nullptr;
    const Engine::Ref<Item> item = player->PlayerPicker()->PickedItem();
    return item ? dynamic_cast<Food*>(item.Get()) : nullptr;
}

Engine::Ref<FarmResident> PlayerFarmResident::FindNeedingResident(const Food* food) const
{
    if (!food)
        return {};
    for (const Engine::Ref<FarmResident>& resident : nearFarmResidents)
        if (resident && resident->IsNeededFood(food))
            return resident;
    return {};
}

bool PlayerFarmResident::CanSatisfyFarmResident() const
{
    return static_cast<bool>(FindNeedingResident(CarriedFood()));
}

// The first resident to have come near is served first.
void PlayerFarmResident::SatisfyFarmResident()
{
    Food* food = CarriedFood();
    const Engine::Ref<FarmResident> resident = FindNeedingResident(food);
    if (!resident)
        return;
    // A resident was found, so the food is not null, which in turn proves that the cat and its
    // picker exist; hence no tests here. The cat lets go of the food before the resident receives
    // it.
    PlayerSpawner::PlayerInstance()->PlayerPicker()->Drop(true);
    resident->SatisfyNeed(food);
}

void PlayerFarmResident::OnSatisfyFarmResidentPressed()
{
    if (isInited)
        SatisfyFarmResident();
}

void PlayerFarmResident::OnTriggerEnter(Engine::Collider& other)
{
    if (!other.Object().CompareTag(Kestrum::Tags::FarmResident))
        return;
    // The collider may sit on a child object, so the resident is searched for up the hierarchy.
    // One with several colliders can enter more than once but is listed once.
    const Engine::Ref<FarmResident> resident = other.GetComponentInParent<FarmResident>(true);
    if (!resident || std::find(nearFarmResidents.begin(), nearFarmResidents.end(), resident) != nearFarmResidents.end())
        return;
    nearFarmResidents.push_back(resident);
    updateNearFarmResidentsEvent.Raise();
}

void PlayerFarmResident::OnTriggerExit(Engine::Collider& other)
{
    if (!other.Object().CompareTag(Kestrum::Tags::FarmResident))
        return;
    const Engine::Ref<FarmResident> resident = other.GetComponentInParent<FarmResident>(true);
    const auto listed = std::find(nearFarmResidents.begin(), nearFarmResidents.end(), resident);
    if (!resident || listed == nearFarmResidents.end())
        return;
    // Erasing keeps the others in order, so the longest waiting resident stays first.
    nearFarmResidents.erase(listed);
    updateNearFarmResidentsEvent.Raise();
}
