#pragma once

#include "Engine/Core/Ref.h"
#include "Engine/Scene/Behaviour.h"
#include "Game/UI/Common/IInitializableUI.h"

namespace Engine {
class CanvasScaler;
class Slider;
} // namespace Engine

/// The size of the interface: the slider's value (0..1) sets the canvas scaler's reference
/// resolution between the two of SettingsManager.
class UIScaleSetting final : public Engine::Behaviour, public IInitializableUI {
public:
    static void Describe(Engine::TypeBuilder<UIScaleSetting>& type);

    void OnInitializeUI() override;
    /// Bound to the slider: stores its value and rescales the interface.
    void OnSliderMove();

private:
    void Apply();
    void ApplyReferenceResolution();

    Engine::Ref<Engine::Slider> slider;
    Engine::Ref<Engine::CanvasScaler> canvasScaler;
};
