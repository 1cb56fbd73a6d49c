/*
 * Decides when achievements have been earned, remembers that in a saved state and reports it to
 * the platform's game service. A configured table pairs an id with a platform name and a
 * threshold, and a second list holds what has been received. A check runs from TryGetAchievements
 * through CheckAchievement, which reads other managers or the counters kept here, to one of the
 * report methods. States are collected before they are checked, and a received one is not taken
 * back. What is earned while signed out stays in the states and is sent after sign-in.
 */
#include "Game/System/Managers/Achievements/AchievementsManager.h"

#include <algorithm>

#include "Engine/Core/Error.h"
#include "Engine/Core/Format.h"
#include "Engine/Services/Services.h"
#include "Game/System/Managers/FamilyManager.h"
#include "Game/System/Managers/FarmResidentManager.h"
#include "Game/System/Managers/PlayerManager.h"
#include "Game/System/Managers/Save/SaveAttribute.h"
#include "Game/System/Managers/Save/SaveManager.h"
#include "Game/System/Managers/SkinManager.h"
#include "Game/System/Managers/VegetableManager.h"
#include "Game/System/SocialPlatformManager.h"

namespace {
using A = AchievementId;
using Skin = SkinManager::SkinId;
using Role = FamilyManager::FamilyMemberRole;
using Vegetable = VegetableManager::VegetableType;

// The achievements whose conditions read the owned skins; a purchase rechecks just these. A new
// skin condition has to be listed here as well, or buying a skin will not trigger its check.
const std::vector<AchievementId> skinGroup {
    A::RoyalBlood, A::YinYang, A::FasterThenSound, A::WhereIsTail, A::Arrival, A::WealthTalisman};

// Upper end of the id loop in VerifyAchievements. It has to name the highest enumerator, or the
// ones above it are left out of the full check.
constexpr int lastAchievement = static_cast<int>(A::Skipjack);

bool FamilyHasRole(Role role)
{
    for (const auto& member : FamilyManager::Instance()->family)
        if (member->role == role)
            return true;
    return false;
}

bool AnyPlanted(Vegetable type)
{
    for (const auto& bed : VegetableManager::Instance()->vegetablesData)
        if (bed->type == type && bed->isPlanted)
            return true;
    return false;
}

// True when there is at least one bed of this kind and none of them is empty. With three beet
// beds, two of them planted, the third ends the search with false.
bool AllOfKindPlanted(Vegetable type)
{
    bool any = false;
    for (const auto& bed : VegetableManager::Instance()->vegetablesData) {
        if (bed->type != type)
            continue;
        if (!bed->isPlanted)
            return false;
        any = true;
    }
    // Still false when no bed of the kind was found, so a kind that is absent does not count as
    // fully planted.
    return any;
}
} // namespace

void AchievementsManager::Achievement::Describe(Engine::TypeBuilder<Achievement>& type)
{
    DescribeAchievementId();
    type.Field("achievementId", &Achievement::achievementId);
    type.Field("platformName", &Achievement::platformName);
    type.Field("param", &Achievement::param);
}

void AchievementsManager::AchievementState::Describe(Engine::TypeBuilder<AchievementState>& type)
{
    DescribeAchievementId();
    type.Field("achievementId", &AchievementState::achievementId);
    type.Field("isReceived", &AchievementState::isReceived);
}

void AchievementsManager::MiniBossArchetypeKilled::Describe(Engine::TypeBuilder<MiniBossArchetypeKilled>& type)
{
    type.Field("archetypeName", &MiniBossArchetypeKilled::archetypeName);
    type.Field("isKilled", &MiniBossArchetypeKilled::isKilled);
}

