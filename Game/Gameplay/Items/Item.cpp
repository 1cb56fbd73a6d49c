/*
 * Takes an item from its start position to picked, to thrown and back. Pick ties it to a slot
 * through the parent constraint and poses its graphic child; Drop unties it, places it and starts
 * a countdown that returns it to the start pose once it has been out of range long enough. Picking
 * it up again cancels the countdown. The start pose has to be recorded before the first move, and
 * each state change raises the pickable-state event.
 */
#include "Game/Gameplay/Items/Item.h"

#include <algorithm>

#include "Engine/Animation/ParentConstraint.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Rendering/Renderable.h"
#include "Engine/Scene/Object.h"
#include "Engine/Scene/Transform.h"
#include "Game/Gameplay/ActorComponents/ItemUser.h"
#include "Game/Kestrum/Other/Layers.h"
#include "Game/Kestrum/Other/ProcessingSwitch/ProcessingSwitch.h"

void Item::Describe(Engine::TypeBuilder<Item>& type)
{
    type.Enum<PickState>("PickState",
        {{PickState::OnStartPosition, "OnStartPosition"}, {PickState::Picked, "Picked"},
            {PickState::Thrown, "Thrown"}});
    // "id" names a component within a content file, so the kind is written as "itemId" there.
    type.Field("itemId", &Item::id);
    type.Field("pickOffset", &Item::pickOffset);
    type.Field("pickScale", &Item::pickScale);
    type.Field("usePickRotOverride", &Item::usePickRotOverride);
    type.Field("pickRotOverride", &Item::pickRotOverride);
    type.Field("dropOffset", &Item::dropOffset);
    type.Field("useDropRotOverride", &Item::useDropRotOverride);
    type.Field("dropRotOverride", &Item::dropRotOverride);
    type.Field("thrownLifetime", &Item::thrownLifetime);
    type.Field("parentConstraint", &Item::parentConstraint);
    type.Property("CurPickState", &Item::CurPickState, nullptr);
}

void Item::OnBegin() { TakeStartState(); }

void Item::TakeStartState()
{
    // Both Pick and OnBegin come here. Without the guard, an item picked before its start step
    // would have its carried pose recorded as the start pose.
    if (started)
        return;
    started = true;
    Engine::Transform& own = Transform();
    // Only the first child is treated as the graphic; an item without children has none, and its
    // start scale is then one.
    if (own.ChildCount() > 0)
        graphicObject = Engine::Ref<Engine::Object>(&own.GetChild(0).Object());
    startScale = graphicObject ? graphicObject->Transform().LocalScale() : Engine::Vector3::One();
    startPos = own.Position();
    startRot = own.Rotation();
}

void Item::SetCurPickState(PickState value)
{
    curPickState = value;
    FireUpdatePickableStateEvent();
}

Engine::Ref<Engine::Collider> Item::Collider()
{
    // A failed lookup is not remembered, so the next call searches again.
    if (!collider)
        collider = GetComponent<Engine::Collider>();
    return collider;
}

Engine::Ref<Engine::Renderable> Item::MeshRenderer()
{
    if (!_meshRenderer)
        _meshRenderer = GetComponentInChildren<Engine::Renderable>(true);
    return _meshRenderer;
}

void Item::FireUpdatePickableStateEvent() { updatePickableStateEvent.Raise(this); }

bool Item::CanBePicked(const ::ItemUser* itemUser) const
{
    if (curPickState == PickState::Picked)
        return false;
    // An item held by one user stays pickable for that user alone.
    if (curItemUser && curItemUser.Get() != itemUser)
        return false;
    return Pickable();
}

void Item::Pick(Engine::Transform& pickSlot)
{
    // An item can be handed out before its own start step has run.
    TakeStartState();
    // A countdown left running would pull the item out of the slot and back to its start pose
    // while it is carried.
    if (thrownResetCor) {
        StopRoutine(thrownResetCor);
        thrownResetCor = {};
    }
    if (graphicObject) {
        Engine::Transform& graphic = graphicObject->Transform();
        if (usePickRotOverride)
            graphic.SetLocalEulerAngles(pickRotOverride);
        graphic.SetLocalScale(pickScale);
        graphic.SetLocalPosition(pickOffset);
    }
    EnableParentContraint(pickSlot);
    SetCurPickState(PickState::Picked);
}

