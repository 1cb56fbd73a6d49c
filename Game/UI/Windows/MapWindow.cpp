/*
 * Draws the world on a map picture by scaling world points to the picture's present size. Each
 * showing copies marker templates into spawnedIcons, places the residents and the player, fills in
 * the needs and starts the Zoom() routine. The routine resizes the picture frame by frame, and
 * since every position depends on that size, it must place all icons and scroll again after each
 * resize. Hiding destroys the copies and stops the routine, so nothing is carried over but the
 * picture's size and the icons set up in advance.
 */
#include "Game/UI/Windows/MapWindow.h"

#include <algorithm>

#include "Engine/Canvas/Image.h"
#include "Engine/Canvas/RectTransform.h"
#include "Engine/Canvas/ScrollView.h"
#include "Engine/Canvas/Text.h"
#include "Engine/Core/Format.h"
#include "Engine/Core/Time.h"
#include "Engine/Math/MathUtils.h"
#include "Engine/Rendering/Terrain.h"
#include "Engine/Scene/Find.h"
#include "Engine/Scene/Instantiate.h"
#include "Engine/Scene/Object.h"
#include "Engine/Scene/Transform.h"
#include "Game/Gameplay/ActorComponents/Enemy/EnemyModel.h"
#include "Game/Gameplay/ActorComponents/FarmResident/FarmResident.h"
#include "Game/Gameplay/ActorComponents/Player/PlayerBrain.h"
#include "Game/Gameplay/ActorComponents/PotentialSpouseController.h"
#include "Game/Gameplay/Spawners/Enemy/EnemyCurrentScheme.h"
#include "Game/Gameplay/Spawners/Enemy/EnemyScheme.h"
#include "Game/Gameplay/Spawners/Enemy/EnemySpawner.h"
#include "Game/Gameplay/Spawners/FarmResidentSpawner/FarmResidentSpawner.h"
#include "Game/Gameplay/Spawners/PlayerSpawner/PlayerSpawner.h"
#include "Game/Gameplay/Spawners/Spouse/SpouseSpawner.h"
#include "Game/Gameplay/Water.h"
#include "Game/System/Managers/FarmResidentManager.h"
#include "Game/System/Managers/UIManager.h"
#include "Game/UI/Windows/GameWindow.h"

namespace {

Engine::RectTransform* RectOf(const Engine::Image& image)
{
    return image.Object().GetComponent<Engine::RectTransform>().Get();
}

template<class T> void SetShown(const Engine::Ref<T>& component, bool shown)
{
    if (component)
        component->Object().SetActive(shown);
}

// Searches the spawned residents in order and returns the first with this id. Residents without
// data are passed over, and the result is empty when there is no spawner or no match.
Engine::Ref<FarmResident> SpawnedResident(FarmResidentId id)
{
    const Engine::Ref<FarmResidentSpawner> spawner = FarmResidentSpawner::Instance();
    if (!spawner)
        return {};
    for (const Engine::Ref<FarmResident>& resident : spawner->SpawnedFarmResidents())
        if (resident && resident->FarmResidentData() && resident->FarmResidentData()->farmResidentId == id)
            return resident;
    return {};
}

} // namespace

void MapWindow::FarmResidentUI::Describe(Engine::TypeBuilder<FarmResidentUI>& type)
{
    type.Field("farmResidentId", &FarmResidentUI::farmResidentId);
    type.Field("mapIcon", &FarmResidentUI::mapIcon);
    type.Field("arrowIcon", &FarmResidentUI::arrowIcon);
    type.Field("needIcon", &FarmResidentUI::needIcon);
    type.Field("needText", &FarmResidentUI::needText);
}

void MapWindow::Describe(Engine::TypeBuilder<MapWindow>& type)
{
    type.template Base<WindowSingleton<MapWindow>>();
    type.Field("openZoomDuration", &MapWindow::openZoomDuration);
    type.Field("iconSize", &MapWindow::iconSize);
    type.Field("mapImage", &MapWindow::mapImage);
    type.Field("mapScrollRect", &MapWindow::mapScrollRect);
    type.Field("playerIcon", &MapWindow::playerIcon);
    type.Field("plantIcons", &MapWindow::plantIcons);
    type.Field("bossIconTemplate", &MapWindow::bossIconTemplate);
    type.Field("miniBossIconTemplate", &MapWindow::miniBossIconTemplate);
    type.Field("potentialSpouseIconTemplate", &MapWindow::potentialSpouseIconTemplate);
    type.Field("waterIconTemplate", &MapWindow::waterIconTemplate);
    type.Field("spouseDescriptionPanel", &MapWindow::spouseDescriptionPanel);
    type.Field("farmResidentUIs", &MapWindow::farmResidentUIs);
    type.Property("SpawnedIconsCount", &MapWindow::SpawnedIconsCount, nullptr);
    type.Property("MapSize", &MapWindow::MapSize, nullptr);
    type.Operation("Back", &MapWindow::Back);
}

