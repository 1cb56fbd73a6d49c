#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "Engine/Rendering/Bitmap.h"

namespace Engine {

/// A colour texture, kept in memory and sent to the GPU the first time it is drawn.
class Texture {
public:
    enum class Wrap {
        Repeat,
        Clamp
    };

    /// Loads a PNG; none with error filled when the file cannot be read.
    static std::shared_ptr<Texture> Load(const std::string& path, std::string& error);
    static std::shared_ptr<Texture> FromImage(Bitmap image, Wrap wrap = Wrap::Repeat);

    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    const Bitmap& Pixels() const { return image; }
    /// Replaces the pixels; the GPU copy follows on the next draw.
    void SetPixels(Bitmap pixels);
    Wrap WrapMode() const { return wrap; }

    /// Binds the texture to a unit, uploading it first if needed. Needs a current context.
    void Bind(int unit);

private:
    Texture() = default;
    void Upload();

    Bitmap image;
    Wrap wrap = Wrap::Repeat;
    std::uint32_t name = 0;       ///< GL texture name, 0 before upload.
    std::uint32_t generation = 0; ///< Context generation the name belongs to.
    bool dirty = true;
};

using TextureRef = std::shared_ptr<Texture>;

} // namespace Engine
