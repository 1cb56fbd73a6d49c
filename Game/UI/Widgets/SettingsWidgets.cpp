/*
 * Connects the controls of the settings window to the values stored in SettingsManager. Most
 * widgets subscribe to SaveManager::LoadEndEvent while initialising and unsubscribe in OnDestroy,
 * so a finished load makes them read the stored values again. Volumes, language and target frame
 * rate are written to the manager directly, while resolution, anti-aliasing, joystick and vertical
 * sync go out as Kestrum::Input events. The sign-in and cloud save buttons subscribe to nothing
 * and poll the sign-in state every frame instead.
 */
#include "Game/UI/Widgets/SettingsWidgets.h"

#include <algorithm>
#include <iterator>

#include "Engine/Canvas/Button.h"
#include "Engine/Canvas/CanvasGroup.h"
#include "Engine/Canvas/Image.h"
#include "Engine/Canvas/Slider.h"
#include "Engine/Canvas/Text.h"
#include "Engine/Core/Format.h"
#include "Engine/Core/Time.h"
#include "Engine/Device/Device.h"
#include "Engine/Localisation/Localisation.h"
#include "Engine/Localisation/LocalisationParameters.h"
#include "Engine/Localisation/LocalisedText.h"
#include "Engine/Scene/Object.h"
#include "Engine/Services/GameServices.h"
#include "Engine/Services/Services.h"
#include "Game/Kestrum/Input.h"
#include "Game/System/Managers/Save/SaveManager.h"
#include "Game/System/Managers/Settings/AntiAliasingSetting.h"
#include "Game/System/Managers/Settings/ResolutionSetting.h"
#include "Game/System/Managers/Settings/SettingsManager.h"
#include "Game/System/SocialPlatformManager.h"
#include "Game/UI/Windows/LoadingWindow.h"

namespace {

// Installed() is tested first so that Game() is not reached while no services are installed; that
// case counts as signed out.
bool SignedIn() { return Engine::Services::Installed() && Engine::Services::Game().IsAuthenticated(); }

} // namespace

// Volumes.

void MusicSettingPanel::Describe(Engine::TypeBuilder<MusicSettingPanel>& type)
{
    // The strings are the registered names. They are separate from the C++ identifiers, so
    // renaming a member does not change them.
    type.Field("slider", &MusicSettingPanel::slider);
    type.Operation("SetMusicVolume", &MusicSettingPanel::SetMusicVolume);
}

void MusicSettingPanel::OnInitializeUI()
{
    // Subscribing covers loads that end later, and the check below covers one that has already
    // ended. With only one of the two, the slider could miss the saved volume, depending on which
    // came first.
    SaveManager::LoadEndEvent.Add(this, &MusicSettingPanel::Refresh);
    if (SaveManager::Instance()->IsDataLoaded())
        Refresh();
}

// The event is static and outlives the panel, so a handler left in it would be called on a
// destroyed object.
void MusicSettingPanel::OnDestroy() { SaveManager::LoadEndEvent.Remove(this); }

void MusicSettingPanel::Refresh()
{
    if (slider)
        slider->SetValueWithoutNotify(SettingsManager::Instance()->musicVolume);
}

// Writes straight to the manager without firing an event, so nothing else is told of the change
// from here.
void MusicSettingPanel::SetMusicVolume()
{
    if (slider)
        SettingsManager::Instance()->musicVolume = slider->Value();
}

void SoundEffectSettingPanel::Describe(Engine::TypeBuilder<SoundEffectSettingPanel>& type)
{
    type.Field("slider", &SoundEffectSettingPanel::slider);
    type.Operation("SetEffectVolume", &SoundEffectSettingPanel::SetEffectVolume);
}

void SoundEffectSettingPanel::OnInitializeUI()
{
    // Same pattern as the music panel: later loads arrive through the event, an earlier one
    // through the check.
    SaveManager::LoadEndEvent.Add(this, &SoundEffectSettingPanel::Refresh);
    if (SaveManager::Instance()->IsDataLoaded())
        Refresh();
}

void SoundEffectSettingPanel::OnDestroy() { SaveManager::LoadEndEvent.Remove(this); }

