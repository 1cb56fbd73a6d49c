/*
 * Keeps a reusable pool of markers and matches them to the beds that are next to plant. Beds
 * present at start are served in OnInit; after that the bed and save events drive the changes.
 * AssignFreeSignal binds a marker and Release unbinds it, and both also update the bed's own link
 * to its marker. The binding itself lives in the marker, so FindSignalOf searches the pool instead
 * of a separate table.
 */
#include "Game/Gameplay/Spawners/VegetableSignals/VegetableSignalsSpawner.h"

#include "Engine/Scene/Instantiate.h"
#include "Engine/Scene/Object.h"
#include "Engine/Scene/Transform.h"
#include "Game/Gameplay/Planting/VegetableBehaviour.h"
#include "Game/Gameplay/Spawners/VegetableSignals/VegetableSignalObject.h"
#include "Game/System/Managers/Save/SaveManager.h"

void VegetableSignalsSpawner::Describe(Engine::TypeBuilder<VegetableSignalsSpawner>& type)
{
    type.Field("vegetableSignalTemplate", &VegetableSignalsSpawner::vegetableSignalTemplate);
    type.Field("vegetableSignalParent", &VegetableSignalsSpawner::vegetableSignalParent);
    type.Property(
        "vegetableSignalsCount",
        +[](const VegetableSignalsSpawner& self) { return static_cast<int>(self.vegetableSignals.size()); }, nullptr);
}

void VegetableSignalsSpawner::OnInit()
{
    // Beds that already exist are handled here, before the subscriptions, since the spawn handler
    // only hears of beds raised after it is added.
    const std::vector<Engine::Ref<VegetableBehaviour>> beds = VegetableBehaviour::Instances();
    for (const Engine::Ref<VegetableBehaviour>& bed : beds)
        if (bed && bed->IsNextToPlant())
            AssignFreeSignal(bed);
    VegetableBehaviour::spawnEvent.Add(this, &VegetableSignalsSpawner::OnVegetableSpawn);
    VegetableBehaviour::plantEvent.Add(this, &VegetableSignalsSpawner::OnVegetablePlant);
    SaveManager::LoadEndEvent.Add(this, &VegetableSignalsSpawner::OnLoadEnd);
}

void VegetableSignalsSpawner::OnDestroy()
{
    // Each subscription made in OnInit is taken back, so no event calls into a destroyed spawner.
    VegetableBehaviour::spawnEvent.Remove(this, &VegetableSignalsSpawner::OnVegetableSpawn);
    VegetableBehaviour::plantEvent.Remove(this, &VegetableSignalsSpawner::OnVegetablePlant);
    SaveManager::LoadEndEvent.Remove(this, &VegetableSignalsSpawner::OnLoadEnd);
}

// Does not check whether the bed already has a marker; the plant and load handlers ask
// FindSignalOf first. Calling it twice for one bed would bind two markers to it.
void VegetableSignalsSpawner::AssignFreeSignal(Engine::Ref<VegetableBehaviour> vegetable)
{
    if (!vegetable)
        return;
    Engine::Ref<VegetableSignalObject> signal;
    for (const Engine::Ref<VegetableSignalObject>& candidate : vegetableSignals)
        if (candidate && candidate->IsFree()) {
            signal = candidate;
            break;
        }
    // The pool grows only when no marker is free, and it does not shrink. Without a template, or
    // without the component on the created object, the bed is left unmarked.
    if (!signal) {
        if (!vegetableSignalTemplate)
            return;
        Engine::Ref<Engine::Object> created
            = Engine::Instantiate(*vegetableSignalTemplate, vegetableSignalParent.Get());
        signal = created->GetComponent<VegetableSignalObject>();
        if (!signal)
            return;
        vegetableSignals.push_back(signal);
    }
    vegetable->SetSignalModel(Engine::Ref<Engine::Object>(&signal->Object()));
    signal->Spawn(vegetable);
}

void VegetableSignalsSpawner::OnVegetableSpawn(Engine::Ref<VegetableBehaviour> vegetable)
{
    if (vegetable && vegetable->IsNextToPlant())
        AssignFreeSignal(vegetable);
}

Engine::Ref<VegetableSignalObject> VegetableSignalsSpawner::FindSignalOf(const VegetableBehaviour& vegetable) const
{
    for (const Engine::Ref<VegetableSignalObject>& signal : vegetableSignals)
        if (signal && signal->CurBehaviour().Get() == &vegetable)
            return signal;
    return {};
}

void VegetableSignalsSpawner::Release(VegetableBehaviour& vegetable)
{
    if (Engine::Ref<VegetableSignalObject> signal = FindSignalOf(vegetable))
        signal->Unspawn();
    // Runs even when no marker was found, so the bed's link is cleared in either case.
    vegetable.SetSignalModel({});
}

void VegetableSignalsSpawner::OnVegetablePlant(Engine::Ref<VegetableBehaviour> vegetable)
{
    // Releasing comes first so that the freed marker can serve the next bed. If A is planted and B
    // becomes next, B takes over A's marker and nothing new is instantiated.
    if (vegetable)
        Release(*vegetable);
    const std::vector<Engine::Ref<VegetableBehaviour>> beds = VegetableBehaviour::Instances();
    for (const Engine::Ref<VegetableBehaviour>& bed : beds)
        if (bed && bed->IsNextToPlant() && !FindSignalOf(*bed)) {
            AssignFreeSignal(bed);
            // One planting hands out at most one marker, to the first unmarked bed in list order.
            return;
        }
}

void VegetableSignalsSpawner::OnLoadEnd()
{
    // The loaded records decide anew which beds are next to plant.
    const std::vector<Engine::Ref<VegetableBehaviour>> beds = VegetableBehaviour::Instances();
    // The passes must stay separate and in this order: refresh every bed, release outdated
    // markers, then assign. If markers sit on A and B and the save wants B and C, A's marker is
    // freed before C asks for one, so the pool stays at two.
    for (const Engine::Ref<VegetableBehaviour>& bed : beds)
        if (bed)
            bed->RefreshAfterLoad();
    for (const Engine::Ref<VegetableBehaviour>& bed : beds)
        if (bed && !bed->IsNextToPlant() && FindSignalOf(*bed))
            Release(*bed);
    for (const Engine::Ref<VegetableBehaviour>& bed : beds)
        if (bed && bed->IsNextToPlant() && !FindSignalOf(*bed)) {
            AssignFreeSignal(bed);
            // The state is updated after the assignment, when the bed already has its marker.
            bed->UpdateState();
        } else if (bed) {
            bed->UpdateState();
        }
}
