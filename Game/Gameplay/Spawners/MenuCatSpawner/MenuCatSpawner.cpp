/*
 * Deals the player's cat and the family out to the spots of one group, chosen by head count.
 * OnInit gathers the groups, selects one and spawns the cat before the members, which gives the
 * cat the first spot; after that, a new family member or a finished load selects again and moves
 * the figures. The busy flags on the spots, the chosen group and the list of figures are the
 * shared state, and the order of that list decides who sits where.
 */
#include "Game/Gameplay/Spawners/MenuCatSpawner/MenuCatSpawner.h"

#include <algorithm>

#include "Engine/Scene/Find.h"
#include "Engine/Scene/Instantiate.h"
#include "Engine/Scene/Transform.h"
#include "Game/Gameplay/ActorComponents/Player/PlayerFamilyController.h"
#include "Game/Gameplay/Spawners/MenuCatSpawner/MenuCat.h"
#include "Game/Gameplay/Spawners/MenuCatSpawner/MenuCatSpawnPoint.h"
#include "Game/System/Managers/PlayerManager.h"
#include "Game/System/Managers/Save/SaveManager.h"
#include "Game/System/Managers/SkinManager.h"

namespace {

/// The first spot of the group that has no figure yet, marked busy; none when all are taken.
Engine::Ref<MenuCatSpawnPoint> TakeFreeSpot(MenuCatSpawnPointsGroup* group)
{
    if (!group)
        return {};
    for (const Engine::Ref<MenuCatSpawnPoint>& spot : group->SpawnPoints())
        if (spot && !spot->isBusy) {
            // Marking the spot at once makes successive calls hand out successive spots, in the
            // group's sibling order.
            spot->isBusy = true;
            return spot;
        }
    return {};
}

float AnimationNumberOf(const MenuCatSpawnPoint& spot)
{
    // These are the values the idle animation takes as IdleType.
    return spot.CurAnimationType() == MenuCatSpawnPoint::AnimationType::Resting ? 1.0f : 0.0f;
}

} // namespace

void MenuCatSpawner::Describe(Engine::TypeBuilder<MenuCatSpawner>& type)
{
    type.Field("menuCatTemplate", &MenuCatSpawner::menuCatTemplate);
    type.Property("IsCatsSpawned", &MenuCatSpawner::IsCatsSpawned, nullptr);
    type.Property(
        "MenuCatsCount", [](const MenuCatSpawner& spawner) { return static_cast<int>(spawner.menuCats.size()); },
        nullptr);
}

void MenuCatSpawner::OnInit()
{
    spawnPointsGroups = Engine::FindObjectsOfType<MenuCatSpawnPointsGroup>();
    SelectSpawnPointsGroup();
    // The cat must be spawned before the family, or a member would take the first spot.
    SpawnCat();
    for (const std::shared_ptr<FamilyManager::FamilyMemberData>& member : FamilyManager::Instance()->family)
        SpawnFamilyMember(member);
    isCatsSpawned = true;
    // The handlers are added once the starting figures exist, so they work on a filled list.
    PlayerFamilyController::addFamilyMemberEvent.Add(this, &MenuCatSpawner::OnAddFamilyMember);
    SaveManager::LoadEndEvent.Add(this, &MenuCatSpawner::OnLoadEnd);
}

void MenuCatSpawner::OnDestroy()
{
    PlayerFamilyController::addFamilyMemberEvent.Remove(this, &MenuCatSpawner::OnAddFamilyMember);
    SaveManager::LoadEndEvent.Remove(this, &MenuCatSpawner::OnLoadEnd);
}

void MenuCatSpawner::SelectSpawnPointsGroup()
{
    const FamilyManager& family = *FamilyManager::Instance();
    // One spot is for the player's cat: a family of 3 asks for a group of 4, no family for a group
    // of 1.
    const int wanted = family.HaveFamily() ? static_cast<int>(family.family.size()) + 1 : 1;
    // Without a group of exactly that size the largest one stands in, so the cat is never missing.
    curSpawnPointsGroup = {};
    Engine::Ref<MenuCatSpawnPointsGroup> largest;
    for (const Engine::Ref<MenuCatSpawnPointsGroup>& group : spawnPointsGroups) {
        if (!group)
            continue;
        // An exact match ends the search. With groups of 1, 2 and 4 and a family of 2, the wanted
        // 3 is not found and the group of 4 is used.
        if (group->PointsCount() == wanted) {
            curSpawnPointsGroup = group;
            return;
        }
        // The strict comparison keeps the first of several equally large groups.
        if (!largest || group->PointsCount() > largest->PointsCount())
            largest = group;
    }
    curSpawnPointsGroup = largest;
}

Engine::Ref<MenuCat> MenuCatSpawner::PlaceFigure()
{
    const Engine::Ref<MenuCatSpawnPoint> spot = TakeFreeSpot(curSpawnPointsGroup.Get());
    if (!spot || !menuCatTemplate)
        return {};
    // The copy becomes a child of the spawner but takes the position and rotation of the spot.
    const Engine::Ref<Engine::Object> copy = Engine::Instantiate(
        *menuCatTemplate, spot->Transform().Position(), spot->Transform().Rotation(), &Transform());
    const Engine::Ref<MenuCat> figure = copy->GetComponent<MenuCat>();
    // The number has to be set before the caller runs Spawn, which starts the idle with it.
    if (figure)
        figure->animationNumber = AnimationNumberOf(*spot);
    return figure;
}

