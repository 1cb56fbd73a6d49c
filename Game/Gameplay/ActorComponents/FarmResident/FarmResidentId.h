#pragma once

#include "Engine/Core/TypeBuilder.h"

/// The three farm residents; saved by name in their records.
enum class FarmResidentId {
    None = 0,
    Farmer = 1,
    Goat = 2,
    Pig = 3,
};

inline void DescribeFarmResidentId()
{
    Engine::DescribeEnum<FarmResidentId>("FarmResidentId",
        {{FarmResidentId::None, "None"}, {FarmResidentId::Farmer, "Farmer"}, {FarmResidentId::Goat, "Goat"},
            {FarmResidentId::Pig, "Pig"}});
}
