#pragma once

#include <deque>

#include "Engine/Core/Event.h"
#include "Engine/Core/ValueCodec.h"
#include "Game/System/Managers/ManagerBase.h"

/// The developer mode: cheats are active while they are allowed and the mode is Development.
class DebugManager final : public ManagerBase<DebugManager> {
public:
    enum class Mode {
        Development = 0,
        PublicTest = 1,
        Release = 2,
    };

    /// Coins gained at a moment, for a display of the coins acquired over time.
    struct CoinsAcquisition {
        int amount = 0;
        float time = 0;

        bool operator==(const CoinsAcquisition&) const = default;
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
    std::deque<CoinsAcquisition> CoinsAcquiredByTime;

protected:
    void OnInit() override { }

private:
    Mode debugState = Mode::Development;
    float coinsCountTime = 10;
    int devModeClickCount = 10;
    float devModeClickTime = 10;
};

/// Stored as a pair (amount, time), the form the save file keeps for it.
template<> struct Engine::ValueCodec<DebugManager::CoinsAcquisition> {
    static const ValueType& Type() { return ValueCodec<std::pair<int, float>>::Type(); }
    static Value Write(const DebugManager::CoinsAcquisition& value)
    {
        return ValueCodec<std::pair<int, float>>::Write({value.amount, value.time});
    }
    static void Read(const Value& value, DebugManager::CoinsAcquisition& out)
    {
        std::pair<int, float> pair {out.amount, out.time};
        ValueCodec<std::pair<int, float>>::Read(value, pair);
        out = {pair.first, pair.second};
    }
};