void AchievementsManager::Describe(Engine::TypeBuilder<AchievementsManager>& type)
{
    DescribeAchievementId();
    const SaveAttribute save;
    using M = AchievementsManager;
    // The table of thresholds is configuration and is not marked for saving; the states and
    // counters that follow it are the player's progress.
    type.Field("achievements", &M::achievements);
    type.Field("achievementStates", &M::achievementStates, save);
    type.Field("miniBossArchetypesKilled", &M::miniBossArchetypesKilled, save);
    type.Field("ValueToGoldenFeverAchievement", &M::ValueToGoldenFeverAchievement, save);
    type.Field("ValueToSpenderAchievement", &M::ValueToSpenderAchievement, save);
    type.Field("ValueToInvisibleAchievement", &M::ValueToInvisibleAchievement, save);
    type.Field("ValueToPowerSharingAchievement", &M::ValueToPowerSharingAchievement, save);
    type.Field("ValueToNoMoreWebAchievement", &M::ValueToNoMoreWebAchievement, save);
    type.Field("ValueToThievesAwayAchievement", &M::ValueToThievesAwayAchievement, save);
    type.Field("ValueToOutwittedTrickAchievement", &M::ValueToOutwittedTrickAchievement, save);
    type.Field("ValueToAppleFromAppleTreeAchievement", &M::ValueToAppleFromAppleTreeAchievement, save);
    type.Field("ValueToCoCoCoAchievement", &M::ValueToCoCoCoAchievement, save);
    type.Field("ValueToMushroomerAchievement", &M::ValueToMushroomerAchievement, save);
    type.Field("ValueToFullBellyAchievement", &M::ValueToFullBellyAchievement, save);
    type.Field("ValueToCollectorAchievement", &M::ValueToCollectorAchievement, save);
    type.Field("ValueToUnquenchableThirstAchievement", &M::ValueToUnquenchableThirstAchievement, save);
    type.Field("ValueToEmployeeOfTheMonthAchievement", &M::ValueToEmployeeOfTheMonthAchievement, save);
    type.Field("ValueToCrossAchievement", &M::ValueToCrossAchievement, save);
    type.Field("ValueToSkipjackAchievement", &M::ValueToSkipjackAchievement, save);
    type.Field("IsMouseBossKilled", &M::IsMouseBossKilled);
    type.Field("IsBoarBossKilled", &M::IsBoarBossKilled);
    type.Field("IsTwoNotProblemAchievementCompleated", &M::IsTwoNotProblemAchievementCompleated);
    type.Field("IsBadMushroomEated", &M::IsBadMushroomEated);
}

// Sets up the subscriptions and makes a first check. If the save is still to be loaded, OnLoadEnd
// repeats the collecting and checking with the loaded values.
void AchievementsManager::OnInit()
{
    SaveManager::LoadEndEvent.Add(this, &AchievementsManager::OnLoadEnd);
    // A list that already has entries while the save is not yet loaded is left alone here and
    // completed in OnLoadEnd.
    if (SaveManager::Instance()->IsDataLoaded() || achievementStates.empty())
        CollectAchievementStates();
    // A user who is already signed in gets the resend now; otherwise it waits for the sign-in
    // event.
    if (IsUserAuthenticated())
        TryGetAllReceivedAchievements();
    else
        SocialPlatformManager::authenticateEvent.Add(this, &AchievementsManager::OnAuthenticate);
    // Once the whole skin group has been received, purchases have nothing left to check, so the
    // event is not needed.
    if (!IsAllAchievementsReceived(skinGroup))
        SkinManager::buySkinEvent.Add(this, &AchievementsManager::OnBuySkin);
    VerifyAchievements();
}

// Sends what was received while signed out, since reports made without a sign-in are dropped.
void AchievementsManager::OnAuthenticate() { TryGetAllReceivedAchievements(); }

void AchievementsManager::OnLoadEnd()
{
    // A loaded list may come from before an achievement existed: fill it before checking.
    CollectAchievementStates();
    VerifyAchievements();
}

void AchievementsManager::OnBuySkin() { TryGetAchievements(skinGroup); }

// The pointer refers into the achievements vector and is valid just as long as that vector is not
// changed. Null means the id is not in the table.
const AchievementsManager::Achievement* AchievementsManager::FindAchievement(AchievementId id) const
{
    for (const Achievement& achievement : achievements)
        if (achievement.achievementId == id)
            return &achievement;
    return nullptr;
}

