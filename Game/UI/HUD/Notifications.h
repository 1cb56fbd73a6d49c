#pragma once

#include <string>
#include <vector>

#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Routine.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Scene/Behaviour.h"
#include "Game/UI/Common/IInitializableUI.h"

namespace Engine {
class CanvasGroup;
class Image;
class LocalisedText;
class Object;
class RectTransform;
class Text;
} // namespace Engine

/// One short notice of the column: it fades in, stays, fades out and is then free again.
class NotificationPanel final : public Engine::Behaviour {
public:
    enum class Type : int {
        Experience = 0,
        Coin = 1,
        Quest = 2,
        Attacked = 3,
        Noticed = 4,
        Clew = 5,
    };
    /// Flags; a notice is processing while any of the three is set.
    enum class State : int {
        None = 0,
        Enabling = 1,
        View = 2,
        Disabling = 4,
        Processing = 7,
    };

    static inline const std::string notificationsCategory = "Notifications/";
    static inline const std::string questNotificationKey = "QuestNotification";
    static inline const std::string attackedNotificationKey = "AttackedNotification";
    static inline const std::string noticedNotificationKey = "NoticedNotification";

    /// Every notice ever created.
    static inline std::vector<Engine::Ref<NotificationPanel>> Instances;
    static inline Engine::Event<> endProcessingEvent;

    static void Describe(Engine::TypeBuilder<NotificationPanel>& type);

    /// True when a live notice of that type is processing.
    static bool IsProcessing(Type type);

    void Init();
    /// A value with its icon: "+12", "-5"; an experience, a clew or (every other type) a coin.
    void SetupAndSpawn(float incValue, Type type);
    void SetupAndSpawnFramedPanel(const std::string& text, Type type);
    void SetupAndSpawnNotFramedPanel(const std::string& text, Type type);
    /// Ends the notice at once.
    void ForeEndProcessing();

    State CurState() const { return curState; }
    Type CurType() const { return curType; }
    bool IsProcessingNow() const { return (static_cast<int>(curState) & static_cast<int>(State::Processing)) != 0; }
    Engine::Ref<Engine::RectTransform> RectTransform() const { return rectTransform; }

    float enablingTime = 0.5f;
    float viewTime = 4;
    float disablingTime = 2;
    Engine::Ref<Engine::Object> withIconPanel;
    Engine::Ref<Engine::Text> withIconInfoText;
    Engine::Ref<Engine::Image> withIconTypeImage;
    Engine::Ref<Engine::Object> framedPanel;
    Engine::Ref<Engine::LocalisedText> framedTextLoc;
    Engine::Ref<Engine::Object> notFramedPanel;
    Engine::Ref<Engine::LocalisedText> notFramedTextLoc;
    Engine::Ref<Engine::CanvasGroup> canvasGroup;

private:
    void OnEnable() override;
    void OnDisable() override;
    void ShowOnly(const Engine::Ref<Engine::Object>& view);
    void SetAlpha(float alpha);
    void StartNotice();
    Engine::Routine Stages();

    Engine::RoutineHandle stageRoutine;
    bool stageEverStarted = false;
    State curState = State::None;
    Type curType = Type::Experience;
    Engine::Ref<Engine::RectTransform> rectTransform;
    Engine::Vector3 startPosition;
    float timer = 0;
};

/// The column of notices: gains and losses of coins and experience, clews, new quests and enemies
/// that have seen the cat. Newer notices push older ones up; one pushed too high ends at once.
class NotificationsPanel final : public Engine::Behaviour, public IInitializableUI {
public:
    static void Describe(Engine::TypeBuilder<NotificationsPanel>& type);

    void OnInitializeUI() override;
    const std::vector<Engine::Ref<NotificationPanel>>& SpawnedPanels() const { return spawnedPanels; }

    /// A free notice, or a new one from the template.
    Engine::Ref<NotificationPanel> TakePanel();
    void SpawnValue(float incValue, NotificationPanel::Type type);
    void SpawnFramed(NotificationPanel::Type type);
    void SpawnNotFramed(NotificationPanel::Type type);
    void RecalculatePositions();

    Engine::Ref<Engine::Object> notificationTemplate;
    float minOffset = 10;
    float forceEndProcessingPos = 0;

private:
    void OnDestroy() override;
    void Placed(const Engine::Ref<NotificationPanel>& panel);

    std::vector<Engine::Ref<NotificationPanel>> spawnedPanels;
};
