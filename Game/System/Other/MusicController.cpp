/*
 * Runs one fixed sequence per frame: decide whether another theme is due, load it if the game
 * channel is idle, then let the one Mix method that fits the situation move the volumes a step.
 * The parts talk through the channels themselves: Fade pauses a channel once it is silent, and a
 * paused channel is the sign that another may start or that a new clip may be loaded.
 * nextGameTheme marks a theme waiting for that moment, and beforeCombatTheme a main theme set
 * aside during a fight. While either is set, no further theme is scheduled.
 */
#include "Game/System/Other/MusicController.h"

#include <algorithm>

#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Time.h"
#include "Game/Kestrum/Attributes/PostfixAttribute.h"
#include "Game/Kestrum/Extentions/IEnumerableExt.h"
#include "Game/System/Managers/Settings/SettingsManager.h"

void MusicController::Describe(Engine::TypeBuilder<MusicController>& type)
{
    const PostfixAttribute seconds {PostfixAttribute::Id::Seconds};
    type.Field("changeThemeDuriation", &MusicController::changeThemeDuriation, seconds);
    type.Field("changeMenuThemeDuration", &MusicController::changeMenuThemeDuration, seconds);
    type.Field("forestThemeMinDuration", &MusicController::forestThemeMinDuration, seconds);
    type.Field("forestThemeMaxDuration", &MusicController::forestThemeMaxDuration);
    type.Field("menuTheme", &MusicController::menuTheme);
    type.Field("forestTheme", &MusicController::forestTheme);
    type.Field("mainTheme1", &MusicController::mainTheme1);
    type.Field("mainTheme2", &MusicController::mainTheme2);
    type.Field("stealthTheme", &MusicController::stealthTheme);
    type.Field("allowMainThemeInCombat", &MusicController::allowMainThemeInCombat);
    type.Field("mainThemeCombatVolumeMod", &MusicController::mainThemeCombatVolumeMod,
        PostfixAttribute {PostfixAttribute::Id::Percents});
    type.Field("stealthThemeEnableDistance", &MusicController::stealthThemeEnableDistance);
    type.Field("stealthThemeDisableDistance", &MusicController::stealthThemeDisableDistance);
    type.Field("gameAudioSource", &MusicController::gameAudioSource);
    type.Field("stealthAudioSource", &MusicController::stealthAudioSource);
    type.Field("menuAudioSource", &MusicController::menuAudioSource);
}

void MusicController::OnBegin()
{
    // Every channel starts silent, so the first Fade that wants one raises it from zero instead of
    // starting at full volume.
    for (Engine::AudioSource* channel : {gameAudioSource.Get(), stealthAudioSource.Get(), menuAudioSource.Get()}) {
        channel->SetVolume(0);
        channel->SetIgnoreListenerPause(true);
    }
    stealthAudioSource->SetClip(stealthTheme.clip);
    menuAudioSource->SetClip(menuTheme.clip);
    // These point at this object's own fields, and the isUsed marks are kept there, not in the
    // list.
    mainGameThemes = {&mainTheme1, &mainTheme2};
    // curGameTheme is still null here, so this draw may give either the forest theme or a main
    // theme.
    ChooseNextGameTheme();
}

void MusicController::OnFrame()
{
    // Scheduling comes before changing, so a theme chosen while the game channel is already
    // stopped is loaded in the same frame, before the mixing below can start the channel.
    ScheduleThemes();
    ChangeTheme();
    // A crossfade is a fade-out followed by a fade-in, hence half the duration for each: 1 second
    // gives 0.5 and 0.5. The test of the menu channel keeps the menu's duration in force after
    // leaving the menu, until its theme has faded out and paused.
    fadeDuration = IsMenuSceneActive() || menuAudioSource->IsPlaying() ? 0.5f * changeMenuThemeDuration
                                                                       : 0.5f * changeThemeDuriation;
    // The order is the priority: the menu wins over combat, and combat over sneaking.
    if (IsMenuSceneActive())
        MixMenu();
    else if (IsPlayerInCombat())
        MixCombat();
    else if (IsPlayerInvisible())
        MixStealth();
    else
        MixGame();
}