std::shared_ptr<AchievementsManager::AchievementState> AchievementsManager::FindState(AchievementId id) const
{
    for (const auto& state : achievementStates)
        if (state && state->achievementId == id)
            return state;
    return nullptr;
}

// Adds a state for table entries that have none and leaves existing ones untouched, so loaded
// received flags survive. Running it again adds nothing.
void AchievementsManager::CollectAchievementStates()
{
    for (const Achievement& achievement : achievements)
        if (!FindState(achievement.achievementId))
            achievementStates.push_back(std::make_shared<AchievementState>(achievement.achievementId, false));
}

void AchievementsManager::TryGetAllReceivedAchievements()
{
    // Walk a copy: a report may reach code that changes the list.
    const auto states = achievementStates;
    for (const auto& state : states) {
        if (!state || !state->isReceived)
            continue;
        // A received state whose id is no longer in the table is passed over here, whereas
        // TryGetAchievements throws for a missing entry.
        if (const Achievement* achievement = FindAchievement(state->achievementId))
            ReportServiceAchievement(*achievement, ACHIEVEMENT_MAX_PROGRESS);
    }
}

// Checks the whole enumeration, counting from 0 to the last id, which relies on the ids having no
// gaps. An id that is not yet received and is missing from the table makes the check throw, and
// the ids after it are then not checked.
void AchievementsManager::VerifyAchievements()
{
    std::vector<AchievementId> all;
    for (int id = 0; id <= lastAchievement; ++id)
        all.push_back(static_cast<AchievementId>(id));
    TryGetAchievements(all);
}

// Looks for an unreceived state among the given ids. States outside the list have no influence on
// the answer.
bool AchievementsManager::IsAllAchievementsReceived(const std::vector<AchievementId>& achievementIds) const
{
    for (const auto& state : achievementStates)
        if (state && !state->isReceived
            && std::find(achievementIds.begin(), achievementIds.end(), state->achievementId) != achievementIds.end())
            return false;
    return true;
}

bool AchievementsManager::CheckAchievementIsCompleated(AchievementId achievementId, int value) const
{
    return value == GetAchievementParam(achievementId);
}

// Throws for an id that is not in the table, so a caller cannot mistake a missing entry for a
// threshold of 0.
int AchievementsManager::GetAchievementParam(AchievementId achievementId) const
{
    const Achievement* achievement = FindAchievement(achievementId);
    if (!achievement)
        throw Engine::Error(Engine::Format("Achievement not found {0}", achievementId));
    return achievement->param;
}

bool AchievementsManager::IsUserAuthenticated()
{
    // The installed test comes first, so the game service is not touched when there is none.
    return Engine::Services::Installed() && Engine::Services::Game().IsAuthenticated();
}

int AchievementsManager::PlayerLevel() const { return PlayerManager::Instance()->level; }

// Does nothing without a signed-in user and keeps no queue. Full achievements can be resent from
// their states, and partial progress is worked out again from its counter at the next check.
void AchievementsManager::ReportServiceAchievement(const Achievement& achievement, double progress)
{
    if (IsUserAuthenticated())
        Engine::Services::Game().ReportProgress(achievement.platformName, progress, {});
}

void AchievementsManager::ReportAchievement(const Achievement& achievement)
{
    std::shared_ptr<AchievementState> state = FindState(achievement.achievementId);
    // The state is created on demand, so an achievement can be granted even if its state was never
    // collected.
    if (!state) {
        state = std::make_shared<AchievementState>(achievement.achievementId, false);
        achievementStates.push_back(state);
    }
    // Marked before the report goes out. If the report leads to another check, that check sees the
    // achievement as received and skips it; if nobody is signed in, the mark is what the later
    // resend goes by.
    state->isReceived = true;
    ReportServiceAchievement(achievement, ACHIEVEMENT_MAX_PROGRESS);
}

