/*
 * Keeps the saved progress of the farm residents, the use counts of habitat zones and the state of
 * the super bonuses. Each of the three lists is filled with default records when it is first asked
 * for while empty, so code should go through the accessors and not read the fields. Every super
 * bonus belongs to one resident, whose help progress decides whether an upgrade starts the timer
 * or makes the bonus permanent. Changes to a bonus are announced by events that carry its id.
 */
#include "Game/System/Managers/FarmResidentManager.h"

#include <algorithm>
#include <limits>

#include "Engine/Scene/Find.h"
#include "Game/Gameplay/ActorComponents/FarmResident/FarmResidentHabitatArea.h"

#include "Engine/Core/Error.h"
#include "Engine/Core/Format.h"
#include "Engine/Scene/Object.h"
#include "Game/Gameplay/Spawners/SuperBonus/SuperBonus.h"
#include "Game/Kestrum/Attributes/PostfixAttribute.h"
#include "Game/System/Managers/Save/SaveAttribute.h"

namespace {
const PostfixAttribute percents {PostfixAttribute::Id::Percents};
} // namespace

void FarmResidentManager::BonusNeedCount::Describe(Engine::TypeBuilder<BonusNeedCount>& type)
{
    type.Field("bonusCount", &BonusNeedCount::bonusCount);
    type.Field("needCount", &BonusNeedCount::needCount);
}

void FarmResidentManager::FarmResidentData::Describe(Engine::TypeBuilder<FarmResidentData>& type)
{
    DescribeFarmResidentId();
    type.Field("farmResidentId", &FarmResidentData::farmResidentId);
    type.Field("helpProgressCurrent", &FarmResidentData::helpProgressCurrent);
    type.Field("curHabitatId", &FarmResidentData::curHabitatId);
    type.Field("curZoneId", &FarmResidentData::curZoneId);
    type.Field("curNeed", &FarmResidentData::curNeed);
    type.Field("startNeedUsed", &FarmResidentData::startNeedUsed);
    type.Field("needProgressCurrent", &FarmResidentData::needProgressCurrent);
    type.Field("needProgressMaximum", &FarmResidentData::needProgressMaximum);
}

void FarmResidentManager::FarmResidentParams::Describe(Engine::TypeBuilder<FarmResidentParams>& type)
{
    DescribeFarmResidentId();
    type.Field("farmResidentId", &FarmResidentParams::farmResidentId);
    type.Field("needs", &FarmResidentParams::needs);
    type.Field("farmResidentTemplate", &FarmResidentParams::farmResidentTemplate);
    type.Field("startNeed", &FarmResidentParams::startNeed);
}

std::shared_ptr<FarmResidentManager::FarmResidentData> FarmResidentManager::FarmResidentParams::FarmResidentData() const
{
    // Returns the shared live record, not a copy, or null when the resident has none.
    return FarmResidentManager::Instance()->FindFarmResidentData(farmResidentId);
}

void FarmResidentManager::SuperBonusData::Describe(Engine::TypeBuilder<SuperBonusData>& type)
{
    SuperBonus::DescribeId();
    type.Field("id", &SuperBonusData::id);
    type.Field("isPicking", &SuperBonusData::isPicking);
    type.Field("_timer", &SuperBonusData::_timer);
    type.Field("isPermanent", &SuperBonusData::isPermanent);
}

// Stores the time, never below 0, and tells listeners. The switch event marks a start, an
// extension or the end: 0 to 60 and 1 to 0 raise it, while a tick from 5 to 4 raises only the
// timer update.
void FarmResidentManager::SuperBonusData::SetTimer(float value)
{
    // The old value is needed after the write: it separates reaching 0 just now from having been
    // at 0 before.
    const float old = _timer;
    _timer = value < 0 ? 0 : value;
    if (old < value || (_timer == 0 && old > 0))
        switchActiveStateEvent(id);
    updateTimerEvent(id);
}

