/*
 * Owns the loaded scenes and carries each through loading, activation and unloading. Index loads
 * resolve to a path and go through LoadSceneFile, while asynchronous ones wait in a queue until
 * RunPendingLoads sends them down the same route. Unloading takes a scene out of the list at once
 * but keeps it alive in a second list until its last root is gone.
 */
#include "Engine/Scene/SceneManager.h"

#include <algorithm>

#include "Engine/Core/Log.h"
#include "Engine/Scene/ContentError.h"
#include "Engine/Scene/ContentLoader.h"
#include "Engine/Scene/Object.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Scene/World.h"

namespace Engine {

SceneManager::SceneManager() = default;

SceneManager::~SceneManager() = default;

Scene& SceneManager::LoadScene(int buildIndex, bool additive)
{
    if (buildIndex < 0 || static_cast<std::size_t>(buildIndex) >= buildList.size())
        throw Error("no scene has build index " + std::to_string(buildIndex));
    return LoadSceneFile(buildList[static_cast<std::size_t>(buildIndex)], buildIndex, additive);
}

Scene& SceneManager::LoadSceneFile(const std::string& path, int buildIndex, bool additive)
{
    // LoadedScenes returns a copy, which matters here because UnloadScene erases from the list
    // being walked.
    if (!additive)
        for (Scene* loaded : LoadedScenes())
            UnloadScene(*loaded);
    auto made = std::make_unique<Engine::Scene>();
    made->path = path;
    made->buildIndex = buildIndex;
    Engine::Scene& scene = *made;
    // The scene is registered, and may already be active, before its content loads. A failed load
    // therefore has to go back through UnloadScene to remove it and any roots it gained.
    scenes.push_back(std::move(made));
    if (!additive || !active)
        active = &scene;
    try {
        ContentLoader::LoadSceneInto(scene, path);
    } catch (...) {
        UnloadScene(scene);
        throw;
    }
    sceneLoadedEvent(scene);
    return scene;
}

std::shared_ptr<SceneLoad> SceneManager::LoadSceneAsync(int buildIndex, bool additive)
{
    auto load = std::make_shared<SceneLoad>();
    load->buildIndex = buildIndex;
    load->additive = additive;
    pending.push_back(load);
    return load;
}

void SceneManager::RunPendingLoads()
{
    if (pending.empty())
        return;
    std::vector<std::shared_ptr<SceneLoad>> due;
    // Taking the whole queue first means a load requested by a handler during this loop waits for
    // the next call.
    due.swap(pending);
    for (const auto& load : due) {
        try {
            load->scene = &LoadScene(load->buildIndex, load->additive);
        } catch (...) {
            Log::CurrentException();
        }
        // A failed load is logged and still counts as done, with a null scene, so completedEvent
        // is raised either way. On success sceneLoadedEvent has already been raised inside
        // LoadScene.
        load->done = true;
        load->completedEvent(*load);
    }
}

Scene& SceneManager::CreateScene(std::string name)
{
    auto made = std::make_unique<Engine::Scene>();
    made->name = std::move(name);
    made->loaded = true;
    scenes.push_back(std::move(made));
    if (!active)
        active = scenes.back().get();
    return *scenes.back();
}

void SceneManager::UnloadScene(Engine::Scene& scene)
{
    World& world = World::Current();
    const auto owned
        = std::find_if(scenes.begin(), scenes.end(), [&scene](const auto& s) { return s.get() == &scene; });
    if (owned == scenes.end())
        return;
    scene.loaded = false;
    // Ownership moves before the erase so that the scene outlives its roots, which still use its
    // root list when they detach.
    unloading.push_back(std::move(*owned));
    scenes.erase(owned);
    if (active == &scene)
        active = scenes.empty() ? nullptr : scenes.front().get();
    // Roots by copy of the list: destroying one removes it.
    const std::vector<Transform*> roots = scene.roots;
    for (Transform* root : roots) {
        if (world.InFrame())
            Destroy(&root->Object());
        else
            world.DestroyNow(root->Object());
    }
    if (!world.InFrame())
        FinishUnloads();
}

void SceneManager::FinishUnloads()
{
    // A scene with roots left stays in the list for a later call.
    std::erase_if(unloading, [](const auto& scene) { return scene->roots.empty(); });
}

std::vector<Engine::Scene*> SceneManager::LoadedScenes() const
{
    std::vector<Engine::Scene*> result;
    for (const auto& scene : scenes)
        result.push_back(scene.get());
    return result;
}

Engine::Scene* SceneManager::FindScene(const std::string& name) const
{
    for (const auto& scene : scenes)
        if (scene->name == name)
            return scene.get();
    return nullptr;
}

Engine::Scene* SceneManager::FindScene(int buildIndex) const
{
    for (const auto& scene : scenes)
        if (scene->buildIndex == buildIndex)
            return scene.get();
    return nullptr;
}

} // namespace Engine
