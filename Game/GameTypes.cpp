/*
 * Announces the game's types to the engine, so that scenes and other content can refer to them by
 * name. StartGame calls RegisterGameTypes before it sets the scene list and loads scene 0, and
 * that order matters: a type named by a scene must be known when the scene is read. The function
 * is one straight run of Engine::TypeOf calls, joined by two plain functions for the localisation
 * types and the item ids; it takes no input, branches nowhere and uses nothing the calls return. A
 * new type needs its header among the includes and a line in the function.
 */
#include "Engine/Animation/Animator.h"
#include "Engine/Audio/AudioListener.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/TypeBuilder.h"
#include "Engine/Localisation/LocalisationTypes.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Physics/TerrainCollider.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/Light.h"
#include "Engine/Rendering/Model.h"
#include "Engine/Rendering/Terrain.h"
#include "Game/DevTools/CheatButtons.h"
#include "Game/DevTools/CheatsPanel.h"
#include "Game/DevTools/DebugManager.h"
#include "Game/DevTools/DevModeSwitcher.h"
#include "Game/DevTools/Experiments/Experiments.h"
#include "Game/GameStartUp.h"
#include "Game/Gameplay/ActorComponents/ActorCombat.h"
#include "Game/Gameplay/ActorComponents/ActorPicker.h"
#include "Game/Gameplay/ActorComponents/ActorSound.h"
#include "Game/Gameplay/ActorComponents/CatSkinner.h"
#include "Game/Gameplay/ActorComponents/Enemy/EnemyCombat.h"
#include "Game/Gameplay/ActorComponents/Enemy/EnemyController.h"
#include "Game/Gameplay/ActorComponents/Enemy/EnemyFieldOfView.h"
#include "Game/Gameplay/ActorComponents/Enemy/EnemyModel.h"
#include "Game/Gameplay/ActorComponents/Enemy/EnemyProcessingSwitch.h"
#include "Game/Gameplay/ActorComponents/Enemy/EnemySound.h"
#include "Game/Gameplay/ActorComponents/Family/FamilyMemberCatSkinner.h"
#include "Game/Gameplay/ActorComponents/Family/FamilyMemberCombat.h"
#include "Game/Gameplay/ActorComponents/Family/FamilyMemberController.h"
#include "Game/Gameplay/ActorComponents/Family/FamilyMemberSound.h"
#include "Game/Gameplay/ActorComponents/FarmResident/FarmResident.h"
#include "Game/Gameplay/ActorComponents/FarmResident/FarmResidentHabitatArea.h"
#include "Game/Gameplay/ActorComponents/FarmResident/FarmResidentSound.h"
#include "Game/Gameplay/ActorComponents/ItemUser.h"
#include "Game/Gameplay/ActorComponents/Player/CatModel.h"
#include "Game/Gameplay/ActorComponents/Player/PlayerAchievementController.h"
#include "Game/Gameplay/ActorComponents/Player/PlayerBrain.h"
#include "Game/Gameplay/ActorComponents/Player/PlayerCamera.h"
#include "Game/Gameplay/ActorComponents/Player/PlayerCatSkinner.h"
#include "Game/Gameplay/ActorComponents/Player/PlayerClewPicker.h"
#include "Game/Gameplay/ActorComponents/Player/PlayerCoinsController.h"
#include "Game/Gameplay/ActorComponents/Player/PlayerCombat.h"
#include "Game/Gameplay/ActorComponents/Player/PlayerEating.h"
#include "Game/Gameplay/ActorComponents/Player/PlayerExperienceController.h"
#include "Game/Gameplay/ActorComponents/Player/PlayerFamilyController.h"
#include "Game/Gameplay/ActorComponents/Player/PlayerFarmResident.h"
#include "Game/Gameplay/ActorComponents/Player/PlayerGraphic.h"
#include "Game/Gameplay/ActorComponents/Player/PlayerIdleController.h"
#include "Game/Gameplay/ActorComponents/Player/PlayerLeaderboardController.h"
#include "Game/Gameplay/ActorComponents/Player/PlayerLevelUpEffectController.h"
#include "Game/Gameplay/ActorComponents/Player/PlayerMovement.h"
#include "Game/Gameplay/ActorComponents/Player/PlayerObstacleController.h"
#include "Game/Gameplay/ActorComponents/Player/PlayerPlanter.h"
#include "Game/Gameplay/ActorComponents/Player/PlayerSleepController.h"
#include "Game/Gameplay/ActorComponents/Player/PlayerSound.h"
#include "Game/Gameplay/ActorComponents/PotentialSpouseController.h"
#include "Game/Gameplay/ActorComponents/PotentialSpouseSkinner.h"
#include "Game/Gameplay/Animators/AttackAnimSpeedController.h"
#include "Game/Gameplay/Animators/DieAnimController.h"
#include "Game/Gameplay/Animators/PlayerWalkingAnimation.h"
#include "Game/Gameplay/Items/EnemyFood.h"
#include "Game/Gameplay/Items/Food.h"
#include "Game/Gameplay/Items/Item.h"
#include "Game/Gameplay/Planting/VegetableBehaviour.h"
#include "Game/Gameplay/Planting/VegetableGrowedUpRenderers.h"
#include "Game/Gameplay/Spawners/Clew/Clew.h"
#include "Game/Gameplay/Spawners/Clew/ClewSpawnPoint.h"
#include "Game/Gameplay/Spawners/Clew/ClewSpawner.h"
#include "Game/Gameplay/Spawners/Coin/Coin.h"
#include "Game/Gameplay/Spawners/Coin/CoinGraphic.h"
#include "Game/Gameplay/Spawners/Coin/CoinSpawnPoint.h"
#include "Game/Gameplay/Spawners/Coin/CoinSpawner.h"
#include "Game/Gameplay/Spawners/Enemy/BossAssistantSpawnPoint.h"
#include "Game/Gameplay/Spawners/Enemy/BossSpawnPoint.h"
#include "Game/Gameplay/Spawners/Enemy/EnemyArchetype.h"
#include "Game/Gameplay/Spawners/Enemy/EnemyArchetypeReference.h"
#include "Game/Gameplay/Spawners/Enemy/EnemyCurrentScheme.h"
#include "Game/Gameplay/Spawners/Enemy/EnemyHabitatArea.h"
#include "Game/Gameplay/Spawners/Enemy/EnemyScheme.h"
#include "Game/Gameplay/Spawners/Enemy/EnemySpawnPoint.h"
#include "Game/Gameplay/Spawners/Enemy/EnemySpawner.h"
#include "Game/Gameplay/Spawners/FarmResidentSpawner/FarmResidentSpawner.h"
#include "Game/Gameplay/Spawners/ItemSpawner/ItemSpawner.h"
#include "Game/Gameplay/Spawners/ItemSpawner/SpawnPoint.h"
#include "Game/Gameplay/Spawners/MenuCatSpawner/MenuCamera.h"
#include "Game/Gameplay/Spawners/MenuCatSpawner/MenuCat.h"
#include "Game/Gameplay/Spawners/MenuCatSpawner/MenuCatSpawnPoint.h"
#include "Game/Gameplay/Spawners/MenuCatSpawner/MenuCatSpawner.h"
#include "Game/Gameplay/Spawners/PlayerSpawner/PlayerSpawnPoint.h"
#include "Game/Gameplay/Spawners/PlayerSpawner/PlayerSpawner.h"
#include "Game/Gameplay/Spawners/Quest/Categories/CollectionQuestCategory.h"
#include "Game/Gameplay/Spawners/Quest/Categories/HelpQuestCategory.h"
#include "Game/Gameplay/Spawners/Quest/Categories/HuntingQuestCategory.h"
#include "Game/Gameplay/Spawners/Quest/Categories/PlantingQuestCategory.h"
#include "Game/Gameplay/Spawners/Quest/ImportantQuestCategory.h"
#include "Game/Gameplay/Spawners/Quest/Kinds/CollectCoinQuest.h"
#include "Game/Gameplay/Spawners/Quest/Kinds/CureQuest.h"
#include "Game/Gameplay/Spawners/Quest/Kinds/EducateChildQuest.h"
#include "Game/Gameplay/Spawners/Quest/Kinds/FeedFamilyQuest.h"
#include "Game/Gameplay/Spawners/Quest/Kinds/FindClewQuest.h"
#include "Game/Gameplay/Spawners/Quest/Kinds/GetSpouseQuest.h"
#include "Game/Gameplay/Spawners/Quest/Kinds/HelpFarmResidentQuest.h"
#include "Game/Gameplay/Spawners/Quest/Kinds/HuntingMiniBossQuest.h"
#include "Game/Gameplay/Spawners/Quest/Kinds/HuntingQuest.h"
#include "Game/Gameplay/Spawners/Quest/Kinds/MakeChildQuest.h"
#include "Game/Gameplay/Spawners/Quest/Kinds/PlantVegetableQuest.h"
#include "Game/Gameplay/Spawners/Quest/Kinds/QuenchThirstQuest.h"
#include "Game/Gameplay/Spawners/Quest/Kinds/SatisfyHungerQuest.h"
#include "Game/Gameplay/Spawners/Quest/Quest.h"
#include "Game/Gameplay/Spawners/Quest/QuestCategorySaveData.h"
#include "Game/Gameplay/Spawners/Quest/QuestReference.h"
#include "Game/Gameplay/Spawners/Quest/QuestSpawner.h"
#include "Game/Gameplay/Spawners/Quest/QuestTypeReference.h"
#include "Game/Gameplay/Spawners/Spouse/SpouseHabitatArea.h"
#include "Game/Gameplay/Spawners/Spouse/SpouseSpawnPoint.h"
#include "Game/Gameplay/Spawners/Spouse/SpouseSpawner.h"
#include "Game/Gameplay/Spawners/SuperBonus/SuperBonus.h"
#include "Game/Gameplay/Spawners/SuperBonus/SuperBonusSpawner.h"
#include "Game/Gameplay/Spawners/VegetableSignals/VegetableSignalObject.h"
#include "Game/Gameplay/Spawners/VegetableSignals/VegetableSignalsSpawner.h"
#include "Game/Gameplay/Utilities/DigZone.h"
#include "Game/Gameplay/Utilities/HabitatArea.h"
#include "Game/Gameplay/Utilities/PathWaypoint.h"
#include "Game/Gameplay/Utilities/PatrolZone.h"
#include "Game/Gameplay/Utilities/Zone.h"
#include "Game/Gameplay/Water.h"
#include "Game/Kestrum/Debug/Gizmos/DebugGizmos.h"
#include "Game/Kestrum/Graphics/Effects/Rotator_XYZ.h"
#include "Game/Kestrum/Other/ColliderEvents.h"
#include "Game/Kestrum/Other/ProcessingSwitch/ProcessingSwitch.h"
#include "Game/Kestrum/Other/ProcessingSwitch/ProcessingSwitchUpdater.h"
#include "Game/Kestrum/Other/SelfDestroy.h"
#include "Game/Kestrum/Other/TextureScroll.h"
#include "Game/Kestrum/Other/TriggerEvents.h"
#include "Game/Kestrum/Tools/DebugSnapshot/DebugSnapshot.h"
#include "Game/Kestrum/Tools/Timer.h"
#include "Game/Kestrum/UI/Bar.h"
#include "Game/Kestrum/UI/InputRect.h"
#include "Game/System/GameConfigManager.h"
#include "Game/System/Managers/Achievements/AchievementsManager.h"
#include "Game/System/Managers/Advertisements/AdsCreator.h"
#include "Game/System/Managers/Advertisements/AdsLauncher.h"
#include "Game/System/Managers/Advertisements/AdsManager.h"
#include "Game/System/Managers/Advertisements/RewardedAdTimer.h"
#include "Game/System/Managers/Advertisements/SkippableAdTimer.h"
#include "Game/System/Managers/ClewManager.h"
#include "Game/System/Managers/EnemyManager.h"
#include "Game/System/Managers/FamilyManager.h"
#include "Game/System/Managers/FarmResidentManager.h"
#include "Game/System/Managers/Hints/HelpManager.h"
#include "Game/System/Managers/Leaderboards/LeaderboardsManager.h"
#include "Game/System/Managers/Managers.h"
#include "Game/System/Managers/PlayerManager.h"
#include "Game/System/Managers/QuestManager.h"
#include "Game/System/Managers/Save/SaveManager.h"
#include "Game/System/Managers/Settings/AntiAliasingSetting.h"
#include "Game/System/Managers/Settings/FPSController.h"
#include "Game/System/Managers/Settings/JoystickSetting.h"
#include "Game/System/Managers/Settings/ResolutionSetting.h"
#include "Game/System/Managers/Settings/SettingsManager.h"
#include "Game/System/Managers/Settings/UIScaleSetting.h"
#include "Game/System/Managers/Settings/VSyncSetting.h"
#include "Game/System/Managers/SkinManager.h"
#include "Game/System/Managers/UIManager.h"
#include "Game/System/Managers/VegetableManager.h"
#include "Game/System/MenuObjectsController.h"
#include "Game/System/Other/ButtonSound.h"
#include "Game/System/Other/FloatPBI.h"
#include "Game/System/Other/FloatPBS.h"
#include "Game/System/Other/IntPBI.h"
#include "Game/System/Other/MusicController.h"
#include "Game/System/Other/PurchaseButtonSound.h"
#include "Game/System/OutOfBoundsHandler.h"
#include "Game/System/SceneController.h"
#include "Game/System/SocialPlatformManager.h"
#include "Game/UI/Common/ErrorLogger.h"
#include "Game/UI/Common/ErrorWindow.h"
#include "Game/UI/Common/GameBlockingPanel.h"
#include "Game/UI/Common/SaveLoadPanel.h"
#include "Game/UI/Common/UIInitializer.h"
#include "Game/UI/Common/Window.h"
#include "Game/UI/HUD/ActionButtons.h"
#include "Game/UI/HUD/CollectableCounters.h"
#include "Game/UI/HUD/Joystick.h"
#include "Game/UI/HUD/Notices.h"
#include "Game/UI/HUD/Notifications.h"
#include "Game/UI/HUD/PlayerStatusPanels.h"
#include "Game/UI/HUD/PlayerThirstPanel.h"
#include "Game/UI/Hints/HelpArrowsController.h"
#include "Game/UI/Hints/HelpHintsController.h"
#include "Game/UI/Hints/HintsWindow.h"
#include "Game/UI/Menu/MenuControls.h"
#include "Game/UI/Menu/MenuCounters.h"
#include "Game/UI/Menu/SuperBonusIcon.h"
#include "Game/UI/Quests/QuestInfoItems.h"
#include "Game/UI/Quests/QuestPanel.h"
#include "Game/UI/Widgets/DropdownElem.h"
#include "Game/UI/Widgets/SettingsWidgets.h"
#include "Game/UI/Windows/DropdownWindow.h"
#include "Game/UI/Windows/GameWindow.h"
#include "Game/UI/Windows/GenderWindow.h"
#include "Game/UI/Windows/LoadingWindow.h"
#include "Game/UI/Windows/MakeChildWindow.h"
#include "Game/UI/Windows/MakeSpouseWindow.h"
#include "Game/UI/Windows/MapWindow.h"
#include "Game/UI/Windows/MenuWindow.h"
#include "Game/UI/Windows/NameChildWindow.h"
#include "Game/UI/Windows/PauseWindow.h"
#include "Game/UI/Windows/SettingsWindow.h"
#include "Game/UI/Windows/SkinsWindow.h"
#include "Game/UI/WorldPanels/ActionPriorityController.h"
#include "Game/UI/WorldPanels/EnemyInfoPanel.h"
#include "Game/UI/WorldPanels/ExternalPanels.h"
#include "Game/UI/WorldPanels/InfoPanels.h"
#include "Game/UI/WorldPanels/WorldRelativePanel.h"
#include "Game/UI/WorldPanels/WorldRelativePriority.h"

