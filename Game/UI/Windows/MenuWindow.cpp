/*
 * Runs the main menu and holds play back until sign-in, cloud start-up and loading are done. It
 * opens itself when the menu scene becomes active, and keeps its hint up to date at each showing
 * and after each load. A blocked StartGame() leaves a routine on the managers' object that shows
 * the loading window, polls IsPlayBlocked() and then calls StartGame() again, so the start event
 * is fired from one place only.
 */
#include "Game/UI/Windows/MenuWindow.h"

#include <algorithm>

#include "Engine/Canvas/Text.h"
#include "Engine/Device/Device.h"
#include "Engine/Localisation/LocalisedText.h"
#include "Engine/Scene/Object.h"
#include "Engine/Services/GameServices.h"
#include "Engine/Services/Services.h"
#include "Game/Kestrum/Input.h"
#include "Game/System/GameConfigManager.h"
#include "Game/System/Managers/FamilyManager.h"
#include "Game/System/Managers/Managers.h"
#include "Game/System/Managers/PlayerManager.h"
#include "Game/System/Managers/Save/SaveManager.h"
#include "Game/System/Managers/UIManager.h"
#include "Game/System/SocialPlatformManager.h"
#include "Game/UI/Windows/LoadingWindow.h"
#include "Game/UI/Windows/SettingsWindow.h"
#include "Game/UI/Windows/SkinsWindow.h"

void MenuWindow::Describe(Engine::TypeBuilder<MenuWindow>& type)
{
    type.template Base<WindowSingleton<MenuWindow>>();
    type.Field("hintPanel", &MenuWindow::hintPanel);
    type.Field("hintLoc", &MenuWindow::hintLoc);
    type.Field("versionText", &MenuWindow::versionText);
    type.Operation("StartGame", &MenuWindow::StartGame);
    type.Operation("OpenSettingsWindow", &MenuWindow::OpenSettingsWindow);
    type.Operation("OpenSkinsWindow", &MenuWindow::OpenSkinsWindow);
    type.Operation("OpenAchievementsUI", &MenuWindow::OpenAchievementsUI);
}

void MenuWindow::OnInitialize()
{
    if (versionText)
        versionText->SetText(Engine::Device::AppVersion());
    SceneController::changeActiveSceneEvent.Add(this, &MenuWindow::OnChangeActiveScene);
    SaveManager::LoadEndEvent.Add(this, &MenuWindow::UpdateHint);
    // The scene may have become active before this window subscribed, so the handler is called
    // once by hand with the present scene.
    if (const Engine::Ref<SceneController> sceneController = SceneController::Instance())
        OnChangeActiveScene(sceneController->CurActiveScene());
}

void MenuWindow::OnDestroy()
{
    SceneController::changeActiveSceneEvent.Remove(this, &MenuWindow::OnChangeActiveScene);
    SaveManager::LoadEndEvent.Remove(this, &MenuWindow::UpdateHint);
}

void MenuWindow::OnEnable() { UpdateHint(); }

void MenuWindow::OnChangeActiveScene(SceneController::SceneType newActiveScene)
{
    if (newActiveScene != SceneController::SceneType::Menu)
        return;
    // A banner already on display is not replaced by the menu. Testing current first matters: with
    // no current window and no banner window both pointers would be null and compare equal, and
    // the menu would stay shut.
    const Engine::Ref<Window> current = CurWindow();
    if (current && current.Get() == BannerWindow::Instance().Get())
        return;
    if (GameConfigManager::Instance()->isGenderChoosed)
        Open();
}

