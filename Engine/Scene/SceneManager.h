#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Event.h"
#include "Engine/Scene/Scene.h"

namespace Engine {

/// An asynchronous scene load: done in a later frame, with a notice.
class SceneLoad {
public:
    bool IsDone() const { return done; }
    /// The loaded scene once done (null if loading failed).
    Engine::Scene* Scene() const { return scene; }
    /// Raised once when the load is done.
    Event<SceneLoad&> completedEvent;

private:
    friend class SceneManager;
    int buildIndex = -1;
    bool additive = true;
    bool done = false;
    Engine::Scene* scene = nullptr;
};

/// The loaded scenes. Scripts of every loaded scene run; one scene is active, and new objects
/// without a parent join it.
class SceneManager {
public:
    SceneManager();
    ~SceneManager();

    /// The scene files by build index.
    void SetBuildList(std::vector<std::string> paths) { buildList = std::move(paths); }
    const std::vector<std::string>& BuildList() const { return buildList; }

    /// Loads now. Not additive: every other scene is unloaded first (see UnloadScene) and the new
    /// one becomes active. Throws ContentError for bad content.
    Engine::Scene& LoadScene(int buildIndex, bool additive = false);
    Engine::Scene& LoadSceneFile(const std::string& path, int buildIndex = -1, bool additive = false);
    /// Loads at the start of a later frame and raises the load's notice and sceneLoadedEvent.
    std::shared_ptr<SceneLoad> LoadSceneAsync(int buildIndex, bool additive = true);
    /// An empty scene made at run time.
    Engine::Scene& CreateScene(std::string name);
    /// Forgets the scene and destroys its objects: at once outside a frame, at the frame's end
    /// inside one (so the caller's own object may be among them).
    void UnloadScene(Engine::Scene& scene);

    Engine::Scene* ActiveScene() const { return active; }
    void SetActiveScene(Engine::Scene& scene) { active = &scene; }
    /// Loaded scenes in load order.
    std::vector<Engine::Scene*> LoadedScenes() const;
    Engine::Scene* FindScene(const std::string& name) const;
    Engine::Scene* FindScene(int buildIndex) const;

    /// Raised after a scene was loaded and its objects were enabled.
    Event<Engine::Scene&> sceneLoadedEvent;

    /// Runs the pending asynchronous loads; the world calls it at the start of a frame.
    void RunPendingLoads();

private:
    friend class World;
    std::vector<std::string> buildList;
    std::vector<std::unique_ptr<Engine::Scene>> scenes;
    std::vector<std::shared_ptr<SceneLoad>> pending;
    /// Scenes whose objects go at the end of this frame.
    std::vector<std::unique_ptr<Engine::Scene>> unloading;
    void FinishUnloads();
    Engine::Scene* active = nullptr;
};

} // namespace Engine
