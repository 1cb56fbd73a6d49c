/*
 * Keeps the enemy population at its wanted size and spread. OnInit collects markers and prepares
 * the matrices, the cat's spawn runs InitializeSpawn to restore or create the population, and
 * OnFrame tops it up afterwards. CreateScheme decides what comes next, SpawnEnemy assembles it
 * from pooled parts and books it, and OnUnspawn undoes the booking and returns the parts.
 * quantityMatrix counts living simple enemies and mini-bosses by kind and zone; it has to change
 * in step with the zone in each record, because SelectArchetype and SelectZone compare it with
 * priorityMatrix.
 */
#include "Game/Gameplay/Spawners/Enemy/EnemySpawner.h"

#include <algorithm>
#include <limits>

#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"
#include "Engine/Scene/Find.h"
#include "Engine/Scene/Instantiate.h"
#include "Engine/Scene/Object.h"
#include "Engine/Scene/Transform.h"
#include "Game/Gameplay/ActorComponents/Enemy/EnemyModel.h"
#include "Game/Gameplay/ActorComponents/Family/FamilyMemberCombat.h"
#include "Game/Gameplay/ActorComponents/Player/PlayerCombat.h"
#include "Game/Gameplay/ActorComponents/Player/PlayerSleepController.h"
#include "Game/Gameplay/Spawners/Enemy/BossAssistantSpawnPoint.h"
#include "Game/Gameplay/Spawners/Enemy/BossSpawnPoint.h"
#include "Game/Gameplay/Spawners/Enemy/EnemyArchetype.h"
#include "Game/Gameplay/Spawners/Enemy/EnemyCurrentScheme.h"
#include "Game/Gameplay/Spawners/Enemy/EnemyHabitatArea.h"
#include "Game/Gameplay/Spawners/Enemy/EnemySpawnPoint.h"
#include "Game/Gameplay/Spawners/PlayerSpawner/PlayerSpawner.h"
#include "Game/Kestrum/Attributes/PostfixAttribute.h"
#include "Game/System/Managers/EnemyManager.h"
#include "Game/System/Managers/Managers.h"
#include "Game/System/Managers/PlayerManager.h"
#include "Game/System/Other/IntPBI.h"

namespace {

// These names go into object names and log messages; the last return covers a value outside the
// enum.
const char* SchemeTypeName(EnemyScheme::SchemeType type)
{
    switch (type) {
    case EnemyScheme::SchemeType::Simple:
        return "Simple";
    case EnemyScheme::SchemeType::MiniBoss:
        return "MiniBoss";
    case EnemyScheme::SchemeType::Boss:
        return "Boss";
    case EnemyScheme::SchemeType::BossAssistant:
        return "BossAssistant";
    }
    return "Simple";
}

bool ArchetypeUsable(const Engine::Ref<EnemyArchetype>& archetype)
{
    return archetype && archetype->Object().ActiveInHierarchy();
}

// Valid zones run from 0 to zonesCount - 1: with 3 zones a cell of zone 2 stays and one of zone 3
// is removed, as is a cell whose kind is gone or inactive.
void DropBadCells(std::vector<EnemySpawner::EnemyMatrixElement>& matrix, int zonesCount)
{
    std::erase_if(matrix, [zonesCount](const EnemySpawner::EnemyMatrixElement& cell) {
        return !ArchetypeUsable(cell.archetype) || cell.zoneId >= zonesCount || cell.zoneId < 0;
    });
}

// Completes the matrix to a cell for each pair of kind and zone. Present cells keep their value
// and new ones are appended with 0, so the order of cells means nothing and lookups go by kind and
// zone.
void AddMissingCells(std::vector<EnemySpawner::EnemyMatrixElement>& matrix, int zonesCount,
    const std::vector<Engine::Ref<EnemyArchetype>>& archetypes)
{
    for (int zone = 0; zone < zonesCount; ++zone)
        for (const Engine::Ref<EnemyArchetype>& archetype : archetypes) {
            const bool present = std::any_of(matrix.begin(), matrix.end(),
                [&](const auto& cell) { return cell.archetype == archetype && cell.zoneId == zone; });
            if (!present)
                matrix.push_back({archetype, zone, 0});
        }
}

// A missing cell reads as 0, the same as a cell that wants or holds nobody.
int ValueOf(const std::vector<EnemySpawner::EnemyMatrixElement>& matrix, const Engine::Ref<EnemyArchetype>& archetype,
    int zoneId)
{
    for (const EnemySpawner::EnemyMatrixElement& cell : matrix)
        if (cell.archetype == archetype && cell.zoneId == zoneId)
            return cell.value;
    return 0;
}

// These two types belong to no zone and are left out of quantityMatrix.
bool IsBossType(EnemyScheme::SchemeType type)
{
    return type == EnemyScheme::SchemeType::Boss || type == EnemyScheme::SchemeType::BossAssistant;
}

} // namespace

void EnemySpawner::EnemyMatrixElement::Describe(Engine::TypeBuilder<EnemyMatrixElement>& type)
{
    type.Field("archetype", &EnemyMatrixElement::archetype);
    type.Field("zoneId", &EnemyMatrixElement::zoneId);
    type.Field("value", &EnemyMatrixElement::value);
}

void EnemySpawner::PriorityMaxtrixPBI::Describe(Engine::TypeBuilder<PriorityMaxtrixPBI>& type)
{
    type.Field("priorityMatrixMinimumPBI", &PriorityMaxtrixPBI::priorityMatrixMinimumPBI);
    type.Field("priorityMatrixMaximumPBI", &PriorityMaxtrixPBI::priorityMatrixMaximumPBI);
}

void EnemySpawner::ArchetypeAllies::Describe(Engine::TypeBuilder<ArchetypeAllies>& type)
{
    type.Field("archetype", &ArchetypeAllies::archetype);
    type.Field("allies", &ArchetypeAllies::allies);
}

void EnemySpawner::EnemyInstance::Describe(Engine::TypeBuilder<EnemyInstance>& type)
{
    type.Property("controller", &EnemyInstance::Controller, nullptr);
    type.Field("model", &EnemyInstance::model);
}