// Turns a count into a percentage of the threshold. With a param of 50, a count of 20 reports 40
// percent and leaves the state unreceived; a count that reaches MAX_PROGRESS grants the
// achievement in full.
void AchievementsManager::ReportProgressableAchievement(const Achievement& achievement, int currentValue)
{
    // A threshold of 0 or less is met by any count; dividing by it would report no number.
    if (achievement.param <= 0) {
        ReportAchievement(achievement);
        return;
    }
    // Converted to double before the multiplication, so a large count cannot overflow an int and
    // fractions are kept: 1 of 3 is about 33.3, not 33.
    const double progress = static_cast<double>(currentValue) * 100.0 / static_cast<double>(achievement.param);
    if (progress >= MAX_PROGRESS)
        ReportAchievement(achievement);
    else
        ReportServiceAchievement(achievement, progress);
}

// The common entry for checks. Calling it repeatedly is harmless to achievements already received,
// because they are skipped before their conditions are evaluated.
void AchievementsManager::TryGetAchievements(const std::vector<AchievementId>& achievementsId)
{
    for (AchievementId id : achievementsId) {
        // None is part of the full id range but has no condition, and CheckAchievement would throw
        // for it.
        if (id == A::None)
            continue;
        const auto state = FindState(id);
        if (state && state->isReceived)
            continue;
        const Achievement* achievement = FindAchievement(id);
        if (!achievement)
            throw Engine::Error(Engine::Format("Achievement not found {0}", id));
        CheckAchievement(*achievement);
    }
}

// An id that matches no skin counts as not owned.
bool AchievementsManager::SkinOwned(int skinId) const
{
    for (const auto& skin : SkinManager::Instance()->Skins())
        if (static_cast<int>(skin.id) == skinId && skin.isPurchased)
            return true;
    return false;
}

