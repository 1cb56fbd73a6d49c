/*
 * Turns a saved-game status into fixed text; the views point at string literals, so they stay
 * valid for the whole run.
 */
#include "Engine/Services/SavedGame.h"

namespace Engine {

std::string_view ToString(SavedGameStatus status)
{
    switch (status) {
    case SavedGameStatus::Success:
        return "Success";
    case SavedGameStatus::AuthenticationError:
        return "AuthenticationError";
    case SavedGameStatus::BadInputError:
        return "BadInputError";
    case SavedGameStatus::TimeoutError:
        return "TimeoutError";
    case SavedGameStatus::InternalError:
        return "InternalError";
    }
    // Reached only by a value outside the named enumerators.
    return "InternalError";
}

} // namespace Engine