void SoundEffectSettingPanel::Refresh()
{
    if (slider)
        slider->SetValueWithoutNotify(SettingsManager::Instance()->effectsVolume);
}

void SoundEffectSettingPanel::SetEffectVolume()
{
    if (slider)
        SettingsManager::Instance()->effectsVolume = slider->Value();
}

// Language.

void LanguageSettingPanel::Describe(Engine::TypeBuilder<LanguageSettingPanel>& type)
{
    type.Field("languageTextLoc", &LanguageSettingPanel::languageTextLoc);
    type.Property("CurLanguageIndex", &LanguageSettingPanel::CurLanguageIndex, nullptr);
    type.Operation("SelectNextLanguage", &LanguageSettingPanel::SelectNextLanguage);
}

// Matching is exact and case-sensitive. "Ukrainian" gives "Russian", "German" gives itself, and an
// unlisted name such as "Polish" gives "English". The result need not be in the game's language
// list; StoredLanguageIndex deals with that.
std::string LanguageSettingPanel::DetectLanguage(const std::string& systemLanguage)
{
    if (systemLanguage == "Russian" || systemLanguage == "Ukrainian" || systemLanguage == "Belarusian")
        return "Russian";
    for (const char* name : {"German", "French", "Spanish", "Italian"})
        if (systemLanguage == name)
            return name;
    return "English";
}

void LanguageSettingPanel::OnInitializeUI()
{
    // The list has to be filled before StoredLanguageIndex searches it and SelectLanguage indexes
    // it.
    languages = Engine::Localisation::Instance().Languages();
    SettingsManager& settings = *SettingsManager::Instance();
    if (settings.language.empty())
        settings.language = DetectLanguage(Engine::Device::SystemLanguage());
    curLanguageIndex = StoredLanguageIndex();
    // Applied without waiting for saved data, so the interface has a language from the start;
    // OnLoadEnd applies the loaded one later.
    SelectLanguage();
    SaveManager::LoadEndEvent.Add(this, &LanguageSettingPanel::OnLoadEnd);
}

void LanguageSettingPanel::OnDestroy() { SaveManager::LoadEndEvent.Remove(this); }

int LanguageSettingPanel::StoredLanguageIndex() const
{
    const auto indexOf = [this](const std::string& name) {
        const auto found = std::find(languages.begin(), languages.end(), name);
        return found == languages.end() ? -1 : static_cast<int>(std::distance(languages.begin(), found));
    };
    // For example, with the list {English, Russian}, a stored "Polish" and a device set to
    // "Ukrainian", the first search gives -1 and the second finds "Russian" at 1.
    int index = indexOf(SettingsManager::Instance()->language);
    if (index < 0)
        index = indexOf(DetectLanguage(Engine::Device::SystemLanguage()));
    // Turns a failed search into 0. An empty list also yields 0, which is not a valid index there,
    // so SelectLanguage checks for emptiness before using it.
    return std::max(index, 0);
}

// Makes the entry at curLanguageIndex current everywhere: in the settings, in the localisation
// system and in the label. A fallback chosen by StoredLanguageIndex therefore replaces the stored
// name. The label's term is the group plus the name, such as "Languages/German".
void LanguageSettingPanel::SelectLanguage()
{
    if (languages.empty())
        return;
    const std::string& name = languages[static_cast<std::size_t>(curLanguageIndex)];
    SettingsManager::Instance()->language = name;
    Engine::Localisation::Instance().SetCurrentLanguage(name);
    if (languageTextLoc)
        languageTextLoc->SetTerm(termGroupName + name);
}

void LanguageSettingPanel::SelectNextLanguage(bool nextProduct)
{
    const int count = static_cast<int>(languages.size());
    if (count == 0)
        return;
    // The step is one either way, so a single correction is enough. With three languages, going
    // forward from 2 gives 3 and wraps to 0, and going back from 0 gives -1 and wraps to 2.
    curLanguageIndex += nextProduct ? 1 : -1;
    if (curLanguageIndex < 0)
        curLanguageIndex = count - 1;
    else if (curLanguageIndex >= count)
        curLanguageIndex = 0;
    SelectLanguage();
}

