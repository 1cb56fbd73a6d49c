/*
 * Declares the panels that float over food, water, garden beds, farm residents, a spouse candidate
 * and growing children. Each one keeps a reference to its target and answers four questions for
 * WorldRelativePanel: whether there is a target, where it is, how far the panel stands off it and
 * which rectangle is showing. WorldRelativePanel::UpdatePanel uses the answers to place and fade
 * the panel, and does nothing while HaveTarget is false. A panel is given its target through Spawn
 * and told to drop it through ForgetTarget.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "Engine/Core/Ref.h"
#include "Game/Gameplay/ActorComponents/Family/FamilyMemberController.h"
#include "Game/Gameplay/ActorComponents/FarmResident/FarmResident.h"
#include "Game/Gameplay/ActorComponents/FarmResident/FarmResidentId.h"
#include "Game/Gameplay/ActorComponents/PotentialSpouseController.h"
#include "Game/Gameplay/Items/Food.h"
#include "Game/Gameplay/Planting/VegetableBehaviour.h"
#include "Game/Gameplay/Water.h"
#include "Game/System/Managers/FamilyManager.h"
#include "Game/System/Managers/VegetableManager.h"
#include "Game/UI/WorldPanels/WorldRelativePanel.h"

namespace Engine {
class Image;
class LocalisationParameters;
class LocalisedText;
class Object;
class Text;
} // namespace Engine

class PlayerBrain;
class PlayerEating;
class ProcessingSwitch;

/// Over a food item or a carcass: its picture from afar, its name near the cat.
class FoodInfoPanel final : public WorldRelativePanel {
public:
    // The trailing slash makes this a prefix: a full term is written as category, slash, name, as
    // in GameWindow/TurnipBonus further down.
    static constexpr const char* foodNamesTermCategory = "FoodNames/";

    static void Describe(Engine::TypeBuilder<FoodInfoPanel>& type);

    void Spawn(Engine::Ref<::Food> food);
    void UpdatePanelsState();
    void UpdatePanelInfo();
    void ForgetTarget() override;

    // A method named like its type hides that type inside the class, so the type has to be written
    // ::Food here. The same goes for PlayerEating, FarmResident and FamilyMemberController in the
    // panels below.
    Engine::Ref<::Food> Food() const { return food; }
    Engine::Ref<PlayerBrain> Player() const;
    bool IsThisFoodPicked() const;
    bool IsPlayerInCombat() const;

    bool HaveTarget() const override { return static_cast<bool>(food); }
    Engine::Vector3 GetTargetPosition() const override;
    // The base class checks the centre of this rectangle against the screen and fades the panel
    // out when it is off screen; a null result skips that check. This panel has two views, each
    // with its own rectangle, so the answer has to follow the view in use.
    Engine::Ref<Engine::RectTransform> GetEnabledRectTransform() const override;
    // A shift in world space, added to the target position before it is projected to the screen.
    // The line-of-sight ray aims at half of it.
    Engine::Vector3 GetWorldPositionOffset() const override;

    Engine::Ref<Engine::LocalisedText> nameLoc;
    Engine::Ref<Engine::Object> fullInfoPanel;
    Engine::Ref<Engine::Object> iconInfoPanel;
    float distanceToFullInfo = 0;
    Engine::Ref<Engine::Image> iconImage;
    Engine::Ref<ProcessingSwitch> processingSwitch;

private:
    // WorldRelativePanel::OnCreate hides the priority ring, places the panel and adds it to the
    // shared instance list. An override replaces that function, so it has to call it for the panel
    // to join.
    void OnCreate() override;
    void OnDisable() override;
    // The base version takes this panel out of the shared instance list, which holds plain
    // pointers. Skipping it would leave a dangling entry after the panel is gone.
    void OnDestroy() override;
    void OnLateFrame() override;
    void OnHoldChange(::Food* changed);

    // HaveTarget tests this reference alone: while it is set, UpdatePanel keeps projecting the
    // panel; once it is empty, UpdatePanel leaves position and alpha as they were.
    Engine::Ref<::Food> food;
    Engine::Ref<Engine::RectTransform> iconRectTransform;
    Engine::Ref<Engine::RectTransform> fullRectTransform;
};

/// Over a water source: a drink sign while the cat is thirsty.
class WaterInfoPanel final : public WorldRelativePanel {
public:
    static void Describe(Engine::TypeBuilder<WaterInfoPanel>& type);

    void Spawn(Engine::Ref<::Water> target);
    void UpdateActiveStatePanel();
    void ForgetTarget() override;

    Engine::Ref<Engine::Object> WaterObject() const { return waterObject; }
    Engine::Ref<::PlayerEating> PlayerEating() const;
    bool IsPlayerInCombat() const;

    // The target is the scene object, not the water component: setting water without waterObject
    // leaves the panel without a target.
    bool HaveTarget() const override { return static_cast<bool>(waterObject); }
    Engine::Vector3 GetTargetPosition() const override;
    Engine::Ref<Engine::RectTransform> GetEnabledRectTransform() const override { return rectTransform; }
    // With no offset the panel is projected right at the target position, and the line-of-sight
    // ray aims at that same point.
    Engine::Vector3 GetWorldPositionOffset() const override { return {}; }

    Engine::Ref<ProcessingSwitch> processingSwitch;
    Engine::Ref<Engine::Object> iconInfoPanel;

private:
    void OnDisable() override;
    void OnDestroy() override;

    Engine::Ref<::Water> water;
    Engine::Ref<Engine::Object> waterObject;
    Engine::Ref<::PlayerEating> subscribedEating;
    Engine::Ref<Engine::RectTransform> rectTransform;
};

/// Over a garden bed while the cat stands at it: the vegetable's name, its price before planting
/// and the bonus it gives.
class VegetableInfoPanel final : public WorldRelativePanel {
public:
    static constexpr const char* vegetableCategoryName = "VegetableNames/";
    static constexpr const char* bonusLocalParam = "bonus";
    static constexpr const char* turnipBonusTerm = "GameWindow/TurnipBonus";
    static constexpr const char* moveSpeedBonusTerm = "GameWindow/MoveSpeedBonus";
    static constexpr const char* healthBonusTerm = "GameWindow/HealthBonus";
    static constexpr const char* beetBonusTerm = "GameWindow/BeetBonus";

    static void Describe(Engine::TypeBuilder<VegetableInfoPanel>& type);

    /// Visible while the cat stands at the bed; the squared distance from the player camera.
    static std::pair<bool, float> GetProcessingData(const VegetableBehaviour& vegetable);

    void Spawn(Engine::Ref<VegetableBehaviour> target);
    void UpdatePanelTexts();
    void UpdateProcessingSwitchState();
    void ForgetTarget() override;

    Engine::Ref<VegetableBehaviour> Vegetable() const { return vegetable; }

    bool HaveTarget() const override { return static_cast<bool>(vegetable); }
    Engine::Vector3 GetTargetPosition() const override;
    Engine::Ref<Engine::RectTransform> GetEnabledRectTransform() const override { return rectTransform; }
    Engine::Vector3 GetWorldPositionOffset() const override;

    Engine::Ref<Engine::Object> pricePanel;
    Engine::Ref<Engine::LocalisedText> nameLoc;
    Engine::Ref<Engine::Text> priceText;
    Engine::Ref<Engine::LocalisedText> bonusLoc;
    Engine::Ref<Engine::LocalisationParameters> bonusParamsLoc;
    Engine::Ref<ProcessingSwitch> processingSwitch;

private:
    // The base version writes the current alpha to the graphics and canvas groups again, so an
    // override has to call it to keep that.
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    Engine::Ref<VegetableBehaviour> vegetable;
    // Shared ownership keeps the data alive while the panel holds it. HaveTarget looks at the bed
    // alone, so a true result says nothing about whether this pointer is set.
    std::shared_ptr<VegetableManager::VegetableData> vegetableData;
    Engine::Ref<Engine::RectTransform> rectTransform;
};

/// Over a farm resident: its picture from afar; while it meets the cat with a need, its name, the
/// food it needs and how much of it has been brought.
class FarmResidentPanel final : public WorldRelativePanel {
public:
    static constexpr const char* farmResidentCategoryName = "FarmResidentNames/";

    static void Describe(Engine::TypeBuilder<FarmResidentPanel>& type);

    void Spawn(Engine::Ref<::FarmResident> target);
    void UpdatePanelsState();
    void UpdatePanelInfo();
    void ForgetTarget() override;

    ::FarmResidentId FarmResidentId() const { return farmResidentId; }
    Engine::Ref<::FarmResident> FarmResident() const { return farmResident; }
    bool IsPlayerInCombat() const;
    bool IsMeetingPlayer() const;

    // Tests the component, not farmResidentId, so an id other than None does not by itself make a
    // target.
    bool HaveTarget() const override { return static_cast<bool>(farmResident); }
    Engine::Vector3 GetTargetPosition() const override;
    Engine::Ref<Engine::RectTransform> GetEnabledRectTransform() const override;
    Engine::Vector3 GetWorldPositionOffset() const override;

    Engine::Ref<Engine::Object> fullInfoPanel;
    Engine::Ref<Engine::Object> iconInfoPanel;
    Engine::Ref<Engine::Text> needProgressText;
    Engine::Ref<Engine::Image> needIcon;
    Engine::Ref<Engine::Image> farmResidentIcon;
    Engine::Ref<Engine::LocalisedText> farmResidentNameLoc;
    Engine::Ref<ProcessingSwitch> processingSwitch;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    ::FarmResidentId farmResidentId = ::FarmResidentId::None;
    Engine::Ref<::FarmResident> farmResident;
    Engine::Ref<Engine::RectTransform> iconRectTransform;
    Engine::Ref<Engine::RectTransform> fullRectTransform;
};

/// Over the spouse candidate: a heart that shows where it waits.
class PotentialSpouseInfoPanel final : public WorldRelativePanel {
public:
    static void Describe(Engine::TypeBuilder<PotentialSpouseInfoPanel>& type);

    void Spawn(Engine::Ref<PotentialSpouseController> target);
    void ForgetTarget() override;

    Engine::Ref<PotentialSpouseController> PotentialSpouse() const { return potentialSpouse; }
    bool IsPlayerInCombat() const;

    bool HaveTarget() const override { return static_cast<bool>(potentialSpouse); }
    Engine::Vector3 GetTargetPosition() const override;
    // The base class tests the centre of this rectangle, so a panel that is partly over the screen
    // edge still counts as visible while its centre is inside.
    Engine::Ref<Engine::RectTransform> GetEnabledRectTransform() const override { return rectTransform; }
    Engine::Vector3 GetWorldPositionOffset() const override;

    Engine::Ref<Engine::Object> iconPanel;
    Engine::Ref<ProcessingSwitch> processingSwitch;

private:
    void OnDisable() override;
    void OnDestroy() override;
    void OnCombatChange(bool inCombat);

    Engine::Ref<PotentialSpouseController> potentialSpouse;
    Engine::Ref<Engine::RectTransform> rectTransform;
};

/// Over a growing child: the food it wants or the prey it wants to hunt.
class ChildDemandPanel final : public WorldRelativePanel {
public:
    static void Describe(Engine::TypeBuilder<ChildDemandPanel>& type);

    /// Not visible while the member is grown; otherwise visible at any distance.
    static std::pair<bool, float> GetProcessingData(const FamilyMemberController& member);

    void Spawn(std::shared_ptr<FamilyManager::FamilyMemberData> familyMember);
    void UpdateNeedAndDemand();
    void ForgetTarget() override;

    // Returns a reference to the panel's own pointer, which changes when the panel gets another
    // member and ends with the panel. Copy it to keep the data longer.
    const std::shared_ptr<FamilyManager::FamilyMemberData>& FamilyMemberData() const { return familyMemberData; }
    Engine::Ref<::FamilyMemberController> FamilyMemberController() const { return familyMemberController; }

    bool HaveTarget() const override { return static_cast<bool>(familyMemberController); }
    Engine::Vector3 GetTargetPosition() const override;
    Engine::Ref<Engine::RectTransform> GetEnabledRectTransform() const override { return rectTransform; }
    Engine::Vector3 GetWorldPositionOffset() const override;

    Engine::Ref<Engine::Object> eatDemandPanel;
    Engine::Ref<Engine::Image> foodIcon;
    Engine::Ref<Engine::Object> huntDemandPanel;
    Engine::Ref<Engine::Image> enemyIcon;
    Engine::Ref<Engine::Object> backgroundObj;
    // Alpha runs from 0 to 1, so 0.5 is half opacity. For a panel on screen, UpdatePanel
    // overwrites targetAlpha when the angle, backside or raycast option is on, unless
    // alphaManualControl is set; a value meant to last needs that flag, or those options off.
    float alphaInCombat = 0.5f;

private:
    void OnCreate() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnLateFrame() override;

    std::shared_ptr<FamilyManager::FamilyMemberData> familyMemberData;
    Engine::Ref<::FamilyMemberController> familyMemberController;
    Engine::Ref<Engine::RectTransform> rectTransform;
};
