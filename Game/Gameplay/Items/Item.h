#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Routine.h"
#include "Engine/Math/Quaternion.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Scene/Behaviour.h"
#include "Game/Gameplay/Items/ItemId.h"

namespace Engine {
class Collider;
class Object;
class ParentConstraint;
class Renderable;
class Transform;
} // namespace Engine

class ItemUser;
class ProcessingSwitch;

/// The event that calls handlers of one signature.
template<class Handler> struct EventOfHandler;
template<class... Args> struct EventOfHandler<void(Args...)> {
    using Type = Engine::Event<Args...>;
};

/// Something the cat can pick up, carry in its mouth and put down. The first child is the graphic;
/// a dropped item that nobody watches for a while goes back to where it started.
class Item : public Engine::Behaviour {
public:
    enum class PickState : int {
        OnStartPosition = 0,
        Picked = 1,
        Thrown = 2,
    };

    using ItemEventHandler = void(Item* item);

    /// Whenever something that decides whether the item can be picked has changed.
    static inline EventOfHandler<ItemEventHandler>::Type updatePickableStateEvent;

    static void Describe(Engine::TypeBuilder<Item>& type);

    ItemId Id() const { return id; }
    void SetId(ItemId value) { id = value; }
    virtual bool Pickable() const { return true; }
    PickState CurPickState() const { return curPickState; }
    void SetCurPickState(PickState value);
    Engine::Ref<Engine::Collider> Collider();
    /// The first renderer on the object or below it, inactive ones included.
    Engine::Ref<Engine::Renderable> MeshRenderer();
    Engine::Ref<::ItemUser> CurItemUser() const { return curItemUser; }
    void SetCurItemUser(Engine::Ref<::ItemUser> value) { curItemUser = value; }
    Engine::Ref<::ProcessingSwitch> ProcessingSwitch() const { return processingSwitch; }
    void SetProcessingSwitch(Engine::Ref<::ProcessingSwitch> value) { processingSwitch = value; }
    Engine::Ref<Engine::Object> GraphicObject() const { return graphicObject; }
    Engine::Vector3 StartPos() const { return startPos; }

    void FireUpdatePickableStateEvent();
    virtual bool CanBePicked(const ::ItemUser* itemUser) const;
    /// The item is carried and follows pickSlot.
    void Pick(Engine::Transform& pickSlot);
    /// Puts the carried item down where the caller worked out; ignored unless carried.
    void Drop(Engine::Vector3 dropPosition, Engine::Quaternion dropRotation);
    /// Brings a dropped item back once nobody has watched it for thrownLifetime.
    virtual Engine::Routine ResetThrownState();
    void ResetTransform();
    void EnableParentContraint(Engine::Transform& parent);
    void DisableParentConstraint();
    void ClearParentConstraintSources();
    /// The ground 100 units below plus dropOffset; positive infinity over no ground.
    Engine::Vector3 CalcDropPosition() const;

protected:
    void OnBegin() override;

    ItemId id = ItemId::None;
    Engine::Vector3 pickOffset;
    Engine::Vector3 pickScale {1, 1, 1};
    bool usePickRotOverride = false;
    Engine::Vector3 pickRotOverride;
    Engine::Vector3 dropOffset;
    bool useDropRotOverride = false;
    Engine::Vector3 dropRotOverride;
    float thrownLifetime = 15;
    Engine::RoutineHandle thrownResetCor;
    Engine::Ref<Engine::Object> graphicObject;
    Engine::Ref<Engine::ParentConstraint> parentConstraint;

private:
    void TakeStartState();

    Engine::Ref<Engine::Renderable> _meshRenderer;
    Engine::Ref<::ItemUser> curItemUser;
    Engine::Ref<::ProcessingSwitch> processingSwitch;
    PickState curPickState = PickState::OnStartPosition;
    Engine::Ref<Engine::Collider> collider;
    Engine::Vector3 startScale {1, 1, 1};
    Engine::Vector3 startPos;
    Engine::Quaternion startRot = Engine::Quaternion::Identity();
    bool started = false;
};
