/*
 * Keeps the slider, the stored scale and the canvas scaler in step. A slider move carries the
 * value from slider to settings, a finished load from settings to slider. Both end in
 * ApplyReferenceResolution, which reads the settings and not the slider, so the scale must be
 * stored first.
 */
#include "Game/System/Managers/Settings/UIScaleSetting.h"

#include "Engine/Canvas/CanvasScaler.h"
#include "Engine/Canvas/Slider.h"
#include "Game/System/Managers/Save/SaveManager.h"
#include "Game/System/Managers/Settings/SettingsManager.h"

void UIScaleSetting::Describe(Engine::TypeBuilder<UIScaleSetting>& type)
{
    type.Field("slider", &UIScaleSetting::slider);
    type.Field("canvasScaler", &UIScaleSetting::canvasScaler);
    type.Operation("OnSliderMove", &UIScaleSetting::OnSliderMove);
}

void UIScaleSetting::OnInitializeUI()
{
    // Subscribing and then checking covers both orders: data that is already loaded is applied at
    // once, later loads through the event.
    SaveManager::LoadEndEvent.Add(this, &UIScaleSetting::Apply);
    if (SaveManager::Instance()->IsDataLoaded())
        Apply();
}

void UIScaleSetting::OnSliderMove()
{
    SettingsManager::Instance()->curUIScale = slider->Value();
    ApplyReferenceResolution();
}

void UIScaleSetting::Apply()
{
    slider->SetValue(SettingsManager::Instance()->curUIScale);
    ApplyReferenceResolution();
}

void UIScaleSetting::ApplyReferenceResolution()
{
    canvasScaler->SetReferenceResolution(SettingsManager::Instance()->UIScaleResolution());
}