void EnemySpawner::GlobalEnemyParamsType::Describe(Engine::TypeBuilder<GlobalEnemyParamsType>& type)
{
    using Id = PostfixAttribute::Id;
    type.Field("visionDistance", &GlobalEnemyParamsType::visionDistance, PostfixAttribute {Id::PBI});
    type.Field("visionAngle", &GlobalEnemyParamsType::visionAngle, PostfixAttribute {Id::PBI});
    type.Field("visionHeight", &GlobalEnemyParamsType::visionHeight, PostfixAttribute {Id::PBI});
    type.Field("visionStealthDistance", &GlobalEnemyParamsType::visionStealthDistance, PostfixAttribute {Id::PBI});
    type.Field("visionStealthAngle", &GlobalEnemyParamsType::visionStealthAngle, PostfixAttribute {Id::PBI});
    type.Field("visionStealthHeight", &GlobalEnemyParamsType::visionStealthHeight, PostfixAttribute {Id::PBI});
    type.Field("hearing", &GlobalEnemyParamsType::hearing, PostfixAttribute {Id::PBI});
    type.Field("hearingMinimum", &GlobalEnemyParamsType::hearingMinimum);
    type.Field("hearingMaximum", &GlobalEnemyParamsType::hearingMaximum, PostfixAttribute {Id::PBI});
    type.Field("hitDistance", &GlobalEnemyParamsType::hitDistance);
    type.Field("endurance", &GlobalEnemyParamsType::endurance, PostfixAttribute {Id::PBI});
    type.Field("recoveryTime", &GlobalEnemyParamsType::recoveryTime, PostfixAttribute {Id::Seconds});
    type.Field("acceleration", &GlobalEnemyParamsType::acceleration, PostfixAttribute {Id::PBI});
    type.Field("escapeMediumSpeed", &GlobalEnemyParamsType::escapeMediumSpeed, PostfixAttribute {Id::Percents});
    type.Field("hitSlowingSpeed", &GlobalEnemyParamsType::hitSlowingSpeed, PostfixAttribute {Id::Percents});
    type.Field("hitSlowingTime", &GlobalEnemyParamsType::hitSlowingTime, PostfixAttribute {Id::Seconds});
    type.Field("corneringSlowing", &GlobalEnemyParamsType::corneringSlowing, PostfixAttribute {Id::Percents});
    type.Field("healthLevelMod", &GlobalEnemyParamsType::healthLevelMod, PostfixAttribute {Id::Percents});
    type.Field("hitPowerLevelMod", &GlobalEnemyParamsType::hitPowerLevelMod, PostfixAttribute {Id::Percents});
    type.Field("minPursuitSpeed", &GlobalEnemyParamsType::minPursuitSpeed);
    type.Field("helpRadius", &GlobalEnemyParamsType::helpRadius);
    type.Field("allyAngle", &GlobalEnemyParamsType::allyAngle);
    type.Field("rotationSpeed", &GlobalEnemyParamsType::rotationSpeed);
    type.Field("rotationSpeedFight", &GlobalEnemyParamsType::rotationSpeedFight);
    type.Field("jumpTime", &GlobalEnemyParamsType::jumpTime, PostfixAttribute {Id::Seconds});
    type.Field("experienceDec", &GlobalEnemyParamsType::experienceDec, PostfixAttribute {Id::Percents});
    type.Field("processingDistance", &GlobalEnemyParamsType::processingDistance);
    type.Field("distanceToSwitchMoveMode", &GlobalEnemyParamsType::distanceToSwitchMoveMode);
    type.Field("bossProcessingDistance", &GlobalEnemyParamsType::bossProcessingDistance);
    type.Field("bossDistanceToSwitchMoveMode", &GlobalEnemyParamsType::bossDistanceToSwitchMoveMode);
    type.Field("walkDistanceMaximum", &GlobalEnemyParamsType::walkDistanceMaximum);
    type.Field("idleChance", &GlobalEnemyParamsType::idleChance, PostfixAttribute {Id::Percents});
    type.Field("idleTimeMin", &GlobalEnemyParamsType::idleTimeMin, PostfixAttribute {Id::Seconds});
    type.Field("idleTimeMax", &GlobalEnemyParamsType::idleTimeMax, PostfixAttribute {Id::Seconds});
    type.Field(
        "enduranceHealthFallMod", &GlobalEnemyParamsType::enduranceHealthFallMod, PostfixAttribute {Id::Percents});
    type.Field(
        "checkHearAndViewInterval", &GlobalEnemyParamsType::checkHearAndViewInterval, PostfixAttribute {Id::Seconds});
    type.Field("checkPosAndRotBossInterval", &GlobalEnemyParamsType::checkPosAndRotBossInterval,
        PostfixAttribute {Id::Seconds});
}

void EnemySpawner::Describe(Engine::TypeBuilder<EnemySpawner>& type)
{
    type.Field("globalEnemyParams", &EnemySpawner::globalEnemyParams);
    type.Field("simpleMaximum", &EnemySpawner::simpleMaximum);
    type.Field("simpleFrequency", &EnemySpawner::simpleFrequency);
    type.Field("simpleTimer", &EnemySpawner::simpleTimer);
    type.Field("levelLag", &EnemySpawner::levelLag);
    type.Field("assignPlayerLevelChance", &EnemySpawner::assignPlayerLevelChance);
    type.Field("zonesCount", &EnemySpawner::zonesCount);
    type.Field("priorityMatrixPBI", &EnemySpawner::priorityMatrixPBI);
    type.Field("priorityMatrix", &EnemySpawner::priorityMatrix);
    type.Field("quantityMatrix", &EnemySpawner::quantityMatrix);
    type.Field("allyMatrix", &EnemySpawner::allyMatrix);
    type.Field("archetypesGO", &EnemySpawner::archetypesGO);
    type.Field("activeEnemiesTransform", &EnemySpawner::activeEnemiesTransform);
    type.Field("activeBossTransform", &EnemySpawner::activeBossTransform);
    type.Field("enemyLogicPoolTransform", &EnemySpawner::enemyLogicPoolTransform);
    type.Field("enemyModelPoolTransform", &EnemySpawner::enemyModelPoolTransform);
    type.Field("enemyLogicTemplate", &EnemySpawner::enemyLogicTemplate);
    type.Field("spawnedEnemies", &EnemySpawner::spawnedEnemies);
    type.Property("InitializeSpawnCompleted", &EnemySpawner::InitializeSpawnCompleted, nullptr);
    type.Property("SimpleCount", &EnemySpawner::LivingSimpleCount, nullptr);
    type.Operation("InitializeSpawn", &EnemySpawner::InitializeSpawn);
}

