/*
 * Fades a full-screen image in and out in answer to events from the out-of-bounds handler, the
 * player spawner, the sleep controller and the windows. OnStartBlockingGame and
 * OnStartUnblockingGame both stop the running fade and start a new one, so at most one routine,
 * held in fadeCor, drives the image's alpha. A finished clearing fade deactivates the object and
 * disables the image. A sleep that ends outside the game scene is remembered in sleepEndFromMenu
 * and replayed once the game window opens.
 */
#include "Game/UI/Common/GameBlockingPanel.h"

#include <algorithm>

#include "Engine/Canvas/Image.h"
#include "Engine/Core/Time.h"
#include "Engine/Scene/Find.h"
#include "Engine/Scene/Object.h"
#include "Game/Gameplay/ActorComponents/Player/PlayerSleepController.h"
#include "Game/Gameplay/Spawners/PlayerSpawner/PlayerSpawner.h"
#include "Game/System/Managers/PlayerManager.h"
#include "Game/System/OutOfBoundsHandler.h"
#include "Game/System/SceneController.h"
#include "Game/UI/Common/Window.h"
#include "Game/UI/Windows/GameWindow.h"

void GameBlockingPanel::Describe(Engine::TypeBuilder<GameBlockingPanel>& type)
{
    type.Field("image", &GameBlockingPanel::image);
    type.Property("SleepEndFromMenu", &GameBlockingPanel::SleepEndFromMenu, nullptr);
    type.Operation("OnStartBlockingGame", &GameBlockingPanel::OnStartBlockingGame);
    type.Operation("OnStartUnblockingGame", &GameBlockingPanel::OnStartUnblockingGame);
}

Engine::Ref<GameBlockingPanel> GameBlockingPanel::Instance()
{
    // The search includes inactive objects, because the cover is inactive whenever it has finished
    // clearing.
    if (!instance)
        instance = Engine::FindObjectOfType<GameBlockingPanel>(true);
    return instance;
}

void GameBlockingPanel::OnInitializeUI()
{
    if (!instance)
        instance = Engine::Ref<GameBlockingPanel>(this);
    if (image) {
        image->SetEnabled(false);
        image->colour.a = 0;
    }
    OutOfBoundsHandler::startBlockingGameEvent.Add(this, &GameBlockingPanel::OnStartBlockingGame);
    OutOfBoundsHandler::startUnblockingGameEvent.Add(this, &GameBlockingPanel::OnStartUnblockingGame);
    PlayerSpawner::startBlockingGameEvent.Add(this, &GameBlockingPanel::OnStartBlockingGame);
    PlayerSpawner::startUnblockingGameEvent.Add(this, &GameBlockingPanel::OnStartUnblockingGame);
    PlayerSleepController::fallingAsleepEvent.Add(this, &GameBlockingPanel::OnFallingAsleep);
    PlayerSleepController::sleepEndEvent.Add(this, &GameBlockingPanel::OnSleepEnd);
    Window::windowOpenedEvent.Add(this, &GameBlockingPanel::OnWindowOpened);
}

void GameBlockingPanel::OnDestroy()
{
    OutOfBoundsHandler::startBlockingGameEvent.Remove(this, &GameBlockingPanel::OnStartBlockingGame);
    OutOfBoundsHandler::startUnblockingGameEvent.Remove(this, &GameBlockingPanel::OnStartUnblockingGame);
    PlayerSpawner::startBlockingGameEvent.Remove(this, &GameBlockingPanel::OnStartBlockingGame);
    PlayerSpawner::startUnblockingGameEvent.Remove(this, &GameBlockingPanel::OnStartUnblockingGame);
    PlayerSleepController::fallingAsleepEvent.Remove(this, &GameBlockingPanel::OnFallingAsleep);
    PlayerSleepController::sleepEndEvent.Remove(this, &GameBlockingPanel::OnSleepEnd);
    Window::windowOpenedEvent.Remove(this, &GameBlockingPanel::OnWindowOpened);
    // Only the stored panel clears the handle; another panel being destroyed must not take it
    // away.
    if (instance.Get() == this)
        instance = {};
}

