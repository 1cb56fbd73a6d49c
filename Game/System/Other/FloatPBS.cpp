/*
 * Computes a level-scaled number by simple, not compound, growth.
 */
#include "Game/System/Other/FloatPBS.h"
#include "Game/Kestrum/Attributes/PostfixAttribute.h"

void FloatPBS::Describe(Engine::TypeBuilder<FloatPBS>& type)
{
    type.Field("baseValue", &FloatPBS::baseValue);
    type.Field("incPercent", &FloatPBS::incPercent, PostfixAttribute {PostfixAttribute::Id::Percents});
}

float FloatPBS::GetValue(int level, int startLevel) const
{
    // Base 50 with 10 percent, three levels above the start, gives 50 + 0.5 * 10 * 3 = 65.
    return baseValue + (baseValue / 100.0f) * incPercent * static_cast<float>(level - startLevel);
}