// Lets callers read the tuning while no spawner exists. The defaults are static, so the returned
// reference stays valid after the call; a reference into a spawner lasts only as long as that
// spawner.
const EnemySpawner::GlobalEnemyParamsType& EnemySpawner::GlobalParamsOrDefaults()
{
    static const GlobalEnemyParamsType defaults;
    const Engine::Ref<EnemySpawner> spawner = Instance();
    return spawner ? spawner->globalEnemyParams : defaults;
}

// Level 1 stands in while there is no player manager, so values that depend on the level can still
// be worked out.
int EnemySpawner::PlayerLevel() const
{
    const Engine::Ref<PlayerManager> player = PlayerManager::Instance();
    return player ? player->level : 1;
}

// Hands out the manager's own list, not a copy, so adding or erasing a record here changes what is
// saved. It needs a living EnemyManager.
std::vector<std::shared_ptr<EnemyCurrentScheme>>& EnemySpawner::SaveSchemes() const
{
    return EnemyManager::Instance()->saveSchemes;
}

void EnemySpawner::OnInit()
{
    EnemyHabitats = Engine::FindObjectsOfType<EnemyHabitatArea>();
    enemySpawnPoints = Engine::FindObjectsOfType<EnemySpawnPoint>();
    bossSpawnPoint = Engine::FindObjectOfType<::BossSpawnPoint>();
    bossAssistantSpawnPoints = Engine::FindObjectsOfType<BossAssistantSpawnPoint>();
    // Has to run before UpdateMatrix, which rewrites the cells it finds and adds none.
    ResolveEditorChanges();
    priorityMatrixPBI.UpdateMatrix(PlayerLevel(), priorityMatrix);
    quantityMatrix.clear();
    // Counts start at 0 whatever was configured, because SpawnEnemy raises them for restored
    // enemies as well as new ones; a kept count would include those enemies twice.
    for (const EnemyMatrixElement& cell : priorityMatrix)
        quantityMatrix.push_back({cell.archetype, cell.zoneId, 0});

    PlayerSpawner::spawnPlayerEvent.Add(this, &EnemySpawner::OnSpawnPlayer);
    PlayerSleepController::sleepEvent.Add(this, &EnemySpawner::OnPlayerSleep);
    PlayerManager::levelChangeEvent.Add(this, &EnemySpawner::OnPlayerChangeLevel);
    // The cat may have appeared before this spawner started. Its spawn event is then already over,
    // so the handler is called directly.
    if (PlayerSpawner::IsPlayerSpawned())
        OnSpawnPlayer();
}

// Fits the configured matrices and ally lists to the current kinds and zone count. Without
// archetypesGO nothing is touched, since an empty list of kinds would otherwise drive the repair.
void EnemySpawner::ResolveEditorChanges()
{
    if (!archetypesGO)
        return;
    enemyArchetypes = archetypesGO->GetComponentsInChildren<EnemyArchetype>();
    DropBadCells(priorityMatrix, zonesCount);
    DropBadCells(quantityMatrix, zonesCount);
    AddMissingCells(quantityMatrix, zonesCount, enemyArchetypes);
    AddMissingCells(priorityMatrix, zonesCount, enemyArchetypes);
    priorityMatrixPBI.ResolveEditorChanges(zonesCount, enemyArchetypes);

    for (ArchetypeAllies& entry : allyMatrix)
        std::erase_if(entry.allies, [](const Engine::Ref<EnemyArchetype>& ally) { return !ally; });
    std::erase_if(allyMatrix,
        [](const ArchetypeAllies& entry) { return !ArchetypeUsable(entry.archetype) || !entry.archetype->Enabled(); });
    for (const Engine::Ref<EnemyArchetype>& archetype : enemyArchetypes) {
        const bool listed = std::any_of(allyMatrix.begin(), allyMatrix.end(),
            [&](const ArchetypeAllies& entry) { return entry.archetype == archetype; });
        // A kind without an entry becomes its own only ally: its members may share a habitat with
        // each other but with no other kind.
        if (!listed)
            allyMatrix.push_back({archetype, {archetype}});
    }
}

void EnemySpawner::PriorityMaxtrixPBI::ResolveEditorChanges(
    int zonesCount, const std::vector<Engine::Ref<EnemyArchetype>>& enemyArchetypes)
{
    // Both bounds need the same set of cells, because UpdateMatrix reads the pair for each kind
    // and zone.
    for (std::vector<EnemyMatrixElement>* matrix : {&priorityMatrixMinimumPBI, &priorityMatrixMaximumPBI}) {
        DropBadCells(*matrix, zonesCount);
        AddMissingCells(*matrix, zonesCount, enemyArchetypes);
    }
}

// Recalculates the wanted counts for a level from the minimum and maximum configured for the same
// kind and zone. A cell that is missing in either bound counts as 0 there.
void EnemySpawner::PriorityMaxtrixPBI::UpdateMatrix(int level, std::vector<EnemyMatrixElement>& priorityMatrix) const
{
    for (EnemyMatrixElement& cell : priorityMatrix) {
        const int minimum = ValueOf(priorityMatrixMinimumPBI, cell.archetype, cell.zoneId);
        const int maximum = ValueOf(priorityMatrixMaximumPBI, cell.archetype, cell.zoneId);
        cell.value = IntPBI::Calculate(
            level, IntPBI::LimitLevel(), static_cast<float>(minimum), static_cast<float>(maximum), 1);
    }
}

void EnemySpawner::OnSpawnPlayer()
{
    // Removed before it is added, so that a second spawn of the cat does not leave the handler
    // registered twice and count one kill as two.
    ActorCombat::killEvent.Remove(this, &EnemySpawner::OnKill);
    ActorCombat::killEvent.Add(this, &EnemySpawner::OnKill);
    InitializeSpawn();
}

void EnemySpawner::OnDestroy()
{
    ActorCombat::killEvent.Remove(this, &EnemySpawner::OnKill);
    PlayerSpawner::spawnPlayerEvent.Remove(this, &EnemySpawner::OnSpawnPlayer);
}

