#pragma once

#include "Engine/Core/TypeBuilder.h"

/// A farm resident's gift to the cat. Each resident gives one: the Farmer BootsWalkers, the Pig
/// Acorn and the Goat Milk.
class SuperBonus {
public:
    enum class Id {
        BootsWalkers = 0,
        Acorn = 1,
        Milk = 2,
    };

    static void DescribeId()
    {
        Engine::DescribeEnum<Id>(
            "SuperBonus.Id", {{Id::BootsWalkers, "BootsWalkers"}, {Id::Acorn, "Acorn"}, {Id::Milk, "Milk"}});
    }
};
