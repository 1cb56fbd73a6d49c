/*
 * Finds out which scenes are loaded, registers itself as the single instance and makes one scene
 * active. ChangeActiveScene is the centre: for a loaded scene it switches at once, otherwise it
 * starts LoadScene, which stores the result and calls ChangeActiveScene again to finish the
 * switch. isSceneLoading guards the time between the two calls. Listeners hear sceneLoadingEvent
 * before a load, initializeEvent once at the first activation, and changeActiveSceneEvent after
 * each completed switch.
 */
#include "Game/System/SceneController.h"

#include "Engine/Core/Log.h"
#include "Engine/Rendering/Light.h"
#include "Engine/Rendering/Renderable.h"
#include "Engine/Scene/Find.h"
#include "Engine/Scene/Object.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Scene/World.h"
#include "Game/Kestrum/Attributes/ReadonlyInspectorAttribute.h"
#include "Game/Kestrum/Input.h"

void SceneController::Describe(Engine::TypeBuilder<SceneController>& type)
{
    type.Enum<SceneType>(
        "SceneType", {{SceneType::None, "None"}, {SceneType::Menu, "Menu"}, {SceneType::Game, "Game"}});
    type.Field("_curActiveScene", &SceneController::_curActiveScene, ReadonlyInspectorAttribute {});
    type.Property("CurActiveScene", &SceneController::CurActiveScene, &SceneController::SetCurActiveScene);
    type.Property("StartScene", &SceneController::StartScene, nullptr);
    type.Property("IsGameSceneLoaded", &SceneController::IsGameSceneLoaded, nullptr);
    type.Property("IsInitialized", &SceneController::IsInitialized, nullptr);
    type.Property("IsSceneLoading", &SceneController::IsSceneLoading, nullptr);
}

Engine::Ref<SceneController> SceneController::Instance()
{
    // Initialize sets instance, so a caller that comes before the controller's own OnBegin still
    // gets a registered one.
    if (!instance)
        if (Engine::Ref<SceneController> found = Engine::FindObjectOfType<SceneController>())
            found->Initialize();
    return instance;
}

void SceneController::OnCreate()
{
    // A second controller removes its own object and leaves the registered one in charge.
    if (instance && instance.Get() != this) {
        Object().SetActive(false);
        Engine::Destroy(&Object());
    }
}

void SceneController::OnBegin() { Initialize(); }

void SceneController::OnDestroy()
{
    Kestrum::Input::startGamePressedEvent.Remove(this, &SceneController::OnStartGamePressed);
    Kestrum::Input::toMainMenuPressedEvent.Remove(this, &SceneController::OnToMainMenuPressed);
}

void SceneController::Initialize()
{
    // Both Instance and OnBegin lead here. The second call must stop, or the input handlers would
    // be added twice.
    if (instance.Get() == this)
        return;
    for (Engine::Scene* scene : Engine::World::Current().Scenes().LoadedScenes()) {
        if (!scene || !scene->IsLoaded())
            continue;
        // Any loaded scene not named "Menu" counts as the game scene. The index of the other scene
        // is derived as 0 or 1, whichever is free: a menu at 0 puts the game at 1, and a game at 1
        // puts the menu at 0.
        if (scene->Name() == menuSceneName) {
            menuScene = scene;
            menuSceneIndex = scene->BuildIndex();
            gameSceneIndex = menuSceneIndex == 0 ? 1 : 0;
        } else {
            gameScene = scene;
            gameSceneIndex = scene->BuildIndex();
            menuSceneIndex = gameSceneIndex == 0 ? 1 : 0;
        }
    }
    // Set before the first activation below, because listeners to its events may already ask for
    // Instance.
    instance = Engine::Ref<SceneController>(this);
    Kestrum::Input::startGamePressedEvent.Add(this, &SceneController::OnStartGamePressed);
    Kestrum::Input::toMainMenuPressedEvent.Add(this, &SceneController::OnToMainMenuPressed);
    // A loaded game scene takes precedence, even when the menu scene is loaded as well.
    ChangeActiveScene(gameScene ? SceneType::Game : SceneType::Menu);
}

Engine::Scene* SceneController::SceneOf(SceneType type) const
{
    return type == SceneType::Menu ? menuScene : gameScene;
}

void SceneController::ChangeActiveScene(SceneType newActiveSceneType)
{
    if (newActiveSceneType == _curActiveScene || isSceneLoading)
        return;
    Engine::Scene* target = SceneOf(newActiveSceneType);
    if (!target) {
        // Set before the routine starts, so that a second request is turned away instead of
        // loading the scene twice.
        isSceneLoading = true;
        const int buildIndex = newActiveSceneType == SceneType::Menu ? menuSceneIndex : gameSceneIndex;
        sceneLoadingCor = StartRoutine(LoadScene(newActiveSceneType, buildIndex));
        return;
    }
    Engine::World::Current().Scenes().SetActiveScene(*target);
    ShowOnly(target);
    // The state is updated before the events are raised, so listeners that query the controller
    // see the new scene.
    _curActiveScene = newActiveSceneType;
    if (newActiveSceneType == SceneType::Game)
        isGameSceneLoaded = true;
    // On the first activation initializeEvent comes before changeActiveSceneEvent, with startScene
    // already set.
    if (!isInitialized) {
        startScene = newActiveSceneType;
        isInitialized = true;
        initializeEvent.Raise();
    }
    changeActiveSceneEvent.Raise(_curActiveScene);
}

void SceneController::ShowOnly(const Engine::Scene* scene) const
{
    // Only what is active is switched: inactive objects keep their renderers' state.
    for (const Engine::Ref<Engine::Light>& light : Engine::FindObjectsOfType<Engine::Light>())
        light->SetEnabled(light->Object().Scene() == scene);
    for (const Engine::Ref<Engine::Renderable>& renderer : Engine::FindObjectsOfType<Engine::Renderable>())
        renderer->SetEnabled(renderer->Object().Scene() == scene);
}

Engine::Routine SceneController::LoadScene(SceneType sceneType, int buildIndex)
{
    sceneLoadingEvent.Raise(sceneType);
    // The routine holds this shared pointer across the wait, which keeps the raw pointer in the
    // condition valid.
    const std::shared_ptr<Engine::SceneLoad> load = Engine::World::Current().Scenes().LoadSceneAsync(buildIndex, true);
    const Engine::SceneLoad* pending = load.get();
    co_await Engine::WaitUntil([pending] { return pending->IsDone(); });
    sceneLoadingCor = {};
    // Has to be cleared before ChangeActiveScene is called below, which would otherwise return at
    // its guard. Clearing it ahead of the failure check also permits another attempt after a
    // failed load.
    isSceneLoading = false;
    Engine::Scene* loaded = load->Scene();
    if (!loaded) {
        // A scene that cannot be loaded leaves the present one shown.
        Engine::Log::Error("The scene of build index " + std::to_string(buildIndex) + " could not be loaded");
        co_return;
    }
    if (buildIndex == menuSceneIndex)
        menuScene = loaded;
    else
        gameScene = loaded;
    // The scene is stored now, so this second call finds its target and takes the direct path.
    ChangeActiveScene(sceneType);
}
