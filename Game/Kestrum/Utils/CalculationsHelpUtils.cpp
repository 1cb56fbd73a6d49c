/*
 * Two stateless formulas for tuning values, one scaling by a ratio and one adding a bonus by
 * level.
 */
#include "Game/Kestrum/Utils/CalculationsHelpUtils.h"

#include "Engine/Core/Log.h"

namespace Kestrum {

float CalculationsHelpUtils::CalculateProp(float x2, float y1, float y2)
{
    if (y2 == 0)
        Engine::Log::Error("Деление на 0");
    return y1 / y2 * x2;
}

float CalculationsHelpUtils::CalculcatePBF(float value, float pbf, int level)
{
    if (level < 2)
        return value;
    // Value 200, pbf 5 and level 4 give 200 + 2 * 15 = 230.
    return value + (value / 100) * (static_cast<float>(level - 1) * pbf);
}

} // namespace Kestrum