void MusicController::ScheduleThemes()
{
    // Without this a theme that is due would be drawn again on each frame of the fade-out, using
    // up main themes that were never heard.
    if (nextGameTheme || beforeCombatTheme)
        return;
    if (curGameTheme == &forestTheme) {
        // The timer counts only while the channel plays, so time spent paused under the menu or
        // stealth theme does not shorten the forest theme.
        if (!gameAudioSource->IsPlaying())
            return;
        forestThemeTimer -= Engine::Time::UnscaledDelta();
        if (forestThemeTimer <= 0)
            ChooseNextGameTheme();
    } else if (curGameTheme && curGameTheme->clip) {
        // Leaves the fade-out time before the clip ends.
        if (gameAudioSource->Time() >= curGameTheme->clip->Length() - 0.5 * changeThemeDuriation)
            ChooseNextGameTheme();
    }
}

void MusicController::ChangeTheme()
{
    // The clip is swapped only when the channel no longer plays, either paused by Fade or at its
    // end, so a theme is not cut off while audible.
    if (gameAudioSource->IsPlaying() || !nextGameTheme)
        return;
    curGameTheme = nextGameTheme;
    nextGameTheme = nullptr;
    PutOnGameChannel(curGameTheme, 0);
    if (curGameTheme == &forestTheme)
        forestThemeTimer = Engine::Random::Range(forestThemeMinDuration, forestThemeMaxDuration);
}

void MusicController::PutOnGameChannel(AudioClipVolume* theme, double time)
{
    gameAudioSource->SetClip(theme->clip);
    gameAudioSource->SetTime(time);
    // The forest theme loops because its timer decides when it ends; a main theme plays through
    // once.
    gameAudioSource->SetLoop(theme == &forestTheme);
}

void MusicController::ChooseNextGameTheme()
{
    // Forest and main themes alternate. Only the first choice, with no current theme, is left to
    // an even chance.
    if (curGameTheme)
        nextGameTheme = curGameTheme == &forestTheme ? RandomMainTheme() : &forestTheme;
    else
        nextGameTheme = Engine::Random::Range(0.0f, 1.0f) > 0.5f ? &forestTheme : RandomMainTheme();
}

AudioClipVolume* MusicController::RandomMainTheme()
{
    std::vector<AudioClipVolume*> unused;
    std::copy_if(mainGameThemes.begin(), mainGameThemes.end(), std::back_inserter(unused),
        [](const AudioClipVolume* theme) { return !theme->isUsed; });
    AudioClipVolume* theme = IEnumerableExt::Random(unused);
    if (!theme)
        return nullptr;
    theme->isUsed = true;
    // The marks are cleared as soon as the last theme is drawn, so the next draw finds unused ones
    // again. With both unmarked, a round may give mainTheme2 then mainTheme1; the following round
    // is free to open with mainTheme1 again.
    if (std::all_of(mainGameThemes.begin(), mainGameThemes.end(), [](const AudioClipVolume* t) { return t->isUsed; }))
        for (AudioClipVolume* t : mainGameThemes)
            t->isUsed = false;
    return theme;
}

// Makes one frame's step, so it has to be called every frame until the volume arrives. The step
// scales with the theme's own volume, so loud and quiet themes need the same time: at volume 0.8,
// a fadeDuration of 0.5 and a frame of 0.02 seconds the step is 0.032, and 25 frames reach 0.8.
void MusicController::Fade(Engine::AudioSource& channel, const AudioClipVolume* theme, float share) const
{
    if (share != 0 && !channel.IsPlaying()) {
        if (channel.Time() != 0)
            channel.UnPause();
        // A stopped channel with a set position starts from there; a new one from its beginning.
        if (!channel.IsPlaying())
            channel.Play();
    }
    const float volume = channel.Volume();
    // The pause comes on the call after the one that brought the volume to zero. Pausing keeps the
    // position, so the theme later resumes where it fell silent.
    if (share == 0 && volume == 0) {
        if (channel.IsPlaying())
            channel.Pause();
        return;
    }
    const float m = theme ? theme->Volume() : 0;
    // The player's music volume is read on each call, so a changed setting is approached by the
    // same gradual steps.
    const float goal = share * m * SettingsManager::Instance()->musicVolume;
    const float step = Engine::Time::UnscaledDelta() * m / fadeDuration;
    // The smaller of the step and the remaining distance is taken, so the volume lands on the goal
    // and does not swing around it.
    if (goal > volume)
        channel.SetVolume(volume + std::min(step, goal - volume));
    else
        channel.SetVolume(volume - std::min(step, volume - goal));
}