// One line per described type of the game, by folder.
void RegisterGameTypes()
{
    // Kestrum
    Engine::TypeOf<ColliderEvents>();
    // This class is global although its header lies in the Kestrum folder, while TextureScroll and
    // Timer below need the Kestrum qualifier. The folder does not tell the namespace, so take the
    // qualifier from the class's own declaration.
    Engine::TypeOf<TriggerEvents>();
    Engine::TypeOf<SelfDestroy>();
    Engine::TypeOf<Kestrum::TextureScroll>();
    Engine::TypeOf<ProcessingSwitch>();
    // A separate type from ProcessingSwitch, with its own header; each of the two needs its line.
    Engine::TypeOf<ProcessingSwitchUpdater>();
    Engine::TypeOf<Kestrum::Timer>();
    Engine::TypeOf<Kestrum::UI::Bar>();
    Engine::TypeOf<Kestrum::UI::InputRect>();
    Engine::TypeOf<Rotator_XYZ>();

    // Engine components the scenes use
    Engine::TypeOf<Engine::Camera>();
    // More engine types are registered further down: Model after the player's HUD pieces, and
    // AudioListener and Animator after the menu figures. Search the whole function before adding
    // an engine component here.
    Engine::TypeOf<Engine::Light>();
    Engine::TypeOf<Engine::Terrain>();
    Engine::TypeOf<Engine::TerrainCollider>();
    Engine::TypeOf<Engine::BoxCollider>();
    Engine::TypeOf<Engine::AudioSource>();
    // System/Managers
    Engine::TypeOf<Managers>();
    // The managers themselves come first in this block, and the smaller types nested in them
    // follow after HelpManager. UIManager, AdsManager and SettingsManager stand in a later block,
    // with the settings and adverts.
    Engine::TypeOf<SaveManager>();
    // SpeedMatchExperiment reads its acceleration from this manager's instance in each frame it
    // runs.
    Engine::TypeOf<PlayerManager>();
    Engine::TypeOf<FarmResidentManager>();
    Engine::TypeOf<SkinManager>();
    Engine::TypeOf<EnemyManager>();
    Engine::TypeOf<ClewManager>();
    Engine::TypeOf<VegetableManager>();
    Engine::TypeOf<QuestManager>();
    Engine::TypeOf<AchievementsManager>();
    Engine::TypeOf<LeaderboardsManager>();
    Engine::TypeOf<FamilyManager>();
    Engine::TypeOf<HelpManager>();
    Engine::TypeOf<CoinsData>();
    // From here to the end of the block the lines name types nested in the managers, each through
    // its owner. A free function can name them only while they are public, so making one private
    // stops this function from compiling. The owner's line does not mention them, so a new nested
    // type takes a line of its own.
    Engine::TypeOf<PlayerManager::SurfaceTag>();
    Engine::TypeOf<FarmResidentManager::BonusNeedCount>();
    Engine::TypeOf<FarmResidentManager::FarmResidentParams>();
    Engine::TypeOf<FarmResidentManager::FarmResidentData>();
    // Not to be confused with the global SuperBonus and its Params, which are registered with the
    // planting types.
    Engine::TypeOf<FarmResidentManager::SuperBonusData>();
    Engine::TypeOf<FarmResidentManager::ZonePriority>();
    Engine::TypeOf<SkinManager::Skin>();
    Engine::TypeOf<EnemyManager::MinibossData>();
    // The bare name Data says nothing without its owner, so the qualifier is what tells this type
    // from other data records.
    Engine::TypeOf<ClewManager::Data>();
    Engine::TypeOf<VegetableManager::VegetableParams>();
    Engine::TypeOf<VegetableManager::VegetableData>();
    Engine::TypeOf<VegetableManager::VegetableMaterials>();
    Engine::TypeOf<AchievementsManager::Achievement>();
    Engine::TypeOf<AchievementsManager::AchievementState>();
    // A nested record of AchievementsManager, apart from EnemyManager::MinibossData above; the two
    // also spell the word with different capitals.
    Engine::TypeOf<AchievementsManager::MiniBossArchetypeKilled>();
    Engine::TypeOf<LeaderboardsManager::Leaderboard>();
    Engine::TypeOf<FamilyManager::FamilyMemberParams>();
    Engine::TypeOf<FamilyManager::FamilyMemberData>();
    // System/Other
    Engine::TypeOf<FloatPBI>();
    Engine::TypeOf<IntPBI>();
    // FloatPBS and FloatPBI differ only in the last letter and are two types, each with its own
    // header.
    Engine::TypeOf<FloatPBS>();
    // System
    Engine::TypeOf<SceneController>();
    // Only part of the System folder is here; configuration, settings, sign-in, adverts and music
    // follow under a second System heading.
    Engine::TypeOf<OutOfBoundsHandler>();
    Engine::TypeOf<MenuObjectsController>();

    // Gameplay/Spawners
    Engine::TypeOf<EnemyArchetype>();
    Engine::TypeOf<EnemyScheme>();
    // EnemyScheme and EnemyCurrentScheme are two types from two headers, so neither line makes the
    // other redundant.
    Engine::TypeOf<EnemyCurrentScheme>();
    Engine::TypeOf<QuestCategorySaveData>();
    // The spelling Standart is the type's real name; a corrected spelling here alone would not
    // compile.
    Engine::TypeOf<StandartQuestCategorySaveData>();
    Engine::TypeOf<CollectionQuestCategorySaveData>();
    Engine::TypeOf<HelpQuestCategorySaveData>();
    Engine::TypeOf<HuntingQuestCategorySaveData>();
    Engine::TypeOf<PlantingQuestCategorySaveData>();
    // One of three similar names: HuntingQuestCategorySaveData stands just above, and HuntingQuest
    // comes with the quest kinds.
    Engine::TypeOf<HuntingQuestData>();

    // DevTools
    Engine::TypeOf<DebugManager>();

    // System (settings, configuration, sign-in, adverts, music, interface resources)
    Engine::TypeOf<GameConfigManager>();
    Engine::TypeOf<SocialPlatformManager>();
    Engine::TypeOf<SettingsManager>();
    // The setting classes are registered here and the controls that go by similar names much
    // later, among the windows: AntiAliasingToggle, JoystickTypeToggle, ResolutionSlider and
    // VSyncPanel. A change to one setting may therefore touch two places in this list.
    Engine::TypeOf<AntiAliasingSetting>();
    Engine::TypeOf<JoystickSetting>();
    Engine::TypeOf<ResolutionSetting>();
    Engine::TypeOf<UIScaleSetting>();
    Engine::TypeOf<VSyncSetting>();
    Engine::TypeOf<FPSController>();
    Engine::TypeOf<AdsManager>();
    Engine::TypeOf<AdsCreator>();
    Engine::TypeOf<AdsLauncher>();
    Engine::TypeOf<SkippableAdTimer>();
    // SkippableAdTimer and RewardedAdTimer have separate headers and separate lines.
    Engine::TypeOf<RewardedAdTimer>();
    Engine::TypeOf<UIManager>();
    Engine::TypeOf<MusicController>();
    Engine::TypeOf<ButtonSound>();
    Engine::TypeOf<PurchaseButtonSound>();
    // Gameplay/ActorComponents
    Engine::TypeOf<PlayerBrain>();
    // Two types nested in this class, AggressionZoneAngles and InvisibilityAbility, are registered
    // much further down, beside PlayerThirstPanel.
    Engine::TypeOf<PlayerCombat>();
    Engine::TypeOf<EnemyController>();
    // Gameplay/ActorComponents
    Engine::TypeOf<ActorCombat>();
    // The heading for this folder appears twice in a row, and the family, resident and spouse
    // actors stand in later blocks. Look a type up by its name, not by its heading.
    Engine::TypeOf<ActorPicker>();
    Engine::TypeOf<ItemUser>();
    // PlayerCatSkinner, FamilyMemberCatSkinner and PotentialSpouseSkinner have lines of their own
    // in other blocks; this line names CatSkinner alone.
    Engine::TypeOf<CatSkinner>();
    // Gameplay/ActorComponents/Player
    Engine::TypeOf<PlayerMovement>();
    Engine::TypeOf<PlayerGraphic>();
    Engine::TypeOf<PlayerObstacleController>();
    Engine::TypeOf<PlayerCamera>();
    Engine::TypeOf<CatModel>();
    Engine::TypeOf<PlayerCatSkinner>();
    // Its nested CustomSoundDuration is registered later, next to the sound types nested in
    // ActorSound.
    Engine::TypeOf<PlayerSound>();
    Engine::TypeOf<PlayerEating>();
    Engine::TypeOf<PlayerSleepController>();
    Engine::TypeOf<PlayerIdleController>();
    Engine::TypeOf<PlayerPlanter>();
    Engine::TypeOf<PlayerFarmResident>();
    Engine::TypeOf<PlayerCoinsController>();
    Engine::TypeOf<PlayerClewPicker>();
    Engine::TypeOf<PlayerExperienceController>();
    Engine::TypeOf<PlayerLevelUpEffectController>();
    Engine::TypeOf<PlayerLeaderboardController>();
    Engine::TypeOf<PlayerAchievementController>();
    Engine::TypeOf<PlayerFamilyController>();
    // Gameplay/Animators
    Engine::TypeOf<AttackAnimSpeedController>();
    Engine::TypeOf<DieAnimController>();
    Engine::TypeOf<PlayerWalkingAnimation>();
    // Gameplay/Spawners/PlayerSpawner
    Engine::TypeOf<PlayerSpawner>();
    // The spawn point and the spawner are two types, and a scene that names both needs both lines.
    Engine::TypeOf<PlayerSpawnPoint>();

    // Gameplay/Planting, the vegetable signals and super bonuses
    Engine::TypeOf<VegetableBehaviour>();
    Engine::TypeOf<VegetableGrowedUpRenderers>();
    Engine::TypeOf<VegetableSignalObject>();
    Engine::TypeOf<VegetableSignalsSpawner>();
    // Here the nested type comes before its owner, while the managers above come before theirs.
    // The list holds to neither order throughout.
    Engine::TypeOf<SuperBonus::Params>();
    Engine::TypeOf<SuperBonus>();
    Engine::TypeOf<SuperBonusSpawner>();
    // The coin itself, its graphic and its spawn point are registered later, in the block for
    // coins and clews.
    Engine::TypeOf<CoinSpawner>();
    // Gameplay/Spawners/Quest
    Engine::TypeOf<Quest::QuestReward>();
    // Quest is named here only as the owner of QuestReward; it has no line under its own name,
    // while the concrete kinds below have one each.
    Engine::TypeOf<QuestSpawner>();
    Engine::TypeOf<ImportantQuestCategory>();
    Engine::TypeOf<QuestReference>();
    Engine::TypeOf<QuestTypeReference>();
    // This category and the three after it pair by name with four save-data types registered
    // earlier: Collection, Help, Hunting and Planting. When one side is renamed, look for the
    // other there.
    Engine::TypeOf<CollectionQuestCategory>();
    Engine::TypeOf<HelpQuestCategory>();
    Engine::TypeOf<HuntingQuestCategory>();
    Engine::TypeOf<PlantingQuestCategory>();
    // The thirteen lines from here to PlantVegetableQuest match the thirteen headers included from
    // Quest/Kinds. A new kind takes an include and a line, and without the line content cannot
    // refer to it by name through this list.
    Engine::TypeOf<SatisfyHungerQuest>();
    Engine::TypeOf<QuenchThirstQuest>();
    Engine::TypeOf<CureQuest>();
    Engine::TypeOf<FeedFamilyQuest>();
    Engine::TypeOf<EducateChildQuest>();
    Engine::TypeOf<GetSpouseQuest>();
    Engine::TypeOf<MakeChildQuest>();
    Engine::TypeOf<CollectCoinQuest>();
    Engine::TypeOf<FindClewQuest>();
    Engine::TypeOf<HelpFarmResidentQuest>();
    Engine::TypeOf<HuntingQuest>();
    Engine::TypeOf<HuntingMiniBossQuest>();
    Engine::TypeOf<PlantVegetableQuest>();
    // Enemies: their places, markers, spawner, models and logic
    Engine::TypeOf<Zone>();
    Engine::TypeOf<PatrolZone>();
    Engine::TypeOf<HabitatArea>();
    // The other habitat areas, for farm residents and for spouses, are registered with the world's
    // places further down.
    Engine::TypeOf<EnemyHabitatArea>();
    Engine::TypeOf<EnemyArchetypeReference>();
    Engine::TypeOf<EnemySpawnPoint>();
    Engine::TypeOf<BossSpawnPoint>();
    Engine::TypeOf<BossAssistantSpawnPoint>();
    // Five types nested in EnemySpawner come first and the spawner follows them.
    Engine::TypeOf<EnemySpawner::EnemyMatrixElement>();
    // Maxtrix is how the type is spelled at its declaration, so it has to be written the same way
    // here.
    Engine::TypeOf<EnemySpawner::PriorityMaxtrixPBI>();
    Engine::TypeOf<EnemySpawner::ArchetypeAllies>();
    Engine::TypeOf<EnemySpawner::EnemyInstance>();
    Engine::TypeOf<EnemySpawner::GlobalEnemyParamsType>();
    Engine::TypeOf<EnemySpawner>();
    Engine::TypeOf<EnemyModel>();
    // A type of its own beside ProcessingSwitch, which is registered at the top with the Kestrum
    // types.
    Engine::TypeOf<EnemyProcessingSwitch>();
    Engine::TypeOf<EnemyCombat>();
    Engine::TypeOf<EnemyFieldOfView>();
    // Kestrum/Debug and Kestrum/Tools: the developers' shapes, frame rate and snapshots
    Engine::TypeOf<DG_Box>();
    Engine::TypeOf<DG_Mesh>();
    Engine::TypeOf<DG_Raycast>();
    Engine::TypeOf<DG_Sphere>();
    Engine::TypeOf<DG_FPS>();
    Engine::TypeOf<Kestrum::Tools::DebugSnapshot::HierarchyNode>();
    // This type sits directly in Kestrum::Tools, while HierarchyNode above lies one level deeper,
    // inside DebugSnapshot. The qualifiers differ for that reason.
    Engine::TypeOf<Kestrum::Tools::DebugSnapshotData>();
    // Gameplay: the world's places
    Engine::TypeOf<DigZone>();
    Engine::TypeOf<FarmResidentHabitatArea>();
    Engine::TypeOf<SpouseHabitatArea>();
    // PathfindingController holds its start and goal as references to this type and asks the path
    // search for a route made of it. A scene that uses that experiment needs both types
    // registered.
    Engine::TypeOf<PathWaypoint>();
    Engine::TypeOf<Water>();
    // The rest of the family member's parts, its combat, skinner and sounds, are registered near
    // the end of the function.
    Engine::TypeOf<FamilyMemberController>();
    // Gameplay/Spawners: coins and clews
    Engine::TypeOf<Coin>();
    // CoinGraphic, like Coin and CoinSpawnPoint, has its own header. The spawner that goes with
    // them by name is in the planting block above.
    Engine::TypeOf<CoinGraphic>();
    Engine::TypeOf<CoinSpawnPoint>();
    Engine::TypeOf<Clew>();
    Engine::TypeOf<ClewSpawnPoint>();
    Engine::TypeOf<ClewSpawner>();

    // Framework: the menu figures' spawner as the menu scene's object controller needs it
    Engine::TypeOf<MenuCatSpawner>();
    // Framework: what the player's tuning reads of the stealth, the garden beds and the HUD
    Engine::TypeOf<PlayerCombat::AggressionZoneAngles>();
    // Stands apart from PlayerCombat, its owner, which is registered with the first actor
    // components.
    Engine::TypeOf<PlayerCombat::InvisibilityAbility>();
    Engine::TypeOf<PlayerThirstPanel>();
    Engine::TypeOf<ThirstObject>();
    // Framework: the residents' templates named by the farm's tuning show their models
    Engine::TypeOf<Engine::Model>();

    // UI: the window model, start-up, the shared panels, the menu, gender and skins; the canvas and
    // localisation components their templates use
    Engine::RegisterLocalisationTypes();
    // The localisation types come in through the single engine call above, so they are not listed
    // one by one here.
    Engine::TypeOf<Window>();
    Engine::TypeOf<UIInitializer>();
    Engine::TypeOf<BannerWindow>();
    Engine::TypeOf<NotConnectionPanel>();
    Engine::TypeOf<ErrorWindow>();
    Engine::TypeOf<GameBlockingPanel>();
    Engine::TypeOf<SaveLoadPanel>();
    Engine::TypeOf<ErrorLogger>();
    Engine::TypeOf<LoadingWindow>();
    Engine::TypeOf<GameWindow>();
    Engine::TypeOf<SettingsWindow>();
    Engine::TypeOf<MenuWindow>();
    Engine::TypeOf<MenuCoinsPanel>();
    Engine::TypeOf<MenuClewsPanel>();
    Engine::TypeOf<PlantCountPanel>();
    Engine::TypeOf<SkinsCountPanel>();
    // SuperBonusCountPanel is a different type from SuperBonusPanel, which comes later with the
    // HUD.
    Engine::TypeOf<SuperBonusCountPanel>();
    Engine::TypeOf<SuperBonusIcon>();
    Engine::TypeOf<RewardedAdsPanel>();
    // One of three ring types with similar names; WorldRelativePriorityRing and PriorityRing are
    // registered with the world panels.
    Engine::TypeOf<MenuPriorityRing>();
    Engine::TypeOf<MenuPriorityRingController>();
    Engine::TypeOf<ExitButton>();
    Engine::TypeOf<OpenURLButton>();
    Engine::TypeOf<GenderWindow>();
    Engine::TypeOf<SkinsWindow>();
    // Nested in SkinsWindow and unrelated by scope to GenderWindow above; without the qualifier
    // the name would not resolve.
    Engine::TypeOf<SkinsWindow::GenderButton>();

    // Items, food and the item spawner.
    DescribeItemId();
    // The item ids are announced by the plain function DescribeItemId above and not by a TypeOf
    // call, so a search for TypeOf lines alone misses them.
    Engine::TypeOf<Item>();
    Engine::TypeOf<Food>();
    Engine::TypeOf<EnemyFood>();
    // The bare name belongs to the item spawner's folder; the enemy, coin, clew, player and spouse
    // spawn points carry a prefix and have lines elsewhere.
    Engine::TypeOf<SpawnPoint>();
    Engine::TypeOf<ItemSpawner>();
    // Combat, stealth, the cat's model and skins, and the actors' sounds
    Engine::TypeOf<ActorCombat::AttackTriggerInfo>();
    Engine::TypeOf<PotentialSpouseSkinner>();
    Engine::TypeOf<ActorSound>();
    Engine::TypeOf<ActorSound::SoundEffect>();
    // SoundEffectsVolume and SoundEffectVolume on the next line differ by one letter. They are two
    // nested types, and dropping one as a duplicate would leave it unregistered here.
    Engine::TypeOf<ActorSound::SoundEffectsVolume>();
    Engine::TypeOf<ActorSound::SoundEffectVolume>();
    Engine::TypeOf<PlayerSound::CustomSoundDuration>();

    // UI: the game window's controls: the action buttons and their exclusive groups, the joysticks
    // and the camera drag surface
    Engine::TypeOf<XORButton>();
    // XORButton and XORButtonsController are separate types, as are ActionButton and
    // ActionButtonsController below; registering the controller does not name the button.
    Engine::TypeOf<XORButtonsController>();
    Engine::TypeOf<ActionButton>();
    Engine::TypeOf<ActionButtonsController>();
    Engine::TypeOf<AttackButton>();
    Engine::TypeOf<CombatStateIcon>();
    Engine::TypeOf<FamilyEatButton>();
    Engine::TypeOf<GiftButton>();
    Engine::TypeOf<InvisibilityButton>();
    Engine::TypeOf<PickDropButton>();
    Engine::TypeOf<PlantButton>();
    Engine::TypeOf<MakeSpouseButton>();
    Engine::TypeOf<SleepButton>();
    Engine::TypeOf<SatisfyFarmResidentButton>();
    Engine::TypeOf<DrinkButton>();
    Engine::TypeOf<EatButton>();
    Engine::TypeOf<JumpButton>();
    Engine::TypeOf<MenuButton>();
    Engine::TypeOf<MakeChildButton>();
    Engine::TypeOf<JoystickScript>();
    Engine::TypeOf<JoystickPanel>();
    Engine::TypeOf<TouchRotatePanel>();
    // This controller and the spouse spawner on the next line close the block of window controls,
    // though their headers come from the actor components and the spawners.
    Engine::TypeOf<PotentialSpouseController>();
    Engine::TypeOf<SpouseSpawner>();
    // Enemy behaviour states, combat and sounds
    Engine::TypeOf<EnemySound>();
    // UI: the map, family, pause, settings, hints and dropdown windows, the settings widgets, the
    // help hints and the first-run arrows
    Engine::TypeOf<MapWindow::FarmResidentUI>();
    // The window's nested FarmResidentUI is registered just before it and is a different type from
    // the global FarmResident.
    Engine::TypeOf<MapWindow>();
    Engine::TypeOf<MapButton>();
    Engine::TypeOf<MakeChildWindow>();
    Engine::TypeOf<NameChildWindow>();
    Engine::TypeOf<MakeSpouseWindow>();
    Engine::TypeOf<PauseWindow>();
    Engine::TypeOf<MusicSettingPanel>();
    Engine::TypeOf<SoundEffectSettingPanel>();
    Engine::TypeOf<LanguageSettingPanel>();
    // The control for the resolution; the ResolutionSetting class is registered with the settings
    // above.
    Engine::TypeOf<ResolutionSlider>();
    Engine::TypeOf<AntiAliasingToggle>();
    Engine::TypeOf<JoystickTypeToggle>();
    Engine::TypeOf<VSyncPanel>();
    Engine::TypeOf<TargetFPSPanel>();
    Engine::TypeOf<SignServicesButton>();
    Engine::TypeOf<CloudSaveButton>();
    Engine::TypeOf<CloudLoadButton>();
    Engine::TypeOf<HelpHintsController>();
    Engine::TypeOf<HintsWindow>();
    // Separate from HintsWindow, though no header of its own is included by that name.
    Engine::TypeOf<QuestHintsWindow>();
    Engine::TypeOf<HelpArrowsController>();
    Engine::TypeOf<QuestPanel>();
    Engine::TypeOf<DropdownElem>();
    Engine::TypeOf<DropdownWindow>();
    // UI: the world info panels, the quest ring and the recommended-action ring
    Engine::TypeOf<Billboard>();
    Engine::TypeOf<WorldRelativePriorityRing>();
    // The controller and the ring above it are two types, and neither line stands in for the
    // other.
    Engine::TypeOf<WorldRelativePanelPriorityController>();
    Engine::TypeOf<ActorHealthPanel>();
    Engine::TypeOf<EnemyStaminaPanel>();
    Engine::TypeOf<EnemyInfoPanel>();
    Engine::TypeOf<FoodInfoPanel>();
    Engine::TypeOf<WaterInfoPanel>();
    Engine::TypeOf<VegetableInfoPanel>();
    Engine::TypeOf<FarmResidentPanel>();
    Engine::TypeOf<PotentialSpouseInfoPanel>();
    Engine::TypeOf<ChildDemandPanel>();
    Engine::TypeOf<ExternalPanels>();
    // The Infos panels from here on have near twins in the singular, such as EnemyInfoPanel and
    // EnemyInfosPanel or WaterInfoPanel and WaterInfosPanel. Both forms are real types, so check
    // the letter s before editing or removing a line.
    Engine::TypeOf<EnemyInfosPanel>();
    Engine::TypeOf<VegetableInfosPanel>();
    Engine::TypeOf<FamilyMemberInfosPanel>();
    Engine::TypeOf<FarmResidentInfosPanel>();
    Engine::TypeOf<FoodInfosPanel>();
    Engine::TypeOf<WaterInfosPanel>();
    Engine::TypeOf<PriorityRing>();
    Engine::TypeOf<ActionPriorityController>();
    // The nested ExtraAnimation follows in the block for farm residents, along with the sounds and
    // the spawner.
    Engine::TypeOf<FarmResident>();
    // UI: the game window's HUD: status bars and icons, counters, notices, notifications, the
    // damage flash and the quest drawer with its goal panels
    Engine::TypeOf<ExtraPanel>();
    Engine::TypeOf<PlayerCoinsPanel>();
    Engine::TypeOf<PlayerClewsPanel>();
    Engine::TypeOf<LevelUpPanel>();
    Engine::TypeOf<SuperBonusPanel::SuperBonusTerms>();
    // SuperBonusTerms, nested in this panel, has the line before it.
    Engine::TypeOf<SuperBonusPanel>();
    Engine::TypeOf<TakeDamagePanel>();
    Engine::TypeOf<NotificationPanel>();
    // NotificationPanel and NotificationsPanel are two types; the plural is not a repeat of the
    // line above.
    Engine::TypeOf<NotificationsPanel>();
    Engine::TypeOf<PlayerHealthPanel>();
    Engine::TypeOf<PlayerSatietyPanel>();
    Engine::TypeOf<PlayerExperiencePanel>();
    Engine::TypeOf<PlayerLevelPanel>();
    Engine::TypeOf<FamilySatietyPanel>();
    Engine::TypeOf<GrowingChildPanel>();
    Engine::TypeOf<ActionProgressBar>();
    Engine::TypeOf<InvisibilityIcon>();
    Engine::TypeOf<SwitchQuestPanelButton>();
    Engine::TypeOf<QuestCompletePanel>();
    Engine::TypeOf<QuestGoalPanel>();
    // The QuestInfo names that follow are types of their own, each with a line, so a new one has
    // to be added here too.
    Engine::TypeOf<QuestInfoItem>();
    Engine::TypeOf<QuestInfoArchetype>();
    Engine::TypeOf<QuestInfoChildCost>();
    Engine::TypeOf<QuestInfoChildRole>();
    Engine::TypeOf<QuestInfoFarmResident>();
    Engine::TypeOf<QuestInfoNeed>();
    Engine::TypeOf<QuestInfoProgress>();
    Engine::TypeOf<QuestInfoVegetable>();
    // Farm residents: the residents, their sounds, the spawner, its spawn point and start habitats
    Engine::TypeOf<FarmResident::ExtraAnimation>();
    Engine::TypeOf<FarmResidentSound>();
    Engine::TypeOf<FarmResidentSpawner>();
    Engine::TypeOf<FarmResidentSpawnPoint>();
    // Another type than FarmResidentHabitatArea, which is registered with the world's places.
    Engine::TypeOf<FarmResidentHabitats>();
    // Developer mode, cheats and experiments; the menu scene's figures
    Engine::TypeOf<DevModeSwitcher>();
    Engine::TypeOf<CheatsPanel>();
    Engine::TypeOf<AdTimerToZeroCheatButton>();
    Engine::TypeOf<ChildButton>();
    Engine::TypeOf<ClearSaveButton>();
    Engine::TypeOf<GetCoinsButton>();
    Engine::TypeOf<GetExperienceButton>();
    Engine::TypeOf<GetExpToChildButton>();
    Engine::TypeOf<IncreaseSpeedButton>();
    Engine::TypeOf<MaximizeStatsButton>();
    Engine::TypeOf<ResetThirstButton>();
    Engine::TypeOf<RestoreSpeedButton>();
    Engine::TypeOf<ShowAdCheatButton>();
    Engine::TypeOf<SleepTimerToZeroButton>();
    Engine::TypeOf<SpouseButtonTest>();
    Engine::TypeOf<UIScaleSettingTest>();
    // Of the experiments only FollowTarget and TestAgent live in Kestrum::Test; the ones after
    // them are global. FollowTarget describes a single field, move, which none of its own code
    // reads.
    Engine::TypeOf<Kestrum::Test::FollowTarget>();
    // Its waypoints list is left out of its description because OnBegin rebuilds it from the
    // children of waypointsParent. Scenes supply the parent and the agent instead.
    Engine::TypeOf<Kestrum::Test::TestAgent>();
    // The description includes myRect, yet OnBegin fetches it again from the object, so a value
    // stored in content does not last.
    Engine::TypeOf<BoundsTest>();
    // startJumpTime is not among its described fields; it is set at take-off and has a meaning
    // only until the landing.
    Engine::TypeOf<GravityTestObject>();
    Engine::TypeOf<PathfindingController>();
    // Its Describe is empty, so the type brings a name and no fields of its own. The line still
    // matters to scenes that name it.
    Engine::TypeOf<EmptyExperiment>();
    // myPos is a described field and also the running position of the logged trial, so a
    // configured value changes the numbers logged at the start.
    Engine::TypeOf<SmoothingExperiment>();
    Engine::TypeOf<NavSampleExperiment>();
    Engine::TypeOf<DumpTimingExperiment>();
    // Its private started flag is not described, so content cannot skip the check for a cat that
    // OnBegin makes through PlayerSpawner::PlayerInstance.
    Engine::TypeOf<SpeedMatchExperiment>();
    Engine::TypeOf<TestNavAgent>();
    Engine::TypeOf<MenuCatSpawnPoint>();
    // A type apart from MenuCatSpawnPoint, one line up. MenuCatSpawner, from the same folder, is
    // registered earlier in a block of its own.
    Engine::TypeOf<MenuCatSpawnPointsGroup>();
    Engine::TypeOf<MenuCat>();
    Engine::TypeOf<MenuCamera>();
    // This engine component and the Animator after it stand outside the block of engine components
    // near the top.
    Engine::TypeOf<Engine::AudioListener>();
    Engine::TypeOf<Engine::Animator>();
    // Family members: the controller, their combat, skin and sounds
    Engine::TypeOf<FamilyMemberCombat>();
    // FamilyMemberController, to which this block's heading also refers, is registered with the
    // world's places.
    Engine::TypeOf<FamilyMemberCatSkinner>();
    Engine::TypeOf<FamilyMemberSound>();
    // The spouse candidate's spot
    Engine::TypeOf<SpouseSpawnPoint>();
}
