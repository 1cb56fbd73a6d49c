#pragma once

#include <functional>
#include <vector>

#include "Engine/Canvas/Image.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Routine.h"
#include "Engine/Math/Vector2.h"
#include "Engine/Scene/Behaviour.h"
#include "Game/UI/Common/IInitializableUI.h"

namespace Kestrum::UI {

/// A progress bar showing a value 0..1 on a main fill image, at once or moving at a fixed speed.
/// On a decrease an optional background image shows the old value and shrinks behind the main
/// one. A fill interrupted by hiding the bar resumes when it is shown again.
class Bar final : public Engine::Behaviour, public IInitializableUI {
public:
    enum class State : int {
        None = 0,
        SetValueInstantly = 1,
        IncreaseValueSlowly = 2,
        DecreaseValueSlowly = 3,
        Paused = 4,
    };

    using EndCallback = std::function<void()>;

    static void Describe(Engine::TypeBuilder<Bar>& type);

    void OnInitializeUI() override { SetUp(); }

    /// Moves to valuePart at fillSpeed (at once when that is 0 or less, or when it is shown
    /// already); endCallback runs when it is reached.
    void SetValue(float valuePart, EndCallback endCallback = nullptr);
    void SetValueInstantly(float valuePart);

    /// The background image exists and its object is active by its own flag.
    bool IsBackgroundReadyForChange() const;

    Engine::Ref<Engine::Image> MainFillImage() const { return mainFillImage; }
    Engine::Ref<Engine::Image> BackgroundFillImage() const { return backgroundFillImage; }
    float CurBarValue() const { return curBarValue; }
    State CurState() const { return _curState; }
    bool IsProcessing() const { return _curState != State::None; }

private:
    static constexpr bool increaseWithBackgroundFill = false;
    static constexpr bool decreaseWithBackgroundFill = true;

    void OnEnable() override;
    void OnDisable() override;

    void SetUp();
    void SetState(State state);
    void Apply(const Engine::Ref<Engine::Image>& image, float value);
    void HideBackground();
    void StopFill();
    void RunPendingEndCallback();
    float Now() const;
    void Advance(float deltaTime);
    Engine::Routine Fill();

    float fillSpeed = 1;      ///< Bar parts per second; 0 or less makes every change instant.
    bool useRealtime = false; ///< Fill in real time, also while the time scale is 0.
    /// On resuming after being hidden, first catch up the whole time that passed.
    bool continueUpdateWhileDisabled = false;
    Engine::Ref<Engine::Image> mainFillImage;
    Engine::Ref<Engine::Image> backgroundFillImage; ///< Optional; lags behind on decreases.

    State prevState = State::None;
    State _curState = State::None;
    Engine::Vector2 startAnchorMax; ///< The main image's maximum anchor at set-up: full, for tiled images.
    float curBarValue = 1;
    float targetBarValue = 0;
    EndCallback pendingEndCallback;
    Engine::RoutineHandle fillRoutine;
    float lastStepTime = 0; ///< Seconds on the bar's clock.
    std::vector<Engine::Ref<Engine::Image>> slowImages;
    Engine::Ref<Engine::Image> jumpingImage;
    bool isSetUp = false;
};

} // namespace Kestrum::UI
