/*
 * Builds the list of render sizes that suit the screen's shape and moves the game between them.
 * Init builds the list once per run; afterwards the player's selection, a cloud load and the steps
 * of FPSController all end in SetResolution, which stores the size, applies it and raises
 * changeResolutionEvent. The current position is not kept but looked up from the stored size each
 * time. The list must stay sorted by width, since stepping and the maximum work by index.
 */
#include "Game/System/Managers/Settings/ResolutionSetting.h"

#include <algorithm>
#include <iterator>

#include "Engine/Device/Device.h"
#include "Engine/Rendering/RenderSettings.h"
#include "Engine/Scene/Find.h"
#include "Game/Kestrum/Extentions/FloatExt.h"
#include "Game/Kestrum/Input.h"
#include "Game/System/Managers/Save/SaveManager.h"
#include "Game/System/Managers/Settings/SettingsManager.h"

namespace {

/// Sizes offered for one band of aspect ratios.
struct AspectBand {
    // The lower bound is exclusive, and so is the upper one unless upperIncluded is set.
    float lower;
    float upper;
    bool upperIncluded;
    std::vector<Engine::Vector2> sizes;
};

const std::vector<AspectBand>& AspectBands()
{
    // The bands leave gaps, so a ratio such as 1.4 or 1.7 belongs to none. Exactly 2.1 falls in
    // the band that includes its upper bound, as the next one excludes it.
    static const std::vector<AspectBand> bands = {
        {1.3f, 1.36f, false, {{1024, 768}, {1152, 864}, {1280, 960}, {1400, 1050}, {1600, 1200}}},
        {1.45f, 1.55f, false, {{1152, 768}, {1280, 854}, {1440, 960}}},
        {1.55f, 1.65f, false, {{1152, 720}, {1280, 800}, {1440, 900}, {1680, 1050}, {1920, 1200}}},
        {1.75f, 1.8f, false, {{1280, 720}, {1366, 768}, {1600, 900}, {1920, 1080}, {2048, 1152}, {2560, 1440}}},
        {1.95f, 2.03f, false, {{960, 480}, {1280, 640}, {1440, 720}, {2160, 1080}, {2880, 1440}}},
        {2.03f, 2.1f, true,
            {{1132, 540}, {1480, 720}, {1500, 720}, {1512, 720}, {2220, 1080}, {2240, 1080}, {2960, 1440}}},
        {2.1f, 2.15f, false, {{1520, 720}, {1528, 720}, {2280, 1080}, {2316, 1080}}},
        {2.16f, 2.17f, false, {{1792, 828}, {2340, 1080}, {2436, 1125}, {2688, 1242}, {3120, 1440}}},
    };
    return bands;
}

std::vector<Engine::Vector2> Candidates(float ratio)
{
    // A 1920 by 1080 screen has ratio 1.778 and gets the sizes of the 1.75 to 1.8 band.
    for (const AspectBand& band : AspectBands())
        if (ratio > band.lower && (ratio < band.upper || (band.upperIncluded && ratio == band.upper)))
            return band.sizes;
    // With no candidates, BuildResolutions can offer only the screen's own size.
    return {};
}

} // namespace

void ResolutionSetting::Describe(Engine::TypeBuilder<ResolutionSetting>& type)
{
    type.Enum<ResolutionOperation>("ResolutionOperation",
        {{ResolutionOperation::Increase, "Increase"}, {ResolutionOperation::Decrease, "Decrease"},
            {ResolutionOperation::Any, "Any"}, {ResolutionOperation::Both, "Both"}});
}

Engine::Ref<ResolutionSetting> ResolutionSetting::Instance()
{
    if (!instance)
        if (Engine::Ref<ResolutionSetting> found = Engine::FindObjectOfType<ResolutionSetting>())
            found->Init();
    return instance;
}

std::vector<Engine::Vector2> ResolutionSetting::BuildResolutions(float width, float height, float defaultWidth)
{
    const float ratio = width / height;
    std::vector<Engine::Vector2> list = Candidates(ratio);
    // The entry whose height is the screen's own gives way to the screen's exact size below.
    const auto sameHeight = std::find_if(list.begin(), list.end(),
        [&](Engine::Vector2 size) { return FloatExt::NearlyEqual(size.x / size.y * (width / ratio), size.x); });
    // Only the first match goes. A 2300 by 1080 screen has ratio 2.13, so 2280 by 1080 is removed
    // and 2300 by 1080 is added below; 2316 by 1080 then falls to the width limit if defaultWidth
    // is 2300.
    if (sameHeight != list.end())
        list.erase(sameHeight);
    const Engine::Vector2 screen {width, height};
    // The exact size may still be among the candidates, and a duplicate would make two indices
    // stand for one size.
    if (screen != Engine::Vector2 {0, 0} && std::find(list.begin(), list.end(), screen) == list.end())
        list.push_back(screen);
    std::stable_sort(list.begin(), list.end(), [](Engine::Vector2 a, Engine::Vector2 b) { return a.x < b.x; });
    // An entry exactly as wide as the default stays.
    std::erase_if(list, [&](Engine::Vector2 size) { return size.x > defaultWidth; });
    return list;
}

