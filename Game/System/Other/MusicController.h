#pragma once

#include <optional>
#include <vector>

#include "Engine/Core/Ref.h"
#include "Engine/Scene/Behaviour.h"
#include "Game/System/Other/AudioClipVolume.h"

namespace Engine {
class AudioSource;
}

/// Plays the music on three channels and crossfades between them by the situation: the menu theme
/// in the menu; in the game a rotation of two main themes and a looping forest theme, dipped or
/// replaced while the cat fights, and a stealth theme while it sneaks near enemies. Every fade runs
/// on unscaled time and the channels ignore the audio pause, so the music goes on while the game
/// is paused or an advert shows.
class MusicController final : public Engine::Behaviour {
public:
    /// A main theme interrupted by combat, and where it stopped.
    struct StoredTheme {
        AudioClipVolume* theme = nullptr;
        double time = 0; ///< Seconds of playback.
    };

    static void Describe(Engine::TypeBuilder<MusicController>& type);

    bool IsMenuSceneActive() const;
    bool IsPlayerInCombat() const;
    bool IsPlayerInvisible() const;

    const AudioClipVolume* CurGameTheme() const { return curGameTheme; }
    const AudioClipVolume* NextGameTheme() const { return nextGameTheme; }

private:
    void OnBegin() override;
    void OnFrame() override;

    void ScheduleThemes();
    void ChangeTheme();
    void ChooseNextGameTheme();
    AudioClipVolume* RandomMainTheme();
    /// Moves a channel's volume toward share of its theme's volume; a silent channel pauses.
    void Fade(Engine::AudioSource& channel, const AudioClipVolume* theme, float share) const;
    /// The smallest squared distance from the cat to an active enemy; none without one.
    std::optional<float> NearestEnemySqrDistance() const;

    void MixMenu();
    void MixCombat();
    void MixStealth();
    void MixGame();
    void PutOnGameChannel(AudioClipVolume* theme, double time);

    float changeThemeDuriation = 1;       ///< Seconds of a game-scene crossfade; each fade takes half.
    float changeMenuThemeDuration = 0.5f; ///< Seconds of a crossfade in or out of the menu.
    float forestThemeMinDuration = 150;   ///< Seconds the forest theme plays at least.
    float forestThemeMaxDuration = 240;
    AudioClipVolume menuTheme;
    AudioClipVolume forestTheme;
    AudioClipVolume mainTheme1;
    AudioClipVolume mainTheme2;
    AudioClipVolume stealthTheme;
    bool allowMainThemeInCombat = true;
    float mainThemeCombatVolumeMod = 50;    ///< Percent of a main theme's volume kept in combat.
    float stealthThemeEnableDistance = 15;  ///< An active enemy closer than this starts the stealth theme.
    float stealthThemeDisableDistance = 24; ///< It stops once every one is at least this far.
    Engine::Ref<Engine::AudioSource> gameAudioSource;
    Engine::Ref<Engine::AudioSource> stealthAudioSource;
    Engine::Ref<Engine::AudioSource> menuAudioSource;

    float forestThemeTimer = 0; ///< Seconds of the forest theme left.
    std::vector<AudioClipVolume*> mainGameThemes;
    AudioClipVolume* curGameTheme = nullptr;
    AudioClipVolume* nextGameTheme = nullptr;
    std::optional<StoredTheme> beforeCombatTheme;
    float fadeDuration = 0; ///< Seconds of this frame's fades.
};
