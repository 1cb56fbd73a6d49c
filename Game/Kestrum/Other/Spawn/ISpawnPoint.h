#pragma once

#include "Engine/Math/Vector3.h"

namespace Kestrum::Spawn {

/// A fixed place where a spawner can put one object.
class ISpawnPoint {
public:
    virtual ~ISpawnPoint() = default;
    virtual Engine::Vector3 GetPosition() const = 0;
    /// An object occupies the point now.
    virtual bool IsBusy() const = 0;
    /// Seconds of game time the point recorded; 0 while nothing was recorded.
    virtual float FreeTime() const = 0;
};

} // namespace Kestrum::Spawn
