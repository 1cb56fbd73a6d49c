#pragma once

#include <memory>
#include <vector>

#include "Engine/Core/Event.h"
#include "Engine/Scene/Object.h"
#include "Game/Kestrum/Other/Singleton.h"
#include "Game/System/Managers/FamilyManager.h"

class MenuCat;
class MenuCatSpawnPointsGroup;

/// Places the player's cat and its family as figures on the spots of the menu scene's set: the
/// group with one spot more than the family has members, the cat on its first spot.
class MenuCatSpawner final : public Singleton<MenuCatSpawner> {
public:
    using MenuCatSpawnHandler = void(Engine::Object& menuCat);

    static void Describe(Engine::TypeBuilder<MenuCatSpawner>& type);

    /// A figure has just been placed; the argument is its object.
    static inline Engine::Event<Engine::Object&> menuCatSpawnEvent;

    bool IsCatsSpawned() const { return isCatsSpawned; }
    void SetIsCatsSpawned(bool value) { isCatsSpawned = value; }
    const std::vector<Engine::Ref<MenuCat>>& MenuCats() const { return menuCats; }
    Engine::Ref<MenuCatSpawnPointsGroup> CurSpawnPointsGroup() const { return curSpawnPointsGroup; }

    void SelectSpawnPointsGroup();
    void SpawnCat();
    void SpawnFamilyMember(const std::shared_ptr<FamilyManager::FamilyMemberData>& familyMemberData);
    void ReplaceCats();

    Engine::Ref<Engine::Object> menuCatTemplate;

private:
    void OnInit() override;
    void OnDestroy() override;
    void OnAddFamilyMember(FamilyManager::FamilyMemberData& familyMember);
    void OnLoadEnd();
    /// Creates a figure on the first free spot; none when the group is full.
    Engine::Ref<MenuCat> PlaceFigure();

    std::vector<Engine::Ref<MenuCat>> menuCats;
    std::vector<Engine::Ref<MenuCatSpawnPointsGroup>> spawnPointsGroups;
    Engine::Ref<MenuCatSpawnPointsGroup> curSpawnPointsGroup;
    bool isCatsSpawned = false;
};
