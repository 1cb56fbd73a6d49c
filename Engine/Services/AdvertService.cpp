/*
 * Gives each advert outcome and error a fixed upper-case text. The views point at string literals,
 * so they stay valid for the whole run.
 */
#include "Engine/Services/AdvertService.h"

namespace Engine {

std::string_view ToString(AdvertCompletion completion)
{
    switch (completion) {
    case AdvertCompletion::Skipped:
        return "SKIPPED";
    case AdvertCompletion::Completed:
        return "COMPLETED";
    case AdvertCompletion::Unknown:
        return "UNKNOWN";
    }
    // Reached only by a value outside the enumerators, such as one cast from an integer.
    return "UNKNOWN";
}

std::string_view ToString(AdvertError error)
{
    switch (error) {
    case AdvertError::NotInitialized:
        return "NOT_INITIALIZED";
    case AdvertError::NoConnection:
        return "NO_CONNECTION";
    case AdvertError::NoFill:
        return "NO_FILL";
    case AdvertError::NotReady:
        return "NOT_READY";
    case AdvertError::AlreadyShowing:
        return "ALREADY_SHOWING";
    case AdvertError::Internal:
        return "INTERNAL_ERROR";
    }
    return "INTERNAL_ERROR";
}

} // namespace Engine
