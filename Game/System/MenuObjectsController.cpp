/*
 * Switches the menu's figures on or off as the active scene changes. OnBegin collects the
 * renderers and lights below this object and subscribes to two events; each spawned menu cat then
 * adds its renderers to the same list, so one pass over the lists covers them all.
 */
#include "Game/System/MenuObjectsController.h"

#include "Engine/Rendering/Light.h"
#include "Engine/Rendering/Renderable.h"
#include "Engine/Scene/Object.h"
#include "Game/Gameplay/Spawners/MenuCatSpawner/MenuCatSpawner.h"

void MenuObjectsController::Describe(Engine::TypeBuilder<MenuObjectsController>& type)
{
    type.Field("renderers", &MenuObjectsController::renderers);
    type.Field("lights", &MenuObjectsController::lights);
}

void MenuObjectsController::OnBegin()
{
    // Assignment replaces whatever the lists held, so it has to come before any cat's renderers
    // are appended.
    renderers = Object().GetComponentsInChildren<Engine::Renderable>();
    lights = Object().GetComponentsInChildren<Engine::Light>();
    SceneController::changeActiveSceneEvent.Add(this, &MenuObjectsController::OnChangeActiveScene);
    MenuCatSpawner::menuCatSpawnEvent.Add(this, &MenuObjectsController::OnMenuCatSpawn);
}

void MenuObjectsController::OnMenuCatSpawn(Engine::Object& menuCat)
{
    // The figures follow the same switching as the set; their hidden parts are switched as well.
    for (const Engine::Ref<Engine::Renderable>& renderer : menuCat.GetComponentsInChildren<Engine::Renderable>(true))
        renderers.push_back(renderer);
}

void MenuObjectsController::OnDestroy()
{
    // Both events are static and can outlive this object, so each Add in OnBegin needs its
    // matching Remove here.
    SceneController::changeActiveSceneEvent.Remove(this, &MenuObjectsController::OnChangeActiveScene);
    MenuCatSpawner::menuCatSpawnEvent.Remove(this, &MenuObjectsController::OnMenuCatSpawn);
}

void MenuObjectsController::OnChangeActiveScene(SceneController::SceneType newActiveScene)
{
    // None leaves the figures as they were, shown or hidden.
    if (newActiveScene == SceneController::SceneType::None)
        return;
    const bool shown = newActiveScene == SceneController::SceneType::Menu;
    Object().SetActive(shown);
    // Reaches the spawned cats' renderers wherever they sit in the scene. Entries are never taken
    // out of the lists, so empty references are skipped.
    for (const Engine::Ref<Engine::Renderable>& renderer : renderers)
        if (renderer)
            renderer->SetEnabled(shown);
    for (const Engine::Ref<Engine::Light>& light : lights)
        if (light)
            light->SetEnabled(shown);
}