void MenuCatSpawner::SpawnCat()
{
    const Engine::Ref<MenuCat> figure = PlaceFigure();
    if (!figure)
        return;
    // The player's cat is grown, is not the spouse and has no family record.
    figure->Spawn(true, true, false, PlayerManager::Instance()->gender, nullptr);
    // The figure is listed before the event is raised, so a listener that reads MenuCats finds it
    // there.
    menuCats.push_back(figure);
    menuCatSpawnEvent(figure->Object());
}

void MenuCatSpawner::SpawnFamilyMember(const std::shared_ptr<FamilyManager::FamilyMemberData>& familyMemberData)
{
    if (!familyMemberData)
        return;
    const Engine::Ref<MenuCat> figure = PlaceFigure();
    if (!figure)
        return;
    using Role = FamilyManager::FamilyMemberRole;
    const Role role = familyMemberData->role;
    // Third-stage children and the spouse use the grown model; the first two stages use the
    // kitten.
    const bool grown = role == Role::ThirdStageChild || role == Role::Spouse;
    FamilyManager::FamilyMemberData& record = *familyMemberData;
    figure->Spawn(grown, false, role == Role::Spouse, record.genderType, familyMemberData);
    // This follows Spawn, which records StartModelScale from the untouched kitten. A base of 1 and
    // a scale part of 0.4 give 0.4. A third-stage child scales the grown model instead, and the
    // spouse keeps the template's size.
    if (role == Role::FirstStageChild || role == Role::SecondStageChild) {
        figure->KittenModel()->Transform().SetLocalScale(figure->StartModelScale() * record.CurScalePart());
    } else if (role == Role::ThirdStageChild) {
        Engine::Transform& model = figure->CatModel()->Transform();
        model.SetLocalScale(model.LocalScale() * record.CurScalePart());
    }
    menuCats.push_back(figure);
    menuCatSpawnEvent(figure->Object());
}

void MenuCatSpawner::ReplaceCats()
{
    for (const Engine::Ref<MenuCat>& figure : menuCats) {
        if (!figure)
            continue;
        // Figures take free spots in list order, so the player's cat, listed first, is served
        // first. Once the spots run out, the remaining figures stay where they are.
        const Engine::Ref<MenuCatSpawnPoint> spot = TakeFreeSpot(curSpawnPointsGroup.Get());
        if (!spot)
            continue;
        figure->Transform().SetPositionAndRotation(spot->Transform().Position(), spot->Transform().Rotation());
        // Only the number is stored here; the animator receives it the next time the figure plays
        // its idle.
        figure->animationNumber = AnimationNumberOf(*spot);
    }
}

void MenuCatSpawner::OnAddFamilyMember(FamilyManager::FamilyMemberData& familyMember)
{
    // The existing figures are moved before the newcomer is spawned, so they choose their spots
    // first.
    SelectSpawnPointsGroup();
    ReplaceCats();
    // The figure shares the family's own record, found by identity.
    for (const std::shared_ptr<FamilyManager::FamilyMemberData>& member : FamilyManager::Instance()->family)
        if (member.get() == &familyMember) {
            SpawnFamilyMember(member);
            return;
        }
}

void MenuCatSpawner::OnLoadEnd()
{
    for (const Engine::Ref<MenuCat>& figure : menuCats)
        if (figure)
            figure->SetPreviewSkin(SkinManager::Instance()->CurrentSkinIndex());
    // A load may bring a family of new records: the figures are dealt out afresh, the player's cat
    // and one figure per record. A figure whose record is gone is put away, not destroyed, so the
    // menu's object controller keeps its renderers.
    const std::vector<std::shared_ptr<FamilyManager::FamilyMemberData>> family = FamilyManager::Instance()->family;
    // Records are compared by address, so a reloaded member with equal values but a new record
    // counts as a different one. The player's figure holds null and would match a null entry,
    // which SpawnFamilyMember ignores anyway.
    const auto holds = [](const Engine::Ref<MenuCat>& figure, const auto& member) {
        return figure && figure->FamilyMemberData() == member;
    };
    std::vector<Engine::Ref<MenuCat>> kept;
    for (const Engine::Ref<MenuCat>& figure : menuCats) {
        if (!figure)
            continue;
        // The player's cat has no record to look up, so its flag keeps it.
        const bool current = figure->IsPlayerCat()
            || std::any_of(family.begin(), family.end(), [&](const auto& member) { return holds(figure, member); });
        if (current)
            kept.push_back(figure);
        else
            figure->Object().SetActive(false);
    }
    // The list is trimmed before spots are dealt, so figures that were put away do not use any up.
    menuCats = std::move(kept);
    // The spots of every group are freed, not just the current one's, since the family's new size
    // may select another group and ReplaceCats takes only free spots.
    for (const Engine::Ref<MenuCatSpawnPointsGroup>& group : spawnPointsGroups)
        if (group)
            for (const Engine::Ref<MenuCatSpawnPoint>& spot : group->SpawnPoints())
                if (spot)
                    spot->isBusy = false;
    SelectSpawnPointsGroup();
    ReplaceCats();
    for (const std::shared_ptr<FamilyManager::FamilyMemberData>& member : family) {
        // Kept figures already stand for their records; only members without one are spawned, on
        // the spots left over.
        const bool shown = std::any_of(menuCats.begin(), menuCats.end(),
            [&](const Engine::Ref<MenuCat>& figure) { return holds(figure, member); });
        if (!shown)
            SpawnFamilyMember(member);
    }
}