void MapWindow::OnInitialize()
{
    // The full size has to be read before the first zoom, because SetMapSize() overwrites the same
    // size delta. Later showings use this stored value as the end of the zoom.
    if (Engine::RectTransform* rect = mapImage ? RectOf(*mapImage) : nullptr)
        mapSize = rect->SizeDelta();
}

void MapWindow::Back()
{
    if (const Engine::Ref<GameWindow> gameWindow = GameWindow::Instance())
        gameWindow->Open();
}

Engine::RectTransform* MapWindow::MapRect() const { return mapImage ? RectOf(*mapImage) : nullptr; }

Engine::Vector2 MapWindow::ViewportSize() const
{
    if (!mapScrollRect)
        return {};
    // The scroll view's own rectangle stands in when no separate viewport is assigned.
    const Engine::Ref<Engine::RectTransform> viewport = mapScrollRect->viewport
        ? mapScrollRect->viewport
        : mapScrollRect->Object().GetComponent<Engine::RectTransform>();
    return viewport ? viewport->Size() : Engine::Vector2();
}

Engine::Vector2 MapWindow::WorldToMap(Engine::Vector3 worldPosition) const
{
    const Engine::Ref<Engine::Terrain> terrain = Engine::FindObjectOfType<Engine::Terrain>();
    const Engine::RectTransform* rect = MapRect();
    if (!terrain || !rect)
        return {};
    const Engine::Vector2 terrainSize = terrain->Size();
    const Engine::Vector2 size = rect->Size();
    // World x and z span the ground, so z becomes the map's vertical axis and height is ignored.
    // On a terrain 500 wide with a picture 1000 wide, x = 250 lands at 250 * 1000 / 500 = 500.
    // World zero falls on map zero, so the terrain is taken to start at the origin.
    return {worldPosition.x * size.x / terrainSize.x, worldPosition.z * size.y / terrainSize.y};
}

void MapWindow::SetIconPos(Engine::Vector3 worldPosition, Engine::Image& icon) const
{
    Engine::RectTransform* rect = RectOf(icon);
    if (!rect)
        return;
    // The size is set to iconSize again at each placing and does not follow the picture, so icons
    // stay equally large while the map grows beneath them.
    rect->SetSizeDelta({iconSize, iconSize});
    rect->SetAnchoredPosition(WorldToMap(worldPosition));
}

Engine::Ref<Engine::Image> MapWindow::SpawnIcon(Engine::Vector3 worldPosition, Engine::Ref<Engine::Object> iconTemplate)
{
    if (!iconTemplate || !mapImage)
        return {};
    const Engine::Ref<Engine::Object> copy = Engine::Instantiate(*iconTemplate, &mapImage->Object().Transform());
    // A copy takes over the template's active state, so a template kept hidden would otherwise
    // give a hidden marker.
    copy->SetActive(true);
    const Engine::Ref<Engine::Image> icon = copy->GetComponent<Engine::Image>();
    // A copy without an image could not be placed or tracked for removal, so it is destroyed at
    // once and nothing is recorded.
    if (!icon) {
        Engine::Destroy(copy.Get());
        return {};
    }
    // The world point is stored because the zoom must compute the map position anew for every
    // size. It is the point at the time of showing: a boss that moves on does not take its marker
    // along.
    spawnedIcons.emplace_back(icon, worldPosition);
    SetIconPos(worldPosition, *icon);
    return icon;
}

void MapWindow::OnEnable()
{
    // The markers come first, so that the residents and then the player, which move themselves to
    // the last sibling place, end up after them.
    SpawnMarkers();
    PlaceFarmResidents();
    PlacePlayer();
    for (const Engine::Ref<Engine::Image>& plant : plantIcons)
        if (plant)
            if (Engine::RectTransform* rect = RectOf(*plant))
                rect->SetSizeDelta({iconSize, iconSize});
    CenterOnPlayer();
    ShowFarmResidentNeeds();
    // Ends a zoom that may still be running before the handle is overwritten; two routines would
    // otherwise resize the same picture.
    StopZoom();
    const Engine::Vector2 viewport = ViewportSize();
    zoomCor = StartRoutine(Zoom(Engine::Ref<MapWindow>(this), viewport, mapSize));
}

