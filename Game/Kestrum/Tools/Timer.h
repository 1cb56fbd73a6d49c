#pragma once

#include "Engine/Core/TypeBuilder.h"

namespace Kestrum {

/// A countdown that its owner advances by hand, typically once a frame.
class Timer {
public:
    enum class StartState : int {
        Full = 0,
        Elapsed = 1,
    };

    static void Describe(Engine::TypeBuilder<Timer>& type);

    Timer() = default;
    explicit Timer(float interval, StartState startState = StartState::Elapsed);

    /// Time left is 0 and the first update has happened.
    bool Elapsed() const { return timeLeft <= 0 && !firstPass; }
    float TimeLeft() const { return timeLeft; }
    float TimeLeftPart() const { return timeLeft / interval; }
    float TimePassed() const { return interval - timeLeft; }
    float TimePassedPart() const { return (interval - timeLeft) / interval; }
    bool IsPaused() const { return isPaused; }

    /// The first call sets the time left from the start state (also while paused); later calls
    /// count down by deltaTime seconds, never below 0.
    void Update(float deltaTime);
    void Restart();
    void Pause() { isPaused = true; }
    void Resume() { isPaused = false; }
    /// Empties the countdown; the first update still sets it from the start state.
    void SetToZero() { timeLeft = 0; }

private:
    static constexpr float minimum = 0;

    float interval = 1; ///< Seconds of a full countdown.
    float timeLeft = 0; ///< Seconds; never below minimum.
    StartState startState = StartState::Elapsed;
    bool isPaused = false;
    bool firstPass = true; ///< Until the first Update or Restart.
};

} // namespace Kestrum
