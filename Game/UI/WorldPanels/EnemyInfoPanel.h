#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Core/Ref.h"
#include "Engine/Scene/Behaviour.h"
#include "Game/Gameplay/ActorComponents/Enemy/EnemyController.h"
#include "Game/UI/WorldPanels/WorldRelativePanel.h"

namespace Engine {
class Image;
class LocalisationParameters;
class LocalisedText;
class Object;
class Text;
} // namespace Engine
namespace Kestrum::UI {
class Bar;
}

class ActorCombat;
class EnemyCurrentScheme;
class PlayerCombat;
class ProcessingSwitch;

/// An enemy's health bar with the health as a whole number.
class ActorHealthPanel final : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeBuilder<ActorHealthPanel>& type);

    void Setup(Engine::Ref<ActorCombat> enemyCombat);
    void SetupHealthBar();
    void UpdateHealthBar();

    Engine::Ref<Kestrum::UI::Bar> bar;
    Engine::Ref<Engine::Text> healthText;
    Engine::Ref<ActorCombat> myCombat;

private:
    void OnDestroy() override { Unsubscribe(); }
    void Unsubscribe();
    void OnRespawn();
    void ShowHealthText();
};

/// An enemy's stamina, drawn only while it flees.
class EnemyStaminaPanel final : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeBuilder<EnemyStaminaPanel>& type);

    void Setup(Engine::Ref<::EnemyController> enemy);
    void OnStaminaChange();
    void OnChangeState(EnemyController& enemy, EnemyController::State newState);

    Engine::Ref<Engine::Image> staminaBar;
    Engine::Ref<::EnemyController> enemyController;

private:
    void OnDestroy() override { Unsubscribe(); }
    void Unsubscribe();
};

/// The world panel over an enemy: far off a small picture of its kind, near or once engaged its
/// level, name, health and stamina. In a fight the advised target stands out over the others.
class EnemyInfoPanel final : public WorldRelativePanel {
public:
    static constexpr const char* enemyArchetypeTermCategory = "EnemyArchetypeNames/";
    static constexpr const char* enemySchemeTermCategory = "EnemySchemeNames/";
    static constexpr const char* miniBossTerm = "MiniBoss";
    static constexpr const char* bossTerm = "Boss";
    static constexpr const char* archetypeNameParam = "archetype";
    static constexpr const char* schemeNameParam = "scheme";

    static void Describe(Engine::TypeBuilder<EnemyInfoPanel>& type);

    /// Whether the enemy wants a panel now, and its squared distance from the player camera.
    static std::pair<bool, float> GetProcessingData(const ::EnemyController& enemy);

    void Spawn(Engine::Ref<::EnemyController> enemy);
    void UpdateTexts();

    Engine::Ref<::EnemyController> EnemyController() const { return enemyController; }
    Engine::Ref<::PlayerCombat> PlayerCombat() const;
    bool IsPlayerInCombat() const;

    bool HaveTarget() const override { return static_cast<bool>(enemyController); }
    Engine::Vector3 GetTargetPosition() const override;
    Engine::Ref<Engine::RectTransform> GetEnabledRectTransform() const override;
    Engine::Vector3 GetWorldPositionOffset() const override;

    float switchPanelsDistance = 30;
    Engine::Ref<Engine::Object> fullInfoPanel;
    Engine::Ref<Engine::Object> iconInfoPanel;
    std::vector<Engine::Ref<Engine::Object>> elitsimInfoPanels;
    Engine::Ref<Engine::Text> levelText;
    Engine::Ref<Engine::LocalisedText> nameLoc;
    Engine::Ref<Engine::LocalisationParameters> nameLocParams;
    Engine::Ref<Engine::Image> iconImage;
    std::vector<Engine::Ref<Engine::Image>> elitsimIcons;
    Engine::Ref<ActorHealthPanel> enemyHealthPanel;
    Engine::Ref<EnemyStaminaPanel> enemyStaminaPanel;
    Engine::Ref<ProcessingSwitch> processingSwitch;
    std::string bossIcon;
    std::string miniBossIcon;

    /// Drops the enemy and every subscription to it.
    void ForgetTarget() override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnLateFrame() override;

    Engine::Ref<::EnemyController> enemyController;
    Engine::Ref<Engine::RectTransform> iconRectTransform;
    Engine::Ref<Engine::RectTransform> fullRectTransform;
    std::shared_ptr<EnemyCurrentScheme> scheme;
    Engine::Ref<ActorCombat> subscribedCombat;
};
