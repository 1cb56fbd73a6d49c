/*
 * Runs a play script against a live application: each command becomes input events, path reads or
 * writes, or direct engine calls, and StepFrame is the point through which simulated time moves
 * on. Run collects the allowed error texts, then hands the commands one by one to Execute, and
 * stops at the first exception or unexpected logged error. StepFrame also records the cost of each
 * frame, which Stats sums up, prints and clears, keeping the printed line for later "stats."
 * expectations. Commands that need a screen point go through TargetPoint, and those that draw a
 * single frame put drawing back to the script's own choice, held in drawAlways.
 */
#include "Tools/Playtest/PlayRunner.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <functional>
#include <limits>
#include <sys/resource.h>
#include <unistd.h>

#include "Engine/Canvas/Canvas.h"
#include "Engine/Canvas/CanvasSystem.h"
#include "Engine/Canvas/CanvasTexture.h"
#include "Engine/Canvas/RectTransform.h"
#include "Engine/Core/Clock.h"
#include "Engine/Core/TypeInfo.h"
#include "Engine/Device/Device.h"
#include "Engine/Device/Sha256.h"
#include "Engine/Input/Input.h"
#include "Engine/Input/KeyCode.h"
#include "Engine/Input/SdlInput.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Rendering/DebugDraw.h"
#include "Engine/Runtime/Application.h"
#include "Engine/Scene/ContentLoader.h"
#include "Engine/Scene/Find.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Scene/World.h"
#include "Game/Gameplay/ActorComponents/Player/PlayerBrain.h"
#include "Game/Gameplay/ActorComponents/Player/PlayerMovement.h"
#include "Game/Gameplay/Spawners/PlayerSpawner/PlayerSpawner.h"
#include "Game/Kestrum/Input.h"
#include "Game/Kestrum/Other/Layers.h"
#include "Tools/Playtest/AutoPlayer.h"
#include "Tools/Playtest/PlayAllocations.h"
#include "Tools/Playtest/PlayCompare.h"
#include "Tools/Playtest/PlayInput.h"
#include "Tools/Playtest/PlayPath.h"
#include "Tools/Playtest/PlayStick.h"

namespace {

/// The key a command names: by SDL's name or the engine's, in one or several words ("Left Shift").
/// With seconds given, a number at the end is how long it is held.
Engine::KeyCode KeyNamed(std::vector<std::string> words, double* seconds)
{
    // A lone word is always the key, even when it is a number: "5" means the 5 key, while "Space
    // 0.5" means Space for half a second. With null seconds a trailing number stays part of the
    // name.
    if (seconds && words.size() > 1) {
        char* end = nullptr;
        const double value = std::strtod(words.back().c_str(), &end);
        // The whole word must parse as a number, so the "Shift" of "Left Shift" is left in the
        // name.
        if (end && *end == '\0') {
            *seconds = value;
            words.pop_back();
        }
    }
    // Reads the first word unchecked; callers make sure there is one with Require.
    std::string keyName = words[0];
    for (std::size_t i = 1; i < words.size(); ++i)
        keyName += " " + words[i];
    // SDL's name wins where both tables know the word; the engine's is tried only when SDL has
    // none.
    Engine::KeyCode key = Engine::SdlInput::KeyFromSdlName(keyName);
    if (key == Engine::KeyCode::None)
        key = Engine::KeyFromName(keyName);
    if (key == Engine::KeyCode::None)
        throw std::runtime_error("no key is named " + keyName);
    return key;
}

// The fallback stands in only for an absent argument; one that is present but does not start with
// a number is an error.
double ParseSeconds(const PlayCommand& command, std::size_t index, double fallback)
{
    if (command.args.size() <= index)
        return fallback;
    try {
        return std::stod(command.args[index]);
    } catch (const std::exception&) {
        throw std::runtime_error("wanted a number of seconds, found " + command.args[index]);
    }
}

// Checks a minimum only, so extra arguments pass. It has to come before a command indexes args,
// which is not checked there.
void Require(const PlayCommand& command, std::size_t count)
{
    if (command.args.size() < count)
        throw std::runtime_error(command.name + " wants " + std::to_string(count) + " argument(s)");
}

Engine::Value ParseValue(const std::string& json) { return Engine::ContentLoader::ParseJson(json, "script"); }

// Nearest-rank percentile: the smallest value with at least that fraction of the values at or
// below it. For 50 values and 0.99, ceil(49.5) is 50, so index 49, the largest, is returned. The
// values are taken by copy, so sorting leaves the caller's frame order alone.
double Percentile(std::vector<double> values, double fraction)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const auto at = static_cast<std::size_t>(std::ceil(fraction * static_cast<double>(values.size()))) - 1;
    return values[std::min(at, values.size() - 1)];
}

} // namespace

