#pragma once

#include <string>
#include <utility>
#include <vector>

#include "Engine/Core/Ref.h"
#include "Engine/Core/Routine.h"
#include "Engine/Math/Vector2.h"
#include "Engine/Math/Vector3.h"
#include "Game/Gameplay/ActorComponents/FarmResident/FarmResidentId.h"
#include "Game/UI/Common/Window.h"

namespace Engine {
class Image;
class Object;
class RectTransform;
class ScrollView;
class Text;
} // namespace Engine

/// The whole terrain as one picture, with the cat turned to its heading, the boss, the mini-bosses,
/// the water, the spouse candidate, the farm residents with their needs and the garden plots. It
/// zooms from a view that fits the screen to the full map in unscaled time and keeps the cat centred.
/// The markers are rebuilt from the world at every showing and removed when the map hides.
class MapWindow final : public WindowSingleton<MapWindow> {
public:
    /// A farm resident's marker with its need picture, need progress and arrow.
    struct FarmResidentUI {
        static void Describe(Engine::TypeBuilder<FarmResidentUI>& type);

        FarmResidentId farmResidentId = FarmResidentId::None;
        Engine::Ref<Engine::Image> mapIcon;
        Engine::Ref<Engine::Image> arrowIcon;
        Engine::Ref<Engine::Image> needIcon;
        Engine::Ref<Engine::Text> needText;
    };

    /// A copied marker and the world point it stands for.
    using SpawnedIcon = std::pair<Engine::Ref<Engine::Image>, Engine::Vector3>;

    static void Describe(Engine::TypeBuilder<MapWindow>& type);

    /// Back to the game window.
    void Back();

    /// The map position of a world point, from the map picture's present size and the terrain's.
    Engine::Vector2 WorldToMap(Engine::Vector3 worldPosition) const;
    void SetIconPos(Engine::Vector3 worldPosition, Engine::Image& icon) const;
    /// Copies the template under the map picture and places it at the world point.
    Engine::Ref<Engine::Image> SpawnIcon(Engine::Vector3 worldPosition, Engine::Ref<Engine::Object> iconTemplate);

    const std::vector<SpawnedIcon>& SpawnedIcons() const { return spawnedIcons; }
    int SpawnedIconsCount() const { return static_cast<int>(spawnedIcons.size()); }
    Engine::Vector2 MapSize() const { return mapSize; }

    float openZoomDuration = 0.5f; ///< Seconds of unscaled time.
    float iconSize = 65;           ///< Layout units, both sides of every icon.
    Engine::Ref<Engine::Image> mapImage;
    Engine::Ref<Engine::ScrollView> mapScrollRect;
    Engine::Ref<Engine::Image> playerIcon;
    std::vector<Engine::Ref<Engine::Image>> plantIcons;
    Engine::Ref<Engine::Object> bossIconTemplate;
    Engine::Ref<Engine::Object> miniBossIconTemplate;
    Engine::Ref<Engine::Object> potentialSpouseIconTemplate;
    Engine::Ref<Engine::Object> waterIconTemplate;
    Engine::Ref<Engine::Object> spouseDescriptionPanel;
    std::vector<FarmResidentUI> farmResidentUIs;

protected:
    void OnInitialize() override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void SpawnMarkers();
    void PlaceFarmResidents();
    void PlacePlayer();
    void CenterOnPlayer();
    void ShowFarmResidentNeeds();
    void SetMapSize(Engine::Vector2 size);
    Engine::RectTransform* MapRect() const;
    Engine::Vector2 ViewportSize() const;
    void StopZoom();
    static Engine::Routine Zoom(Engine::Ref<MapWindow> window, Engine::Vector2 startSize, Engine::Vector2 endSize);

    std::vector<SpawnedIcon> spawnedIcons;
    Engine::Vector2 mapSize;
    Engine::RoutineHandle zoomCor;
};