// Counts kills made by the player or a family member; other deaths change nothing. Kills of simple
// enemies bring the mini-boss of their kind closer, and boss kills move the boss rotation on and
// raise the number of assistants.
void EnemySpawner::OnKill(Engine::Ref<ActorCombat> killer, Engine::Ref<ActorCombat> actorCombat)
{
    if (!killer || !actorCombat)
        return;
    if (!dynamic_cast<PlayerCombat*>(killer.Get()) && !dynamic_cast<FamilyMemberCombat*>(killer.Get()))
        return;
    const Engine::Ref<EnemyController> enemy = actorCombat->GetComponentInParent<EnemyController>(true);
    if (!enemy)
        return;
    // Only an enemy that is still listed counts, since its record is taken from the list entry.
    // One that OnUnspawn has already removed is ignored.
    const auto found = std::find_if(spawnedEnemies.begin(), spawnedEnemies.end(),
        [&](const EnemyInstance& instance) { return instance.logic.controller == enemy; });
    if (found == spawnedEnemies.end())
        return;
    const std::shared_ptr<EnemyCurrentScheme> record = found->logic.currentScheme;
    switch (record->Scheme()->Type()) {
    case EnemyScheme::SchemeType::Simple: {
        const Engine::Ref<EnemyArchetype> archetype = record->Archetype();
        const bool miniBossLives = std::any_of(miniBossSchemes.begin(), miniBossSchemes.end(),
            [&](const EnemyInstance& instance) { return instance.logic.currentScheme->Archetype() == archetype; });
        // Kills are not collected while a mini-boss of the kind lives. SpawnEnemy set the count to
        // 0 when it appeared, so with 5 kills needed the next one takes 5 more after this one is
        // gone.
        if (!miniBossLives)
            ++EnemyManager::Instance()->GetMinibossData(archetype)->simpleSchemeDeaths;
        break;
    }
    case EnemyScheme::SchemeType::Boss:
        // The total feeds two results: its remainder by the number of kinds picks the next boss in
        // CreateScheme, and its quotient sets the number of assistants in TrySpawnBossAssistant.
        ++EnemyManager::Instance()->killedBosses;
        break;
    case EnemyScheme::SchemeType::MiniBoss:
    case EnemyScheme::SchemeType::BossAssistant:
        break;
    }
}

void EnemySpawner::OnPlayerSleep() { InitializeSpawn(); }

void EnemySpawner::OnPlayerChangeLevel()
{
    priorityMatrixPBI.UpdateMatrix(PlayerLevel(), priorityMatrix);
    // A copy is walked because CorrectLevel raises an event, and a listener that spawned or
    // removed an enemy would invalidate an iteration over the list itself.
    const std::vector<EnemyInstance> living = spawnedEnemies;
    for (const EnemyInstance& instance : living)
        CorrectEnemyLevel(*instance.logic.currentScheme);
}

// Serves the cat's spawn and its sleep. The first run restores the saved records or, if there are
// none, creates a new population. Later runs refill the population only while the cat sleeps.
// Whichever branch was taken, the living enemies then get their zones and levels corrected.
void EnemySpawner::InitializeSpawn()
{
    if (!initializeSpawnCompleted) {
        // Simple enemies are not in this list, so it is empty in a new game and also after a load
        // in which neither a boss nor a mini-boss was alive.
        if (SaveSchemes().empty()) {
            FillSimple(false);
            SpawnBossWithAssistants();
        } else {
            for (const std::shared_ptr<EnemyCurrentScheme>& record : TakeSpawnableSavedRecords()) {
                SpawnEnemy(record, true);
                // Assistants are not saved and are made anew. This has to follow the boss's own
                // spawn, which sets spawnedBoss, the source of their kind.
                if (record->Scheme()->Type() == EnemyScheme::SchemeType::Boss)
                    TrySpawnBossAssistant();
            }
            // Simple enemies are not saved either. After a load they come back with the lagging
            // level instead of the player's.
            FillSimple(true);
        }
    } else if (PlayerManager::Instance() && PlayerManager::Instance()->isSleeping) {
        if (!spawnedBoss) {
            if (const std::shared_ptr<EnemyCurrentScheme> boss = CreateScheme(EnemyScheme::SchemeType::Boss))
                SpawnEnemy(boss, true);
            // Assistants left from the former boss go before new ones are made, so the two groups
            // do not add up. Their unspawn erases them from bossAssistantsSchemes, hence the copy.
            const std::vector<EnemyInstance> assistants = bossAssistantsSchemes;
            for (const EnemyInstance& assistant : assistants)
                assistant.logic.controller->Unspawn();
            TrySpawnBossAssistant();
        }
        FillSimple(false);
    }

    // Each enemy sees the counts left by those before it, so the population spreads over the zones
    // in proportion to the wanted counts.
    const std::vector<EnemyInstance> living = spawnedEnemies;
    for (const EnemyInstance& instance : living) {
        EnemyCurrentScheme& record = *instance.logic.currentScheme;
        const Engine::Ref<EnemyScheme> scheme = record.Scheme();
        if (scheme && !IsBossType(scheme->Type())) {
            const Engine::Ref<EnemyArchetype> archetype = record.Archetype();
            // The enemy leaves its old zone before a new one is chosen, so it does not compete
            // with itself. Say zones 0 and 1 each want one and it lives alone in zone 0: the
            // counts become 0 and 0, and it stays. Left in the count, zone 0 would be full and it
            // would move to zone 1 for no gain.
            ChangeQuantity(archetype, record.Zone(), -1);
            const int zone = SelectZone(archetype);
            ChangeQuantity(archetype, zone, 1);
            record.CorrectZone(zone);
        } else {
            record.CorrectZone(EnemyCurrentScheme::notInitializedZone);
        }
        CorrectEnemyLevel(record);
    }

    if (!initializeSpawnCompleted) {
        // Set before the event is raised, so a listener already sees the spawn as completed.
        // OnFrame waits for this flag and adds nobody until the first population is in place.
        initializeSpawnCompleted = true;
        initializeSpawnCompletedEvent();
    }
}

