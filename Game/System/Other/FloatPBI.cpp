#include "Game/System/Other/FloatPBI.h"

#include <cmath>

#include "Game/System/Managers/Managers.h"

void FloatPBI::Describe(Engine::TypeBuilder<FloatPBI>& type)
{
    type.Field("minimum", &FloatPBI::minimum);
    type.Field("maximum", &FloatPBI::maximum);
}

int FloatPBI::LimitLevel()
{
    const Engine::Ref<Managers> host = Managers::Instance();
    return host ? host->PBILimitLevel() : 0;
}

float FloatPBI::GetValue(int level, int startLevel) const
{
    return Calculate(level, LimitLevel(), minimum, maximum, startLevel);
}

float FloatPBI::Calculate(int level, int limitLevel, float minimum, float maximum, int startLevel)
{
    // With the limit at the start level and the player there too, the fraction would be 0 / 0: the
    // value is the minimum, as it is for the stepped kind.
    if (level == startLevel)
        return minimum;
    float part = static_cast<float>(level - startLevel) / static_cast<float>(limitLevel - startLevel);
    if (part < 0)
        part = 0;
    else if (part > 1)
        part = 1;
    return minimum + (maximum - minimum) * part;
}
