/*
 * Turns a dead enemy into a single unit of food. Setup copies the effect, offsets and rotations
 * from the archetype, enabling refills the unit and restarts the out-of-range clock, and the frame
 * step sends the carcass to the reserve when that clock runs out.
 */
#include "Game/Gameplay/Items/EnemyFood.h"

#include "Engine/Core/Time.h"
#include "Engine/Rendering/StaticRenderer.h"
#include "Game/Gameplay/Spawners/Enemy/EnemyArchetype.h"
#include "Game/Kestrum/Other/ProcessingSwitch/ProcessingSwitch.h"

void EnemyFood::Describe(Engine::TypeBuilder<EnemyFood>& type)
{
    type.Base<Food>();
    type.Field("meshFilter", &EnemyFood::meshFilter);
    type.Field("meshRenderer", &EnemyFood::meshRenderer);
    type.Property("timeWithoutProcessing", &EnemyFood::TimeWithoutProcessing, nullptr);
    type.Property("edible", &EnemyFood::Edible, nullptr);
}

void EnemyFood::Setup(Engine::Ref<::EnemyArchetype> enemyArchetype_, bool edible_, float scaleMod)
{
    enemyArchetype = enemyArchetype_;
    edible = edible_;
    if (!enemyArchetype)
        return;
    foodEffect = enemyArchetype->FoodEffect();
    pickOffset = enemyArchetype->PickOffset();
    dropOffset = enemyArchetype->DropOffset();
    const Engine::Vector3 scale = enemyArchetype->PickScale();
    // A pick scale of 2 with a scaleMod of 4 becomes 0.5; a scaleMod of 0 leaves the scale as it
    // is.
    pickScale = scaleMod != 0 ? Engine::Vector3(scale.x / scaleMod, scale.y / scaleMod, scale.z / scaleMod) : scale;
    usePickRotOverride = enemyArchetype->UsePickRotOverride();
    pickRotOverride = enemyArchetype->PickRotOverride();
    useDropRotOverride = enemyArchetype->UseDropRotOverride();
    dropRotOverride = enemyArchetype->DropRotOverride();
}

// Ends at once, so a dropped carcass is not sent back to its start pose as other items are.
Engine::Routine EnemyFood::ResetThrownState() { co_return; }

bool EnemyFood::CanBePicked(const ::ItemUser* itemUser) const { return Food::CanBePicked(itemUser) && Eatable(); }

std::string EnemyFood::Name() const { return enemyArchetype ? enemyArchetype->name : std::string(); }

void EnemyFood::OnEnable()
{
    // Replaces Food's enable step without calling it, so no spawn point is looked up and Unspawn
    // has none to free.
    SetCurCountFoodUnits(1);
    if (ProcessingSwitch())
        ProcessingSwitch()->UpdateProcessingState(true);
    timeWithoutProcessing = 0;
}

void EnemyFood::OnFrame()
{
    if (!ProcessingSwitch())
        return;
    if (ProcessingSwitch()->OnProcessingDistance()) {
        timeWithoutProcessing = 0;
        return;
    }
    timeWithoutProcessing += Engine::Time::Delta();
    // A reserved carcass outlives its lifetime and goes once it is released, if it is still out of
    // range.
    if (timeWithoutProcessing >= thrownLifetime && !IsFoodOccupied())
        Unspawn();
}
