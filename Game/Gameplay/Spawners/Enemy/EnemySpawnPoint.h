#pragma once

#include "Engine/Scene/Component.h"

/// Where ordinary enemies appear. A marker is used only while the cat is farther away than
/// maxDistanceToPlayer.
class EnemySpawnPoint final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<EnemySpawnPoint>& type);

    bool CanSpawn() const;

private:
    float maxDistanceToPlayer = 100; ///< A minimum distance, despite the name.
};
