#pragma once

#include <string>

#include "Engine/Core/Ref.h"
#include "Game/System/SceneController.h"
#include "Game/UI/Common/Window.h"

namespace Engine {
class LocalisedText;
} // namespace Engine

/// Covers the loading of the game scene, the wait for sign-in and cloud start-up before play, and
/// a cloud save; once the work is done it hands over to the game window or back where it came from.
class LoadingWindow final : public WindowSingleton<LoadingWindow> {
public:
    static void Describe(Engine::TypeBuilder<LoadingWindow>& type);

    /// Opened by play while sign-in or cloud work runs.
    void OpenOnPlayWhileAuthorize();
    /// Opened by the cloud-save control.
    void OpenOnCloudSync();
    /// Hands over to the game window when this window is shown.
    void CompleteLoading();

    /// Sign-in, scene loading, saving, loading or cloud start-up is running.
    static bool IsBusy();

    Engine::Ref<Engine::LocalisedText> loadingTitle;
    std::string gameLoadingTerm = "Generals/LoadingText";
    std::string cloudSyncTerm = "SettingsWindow/CloudSyncText";

protected:
    void OnInitialize() override;

private:
    void OnFrame() override;
    void OnDestroy() override;
    void OnChangeActiveScene(SceneController::SceneType newActiveScene);
    void OnSceneLoading(SceneController::SceneType sceneType);
    void SetTitle(const std::string& term);

    Engine::Ref<Window> prevWindow; ///< Set by the two explicit openings, never cleared.
};
