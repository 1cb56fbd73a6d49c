#pragma once

#include "Engine/Core/Event.h"

/// The cat's sleep. This holds the notice the advert pacing follows.
class PlayerSleepController {
public:
    /// The cat has woken up and stands again.
    static inline Engine::Event<> awakeEndEvent;
};
