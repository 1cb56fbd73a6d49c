#pragma once

#include <memory>

#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Routine.h"
#include "Engine/Scene/Behaviour.h"

namespace Engine {
class Scene;
}

/// Switches between the menu scene and the game scene. The game scene is loaded additively the first
/// time it is asked for and never unloaded; afterwards a switch only changes the active scene and
/// which scene's lights, terrains and renderers are on.
class SceneController final : public Engine::Behaviour {
public:
    enum class SceneType {
        None = 0,
        Menu = 1,
        Game = 2,
    };
    using ChangeActiveSceneHandler = void(SceneType newActiveScene);
    using SceneLoadingHandler = void(SceneType sceneType);

    static void Describe(Engine::TypeBuilder<SceneController>& type);

    /// The registered controller; the first active one is found and initialised when none is.
    static Engine::Ref<SceneController> Instance();

    static inline Engine::Event<SceneType> changeActiveSceneEvent;
    /// The first activation of this run happened.
    static inline Engine::Event<> initializeEvent;
    /// A scene starts loading.
    static inline Engine::Event<SceneType> sceneLoadingEvent;

    SceneType CurActiveScene() const { return _curActiveScene; }
    void SetCurActiveScene(SceneType value) { _curActiveScene = value; }
    /// The first scene made active in this run.
    SceneType StartScene() const { return startScene; }
    /// The game scene has been made active at least once in this run.
    bool IsGameSceneLoaded() const { return isGameSceneLoaded; }
    bool IsInitialized() const { return isInitialized; }
    bool IsSceneLoading() const { return isSceneLoading; }

    /// Shows that scene, loading it first when it is not loaded; a request during a load is dropped.
    void ChangeActiveScene(SceneType newActiveSceneType);

private:
    void OnCreate() override;
    void OnBegin() override;
    void OnDestroy() override;
    void Initialize();
    void OnStartGamePressed() { ChangeActiveScene(SceneType::Game); }
    void OnToMainMenuPressed() { ChangeActiveScene(SceneType::Menu); }
    Engine::Scene* SceneOf(SceneType type) const;
    void ShowOnly(const Engine::Scene* scene) const;
    Engine::Routine LoadScene(SceneType sceneType, int buildIndex);

    static inline Engine::Ref<SceneController> instance;
    static constexpr const char* menuSceneName = "Menu";

    SceneType _curActiveScene = SceneType::None;
    SceneType startScene = SceneType::None;
    bool isGameSceneLoaded = false;
    bool isInitialized = false;
    int menuSceneIndex = 0;
    int gameSceneIndex = 1;
    Engine::Scene* menuScene = nullptr; ///< Scenes are never unloaded, so these stay valid.
    Engine::Scene* gameScene = nullptr;
    bool isSceneLoading = false;
    Engine::RoutineHandle sceneLoadingCor;
};