// Empties the save list and returns the records fit to spawn: known kind and variant, at most one
// boss, and mini-bosses in a zone that exists.
std::vector<std::shared_ptr<EnemyCurrentScheme>> EnemySpawner::TakeSpawnableSavedRecords()
{
    std::vector<std::shared_ptr<EnemyCurrentScheme>> records;
    // The swap leaves the save list empty. SpawnEnemy appends each restored record to it again, so
    // records left in place would end up there twice.
    records.swap(SaveSchemes());
    std::erase_if(records, [](const std::shared_ptr<EnemyCurrentScheme>& record) {
        // The code after this calls Scheme()->Type() on the records without a check, so one whose
        // names cannot be resolved has to be removed here.
        if (record && record->Archetype() && record->Scheme())
            return false;
        Engine::Log::Error(record ? "A saved enemy names an unknown kind or variant and is left out: "
                    + record->archetypeName + " / " + record->schemeName
                                  : std::string("An empty saved enemy record is left out"));
        return true;
    });
    // One boss lives at a time; a load over a game in progress can leave two records.
    const auto lastBoss = std::find_if(records.rbegin(), records.rend(),
        [](const auto& record) { return record->Scheme()->Type() == EnemyScheme::SchemeType::Boss; });
    if (lastBoss != records.rend()) {
        // The plain pointer is taken before erase_if moves the elements and makes the iterator
        // invalid. The record itself stays where it is, held by its shared pointer.
        const EnemyCurrentScheme* keep = lastBoss->get();
        std::erase_if(records, [keep](const std::shared_ptr<EnemyCurrentScheme>& record) {
            const bool extraBoss = record.get() != keep && record->Scheme()->Type() == EnemyScheme::SchemeType::Boss;
            if (extraBoss)
                Engine::Log::Error("A second saved boss is left out: " + record->archetypeName);
            return extraBoss;
        });
    }
    // A zone outside the range has no cell in quantityMatrix, so the mini-boss would not be
    // counted. The field is written directly, without an event, because the record has no enemy
    // yet.
    for (const std::shared_ptr<EnemyCurrentScheme>& record : records)
        if (record->Scheme()->Type() == EnemyScheme::SchemeType::MiniBoss
            && (record->Zone() < 0 || record->Zone() >= zonesCount))
            record->zone = SelectZone(record->Archetype());
    return records;
}

// Spawns until the living simple enemies reach the maximum for the player's level. The comparison
// is made in floats, so a maximum of 7.5 still admits an eighth enemy.
void EnemySpawner::FillSimple(bool lagLevels)
{
    while (simpleMaximum.GetValue(PlayerLevel(), 1) > static_cast<float>(LivingSimpleCount())) {
        const std::shared_ptr<EnemyCurrentScheme> record = CreateScheme(EnemyScheme::SchemeType::Simple);
        // A failed choice changes no counts, so the next attempt would fail in the same way and
        // the loop would not end.
        if (!record)
            return;
        if (lagLevels) {
            // At player level 10 a lag of 3 gives level 7; at player level 2 it gives -1, which
            // becomes 1. The minimum keeps a negative lag from lifting enemies above the player.
            const int lagged = std::min(PlayerLevel() - levelLag, PlayerLevel());
            record->level = lagged >= 1 ? lagged : 1;
        }
        // Progress is measured by the whole list, because the simple count does not rise when a
        // mini-boss was spawned. If the list did not grow at all, the filling stops instead of
        // repeating without end.
        const std::size_t before = spawnedEnemies.size();
        SpawnEnemy(record, true);
        // A mini-boss takes the place of a simple enemy and is not counted here.
        if (spawnedEnemies.size() == before)
            return;
    }
}

// Does nothing while a boss lives or when the scene has no boss marker. The boss goes first,
// because its assistants take their kind from it.
void EnemySpawner::SpawnBossWithAssistants()
{
    const bool bossLives = std::any_of(spawnedEnemies.begin(), spawnedEnemies.end(), [](const EnemyInstance& instance) {
        return instance.logic.currentScheme->Scheme()->Type() == EnemyScheme::SchemeType::Boss;
    });
    if (bossLives || !bossSpawnPoint)
        return;
    if (const std::shared_ptr<EnemyCurrentScheme> boss = CreateScheme(EnemyScheme::SchemeType::Boss)) {
        SpawnEnemy(boss, true);
        TrySpawnBossAssistant();
    }
}

void EnemySpawner::TrySpawnBossAssistant()
{
    // Also protects the division below from a divisor of 0.
    if (enemyArchetypes.empty())
        return;
    // Integer division gives one assistant for each full round of bosses through the kinds. With 4
    // kinds, 3 killed bosses give 0, 4 give 1 and 9 give 2. The limit from the manager must not be
    // negative, as clamp needs ordered bounds.
    const int cycles = EnemyManager::Instance()->killedBosses / static_cast<int>(enemyArchetypes.size());
    const int count = std::clamp(cycles, 0, EnemyManager::Instance()->MaxBossAssistantCount());
    for (int i = 0; i < count; ++i)
        if (const std::shared_ptr<EnemyCurrentScheme> assistant = CreateScheme(EnemyScheme::SchemeType::BossAssistant))
            SpawnEnemy(assistant, true);
}

// Chooses kind, variant and zone of the next enemy and returns a record at the player's level, or
// null when the chosen kind has no such variant. Simple and MiniBoss share one path, so a request
// for a simple enemy yields a mini-boss when one is due; callers have to read the type from the
// record.
std::shared_ptr<EnemyCurrentScheme> EnemySpawner::CreateScheme(EnemyScheme::SchemeType schemeType)
{
    if (enemyArchetypes.empty())
        return nullptr;
    // The remainder lets the kinds take turns as boss: with 4 kinds, 5 killed bosses give index 1,
    // the second kind. The check above keeps the divisor from being 0.
    const int rotation = EnemyManager::Instance()->killedBosses % static_cast<int>(enemyArchetypes.size());
    Engine::Ref<EnemyScheme> scheme;
    int zone = EnemyCurrentScheme::notInitializedZone;
    switch (schemeType) {
    case EnemyScheme::SchemeType::Simple:
    case EnemyScheme::SchemeType::MiniBoss: {
        const Engine::Ref<EnemyArchetype> archetype = SelectArchetype();
        // SelectArchetype gives a kind here because the list is known to be filled, so its
        // variants can be asked for without another check.
        scheme = CanSpawnMiniboss(archetype) ? archetype->MiniBossScheme() : archetype->SimpleScheme();
        if (scheme)
            zone = SelectZone(scheme->Archetype());
        break;
    }
    case EnemyScheme::SchemeType::Boss:
        scheme = enemyArchetypes[static_cast<std::size_t>(rotation)]->BossScheme();
        break;
    case EnemyScheme::SchemeType::BossAssistant: {
        Engine::Ref<EnemyArchetype> archetype = enemyArchetypes[static_cast<std::size_t>(rotation)];
        // The living boss decides the kind of its assistants. The rotation is only a fallback, as
        // it already points to the next kind once a boss kill has been counted.
        if (spawnedBoss)
            archetype = spawnedBoss->logic.currentScheme->Archetype();
        scheme = archetype->BossAssistantScheme();
        break;
    }
    }
    if (!scheme) {
        Engine::Log::Error(std::string("No enemy variant to spawn of type ") + SchemeTypeName(schemeType));
        return nullptr;
    }
    return std::make_shared<EnemyCurrentScheme>(scheme, scheme->Archetype(), PlayerLevel(), zone);
}

