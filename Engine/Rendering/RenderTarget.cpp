/*
 * Owns the GPU buffers that a frame and its shadow map are drawn into. A frame goes through
 * Configure, BindForDrawing and the draws, then Resolve, after which BlitToScreen and ReadPixels
 * can read the plain framebuffer. Without multisampling the draws go straight to that framebuffer
 * and Resolve does nothing. Most methods finish by binding framebuffer 0, so a target has to be
 * bound again before more drawing.
 */
#include "Engine/Rendering/RenderTarget.h"

#include <GLES3/gl3.h>

#include <algorithm>

namespace Engine {

RenderTarget::~RenderTarget() { Release(); }

void RenderTarget::Release()
{
    if (multisampleFramebuffer) {
        glDeleteFramebuffers(1, &multisampleFramebuffer);
        glDeleteRenderbuffers(1, &multisampleColor);
        glDeleteRenderbuffers(1, &multisampleDepth);
    }
    if (framebuffer) {
        glDeleteFramebuffers(1, &framebuffer);
        glDeleteRenderbuffers(1, &color);
        glDeleteRenderbuffers(1, &depth);
    }
    // Zero marks the buffers as gone, so a second Release deletes nothing and Configure knows it
    // has to build.
    multisampleFramebuffer = multisampleColor = multisampleDepth = framebuffer = color = depth = 0;
}

void RenderTarget::Configure(int width_, int height_, int samples_)
{
    width_ = std::max(width_, 1);
    height_ = std::max(height_, 1);
    GLint maxSamples = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
    // A request for 8 on a driver that offers 4 becomes 4. Clamping comes before the comparison
    // below, otherwise such a request would rebuild the buffers on every call.
    samples_ = samples_ > 1 ? std::min(samples_, static_cast<int>(maxSamples)) : 0;
    // A driver maximum of 1 also means the plain path.
    if (samples_ == 1)
        samples_ = 0;
    if (framebuffer && width_ == width && height_ == height && samples_ == samples)
        return;
    // Storage is remade from nothing, so the old picture is lost and the old buffer names are no
    // longer valid.
    Release();
    width = width_;
    height = height_;
    samples = samples_;

    glGenFramebuffers(1, &framebuffer);
    glGenRenderbuffers(1, &color);
    glGenRenderbuffers(1, &depth);
    glBindRenderbuffer(GL_RENDERBUFFER, color);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
    glBindRenderbuffer(GL_RENDERBUFFER, depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth);

    if (samples > 0) {
        glGenFramebuffers(1, &multisampleFramebuffer);
        glGenRenderbuffers(1, &multisampleColor);
        glGenRenderbuffers(1, &multisampleDepth);
        glBindRenderbuffer(GL_RENDERBUFFER, multisampleColor);
        // Colour format and size match the plain buffer, as OpenGL ES requires for a multisample
        // resolve.
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, width, height);
        glBindRenderbuffer(GL_RENDERBUFFER, multisampleDepth);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH_COMPONENT24, width, height);
        glBindFramebuffer(GL_FRAMEBUFFER, multisampleFramebuffer);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, multisampleColor);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, multisampleDepth);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void RenderTarget::BindForDrawing() const
{
    glBindFramebuffer(GL_FRAMEBUFFER, samples > 0 ? multisampleFramebuffer : framebuffer);
    glViewport(0, 0, width, height);
}

void RenderTarget::Resolve() const
{
    // The frame was drawn into the plain buffer already.
    if (samples == 0)
        return;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, multisampleFramebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
    // Only colour is resolved; the plain depth buffer does not receive the frame's depth. A
    // resolving blit must use the same rectangle on both sides, so scaling is left to
    // BlitToScreen.
    glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void RenderTarget::BlitToScreen(int screenWidth, int screenHeight) const
{
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    // Equal sizes copy pixel for pixel; otherwise linear filtering smooths the scaling. Width and
    // height scale separately, so a window of another shape stretches the picture.
    glBlitFramebuffer(0, 0, width, height, 0, 0, screenWidth, screenHeight, GL_COLOR_BUFFER_BIT,
        screenWidth == width && screenHeight == height ? GL_NEAREST : GL_LINEAR);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

Bitmap RenderTarget::ReadPixels() const
{
    // Reads the plain buffer, so a multisampled frame must have been resolved first.
    Bitmap image(width, height);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, image.Pixels().data());
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // OpenGL returns the bottom row first, while the bitmap is wanted top row first.
    image.FlipVertically();
    return image;
}

ShadowMap::ShadowMap(int size_)
    : size(size_)
{
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, size, size, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // A shader lookup returns the result of comparing its reference depth with the stored one, and
    // linear filtering can blend neighbouring results. OpenGL ES 3.0 treats a depth texture with
    // linear filters as incomplete unless this mode is on.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, texture, 0);
    const GLenum none = GL_NONE;
    // The framebuffer has depth only, so colour output and reading are switched off.
    glDrawBuffers(1, &none);
    glReadBuffer(GL_NONE);
    // Depth 1 is the farthest value, so a map that has not been drawn yet shadows nothing inside
    // its range.
    glClearDepthf(1.0f);
    glClear(GL_DEPTH_BUFFER_BIT);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

ShadowMap::~ShadowMap()
{
    glDeleteFramebuffers(1, &framebuffer);
    glDeleteTextures(1, &texture);
}

void ShadowMap::BindForDrawing() const
{
    // This does not clear; the shadow pass does so once depth writes are on.
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, size, size);
}

void ShadowMap::BindTexture(int unit) const
{
    // The chosen unit stays active, so a later plain glBindTexture would replace the shadow map
    // there.
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, texture);
}

} // namespace Engine