void LanguageSettingPanel::OnLoadEnd()
{
    // The load may have replaced the stored language, so the index is looked up again before it is
    // applied.
    curLanguageIndex = StoredLanguageIndex();
    SelectLanguage();
}

// Resolution.

void ResolutionSlider::Describe(Engine::TypeBuilder<ResolutionSlider>& type)
{
    type.Field("slider", &ResolutionSlider::slider);
    type.Field("sliderloc", &ResolutionSlider::sliderloc);
    type.Field("sliderParams", &ResolutionSlider::sliderParams);
    type.Operation("SetResolution", &ResolutionSlider::SetResolution);
}

void ResolutionSlider::OnInitializeUI()
{
    SaveManager::LoadEndEvent.Add(this, &ResolutionSlider::Refresh);
    const Engine::Ref<ResolutionSetting> setting = ResolutionSetting::Instance();
    if (slider) {
        // The size is converted to int before 1 is subtracted below; an unsigned 0 - 1 would wrap
        // to a huge number instead of being raised to 0. Four sizes give the range 0 to 3, and
        // none gives 0 to 0.
        const int count = setting ? static_cast<int>(setting->Resolutions().size()) : 0;
        slider->SetWholeNumbers(true);
        slider->SetMinValue(0);
        slider->SetMaxValue(static_cast<float>(std::max(count - 1, 0)));
    }
    // Without a ready setting the first Refresh waits for the initialise event, and that handler
    // is meant to run once.
    if (setting && setting->IsInited())
        Refresh();
    else
        ResolutionSetting::initializeEvent.Add(this, [this] {
            ResolutionSetting::initializeEvent.Remove(this);
            Refresh();
        });
    // Keeps the slider and label in step when the resolution is changed from elsewhere.
    ResolutionSetting::changeResolutionEvent.Add(this, &ResolutionSlider::Refresh);
}

void ResolutionSlider::OnDestroy()
{
    SaveManager::LoadEndEvent.Remove(this);
    ResolutionSetting::initializeEvent.Remove(this);
    ResolutionSetting::changeResolutionEvent.Remove(this);
}

void ResolutionSlider::Refresh()
{
    const Engine::Ref<ResolutionSetting> setting = ResolutionSetting::Instance();
    const SettingsManager& settings = *SettingsManager::Instance();
    if (slider && setting) {
        const std::vector<Engine::Vector2>& list = setting->Resolutions();
        // The stored integers become floats to match the list's element type. Ordinary pixel sizes
        // are exact as floats, so the search does not suffer from rounding.
        const Engine::Vector2 current {
            static_cast<float>(settings.curResolutionWidth), static_cast<float>(settings.curResolutionHeight)};
        const auto found = std::find(list.begin(), list.end(), current);
        // A size the list lacks shows as the slider's minimum; nothing is chosen or stored for it.
        const int index = found == list.end() ? -1 : static_cast<int>(std::distance(list.begin(), found));
        slider->SetValueWithoutNotify(static_cast<float>(index));
    }
    RefreshLabel();
}

void ResolutionSlider::RefreshLabel()
{
    const SettingsManager& settings = *SettingsManager::Instance();
    // The parameter is set before the text is refreshed, so that the refreshed text can use the
    // new size. The label takes its size from the settings and not from the slider, for example
    // "1920×1080".
    if (sliderParams)
        sliderParams->SetParameterValue(
            resolutionParamName, Engine::Format("{0}×{1}", settings.curResolutionWidth, settings.curResolutionHeight));
    if (sliderloc)
        sliderloc->Refresh();
}

void ResolutionSlider::SetResolution()
{
    if (!slider)
        return;
    // What is sent is the position in the resolution list, not a width or height, so the slider's
    // range must match that list.
    Kestrum::Input::FireSelectResolutionEvent(static_cast<int>(slider->Value()));
    RefreshLabel();
}

// Toggles.

void SettingToggle::SetUpToggle()
{
    // ToggleButton() returns a reference to the derived class's own field, so this assignment
    // fills that field. It has to come before ShowState, which reads the button from it.
    ToggleButton() = Object().GetComponent<Engine::Button>();
    SaveManager::LoadEndEvent.Add(this, &SettingToggle::ShowState);
    ShowState();
}