// A frame rate of zero or less counts as 1, which keeps the division defined; 60 gives steps of
// about 0.0167 s. The seed starts the monkey's generator and is also kept for the AutoPlayer,
// which is made later.
PlayRunner::PlayRunner(
    Engine::Application& application_, Engine::SimulatedClock& clock_, int framesPerSecond, std::uint32_t seed_)
    : application(application_)
    , clock(clock_)
    , frameSeconds(1.0 / std::max(1, framesPerSecond))
    , monkeyRandom(seed_)
    , seed(seed_)
{
}

// Destroying the AutoPlayer needs its complete type, which this file includes.
PlayRunner::~PlayRunner() = default;

// Only collects: a logged error does not interrupt the command that caused it, and Run looks at
// the list once that command has ended. An error containing any allowed text is dropped.
void PlayRunner::OnLogged(bool isError, const std::string& message)
{
    if (!isError)
        return;
    for (const std::string& text : allowed)
        if (message.find(text) != std::string::npos)
            return;
    // currentPlace is empty until Run reaches its first command, so earlier errors are put down to
    // start-up.
    unexpectedErrors.push_back((currentPlace.empty() ? std::string("start-up") : currentPlace) + ": " + message);
}

// Advances the clock before the frame, so the frame runs at the new time. Every call adds one
// entry to stepMs, systems and allocations, which therefore stay the same length.
void PlayRunner::StepFrame()
{
    clock.Advance(frameSeconds);
    const std::uint64_t allocationsBefore = PlayAllocationCount();
    const auto start = std::chrono::steady_clock::now();
    application.Frame();
    const auto end = std::chrono::steady_clock::now();
    // Taken before the vectors below grow, so that their own allocations are not charged to the
    // frame.
    const std::uint64_t allocated = PlayAllocationCount() - allocationsBefore;
    const double ms = std::chrono::duration<double, std::milli>(end - start).count();
    // The simulation's step leaves drawing out; drawn frames also count their drawing apart.
    const Engine::Application::FrameCosts costs = application.LastFrameCosts();
    // The total and the drawing share are measured separately, so their difference is kept from
    // falling below zero. A frame of 12 ms with 5 ms of drawing counts as 7 ms.
    stepMs.push_back(std::max(0.0, ms - costs.drawing));
    systems.push_back(costs);
    // Frames that were not drawn add nothing here, so they do not pull the drawing mean down, and
    // an empty drawMs tells Stats that nothing was drawn.
    if (application.Drawing()) {
        drawMs.push_back(costs.drawing);
        maxDrawCalls = std::max(maxDrawCalls, application.LastDrawCalls());
        maxCanvasDraws = std::max(maxCanvasDraws, Engine::CanvasSystem::Instance().LastDraws());
        maxTriangles = std::max(maxTriangles, application.LastTriangles());
    }
    allocations.push_back(allocated);
}

// Rounds to whole frames: at 60 frames per second 0.5 s is 30 frames, and anything under half a
// frame steps none. A quit ends the wait early without an error.
void PlayRunner::Wait(double seconds)
{
    const auto frames = static_cast<long>(std::llround(seconds / frameSeconds));
    for (long i = 0; i < frames && !application.GetWorld().HasQuit(); ++i)
        StepFrame();
}

// Returns false at the first failure, leaving its text in failure and the remaining commands
// unexecuted.
bool PlayRunner::Run(const std::vector<PlayCommand>& commands)
{
    // "allow" holds for the whole run, start-up included.
    for (const PlayCommand& command : commands)
        if (command.name == "allow" && !command.args.empty())
            allowed.push_back(command.args[0]);
    // Errors logged before this call were judged without the script's allowed texts, so they are
    // sifted again now.
    std::erase_if(unexpectedErrors, [this](const std::string& error) {
        return std::any_of(allowed.begin(), allowed.end(),
            [&](const std::string& text) { return error.find(text) != std::string::npos; });
    });
    for (const PlayCommand& command : commands) {
        currentPlace = command.Where();
        try {
            Execute(command);
        } catch (const std::exception& error) {
            failure = command.Where() + ": " + command.name + ": " + error.what();
            return false;
        }
        // An error from start-up therefore fails the run after its first command, but is reported
        // with the place where it was logged.
        if (!unexpectedErrors.empty()) {
            failure = unexpectedErrors.front();
            return false;
        }
    }
    return true;
}