// A mini-boss is due when the kind has that variant, the player has reached its minimum level,
// none of the kind lives and enough simple enemies were killed. With 5 kills needed, a count of 4
// is refused and 5 is accepted.
bool EnemySpawner::CanSpawnMiniboss(const Engine::Ref<EnemyArchetype>& archetype)
{
    // A none archetype leads to a none variant and so to false on the next check, before the kind
    // is used further down.
    const Engine::Ref<EnemyScheme> miniBoss = archetype ? archetype->MiniBossScheme() : Engine::Ref<EnemyScheme>();
    if (!miniBoss || PlayerLevel() < miniBoss->MinimumLevel())
        return false;
    for (const EnemyInstance& instance : miniBossSchemes)
        if (instance.logic.currentScheme->Archetype() == archetype)
            return false;
    return EnemyManager::Instance()->GetMinibossData(archetype)->simpleSchemeDeaths
        >= archetype->KillsForMinibossSpawn();
}

// Controllers fit any kind, so the one that has waited longest in the pool is taken. A new one is
// built from the template only when the pool is empty.
Engine::Ref<EnemyController> EnemySpawner::TakeLogic()
{
    if (!enemyLogicPool.empty()) {
        // Copied before the erase, which would end the life of a referenced element. The entry
        // still carries the record of its former enemy; only the controller is handed on, and
        // SpawnEnemy gives it a new record.
        const EnemyLogic logic = enemyLogicPool.front();
        enemyLogicPool.erase(enemyLogicPool.begin());
        logic.controller->Object().SetActive(true);
        return logic.controller;
    }
    const Engine::Ref<Engine::Object> copy = Engine::Instantiate(
        *enemyLogicTemplate, Engine::Vector3::Zero(), Engine::Quaternion::Identity(), activeEnemiesTransform.Get());
    return copy->GetComponent<EnemyController>();
}

// Unlike controllers, models are reused only for their own kind, because each is built from that
// kind's template.
Engine::Ref<EnemyModel> EnemySpawner::TakeModel(const Engine::Ref<EnemyArchetype>& archetype)
{
    for (std::size_t i = 0; i < enemyModelPool.size(); ++i)
        if (enemyModelPool[i]->Archetype == archetype) {
            const Engine::Ref<EnemyModel> model = enemyModelPool[i];
            enemyModelPool.erase(enemyModelPool.begin() + static_cast<std::ptrdiff_t>(i));
            model->Object().SetActive(true);
            return model;
        }
    const Engine::Ref<Engine::Object> copy = Engine::Instantiate(*archetype->ModelTemplate(), Engine::Vector3::Zero(),
        Engine::Quaternion::Identity(), activeEnemiesTransform.Get());
    const Engine::Ref<EnemyModel> model = copy->GetComponent<EnemyModel>();
    // This mark is what the search above matches once OnUnspawn has put the model in the pool;
    // without it the model would not be found for its kind again.
    model->Archetype = archetype;
    return model;
}

// Bosses and assistants start at the boss marker; the assistants' own markers come from
// GetFreeBossAssistantSpawnPoint. Other enemies get a random marker among those far enough from
// the cat. A scene without the needed marker gives the origin.
Engine::Vector3 EnemySpawner::SpawnPosition(EnemyScheme::SchemeType type) const
{
    if (IsBossType(type))
        return bossSpawnPoint ? bossSpawnPoint->Transform().Position() : Engine::Vector3::Zero();
    std::vector<Engine::Ref<EnemySpawnPoint>> candidates;
    for (const Engine::Ref<EnemySpawnPoint>& point : enemySpawnPoints)
        if (point->CanSpawn())
            candidates.push_back(point);
    // When the cat is too near to each marker the distance rule is dropped, so the spawn still
    // gets a place.
    if (candidates.empty())
        candidates = enemySpawnPoints;
    if (candidates.empty())
        return Engine::Vector3::Zero();
    return candidates[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(candidates.size())))]
        ->Transform()
        .Position();
}

// Joins a controller and a model into one enemy, starts it and enters it in the lists. The record
// has to resolve to a kind and a variant, as both are used without a check. OnUnspawn is the
// counterpart, so a list or count added here has to be undone there.
void EnemySpawner::SpawnEnemy(const std::shared_ptr<EnemyCurrentScheme>& record, bool isInitializeSpawn)
{
    const Engine::Ref<EnemyArchetype> archetype = record->Archetype();
    const EnemyScheme::SchemeType type = record->Scheme()->Type();
    const Engine::Ref<EnemyController> controller = TakeLogic();
    const Engine::Ref<EnemyModel> model = TakeModel(archetype);
    // Record and model are attached first, so that Spawn starts a complete enemy.
    controller->SetCurrentScheme(record);
    controller->SetEnemyModel(model);

    // The boss gets a parent of its own if one is configured; otherwise it goes below the same
    // parent as the rest.
    Engine::Transform* parent = type == EnemyScheme::SchemeType::Boss && activeBossTransform
        ? activeBossTransform.Get()
        : activeEnemiesTransform.Get();
    controller->Transform().SetParent(parent, false);
    controller->Object().SetName(archetype->name + " (" + SchemeTypeName(type) + ")");
    model->Transform().SetParent(&controller->Transform(), false);
    // Sets the model exactly on its controller, whatever local placement it had before.
    model->Transform().SetLocalPosition(Engine::Vector3::Zero());
    model->Transform().SetLocalRotation(Engine::Quaternion::Identity());
    model->SetController(controller);

    // The collected kills are spent as the mini-boss appears, and a restored one clears them too.
    // Otherwise the next of its kind would be due the moment this one is gone.
    if (type == EnemyScheme::SchemeType::MiniBoss)
        EnemyManager::Instance()->GetMinibossData(archetype)->simpleSchemeDeaths = 0;
    const Engine::Vector3 position = SpawnPosition(type);
    // The callback connects the end of this enemy with OnUnspawn. It captures this, so the spawner
    // has to exist whenever the callback is called.
    controller->Spawn(position, isInitializeSpawn, [this](EnemyController& enemy) { OnUnspawn(enemy); });

    // The lists store copies of this entry, but the copies share one record through its pointer,
    // so a corrected zone or level shows in each of them.
    EnemyInstance instance {{controller, record}, model};
    switch (type) {
    case EnemyScheme::SchemeType::Boss:
        spawnedBoss = std::make_unique<EnemyInstance>(instance);
        break;
    case EnemyScheme::SchemeType::BossAssistant:
        bossAssistantsSchemes.push_back(instance);
        break;
    case EnemyScheme::SchemeType::MiniBoss:
        miniBossSchemes.push_back(instance);
        ChangeQuantity(archetype, record->Zone(), 1);
        break;
    case EnemyScheme::SchemeType::Simple:
        simpleSchemes.push_back(instance);
        ChangeQuantity(archetype, record->Zone(), 1);
        break;
    }
    // Assistants and simple enemies stay out of the save list; InitializeSpawn creates them anew
    // after a load.
    if (type == EnemyScheme::SchemeType::MiniBoss || type == EnemyScheme::SchemeType::Boss)
        SaveSchemes().push_back(record);
    // Listed before the event is raised, so a listener finds the new enemy among the spawned ones.
    spawnedEnemies.push_back(instance);
    spawnEvent(*controller);
}