void SettingToggle::OnDestroy() { SaveManager::LoadEndEvent.Remove(this); }

void SettingToggle::ShowState()
{
    const Engine::Ref<Engine::Button> button = ToggleButton();
    // The button's target graphic is preferred. Without a button or a graphic, the image on the
    // toggle's own object is used, and if that is absent too, nothing is drawn.
    Engine::Ref<Engine::Image> image = button ? button->targetGraphic : Engine::Ref<Engine::Image>();
    if (!image)
        image = Object().GetComponent<Engine::Image>();
    if (image)
        image->SetSpriteName(IsOn() ? onSprite : offSprite);
}

void AntiAliasingToggle::Describe(Engine::TypeBuilder<AntiAliasingToggle>& type)
{
    type.Field("onSprite", &AntiAliasingToggle::onSprite);
    type.Field("offSprite", &AntiAliasingToggle::offSprite);
    type.Operation("SwitchAntiAliasingState", &AntiAliasingToggle::SwitchAntiAliasingState);
}

void AntiAliasingToggle::OnInitializeUI()
{
    SetUpToggle();
    // The setting can change without this button being pressed, so the picture follows the change
    // event as well as loads.
    AntiAliasingSetting::changeAntiAliasingEvent.Add(this, &AntiAliasingToggle::ShowState);
}

void AntiAliasingToggle::OnDestroy()
{
    // This override replaces the base version, so the base must be called explicitly or the
    // LoadEndEvent subscription would remain.
    SettingToggle::OnDestroy();
    AntiAliasingSetting::changeAntiAliasingEvent.Remove(this);
}

bool AntiAliasingToggle::IsOn() const { return SettingsManager::Instance()->antiAliasing; }

void AntiAliasingToggle::SwitchAntiAliasingState()
{
    // Only requests the opposite state. The picture is not redrawn here, because
    // changeAntiAliasingEvent does that.
    Kestrum::Input::FirePressAntiAliasingToggleEvent(!SettingsManager::Instance()->antiAliasing);
}

void JoystickTypeToggle::Describe(Engine::TypeBuilder<JoystickTypeToggle>& type)
{
    type.Field("onSprite", &JoystickTypeToggle::onSprite);
    type.Field("offSprite", &JoystickTypeToggle::offSprite);
    type.Operation("SwitchJoystickType", &JoystickTypeToggle::SwitchJoystickType);
}

void JoystickTypeToggle::OnInitializeUI() { SetUpToggle(); }

bool JoystickTypeToggle::IsOn() const { return SettingsManager::Instance()->curJoystickType == JoystickType::Mobile; }

// Fires Fixed when the type is Mobile, and Mobile for any other type. ShowState then reads the
// setting back, so the picture shows the stored value and not the requested one.
void JoystickTypeToggle::SwitchJoystickType()
{
    Kestrum::Input::FirePressJoystickTypeChangeToggleEvent(IsOn() ? JoystickType::Fixed : JoystickType::Mobile);
    ShowState();
}

void VSyncPanel::Describe(Engine::TypeBuilder<VSyncPanel>& type)
{
    type.Field("onSprite", &VSyncPanel::onSprite);
    type.Field("offSprite", &VSyncPanel::offSprite);
    type.Operation("SwitchVSync", &VSyncPanel::SwitchVSync);
}

void VSyncPanel::OnInitializeUI() { SetUpToggle(); }

// Any count other than 2 is shown as off, so a press at 0 or 1 asks for 2, and a press at 2 asks
// for 1.
bool VSyncPanel::IsOn() const { return SettingsManager::Instance()->vSyncCount == 2; }

void VSyncPanel::SwitchVSync()
{
    Kestrum::Input::FirePressVSyncTypeChangeToggleEvent(IsOn() ? 1 : 2);
    ShowState();
}

// Target frame rate.

