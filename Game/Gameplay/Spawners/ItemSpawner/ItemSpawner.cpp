/*
 * Fills the map's markers with items and produces enemy carcasses, taking objects from reserves
 * before instantiating new ones. The player's spawn builds the distributor that selects markers
 * and triggers the first fill; after that OnFrame tops up each kind on its own timer. A kind's
 * count is the number of its busy markers, so freeing a marker is what makes room for another
 * item. Carcasses bypass markers and limits: they appear where the caller asks and are tracked in
 * separate lists. Both routes announce food through foodSpawnEvent.
 */
#include "Game/Gameplay/Spawners/ItemSpawner/ItemSpawner.h"

#include <algorithm>

#include "Engine/Core/Format.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"
#include "Engine/Rendering/StaticRenderer.h"
#include "Engine/Scene/Find.h"
#include "Engine/Scene/Instantiate.h"
#include "Engine/Scene/Object.h"
#include "Engine/Scene/Transform.h"
#include "Game/Gameplay/ActorComponents/Player/PlayerBrain.h"
#include "Game/Gameplay/Items/EnemyFood.h"
#include "Game/Gameplay/Items/Food.h"
#include "Game/Gameplay/Spawners/PlayerSpawner/PlayerSpawner.h"
#include "Game/Kestrum/Attributes/ReadonlyInspectorAttribute.h"

void ItemSpawner::SpawnItem::Describe(Engine::TypeBuilder<SpawnItem>& type)
{
    type.Field("itemId", &SpawnItem::itemId);
    type.Field("itemTemplate", &SpawnItem::itemTemplate);
    type.Field("maxCountItems", &SpawnItem::maxCountItems);
    type.Field("spawnInterval", &SpawnItem::spawnInterval);
    // OnFrame counts this up to spawnInterval and resets it, so it is exposed for viewing only.
    type.ReadonlyField("spawnCooldown", &SpawnItem::spawnCooldown, ReadonlyInspectorAttribute {});
}

// Searches the scene on the first call only, so markers created later, or a later change of
// itemId, are not picked up. The returned reference is to a shared buffer that the next call
// rewrites; don't keep it.
const std::vector<SpawnPoint*>& ItemSpawner::SpawnItem::SpawnPoints() const
{
    if (!spawnPointsCollected) {
        spawnPointsCollected = true;
        for (const Engine::Ref<SpawnPoint>& point : Engine::FindObjectsOfType<SpawnPoint>())
            if (point->ItemId() == itemId)
                spawnPoints.push_back(point);
    }
    // Rebuilt on each call so that markers whose reference has become null drop out of the result.
    spawnPointsView.clear();
    for (const Engine::Ref<SpawnPoint>& point : spawnPoints)
        if (SpawnPoint* alive = point.Get())
            spawnPointsView.push_back(alive);
    return spawnPointsView;
}

int ItemSpawner::SpawnItem::CurCountItems() const
{
    const std::vector<SpawnPoint*>& points = SpawnPoints();
    return static_cast<int>(
        std::count_if(points.begin(), points.end(), [](SpawnPoint* point) { return point->IsBusy(); }));
}

void ItemSpawner::Describe(Engine::TypeBuilder<ItemSpawner>& type)
{
    type.Field("spawnDistanceToPlayerMinimum", &ItemSpawner::spawnDistanceToPlayerMinimum);
    type.Field("nearSpawnPointsCount", &ItemSpawner::nearSpawnPointsCount);
    type.Field("startTimeWeight", &ItemSpawner::startTimeWeight);
    type.Field("timeWeight", &ItemSpawner::timeWeight);
    type.Field("occupancyWeight", &ItemSpawner::occupancyWeight);
    type.Field("processingDistance", &ItemSpawner::processingDistance);
    type.Field("infoPanelProcessingDistance", &ItemSpawner::infoPanelProcessingDistance);
    type.Field("enemyItemTemplate", &ItemSpawner::enemyItemTemplate);
    type.Field("pickedItemPanelOffset", &ItemSpawner::pickedItemPanelOffset);
    type.Field("spawnItems", &ItemSpawner::spawnItems);
}

// The player may have spawned before this object was initialised, so that case is handled at once
// as well as through the event.
void ItemSpawner::OnInit()
{
    if (PlayerSpawner::IsPlayerSpawned())
        OnSpawnPlayer();
    PlayerSpawner::spawnPlayerEvent.Add(this, &ItemSpawner::OnSpawnPlayer);
}

void ItemSpawner::OnSpawnPlayer()
{
    const Engine::Ref<PlayerBrain> player = PlayerSpawner::PlayerInstance();
    // An existing distributor ends the call, so a repeated player spawn neither rebuilds it nor
    // refills the markers here.
    if (!player || spawnDistributor)
        return;
    // Markers of all kinds go into one shared list; Spawn narrows it to one kind with its
    // predicate.
    auto points = std::make_shared<std::vector<SpawnPoint*>>();
    for (const Engine::Ref<SpawnPoint>& point : Engine::FindObjectsOfType<SpawnPoint>())
        points->push_back(point.Get());
    spawnDistributor = std::make_unique<Kestrum::Spawn::SpawnDistributor<SpawnPoint>>(points,
        Engine::Ref<Engine::Object>(&player->Object()), SpawnPoint::occupyEvent, SpawnPoint::freeEvent,
        nearSpawnPointsCount, spawnDistanceToPlayerMinimum, timeWeight, occupancyWeight, startTimeWeight);
    for (SpawnItem& item : spawnItems)
        Spawn(item);
}

