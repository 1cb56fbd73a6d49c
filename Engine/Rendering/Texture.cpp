/*
 * Keeps an image in memory and mirrors it in a GL texture that is made lazily. Changing pixels
 * only marks the copy stale; Bind does the upload, and starts afresh when the context generation
 * has changed since the name was made.
 */
#include "Engine/Rendering/Texture.h"

#include <GLES3/gl3.h>

#include "Engine/Rendering/GpuContext.h"

namespace Engine {

std::shared_ptr<Texture> Texture::Load(const std::string& path, std::string& error)
{
    Bitmap image;
    if (!image.Load(path, error))
        return nullptr;
    return FromImage(std::move(image));
}

std::shared_ptr<Texture> Texture::FromImage(Bitmap image, Wrap wrap)
{
    std::shared_ptr<Texture> texture(new Texture());
    texture->image = std::move(image);
    texture->wrap = wrap;
    return texture;
}

Texture::~Texture()
{
    // A name from an earlier context may by now belong to another texture in the current one, so
    // it must not be deleted.
    if (name && generation == GpuContext::Current())
        glDeleteTextures(1, &name);
}

void Texture::SetPixels(Bitmap pixels)
{
    image = std::move(pixels);
    dirty = true;
}

void Texture::Bind(int unit)
{
    if (generation != GpuContext::Current()) {
        name = 0;
        dirty = true;
    }
    // The unit is chosen before Upload, which binds the texture to whichever unit is active.
    glActiveTexture(GL_TEXTURE0 + unit);
    if (dirty)
        Upload();
    glBindTexture(GL_TEXTURE_2D, name);
}

void Texture::Upload()
{
    if (!name) {
        glGenTextures(1, &name);
        generation = GpuContext::Current();
    }
    glBindTexture(GL_TEXTURE_2D, name);
    // Images are stored top row first; the row order matches texture coordinates with v = 0 at the top.
    const GLint wrapMode = wrap == Wrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrapMode);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrapMode);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // An empty image becomes a single white texel, so there is still something to sample.
    if (image.Empty()) {
        const std::uint8_t white[4] = {255, 255, 255, 255};
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    } else {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.Width(), image.Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
            image.Pixels().data());
    }
    // The minifying filter reads mipmaps; without them the texture would be incomplete.
    glGenerateMipmap(GL_TEXTURE_2D);
    dirty = false;
}

} // namespace Engine
