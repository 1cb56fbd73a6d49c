#pragma once

#include <string>

#include "Engine/Core/Ref.h"
#include "Engine/Core/Routine.h"
#include "Game/System/SceneController.h"
#include "Game/UI/Common/Window.h"

namespace Engine {
class LocalisedText;
class Object;
class Text;
} // namespace Engine

/// The main menu of the menu scene: play with its wait for sign-in and cloud start-up, settings,
/// skins and achievements, the version and a small hint that follows the player's level.
class MenuWindow final : public WindowSingleton<MenuWindow> {
public:
    static void Describe(Engine::TypeBuilder<MenuWindow>& type);

    void StartGame();
    void OpenSettingsWindow();
    void OpenSkinsWindow();
    void OpenAchievementsUI();

    /// Sign-in, cloud start-up or a cloud load runs: play has to wait.
    static bool IsPlayBlocked();
    /// The term of the small hint for the player's progress; empty when none is due.
    static std::string SmallHintTerm();

    Engine::Ref<Engine::Object> hintPanel;
    Engine::Ref<Engine::LocalisedText> hintLoc;
    Engine::Ref<Engine::Text> versionText;

    static constexpr const char* hintsTermCategory = "Hints/";
    static constexpr const char* hintSpouseTerm = "SmallHint1";
    static constexpr const char* hintChildTerm = "SmallHint2";
    static constexpr const char* hintChildCountTerm = "SmallHint3";

protected:
    void OnInitialize() override;

private:
    void OnEnable() override;
    void OnDestroy() override;
    void OnChangeActiveScene(SceneController::SceneType newActiveScene);
    void UpdateHint();
    static Engine::Routine WaitToPlay(Engine::Ref<MenuWindow> menuWindow);
};
