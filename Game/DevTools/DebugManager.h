#pragma once

#include <deque>
#include <utility>

#include "Engine/Core/Event.h"
#include "Game/System/Managers/ManagerBase.h"

/// The developer mode: cheats are active while they are allowed and the mode is Development.
class DebugManager final : public ManagerBase<DebugManager> {
public:
    enum class Mode {
        Development = 0,
        PublicTest = 1,
        Release = 2,
    };

    /// Raised with the manager after every change of mode.
    static inline Engine::Event<DebugManager&> DebugModeChanged;

    static void Describe(Engine::TypeBuilder<DebugManager>& type);

    bool AreCheatsActive() const;
    Mode DebugMode() const { return debugState; }
    float CoinsCountTime() const { return coinsCountTime; }
    int DevModeClickCount() const { return devModeClickCount; }
    float DevModeClickTime() const { return devModeClickTime; }
    /// Stores a different mode and raises DebugModeChanged; the same mode changes nothing.
    void ChangeDebugState(Mode newMode);

    bool allowCheatsInBuild = false; ///< Written by the remote configuration.
    /// Part of the save; it stays empty.
    std::deque<std::pair<int, float>> CoinsAcquiredByTime;

protected:
    void OnInit() override { }

private:
    Mode debugState = Mode::Development;
    float coinsCountTime = 10;
    int devModeClickCount = 10;
    float devModeClickTime = 10;
};
