#pragma once

#include <vector>

#include "Engine/Core/Ref.h"
#include "Engine/Scene/Behaviour.h"
#include "Game/System/SceneController.h"

namespace Engine {
class Light;
class Object;
class Renderable;
} // namespace Engine

/// Sits on the root of the menu scene's figures: hides them while the game scene is shown and shows
/// them again in the menu.
class MenuObjectsController final : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeBuilder<MenuObjectsController>& type);

private:
    void OnBegin() override;
    void OnDestroy() override;
    void OnChangeActiveScene(SceneController::SceneType newActiveScene);
    void OnMenuCatSpawn(Engine::Object& menuCat);

    std::vector<Engine::Ref<Engine::Renderable>> renderers;
    std::vector<Engine::Ref<Engine::Light>> lights;
};