void MusicController::MixMenu()
{
    Fade(*gameAudioSource, curGameTheme, 0);
    Fade(*stealthAudioSource, &stealthTheme, 0);
    // Tested after both fades, so the menu theme starts in the very frame in which the last of the
    // other channels pauses.
    if (!gameAudioSource->IsPlaying() && !stealthAudioSource->IsPlaying())
        Fade(*menuAudioSource, &menuTheme, 1);
}

void MusicController::MixCombat()
{
    Fade(*menuAudioSource, &menuTheme, 0);
    Fade(*stealthAudioSource, &stealthTheme, 0);
    if (menuAudioSource->IsPlaying() || stealthAudioSource->IsPlaying())
        return;
    // The forest theme doubles as the combat music and keeps its full share.
    if (curGameTheme == &forestTheme) {
        Fade(*gameAudioSource, curGameTheme, 1);
        return;
    }
    if (!curGameTheme)
        return;
    if (allowMainThemeInCombat) {
        Fade(*gameAudioSource, curGameTheme, mainThemeCombatVolumeMod / 100);
        return;
    }
    // Stopped means silent since an earlier frame: the fade that pauses the channel does not count.
    const bool gamePlaying = gameAudioSource->IsPlaying();
    Fade(*gameAudioSource, curGameTheme, 0);
    if (gamePlaying)
        return;
    // The position has to be read before PutOnGameChannel resets it to zero. The forest theme then
    // starts on the next frame through the branch above.
    beforeCombatTheme = StoredTheme {curGameTheme, gameAudioSource->Time()};
    curGameTheme = &forestTheme;
    PutOnGameChannel(curGameTheme, 0);
}

void MusicController::MixStealth()
{
    Fade(*menuAudioSource, &menuTheme, 0);
    const std::optional<float> nearest = NearestEnemySqrDistance();
    // Two distances keep the theme from flickering at the border. With 15 and 24, an enemy at 20
    // does not start the theme but keeps a playing one going: 400 is not below 225, yet is below
    // 576.
    const float reach = stealthAudioSource->IsPlaying() ? stealthThemeDisableDistance : stealthThemeEnableDistance;
    const bool wanted = nearest && *nearest < reach * reach;
    if (wanted) {
        // Read before the fade, so the stealth theme begins one frame after the game channel has
        // paused.
        const bool gamePlaying = gameAudioSource->IsPlaying();
        Fade(*gameAudioSource, curGameTheme, 0);
        if (!gamePlaying)
            Fade(*stealthAudioSource, &stealthTheme, 1);
    } else {
        const bool stealthPlaying = stealthAudioSource->IsPlaying();
        Fade(*stealthAudioSource, &stealthTheme, 0);
        if (!stealthPlaying)
            Fade(*gameAudioSource, curGameTheme, 1);
    }
}

void MusicController::MixGame()
{
    const bool othersPlaying = stealthAudioSource->IsPlaying() || menuAudioSource->IsPlaying();
    Fade(*menuAudioSource, &menuTheme, 0);
    Fade(*stealthAudioSource, &stealthTheme, 0);
    // Combat's forest theme is faded out first; then the stored main theme returns at its old
    // position, to be raised from the next frame on.
    if (beforeCombatTheme) {
        const bool gamePlaying = gameAudioSource->IsPlaying();
        Fade(*gameAudioSource, curGameTheme, 0);
        if (gamePlaying)
            return;
        curGameTheme = beforeCombatTheme->theme;
        PutOnGameChannel(curGameTheme, beforeCombatTheme->time);
        // Clearing the store also lets ScheduleThemes work again.
        beforeCombatTheme.reset();
    } else if (nextGameTheme) {
        // Fading to a pause is what allows ChangeTheme to load the waiting theme.
        Fade(*gameAudioSource, curGameTheme, 0);
    } else if (!othersPlaying) {
        Fade(*gameAudioSource, curGameTheme, 1);
    }
}