// Signals every failure by throwing; Run adds the command's place and name to the message. Most
// input commands step a frame themselves, so that the game has seen the event before the next
// command runs.
void PlayRunner::Execute(const PlayCommand& command)
{
    const std::string& name = command.name;
    if (name == "frames") {
        Require(command, 1);
        const long count = std::stol(command.args[0]);
        for (long i = 0; i < count; ++i)
            StepFrame();
    } else if (name == "wait") {
        Require(command, 1);
        Wait(ParseSeconds(command, 0, 0));
    } else if (name == "get") {
        Require(command, 1);
        std::printf("%s\n", PlayPath(command.args[0]).Get().ToJson(0).c_str());
        // Flushed at once, as piped output is otherwise held back in a buffer and a reader waiting
        // for the line would not get it.
        std::fflush(stdout);
    } else if (name == "set") {
        Require(command, 2);
        PlayPath(command.args[0]).Set(ParseValue(command.args[1]));
    } else if (name == "expect") {
        Require(command, 3);
        // A "stats." name is looked up in the last printed stats line, anything else in the live
        // scene. Both arrive as JSON text, so the comparison is the same for either.
        const std::string actual = command.args[0].rfind("stats.", 0) == 0 ? StatsValue(command.args[0])
                                                                           : PlayPath(command.args[0]).Get().ToJson(0);
        if (!PlayCompare::Holds(actual, PlayCompare::ParseOp(command.args[1]), command.args[2]))
            throw std::runtime_error(
                "wanted " + command.args[0] + " " + command.args[1] + " " + command.args[2] + ", found " + actual);
    } else if (name == "until") {
        Until(command);
    } else if (name == "teleport") {
        Teleport(command);
    } else if (name == "goto") {
        Goto(command);
    } else if (name == "call") {
        Require(command, 1);
        // Input operations are tried first, so a name PlayInput knows is never read as a component
        // path.
        if (PlayInput::Names(command.args[0])) {
            // A null pointer means that no argument was given, which differs from passing a value.
            // The parsed value is a local here because it must outlive the call.
            const Engine::Value argument = command.args.size() > 1 ? ParseValue(command.args[1]) : Engine::Value();
            PlayInput::Call(command.args[0], command.args.size() > 1 ? &argument : nullptr);
        } else if (command.args.size() > 1) {
            const Engine::Value argument = ParseValue(command.args[1]);
            PlayPath(command.args[0]).Call(&argument);
        } else {
            PlayPath(command.args[0]).Call(nullptr);
        }
    } else if (name == "allow") {
        // Run has already gathered the text; only its presence is checked here.
        Require(command, 1);
    } else if (name == "keydown" || name == "keyup") {
        // A key held across the commands that follow (shots of a walk), until its keyup.
        Require(command, 1);
        const Engine::KeyCode key = KeyNamed(command.args, nullptr);
        if (name == "keydown")
            Engine::Input::PressKey(key);
        else
            Engine::Input::ReleaseKey(key);
        StepFrame();
    } else if (name == "key") {
        Require(command, 1);
        double seconds = 0;
        const Engine::KeyCode key = KeyNamed(command.args, &seconds);
        Engine::Input::PressKey(key);
        // Without a duration the key is still down for one frame, so that the game can notice it.
        // No frame follows the release, which the next command's first frame will see.
        if (seconds > 0)
            Wait(seconds);
        else
            StepFrame();
        Engine::Input::ReleaseKey(key);
    } else if (name == "type") {
        Require(command, 1);
        Engine::Input::TypeText(command.args[0]);
        StepFrame();
    } else if (name == "background" || name == "foreground") {
        // Steps no frame; the change shows in whatever frames the following commands run.
        application.GetWorld().SetApplicationPaused(name == "background");
    } else if (name == "tap") {
        Require(command, 1);
        const Engine::Vector2 point = TargetPoint(command.args[0]);
        // Down and up fall in separate frames, so the game sees a press and then a release instead
        // of both at once.
        Engine::Input::PointerDown(0, point);
        StepFrame();
        Engine::Input::PointerUp(0, point);
        StepFrame();
    } else if (name == "hold") {
        Require(command, 2);
        const Engine::Vector2 point = TargetPoint(command.args[0]);
        Engine::Input::PointerDown(0, point);
        StepFrame();
        // The wait comes on top of the frame that saw the press: 0.5 s at 60 frames per second
        // keeps the pointer down for 31 frames.
        Wait(ParseSeconds(command, 1, 0));
        Engine::Input::PointerUp(0, point);
        StepFrame();
    } else if (name == "drag") {
        Require(command, 4);
        const Engine::Vector2 from = TargetPoint(command.args[0]);
        const Engine::Vector2 by {std::stof(command.args[1]), std::stof(command.args[2])};
        Drag(0, from, by, ParseSeconds(command, 3, 0));
    } else if (name == "press") {
        Require(command, 2);
        const int id = std::stoi(command.args[0]);
        const Engine::Vector2 point = TargetPoint(command.args[1]);
        // The point is remembered by id, because move gives offsets and release gives no position.
        // Tap, hold, drag and monkey use pointer 0, so a touch that should stay down beside them
        // needs another id.
        held[id] = point;
        Engine::Input::PointerDown(id, point);
        StepFrame();
    } else if (name == "move") {
        Require(command, 3);
        const int id = std::stoi(command.args[0]);
        const auto found = held.find(id);
        if (found == held.end())
            throw std::runtime_error("no touch " + command.args[0] + " is held");
        // The offset adds to the last position: a touch at (100, 200) moved by 10 and -20 goes to
        // (110, 180), and the next move starts from there.
        found->second = found->second + Engine::Vector2(std::stof(command.args[1]), std::stof(command.args[2]));
        Engine::Input::PointerMove(id, found->second);
        StepFrame();
    } else if (name == "release") {
        Require(command, 1);
        const int id = std::stoi(command.args[0]);
        const auto found = held.find(id);
        if (found == held.end())
            throw std::runtime_error("no touch " + command.args[0] + " is held");
        // Lifts where the last move left the touch; the entry is erased only after its point has
        // been read.
        Engine::Input::PointerUp(id, found->second);
        held.erase(found);
        StepFrame();
    } else if (name == "monkey") {
        Require(command, 1);
        Monkey(std::stol(command.args[0]));
    } else if (name == "autoplay") {
        AutoPlay(command);
    } else if (name == "shot") {
        Require(command, 1);
        Shot(command.args[0]);
    } else if (name == "screendraws") {
        ScreenDraws(command);
    } else if (name == "draw") {
        Require(command, 1);
        if (command.args[0] != "on" && command.args[0] != "off")
            throw std::runtime_error("draw takes on or off");
        // Remembered apart from the application's own switch, so that a command which draws one
        // frame can restore this choice.
        drawAlways = command.args[0] == "on";
        application.SetDrawing(drawAlways);
    } else if (name == "debug") {
        Require(command, 1);
        if (command.args[0] != "on" && command.args[0] != "off")
            throw std::runtime_error("debug takes on or off");
        Engine::DebugDraw::SetEnabled(command.args[0] == "on");
    } else if (name == "hash") {
        Hash();
    } else if (name == "stats") {
        // "stats reset" starts the count afresh without printing, so set-up stays out of the figures.
        if (!command.args.empty() && command.args[0] != "reset")
            throw std::runtime_error("stats takes nothing or reset");
        Stats(command.args.empty());
    } else {
        throw std::runtime_error("unknown command");
    }
}

