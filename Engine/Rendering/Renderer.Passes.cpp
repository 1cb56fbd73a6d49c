/*
 * Turns the items queued for a frame into OpenGL calls, one pass at a time. Each pass selects and
 * orders its items, then for each one finds a shader variant, sets uniforms and material state,
 * binds the mesh with its bones or instances, and issues the draw. The shadow pass fills the depth
 * map that the opaque and translucent passes sample, so it has to run first. GL state carries over
 * from draw to draw, so each pass sets what it depends on.
 */
#include "Engine/Rendering/Renderer.h"

#include <GLES3/gl3.h>

#include <algorithm>

#include "Engine/Rendering/RenderTarget.h"
#include "Engine/Rendering/ShaderProgram.h"
#include "Engine/Rendering/Texture.h"
#include "Engine/Rendering/VertexLayout.h"

namespace Engine {

namespace {

// Each kind of texture has its own unit, because OpenGL ES rejects a draw in which samplers of
// different types share one.
constexpr int textureUnit = 0;
constexpr int shadowUnit = 1;
constexpr int boneUnit = 2;

// Converts a screen colour channel to approximately linear light, where lighting can be added and
// scaled: 0.5 becomes about 0.22. Negative input is clamped because a fractional power of it would
// be NaN.
float Linear(float channel) { return std::pow(std::fmax(channel, 0.0f), 2.2f); }
Vector3 Linear(Color c) { return {Linear(c.r), Linear(c.g), Linear(c.b)}; }

// Unlit has no family of its own: it falls to "lit", and Program adds the UNLIT define.
const char* Family(Material::Shading shading)
{
    switch (shading) {
    case Material::Shading::Terrain:
        return "terrain";
    case Material::Shading::Water:
        return "water";
    case Material::Shading::Particle:
        return "particle";
    default:
        return "lit";
    }
}

void SetBlend(Material::Blend blend)
{
    if (blend == Material::Blend::Opaque) {
        glDisable(GL_BLEND);
        return;
    }
    glEnable(GL_BLEND);
    // Additive blending leaves the target's alpha alone. Alpha blending accumulates coverage, so a
    // half transparent surface over an opaque pixel gives 0.5 + 1 * 0.5 = 1 and the pixel stays
    // opaque.
    if (blend == Material::Blend::Additive)
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
    else
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

} // namespace

// Picks the variant of a family that fits the item's data and its material's switches. Null means
// it is not available; callers then skip the item and the rest of the frame goes on.
ShaderProgram* Renderer::Program(const std::string& family, const Item& item)
{
    std::vector<std::string> defines;
    if (!item.palette.empty())
        defines.push_back("SKINNED");
    if (!item.instances.empty())
        defines.push_back("INSTANCED");
    // Shadow variants differ only by skinning and instancing, so material switches do not multiply
    // them.
    if (family != "shadow") {
        if (item.material->shading == Material::Shading::Unlit)
            defines.push_back("UNLIT");
        for (const auto& [name, on] : item.material->Switches())
            if (on)
                defines.push_back(name);
    }
    ShaderProgram* program = shaders->Get(family, defines);
    // The first error is kept, so later failures, or the same one on the next frame, do not hide
    // it.
    if (!program && lastError.empty())
        lastError = shaders->LastError();
    return program;
}

void Renderer::PrepareProgram(ShaderProgram& program)
{
    program.Use();
    // These values hold for a whole frame and a GL program remembers its uniforms, so setting them
    // once per program is enough. EndFrame empties the list; without that, the next frame would
    // keep an old camera, time and sun.
    if (std::find(prepared.begin(), prepared.end(), &program) != prepared.end())
        return;
    prepared.push_back(&program);
    const RenderEnvironment& e = environment;
    program.Set("uCameraPosition", camera.position);
    program.Set("uTime", time);
    program.Set("uSunDirection", e.sunDirection.Normalized());
    program.Set("uSunColor", Linear(e.sunColor) * e.sunIntensity);
    program.Set("uSkyZenith", Linear(e.skyZenith));
    program.Set("uSkyHorizon", Linear(e.skyHorizon));
    program.Set("uAmbientSky", Linear(e.ambientSky));
    program.Set("uAmbientGround", Linear(e.ambientGround));
    program.Set("uHazeDensity", e.hazeDensity);
    program.Set("uHazeStart", e.hazeStart);
    program.Set("uCloudColor", Linear(e.cloudColor));
    program.Set("uCloudCover", e.cloudCover);
    program.Set("uShadowMatrix", sunMatrix);
    // With shadows off the map may hold an older frame, so strength 0 is sent along with it.
    program.Set("uShadowStrength", shadowsOn ? e.shadowStrength : 0.0f);
    program.Set("uTexture", textureUnit);
    program.Set("uShadowMap", shadowUnit);
    program.Set("uBones", boneUnit);
}

void Renderer::SetMaterial(ShaderProgram& program, const Material& material)
{
    // Only the colour channels become linear; alpha is a blend weight and passes through
    // unchanged.
    const Vector3 color = Linear(material.color);
    program.Set("uColor", Vector4(color, material.color.a));
    program.Set("uTextureTransform",
        Vector4(material.textureScale.x, material.textureScale.y, material.textureOffset.x, material.textureOffset.y));
    program.Set("uReceiveShadows", material.receiveShadows ? 1.0f : 0.0f);
    // A material value named "Foo" sets the uniform "u_Foo".
    for (const auto& [name, value] : material.Vectors())
        program.Set("u_" + name, value);
    (material.texture ? material.texture : white)->Bind(textureUnit);
    // Blending, depth writes and culling are set both ways for every material, so nothing leaks in
    // from the one drawn before.
    SetBlend(material.BlendMode());
    glDepthMask(material.depthWrite ? GL_TRUE : GL_FALSE);
    if (material.doubleSided)
        glDisable(GL_CULL_FACE);
    else
        glEnable(GL_CULL_FACE);
}

void Renderer::BindItem(ShaderProgram& program, const Item& item)
{
    program.Set("uModel", item.model);
    // The mesh's vertex array must be bound before the instance attributes are set, as it is what
    // records them.
    item.mesh->Bind();
    if (!item.palette.empty()) {
        glActiveTexture(GL_TEXTURE0 + boneUnit);
        glBindTexture(GL_TEXTURE_2D, boneTexture);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
        // Each bone matrix takes four RGBA texels in a single row, so 30 bones make a texture 120
        // wide. The texture is filled again for every skinned item, which is why binding and
        // drawing go item by item.
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA32F, static_cast<GLsizei>(item.palette.size() * 4), 1, 0, GL_RGBA,
            GL_FLOAT, item.palette.data());
    }
    if (!item.instances.empty()) {
        glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(item.instances.size() * sizeof(Matrix4x4)),
            item.instances.data(), GL_STREAM_DRAW);
        // A matrix attribute takes four consecutive locations, one per column, at byte offsets 0,
        // 16, 32 and 48.
        for (unsigned column = 0; column < 4; ++column) {
            const unsigned location = VertexLayout::instance + column;
            glEnableVertexAttribArray(location);
            glVertexAttribPointer(location, 4, GL_FLOAT, GL_FALSE, sizeof(Matrix4x4),
                VertexLayout::BufferOffset(std::size_t {column} * 4 * sizeof(float)));
            // A divisor of 1 moves to the next matrix once per instance instead of once per
            // vertex.
            glVertexAttribDivisor(location, 1);
        }
    }
}

