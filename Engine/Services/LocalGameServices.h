#pragma once

#include <map>
#include <memory>

#include "Engine/Device/DataFolder.h"
#include "Engine/Services/GameServices.h"
#include "Engine/Services/ServiceMode.h"

namespace Engine {

/// A local profile: signs in at once and keeps achievements, scores ("profile.json") and the
/// saved-game slots ("slot-<name>.bin") in a folder of its own. Offline, nobody can sign in;
/// failing, every request fails.
class LocalGameServices final : public GameServices {
public:
    LocalGameServices(ServiceMode mode, std::string folder);

    bool IsAuthenticated() const override { return signedIn; }
    void Authenticate(Done done) override;
    void ReportProgress(const std::string& achievementId, double progress, Done done) override;
    void ReportScore(std::int64_t score, const std::string& boardId, Done done) override;
    void ShowAchievements() override;
    void CloseAchievements() override { screenOpen = false; }
    bool IsAchievementsScreenOpen() const override { return screenOpen; }
    std::vector<Achievement> Achievements() const override;
    void OpenSlot(const std::string& name, ConflictStrategy strategy, SlotDone done) override;
    void ReadSlot(const SavedGame& game, ReadDone done) override;
    void CommitSlot(
        const SavedGame& game, const SavedGameUpdate& update, std::vector<std::uint8_t> bytes, SlotDone done) override;
    void DeleteSlot(const SavedGame& game, DeleteDone done) override;

    /// The best score reported for a board, 0 when none.
    std::int64_t BestScore(const std::string& boardId) const;
    /// Slot names: letters, digits, '.', '_' and '-', at most 100 of them.
    static bool IsSlotName(const std::string& name);

private:
    /// Success, or the reason a slot request cannot go ahead.
    SavedGameStatus Admit(const std::string& slotName) const;
    void LoadProfile();
    bool SaveProfile();
    static std::string SlotFile(const std::string& name) { return "slot-" + name + ".bin"; }

    ServiceMode mode;
    DataFolder folder;
    std::shared_ptr<int> alive = std::make_shared<int>(); ///< Answers still queued check it.
    bool signedIn = false;
    bool screenOpen = false;
    std::map<std::string, double> progress;   ///< Percent per achievement id.
    std::map<std::string, std::int64_t> best; ///< Best score per board id.
};

} // namespace Engine