namespace {

// Looks the player up afresh on each call, so a caller that spans frames should call again instead
// of keeping the reference: the instance may change or go away between frames.
PlayerMovement& CatMovement()
{
    Engine::Ref<PlayerBrain> player = PlayerSpawner::PlayerInstance();
    if (!player)
        throw std::runtime_error("no cat is spawned");
    return *player->PlayerMovement();
}

// The position at this moment, as a copy; it does not follow an object that moves later.
Engine::Vector3 TargetPosition(const std::string& target)
{
    Engine::Object* object = PlayPath::FindTarget(target);
    if (!object)
        throw std::runtime_error("no object is named " + target);
    return object->Transform().Position();
}

} // namespace

// Three or more arguments are read as coordinates and used as given; with fewer, the first names a
// target and the ground is searched for.
void PlayRunner::Teleport(const PlayCommand& command)
{
    Require(command, 1);
    PlayerMovement& movement = CatMovement();
    Engine::Vector3 point;
    if (command.args.size() >= 3) {
        point = {std::stof(command.args[0]), std::stof(command.args[1]), std::stof(command.args[2])};
    } else {
        // The ground under the target, looked for from just above it, so that a tree's crown over
        // food on the ground is not taken for the ground; then from well above it.
        const Engine::Vector3 at = TargetPosition(command.args[0]);
        // The ray is twice as long as its start is high, so it reaches as far below the target as
        // above it: with 3, from 3 units over to 3 units under. Triggers do not count as ground.
        const auto groundBelow = [&at](float above, Engine::RaycastHit& hit) {
            return Engine::Physics::Raycast(at + Engine::Vector3::Up() * above, Engine::Vector3::Down(), hit, 2 * above,
                Engine::PhysicsLayers::MaskOf(Kestrum::Layers::ColliderLayer()), Engine::QueryTriggers::Ignore);
        };
        Engine::RaycastHit hit;
        // The second, longer cast runs only if the first finds nothing, and hit holds the result
        // of whichever succeeded.
        if (!groundBelow(3, hit) && !groundBelow(500, hit))
            throw std::runtime_error("no ground under " + command.args[0]);
        point = hit.point;
    }
    movement.Teleport(point, movement.Transform().Rotation(), true, true, true);
    StepFrame();
}

