#pragma once

#include "Engine/Core/Ref.h"
#include "Engine/Math/Vector2.h"
#include "Engine/Scene/Behaviour.h"

namespace Engine {
class CanvasScaler;
class Object;
class Slider;
} // namespace Engine

// The cheat panel's buttons. Each operation is bound to a button's click (the interface scale to a
// slider) and pokes a manager or the cat directly; none of them saves the game.

/// Makes the next skippable advert due almost at once.
class AdTimerToZeroCheatButton final : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeBuilder<AdTimerToZeroCheatButton>& type);
    /// Sets a countdown above 0.1 s to 0.1 s; a shorter one is left alone.
    void AddTimerToZero();
};

/// Completes the growing child's stage, else adds a child; nothing without a cat.
class ChildButton final : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeBuilder<ChildButton>& type);
    void MakeChild();
};

/// Deletes the local and cloud saves; saving stays off for the rest of the run.
class ClearSaveButton final : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeBuilder<ClearSaveButton>& type);
    void ClearSave();
};

/// Adds coins that are not a reward.
class GetCoinsButton final : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeBuilder<GetCoinsButton>& type);
    void GetCoins();
    int coins = 100;
};

class GetExperienceButton final : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeBuilder<GetExperienceButton>& type);
    void GetExperience();
    float experience = 500;
};

/// Gives the growing child experience; nothing while no child grows.
class GetExpToChildButton final : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeBuilder<GetExpToChildButton>& type);
    void AddExperienceToChild();
    float experience = 500;
};

/// Replaces the cat's medium speed; RestoreSpeedButton puts the original back.
class IncreaseSpeedButton final : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeBuilder<IncreaseSpeedButton>& type);
    void IncreaseSpeed();
    float newMediumSpeed = 100;
};

/// Fills health, satiety and thirst of the cat and the family without raising any event: the bars
/// show the new values the next time they read them.
class MaximizeStatsButton final : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeBuilder<MaximizeStatsButton>& type);
    void MaximizeStats();
};

/// Empties thirst (0 is the thirsty end) of the cat and the family.
class ResetThirstButton final : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeBuilder<ResetThirstButton>& type);
    void ResetThirst();
};

/// Puts back the medium speed that was configured when this component started.
class RestoreSpeedButton final : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeBuilder<RestoreSpeedButton>& type);
    void RestoreSpeed();
    float startMediumSpeed = 0;

private:
    void OnBegin() override;
};

/// Shows an advert when one is loaded, with no reward and no callback.
class ShowAdCheatButton final : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeBuilder<ShowAdCheatButton>& type);
    void ShowRewardedAd();
    void ShowSkippableAd();
};

/// Lets the cat sleep at once.
class SleepTimerToZeroButton final : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeBuilder<SleepTimerToZeroButton>& type);
    void SleepTimerToZero();
};

/// Adds a spouse unless there is one; nothing without a cat.
class SpouseButtonTest final : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeBuilder<SpouseButtonTest>& type);
    void MakeSpouse();
};

/// Tries interface scales from a slider: 0 gives the reference resolution 1920 x 1080 (the smallest
/// interface), 1 gives 1360 x 768 (the largest).
class UIScaleSettingTest final : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeBuilder<UIScaleSettingTest>& type);
    /// Hides the canvas, rescales it by the slider's value and shows it again, so its layout is rebuilt.
    void OnSliderMove();
    Engine::Vector2 UIScaleResolution() const { return ResolutionAt(curUIScale); }
    Engine::Vector2 ResolutionAt(float scale) const;

    Engine::Ref<Engine::Slider> slider;
    Engine::Ref<Engine::Object> canvas;
    Engine::Vector2 minUIResolution {1920, 1080};
    Engine::Vector2 maxUIResolution {1360, 768};
    Engine::Ref<Engine::CanvasScaler> canvasScaler; ///< The scene's first, found when it starts.
    float curUIScale = 1;

private:
    void OnBegin() override;
};