std::string MenuWindow::SmallHintTerm()
{
    const FamilyManager& family = *FamilyManager::Instance();
    const int level = PlayerManager::Instance()->Level();
    const std::string category = hintsTermCategory;
    // The first unmet goal decides. If a spouse needs level 3 and a child level 5, level 2 gives
    // "Hints/SmallHint1" and level 4 gives "Hints/SmallHint2"; level 3 itself already counts as
    // reached.
    if (level < family.SpouseLevelNeed())
        return category + hintSpouseTerm;
    if (level < family.ChildLevelNeed())
        return category + hintChildTerm;
    // Only children in the third stage count, so younger ones leave the hint on. With a maximum of
    // 3, two grown children still give "Hints/SmallHint3", and three give the empty term that
    // hides the panel.
    const auto grown = std::count_if(family.family.begin(), family.family.end(),
        [](const auto& member) { return member && member->role == FamilyManager::FamilyMemberRole::ThirdStageChild; });
    if (grown < family.MaxChilds())
        return category + hintChildCountTerm;
    return {};
}

void MenuWindow::UpdateHint()
{
    const std::string term = SmallHintTerm();
    if (hintPanel)
        hintPanel->SetActive(!term.empty());
    if (hintLoc && !term.empty())
        hintLoc->SetTerm(term);
}

bool MenuWindow::IsPlayBlocked()
{
    const Engine::Ref<SocialPlatformManager> social = SocialPlatformManager::Instance();
    const Engine::Ref<SaveManager> save = SaveManager::Instance();
    // A running save is not listed, so it does not delay play; sign-in, cloud start-up and loading
    // do.
    return (social && social->IsAuthenticating())
        || (save && (save->IsCloudServicesInitializing() || save->IsLoading()));
}

void MenuWindow::StartGame()
{
    if (IsPlayBlocked()) {
        // On the managers' object: the menu window hides behind the loading window meanwhile.
        if (const Engine::Ref<Managers> managers = Managers::Instance())
            managers->StartRoutine(WaitToPlay(Engine::Ref<MenuWindow>(this)));
        return;
    }
    GameConfigManager& config = *GameConfigManager::Instance();
    // Cleared only past the block, so a press that merely starts the wait leaves the flag as it
    // was.
    if (config.isFirstPlay)
        config.isFirstPlay = false;
    Kestrum::Input::FireStartGamePressed();
}

Engine::Routine MenuWindow::WaitToPlay(Engine::Ref<MenuWindow> menuWindow)
{
    // Opened while the menu is usually still current, so the loading window can record it as the
    // window to return to.
    if (const Engine::Ref<LoadingWindow> loadingWindow = LoadingWindow::Instance())
        loadingWindow->OpenOnPlayWhileAuthorize();
    while (IsPlayBlocked())
        co_await Engine::NextFrame();
    // The window may be gone after the wait. StartGame() tests the block once more and begins a
    // new wait if work has started again in between.
    if (menuWindow)
        menuWindow->StartGame();
}

void MenuWindow::OpenSettingsWindow()
{
    if (const Engine::Ref<SettingsWindow> settingsWindow = SettingsWindow::Instance())
        settingsWindow->Open();
}

void MenuWindow::OpenSkinsWindow()
{
    GameConfigManager& config = *GameConfigManager::Instance();
    // Set before the window opens, so code that runs during the opening already sees the visit.
    if (!config.isVisitedSkinsWindow)
        config.isVisitedSkinsWindow = true;
    if (const Engine::Ref<SkinsWindow> skinsWindow = SkinsWindow::Instance())
        skinsWindow->Open();
    UIManager::Instance()->PlaySkinsButtonSound();
}

void MenuWindow::OpenAchievementsUI()
{
    Engine::GameServices& services = Engine::Services::Game();
    if (services.IsAuthenticated()) {
        services.ShowAchievements();
        return;
    }
    SocialPlatformManager& social = *SocialPlatformManager::Instance();
    // A sign-in is already under way, so the press is dropped and no second one is started.
    if (social.IsAuthenticating())
        return;
    // The callback captures nothing and so does not depend on this window still existing when the
    // sign-in ends.
    social.Authenticate([] {
        if (!Engine::Services::Game().IsAuthenticated())
            return;
        // The saves are synchronised before the achievements appear. The sign-in state is tested
        // again afterwards, since it can change while the synchronisation runs.
        SaveManager::Instance()->CloudSync([] {
            if (Engine::Services::Game().IsAuthenticated())
                Engine::Services::Game().ShowAchievements();
        });
    });
}