// Steers the cat by the stick, frame by frame, until it is within the given distance, 3 units by
// default. The target's position is read once, at the start. A quit ends the walk without an
// error.
void PlayRunner::Goto(const PlayCommand& command)
{
    Require(command, 1);
    const double distance = command.args.size() > 1 ? ParseSeconds(command, 1, 3) : 3;
    const Engine::Vector3 target = TargetPosition(command.args[0]);
    // Stuck: no ground gained toward the target over this many seconds.
    constexpr double patience = 4;
    // Starts at the largest value, so the first frame outside the distance always counts as
    // progress.
    double best = std::numeric_limits<double>::max();
    double sinceBest = 0;
    PlayStick stick([this] { StepFrame(); });
    while (!application.GetWorld().HasQuit()) {
        const PlayerMovement& movement = CatMovement();
        Engine::Vector3 toTarget = target - movement.Transform().Position();
        // Height is ignored, so standing right below a target counts as having arrived.
        toTarget.y = 0;
        const double left = toTarget.Magnitude();
        if (left <= distance)
            break;
        // Progress means beating the best distance by more than half a unit. From a best of 10,
        // reaching 9.7 leaves the timer running and 9.4 resets it, so jitter or circling does not
        // pass for getting closer.
        if (left < best - 0.5) {
            best = left;
            sinceBest = 0;
        } else if ((sinceBest += frameSeconds) > patience) {
            // Let go before throwing, so the stick is not left pushed.
            stick.Release();
            throw std::runtime_error("the cat is stuck " + std::to_string(left) + " units from " + command.args[0]);
        }
        Engine::Vector3 forward = movement.Transform().Forward();
        forward.y = 0;
        const float angle = Engine::Vector3::SignedAngle(forward, toTarget, Engine::Vector3::Up());
        // Within 60 degrees of the target the cat goes at full stick, otherwise at 0.2, so that it
        // turns without running far off. The turn grows with the angle and is full from 30
        // degrees: 15 gives 1.0 and 0.5, 90 gives 0.2 and 1.0.
        stick.Steer(std::fabs(angle) < 60 ? 1.0f : 0.2f, Engine::Clamp(angle / 30.0f, -1.0f, 1.0f));
        StepFrame();
    }
    stick.Release();
    StepFrame();
}

// Steps frames until the comparison holds, and throws once the limit, 30 simulated seconds by
// default, has passed.
void PlayRunner::Until(const PlayCommand& command)
{
    Require(command, 3);
    // The JSON may be followed by a number of seconds.
    std::string expected = command.args[2];
    double limit = 30;
    // Only a last word that is wholly a number is taken as the limit: "true 5" waits up to 5 s for
    // true, while "[1, 2]" stays whole because "2]" is not a number. A single number has no blank
    // before it and remains the expected value.
    const std::size_t blank = expected.find_last_of(" \t");
    if (blank != std::string::npos) {
        const std::string tail = expected.substr(blank + 1);
        char* end = nullptr;
        const double seconds = std::strtod(tail.c_str(), &end);
        if (end && *end == '\0' && !tail.empty()) {
            limit = seconds;
            expected = expected.substr(0, blank);
        }
    }
    // Parsed before the loop, so a malformed path or operator fails at once instead of after the
    // whole limit.
    const PlayPath path(command.args[0]);
    const PlayCompare::Op op = PlayCompare::ParseOp(command.args[1]);
    const auto frames = static_cast<long>(std::llround(limit / frameSeconds));
    std::string actual;
    // Checks before stepping and once more at the limit, so a limit of 0 still makes one check and
    // a condition that already holds costs no frame.
    for (long i = 0; i <= frames; ++i) {
        try {
            actual = path.Get().ToJson(0);
            if (PlayCompare::Holds(actual, op, expected))
                return;
        } catch (const std::runtime_error& error) {
            // A path that cannot be found yet is no failure, since the object may appear later;
            // the reason is kept for the final message.
            actual = error.what();
        }
        StepFrame();
    }
    throw std::runtime_error("wanted " + command.args[0] + " " + command.args[1] + " " + expected + " within "
        + std::to_string(limit) + " s, found " + actual);
}

// Gives the centre of the target's screen rectangle, and throws unless a pointer put there would
// land on the target. Scripts thus cannot press what a player could not reach.
Engine::Vector2 PlayRunner::TargetPoint(const std::string& target)
{
    Engine::Object* object = PlayPath::FindTarget(target);
    if (!object)
        throw std::runtime_error("nothing is named " + target);
    if (!object->ActiveInHierarchy())
        throw std::runtime_error(target + " is hidden");
    const Engine::Ref<Engine::RectTransform> rect = object->GetComponent<Engine::RectTransform>();
    if (!rect)
        throw std::runtime_error(target + " is not on the interface");
    const Engine::Vector2 point = rect->ScreenRect().Center();
    const Engine::Vector2 screen = Engine::CanvasSystem::Instance().ScreenSize();
    if (point.x < 0 || point.y < 0 || point.x >= screen.x || point.y >= screen.y)
        throw std::runtime_error(target + " is off screen");
    // The topmost element there must be the target or lie inside it.
    auto& canvas = Engine::CanvasSystem::Instance();
    // Walks from the topmost element up through its parents, so hitting a button's label counts as
    // hitting the button. The walk ends at 0, which stands for no element.
    for (Engine::PointerElementId hit = canvas.HitTest(point); hit != 0; hit = canvas.Parent(hit))
        if (hit == rect->Serial())
            return point;
    // The loop has used up its hit, so the point is tested again to name what covers it. Nothing
    // is named when no element was hit.
    const Engine::RectTransform* top = Engine::RectTransform::FindBySerial(canvas.HitTest(point));
    throw std::runtime_error(target + " is covered" + (top ? " by " + top->Object().Name() : std::string()));
}