void Renderer::Issue(const Item& item, int& draws, int& triangles)
{
    const Mesh& mesh = *item.mesh;
    // This is the number of indices, not triangles: 12 triangles give 36.
    const auto count = static_cast<GLsizei>(mesh.Triangles().size());
    const GLenum mode = mesh.IsLines() ? GL_LINES : GL_TRIANGLES;
    const int copies = item.instances.empty() ? 1 : static_cast<int>(item.instances.size());
    if (item.instances.empty()) {
        glDrawElements(mode, count, GL_UNSIGNED_INT, nullptr);
    } else {
        glDrawElementsInstanced(mode, count, GL_UNSIGNED_INT, nullptr, copies);
        // The instance streams live in the mesh's vertex array: take them out again.
        for (unsigned column = 0; column < 4; ++column)
            glDisableVertexAttribArray(VertexLayout::instance + column);
    }
    ++draws;
    // 200 instances of a 12 triangle mesh add one draw and 2400 triangles.
    triangles += static_cast<int>(mesh.TriangleCount()) * copies;
}

void Renderer::ShadowPass(const Matrix4x4& sun)
{
    // The map is drawn here and read in the later passes: it must not stay bound while drawn.
    glActiveTexture(GL_TEXTURE0 + shadowUnit);
    glBindTexture(GL_TEXTURE_2D, 0);
    shadowMap->BindForDrawing();
    // glClear respects the depth mask, so a material that left writes off would otherwise keep the
    // old map.
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    // Both faces cast, so thin leaves and open meshes still shade the ground.
    glDisable(GL_CULL_FACE);
    // Stored depths are pushed slightly away from the sun, more on steep slopes, so that lit
    // surfaces do not shadow themselves.
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1.5f, 3.0f);
    for (const Item& item : items) {
        const Material& material = *item.material;
        if (!material.castShadows || material.Transparent() || item.mesh->IsLines())
            continue;
        // The mesh's box with the item's matrix describes a single copy. Instances are spread by
        // their own matrices, so they skip this test and rely on the one made for the whole group
        // in Submit.
        const Bounds bounds = TransformBounds(item.mesh->LocalBounds(), item.model);
        if (item.instances.empty() && !sunFrustum.Intersects(bounds))
            continue;
        ShaderProgram* program = Program("shadow", item);
        if (!program)
            continue;
        // Use is called directly, because a depth-only draw has no need of the frame's light and
        // haze values.
        program->Use();
        program->Set("uViewProjection", sun);
        program->Set("uBones", boneUnit);
        BindItem(*program, item);
        Issue(item, stats.shadowDraws, stats.shadowTriangles);
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
}

