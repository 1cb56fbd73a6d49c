#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

#include "Engine/Device/MainThreadQueue.h"
#include "Engine/Services/Services.h"

/// A clean queue and a fresh services folder; Frame() stands for one frame's first stage.
class ServiceFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The game is running: the first frame's start callbacks are behind us.
        Engine::MainThreadQueue::Reset();
        Engine::MainThreadQueue::MarkStarted();
        folder = ::testing::TempDir() + "services-" + std::to_string(::getpid());
        std::filesystem::remove_all(folder);
    }
    void TearDown() override { Engine::Services::Shutdown(); }

    void Install(Engine::ServiceMode mode, std::string configPath = {})
    {
        Engine::Services::Install({mode, folder, std::move(configPath), {}, {}});
    }

    void Frame(double realSeconds = 1.0 / 60) { Engine::Services::Update(realSeconds); }
    void Frames(int count, double realSeconds = 1.0 / 60)
    {
        for (int i = 0; i < count; ++i)
            Frame(realSeconds);
    }

    std::string folder;
};
