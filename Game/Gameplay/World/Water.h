#pragma once

#include <optional>
#include <vector>

#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Engine/Scene/Behaviour.h"

namespace Engine {
class Collider;
class Transform;
} // namespace Engine

/// A body of water the cat and its family drink from. Each direct child is a spot where one family
/// member stands to drink.
class Water final : public Engine::Behaviour {
public:
    using SpawnHandler = Engine::Event<Water*>;

    /// One drinking spot and the member that holds it.
    class DrinkPoint {
    public:
        explicit DrinkPoint(Engine::Ref<Engine::Transform> point_)
            : point(point_)
        {
        }

        /// False, changing nothing, while another member holds the point.
        bool Hold(Engine::Ref<Engine::Behaviour> newOwner);
        void Unhold() { Owner = {}; }

        Engine::Ref<Engine::Transform> point;
        Engine::Ref<Engine::Behaviour> Owner;
    };

    /// When a water first becomes active.
    static inline SpawnHandler spawnEvent;

    static void Describe(Engine::TypeBuilder<Water>& type);

    /// The configured collider, else the one on this object.
    Engine::Ref<Engine::Collider> Collider();
    /// One point per direct child, in child order, taken at the first call.
    std::vector<DrinkPoint>& DrinkPoints();
    bool HaveDrinkPoints() { return !DrinkPoints().empty(); }

private:
    void OnCreate() override { spawnEvent.Raise(this); }

    Engine::Ref<Engine::Collider> collider;
    std::optional<std::vector<DrinkPoint>> drinkPoints;
};