void MapWindow::OnDisable()
{
    for (const SpawnedIcon& icon : spawnedIcons)
        if (icon.first)
            Engine::Destroy(&icon.first->Object());
    // Emptied together with the destruction, so the next showing does not add its markers to a
    // list of dead ones.
    spawnedIcons.clear();
    StopZoom();
}

void MapWindow::SpawnMarkers()
{
    if (const Engine::Ref<EnemySpawner> enemies = EnemySpawner::Instance()) {
        if (const EnemySpawner::EnemyInstance* boss = enemies->SpawnedBoss(); boss && boss->model)
            SpawnIcon(boss->model->Transform().Position(), bossIconTemplate);
        for (const EnemySpawner::EnemyInstance& enemy : enemies->SpawnedEnemies()) {
            const std::shared_ptr<EnemyCurrentScheme>& scheme = enemy.logic.currentScheme;
            if (!scheme || !enemy.model)
                continue;
            // Of the ordinary enemies only mini-bosses are marked; one without a scheme or model
            // cannot be classified or located and is left out.
            const Engine::Ref<EnemyScheme> variant = scheme->Scheme();
            if (variant && variant->Type() == EnemyScheme::SchemeType::MiniBoss)
                SpawnIcon(enemy.model->Transform().Position(), miniBossIconTemplate);
        }
    }
    for (const Engine::Ref<Water>& water : Engine::FindObjectsOfType<Water>())
        if (water->HaveDrinkPoints())
            SpawnIcon(water->Transform().Position(), waterIconTemplate);
    const Engine::Ref<SpouseSpawner> spouses = SpouseSpawner::Instance();
    const Engine::Ref<PotentialSpouseController> spouse = spouses ? spouses->PotentialSpouse() : nullptr;
    if (spouse)
        SpawnIcon(spouse->Transform().Position(), potentialSpouseIconTemplate);
    // The description follows the candidate's presence, so it is also switched off when an earlier
    // showing had left it on.
    if (spouseDescriptionPanel)
        spouseDescriptionPanel->SetActive(static_cast<bool>(spouse));
}

void MapWindow::PlaceFarmResidents()
{
    if (!FarmResidentSpawner::Instance())
        return;
    for (const FarmResidentUI& ui : farmResidentUIs) {
        // Looked up anew at each call, so during the zoom a walking resident's icon follows it,
        // unlike the spawned markers. An icon whose resident is not spawned stays where it was.
        const Engine::Ref<FarmResident> resident = SpawnedResident(ui.farmResidentId);
        if (!resident || !ui.mapIcon)
            continue;
        SetIconPos(resident->Transform().Position(), *ui.mapIcon);
        ui.mapIcon->Object().Transform().SetAsLastSibling();
    }
}

void MapWindow::PlacePlayer()
{
    const Engine::Ref<PlayerBrain> player = PlayerSpawner::PlayerInstance();
    if (!player || !playerIcon)
        return;
    const Engine::Transform& cat = player->Transform();
    SetIconPos(cat.Position(), *playerIcon);
    // The turn about the world's vertical axis becomes a turn of the flat icon with the opposite
    // sign: a heading of 90 degrees gives a z angle of -90.
    playerIcon->Object().Transform().SetLocalEulerAngles({0, 0, -cat.EulerAngles().y});
    // During the zoom this runs after PlaceFarmResidents(), which has just moved the resident
    // icons to the end; the player's icon has to be moved again to stay behind none of them in
    // sibling order.
    playerIcon->Object().Transform().SetAsLastSibling();
}

void MapWindow::CenterOnPlayer()
{
    const Engine::Ref<PlayerBrain> player = PlayerSpawner::PlayerInstance();
    const Engine::RectTransform* rect = MapRect();
    if (!player || !rect || !mapScrollRect)
        return;
    const Engine::Vector2 p = WorldToMap(player->Transform().Position());
    const Engine::Vector2 v = ViewportSize();
    const Engine::Vector2 m = rect->Size();
    // A map no larger than the viewport has nowhere to scroll: its lower left stays in view.
    const auto share = [](float offset, float room) { return room > 0 ? Engine::Clamp01(offset / room) : 0.0f; };
    // The scroll position is the viewport's lower left corner as a share of the room left to
    // scroll. With the cat at 600, a viewport of 400 and a map of 2000, it is (600 - 200) / (2000
    // - 400) = 0.25. With the cat at 100 the offset is -100 and is clamped to 0, so near an edge
    // the cat leaves the centre and the view stays on the map.
    mapScrollRect->SetNormalizedPosition({share(p.x - v.x / 2, m.x - v.x), share(p.y - v.y / 2, m.y - v.y)});
}

