#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Engine/Scene/Behaviour.h"

/// Applies the stored multisampling choice to the renderer, and the player's toggle.
class AntiAliasingSetting final : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeBuilder<AntiAliasingSetting>& type);

    /// Raised by every SetAntiAliasing.
    static inline Engine::Event<> changeAntiAliasingEvent;
    /// Raised when the player's toggle changed it.
    static inline Engine::Event<> changeAAFromSettingsEvent;

    /// The registered component; the first active one is registered and initialised when none is.
    static Engine::Ref<AntiAliasingSetting> Instance();
    static bool IsInited() { return isInited; }

    bool AntiAliasing() const;
    /// Stores the value and turns multisampling to 2 samples (on) or none (off).
    void SetAntiAliasing(bool antiAliasing);

private:
    void OnBegin() override;
    void Init();
    void OnToggle(bool antiAliasing);
    void OnLoadEnd();

    static inline Engine::Ref<AntiAliasingSetting> instance;
    static inline bool isInited = false; ///< Once per run.
};