void GameBlockingPanel::OnStartBlockingGame(float duration)
{
    if (image)
        image->SetEnabled(true);
    // A finished clearing fade has left the object inactive, so it is switched on again before the
    // new fade starts.
    Object().SetActive(true);
    StopFade();
    fadeCor = StartRoutine(Fade(true, duration, {}));
}

void GameBlockingPanel::OnStartUnblockingGame(float duration)
{
    Object().SetActive(true);
    StopFade();
    // The image is disabled only when the fade runs to its end. If a new block interrupts it, this
    // action is dropped with the routine and the image stays enabled.
    fadeCor = StartRoutine(Fade(false, duration, [this] {
        if (image)
            image->SetEnabled(false);
    }));
}

void GameBlockingPanel::StopFade()
{
    StopRoutine(fadeCor);
    fadeCor = {};
}

Engine::Routine GameBlockingPanel::Fade(bool transparency, float duration, std::function<void()> endAction)
{
    const float start = transparency ? 0.0f : 1.0f;
    const float end = transparency ? 1.0f : 0.0f;
    const float alphaNow = image ? image->colour.a : start;
    // A fade picks up from the present alpha instead of jumping. Clearing over 2 seconds from
    // alpha 0.25 gives (0.25 - 1) / (0 - 1) = 0.75, so elapsed starts at 1.5 and only half a
    // second remains.
    const float progress = std::clamp((alphaNow - start) / (end - start), 0.0f, 1.0f);
    float elapsed = progress * duration;
    while (true) {
        // A duration of 0 takes the end value directly, which avoids dividing by zero, and the
        // loop then finishes on its first pass without waiting.
        const float alpha = duration > 0 ? start + (end - start) * std::clamp(elapsed / duration, 0.0f, 1.0f) : end;
        if (image)
            image->colour.a = alpha;
        if (elapsed >= duration) {
            fadeCor = {};
            if (!transparency)
                Object().SetActive(false);
            if (endAction)
                endAction();
            co_return;
        }
        co_await Engine::WaitRealSeconds(0);
        // Capped at duration, so the last pass lands exactly on the end alpha and meets the exit
        // test.
        elapsed = std::min(elapsed + Engine::Time::UnscaledDelta(), duration);
    }
}

void GameBlockingPanel::OnFallingAsleep() { OnStartBlockingGame(PlayerManager::Instance()->SleepBlockingTime()); }

void GameBlockingPanel::OnSleepEnd()
{
    const Engine::Ref<SceneController> sceneController = SceneController::Instance();
    if (sceneController && sceneController->CurActiveScene() == SceneController::SceneType::Game) {
        sleepEndFromMenu = false;
        // Full cover is requested first and the timed clearing then replaces it. In the opposite
        // order the block would cancel the clearing.
        OnStartBlockingGame(0);
        OnStartUnblockingGame(PlayerManager::Instance()->SleepUnblockingTime());
        return;
    }
    // Over the menu the cover from falling asleep is cleared now; the fade is played again when
    // the game window next opens.
    sleepEndFromMenu = true;
    OnStartUnblockingGame(0);
}

void GameBlockingPanel::OnWindowOpened(Engine::Ref<Window>)
{
    // The event's argument is the previous window, so the one being opened is read from CurWindow,
    // which Open has already updated.
    const Engine::Ref<Window> current = Window::CurWindow();
    if (!current)
        return;
    if (current.Get() == BannerWindow::Instance().Get()) {
        OnStartUnblockingGame(0);
        return;
    }
    // OnSleepEnd resets the flag only if the game scene is current; otherwise the flag stays set
    // for the next opening.
    if (current.Get() == GameWindow::Instance().Get() && sleepEndFromMenu)
        OnSleepEnd();
}
