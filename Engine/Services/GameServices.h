#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "Engine/Services/SavedGame.h"

namespace Engine {

/// Sign-in, achievements, scores and the saved-game slots. Every request answers exactly once,
/// on the main thread, in a later frame, also when it fails.
class GameServices {
public:
    using Done = std::function<void(bool success)>;
    using SlotDone = std::function<void(SavedGameStatus status, const SavedGame& game)>;
    using ReadDone = std::function<void(SavedGameStatus status, const std::vector<std::uint8_t>& bytes)>;
    using DeleteDone = std::function<void(SavedGameStatus status)>;

    /// An achievement as the achievements screen lists it.
    struct Achievement {
        std::string id;
        double progress = 0; ///< Percent, 100 when unlocked.
    };

    virtual ~GameServices() = default;

    virtual bool IsAuthenticated() const = 0;
    virtual void Authenticate(Done done) = 0;

    /// Progress in percent; progress never goes back.
    virtual void ReportProgress(const std::string& achievementId, double progress, Done done) = 0;
    /// Keeps the best (highest) score per board.
    virtual void ReportScore(std::int64_t score, const std::string& boardId, Done done) = 0;

    /// Opens the achievements screen over the game while signed in.
    virtual void ShowAchievements() = 0;
    virtual void CloseAchievements() = 0;
    virtual bool IsAchievementsScreenOpen() const = 0;
    /// The achievements reported so far, by id.
    virtual std::vector<Achievement> Achievements() const = 0;

    /// Opens a slot by name, made empty when new; the answer's game is open for a read or commit.
    virtual void OpenSlot(const std::string& name, ConflictStrategy strategy, SlotDone done) = 0;
    /// A new slot reads as no bytes.
    virtual void ReadSlot(const SavedGame& game, ReadDone done) = 0;
    /// Writes the slot's bytes and closes it; open it again for the next commit.
    virtual void CommitSlot(
        const SavedGame& game, const SavedGameUpdate& update, std::vector<std::uint8_t> bytes, SlotDone done)
        = 0;
    virtual void DeleteSlot(const SavedGame& game, DeleteDone done = {}) = 0;
};

} // namespace Engine
