#pragma once

#include "Engine/Core/Ref.h"
#include "Engine/Scene/Behaviour.h"
#include "Game/UI/Common/IInitializableUI.h"

namespace Engine {
class RectTransform;
class Transform;
} // namespace Engine

class PlayerBrain;

/// The spinning ring over the button area whose action is advised now.
class PriorityRing final : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeBuilder<PriorityRing>& type);

    float SmallButtonRectIndent() const { return smallButtonRectIndent; }
    float BigButtonRectIndent() const { return bigButtonRectIndent; }
    Engine::Ref<Engine::RectTransform> RectTransform();

    float smallButtonRectIndent = 5;
    float bigButtonRectIndent = 10;
    float rotationSpeed = 180; ///< Degrees a second.

private:
    void OnFrame() override;
    void OnDisable() override;

    Engine::Ref<Engine::RectTransform> rectTransform;
};

/// Chooses which button area the ring marks: the main actions, eating and drinking, or items.
class ActionPriorityController final : public Engine::Behaviour, public IInitializableUI {
public:
    enum class Area {
        None = 0,
        Main = 1,
        Eating = 2,
        Item = 3,
    };

    static void Describe(Engine::TypeBuilder<ActionPriorityController>& type);

    void OnInitializeUI() override;
    /// Runs the checks in their order and moves the ring.
    void UpdateRings();
    /// The area the checks choose now.
    Area ChooseArea() const;
    Area CurArea() const { return curArea; }

    Engine::Ref<PriorityRing> priorityRing;
    Engine::Ref<Engine::RectTransform> mainActionParent;
    Engine::Ref<Engine::RectTransform> eatingActionParent;
    Engine::Ref<Engine::RectTransform> itemActionParent;
    float minPlayerSatiety = 80;
    float minFamilyAttackPower = 80; ///< Percent.

private:
    void OnDestroy() override;
    void SetUpForPlayer();
    void PlaceRing(Area area);
    void FollowFoodEvents(bool follow);
    void FollowThirstEvent(bool follow);
    void OnSpouseCandidateNear(bool isPlayerNear);

    Engine::Ref<PlayerBrain> subscribedPlayer;
    Area curArea = Area::None;
    bool followingFood = false;
    bool followingThirst = false;
    bool waitingForSpouse = false;
    bool followingSpouse = false;
};
