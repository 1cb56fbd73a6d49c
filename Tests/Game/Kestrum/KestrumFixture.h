#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/Clock.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/TypeInfo.h"
#include "Engine/Core/ValueCodec.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/World.h"

/// A world on a simulated clock running frames of a sixtieth of a second, with the errors the
/// log received.
struct KestrumFixture {
    Engine::SimulatedClock clock;
    Engine::World world {clock};
    std::vector<std::string> errors;
    int sink = Engine::Log::AddSink([this](const Engine::LogEntry& entry) {
        if (entry.type == Engine::LogType::Exception || entry.type == Engine::LogType::Error)
            errors.emplace_back(entry.message);
    });

    KestrumFixture() { Engine::Log::SetConsoleOutput(false); }
    ~KestrumFixture() { Engine::Log::RemoveSink(sink); }

    void Frames(int count, double seconds = 1.0 / 60.0)
    {
        for (int i = 0; i < count; ++i) {
            clock.Advance(seconds);
            world.RunFrame();
        }
    }
};

/// Writes a configured field the way content loading does.
template<class C, class V> void SetField(C& component, std::string_view name, const V& value)
{
    void* declaring = nullptr;
    const Engine::FieldInfo* field = component.Type()->FindField(name, &component, &declaring);
    ASSERT_NE(field, nullptr) << name;
    field->set(declaring, Engine::ValueCodec<V>::Write(value));
}
