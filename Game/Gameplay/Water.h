#pragma once

#include <optional>
#include <vector>

#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Scene/Behaviour.h"
#include "Engine/Scene/Transform.h"

class FamilyMemberController;

/// A drinkable body of water. Its collider is the trigger in which the cat can drink, and each of
/// its direct children is a drink point where one family member stands to drink.
class Water final : public Engine::Behaviour {
public:
    using SpawnHandler = void(Water&);

    /// A place to drink from, held by one family member at a time.
    class DrinkPoint {
    public:
        explicit DrinkPoint(Engine::Ref<Engine::Transform> point_)
            : point(point_)
        {
        }

        Engine::Ref<Engine::Transform> Point() const { return point; }
        Engine::Ref<FamilyMemberController> Owner() const { return owner; }
        /// Takes the point for newOwner; false, and nothing changes, when it already has an owner.
        bool Hold(Engine::Ref<FamilyMemberController> newOwner);
        void Unhold() { owner = {}; }

    private:
        Engine::Ref<Engine::Transform> point;
        Engine::Ref<FamilyMemberController> owner;
    };

    static void Describe(Engine::TypeBuilder<Water>& type);

    /// Raised when a water object first becomes active; the info panels put a panel over it.
    static inline Engine::Event<Water&> spawnEvent;

    /// The configured collider, or the object's own one when none is configured.
    Engine::Ref<Engine::Collider> Collider();
    /// One point per direct child, in child order, listed on the first call; children added later
    /// are not seen.
    std::vector<DrinkPoint>& DrinkPoints();
    bool HaveDrinkPoints() { return !DrinkPoints().empty(); }

private:
    void OnCreate() override;

    Engine::Ref<Engine::Collider> collider;
    std::optional<std::vector<DrinkPoint>> drinkPoints;
};
