#pragma once

#include <cstdio>
#include <string>
#include <string_view>

namespace WorldPanelText {

/// A number as players read it: at most 7 significant digits and no trailing zeros, so a bonus of
/// 30 / 100 × 100 in single precision still reads "30".
inline std::string ShortNumber(float value)
{
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.7g", static_cast<double>(value));
    return buffer;
}

/// Whether a need names a kind of item (a food need) rather than an archetype to hunt.
inline bool IsItemName(std::string_view need)
{
    return need == "Apple" || need == "Egg" || need == "GoodMushroom" || need == "BadMushroom";
}

} // namespace WorldPanelText
