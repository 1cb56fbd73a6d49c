#pragma once

#include <string_view>

namespace Kestrum {

/// The animator hashes of the state tags and short state names that the characters test.
class AnimationHashes {
public:
    /// One hashed name.
    class AnimationHash {
    public:
        explicit AnimationHash(std::string_view name);

        int Value() const { return value; }
        void SetValue(int newValue) { value = newValue; }

    private:
        int value = 0;
    };

    AnimationHashes() = delete;

    // State tags; idle is also compared with the short state name.
    static inline AnimationHash idle {"Idle"};
    static inline AnimationHash extraIdle {"ExtraIdle"};
    static inline AnimationHash eat {"Eat"};
    static inline AnimationHash drink {"Drink"};
    static inline AnimationHash meetingPlayer {"MeetingPlayer"};
    /// The tag of the current or next state on any layer.
    static inline AnimationHash takeDamage {"TakeDamage"};
    // Short state names.
    static inline AnimationHash eatEnter {"EatEnter"};
    static inline AnimationHash eatCycle {"EatCycle"};
    static inline AnimationHash eatExit {"EatExit"};
    static inline AnimationHash drinkEnter {"DrinkEnter"};
    static inline AnimationHash drinkCycle {"DrinkCycle"};
    static inline AnimationHash drinkExit {"DrinkExit"};
    static inline AnimationHash sleep {"Sleep"};
};

} // namespace Kestrum