// Each pass fills one marker. With a maximum of 4 and 2 busy markers, two passes are needed; the
// loop ends sooner if the distributor offers no marker, or if the reserve is empty and there is no
// template.
void ItemSpawner::Spawn(SpawnItem& item)
{
    // Before the cat exists there is nobody to keep the food away from.
    if (!spawnDistributor)
        return;
    while (item.CurCountItems() < item.maxCountItems) {
        const ItemId itemId = item.itemId;
        SpawnPoint* point = spawnDistributor->SelectSpawnPoint(
            [itemId](SpawnPoint* candidate) { return candidate->ItemId() == itemId; });
        if (!point)
            return;
        Engine::Ref<Engine::Object> obj;
        // Takes the oldest reserve object and discards null references on the way: from null, A, B
        // it removes the null and A, uses A and leaves B.
        while (!item.nonSpawnedObjects.empty() && !obj) {
            obj = item.nonSpawnedObjects.front();
            item.nonSpawnedObjects.erase(item.nonSpawnedObjects.begin());
        }
        if (obj) {
            ActivateNonSpawnedObject(*obj, *point);
        } else {
            if (!item.itemTemplate) {
                Engine::Log::Error(
                    Engine::Format("ItemSpawner: no template for item kind {}", static_cast<int>(itemId)));
                return;
            }
            obj = Engine::Instantiate(
                *item.itemTemplate, point->Transform().Position(), point->Transform().Rotation(), &point->Transform());
        }
        // This raises the count that the loop tests; without it the loop would not advance towards
        // the maximum.
        point->SetIsBusy(true);
        if (const Engine::Ref<Food> food = obj->GetComponent<Food>())
            foodSpawnEvent.Raise(food.Get());
    }
}

// Activation comes last, so the object is already under its marker and in its pose when it becomes
// active.
void ItemSpawner::ActivateNonSpawnedObject(Engine::Object& obj, SpawnPoint& point)
{
    obj.Transform().SetParent(&point.Transform());
    obj.Transform().SetPositionAndRotation(point.Transform().Position(), point.Transform().Rotation());
    obj.SetActive(true);
}

// Returns an empty reference without a template, even if the reserve could supply an object. An
// object lacking EnemyFood is still returned and tracked, but is not set up or announced.
Engine::Ref<Engine::Object> ItemSpawner::SpawnEnemyItem(Engine::Ref<EnemyArchetype> enemyArchetype, bool edible,
    float scaleMod, Engine::Vector3 spawnPosition, Engine::MeshRef mesh, Engine::MaterialRef material,
    Engine::Quaternion rotation)
{
    if (!enemyItemTemplate) {
        Engine::Log::Error("ItemSpawner: no carcass template");
        return {};
    }
    if (!enemySpawnItem)
        enemySpawnItem = std::make_unique<EnemySpawnItem>();
    Engine::Ref<Engine::Object> obj;
    // Same rule as for markers: oldest first, with null references thrown away.
    while (!enemySpawnItem->nonSpawnedObjects.empty() && !obj) {
        obj = enemySpawnItem->nonSpawnedObjects.front();
        enemySpawnItem->nonSpawnedObjects.erase(enemySpawnItem->nonSpawnedObjects.begin());
    }
    if (obj) {
        obj->Transform().SetParent(&Transform());
        obj->Transform().SetPositionAndRotation(spawnPosition, rotation);
        obj->SetActive(true);
    } else {
        obj = Engine::Instantiate(*enemyItemTemplate, spawnPosition, rotation, &Transform());
    }
    enemySpawnItem->spawnedObjects.push_back(obj);
    const Engine::Ref<EnemyFood> carcass = obj->GetComponent<EnemyFood>();
    if (!carcass)
        return obj;
    // Applies to reused carcasses too, replacing the archetype, mesh and material of their
    // previous use.
    carcass->Setup(enemyArchetype, edible, scaleMod);
    if (carcass->MeshFilter())
        carcass->MeshFilter()->SetMesh(std::move(mesh));
    if (carcass->MeshRenderer())
        carcass->MeshRenderer()->SetMaterial(std::move(material));
    carcass->SetId(ItemId::Enemy);
    // Raised after the set-up and the id, so handlers see the finished carcass.
    foodSpawnEvent.Raise(carcass.Get());
    return obj;
}

// Puts an object into the reserve of the first entry with this id; if no entry matches, it is not
// stored. The object is not deactivated and its marker is not freed here.
void ItemSpawner::AddNonSpawnedItem(Engine::Ref<Engine::Object> obj, ItemId type)
{
    for (SpawnItem& item : spawnItems)
        if (item.itemId == type) {
            item.nonSpawnedObjects.push_back(obj);
            return;
        }
}

// The id is ignored because carcasses share one reserve. Removing the object from the spawned list
// first keeps it from being listed as both in use and spare.
void ItemSpawner::AddNonSpawnedEnemyItem(Engine::Ref<Engine::Object> obj, ItemId)
{
    if (!enemySpawnItem)
        enemySpawnItem = std::make_unique<EnemySpawnItem>();
    std::erase(enemySpawnItem->spawnedObjects, obj);
    enemySpawnItem->nonSpawnedObjects.push_back(obj);
}

// With an interval of 10 and frames of 0.5, twenty frames bring the cooldown from 0 to 10 and the
// next one tops up. The reset happens even if the kind was full or no marker was available, so the
// next attempt waits a full interval.
void ItemSpawner::OnFrame()
{
    for (SpawnItem& item : spawnItems) {
        if (item.spawnCooldown >= item.spawnInterval) {
            if (item.CurCountItems() < item.maxCountItems)
                Spawn(item);
            item.spawnCooldown = 0;
        } else {
            item.spawnCooldown += Engine::Time::Delta();
        }
    }
}
