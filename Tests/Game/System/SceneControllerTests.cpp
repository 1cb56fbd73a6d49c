/*
 * Launches a world from small scene files, fires menu and play input at the scene controller, and
 * checks which scene counts as shown, which lights and figures follow it, and how many events were
 * raised. The tests call Launch first; it fills the fixture's two records, the list of scene
 * changes and the count of started loads. Loading needs frames to pass, while switching between
 * scenes already loaded takes effect within the input call, so only the former is followed by
 * Frames.
 */
#include "Engine/Rendering/Light.h"
#include "Engine/Rendering/StaticRenderer.h"
#include "Engine/Scene/ContentLoader.h"
#include "Engine/Scene/Find.h"
#include "Game/Gameplay/Spawners/MenuCatSpawner/MenuCatSpawner.h"
#include "Game/Kestrum/Input.h"
#include "Game/System/MenuObjectsController.h"
#include "Game/System/SceneController.h"
#include "Tests/Game/System/GameFixture.h"

namespace {

using SceneType = SceneController::SceneType;

class SceneControllerTest : public GameFixture {
protected:
    // Index 0 of the build list is the menu and index 1 the game scene, so the list needs two
    // entries when withGame is set.
    void Launch(std::vector<std::string> buildList, bool withGame = false)
    {
        Engine::ContentLoader::SetContentRoot(MEADOWPAW_TEST_CONTENT);
        Engine::TypeOf<SceneController>();
        Engine::TypeOf<Engine::Light>();
        Engine::TypeOf<MenuObjectsController>();
        world.emplace(clock);
        world->Scenes().SetBuildList(std::move(buildList));
        // Subscribed before the first load, so the change to Menu at launch is recorded as the
        // first entry.
        SceneController::changeActiveSceneEvent.Add(nullptr, [this](SceneType type) { changes.push_back(type); });
        SceneController::sceneLoadingEvent.Add(nullptr, [this](SceneType) { ++loadings; });
        world->Scenes().LoadScene(0);
        // Requested before the first frame runs, so the controller starts with the game scene
        // already there and raises no loading event.
        if (withGame)
            world->Scenes().LoadScene(1, true);
        Frames(1);
    }
    // The result is dereferenced without a check, so the name must belong to an object that can be
    // found and has a Light.
    Engine::Light& LightNamed(const char* name) const
    {
        return *Engine::FindObject(name)->GetComponent<Engine::Light>();
    }
    std::vector<SceneType> changes;
    int loadings = 0;
};

TEST_F(SceneControllerTest, PlayLoadsTheGameSceneOnceAndSwitchesWhatIsShown)
{
    Launch({"Menu.scene.json", "Game.scene.json"});
    Engine::Ref<SceneController> scenes = SceneController::Instance();
    EXPECT_EQ(scenes->CurActiveScene(), SceneType::Menu);
    EXPECT_EQ(scenes->StartScene(), SceneType::Menu);
    Kestrum::Input::FireStartGamePressed();
    Kestrum::Input::FireStartGamePressed(); // dropped while loading
    EXPECT_TRUE(scenes->IsSceneLoading());
    Frames(3);
    EXPECT_EQ(scenes->CurActiveScene(), SceneType::Game);
    EXPECT_TRUE(scenes->IsGameSceneLoaded());
    EXPECT_EQ(loadings, 1);
    // The game scene joins the menu scene instead of replacing it, which lets the way back work
    // without a load.
    EXPECT_EQ(world->Scenes().LoadedScenes().size(), 2u);
    EXPECT_EQ(world->Scenes().ActiveScene()->Name(), "Meadow");
    EXPECT_FALSE(LightNamed("MenuLight").Enabled());
    EXPECT_TRUE(LightNamed("Sun").Enabled());

    Kestrum::Input::FireToMainMenuPressed();
    Kestrum::Input::FireToMainMenuPressed(); // already shown: no event
    EXPECT_TRUE(LightNamed("MenuLight").Enabled());
    EXPECT_FALSE(LightNamed("Sun").Enabled());
    Kestrum::Input::FireStartGamePressed();
    EXPECT_EQ(scenes->CurActiveScene(), SceneType::Game) << "no second load";
    EXPECT_EQ(loadings, 1);
    // Launch gives Menu, then five presses add only three entries: the second start press and the
    // second menu press leave none.
    EXPECT_EQ(changes, (std::vector<SceneType> {SceneType::Menu, SceneType::Game, SceneType::Menu, SceneType::Game}));
    // An inactive object keeps its light's own state.
    Engine::Ref<Engine::Object> dark;
    // The argument true includes inactive objects, which the search for Dark depends on.
    for (Engine::Object* object : Engine::Detail::AllSceneObjects(true))
        if (object->Name() == "Dark")
            dark = object;
    EXPECT_TRUE(dark->GetComponent<Engine::Light>()->Enabled());
}

TEST_F(SceneControllerTest, TheMenuFiguresAndEveryPlacedCatAreHiddenInPlay)
{
    Launch({"Menu.scene.json", "Game.scene.json"});
    Engine::Ref<Engine::Object> figures = Engine::FindObject("MenuFigures");
    // A cat figure placed under the set, with a part that is hidden at the moment.
    Engine::Ref<Engine::Object> cat = Engine::Object::Create("MenuCat", &figures->Transform());
    Engine::Ref<Engine::Object> kitten = Engine::Object::Create("Kitten", &cat->Transform());
    kitten->SetActive(false);
    Engine::Ref<Engine::StaticRenderer> kittenRenderer = kitten->AddComponent<Engine::StaticRenderer>();
    // Raised by hand in place of a spawner, after the kitten has its renderer, so the whole figure
    // is complete when listeners receive it.
    MenuCatSpawner::menuCatSpawnEvent.Raise(*cat);
    Engine::Light& setLight = LightNamed("SetLight");

    Kestrum::Input::FireStartGamePressed();
    Frames(3);
    ASSERT_EQ(SceneController::Instance()->CurActiveScene(), SceneType::Game);
    EXPECT_FALSE(figures->ActiveSelf());
    EXPECT_FALSE(kittenRenderer->Behaviour::Enabled()) << "a placed figure's renderers follow the set";
    EXPECT_FALSE(setLight.Enabled());
    Kestrum::Input::FireToMainMenuPressed();
    EXPECT_TRUE(figures->ActiveSelf());
    EXPECT_TRUE(kittenRenderer->Behaviour::Enabled());

    // A destroyed controller no longer listens.
    Engine::Destroy(figures->GetComponent<MenuObjectsController>());
    // Lets the destruction go through before the next press.
    Frames(1);
    Kestrum::Input::FireStartGamePressed();
    EXPECT_TRUE(figures->ActiveSelf());
}

TEST_F(SceneControllerTest, ALaunchWithTheGameSceneLoadedStartsInIt)
{
    Launch({"Menu.scene.json", "Game.scene.json"}, true);
    EXPECT_EQ(SceneController::Instance()->CurActiveScene(), SceneType::Game);
    EXPECT_EQ(SceneController::Instance()->StartScene(), SceneType::Game);
    // The controller had nothing to load itself, so no loading event was raised.
    EXPECT_EQ(loadings, 0);
}

TEST_F(SceneControllerTest, AFailedLoadLeavesTheMenuShownAndPlayable)
{
    Launch({"Menu.scene.json", "Broken.scene.json"});
    Engine::Ref<SceneController> scenes = SceneController::Instance();
    Kestrum::Input::FireStartGamePressed();
    Frames(3);
    EXPECT_FALSE(scenes->IsSceneLoading());
    EXPECT_EQ(scenes->CurActiveScene(), SceneType::Menu);
    EXPECT_TRUE(Logged("could not be loaded"));
    // The next press tries again instead of being dropped.
    Kestrum::Input::FireStartGamePressed();
    // Only possible if the failure cleared the loading flag, since a press during a load is
    // dropped.
    EXPECT_TRUE(scenes->IsSceneLoading());
    Frames(3);
    // The event marks the start of an attempt, so both failed loads count.
    EXPECT_EQ(loadings, 2);
}

} // namespace