void MapWindow::ShowFarmResidentNeeds()
{
    if (!FarmResidentSpawner::Instance())
        return;
    FarmResidentManager& residents = *FarmResidentManager::Instance();
    const UIManager& ui = *UIManager::Instance();
    for (const FarmResidentUI& entry : farmResidentUIs) {
        // The record is looked up afresh: a cloud load may have replaced it.
        const std::shared_ptr<FarmResidentManager::FarmResidentData> record
            = residents.FindFarmResidentData(entry.farmResidentId);
        if (entry.mapIcon)
            entry.mapIcon->SetSpriteName(ui.GetFarmResidentSprite(entry.farmResidentId));
        const bool haveNeed = record && record->HaveNeed();
        // A missing record counts as no need, which also guards the reads of record further down.
        // The three need parts are switched both ways, so a need met since the last showing
        // disappears.
        SetShown(entry.needIcon, haveNeed);
        SetShown(entry.needText, haveNeed);
        SetShown(entry.arrowIcon, haveNeed);
        if (!haveNeed)
            continue;
        if (entry.needIcon)
            entry.needIcon->SetSpriteName(ui.GetFarmResidentNeedSprite(record->curNeed));
        // Progress is shown as current over maximum, for example "2/5".
        if (entry.needText)
            entry.needText->SetText(
                Engine::Format("{0}/{1}", record->needProgressCurrent, record->needProgressMaximum));
    }
}

void MapWindow::SetMapSize(Engine::Vector2 size)
{
    if (Engine::RectTransform* rect = MapRect())
        rect->SetSizeDelta(size);
}

void MapWindow::StopZoom()
{
    if (zoomCor)
        StopRoutine(zoomCor);
    zoomCor = {};
    // A routine stopped midway never reaches its own last line, so the picture's input is switched
    // back on here.
    if (mapImage)
        mapImage->raycastTarget = true;
}

// Static, with the window passed by value, so the routine's frame holds its own reference and does
// not lean on a bare this pointer across frames.
Engine::Routine MapWindow::Zoom(Engine::Ref<MapWindow> window, Engine::Vector2 startSize, Engine::Vector2 endSize)
{
    float elapsed = 0;
    window->mapImage->raycastTarget = false;
    std::vector<Engine::Vector2> plantShares;
    // Plant icons have no world point, only a place on the picture, so that place is turned into a
    // share of the present size before the first resize. A plant at 300 on a width of 1000 has the
    // share 0.3 and goes to 600 at a width of 2000. The shares hold even if an earlier zoom was
    // cut short.
    const Engine::Vector2 startMap = window->MapRect()->Size();
    for (const Engine::Ref<Engine::Image>& plant : window->plantIcons) {
        const Engine::RectTransform* rect = plant ? RectOf(*plant) : nullptr;
        const Engine::Vector2 at = rect ? rect->AnchoredPosition() : Engine::Vector2();
        // An entry is added for an empty plant slot too, so that plantShares[i] keeps matching
        // plantIcons[i]. A side of zero length gives the share 0 instead of a division by zero.
        plantShares.emplace_back(startMap.x > 0 ? at.x / startMap.x : 0, startMap.y > 0 ? at.y / startMap.y : 0);
    }
    const float duration = window->openZoomDuration;
    while (elapsed < duration) {
        // Clamped to the duration so that the last step has t = 1 and lands on the end size
        // however long the frame was. Unscaled time keeps the zoom moving while game time is
        // slowed or halted.
        elapsed = Engine::Clamp(elapsed + Engine::Time::UnscaledDelta(), 0.0f, duration);
        const float t = duration > 0 ? Engine::Clamp01(elapsed / duration) : 1.0f;
        // Linear in time: with 0.1 of 0.5 seconds gone, t is 0.2, and a width going from 1000 to
        // 3000 stands at 1400.
        const Engine::Vector2 size = startSize + (endSize - startSize) * t;
        window->SetMapSize(size);
        for (const SpawnedIcon& icon : window->spawnedIcons)
            if (icon.first)
                window->SetIconPos(icon.second, *icon.first);
        window->PlaceFarmResidents();
        for (std::size_t i = 0; i < window->plantIcons.size(); ++i)
            if (const Engine::Ref<Engine::Image>& plant = window->plantIcons[i])
                if (Engine::RectTransform* rect = RectOf(*plant))
                    rect->SetAnchoredPosition({plantShares[i].x * size.x, plantShares[i].y * size.y});
        window->PlacePlayer();
        // Comes after the resize, as both the cat's map position and the room to scroll are taken
        // from the new size.
        window->CenterOnPlayer();
        co_await Engine::NextFrame();
    }
    window->mapImage->raycastTarget = true;
}
