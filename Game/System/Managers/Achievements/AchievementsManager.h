#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Game/System/Managers/Achievements/AchievementId.h"
#include "Game/System/Managers/ManagerBase.h"

/// The forty achievements: which the player has received, the counters behind the progressive
/// ones, whether each is earned, and the reports to the game-services platform.
class AchievementsManager final : public ManagerBase<AchievementsManager> {
public:
    static constexpr double ACHIEVEMENT_MAX_PROGRESS = 100.0;
    static constexpr double MAX_PROGRESS = 100.0;

    /// One configured achievement; param is its threshold.
    struct Achievement {
        static void Describe(Engine::TypeBuilder<Achievement>& type);

        AchievementId achievementId = AchievementId::None;
        std::string platformName; ///< The achievement's identifier on the platform.
        int param = 0;
    };

    struct AchievementState {
        static void Describe(Engine::TypeBuilder<AchievementState>& type);

        AchievementState() = default;
        AchievementState(AchievementId achievementId_, bool isReceived_)
            : achievementId(achievementId_)
            , isReceived(isReceived_)
        {
        }

        AchievementId achievementId = AchievementId::None;
        bool isReceived = false;
    };

    struct MiniBossArchetypeKilled {
        static void Describe(Engine::TypeBuilder<MiniBossArchetypeKilled>& type);

        std::string archetypeName;
        bool isKilled = false;
    };

    static void Describe(Engine::TypeBuilder<AchievementsManager>& type);

    /// Checks the listed achievements in order; throws for an id it cannot check.
    void TryGetAchievements(const std::vector<AchievementId>& achievementsId);
    /// Every state whose id is listed is received (true when none matches).
    bool IsAllAchievementsReceived(const std::vector<AchievementId>& achievementIds) const;
    bool CheckAchievementIsCompleated(AchievementId achievementId, int value) const;
    int GetAchievementParam(AchievementId achievementId) const;
    void ReportAchievement(const Achievement& achievement);
    /// Grants at full progress (and at once for a param of 0 or less), else reports the progress.
    void ReportProgressableAchievement(const Achievement& achievement, int currentValue);
    void ReportServiceAchievement(const Achievement& achievement, double progress);
    static bool IsUserAuthenticated();
    int PlayerLevel() const;
    std::vector<std::shared_ptr<MiniBossArchetypeKilled>>& MiniBossArchetypesKilled()
    {
        return miniBossArchetypesKilled;
    }
    /// Checks every achievement.
    void VerifyAchievements();
    /// Appends a state for every configured achievement that has none.
    void CollectAchievementStates();
    /// Reports every received achievement again, at full progress.
    void TryGetAllReceivedAchievements();
    /// After each successful sign-in: reports what was received while signed out.
    void OnAuthenticate();
    void OnLoadEnd();
    void OnBuySkin();

    std::vector<std::shared_ptr<AchievementState>> achievementStates;

    std::uint8_t ValueToGoldenFeverAchievement = 0; ///< Coins gained, not rewarded, since the last sleep.
    int ValueToSpenderAchievement = 0;              ///< Coins spent in all.
    std::uint8_t ValueToInvisibleAchievement = 0;
    std::uint8_t ValueToPowerSharingAchievement = 0;
    std::uint8_t ValueToNoMoreWebAchievement = 0;
    std::uint8_t ValueToThievesAwayAchievement = 0;
    std::uint8_t ValueToOutwittedTrickAchievement = 0;
    std::uint8_t ValueToAppleFromAppleTreeAchievement = 0;
    std::uint8_t ValueToCoCoCoAchievement = 0;
    std::uint8_t ValueToMushroomerAchievement = 0;
    std::uint8_t ValueToFullBellyAchievement = 0;
    std::uint8_t ValueToCollectorAchievement = 0;
    std::uint8_t ValueToUnquenchableThirstAchievement = 0;
    std::uint8_t ValueToEmployeeOfTheMonthAchievement = 0;
    float ValueToCrossAchievement = 0; ///< Horizontal distance walked, in cat lengths.
    int ValueToSkipjackAchievement = 0;
    bool IsMouseBossKilled = false;
    bool IsBoarBossKilled = false;
    bool IsTwoNotProblemAchievementCompleated = false;
    bool IsBadMushroomEated = false;

protected:
    void OnInit() override;

private:
    const Achievement* FindAchievement(AchievementId id) const;
    std::shared_ptr<AchievementState> FindState(AchievementId id) const;
    /// Applies the id's rule: grants a condition or threshold that holds, reports a progress.
    void CheckAchievement(const Achievement& achievement);
    bool SkinOwned(int skinId) const;

    std::vector<Achievement> achievements;
    std::vector<std::shared_ptr<MiniBossArchetypeKilled>> miniBossArchetypesKilled;
};