// Holds the condition of each achievement. Conditions that are simply met or not go through
// grantIf, which reports nothing until they hold; counted ones go through progress, which also
// sends partial percentages. Each condition returns from its case, so a new achievement needs a
// case here, a table entry and a name.
void AchievementsManager::CheckAchievement(const Achievement& achievement)
{
    const int param = achievement.param;
    const auto owned = [this](Skin skin) { return SkinOwned(static_cast<int>(skin)); };
    const auto grantIf = [this, &achievement](bool condition) {
        if (condition)
            ReportAchievement(achievement);
    };
    const auto progress = [this, &achievement](int value) { ReportProgressableAchievement(achievement, value); };
    switch (achievement.achievementId) {
    case A::Rich:
        return grantIf(PlayerManager::Instance()->CurCoins() >= param);
    case A::GoldenFever:
        return grantIf(ValueToGoldenFeverAchievement >= param);
    case A::Spender:
        return grantIf(ValueToSpenderAchievement >= param);
    // Counts purchased skins against a fixed 2 and does not read the param of the table.
    case A::RoyalBlood: {
        int count = 0;
        for (const auto& skin : SkinManager::Instance()->Skins())
            count += skin.isPurchased ? 1 : 0;
        return grantIf(count >= 2);
    }
    case A::YinYang:
        return grantIf(owned(Skin::Bombay) && owned(Skin::Burmilla));
    case A::FasterThenSound:
        return grantIf(owned(Skin::Abyssinian) && owned(Skin::Egyptian));
    case A::WhereIsTail:
        return grantIf(owned(Skin::Pixibob));
    case A::Arrival:
        return grantIf(owned(Skin::Alien));
    // Adds up the help given to all residents: 3, 4 and 0 make 7, which is 35 percent of a param
    // of 20.
    case A::FurryAssistant: {
        int sum = 0;
        for (const auto& resident : FarmResidentManager::Instance()->FarmResidentsData())
            sum += resident->helpProgressCurrent;
        return progress(sum);
    }
    // One permanent bonus is enough, while the next case needs the bonuses to be active at the
    // same time.
    case A::EndlessPower: {
        bool any = false;
        for (const auto& bonus : FarmResidentManager::Instance()->SuperBonusesData())
            any = any || bonus->IsPermanent();
        return grantIf(any);
    }
    case A::SuperCat: {
        bool all = true;
        for (const auto& bonus : FarmResidentManager::Instance()->SuperBonusesData())
            all = all && bonus->IsActive();
        return grantIf(all);
    }
    case A::OnceAndForever:
        return grantIf(FamilyManager::Instance()->HaveSpouse());
    // Either a child in its first stage or the family manager's own answer that there are children
    // will do.
    case A::FirstBorn:
        return grantIf(FamilyHasRole(Role::FirstStageChild) || FamilyManager::Instance()->HaveChilds());
    case A::Teenager:
        return grantIf(FamilyHasRole(Role::ThirdStageChild));
    case A::DangerousFlock: {
        const FamilyManager& family = *FamilyManager::Instance();
        return grantIf(static_cast<int>(family.Childs().size()) == family.MaxChilds());
    }
    // Three level achievements share one condition and differ just in the param of their table
    // entries.
    case A::FarmProtector:
    case A::GreatHundred:
    case A::MaximumLevel:
        return grantIf(PlayerLevel() >= param);
    // Needs one planted bed of each of the four kinds at the same time; the next case needs one
    // kind with its beds all planted.
    case A::VitaminSalad:
        return grantIf(AnyPlanted(Vegetable::Beet) && AnyPlanted(Vegetable::Carrot) && AnyPlanted(Vegetable::Pumpkin)
            && AnyPlanted(Vegetable::Turnip));
    case A::GreenField:
        return grantIf(AllOfKindPlanted(Vegetable::Beet) || AllOfKindPlanted(Vegetable::Carrot)
            || AllOfKindPlanted(Vegetable::Pumpkin) || AllOfKindPlanted(Vegetable::Turnip));
    case A::Invisible:
        return progress(ValueToInvisibleAchievement);
    case A::PowerSharing:
        return progress(ValueToPowerSharingAchievement);
    case A::LeadersWillNotPass: {
        bool all = true;
        for (const auto& killed : miniBossArchetypesKilled)
            all = all && killed->isKilled;
        return grantIf(all);
    }
    case A::KingOfTheMouse:
        return grantIf(IsMouseBossKilled);
    case A::NoMoreWeb:
        return progress(ValueToNoMoreWebAchievement);
    case A::TwoNotProblem:
        return grantIf(IsTwoNotProblemAchievementCompleated);
    case A::ThievesAway:
        return progress(ValueToThievesAwayAchievement);
    case A::OutwittedTrick:
        return progress(ValueToOutwittedTrickAchievement);
    case A::KingOfTheForest:
        return grantIf(IsBoarBossKilled);
    case A::IAteSomething:
        return grantIf(IsBadMushroomEated);
    case A::AppleFromAppleTree:
        return progress(ValueToAppleFromAppleTreeAchievement);
    case A::CoCoCo:
        return progress(ValueToCoCoCoAchievement);
    case A::Mushroomer:
        return progress(ValueToMushroomerAchievement);
    case A::FullBelly:
        return progress(ValueToFullBellyAchievement);
    case A::Collector:
        return progress(ValueToCollectorAchievement);
    // Either of the two skins is enough, unlike the pairs above, where both must be owned.
    case A::WealthTalisman:
        return grantIf(owned(Skin::Scottish) || owned(Skin::Mainecoon));
    case A::UnquenchableThirst:
        return progress(ValueToUnquenchableThirstAchievement);
    case A::EmployeeOfTheMonth:
        return progress(ValueToEmployeeOfTheMonthAchievement);
    // Compared as a float and granted in one go, so no partial progress is sent for it.
    case A::Cross:
        return grantIf(ValueToCrossAchievement >= static_cast<float>(param));
    case A::Skipjack:
        return progress(ValueToSkipjackAchievement);
    case A::None:
        break;
    }
    // Reached just for None or a value without a case, because the other cases return.
    throw Engine::Error(Engine::Format("Not corrected AchievementId {0}", achievement.achievementId));
}
