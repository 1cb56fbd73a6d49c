/*
 * Draws layers of flat geometry over the picture with one shader, caching their vertices and
 * textures on the GPU. Draw sets the blending state, then for each layer calls BindLayer and for
 * each batch Bind, and both upload only when the cached copy does not match. The caches are tied
 * to one GL context through generation: EnsureContext forgets them when the context has changed,
 * and has to run before either cache is used. After drawing, buffers of layers that were not drawn
 * are deleted, while textures stay until the pass is destroyed or the context changes.
 */
#include "Engine/Rendering/ScreenPass.h"

#include <GLES3/gl3.h>

#include <cstddef>

#include "Engine/Rendering/GpuContext.h"
#include "Engine/Rendering/RenderStats.h"
#include "Engine/Rendering/ShaderProgram.h"
#include "Engine/Rendering/VertexLayout.h"

namespace Engine {

ScreenPass::~ScreenPass()
{
    // Names can be deleted only in the context that made them. A generation of 0 means nothing was
    // ever created, and in another context the same numbers could belong to other objects.
    if (generation == 0 || generation != GpuContext::Current())
        return;
    for (auto& [id, texture] : textures)
        glDeleteTextures(1, &texture.name);
    glDeleteTextures(1, &white);
    for (auto& [id, buffers] : layerBuffers)
        DeleteBuffers(buffers);
}

void ScreenPass::EnsureContext()
{
    if (generation == GpuContext::Current() && white != 0)
        return;
    // A fresh context: earlier names mean nothing there.
    textures.clear();
    layerBuffers.clear();
    generation = GpuContext::Current();
    const std::uint8_t pixel[4] = {255, 255, 255, 255};
    glGenTextures(1, &white);
    glBindTexture(GL_TEXTURE_2D, white);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
    // The default minifying filter needs mipmaps, and without them this one-level texture would be
    // incomplete and not sample as white.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
}

ScreenPass::Buffers ScreenPass::MakeBuffers() const
{
    Buffers buffers;
    glGenVertexArrays(1, &buffers.vertexArray);
    glGenBuffers(1, &buffers.vertexBuffer);
    glGenBuffers(1, &buffers.indexBuffer);
    glBindVertexArray(buffers.vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, buffers.vertexBuffer);
    // The vertex array remembers this index buffer, so BindLayer need not bind it again. The
    // GL_ARRAY_BUFFER binding is not remembered, only the buffer each attribute pointer was set
    // with.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers.indexBuffer);
    constexpr GLsizei stride = sizeof(ScreenVertex);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(
        0, 2, GL_FLOAT, GL_FALSE, stride, VertexLayout::BufferOffset(offsetof(ScreenVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, VertexLayout::BufferOffset(offsetof(ScreenVertex, uv)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, VertexLayout::BufferOffset(offsetof(ScreenVertex, colour)));
    return buffers;
}

void ScreenPass::DeleteBuffers(Buffers& buffers)
{
    glDeleteBuffers(1, &buffers.vertexBuffer);
    glDeleteBuffers(1, &buffers.indexBuffer);
    glDeleteVertexArrays(1, &buffers.vertexArray);
    // Back to zero names, which BindLayer takes as not yet created.
    buffers = {};
}

void ScreenPass::BindLayer(const ScreenLayer& layer)
{
    // All layers with id 0 share one entry. That works because each is uploaded and drawn before
    // the next is bound.
    Buffers& buffers = layerBuffers[layer.id];
    if (buffers.vertexArray == 0)
        buffers = MakeBuffers();
    buffers.used = true;
    glBindVertexArray(buffers.vertexArray);
    // Whoever changes a kept layer's vertices or indices must change its generation too, or the
    // old ones are drawn. One-off layers skip this test and upload each time.
    if (layer.id != 0 && buffers.generation == layer.generation)
        return;
    glBindBuffer(GL_ARRAY_BUFFER, buffers.vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(layer.vertices.size() * sizeof(ScreenVertex)),
        layer.vertices.data(), GL_DYNAMIC_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(layer.indices.size() * sizeof(std::uint32_t)),
        layer.indices.data(), GL_DYNAMIC_DRAW);
    buffers.generation = layer.generation;
    ++uploads;
}

void ScreenPass::Bind(const ScreenTexture& source)
{
    glActiveTexture(GL_TEXTURE0);
    // White leaves the vertex colour unchanged when the shader tints with it, so untextured
    // batches need no shader of their own.
    if (source.id == 0 || !source.pixels) {
        glBindTexture(GL_TEXTURE_2D, white);
        return;
    }
    GpuTexture& texture = textures[source.id];
    if (texture.name == 0)
        glGenTextures(1, &texture.name);
    glBindTexture(GL_TEXTURE_2D, texture.name);
    // The format is not compared, so a texture that changes format needs a new version as well.
    if (texture.version == source.version && texture.width == source.width && texture.height == source.height)
        return;
    const bool alpha = source.format == ScreenTexture::Format::Alpha8;
    // Rows are tightly packed. An Alpha8 row of 5 pixels takes 5 bytes, but the default alignment
    // of 4 would step 8 bytes to the next row. The default is put back after the upload.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, alpha ? GL_R8 : GL_RGBA8, source.width, source.height, 0, alpha ? GL_RED : GL_RGBA,
        GL_UNSIGNED_BYTE, source.pixels);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    texture.version = source.version;
    texture.width = source.width;
    texture.height = source.height;
}

void ScreenPass::Draw(
    const std::vector<const ScreenLayer*>& layers, int width, int height, ShaderLibrary& shaders, RenderStats& stats)
{
    if (layers.empty())
        return;
    ShaderProgram* program = shaders.Get("screen", {});
    if (!program)
        return;
    EnsureContext();
    program->Use();
    program->Set("uScreenSize", Vector2(static_cast<float>(width), static_cast<float>(height)));
    // Unit 0, the one Bind makes active.
    program->Set("uTexture", 0);
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Alpha has its own factors so that an opaque target stays opaque: alpha 0.5 over 1 gives 0.5
    // + 0.5 = 1, where GL_SRC_ALPHA for both would give 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    for (auto& [id, buffers] : layerBuffers)
        buffers.used = false;
    for (const ScreenLayer* layer : layers) {
        if (layer->batches.empty())
            continue;
        BindLayer(*layer);
        for (const ScreenBatch& batch : layer->batches) {
            if (batch.indexCount == 0)
                continue;
            Bind(batch.texture);
            const bool text = batch.shading == ScreenBatch::Shading::DistanceText;
            // Distance text is chosen before the format is looked at; any other Alpha8 texture
            // gets mode 2, and RGBA or no texture normally gets 0.
            program->Set("uMode", text ? 1 : (batch.texture.format == ScreenTexture::Format::Alpha8 ? 2 : 0));
            program->Set("uOutlineColour", batch.outlineColour);
            program->Set("uOutlineWidth", batch.outlineWidth);
            if (batch.clipped) {
                glEnable(GL_SCISSOR_TEST);
                // GL also counts scissor pixels from the bottom left, so the clip needs no flip.
                // The casts cut fractions off: 10.7 becomes 10.
                glScissor(static_cast<GLint>(batch.clip.x), static_cast<GLint>(batch.clip.y),
                    static_cast<GLsizei>(batch.clip.width), static_cast<GLsizei>(batch.clip.height));
            } else {
                // Needed after a clipped batch, whose rectangle would otherwise still apply.
                glDisable(GL_SCISSOR_TEST);
            }
            // The offset is in bytes: a firstIndex of 6 starts at byte 24. Indices count from the
            // start of the layer's vertices, not the batch's.
            glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.indexCount), GL_UNSIGNED_INT,
                VertexLayout::BufferOffset(static_cast<std::size_t>(batch.firstIndex) * sizeof(std::uint32_t)));
            ++stats.draws;
            stats.triangles += static_cast<int>(batch.indexCount / 3);
        }
    }
    glDisable(GL_SCISSOR_TEST);
    // Unbound so that a later index buffer binding does not alter the last layer's vertex array.
    glBindVertexArray(0);
    // Layers that were not drawn now (a hidden canvas) give their buffers back.
    for (auto entry = layerBuffers.begin(); entry != layerBuffers.end();) {
        // A layer without batches was never marked as used, so its buffers go too. It is uploaded
        // afresh when it is next drawn.
        if (entry->second.used) {
            ++entry;
        } else {
            DeleteBuffers(entry->second);
            entry = layerBuffers.erase(entry);
        }
    }
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    glEnable(GL_DEPTH_TEST);
}

} // namespace Engine
