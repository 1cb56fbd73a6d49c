#pragma once

#include <functional>

#include "Engine/Core/Ref.h"
#include "Engine/Core/Routine.h"
#include "Engine/Scene/Behaviour.h"
#include "Game/UI/Common/IInitializableUI.h"

namespace Engine {
class Image;
} // namespace Engine
class Window;

/// The full-screen cover that turns opaque and clear again to hide the cat's teleports and the
/// moment of falling asleep and waking. Its fades run on real time, so they go on while paused.
class GameBlockingPanel final : public Engine::Behaviour, public IInitializableUI {
public:
    static void Describe(Engine::TypeBuilder<GameBlockingPanel>& type);

    /// Set at interface set-up, else found in the scene on first use.
    static Engine::Ref<GameBlockingPanel> Instance();

    void OnInitializeUI() override;
    void OnStartBlockingGame(float duration);
    void OnStartUnblockingGame(float duration);

    bool SleepEndFromMenu() const { return sleepEndFromMenu; }

    Engine::Ref<Engine::Image> image;

private:
    void OnDestroy() override;
    void OnFallingAsleep();
    void OnSleepEnd();
    void OnWindowOpened(Engine::Ref<Window> prevWindow);
    void StopFade();
    /// transparency true fades to opaque, false to transparent.
    Engine::Routine Fade(bool transparency, float duration, std::function<void()> endAction);

    static inline Engine::Ref<GameBlockingPanel> instance;

    Engine::RoutineHandle fadeCor;
    bool sleepEndFromMenu = false;
};
