/*
 * Counts the units left and the units reserved, and raises the pickable-state event whenever
 * either is set. An eater first calls HoldFoodUnit, then either EatFoodUnit or UnholdFoodUnit, not
 * both, because eating already gives the reservation back. When both counts reach zero the object
 * is deactivated and handed to the item spawner; enabling it again refills it. A player who stops
 * being alive clears the reservations.
 */
#include "Game/Gameplay/Items/Food.h"

#include <cstdint>

#include "Engine/Rendering/Renderable.h"
#include "Engine/Scene/Object.h"
#include "Game/Gameplay/ActorComponents/ItemUser.h"
#include "Game/Gameplay/ActorComponents/Player/PlayerBrain.h"
#include "Game/Gameplay/ActorComponents/Player/PlayerCombat.h"
#include "Game/Gameplay/Items/EnemyFood.h"
#include "Game/Gameplay/Spawners/ItemSpawner/ItemSpawner.h"
#include "Game/Gameplay/Spawners/ItemSpawner/SpawnPoint.h"
#include "Game/Gameplay/Spawners/PlayerSpawner/PlayerSpawner.h"
#include "Game/Kestrum/Attributes/ReadonlyInspectorAttribute.h"
#include "Game/Kestrum/Other/ProcessingSwitch/ProcessingSwitch.h"

void Food::Describe(Engine::TypeBuilder<Food>& type)
{
    type.Base<Item>();
    type.Field("foodEffect", &Food::foodEffect);
    type.Field("isBadFood", &Food::isBadFood);
    type.Field("worldPanelOffset", &Food::worldPanelOffset);
    type.ReadonlyField("_curCountFoodUnits", &Food::_curCountFoodUnits, ReadonlyInspectorAttribute {});
    type.ReadonlyField("_countOccupiedFoodUnits", &Food::_countOccupiedFoodUnits, ReadonlyInspectorAttribute {});
    type.Property("CurCountFoodUnits", &Food::CurCountFoodUnits, nullptr);
    type.Property("CountOccupiedFoodUnits", &Food::CountOccupiedFoodUnits, nullptr);
    type.Property("Name", &Food::Name, nullptr);
}

void Food::SetCurCountFoodUnits(int value)
{
    _curCountFoodUnits = value;
    FireUpdatePickableStateEvent();
}

void Food::SetCountOccupiedFoodUnits(int value)
{
    _countOccupiedFoodUnits = value;
    FireUpdatePickableStateEvent();
}

std::string Food::Name() const
{
    // An id without a name in the enum gives an empty string.
    const std::string* name = Engine::TypeOf<ItemId>().EnumName(static_cast<std::int64_t>(id));
    return name ? *name : std::string();
}

bool Food::CanBePicked(const ::ItemUser* itemUser) const
{
    return Item::CanBePicked(itemUser) && _curCountFoodUnits > 0;
}

void Food::OnCreate()
{
    SetProcessingSwitch(GetComponent<::ProcessingSwitch>());
    if (ProcessingSwitch()) {
        const Engine::Ref<ItemSpawner> spawner = ItemSpawner::Instance();
        ProcessingSwitch()->maxProcessingDistance
            = spawner ? spawner->ProcessingDistance() : ItemSpawner::defaultProcessingDistance;
        // Applies the range just set, so the switch does not go on with a state worked out from
        // its former one.
        ProcessingSwitch()->UpdateProcessingState();
    }
}

void Food::OnEnable()
{
    // Runs at each enable, so food taken from the reserve has its unit back and finds the spawn
    // point it now sits under.
    SetCurCountFoodUnits(countFoodUnits);
    myPoint = GetComponentInParent<SpawnPoint>(true);
}

void Food::OnBegin()
{
    Item::OnBegin();
    PlayerSpawner::spawnPlayerEvent.Add(this, &Food::OnSpawnPlayer);
    // The player may have spawned before this food began, in which case the event has already
    // passed.
    if (PlayerSpawner::IsPlayerSpawned())
        OnSpawnPlayer();
}

void Food::OnSpawnPlayer()
{
    const Engine::Ref<PlayerBrain> player = PlayerSpawner::PlayerInstance();
    if (player && player->PlayerCombat())
        player->PlayerCombat()->changeLifeStateEvent.Add(this, &Food::OnPlayerChangeLifeState);
}

void Food::OnPlayerChangeLifeState(ActorCombat::LifeState state)
{
    // Any state other than Alive drops the whole count of reservations at once, not just one.
    if (state == ActorCombat::LifeState::Alive)
        return;
    SetCountOccupiedFoodUnits(0);
    unholdFoodEvent.Raise(this);
}

void Food::HoldFoodUnit(Engine::Ref<::ItemUser> itemUser)
{
    SetCountOccupiedFoodUnits(_countOccupiedFoodUnits + 1);
    SetCurItemUser(itemUser);
    holdFoodEvent.Raise(this);
}

void Food::UnholdFoodUnit()
{
    SetCountOccupiedFoodUnits(_countOccupiedFoodUnits - 1);
    SetCurItemUser({});
    unholdFoodEvent.Raise(this);
}

void Food::EatFoodUnit()
{
    // The unit is taken off before the release, so listeners of the unhold event see the new
    // count. With 1 left and 1 reserved both become 0 and the food unspawns; with 2 left it stays
    // with 1.
    SetCurCountFoodUnits(_curCountFoodUnits - 1);
    UnholdFoodUnit();
    if (_curCountFoodUnits == 0 && _countOccupiedFoodUnits == 0)
        Unspawn();
}

void Food::Unspawn()
{
    // Frees the spawn point so that it no longer counts as taken.
    if (myPoint)
        myPoint->SetIsBusy(false);
    ResetTransform();
    Object().SetActive(false);
    // A mesh hidden during use would otherwise still be hidden when the food is used again.
    if (MeshRenderer())
        MeshRenderer()->SetEnabled(true);
    if (const Engine::Ref<ItemSpawner> spawner = ItemSpawner::Instance()) {
        // Unspawn is not virtual, so the runtime type decides which reserve takes the object.
        // Without a spawner it just stays inactive.
        if (dynamic_cast<EnemyFood*>(this))
            spawner->AddNonSpawnedEnemyItem(Engine::Ref<Engine::Object>(&Object()), id);
        else
            spawner->AddNonSpawnedItem(Engine::Ref<Engine::Object>(&Object()), id);
    }
    // Raised last, when the object is already inactive and handed over; listeners must not expect
    // a live food.
    unspawnEvent.Raise(this);
    FireUpdatePickableStateEvent();
}