void Renderer::OpaquePass()
{
    shadowMap->BindTexture(shadowUnit);
    glEnable(GL_DEPTH_TEST);
    std::vector<const Item*> opaque;
    // Items queued only for their shadow are left out here. This condition and the one in
    // TranslucentPass are opposites, so an item in view is taken by exactly one of them.
    for (const Item& item : items)
        if (item.inView && item.material->RenderQueue() < Material::transparentQueue && !item.material->Transparent())
            opaque.push_back(&item);
    // Queue first; within a queue near to far, so that what stands in front hides the ground and
    // the scenery behind it before their pixels are shaded.
    std::stable_sort(opaque.begin(), opaque.end(), [](const Item* a, const Item* b) {
        if (a->material->RenderQueue() != b->material->RenderQueue())
            return a->material->RenderQueue() < b->material->RenderQueue();
        return a->distance < b->distance;
    });
    for (const Item* item : opaque) {
        ShaderProgram* program = Program(Family(item->material->shading), *item);
        if (!program)
            continue;
        PrepareProgram(*program);
        program->Set("uViewProjection", viewProjection);
        SetMaterial(*program, *item->material);
        BindItem(*program, *item);
        Issue(*item, stats.draws, stats.triangles);
    }
}

void Renderer::SkyPass()
{
    ShaderProgram* program = shaders->Get("sky", {});
    if (!program)
        return;
    PrepareProgram(*program);
    // The inverse takes a screen position back to world space, from which a view direction can be
    // found.
    program->Set("uInverseViewProjection", viewProjection.Inverse());
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    // The sky must not write depth, or it could hide translucent surfaces drawn after it. The
    // depth test stays on so it can be rejected behind opaque ones.
    glDepthMask(GL_FALSE);
    glEnable(GL_DEPTH_TEST);
    glBindVertexArray(emptyVertexArray);
    // No vertex data is supplied: the vertex array is empty and the shader has to form the single
    // triangle itself.
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++stats.draws;
    ++stats.triangles;
}

void Renderer::TranslucentPass()
{
    shadowMap->BindTexture(shadowUnit);
    std::vector<const Item*> translucent;
    for (const Item& item : items)
        if (item.inView && (item.material->RenderQueue() >= Material::transparentQueue || item.material->Transparent()))
            translucent.push_back(&item);
    // Queue first, then far to near so that nearer surfaces blend over farther ones.
    std::stable_sort(translucent.begin(), translucent.end(), [](const Item* a, const Item* b) {
        if (a->material->RenderQueue() != b->material->RenderQueue())
            return a->material->RenderQueue() < b->material->RenderQueue();
        return a->distance > b->distance;
    });
    for (const Item* item : translucent) {
        ShaderProgram* program = Program(Family(item->material->shading), *item);
        if (!program)
            continue;
        PrepareProgram(*program);
        program->Set("uViewProjection", viewProjection);
        SetMaterial(*program, *item->material);
        BindItem(*program, *item);
        Issue(*item, stats.draws, stats.triangles);
    }
    // Materials here may have turned depth writes off, and a later depth clear would then do
    // nothing.
    glDepthMask(GL_TRUE);
}

void Renderer::DebugPass()
{
    if (debug.Empty())
        return;
    ShaderProgram* program = shaders->Get("debug", {});
    if (!program)
        return;
    program->Use();
    program->Set("uViewProjection", viewProjection);
    glEnable(GL_DEPTH_TEST);
    // Debug shapes are hidden by nearer geometry but do not hide one another through the depth
    // buffer.
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    SetBlend(Material::Blend::Alpha);
    auto drawShape = [&](const MeshRef& mesh, const Matrix4x4& matrix, Color color) {
        program->Set("uModel", matrix);
        program->Set("uColor", color);
        mesh->Bind();
        glDrawElements(mesh->IsLines() ? GL_LINES : GL_TRIANGLES, static_cast<GLsizei>(mesh->Triangles().size()),
            GL_UNSIGNED_INT, nullptr);
        ++stats.draws;
        stats.triangles += static_cast<int>(mesh->TriangleCount());
    };
    for (const DebugDraw::Shape& shape : debug.Shapes())
        drawShape(shape.mesh, shape.matrix, shape.color);
    // All lines are built into one mesh already in world space, hence the identity matrix; a null
    // mesh means there are none.
    if (MeshRef lines = debug.BuildLines())
        drawShape(lines, Matrix4x4::Identity(), Color::White());
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

} // namespace Engine
