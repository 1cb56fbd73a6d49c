#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Game/Gameplay/ActorComponents/FarmResident/FarmResidentId.h"
#include "Game/Gameplay/Spawners/SuperBonus/SuperBonusId.h"
#include "Game/System/Managers/ManagerBase.h"

namespace Engine {
class Object;
}

/// The tuning of the three farm residents and the saved state of the cat's help: one record per
/// resident, the recent needs, the three super bonuses and the use counts of the farm zones.
class FarmResidentManager final : public ManagerBase<FarmResidentManager> {
public:
    /// The need size from a help progress on.
    struct BonusNeedCount {
        static void Describe(Engine::TypeBuilder<BonusNeedCount>& type);

        int bonusCount = 0; ///< A help progress.
        int needCount = 0;  ///< Units of a need from that progress on.
    };

    /// The saved help of one resident.
    struct FarmResidentData {
        static void Describe(Engine::TypeBuilder<FarmResidentData>& type);

        bool HaveNeed() const { return !curNeed.empty(); }

        FarmResidentId farmResidentId = FarmResidentId::None;
        int helpProgressCurrent = 0; ///< Needs satisfied, up to helpProgressMaximum.
        int curHabitatId = -1;       ///< -1 until placed.
        int curZoneId = -1;          ///< -1 until placed.
        std::string curNeed;         ///< An item or archetype name; empty for none.
        bool startNeedUsed = false;
        int needProgressCurrent = 0;
        int needProgressMaximum = 0;
    };

    /// The configuration of one resident.
    struct FarmResidentParams {
        static void Describe(Engine::TypeBuilder<FarmResidentParams>& type);

        /// This resident's saved record, looked up on every read so that a loaded list is the one
        /// used; none when the list has no record for it.
        std::shared_ptr<FarmResidentManager::FarmResidentData> FarmResidentData() const;

        FarmResidentId farmResidentId = FarmResidentId::None;
        std::vector<std::string> needs; ///< Item or archetype names this resident may ask for.
        Engine::Ref<Engine::Object> farmResidentTemplate;
        std::string startNeed; ///< The need asked first.
    };

    /// The saved state of one super bonus.
    struct SuperBonusData {
        static inline Engine::Event<SuperBonusId> switchActiveStateEvent;
        static inline Engine::Event<SuperBonusId> updateTimerEvent;

        static void Describe(Engine::TypeBuilder<SuperBonusData>& type);

        float Timer() const { return _timer; }
        /// Bounded below by 0; raises switchActiveStateEvent when the timer rises or runs out.
        void SetTimer(float value);
        bool IsPermanent() const { return isPermanent; }
        /// Raises switchActiveStateEvent, changed or not.
        void SetIsPermanent(bool value);
        bool IsActive() const { return isPermanent || _timer > 0; }

        SuperBonusId id = SuperBonusId::BootsWalkers;
        bool isPicking = false; ///< Re-applied at start-up when set.
        float _timer = 0;       ///< Seconds left of a timed bonus.
        bool isPermanent = false;
    };

    /// How often residents moved into habitats of one zone.
    struct ZonePriority {
        static void Describe(Engine::TypeBuilder<ZonePriority>& type);

        int zoneId = 0;
        int useCount = 0;
    };

    using SuperBonusHandler = void(SuperBonusId id);

    static inline Engine::Event<SuperBonusId> upgradeSuperBonusEvent;

    static void Describe(Engine::TypeBuilder<FarmResidentManager>& type);

    int HelpProgressMaximum() const { return helpProgressMaximum; }
    float ProgressMaximumCoinsMulty() const { return progressMaximumCoinsMulty; }
    float PauseBetweenChangeHabitat() const { return pauseBetweenChangeHabitat; }
    int CoinsPerNeedUnit() const { return coinsPerNeedUnit; }
    float ExperiencePerNeedUnit() const { return experiencePerNeedUnit; }
    const std::vector<FarmResidentParams>& FarmResidentsParams() const { return farmResidentsParams; }
    float BootsSpeedBonus() const { return bootsSpeedBonus; }
    float BootsJumpPowerBonus() const { return bootsJumpPowerBonus; }
    float MilkHealthRecoveryBonus() const { return milkHealthRecoveryBonus; }
    float SuperBonusTime() const { return superBonusTime; }

    /// The saved lists; an empty one is replaced by the defaults first.
    std::vector<std::shared_ptr<FarmResidentData>>& FarmResidentsData();
    std::vector<std::shared_ptr<SuperBonusData>>& SuperBonusesData();
    /// The saved zone list as it stands; it gains entries only from the farm zones of the scene.
    /// One record per zone of the scene's habitat areas, made when the list is empty; none without areas.
    std::vector<std::shared_ptr<ZonePriority>>& ZonesPriorities();

    /// The record of a resident; none when the list has none.
    std::shared_ptr<FarmResidentData> FindFarmResidentData(FarmResidentId farmResidentId);
    /// The size of the resident's next need, from its help progress.
    int GetNeedCount(FarmResidentId farmResidentId);
    static FarmResidentId ConvertBonusToFarmResident(SuperBonusId id);
    /// A timed bonus while the resident's help is incomplete, a permanent one afterwards.
    void UpgradeSuperBonus(SuperBonusData& superBonusData);

    std::vector<std::shared_ptr<FarmResidentData>> _farmResidentsData;
    std::vector<std::string> lastNeeds; ///< Oldest first, at most 30.
    std::vector<std::shared_ptr<SuperBonusData>> _superBonusesData;
    std::vector<std::shared_ptr<ZonePriority>> zonesPriorities;
    float superBonusLifeTime = 0;      ///< Written by the super-bonus notice.
    float superBonusFirstLifeTime = 0; ///< The same for a resident's first bonus.

protected:
    void OnInit() override;

private:
    int helpProgressMaximum = 10;
    float progressMaximumCoinsMulty = 2;
    float pauseBetweenChangeHabitat = 5;
    int coinsPerNeedUnit = 15;
    float experiencePerNeedUnit = 15;
    std::vector<BonusNeedCount> bonusNeedCounts;
    std::vector<FarmResidentParams> farmResidentsParams;
    float bootsSpeedBonus = 15;     ///< Percent.
    float bootsJumpPowerBonus = 10; ///< Units per second.
    float milkHealthRecoveryBonus = 25;
    float superBonusTime = 30;
};
