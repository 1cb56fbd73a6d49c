#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "Engine/Rendering/CameraView.h"
#include "Engine/Rendering/DebugDraw.h"
#include "Engine/Rendering/Material.h"
#include "Engine/Rendering/Mesh.h"
#include "Engine/Rendering/RenderEnvironment.h"
#include "Engine/Rendering/RenderStats.h"
#include "Engine/Rendering/ScreenLayer.h"

namespace Engine {

class ParticleSimulation;
class RenderTarget;
class ShadowMap;
class ScreenPass;
class ShaderLibrary;
class ShaderProgram;
class Texture;

/// Draws a frame: the sun's shadow, opaque surfaces, the sky, translucent surfaces, particles and
/// the debug pass, into a target of its own size that the window then shows scaled.
///
/// Between BeginFrame and EndFrame the caller submits what there is; each submission is culled
/// against the camera at once and says whether it will be seen. Needs the GL context current on
/// the calling thread for its whole life.
class Renderer {
public:
    /// Starts on the current context; none with error filled when it is not a usable ES 3.0 one.
    static std::unique_ptr<Renderer> Create(std::string& error);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    /// The frame's size in pixels, apart from the window's.
    void SetRenderSize(int width, int height);
    int RenderWidth() const;
    int RenderHeight() const;
    /// Samples a pixel; 0 or 1 turns multisampling off. Takes effect at the next frame.
    void SetMultisampling(int samples);
    int Multisampling() const;
    void SetShadows(bool on) { shadowsOn = on; }

    RenderEnvironment environment;

    /// Starts a frame seen by camera, with the environment as it is now; time in seconds drives clouds, water and the
    /// like. The camera's pixel size is set to the render size.
    void BeginFrame(CameraView camera, float time);
    /// Draws a mesh placed by a matrix; false when culled.
    bool Draw(const MeshRef& mesh, const MaterialRef& material, const Matrix4x4& model);
    /// Draws a skinned mesh posed by one skinning matrix per bone (see SkinningPalette).
    bool DrawSkinned(
        const MeshRef& mesh, const MaterialRef& material, const Matrix4x4& model, std::span<const Matrix4x4> palette);
    /// Draws many copies of a mesh in one call; culled as one group.
    bool DrawInstanced(const MeshRef& mesh, const MaterialRef& material, std::span<const Matrix4x4> instances);
    /// Draws a particle system's live particles as billboards.
    void DrawParticles(const ParticleSimulation& particles, const MaterialRef& material);
    /// Shapes for the next frame's debug pass; they may be given before BeginFrame, and are
    /// forgotten once drawn.
    DebugDraw& Debug() { return debug; }
    /// A layer of flat geometry drawn over this frame's picture, after the debug pass; layers are
    /// drawn in the order given. The layer must stay unchanged until EndFrame.
    void SubmitScreen(const ScreenLayer& layer) { screenLayers.push_back(&layer); }
    /// Renders everything submitted since BeginFrame.
    void EndFrame();

    /// Shows the last frame in the window's framebuffer of the given size.
    void Present(int windowWidth, int windowHeight);
    /// The last frame as RGBA pixels, top row first.
    Bitmap ReadPixels() const;

    const RenderStats& Stats() const { return stats; }
    /// How many times screen layers' vertices have gone to the GPU: a layer with an id goes
    /// again only when its generation changes.
    std::uint64_t ScreenUploads() const;
    const CameraView& Camera() const { return camera; }
    /// The first shader error met, empty when all built.
    const std::string& LastError() const { return lastError; }

private:
    struct Item {
        MeshRef mesh;
        MaterialRef material;
        Matrix4x4 model;
        std::vector<Matrix4x4> palette;   ///< Skinning matrices; empty for static meshes.
        std::vector<Matrix4x4> instances; ///< Empty for a single draw.
        float distance = 0;               ///< From the camera, for sorting translucent items.
        bool inView = false;              ///< Seen by the camera, not only casting a shadow.
    };

    Renderer();
    bool Submit(Item item, const Bounds& worldBounds);
    Matrix4x4 SunMatrix() const;
    ShaderProgram* Program(const std::string& family, const Item& item);
    void PrepareProgram(ShaderProgram& program);
    void SetMaterial(ShaderProgram& program, const Material& material);
    void BindItem(ShaderProgram& program, const Item& item);
    void Issue(const Item& item, int& draws, int& triangles);
    void ShadowPass(const Matrix4x4& sunMatrix);
    void OpaquePass();
    void SkyPass();
    void TranslucentPass();
    void DebugPass();

    std::unique_ptr<RenderTarget> target;
    std::unique_ptr<ShadowMap> shadowMap;
    std::unique_ptr<ShaderLibrary> shaders;
    std::unique_ptr<ScreenPass> screenPass;
    std::vector<const ScreenLayer*> screenLayers;
    std::shared_ptr<Texture> white;
    int renderWidth = 1280;
    int renderHeight = 720;
    int samples = 4;
    bool shadowsOn = true;

    CameraView camera;
    Matrix4x4 viewProjection;
    Frustum frustum;
    Frustum sunFrustum;
    Matrix4x4 sunMatrix;
    Vector3 sunFall; ///< The way sunlight travels, of unit length.
    float time = 0;
    std::vector<Item> items;
    DebugDraw debug;
    RenderStats stats;
    std::string lastError;
    std::vector<ShaderProgram*> prepared; ///< Programs whose frame uniforms are set this frame.

    std::uint32_t boneTexture = 0;
    std::uint32_t instanceBuffer = 0;
    std::uint32_t emptyVertexArray = 0;
};

} // namespace Engine
