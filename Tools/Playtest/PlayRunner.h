#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "Engine/Core/Value.h"
#include "Engine/Math/Vector2.h"
#include "Tools/Playtest/PlayScript.h"

#include "Engine/Runtime/Application.h"

namespace Engine {
class SimulatedClock;
} // namespace Engine

class AutoPlayer;

/// Carries out a play script against the running game, frame by frame on a simulated clock.
/// Every failure names the script line, what it wanted and what it found.
class PlayRunner {
public:
    PlayRunner(
        Engine::Application& application, Engine::SimulatedClock& clock, int framesPerSecond, std::uint32_t seed);
    ~PlayRunner();

    /// Runs every command; false at the first that does not hold (the message is in Failure()).
    bool Run(const std::vector<PlayCommand>& commands);
    const std::string& Failure() const { return failure; }

    /// Logged errors and exceptions not covered by an `allow`, first one first.
    const std::vector<std::string>& UnexpectedErrors() const { return unexpectedErrors; }
    /// Records a logged message; called from the log sink.
    void OnLogged(bool isError, const std::string& message);

    /// One frame of simulated time.
    void StepFrame();

    /// The centre of a TARGET on the interface; throws when it is hidden, off screen or covered.
    static Engine::Vector2 TargetPoint(const std::string& target);

private:
    void Execute(const PlayCommand& command);
    void Wait(double seconds);
    void Until(const PlayCommand& command);
    /// Places the cat on the ground at a target, or exactly at a point.
    void Teleport(const PlayCommand& command);
    /// Steers the cat to a target by a touch on the on-screen joystick; throws when it does not get there.
    void Goto(const PlayCommand& command);
    void Drag(int id, Engine::Vector2 from, Engine::Vector2 by, double seconds);
    void Monkey(long steps);
    void AutoPlay(const PlayCommand& command);
    bool AvoidedByMonkey(std::uint64_t element) const;
    void Shot(const std::string& file);
    /// Prints the interface's draws of a drawn frame as JSON; with OP and a number, checks their count.
    void ScreenDraws(const PlayCommand& command);
    void Hash();
    /// Prints the line on the frames since the last one (unless not print), then starts afresh.
    void Stats(bool print);
    void ClearStats();
    std::string StatsValue(const std::string& path) const;

    Engine::Application& application;
    Engine::SimulatedClock& clock;
    double frameSeconds;
    std::string failure;
    std::vector<std::string> allowed;
    std::vector<std::string> unexpectedErrors;
    std::string currentPlace;   ///< The line being run, for errors it causes.
    std::vector<double> stepMs; ///< Per frame since the last `stats`.
    std::vector<std::uint64_t> allocations;
    std::vector<double> drawMs; ///< Drawing time of the frames that were drawn, since the last `stats`.
    std::vector<Engine::Application::FrameCosts> systems; ///< Each frame's costs by part.
    int maxDrawCalls = 0;
    int maxCanvasDraws = 0; ///< The interface's share of the draws, the largest in a drawn frame.
    int maxTriangles = 0;
    Engine::Value lastStats;             ///< The line the last `stats` printed, for `expect stats.NAME`.
    bool drawAlways = false;             ///< `draw on` is in force.
    std::map<int, Engine::Vector2> held; ///< Touches held by `press`, by id.
    std::mt19937 monkeyRandom;
    std::uint32_t seed;
    std::unique_ptr<AutoPlayer> autoPlayer; ///< Kept across `autoplay` lines, so that its counts add up.
};
