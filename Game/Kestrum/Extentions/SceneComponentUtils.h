#pragma once

#include <vector>

#include "Engine/Core/Ref.h"
#include "Engine/Scene/Object.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Scene/World.h"

/// Every component of a type in one scene, inactive objects included.
class SceneComponentUtils {
public:
    /// For the active scene.
    template<class T> static std::vector<Engine::Ref<T>> GetAllSceneComponents()
    {
        Engine::Scene* scene = Engine::World::Current().Scenes().ActiveScene();
        return scene ? GetAllSceneComponents<T>(*scene) : std::vector<Engine::Ref<T>> {};
    }

    /// Root by root in the scene's order, each subtree in hierarchy order.
    template<class T> static std::vector<Engine::Ref<T>> GetAllSceneComponents(const Engine::Scene& scene)
    {
        std::vector<Engine::Ref<T>> result;
        for (const Engine::Ref<Engine::Object>& root : scene.RootObjects())
            for (const Engine::Ref<T>& found : root->template GetComponentsInChildren<T>(true))
                result.push_back(found);
        return result;
    }
};
