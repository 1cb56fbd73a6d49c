#pragma once

#include <vector>

#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Engine/Math/Vector2.h"
#include "Engine/Scene/Behaviour.h"

/// The render resolution: a list of sizes that fit the screen's aspect ratio, the player's choice
/// from it and the steps up and down that the frame-rate controller takes.
///
/// Initialisation builds the list but does not apply the stored size: a stored choice takes effect
/// when a cloud load ends or the player chooses again.
class ResolutionSetting final : public Engine::Behaviour {
public:
    enum class ResolutionOperation {
        Increase = 0,
        Decrease = 1,
        Any = 2,
        Both = 3,
    };

    static void Describe(Engine::TypeBuilder<ResolutionSetting>& type);

    static inline Engine::Event<> initializeEvent;
    /// Raised by every SetResolution.
    static inline Engine::Event<> changeResolutionEvent;
    /// Raised when the player's choice changed it.
    static inline Engine::Event<> changeResFromSettingsEvent;

    /// The registered component; the first active one is registered and initialised when none is.
    static Engine::Ref<ResolutionSetting> Instance();

    const std::vector<Engine::Vector2>& Resolutions() const { return resolutions; }
    bool IsInited() const { return isInited; }

    /// Stores the size (truncated to whole pixels) and asks for it in full-screen mode.
    void SetResolution(Engine::Vector2 resolution);
    bool CanChangeResolution(ResolutionOperation op) const;
    /// One step up or down the list; never onto the first (smallest) entry.
    bool ChangeResolution(bool increase);
    void SetResolutionMaximum();

    /// The candidate sizes for a screen of width x height whose first-run width is defaultWidth.
    static std::vector<Engine::Vector2> BuildResolutions(float width, float height, float defaultWidth);

private:
    void OnBegin() override;
    void Init();
    void OnSelectResolution(int index);
    void OnLoadEnd();
    /// The index of the stored size in the list; -1 when it is not listed.
    int CurrentIndex() const;

    static inline Engine::Ref<ResolutionSetting> instance;
    bool isInited = false;
    float resolutionRatio = 0; ///< The screen's width over its height.
    std::vector<Engine::Vector2> resolutions;
};
