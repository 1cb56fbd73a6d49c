/*
 * Gathers a frame's draws and runs its passes. BeginFrame fixes the camera, the sun's matrix and
 * both frustums, the Draw methods wrap their input as items, and Submit culls and queues them.
 * Nothing queued reaches the GPU until EndFrame, which draws shadows, opaque items, sky,
 * translucent items, debug shapes and screen layers in that order. Environment and shadow settings
 * must therefore be in place before BeginFrame, and items submitted between it and EndFrame.
 */
#include "Engine/Rendering/Renderer.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cstdio>

#include "Engine/Rendering/GpuContext.h"
#include "Engine/Rendering/ParticleSimulation.h"
#include "Engine/Rendering/RenderTarget.h"
#include "Engine/Rendering/ScreenPass.h"
#include "Engine/Rendering/ShaderProgram.h"
#include "Engine/Rendering/Texture.h"

namespace Engine {

namespace {

// Over the shadow's reach of 70 units a texel is under a tenth of a unit, finer than the soft
// edge the lit surfaces blur it to; a larger map costs the software renderers more than it shows.
constexpr int shadowMapSize = 1024;
// The farthest a shadow falls from what casts it: from the top of the tallest tree to the ground
// under the sun's lowest angle.
constexpr float shadowReach = 120;

/// Major and minor version of an "OpenGL ES 3.2 Mesa ..." string, or 0 when it is not ES.
int EsVersion(const char* text)
{
    int major = 0, minor = 0;
    if (!text || std::sscanf(text, "OpenGL ES %d.%d", &major, &minor) != 2)
        return 0;
    // "OpenGL ES 3.2" gives 32, so versions compare as plain integers.
    return major * 10 + minor;
}

} // namespace

Renderer::Renderer() = default;

// Needs a current OpenGL ES context. On failure it returns null and says why in error.
std::unique_ptr<Renderer> Renderer::Create(std::string& error)
{
    const int version = EsVersion(reinterpret_cast<const char*>(glGetString(GL_VERSION)));
    if (version < 30) {
        error = "No OpenGL ES 3.0 context is current";
        return nullptr;
    }
    GpuContext::Begin();
    std::unique_ptr<Renderer> renderer(new Renderer());
    renderer->shaders = std::make_unique<ShaderLibrary>();
    renderer->screenPass = std::make_unique<ScreenPass>();
    // The plain variant of every family is built now, so a broken shader stops start-up instead of
    // leaving things undrawn. Skinned, instanced and switched variants are first asked for when an
    // item needs them.
    for (const char* family : {"lit", "terrain", "water", "shadow", "sky", "particle", "debug"})
        if (!renderer->shaders->Get(family, {})) {
            error = "A shader failed to build: " + renderer->shaders->LastError();
            return nullptr;
        }
    renderer->target = std::make_unique<RenderTarget>();
    renderer->shadowMap = std::make_unique<ShadowMap>(shadowMapSize);
    // Materials without a texture use this single white pixel, which leaves their colour unchanged
    // when multiplied.
    renderer->white = Texture::FromImage(Bitmap(1, 1, Color::White()));
    glGenTextures(1, &renderer->boneTexture);
    glBindTexture(GL_TEXTURE_2D, renderer->boneTexture);
    // OpenGL ES 3.0 does not filter 32-bit float textures, and the default filter expects mipmaps;
    // with either, bone lookups would fail.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glGenBuffers(1, &renderer->instanceBuffer);
    glGenVertexArrays(1, &renderer->emptyVertexArray);
    return renderer;
}

// Needs the context still current. GL objects are released before GpuContext::End. After a failed
// Create some names are still 0, which the delete calls ignore.
Renderer::~Renderer()
{
    items.clear();
    glDeleteTextures(1, &boneTexture);
    glDeleteBuffers(1, &instanceBuffer);
    glDeleteVertexArrays(1, &emptyVertexArray);
    white.reset();
    target.reset();
    shadowMap.reset();
    shaders.reset();
    GpuContext::End();
}

void Renderer::SetRenderSize(int width, int height)
{
    // Only the request is stored; the buffers change at the next EndFrame.
    renderWidth = std::max(width, 1);
    renderHeight = std::max(height, 1);
}

int Renderer::RenderWidth() const { return renderWidth; }
int Renderer::RenderHeight() const { return renderHeight; }
void Renderer::SetMultisampling(int value) { samples = std::max(value, 0); }
// Reports the count in use after the driver's limit, which can differ from the last request.
int Renderer::Multisampling() const { return target->Samples(); }

void Renderer::BeginFrame(CameraView camera_, float time_)
{
    camera = camera_;
    camera.pixelWidth = renderWidth;
    camera.pixelHeight = renderHeight;
    time = time_;
    // The pixel size is set first, as the view's shape may depend on it.
    viewProjection = camera.ViewProjection();
    frustum = Frustum(viewProjection);
    sunMatrix = SunMatrix();
    // A zero sun direction cannot be normalised, so it counts as straight down, here and in
    // SunMatrix.
    sunFall = environment.sunDirection.SqrMagnitude() > 0 ? environment.sunDirection.Normalized() : Vector3::Down();
    sunFrustum = Frustum(sunMatrix);
    items.clear();
    stats = {};
}

// Builds the sun's orthographic view. With a shadowDistance of 70 the radius is 42, the box is
// centred 25.2 units ahead of the camera, and it reaches 168 units towards the sun and as far
// beyond.
Matrix4x4 Renderer::SunMatrix() const
{
    // A box round the ground ahead of the camera, where shadows are seen up close.
    const float radius = std::fmax(environment.shadowDistance, 1.0f) * 0.6f;
    Vector3 forward = camera.Forward();
    forward.y = 0;
    const Vector3 focus = camera.position + forward.Normalized() * (radius * 0.6f);
    const Vector3 direction
        = environment.sunDirection.SqrMagnitude() > 0 ? environment.sunDirection.Normalized() : Vector3::Down();
    // A look rotation needs an up vector that is not parallel to the direction, so a nearly
    // vertical sun uses Forward.
    const Quaternion rotation
        = Quaternion::LookRotation(direction, std::fabs(direction.y) > 0.99f ? Vector3::Forward() : Vector3::Up());
    // Moving the box in whole texels keeps shadow edges from crawling as the camera moves.
    const float texel = 2.0f * radius / shadowMapSize;
    // The focus is snapped in the sun's own axes. At radius 42 a texel is 84 / 1024, about 0.082,
    // so x = 10 falls back to 121 texels, about 9.926.
    Vector3 local = Quaternion::Inverse(rotation) * focus;
    local.x = std::floor(local.x / texel) * texel;
    local.y = std::floor(local.y / texel) * texel;
    const Vector3 snapped = rotation * local;
    const float reach = radius * 4.0f;
    const Matrix4x4 view = Matrix4x4::View(snapped - direction * reach, rotation);
    return Matrix4x4::Orthographic(-radius, radius, -radius, radius, 0.0f, reach * 2.0f) * view;
}

// Returns whether the item is in view. An item kept only for its shadow is queued but still
// returns false and counts as culled.
bool Renderer::Submit(Item item, const Bounds& worldBounds)
{
    if (!item.mesh || !item.material || item.mesh->VertexCount() == 0)
        return false;
    item.inView = frustum.Intersects(worldBounds);
    bool casts = shadowsOn && item.material->castShadows && !item.material->Transparent()
        && sunFrustum.Intersects(worldBounds);
    if (casts && !item.inView) {
        // Out of view, it still matters when its shadow may fall into view.
        Bounds swept = worldBounds;
        // The box is stretched along the sunlight to where its shadow could land, and the item
        // stays if that longer box meets the view.
        const Vector3 fall = sunFall * shadowReach;
        swept.Encapsulate(worldBounds.Min() + fall);
        swept.Encapsulate(worldBounds.Max() + fall);
        casts = frustum.Intersects(swept);
    }
    if (!item.inView)
        ++stats.culled;
    if (!item.inView && !casts)
        return false;
    // Distance to the box's centre orders the opaque and translucent passes.
    item.distance = Vector3::Distance(worldBounds.center, camera.position);
    items.push_back(std::move(item));
    return items.back().inView;
}

bool Renderer::Draw(const MeshRef& mesh, const MaterialRef& material, const Matrix4x4& model)
{
    if (!mesh)
        return false;
    return Submit({mesh, material, model, {}, {}}, TransformBounds(mesh->LocalBounds(), model));
}

bool Renderer::DrawSkinned(
    const MeshRef& mesh, const MaterialRef& material, const Matrix4x4& model, std::span<const Matrix4x4> palette)
{
    if (!mesh)
        return false;
    // Without bones or skinning data the mesh is drawn rigidly in its rest pose.
    if (!mesh->Skinned() || palette.empty())
        return Draw(mesh, material, model);
    // The posed mesh may reach beyond its rest box: grow it by the bones' offsets.
    Bounds local = mesh->LocalBounds();
    for (const Matrix4x4& bone : palette) {
        local.Encapsulate(bone.MultiplyPoint3x4(mesh->LocalBounds().Min()));
        local.Encapsulate(bone.MultiplyPoint3x4(mesh->LocalBounds().Max()));
    }
    return Submit({mesh, material, model, {palette.begin(), palette.end()}, {}}, TransformBounds(local, model));
}

bool Renderer::DrawInstanced(const MeshRef& mesh, const MaterialRef& material, std::span<const Matrix4x4> instances)
{
    if (!mesh || instances.empty())
        return false;
    // Starting from the first instance's box, not an empty one, keeps the origin out of the bounds
    // unless an instance is there.
    Bounds all = TransformBounds(mesh->LocalBounds(), instances[0]);
    for (const Matrix4x4& instance : instances) {
        const Bounds one = TransformBounds(mesh->LocalBounds(), instance);
        all.Encapsulate(one.Min());
        all.Encapsulate(one.Max());
    }
    // The group is culled as a whole: one instance in view draws them all.
    return Submit({mesh, material, Matrix4x4::Identity(), {}, {instances.begin(), instances.end()}}, all);
}

void Renderer::DrawParticles(const ParticleSimulation& particles, const MaterialRef& material)
{
    if (particles.Particles().empty())
        return;
    // A new mesh is built on each call and the queued item keeps it alive until EndFrame. The
    // quads are turned to the camera given to BeginFrame, so an earlier call would use the
    // previous one.
    auto mesh = Mesh::Create("particles");
    particles.BuildBillboards(camera.rotation, *mesh);
    Submit({mesh, material, Matrix4x4::Identity(), {}, {}}, mesh->LocalBounds());
}

void Renderer::EndFrame()
{
    // Resizing happens before any pass binds the target, so no frame is split between two sizes.
    target->Configure(renderWidth, renderHeight, samples);
    prepared.clear();
    // Clockwise triangles are front faces here, the reverse of OpenGL's default; meshes wound the
    // other way would be culled.
    glFrontFace(GL_CW);
    glCullFace(GL_BACK);
    glDepthFunc(GL_LEQUAL);
    // The shadow pass binds its own framebuffer and viewport, so the frame's target is bound only
    // after it.
    if (shadowsOn)
        ShadowPass(sunMatrix);
    target->BindForDrawing();
    const Color clear = environment.skyHorizon;
    glClearColor(clear.r, clear.g, clear.b, 1);
    // Without depth writes enabled the depth clear below would have no effect.
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    OpaquePass();
    SkyPass();
    TranslucentPass();
    DebugPass();
    screenPass->Draw(screenLayers, renderWidth, renderHeight, *shaders, stats);
    screenLayers.clear();
    // Resolving comes after the screen layers so that they are part of the frame that is shown and
    // read back.
    target->Resolve();
    // With no vertex array bound, later buffer calls cannot alter the last mesh's recorded state.
    glBindVertexArray(0);
    // Clearing the queue also drops its references to meshes and materials.
    items.clear();
    debug.Clear();
}

void Renderer::Present(int windowWidth, int windowHeight) { target->BlitToScreen(windowWidth, windowHeight); }

Bitmap Renderer::ReadPixels() const { return target->ReadPixels(); }

std::uint64_t Renderer::ScreenUploads() const { return screenPass ? screenPass->Uploads() : 0; }

} // namespace Engine
