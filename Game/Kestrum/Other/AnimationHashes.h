#pragma once

#include <string_view>

namespace Kestrum {

/// The animation system's hashes of the state names and tags the game compares with an animator's
/// current or next state.
class AnimationHashes {
public:
    struct AnimationHash {
        explicit AnimationHash(std::string_view name);
        int Value = 0;
    };

    AnimationHashes() = delete;

    static const AnimationHash idle;
    static const AnimationHash extraIdle;
    static const AnimationHash eat;
    static const AnimationHash drink;
    static const AnimationHash meetingPlayer;
    static const AnimationHash takeDamage;
    static const AnimationHash eatEnter;
    static const AnimationHash eatCycle;
    static const AnimationHash eatExit;
    static const AnimationHash drinkEnter;
    static const AnimationHash drinkCycle;
    static const AnimationHash drinkExit;
    static const AnimationHash sleep;
};

} // namespace Kestrum
