#include "Engine/Core/TypeBuilder.h"
#include "Game/DevTools/DebugManager.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Physics/TerrainCollider.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/Light.h"
#include "Engine/Rendering/Terrain.h"
#include "Game/GameStartUp.h"
#include "Game/Gameplay/ActorComponents/Player/PlayerCamera.h"
#include "Game/Gameplay/Spawners/Enemy/EnemyArchetype.h"
#include "Game/Gameplay/Spawners/Enemy/EnemyCurrentScheme.h"
#include "Game/Gameplay/Spawners/Enemy/EnemyScheme.h"
#include "Game/Gameplay/Spawners/Quest/QuestCategorySaveData.h"
#include "Game/Kestrum/Graphics/Effects/Rotator_XYZ.h"
#include "Game/Kestrum/Other/ColliderEvents.h"
#include "Game/Kestrum/Other/ProcessingSwitch/ProcessingSwitch.h"
#include "Game/Kestrum/Other/ProcessingSwitch/ProcessingSwitchUpdater.h"
#include "Game/Kestrum/Other/SelfDestroy.h"
#include "Game/Kestrum/Other/TextureScroll.h"
#include "Game/Kestrum/Other/TriggerEvents.h"
#include "Game/Kestrum/Tools/Timer.h"
#include "Game/Kestrum/UI/Bar.h"
#include "Game/Kestrum/UI/InputRect.h"
#include "Game/System/Managers/Achievements/AchievementsManager.h"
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
#include "Game/System/Managers/SkinManager.h"
#include "Game/System/Managers/VegetableManager.h"
#include "Game/System/Other/FloatPBI.h"
#include "Game/System/Other/FloatPBS.h"
#include "Game/System/Other/IntPBI.h"
#include "Game/System/MenuObjectsController.h"
#include "Game/System/OutOfBoundsHandler.h"
#include "Game/System/SceneController.h"

// One line per described type of the game, by folder.
void RegisterGameTypes()
{
    // Kestrum
    Engine::TypeOf<ColliderEvents>();
    Engine::TypeOf<TriggerEvents>();
    Engine::TypeOf<SelfDestroy>();
    Engine::TypeOf<Kestrum::TextureScroll>();
    Engine::TypeOf<ProcessingSwitch>();
    Engine::TypeOf<ProcessingSwitchUpdater>();
    Engine::TypeOf<Kestrum::Timer>();
    Engine::TypeOf<Kestrum::UI::Bar>();
    Engine::TypeOf<Kestrum::UI::InputRect>();
    Engine::TypeOf<Rotator_XYZ>();

    // Engine components the scenes use
    Engine::TypeOf<Engine::Camera>();
    Engine::TypeOf<Engine::Light>();
    Engine::TypeOf<Engine::Terrain>();
    Engine::TypeOf<Engine::TerrainCollider>();
    Engine::TypeOf<Engine::BoxCollider>();
    // System/Managers
    Engine::TypeOf<Managers>();
    Engine::TypeOf<SaveManager>();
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
    // System/Other
    Engine::TypeOf<FloatPBI>();
    Engine::TypeOf<IntPBI>();
    Engine::TypeOf<FloatPBS>();
    // System
    Engine::TypeOf<SceneController>();

    // Gameplay
    Engine::TypeOf<PlayerCamera>();
    // Gameplay/Spawners
    Engine::TypeOf<EnemyArchetype>();
    Engine::TypeOf<EnemyScheme>();
    Engine::TypeOf<EnemyCurrentScheme>();
    Engine::TypeOf<QuestCategorySaveData>();
    Engine::TypeOf<StandartQuestCategorySaveData>();
    Engine::TypeOf<CollectionQuestCategorySaveData>();
    Engine::TypeOf<HelpQuestCategorySaveData>();
    Engine::TypeOf<HuntingQuestCategorySaveData>();
    Engine::TypeOf<PlantingQuestCategorySaveData>();

    // DevTools
    Engine::TypeOf<DebugManager>();
    Engine::TypeOf<OutOfBoundsHandler>();
    Engine::TypeOf<MenuObjectsController>();
}
