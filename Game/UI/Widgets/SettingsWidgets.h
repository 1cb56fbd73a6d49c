#pragma once

#include <string>
#include <vector>

#include "Engine/Core/Ref.h"
#include "Engine/Scene/Behaviour.h"
#include "Game/UI/Common/IInitializableUI.h"

namespace Engine {
class Button;
class CanvasGroup;
class LocalisationParameters;
class LocalisedText;
class Slider;
class Text;
} // namespace Engine

// The settings window's widgets. Each shows what SettingsManager and the setting components hold,
// again after every cloud load, and changes it through the input hub or straight in the manager.
// Showing a stored value never notifies the slider's handlers, so a refresh cannot store anything.

/// The music volume, 0..1.
class MusicSettingPanel final : public Engine::Behaviour, public IInitializableUI {
public:
    static void Describe(Engine::TypeBuilder<MusicSettingPanel>& type);

    void OnInitializeUI() override;
    /// Bound to the slider.
    void SetMusicVolume();

    Engine::Ref<Engine::Slider> slider;

private:
    void OnDestroy() override;
    void Refresh();
};

/// The sound-effects volume, 0..1.
class SoundEffectSettingPanel final : public Engine::Behaviour, public IInitializableUI {
public:
    static void Describe(Engine::TypeBuilder<SoundEffectSettingPanel>& type);

    void OnInitializeUI() override;
    /// Bound to the slider.
    void SetEffectVolume();

    Engine::Ref<Engine::Slider> slider;

private:
    void OnDestroy() override;
    void Refresh();
};

/// Steps through the game's languages and shows the chosen one by its own name.
class LanguageSettingPanel final : public Engine::Behaviour, public IInitializableUI {
public:
    static void Describe(Engine::TypeBuilder<LanguageSettingPanel>& type);

    static constexpr const char* termGroupName = "Languages/";

    /// The language a first run takes from the device's language name.
    static std::string DetectLanguage(const std::string& systemLanguage);

    void OnInitializeUI() override;
    /// The next (true) or previous (false) language, wrapping at both ends.
    void SelectNextLanguage(bool nextProduct);

    int CurLanguageIndex() const { return curLanguageIndex; }
    const std::vector<std::string>& Languages() const { return languages; }

    Engine::Ref<Engine::LocalisedText> languageTextLoc;

private:
    void OnDestroy() override;
    void OnLoadEnd();
    /// The stored language's place in the list; a language the list lacks (or none) is detected
    /// as at a first run, and when that is missing too the first language is taken.
    int StoredLanguageIndex() const;
    void SelectLanguage();

    std::vector<std::string> languages;
    int curLanguageIndex = 0;
};

/// The render resolution, a whole-number slider over the resolution setting's list.
class ResolutionSlider final : public Engine::Behaviour, public IInitializableUI {
public:
    static void Describe(Engine::TypeBuilder<ResolutionSlider>& type);

    static constexpr const char* resolutionParamName = "ResolutionSetting";

    void OnInitializeUI() override;
    /// Bound to the slider.
    void SetResolution();

    Engine::Ref<Engine::Slider> slider;
    Engine::Ref<Engine::LocalisedText> sliderloc;
    Engine::Ref<Engine::LocalisationParameters> sliderParams;

private:
    void OnDestroy() override;
    void Refresh();
    void RefreshLabel();
};

/// A switch shown by the picture of the button on its own object.
class SettingToggle : public Engine::Behaviour, public IInitializableUI {
public:
    std::string onSprite;
    std::string offSprite;

protected:
    void SetUpToggle();
    void ShowState();
    /// Whether the setting is on now.
    virtual bool IsOn() const = 0;
    /// The field that holds the button on the toggle's own object.
    virtual Engine::Ref<Engine::Button>& ToggleButton() = 0;
    void OnDestroy() override;
};

/// Multisampling on or off.
class AntiAliasingToggle final : public SettingToggle {
public:
    static void Describe(Engine::TypeBuilder<AntiAliasingToggle>& type);

    void OnInitializeUI() override;
    void SwitchAntiAliasingState();

    Engine::Ref<Engine::Button> myButton; ///< Found at set-up.

private:
    bool IsOn() const override;
    Engine::Ref<Engine::Button>& ToggleButton() override { return myButton; }
    void OnDestroy() override;
};

/// The joystick that follows the thumb (on) or stays put (off).
class JoystickTypeToggle final : public SettingToggle {
public:
    static void Describe(Engine::TypeBuilder<JoystickTypeToggle>& type);

    void OnInitializeUI() override;
    void SwitchJoystickType();

    Engine::Ref<Engine::Button> myButton; ///< Found at set-up.

private:
    bool IsOn() const override;
    Engine::Ref<Engine::Button>& ToggleButton() override { return myButton; }
};

/// The frame cap: on at a count of 2.
class VSyncPanel final : public SettingToggle {
public:
    static void Describe(Engine::TypeBuilder<VSyncPanel>& type);

    void OnInitializeUI() override;
    void SwitchVSync();

    Engine::Ref<Engine::Button> button; ///< Found at set-up.

private:
    bool IsOn() const override;
    Engine::Ref<Engine::Button>& ToggleButton() override { return button; }
};

/// The frame rate the game aims at.
class TargetFPSPanel final : public Engine::Behaviour, public IInitializableUI {
public:
    static void Describe(Engine::TypeBuilder<TargetFPSPanel>& type);

    void OnInitializeUI() override;
    /// Bound to the slider.
    void SetTargetFPSSlider();
    /// Stores the rate, asks the engine for it and shows it.
    void Apply(int targetFPS);

    Engine::Ref<Engine::Text> text;
    Engine::Ref<Engine::Slider> slider;

private:
    void OnDestroy() override;
    void OnLoadEnd();
};

/// Signs in to the game services; usable only while signed out.
class SignServicesButton final : public Engine::Behaviour, public IInitializableUI {
public:
    static void Describe(Engine::TypeBuilder<SignServicesButton>& type);

    void OnInitializeUI() override;
    void SwitchSignState();

    Engine::Ref<Engine::LocalisedText> buttonTextLoc;
    Engine::Ref<Engine::Button> signInButton;
    std::string signInTerm = "SettingsPanel/SignInButtonText";

private:
    void OnFrame() override;
};

/// Saves to the cloud behind the loading window; seen and usable only while signed in.
class CloudSaveButton final : public Engine::Behaviour, public IInitializableUI {
public:
    static void Describe(Engine::TypeBuilder<CloudSaveButton>& type);

    void OnInitializeUI() override;
    void SaveToCloud();

    Engine::Ref<Engine::Button> button;
    Engine::Ref<Engine::CanvasGroup> canvasGroup;

private:
    void OnFrame() override;
};

/// Loads the cloud copy while signed in.
class CloudLoadButton final : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeBuilder<CloudLoadButton>& type);

    void LoadFromCloud();
};
