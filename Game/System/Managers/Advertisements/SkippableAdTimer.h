#pragma once

#include "Game/Kestrum/Other/Singleton.h"

/// The countdown between skippable adverts, in seconds of scaled play time. Its state lives in
/// AdsManager and so in the save; once started it is never stopped again.
class SkippableAdTimer final : public Singleton<SkippableAdTimer> {
public:
    static void Describe(Engine::TypeBuilder<SkippableAdTimer>& type);

    /// The countdown reads exactly 0; also before it was ever started.
    bool Elapsed() const { return AdTimer() == 0; }
    bool IsAdTimerLaunched() const;
    /// A full countdown again; the started flag is unchanged.
    void RestartTimer();

private:
    void OnInit() override;
    void OnFrame() override;
    void StartTimer();
    void UpdateTimer(float deltaTime);

    float AdTimer() const;
    /// Clamped to [0, AdFrequency].
    void SetAdTimer(float seconds);
    void SetIsAdTimerLaunched(bool launched);
    /// Seconds of a full countdown; a negative frequency counts as 0.
    float AdFrequency() const;
};
