#pragma once

#include <vector>

#include "Engine/Core/Ref.h"
#include "Engine/Scene/Behaviour.h"

/// One spot of the menu set where a figure sits or rests.
class MenuCatSpawnPoint final : public Engine::Behaviour {
public:
    enum class AnimationType {
        Sitting = 0,
        Resting = 1,
    };

    static void Describe(Engine::TypeBuilder<MenuCatSpawnPoint>& type);

    AnimationType CurAnimationType() const { return animationType; }

    bool isBusy = false; ///< A figure has been placed here.
    AnimationType animationType = AnimationType::Sitting;
};

/// The spots of one family size, in their sibling order.
class MenuCatSpawnPointsGroup final : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeBuilder<MenuCatSpawnPointsGroup>& type);

    /// The spots on this object and its active descendants, by each spot's own sibling index.
    const std::vector<Engine::Ref<MenuCatSpawnPoint>>& SpawnPoints();
    int PointsCount() { return static_cast<int>(SpawnPoints().size()); }

private:
    std::vector<Engine::Ref<MenuCatSpawnPoint>> _spawnPoints;
};