// Takes an enemy out of the lists and counts and puts its two parts into their pools. An enemy
// that is not listed is ignored, so a repeated call cannot pool the same parts twice or lower a
// count again.
void EnemySpawner::OnUnspawn(EnemyController& enemyController)
{
    const auto found = std::find_if(spawnedEnemies.begin(), spawnedEnemies.end(),
        [&](const EnemyInstance& instance) { return instance.logic.controller.Get() == &enemyController; });
    if (found == spawnedEnemies.end())
        return;
    // A copy, because the entry that found points to is erased below while its controller and
    // model are still needed.
    const EnemyInstance instance = *found;
    const std::shared_ptr<EnemyCurrentScheme> record = instance.logic.currentScheme;
    const EnemyScheme::SchemeType type = record->Scheme()->Type();
    const auto same = [&](const EnemyInstance& other) { return other.logic.controller == instance.logic.controller; };
    switch (type) {
    case EnemyScheme::SchemeType::Boss:
        spawnedBoss.reset();
        break;
    case EnemyScheme::SchemeType::BossAssistant:
        std::erase_if(bossAssistantsSchemes, same);
        break;
    case EnemyScheme::SchemeType::MiniBoss:
    case EnemyScheme::SchemeType::Simple:
        std::erase_if(type == EnemyScheme::SchemeType::MiniBoss ? miniBossSchemes : simpleSchemes, same);
        // Lowers the cell of the record's present zone. This matches the cell raised earlier only
        // if zone and count were changed together, as InitializeSpawn does.
        ChangeQuantity(record->Archetype(), record->Zone(), -1);
        break;
    }
    // SpawnEnemy does not save assistants, so for them the erase finds nothing to remove.
    if (type != EnemyScheme::SchemeType::Simple)
        std::erase(SaveSchemes(), record);
    std::erase_if(spawnedEnemies, same);

    instance.model->Object().SetActive(false);
    // The model is moved out from under its controller, because the two are pooled apart and may
    // next serve different enemies.
    instance.model->Transform().SetParent(enemyModelPoolTransform.Get());
    enemyModelPool.push_back(instance.model);
    instance.logic.controller->Object().SetActive(false);
    instance.logic.controller->Transform().SetParent(enemyLogicPoolTransform.Get());
    enemyLogicPool.push_back(instance.logic);
    // Raised last, so listeners see the lists without this enemy and its parts already in the
    // pools.
    unspawnEvent(enemyController);
}

// Replaces lost simple enemies one at a time, with a pause between them that depends on the
// player's level.
void EnemySpawner::OnFrame()
{
    if (!initializeSpawnCompleted)
        return;
    if (simpleTimer > 0) {
        // The frame that uses up the timer still returns. With 0.01 left and a frame of 0.016
        // seconds it ends at -0.006, and the next frame goes on to the count.
        simpleTimer -= Engine::Time::Delta();
        return;
    }
    // A full population does not restart the timer. Once it has run out, the first frame that
    // finds a gap fills it at once.
    if (simpleMaximum.GetValue(PlayerLevel(), 1) <= static_cast<float>(LivingSimpleCount()))
        return;
    const std::shared_ptr<EnemyCurrentScheme> record = CreateScheme(EnemyScheme::SchemeType::Simple);
    // Restarted even when no record was made, so a failed choice is tried and logged again after
    // the pause and not on each frame.
    simpleTimer = simpleFrequency.GetValue(PlayerLevel(), 1);
    if (record)
        SpawnEnemy(record, false);
}

// Raises a level that lags too far behind and sometimes sets it to the player's own. At player
// level 10 with a lag of 3, an enemy of level 5 becomes 7 and one of level 8 stays at 8, unless
// the roll makes either of them 10.
void EnemySpawner::CorrectEnemyLevel(EnemyCurrentScheme& record)
{
    const int lowest = PlayerLevel() - levelLag;
    int level = std::max(record.Level(), lowest);
    const Engine::Ref<EnemyScheme> scheme = record.Scheme();
    // The boss is exempt from the roll and only follows the lower limit. The roll covers 0 to 100,
    // so a chance of 30 succeeds about three times in ten; it sets the level outright and can
    // lower one that is above the player's.
    if (!scheme || scheme->Type() != EnemyScheme::SchemeType::Boss)
        if (Engine::Random::Range(0.0f, 100.0f) <= assignPlayerLevelChance.GetValue(PlayerLevel(), 1))
            level = PlayerLevel();
    record.CorrectLevel(level);
}

// Picks the kind that is furthest below its wanted number, summed over its zones. A kind with 2
// living of 10 wanted has 0.2 and one with 3 of 5 has 0.6, so the first is chosen. Mini-bosses are
// part of the living count.
Engine::Ref<EnemyArchetype> EnemySpawner::SelectArchetype()
{
    archetypesOccupancyRatio.clear();
    for (const Engine::Ref<EnemyArchetype>& archetype : enemyArchetypes) {
        int sum = 0;
        int total = 0;
        for (const EnemyMatrixElement& cell : quantityMatrix)
            if (cell.archetype == archetype)
                sum += cell.value;
        for (const EnemyMatrixElement& cell : priorityMatrix)
            if (cell.archetype == archetype)
                total += cell.value;
        // A kind that is wanted nowhere gets the largest float instead of a division by zero. It
        // sorts last and is picked only when no kind is wanted.
        const float ratio
            = total == 0 ? std::numeric_limits<float>::max() : static_cast<float>(sum) / static_cast<float>(total);
        archetypesOccupancyRatio.push_back({archetype, ratio});
    }
    if (archetypesOccupancyRatio.empty())
        return {};
    // A stable sort keeps the list order among equal ratios.
    std::stable_sort(archetypesOccupancyRatio.begin(), archetypesOccupancyRatio.end(),
        [](const ArchetypeOccupancyRatio& a, const ArchetypeOccupancyRatio& b) {
            return a.occupancyRatio < b.occupancyRatio;
        });
    return archetypesOccupancyRatio.front().archetype;
}

