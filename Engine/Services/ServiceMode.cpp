/*
 * Converts service modes to and from their option text, with the same three spellings in both
 * directions.
 */
#include "Engine/Services/ServiceMode.h"

namespace Engine {

std::optional<ServiceMode> ParseServiceMode(std::string_view text)
{
    if (text == "local")
        return ServiceMode::Local;
    if (text == "offline")
        return ServiceMode::Offline;
    if (text == "failing")
        return ServiceMode::Failing;
    // Matching is exact, so "Local" or an empty text gives no mode.
    return std::nullopt;
}

std::string_view ToString(ServiceMode mode)
{
    switch (mode) {
    case ServiceMode::Local:
        return "local";
    case ServiceMode::Offline:
        return "offline";
    case ServiceMode::Failing:
        return "failing";
    }
    return "local";
}

} // namespace Engine
