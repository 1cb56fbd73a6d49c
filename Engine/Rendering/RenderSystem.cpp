/*
 * Runs the end of a frame: Present passes changed settings to the renderer, gives the camera its
 * pixel size, marks what is visible and then draws. Visibility comes before drawing and needs no
 * renderer, so a headless run gets the same answers. Debug shapes are gathered in the renderer's
 * DebugDraw, or in a local one when there is no renderer.
 */
#include "Engine/Rendering/RenderSystem.h"

#include <cmath>

#include "Engine/Core/Time.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/Light.h"
#include "Engine/Rendering/RenderSettings.h"
#include "Engine/Rendering/Renderable.h"
#include "Engine/Rendering/Renderer.h"
#include "Engine/Scene/Transform.h"

namespace Engine {

RenderSystem::RenderSystem(Renderer* renderer_)
    : renderer(renderer_)
{
    DebugDraw::SetCurrent(&Debug());
    if (renderer)
        Camera::SetPixelSize(renderer->RenderWidth(), renderer->RenderHeight());
}

RenderSystem::~RenderSystem()
{
    // Another system may have made its own DebugDraw current since, and that one must stay.
    if (DebugDraw::Current() == &Debug())
        DebugDraw::SetCurrent(nullptr);
}

DebugDraw& RenderSystem::Debug() { return renderer ? renderer->Debug() : headlessDebug; }

void RenderSystem::Present()
{
    DebugDraw::SetCurrent(&Debug());
    if (!DebugDraw::Enabled())
        Debug().Clear();
    // Both revisions start at 0, so the renderer keeps its own size and sampling until some
    // setting changes.
    if (renderer && appliedSettings != RenderSettings::Revision()) {
        appliedSettings = RenderSettings::Revision();
        renderer->SetMultisampling(RenderSettings::Multisampling());
        // A chosen resolution sets the height; the width follows the window's shape.
        const int height = RenderSettings::ResolutionHeight() > 0 ? RenderSettings::ResolutionHeight()
                                                                  : RenderSettings::WindowHeight();
        // With a chosen height of 720 and a 1920 by 1080 window the width is 720 * 1920 / 1080 =
        // 1280. The zero check also guards the division.
        if (height > 0 && RenderSettings::WindowHeight() > 0)
            renderer->SetRenderSize(static_cast<int>(std::lround(static_cast<double>(height)
                                        * RenderSettings::WindowWidth() / RenderSettings::WindowHeight())),
                height);
    }
    if (renderer)
        Camera::SetPixelSize(renderer->RenderWidth(), renderer->RenderHeight());
    UpdateVisibility();
    if (renderer && drawing)
        Draw();
    else if (renderer)
        renderer->Debug().Clear();
    else
        headlessDebug.Clear();
}

void RenderSystem::UpdateVisibility()
{
    // With no main camera the default frustum is never tested and everything becomes invisible.
    const Camera* camera = Camera::Main();
    const Frustum frustum = camera ? camera->View().ViewFrustum() : Frustum();
    // A copy, kept from frame to frame: nothing here enables or disables, but the list must not
    // move under the walk.
    walkList.assign(Renderable::Enabled().begin(), Renderable::Enabled().end());
    for (Renderable* renderable : walkList)
        renderable->visible = camera && renderable->HasContent() && frustum.Intersects(renderable->WorldBounds());
}

void RenderSystem::Draw()
{
    const Camera* camera = Camera::Main();
    if (!camera)
        return;
    renderer->environment = environment;
    if (const Light* sun = Light::Sun()) {
        renderer->environment.sunDirection = sun->Transform().Forward();
        renderer->environment.sunColor = sun->color;
        renderer->environment.sunIntensity = sun->intensity;
        renderer->environment.ambientSky = sun->skyColor;
        renderer->environment.ambientGround = sun->groundColor;
        renderer->SetShadows(sun->shadows);
    } else {
        // Without a sun the ambient colours and direction of the system's own environment still
        // apply.
        renderer->environment.sunIntensity = 0;
        renderer->SetShadows(false);
    }
    // BeginFrame derives the sun's matrix from the environment, so the light must be copied in
    // first.
    renderer->BeginFrame(camera->View(), Time::GameTime());
    walkList.assign(Renderable::Enabled().begin(), Renderable::Enabled().end());
    // Renderables outside the view are submitted too, since their shadows may fall into it; the
    // renderer does its own culling.
    for (Renderable* renderable : walkList)
        if (renderable->HasContent())
            renderable->Submit(*renderer);
    renderer->EndFrame();
    stats = renderer->Stats();
}

} // namespace Engine