void FarmResidentManager::SuperBonusData::SetIsPermanent(bool value)
{
    isPermanent = value;
    // Raised even when the value stays the same, so handlers must cope with a repeated call.
    switchActiveStateEvent(id);
}

void FarmResidentManager::ZonePriority::Describe(Engine::TypeBuilder<ZonePriority>& type)
{
    type.Field("zoneId", &ZonePriority::zoneId);
    type.Field("useCount", &ZonePriority::useCount);
}

void FarmResidentManager::Describe(Engine::TypeBuilder<FarmResidentManager>& type)
{
    const SaveAttribute save;
    type.Field("helpProgressMaximum", &FarmResidentManager::helpProgressMaximum);
    type.Field("progressMaximumCoinsMulty", &FarmResidentManager::progressMaximumCoinsMulty);
    type.Field("pauseBetweenChangeHabitat", &FarmResidentManager::pauseBetweenChangeHabitat);
    type.Field("coinsPerNeedUnit", &FarmResidentManager::coinsPerNeedUnit);
    type.Field("experiencePerNeedUnit", &FarmResidentManager::experiencePerNeedUnit);
    type.Field("bonusNeedCounts", &FarmResidentManager::bonusNeedCounts);
    type.Field("farmResidentsParams", &FarmResidentManager::farmResidentsParams);
    type.Field("bootsSpeedBonus", &FarmResidentManager::bootsSpeedBonus, percents);
    type.Field("bootsJumpPowerBonus", &FarmResidentManager::bootsJumpPowerBonus);
    type.Field("milkHealthRecoveryBonus", &FarmResidentManager::milkHealthRecoveryBonus, percents);
    type.Field("superBonusTime", &FarmResidentManager::superBonusTime);
    type.Field("superBonusLifeTime", &FarmResidentManager::superBonusLifeTime);
    type.Field("superBonusFirstLifeTime", &FarmResidentManager::superBonusFirstLifeTime);
    type.Field("_farmResidentsData", &FarmResidentManager::_farmResidentsData, save);
    type.Field("lastNeeds", &FarmResidentManager::lastNeeds, save);
    type.Field("_superBonusesData", &FarmResidentManager::_superBonusesData, save);
    type.Field("zonesPriorities", &FarmResidentManager::zonesPriorities, save);
}

void FarmResidentManager::OnInit()
{
    // Walk a copy: an upgrade raises events whose handlers may touch the list.
    const auto bonuses = SuperBonusesData();
    // The flag is saved, so a bonus still marked as being picked gets its upgrade at start-up. The
    // copied list shares its records with the real one, so the upgrade reaches the saved state.
    for (const auto& bonus : bonuses)
        if (bonus->isPicking)
            UpgradeSuperBonus(*bonus);
}

std::vector<std::shared_ptr<FarmResidentManager::FarmResidentData>>& FarmResidentManager::FarmResidentsData()
{
    // Only an empty list is filled. A loaded list is taken as it stands, which is why lookups by
    // id can still find nothing.
    if (!_farmResidentsData.empty())
        return _farmResidentsData;
    std::vector<std::shared_ptr<FarmResidentData>> made;
    for (FarmResidentId id : {FarmResidentId::Farmer, FarmResidentId::Goat, FarmResidentId::Pig}) {
        auto record = std::make_shared<FarmResidentData>();
        record->farmResidentId = id;
        made.push_back(std::move(record));
    }
    _farmResidentsData = std::move(made);
    return _farmResidentsData;
}

std::vector<std::shared_ptr<FarmResidentManager::ZonePriority>>& FarmResidentManager::ZonesPriorities()
{
    if (!zonesPriorities.empty())
        return zonesPriorities;
    // Starting at -1 makes the loop below do nothing when no area is found. The list then stays
    // empty, and the next call searches again.
    int largest = -1;
    for (const Engine::Ref<FarmResidentHabitatArea>& area : Engine::FindObjectsOfType<FarmResidentHabitatArea>())
        largest = std::max(largest, area->ZoneId());
    // Gaps are filled too: areas in zones 0 and 3 give records for 0, 1, 2 and 3, so in a list
    // built here the position equals the zone id.
    for (int zone = 0; zone <= largest; ++zone) {
        auto record = std::make_shared<ZonePriority>();
        record->zoneId = zone;
        zonesPriorities.push_back(std::move(record));
    }
    return zonesPriorities;
}

