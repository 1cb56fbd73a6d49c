/*
 * Sends messages through the log and compares what a sink receives, then checks how enumeration
 * values turn into text. Sinks are called with an entry for each message and stay registered until
 * removed by the number AddSink returned. Enumerations print as numbers until they are described,
 * and the description is shared by the whole process.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Core/Error.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/TypeBuilder.h"

namespace {
// Holds its own copies of the strings, so the records stay valid after the sink call that
// delivered the entry has returned.
struct Captured {
    Engine::LogType type;
    std::string message;
    std::string trace;
};

enum class Weather {
    Sunny,
    Rainy
};

// Gives the null handle a named type, so that the test can look for that name in the error
// message.
class Kettle : public Engine::Handled { };
} // namespace

TEST(Log, SinksSeeEveryLevelAndExceptionsCarryTheirTrace)
{
    Engine::Log::SetConsoleOutput(false);
    std::vector<Captured> seen;
    const int sink = Engine::Log::AddSink([&seen](const Engine::LogEntry& entry) {
        seen.push_back({entry.type, std::string(entry.message), std::string(entry.stackTrace)});
    });
    Engine::Log::Info("plain {braces} stay");
    Engine::Log::Warning("{} cats", 3);
    Engine::Log::Error("Деление на {0}", 0);
    // A null handle's error names the type it wanted.
    Engine::Ref<Kettle> none;
    try {
        static_cast<void>(*none);
    } catch (const std::exception& error) {
        Engine::Log::Exception(error);
    }
    Engine::Log::RemoveSink(sink);
    // Logged after the sink is gone, so the count below stays at 4: information, warning, error
    // and exception.
    Engine::Log::Info("not seen");

    ASSERT_EQ(seen.size(), 4u);
    EXPECT_EQ(seen[0].type, Engine::LogType::Log);
    EXPECT_EQ(seen[0].message, "plain {braces} stay");
    EXPECT_EQ(seen[1].message, "3 cats");
    EXPECT_EQ(seen[2].type, Engine::LogType::Error);
    EXPECT_EQ(seen[2].message, "Деление на 0");
    EXPECT_EQ(seen[3].type, Engine::LogType::Exception);
    EXPECT_NE(seen[3].message.find("NullReferenceError"), std::string::npos) << seen[3].message;
    EXPECT_NE(seen[3].message.find("Kettle"), std::string::npos) << seen[3].message;
    EXPECT_FALSE(seen[3].trace.empty());
}

TEST(Log, EnumerationsFormatByTheirNames)
{
    // This has to come before DescribeEnum. Without a description Rainy prints as its underlying
    // value, 1, and once described it prints by name from then on.
    EXPECT_EQ(Engine::Format("{}", Weather::Rainy), "1");
    Engine::DescribeEnum<Weather>("Weather", {{Weather::Sunny, "Sunny"}, {Weather::Rainy, "Rainy"}});
    EXPECT_EQ(Engine::Format("{}", Weather::Rainy), "Rainy");
    EXPECT_EQ(Engine::TypeOf<Weather>().Kind(), Engine::TypeKind::Enum);
    EXPECT_EQ(Engine::TypeRegistry::Find("Weather"), &Engine::TypeOf<Weather>());
}