void TargetFPSPanel::Describe(Engine::TypeBuilder<TargetFPSPanel>& type)
{
    type.Field("text", &TargetFPSPanel::text);
    type.Field("slider", &TargetFPSPanel::slider);
    type.Operation("SetTargetFPSSlider", &TargetFPSPanel::SetTargetFPSSlider);
}

void TargetFPSPanel::OnInitializeUI()
{
    SaveManager::LoadEndEvent.Add(this, &TargetFPSPanel::OnLoadEnd);
    // Runs at once with whatever rate the manager holds, and again when a load ends.
    OnLoadEnd();
}

void TargetFPSPanel::OnDestroy() { SaveManager::LoadEndEvent.Remove(this); }

void TargetFPSPanel::OnLoadEnd() { Apply(SettingsManager::Instance()->targetFPS); }

void TargetFPSPanel::SetTargetFPSSlider()
{
    // The cast drops the fraction: 59.9 becomes 59, and Apply then moves the slider to 59.
    if (slider)
        Apply(static_cast<int>(slider->Value()));
}

void TargetFPSPanel::Apply(int targetFPS)
{
    SettingsManager::Instance()->targetFPS = targetFPS;
    Engine::Time::SetTargetFrameRate(targetFPS);
    // Setting the value silently keeps Apply from calling itself again through the slider's
    // handler.
    if (slider)
        slider->SetValueWithoutNotify(static_cast<float>(targetFPS));
    if (text)
        text->SetText(Engine::Format("Target FPS ({0})", targetFPS));
}

// Sign-in and the cloud.

void SignServicesButton::Describe(Engine::TypeBuilder<SignServicesButton>& type)
{
    type.Field("buttonTextLoc", &SignServicesButton::buttonTextLoc);
    type.Field("signInButton", &SignServicesButton::signInButton);
    type.Field("signInTerm", &SignServicesButton::signInTerm);
    type.Operation("SwitchSignState", &SignServicesButton::SwitchSignState);
}

void SignServicesButton::OnInitializeUI()
{
    if (buttonTextLoc) {
        buttonTextLoc->SetTerm(signInTerm);
        buttonTextLoc->Refresh();
    }
    Object().SetActive(true);
}

void SignServicesButton::OnFrame()
{
    // Polled each frame, so the button follows a sign-in or sign-out wherever it was started.
    if (signInButton)
        signInButton->interactable = !SignedIn();
}

void SignServicesButton::SwitchSignState()
{
    // The button is disabled while signed in, so the sign-out branch is for calls that arrive
    // while that state is out of date or by another route.
    if (SignedIn())
        SocialPlatformManager::Instance()->SignOut(true);
    else
        SocialPlatformManager::Instance()->Authenticate();
}

void CloudSaveButton::Describe(Engine::TypeBuilder<CloudSaveButton>& type)
{
    type.Field("button", &CloudSaveButton::button);
    type.Field("canvasGroup", &CloudSaveButton::canvasGroup);
    type.Operation("SaveToCloud", &CloudSaveButton::SaveToCloud);
}

void CloudSaveButton::OnInitializeUI() { Object().SetActive(true); }

void CloudSaveButton::OnFrame()
{
    const bool signedIn = SignedIn();
    if (button)
        button->interactable = signedIn;
    // Hiding is done through alpha alone; the object stays active.
    if (canvasGroup)
        canvasGroup->SetAlpha(signedIn ? 1.0f : 0.0f);
}

void CloudSaveButton::SaveToCloud()
{
    // Checked again here because the button's state is only as fresh as the last frame, and the
    // operation can be called without the button.
    if (!SignedIn())
        return;
    // The loading window goes up before the save starts, and the save goes ahead even when there
    // is no such window.
    if (const Engine::Ref<LoadingWindow> loading = LoadingWindow::Instance())
        loading->OpenOnCloudSync();
    SaveManager::Instance()->SaveToCloud([] {});
}

void CloudLoadButton::Describe(Engine::TypeBuilder<CloudLoadButton>& type)
{
    type.Operation("LoadFromCloud", &CloudLoadButton::LoadFromCloud);
}

void CloudLoadButton::LoadFromCloud()
{
    // A call while signed out does nothing.
    if (SignedIn())
        SaveManager::Instance()->LoadFromCloud();
}
