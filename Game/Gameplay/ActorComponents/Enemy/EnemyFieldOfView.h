#pragma once

#include "Engine/Core/Ref.h"
#include "Engine/Scene/Behaviour.h"

namespace Engine {
class StaticRenderer;
}

class EnemyModel;

/// The view sector shown over an enemy the cat targets. It follows the enemy's present sight, so
/// it narrows with the cat's stealth and with the enemy's state.
class EnemyFieldOfView final : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeBuilder<EnemyFieldOfView>& type);

    /// Degrees of the enemy's present view cone; 0 without a model or a controller.
    float ViewAngle() const;
    float ViewDistance() const;
    /// Shows the sector (rebuilt first when it was hidden) or hides it.
    void Switch(bool value);
    void UpdateFOW();

private:
    void OnCreate() override;
    void OnFrame() override;

    int arcPointCount = 10;
    float startRadius = 5;
    float sectorThicknessAngle = 15; ///< Degrees.
    Engine::Ref<Engine::StaticRenderer> meshFilter;
    Engine::Ref<EnemyModel> enemyModel;
    bool switchedOn = false; ///< The last Switch asked for the sector to show.
    float prevViewAngle = 0;
    float prevViewDistance = 0;
};
