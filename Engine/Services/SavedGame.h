#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Engine {

/// Result of a saved-game request.
enum class SavedGameStatus {
    Success,
    AuthenticationError, ///< Nobody is signed in.
    BadInputError,       ///< An invalid slot name, or a slot that is not open.
    TimeoutError,
    InternalError, ///< The store failed.
};

/// The status's name, as messages print it.
std::string_view ToString(SavedGameStatus status);

/// Which copy wins when a slot has two.
enum class ConflictStrategy {
    LongestPlayTime, ///< The copy with the longest play time.
    StoredCopy,      ///< The copy already stored in the slot.
};

/// A slot's metadata; what a read or commit refers to.
struct SavedGame {
    std::string name;
    bool isOpen = false;
    double playedSeconds = 0;
    std::string description;
};

/// Changes a commit makes to the metadata; empty fields leave it as it is.
struct SavedGameUpdate {
    std::optional<std::string> description;
    std::optional<double> playedSeconds;
};

} // namespace Engine
