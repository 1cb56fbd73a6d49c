#pragma once

#include "Engine/Core/TypeBuilder.h"

/// What a pickable world object is; needs and records name it by its enumerator name.
enum class ItemId {
    None = 0,
    Apple = 1,
    Egg = 2,
    GoodMushroom = 3,
    Enemy = 4,
    BadMushroom = 5,
};

inline void DescribeItemId()
{
    Engine::DescribeEnum<ItemId>("ItemId",
        {{ItemId::None, "None"}, {ItemId::Apple, "Apple"}, {ItemId::Egg, "Egg"}, {ItemId::GoodMushroom, "GoodMushroom"},
            {ItemId::Enemy, "Enemy"}, {ItemId::BadMushroom, "BadMushroom"}});
}