std::vector<std::shared_ptr<FarmResidentManager::SuperBonusData>>& FarmResidentManager::SuperBonusesData()
{
    if (!_superBonusesData.empty())
        return _superBonusesData;
    std::vector<std::shared_ptr<SuperBonusData>> made;
    // One record per bonus, each starting with no time left, not being picked and not permanent.
    for (SuperBonus::Id id : {SuperBonus::Id::BootsWalkers, SuperBonus::Id::Acorn, SuperBonus::Id::Milk}) {
        auto record = std::make_shared<SuperBonusData>();
        record->id = id;
        record->SetTimer(0);
        record->isPicking = false;
        record->SetIsPermanent(false);
        made.push_back(std::move(record));
    }
    _superBonusesData = std::move(made);
    return _superBonusesData;
}

std::shared_ptr<FarmResidentManager::FarmResidentData> FarmResidentManager::FindFarmResidentData(
    FarmResidentId farmResidentId)
{
    for (const auto& record : FarmResidentsData())
        if (record->farmResidentId == farmResidentId)
            return record;
    return nullptr;
}

// Picks the size of a resident's next need from its help progress. An empty table or a missing
// record raises an error, as no sensible size exists.
int FarmResidentManager::GetNeedCount(FarmResidentId farmResidentId)
{
    if (bonusNeedCounts.empty())
        throw Engine::Error("bonusNeedCounts is empty: no need size can be chosen");
    const auto record = FindFarmResidentData(farmResidentId);
    if (!record)
        throw Engine::Error(Engine::Format("No farm resident record for {}", farmResidentId));
    const int progress = record->helpProgressCurrent;
    // The fallback when the progress lies below the first entry's threshold.
    int count = bonusNeedCounts.front().needCount;
    // The last entry whose threshold is reached wins, so the table must be sorted by rising
    // bonusCount. With thresholds 0, 2 and 4 and sizes 5, 10 and 20, a progress of 3 gives 10.
    for (const BonusNeedCount& entry : bonusNeedCounts) {
        if (entry.bonusCount > progress)
            break;
        count = entry.needCount;
    }
    return count;
}

FarmResidentId FarmResidentManager::ConvertBonusToFarmResident(SuperBonus::Id id)
{
    switch (id) {
    case SuperBonus::Id::BootsWalkers:
        return FarmResidentId::Farmer;
    case SuperBonus::Id::Acorn:
        return FarmResidentId::Pig;
    case SuperBonus::Id::Milk:
        return FarmResidentId::Goat;
    }
    // Reached for an id outside the cases above. The default list holds no record for None, so
    // UpgradeSuperBonus then reports an error.
    return FarmResidentId::None;
}

void FarmResidentManager::UpgradeSuperBonus(SuperBonusData& superBonusData)
{
    const FarmResidentId resident = ConvertBonusToFarmResident(superBonusData.id);
    const auto record = FindFarmResidentData(resident);
    if (!record)
        throw Engine::Error(Engine::Format("No farm resident record for {}", resident));
    // The progress is only read here, so it must be up to date before the call. With a maximum of
    // 5, a progress of 4 starts the timer and 5 makes the bonus permanent.
    if (record->helpProgressCurrent < helpProgressMaximum)
        superBonusData.SetTimer(superBonusTime);
    else
        superBonusData.SetIsPermanent(true);
    // Comes last, so listeners find the new timer or permanent state in place, after the setters'
    // own events.
    upgradeSuperBonusEvent(superBonusData.id);
}
