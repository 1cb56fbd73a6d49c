#pragma once

#include <string_view>

namespace Engine {

/// What a layer reports of its current or next state. Hashes are AnimatorHash of the short name,
/// the full path ("Base Layer.Attack") and the tag; all are 0 for "no state" (the next state
/// outside a cross-fade), which matches no name.
struct AnimatorStateInfo {
    int shortNameHash = 0;
    int fullPathHash = 0;
    int tagHash = 0;
    /// Seconds of one cycle of the state's motion at speed 1 (0 for a state without motion).
    float length = 0;
    float speed = 1;           ///< The state's own speed.
    float speedMultiplier = 1; ///< The value of its speed parameter, 1 without one.
    /// Cycles played since the state began (it grows past 1, looping or not).
    float normalizedTime = 0;
    bool loop = false;
    bool valid = false; ///< false for "no state".

    /// The short name or the full path is name.
    bool IsName(std::string_view name) const;
    bool IsTag(std::string_view tag) const;
};

} // namespace Engine