// Presses, moves in equal steps over the time, and lifts at the far end. There is at least one
// move, even for zero seconds.
void PlayRunner::Drag(int id, Engine::Vector2 from, Engine::Vector2 by, double seconds)
{
    Engine::Input::PointerDown(id, from);
    StepFrame();
    const auto frames = std::max<long>(1, static_cast<long>(std::llround(seconds / frameSeconds)));
    for (long i = 1; i <= frames; ++i) {
        // Each point is worked out from the start instead of from the previous one, so rounding
        // does not build up: with 30 frames, move 15 is halfway and move 30 is the full distance.
        Engine::Input::PointerMove(id, from + by * (static_cast<float>(i) / static_cast<float>(frames)));
        StepFrame();
    }
    Engine::Input::PointerUp(id, from + by);
    StepFrame();
}

// The generator carries on from one monkey command to the next, so adding or removing a draw here
// changes everything that follows in the run.
void PlayRunner::Monkey(long steps)
{
    // Random but repeatable: the seed is the run's.
    const Engine::Vector2 screen = Engine::CanvasSystem::Instance().ScreenSize();
    auto& canvas = Engine::CanvasSystem::Instance();
    const Engine::KeyCode keys[] = {Engine::KeyCode::W, Engine::KeyCode::A, Engine::KeyCode::S, Engine::KeyCode::D,
        Engine::KeyCode::Space, Engine::KeyCode::V, Engine::KeyCode::E, Engine::KeyCode::F, Engine::KeyCode::G};
    for (long step = 0; step < steps && !application.GetWorld().HasQuit(); ++step) {
        // The remainder keeps the point on the screen, from 0 to one less than its size. The
        // braces fix the order of the two draws, x before y.
        const Engine::Vector2 point {static_cast<float>(monkeyRandom() % static_cast<unsigned>(screen.x)),
            static_cast<float>(monkeyRandom() % static_cast<unsigned>(screen.y))};
        // A skipped point still uses up one of the steps. Over empty space the hit is 0, which is
        // not avoided, so the input goes ahead.
        if (AvoidedByMonkey(canvas.HitTest(point)))
            continue;
        switch (monkeyRandom() % 4) {
        case 0:
            Engine::Input::PointerDown(0, point);
            StepFrame();
            Engine::Input::PointerUp(0, point);
            StepFrame();
            break;
        case 1:
            // Each offset lies from -200 to 199, and the drag lasts 0.05 to 0.5 s. The end point
            // may be off the screen.
            Drag(0, point,
                {static_cast<float>(static_cast<int>(monkeyRandom() % 400) - 200),
                    static_cast<float>(static_cast<int>(monkeyRandom() % 400) - 200)},
                0.05 * static_cast<double>(1 + monkeyRandom() % 10));
            break;
        case 2: {
            const Engine::KeyCode key = keys[monkeyRandom() % std::size(keys)];
            Engine::Input::PressKey(key);
            // Held for 0.05 to 1 s.
            Wait(0.05 * static_cast<double>(1 + monkeyRandom() % 20));
            Engine::Input::ReleaseKey(key);
            break;
        }
        default:
            // Touches nothing for up to 0.9 s, letting the game run on.
            Wait(0.1 * static_cast<double>(monkeyRandom() % 10));
            break;
        }
    }
}

void PlayRunner::AutoPlay(const PlayCommand& command)
{
    Require(command, 1);
    double minutes = 0;
    try {
        minutes = std::stod(command.args[0]);
    } catch (const std::exception&) {
        throw std::runtime_error("wanted a number of minutes, found " + command.args[0]);
    }
    // Made on first use and kept, so later autoplay commands continue with the same player. It
    // steps through this runner, so its frames are counted in the stats as well.
    if (!autoPlayer)
        autoPlayer = std::make_unique<AutoPlayer>(
            [this] { StepFrame(); }, [this] { return application.GetWorld().HasQuit(); }, frameSeconds, seed);
    std::printf("%s\n", autoPlayer->Play(minutes).c_str());
    std::fflush(stdout);
}

// Checks the element and all its ancestors, because a hit often lands on a button's child. The
// words match anywhere in a name, with case: a label inside "ExitButton" is avoided.
bool PlayRunner::AvoidedByMonkey(std::uint64_t element) const
{
    // The exit and the link buttons would end the run or leave the game.
    for (auto& canvas = Engine::CanvasSystem::Instance(); element != 0; element = canvas.Parent(element)) {
        const Engine::RectTransform* rect = Engine::RectTransform::FindBySerial(element);
        if (!rect)
            return false;
        const std::string& name = rect->Object().Name();
        for (const char* word : {"Exit", "Quit", "Link", "Url"})
            if (name.find(word) != std::string::npos)
                return true;
    }
    return false;
}

