#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Scene/Behaviour.h"
#include "Game/System/Managers/FamilyManager.h"
#include "Game/System/Managers/Hints/HelpManager.h"
#include "Game/System/SceneController.h"

/// Watches the game for the ten situations that have a one-off hint and raises the hint the first
/// time each occurs in the game scene. The delayed hints share one countdown, set by the latest
/// event that made one of them due; it stands still while the game is paused or covered.
class HelpHintsController final : public Engine::Behaviour {
public:
    using NeedShowHintHandler = void(HelpManager::Hint hint);

    static void Describe(Engine::TypeBuilder<HelpHintsController>& type);

    static inline Engine::Event<HelpManager::Hint> needShowHintEvent;

    float Timer() const { return timer; }
    bool IsClewPicked() const { return isClewPicked; }

private:
    void OnBegin() override;
    void OnDestroy() override;
    void OnFrame() override;

    void OnChangeActiveScene(SceneController::SceneType newActiveScene);
    void OnAddFamilyMember(FamilyManager::FamilyMemberData& member);
    void OnStageUp(FamilyManager::FamilyMemberData& member);
    void OnClewPicked();
    /// A delayed hint: raised once the shared countdown has run out, which then goes on.
    void CountDown(bool& shown, HelpManager::Hint hint, float delta);
    static void Raise(bool& shown, HelpManager::Hint hint);

    float timer = 0;
    bool isClewPicked = false;
    bool subscribed = false;
};
