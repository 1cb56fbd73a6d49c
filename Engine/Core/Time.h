#pragma once

#include <cstdint>

namespace Engine {

class Clock;

/// Frame time as the game reads it. Values are constant within a frame. Scaled time stops at time
/// scale 0 (frame time exactly 0) while the frame count and real time go on. Inside a physics step
/// Delta() is the fixed step.
class Time {
public:
    /// Scaled seconds of this frame (the fixed step inside a physics step).
    static float Delta();
    /// Real seconds of this frame, capped like Delta.
    static float UnscaledDelta();
    static float Scale() { return scale; }
    /// Negative values count as 0.
    static void SetScale(float value);
    /// Scaled seconds since start, summed frame by frame.
    static float GameTime() { return static_cast<float>(gameTime); }
    static double GameTimeAsDouble() { return gameTime; }
    /// Unscaled seconds since start, summed frame by frame (capped frames).
    static float UnscaledTime() { return static_cast<float>(unscaledTime); }
    /// Seconds of the clock since start, uncapped, read at the frame's start.
    static float RealTimeSinceStart() { return static_cast<float>(realTime); }
    static double RealTimeAsDouble() { return realTime; }
    /// Frames begun since start; the first frame is 0.
    static std::int64_t FrameCount() { return frameCount; }
    /// Seconds of a physics step.
    static constexpr float FixedDelta() { return 0.02f; }
    /// The longest frame the simulation will take, in seconds.
    static constexpr float MaxDelta() { return 1.0f / 3.0f; }
    /// Frames per second the loop aims at; 0 or less means as fast as it can.
    static int TargetFrameRate() { return targetFrameRate; }
    static void SetTargetFrameRate(int fps) { targetFrameRate = fps; }
    static bool InPhysicsStep() { return inPhysicsStep; }

    /// Starts time over on clock; the next BeginFrame is frame 0.
    static void Reset(const Clock& clock);
    /// Reads the clock and advances all values for a new frame.
    static void BeginFrame();
    /// Physics steps still owed to scaled time; each TakePhysicsStep consumes one.
    static bool PhysicsStepDue();
    static void BeginPhysicsStep();
    static void EndPhysicsStep();

private:
    static inline const Clock* clock = nullptr;
    static inline double startSeconds = 0;
    static inline double lastSeconds = 0;
    static inline float scale = 1;
    static inline float delta = 0;
    static inline float unscaledDelta = 0;
    static inline double gameTime = 0;
    static inline double unscaledTime = 0;
    static inline double realTime = 0;
    static inline double physicsTime = 0;
    static inline std::int64_t frameCount = -1;
    static inline int targetFrameRate = 60;
    static inline bool inPhysicsStep = false;
};

} // namespace Engine