void ResolutionSetting::OnBegin() { Init(); }

void ResolutionSetting::Init()
{
    if (isInited)
        return;
    SettingsManager& settings = *SettingsManager::Instance();
    const int width = Engine::Device::ScreenWidth();
    const int height = Engine::Device::ScreenHeight();
    resolutionRatio = static_cast<float>(width) / static_cast<float>(height);
    // A zero in either stored dimension means no usable size yet, so the screen becomes both the
    // current size and the default. Otherwise the stored default stays and limits the list below.
    if (settings.curResolutionWidth == 0 || settings.curResolutionHeight == 0) {
        settings.curResolutionWidth = width;
        settings.curResolutionHeight = height;
        settings.defaultResolutionWidth = static_cast<float>(width);
        settings.defaultResolutionHeight = static_cast<float>(height);
    }
    resolutions
        = BuildResolutions(static_cast<float>(width), static_cast<float>(height), settings.defaultResolutionWidth);
    // Registered before initializeEvent is raised, so its handlers can already reach this
    // component through Instance() and find the list built.
    instance = Engine::Ref<ResolutionSetting>(this);
    Kestrum::Input::selectResolutionEvent.Add(this, &ResolutionSetting::OnSelectResolution);
    SaveManager::LoadEndEvent.Add(this, &ResolutionSetting::OnLoadEnd);
    isInited = true;
    initializeEvent.Raise();
}

void ResolutionSetting::SetResolution(Engine::Vector2 resolution)
{
    SettingsManager& settings = *SettingsManager::Instance();
    // Stored before the event, so handlers that ask for CurrentIndex get the new position.
    settings.curResolutionWidth = static_cast<int>(resolution.x);
    settings.curResolutionHeight = static_cast<int>(resolution.y);
    Engine::RenderSettings::SetResolution(settings.curResolutionWidth, settings.curResolutionHeight, true);
    changeResolutionEvent.Raise();
}

void ResolutionSetting::OnSelectResolution(int index)
{
    // An index outside the list changes nothing and raises no event.
    if (index < 0 || index >= static_cast<int>(resolutions.size()))
        return;
    const Engine::Vector2 entry = resolutions[static_cast<std::size_t>(index)];
    SettingsManager& settings = *SettingsManager::Instance();
    // The player's choice is kept apart from the current size, which ChangeResolution can alter
    // without touching it.
    settings.settingsResolutionWidth = entry.x;
    settings.settingsResolutionHeight = entry.y;
    SetResolution(entry);
    changeResFromSettingsEvent.Raise();
}

void ResolutionSetting::OnLoadEnd()
{
    const SettingsManager& settings = *SettingsManager::Instance();
    // The loaded size is applied without checking it against the list, so CurrentIndex may return
    // -1 afterwards.
    SetResolution({static_cast<float>(settings.curResolutionWidth), static_cast<float>(settings.curResolutionHeight)});
}

int ResolutionSetting::CurrentIndex() const
{
    const SettingsManager& settings = *SettingsManager::Instance();
    const Engine::Vector2 current {
        static_cast<float>(settings.curResolutionWidth), static_cast<float>(settings.curResolutionHeight)};
    // Both dimensions must match exactly; a size of equal width but another height is not found.
    const auto found = std::find(resolutions.begin(), resolutions.end(), current);
    return found == resolutions.end() ? -1 : static_cast<int>(std::distance(resolutions.begin(), found));
}

bool ResolutionSetting::CanChangeResolution(ResolutionOperation op) const
{
    const int count = static_cast<int>(resolutions.size());
    if (count == 1)
        return false;
    const int a = CurrentIndex();
    // With five entries and the current one last, index 4, Increase and Both are refused while
    // Decrease and Any are allowed.
    switch (op) {
    case ResolutionOperation::Increase:
        return a + 1 < count;
    case ResolutionOperation::Decrease:
        return a > 0;
    case ResolutionOperation::Any:
        return a > 0 || a + 1 < count;
    case ResolutionOperation::Both:
        return a > 0 && a + 1 < count;
    }
    return false;
}

bool ResolutionSetting::ChangeResolution(bool increase)
{
    if (!CanChangeResolution(increase ? ResolutionOperation::Increase : ResolutionOperation::Decrease))
        return false;
    // Ascending widths make one index up the next wider size, or the next entry of equal width.
    const int index = CurrentIndex() + (increase ? 1 : -1);
    if (index < 1 || index >= static_cast<int>(resolutions.size()))
        return false;
    SetResolution(resolutions[static_cast<std::size_t>(index)]);
    return true;
}

void ResolutionSetting::SetResolutionMaximum()
{
    // This also guards back(): an empty list gives index -1 and count 0, so Increase is refused.
    if (CanChangeResolution(ResolutionOperation::Increase))
        SetResolution(resolutions.back());
}
