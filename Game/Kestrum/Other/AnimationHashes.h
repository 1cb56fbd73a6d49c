#pragma once

#include <string_view>

namespace Kestrum {

/// The animator state names and tags the game compares by hash.
class AnimationHashes {
public:
    AnimationHashes() = delete;

    class AnimationHash {
    public:
        explicit AnimationHash(std::string_view name);
        int Value;
    };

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
