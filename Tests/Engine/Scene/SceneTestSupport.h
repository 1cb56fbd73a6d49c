/*
 * Gives scene tests a private world, a clock they move by hand and behaviours to watch. A test
 * creates a SceneFixture first, then objects, and calls Frames() to let time pass. Recorder writes
 * its callbacks into the one Journal() shared by the program, so entries stay there until a test
 * takes them out.
 */
#pragma once

#include <string>
#include <vector>

#include "Engine/Core/Clock.h"
#include "Engine/Core/Log.h"
#include "Engine/Scene/Behaviour.h"
#include "Engine/Scene/Object.h"
#include "Engine/Scene/World.h"

/// A world on a simulated clock that runs frames of a sixtieth of a second, and a journal that
/// behaviours write their callbacks into.
struct SceneFixture {
    // Declared before world, which is constructed from it; members are built in the order of
    // declaration and destroyed in reverse.
    Engine::SimulatedClock clock;
    Engine::World world {clock};
    std::vector<std::string> exceptions;
    // The lambda holds this pointer, so the destructor has to remove the sink. It does so before
    // the world is destroyed, and messages logged during that teardown are not collected.
    int sink = Engine::Log::AddSink([this](const Engine::LogEntry& entry) {
        if (entry.type == Engine::LogType::Exception || entry.type == Engine::LogType::Error)
            exceptions.emplace_back(entry.message);
    });

    SceneFixture() { Engine::Log::SetConsoleOutput(false); }
    ~SceneFixture() { Engine::Log::RemoveSink(sink); }

    void Frames(int count, double seconds = 1.0 / 60.0)
    {
        for (int i = 0; i < count; ++i) {
            // Time moves first, so the frame that follows already sees it.
            clock.Advance(seconds);
            world.RunFrame();
        }
    }
};

inline std::vector<std::string>& Journal()
{
    static std::vector<std::string> journal;
    return journal;
}

/// Writes "<object>.<callback>" for every callback.
class Recorder : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeBuilder<Recorder>& type) { type.Field("label", &Recorder::label); }

    std::string label;
    int frames = 0;

protected:
    // Picks the label at the moment of the call: entries written before a label is set carry the
    // object's name.
    void Note(const char* what) { Journal().push_back((label.empty() ? Name() : label) + "." + what); }
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnBegin() override { Note("begin"); }
    void OnFrame() override
    {
        ++frames;
        Note("frame");
    }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnApplicationQuit() override { Note("quit"); }
    void OnApplicationPause(bool paused) override { Note(paused ? "pause" : "resume"); }
};

/// Holds references, for copying and content tests.
class Holder : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeBuilder<Holder>& type)
    {
        type.Field("target", &Holder::target);
        type.Field("recorder", &Holder::recorder);
        type.Field("count", &Holder::count);
    }
    Engine::Ref<Engine::Object> target;
    Engine::Ref<Recorder> recorder;
    int count = 0;
};
