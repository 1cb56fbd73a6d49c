/*
 * Registers the menu spots and their group with the type system, and gives each group an ordered
 * list of its spots, gathered on first request and then reused.
 */
#include "Game/Gameplay/Spawners/MenuCatSpawner/MenuCatSpawnPoint.h"

#include <algorithm>

#include "Engine/Scene/Object.h"
#include "Engine/Scene/Transform.h"
#include "Game/Kestrum/Attributes/ReadonlyInspectorAttribute.h"

void MenuCatSpawnPoint::Describe(Engine::TypeBuilder<MenuCatSpawnPoint>& type)
{
    type.Enum<AnimationType>(
        "AnimationType", {{AnimationType::Sitting, "Sitting"}, {AnimationType::Resting, "Resting"}});
    type.Field("isBusy", &MenuCatSpawnPoint::isBusy, ReadonlyInspectorAttribute {});
    type.Field("animationType", &MenuCatSpawnPoint::animationType);
}

void MenuCatSpawnPointsGroup::Describe(Engine::TypeBuilder<MenuCatSpawnPointsGroup>& type)
{
    type.Property(
        "PointsCount",
        [](const MenuCatSpawnPointsGroup& group) { return const_cast<MenuCatSpawnPointsGroup&>(group).PointsCount(); },
        nullptr);
}

const std::vector<Engine::Ref<MenuCatSpawnPoint>>& MenuCatSpawnPointsGroup::SpawnPoints()
{
    // An empty result is not remembered as final: the search repeats until it finds a spot.
    if (_spawnPoints.empty()) {
        _spawnPoints = Object().GetComponentsInChildren<MenuCatSpawnPoint>();
        // Sibling indices are relative to each spot's own parent, so two spots under different
        // parents may both have 0; the stable sort keeps those in the order found.
        std::stable_sort(_spawnPoints.begin(), _spawnPoints.end(),
            [](const Engine::Ref<MenuCatSpawnPoint>& a, const Engine::Ref<MenuCatSpawnPoint>& b) {
                return a->Transform().SiblingIndex() < b->Transform().SiblingIndex();
            });
    }
    return _spawnPoints;
}