void Item::Drop(Engine::Vector3 dropPosition, Engine::Quaternion dropRotation)
{
    // Dropping an item that is not picked does nothing, so a repeated call cannot start a second
    // countdown.
    if (curPickState != PickState::Picked)
        return;
    DisableParentConstraint();
    if (graphicObject) {
        Engine::Transform& graphic = graphicObject->Transform();
        graphic.SetLocalPosition(dropOffset);
        if (useDropRotOverride)
            graphic.SetLocalEulerAngles(dropRotOverride);
    }
    Transform().SetPositionAndRotation(dropPosition, dropRotation);
    // Undoes the scale set by Pick; the drop offset and rotation stay until ResetTransform.
    if (graphicObject)
        graphicObject->Transform().SetLocalScale(startScale);
    thrownResetCor = StartRoutine(ResetThrownState());
    SetCurPickState(PickState::Thrown);
}

Engine::Routine Item::ResetThrownState()
{
    // Being in range at a check restores the full lifetime. Out of range, a lifetime of 10 goes
    // 10, 7, 4, 1, 0 in steps of 3 seconds, so the item returns after 12. A visit that falls
    // between two checks goes unnoticed.
    float remaining = thrownLifetime;
    while (true) {
        // Without a distance switch nobody can tell whether the item is watched, so it stays.
        if (!ProcessingSwitch() || ProcessingSwitch()->OnProcessingDistance()) {
            remaining = thrownLifetime;
            co_await Engine::WaitSeconds(1);
            continue;
        }
        if (remaining <= 0)
            break;
        co_await Engine::WaitSeconds(3);
        // Stops at 0 and also follows a lifetime that was lowered during the wait.
        remaining = std::max(0.0f, std::min(thrownLifetime, remaining - 3));
    }
    // The routine is about to end by itself, so Pick must find no handle to stop.
    thrownResetCor = {};
    ResetTransform();
    SetCurPickState(PickState::OnStartPosition);
}

void Item::ResetTransform()
{
    // Comes first, since an active constraint would go on driving the transform away from the pose
    // set below.
    DisableParentConstraint();
    if (graphicObject) {
        graphicObject->Transform().SetLocalRotation(Engine::Quaternion::Identity());
        graphicObject->Transform().SetLocalPosition(Engine::Vector3::Zero());
    }
    Engine::Transform& own = Transform();
    own.SetLocalRotation(Engine::Quaternion::Identity());
    own.SetLocalScale(startScale);
    // The start pose was recorded in world space, so it holds even if the parent has moved since.
    own.SetPosition(startPos);
    own.SetRotation(startRot);
}

void Item::EnableParentContraint(Engine::Transform& parent)
{
    if (!parentConstraint)
        return;
    // Old sources would pull along with the new one; clearing them leaves the item following a
    // single slot.
    ClearParentConstraintSources();
    parentConstraint->AddSource({Engine::Ref<Engine::Transform>(&parent), 1});
    parentConstraint->SetConstraintActive(true);
}

void Item::DisableParentConstraint()
{
    if (!parentConstraint)
        return;
    ClearParentConstraintSources();
    parentConstraint->SetConstraintActive(false);
}

void Item::ClearParentConstraintSources()
{
    if (parentConstraint)
        parentConstraint->ClearSources();
}

Engine::Vector3 Item::CalcDropPosition() const
{
    Engine::RaycastHit hit;
    // The mask is one bit shifted by the layer number, so layer 3 would give 8 and the ray meets
    // that layer only.
    if (Engine::Physics::Raycast(
            Transform().Position(), Engine::Vector3::Down(), hit, 100, 1u << Kestrum::Layers::ColliderLayer()))
        return hit.point + dropOffset;
    // Stands for no ground within 100 units below; a caller has to test for it before using the
    // result as a position.
    return Engine::Vector3::PositiveInfinity();
}