// Applies the rule of SelectArchetype to the zones of one kind. With 4 and 2 wanted and one living
// in each, the ratios are 0.25 and 0.5, so zone 0 is chosen.
int EnemySpawner::SelectZone(const Engine::Ref<EnemyArchetype>& archetype)
{
    zonesOccupancy.clear();
    for (int zone = 0; zone < zonesCount; ++zone) {
        const int wanted = ValueOf(priorityMatrix, archetype, zone);
        // A zone that wants none of this kind sorts last. If no zone wants any, the ratios are
        // equal and zone 0 is returned.
        const float ratio = wanted == 0
            ? std::numeric_limits<float>::max()
            : static_cast<float>(ValueOf(quantityMatrix, archetype, zone)) / static_cast<float>(wanted);
        zonesOccupancy.push_back({zone, ratio});
    }
    if (zonesOccupancy.empty())
        return 0;
    // Zones are added in id order, so a stable sort puts the lower id first among equal ratios.
    std::stable_sort(zonesOccupancy.begin(), zonesOccupancy.end(),
        [](const ZoneOccupancyRatio& a, const ZoneOccupancyRatio& b) { return a.occupancyRatio < b.occupancyRatio; });
    return zonesOccupancy.front().zoneId;
}

// The pointer leads into the matrix itself, so it is valid only until cells are added or removed;
// use it at once, as ChangeQuantity does.
EnemySpawner::EnemyMatrixElement* EnemySpawner::Cell(
    std::vector<EnemyMatrixElement>& matrix, const Engine::Ref<EnemyArchetype>& archetype, int zoneId)
{
    for (EnemyMatrixElement& cell : matrix)
        if (cell.archetype == archetype && cell.zoneId == zoneId)
            return &cell;
    return nullptr;
}

// A pair of kind and zone without a cell is skipped. Its later opposite change is skipped too, so
// the counts stay balanced.
void EnemySpawner::ChangeQuantity(const Engine::Ref<EnemyArchetype>& archetype, int zoneId, int change)
{
    if (EnemyMatrixElement* cell = Cell(quantityMatrix, archetype, zoneId))
        cell->value += change;
}

// Looks for a home in the record's zone in widening steps: an empty habitat that allows the kind,
// then the least crowded allowed one holding only allies, then one in the zone with room, and at
// last any habitat. Equal candidates are drawn at random. A boss gets none, and callers also have
// to expect none when the scene has no habitats.
Engine::Ref<EnemyHabitatArea> EnemySpawner::GetEnemyHabitatArea(EnemyController& enemyController)
{
    const std::shared_ptr<EnemyCurrentScheme>& record = enemyController.CurrentScheme();
    if (record->Scheme()->Type() == EnemyScheme::SchemeType::Boss)
        return {};
    const Engine::Ref<EnemyArchetype> archetype = record->Archetype();
    const int zone = record->Zone();
    const int maxPopulation = EnemyManager::Instance()->MaxPopulationInHabitat();
    std::vector<Engine::Ref<EnemyHabitatArea>> candidates;
    for (const Engine::Ref<EnemyHabitatArea>& habitat : EnemyHabitats)
        if (habitat->ZoneId() == zone && habitat->Allows(archetype) && habitat->Inhabitants.empty())
            candidates.push_back(habitat);

    if (candidates.empty()) {
        const std::vector<Engine::Ref<EnemyArchetype>>* allies = nullptr;
        for (const ArchetypeAllies& entry : allyMatrix)
            if (entry.archetype == archetype) {
                allies = &entry.allies;
                break;
            }
        std::size_t fewest = std::numeric_limits<std::size_t>::max();
        for (const Engine::Ref<EnemyHabitatArea>& habitat : EnemyHabitats) {
            const std::size_t count = habitat->Inhabitants.size();
            // The limit is exclusive: with a maximum of 4, a habitat of 3 takes one more and one
            // of 4 does not. A kind without an ally entry finds nothing in this step.
            if (habitat->ZoneId() != zone || !habitat->Allows(archetype) || count == 0
                || static_cast<int>(count) >= maxPopulation || !allies)
                continue;
            // A single inhabitant outside the ally list rules the habitat out. That includes
            // members of the same kind if the kind's own list does not name it.
            const bool allAllies = std::all_of(habitat->Inhabitants.begin(), habitat->Inhabitants.end(),
                [allies](const Engine::Ref<EnemyController>& inhabitant) {
                    return std::find(allies->begin(), allies->end(), inhabitant->MyArchetype()) != allies->end();
                });
            if (!allAllies)
                continue;
            // A smaller number discards the earlier finds and an equal one joins them: habitats
            // with 3, 2 and 2 inhabitants leave the last two as candidates.
            if (count < fewest) {
                fewest = count;
                candidates.clear();
            }
            if (count == fewest)
                candidates.push_back(habitat);
        }
    }
    if (candidates.empty()) {
        // This step no longer asks which kinds are allowed or who lives there, only for the zone
        // and for room.
        for (const Engine::Ref<EnemyHabitatArea>& habitat : EnemyHabitats)
            if (habitat->ZoneId() == zone && static_cast<int>(habitat->Inhabitants.size()) < maxPopulation)
                candidates.push_back(habitat);
        // Reached when the zone has no habitat or none with room left. The draw then covers all
        // habitats, whatever their zone or crowding, so the enemy still gets a home.
        if (candidates.empty()) {
            Engine::Log::Error("Не найдена область обитания с ИД зоны " + std::to_string(zone));
            candidates = EnemyHabitats;
        }
    }
    if (candidates.empty())
        return {};
    return candidates[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(candidates.size())))];
}

// Gives the first free marker in the order OnInit found them, or none when they are all taken. It
// does not reserve the marker: until CurrentAssistant is set on it, a second call returns the same
// one.
Engine::Ref<BossAssistantSpawnPoint> EnemySpawner::GetFreeBossAssistantSpawnPoint() const
{
    for (const Engine::Ref<BossAssistantSpawnPoint>& point : bossAssistantSpawnPoints)
        if (!point->IsBusy())
            return point;
    return {};
}
