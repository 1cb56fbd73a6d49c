/*
 * Stores the settings requests and raises the shared revision, which RenderSystem::Present
 * compares with the one it last applied.
 */
#include "Engine/Rendering/RenderSettings.h"

#include <algorithm>

namespace Engine {

void RenderSettings::SetMultisampling(int samples)
{
    multisampling = std::max(samples, 0);
    ++revision;
}

void RenderSettings::SetResolution(int widthPixels, int heightPixels, bool fullScreenMode)
{
    if (widthPixels < 1 || heightPixels < 1)
        return;
    width = widthPixels;
    height = heightPixels;
    fullScreen = fullScreenMode;
    ++revision;
}

void RenderSettings::SetWindowSize(int widthPixels, int heightPixels)
{
    // An unchanged size leaves the revision alone, so reporting it every frame does not make the
    // renderer's settings be applied again.
    if (widthPixels < 1 || heightPixels < 1 || (widthPixels == windowWidth && heightPixels == windowHeight))
        return;
    windowWidth = widthPixels;
    windowHeight = heightPixels;
    ++revision;
}

} // namespace Engine