// Draws one extra frame for the picture, so each shot also moves the simulation on by a frame.
void PlayRunner::Shot(const std::string& file)
{
    if (!application.GetWindow())
        throw std::runtime_error("there is no window to draw into");
    application.SetDrawing(true);
    StepFrame();
    // Goes back to what the script's draw command chose, which may be on.
    application.SetDrawing(drawAlways);
    if (!application.SaveScreenshot(file))
        throw std::runtime_error("cannot write " + file);
}

// Prints the interface's draw lists as one JSON line. The optional comparison comes after the
// printing, so the details are there to read when it fails.
void PlayRunner::ScreenDraws(const PlayCommand& command)
{
    if (!command.args.empty() && command.args.size() != 2)
        throw std::runtime_error("screendraws takes nothing, or OP and a number");
    // Without `draw on` the last frame built no draw lists: draw one.
    if (!application.Drawing()) {
        if (!application.GetWindow())
            throw std::runtime_error("there is no window to draw into");
        application.SetDrawing(true);
        StepFrame();
        application.SetDrawing(drawAlways);
    }
    const Engine::CanvasSystem& canvas = Engine::CanvasSystem::Instance();
    Engine::Value canvases = Engine::Value::MakeArray();
    for (std::size_t i = 0; i < canvas.DrawLists().size(); ++i) {
        Engine::Value batches = Engine::Value::MakeArray();
        for (const Engine::CanvasBatch& batch : canvas.DrawLists()[i]->Batches()) {
            // Batches without indices draw nothing and are left out, so a canvas's "draws" counts
            // only the listed ones.
            if (batch.indexCount == 0)
                continue;
            Engine::Value entry = Engine::Value::MakeObject();
            const Engine::CanvasTexture* texture = batch.state.texture;
            // An untextured batch has texture 0 and no "size"; likewise "clip" appears only for a
            // clipped batch.
            entry.Set("texture", texture ? static_cast<std::int64_t>(texture->Id()) : std::int64_t {0});
            if (texture) {
                entry.Set("size",
                    Engine::Value::MakeArray(
                        {static_cast<std::int64_t>(texture->Width()), static_cast<std::int64_t>(texture->Height())}));
            }
            entry.Set("material", batch.state.material == Engine::CanvasMaterial::DistanceText ? "text" : "image");
            if (batch.state.clipped) {
                const Engine::Rect& clip = batch.state.clip;
                entry.Set("clip", Engine::Value::MakeArray({clip.x, clip.y, clip.width, clip.height}));
            }
            entry.Set("triangles", static_cast<std::int64_t>(batch.indexCount / 3));
            batches.Push(entry);
        }
        Engine::Value entry = Engine::Value::MakeObject();
        // Relies on DrawnCanvases and DrawLists having the same order, so one index serves both.
        entry.Set("canvas", canvas.DrawnCanvases()[i]->Object().Name());
        entry.Set("draws", static_cast<std::int64_t>(batches.Size()));
        entry.Set("batches", batches);
        canvases.Push(entry);
    }
    Engine::Value line = Engine::Value::MakeObject();
    line.Set("draws", static_cast<std::int64_t>(canvas.LastDraws()));
    line.Set("canvases", canvases);
    std::printf("%s\n", line.ToJson(0).c_str());
    std::fflush(stdout);
    if (command.args.size() == 2) {
        const std::string actual = std::to_string(canvas.LastDraws());
        if (!PlayCompare::Holds(actual, PlayCompare::ParseOp(command.args[0]), command.args[1]))
            throw std::runtime_error(
                "wanted interface draws " + command.args[0] + " " + command.args[1] + ", found " + actual);
    }
}

