#pragma once

#include <string>
#include <vector>

#include "Engine/Scene/Behaviour.h"

/// Lets a play script change an animator's integer parameter and read which state it is in.
class FixtureAnimatorDriver final : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeBuilder<FixtureAnimatorDriver>& type);

    void SetValue(int value);
    /// The first of `states` that the base layer is in, or "".
    std::string CurrentState() const;
    bool InTransition() const;

private:
    std::string parameter;           ///< The animator's integer parameter to set.
    std::vector<std::string> states; ///< State names to report.
};