// Prints one digest of the scene's state, for comparing runs. Any difference in order, names,
// numbers or their JSON form changes it, so the order of the traversal matters as much as the
// values.
void PlayRunner::Hash()
{
    // Every transform in hierarchy order, then every component's described fields.
    std::string text;
    for (Engine::Object* object : Engine::Detail::AllSceneObjects(true)) {
        const Engine::Transform& transform = object->Transform();
        text += object->Name();
        text += Engine::Value::MakeArray(
            {transform.Position().x, transform.Position().y, transform.Position().z, transform.Rotation().x,
                transform.Rotation().y, transform.Rotation().z, transform.Rotation().w, transform.LocalScale().x,
                transform.LocalScale().y, transform.LocalScale().z})
                    .ToJson(0);
        // Components without a described type have nothing to read and leave no trace in the
        // digest.
        for (Engine::Component* component : object->Components())
            if (component->Type())
                text += component->Type()->Read(component).ToJson(0);
    }
    const auto digest
        = Engine::Sha256::Compute(std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
    std::string hex;
    // Two hex digits and the closing zero. The padded format keeps the leading zero, so a byte of
    // 10 becomes "0a" and every digest has the same length.
    char byte[3];
    for (std::uint8_t b : digest) {
        std::snprintf(byte, sizeof byte, "%02x", b);
        hex += byte;
    }
    std::printf("%s\n", hex.c_str());
    std::fflush(stdout);
}

namespace {
// The resident size now, from the second figure of /proc/self/statm (in pages); 0 where it cannot be read.
double CurrentRssMb()
{
    std::FILE* file = std::fopen("/proc/self/statm", "r");
    if (!file)
        return 0.0;
    long total = 0;
    long resident = 0;
    const int read = std::fscanf(file, "%ld %ld", &total, &resident);
    std::fclose(file);
    if (read != 2)
        return 0.0;
    // Pages to megabytes: 25600 pages of 4096 bytes are 100 MB.
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}
} // namespace

// Covers the frames since the last stats command, then starts afresh. Without printing it only
// clears, and the line kept for expectations stays as it was.
void PlayRunner::Stats(bool print)
{
    if (!print) {
        ClearStats();
        return;
    }
    double sum = 0;
    double worst = 0;
    for (double ms : stepMs) {
        sum += ms;
        worst = std::max(worst, ms);
    }
    std::uint64_t allocated = 0;
    std::int64_t allocatingFrames = 0;
    for (std::uint64_t count : allocations) {
        allocated += count;
        allocatingFrames += count > 0 ? 1 : 0;
    }
    // May be zero when no frame has run, so each division by it is guarded.
    const double frames = static_cast<double>(stepMs.size());
    rusage usage {};
    // The peak is the process's since it started, so clearing the stats does not lower it. Linux
    // gives it in kilobytes, hence the division by 1024 below.
    getrusage(RUSAGE_SELF, &usage);
    Engine::Value step = Engine::Value::MakeObject();
    step.Set("mean", frames > 0 ? sum / frames : 0.0);
    step.Set("p99", Percentile(stepMs, 0.99));
    step.Set("max", worst);
    Engine::Value line = Engine::Value::MakeObject();
    line.Set("frames", static_cast<std::int64_t>(stepMs.size()));
    line.Set("stepMs", step);
    Engine::Application::FrameCosts sums;
    for (const auto& costs : systems) {
        sums.scripts += costs.scripts;
        sums.routines += costs.routines;
        sums.physics += costs.physics;
        sums.navigation += costs.navigation;
        sums.animation += costs.animation;
        sums.canvas += costs.canvas;
    }
    // At least 1, so that with no frames the sums of zero divide to zero.
    const double count = std::max(1.0, frames);
    Engine::Value perSystem = Engine::Value::MakeObject();
    perSystem.Set("scripts", sums.scripts / count);
    perSystem.Set("routines", sums.routines / count);
    perSystem.Set("physics", sums.physics / count);
    perSystem.Set("navigation", sums.navigation / count);
    perSystem.Set("animation", sums.animation / count);
    perSystem.Set("canvas", sums.canvas / count);
    line.Set("systemsMs", perSystem);
    line.Set("allocationsPerFrame", frames > 0 ? static_cast<double>(allocated) / frames : 0.0);
    line.Set("allocatingFrames", allocatingFrames);
    line.Set("peakRssMb", static_cast<double>(usage.ru_maxrss) / 1024.0);
    line.Set("rssMb", CurrentRssMb());
    // These members are missing when no frame was drawn, and expecting one of them then fails as
    // not found. The time is a mean, while the three counts are the highest of any drawn frame.
    if (!drawMs.empty()) {
        double drawSum = 0;
        for (double ms : drawMs)
            drawSum += ms;
        line.Set("drawMs", drawSum / static_cast<double>(drawMs.size()));
        line.Set("drawCalls", maxDrawCalls);
        line.Set("canvasDraws", maxCanvasDraws);
        line.Set("triangles", maxTriangles);
    }
    std::printf("%s\n", line.ToJson(0).c_str());
    std::fflush(stdout);
    // Kept before the figures are cleared, since StatsValue answers from this line and not from
    // the running figures.
    lastStats = line;
    ClearStats();
}

std::string PlayRunner::StatsValue(const std::string& path) const
{
    // "stats.stepMs.p99": members of the last printed line, one name at a time.
    const Engine::Value* value = &lastStats;
    // Skips the 6 characters of "stats.". For "stats.stepMs.p99" the first pass takes "stepMs"
    // from 6 to 12, the second takes "p99" from 13 to the end at 16, and from becomes 17, which
    // ends the loop.
    std::size_t from = 6;
    while (from <= path.size()) {
        const std::size_t dot = std::min(path.find('.', from), path.size());
        // Going further into something that is not an object gives null, and so the same error as
        // an unknown name.
        value = value->IsObject() ? value->Find(path.substr(from, dot - from)) : nullptr;
        if (!value)
            throw std::runtime_error("the last stats line has no " + path.substr(6));
        from = dot + 1;
    }
    return value->ToJson(0);
}

// Clears everything StepFrame gathers in one go, so that the lists keep matching frame for frame.
// A new figure recorded there needs its reset here.
void PlayRunner::ClearStats()
{
    stepMs.clear();
    systems.clear();
    drawMs.clear();
    allocations.clear();
    maxDrawCalls = 0;
    maxCanvasDraws = 0;
    maxTriangles = 0;
}
