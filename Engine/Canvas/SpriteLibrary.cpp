#include "Engine/Canvas/SpriteLibrary.h"

// Private to this file, so other modules may carry their own copy of the decoder.
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#include <stb_image.h>

#include "Engine/Core/Log.h"

namespace Engine {

namespace {

struct SheetName {
    const char* name;
    UiSpriteSheet::Id id;
};

constexpr SheetName sheetNames[] = {
    {"Panel", UiSpriteSheet::Id::Panel},
    {"RoundButton", UiSpriteSheet::Id::RoundButton},
    {"RoundButtonPressed", UiSpriteSheet::Id::RoundButtonPressed},
    {"RoundedWhite", UiSpriteSheet::Id::RoundedWhite},
    {"Pill", UiSpriteSheet::Id::Pill},
    {"Knob", UiSpriteSheet::Id::Knob},
    {"Circle", UiSpriteSheet::Id::Circle},
};

/// A relative path that stays inside its folder.
bool SafeRelative(const std::filesystem::path& path)
{
    if (path.empty() || path.is_absolute() || path.has_root_name())
        return false;
    for (const auto& part : path) {
        if (part == "..")
            return false;
    }
    return true;
}

} // namespace

SpriteLibrary& SpriteLibrary::Instance()
{
    static SpriteLibrary library;
    return library;
}

const UiSpriteSheet& SpriteLibrary::Sheet()
{
    if (!sheet)
        sheet = std::make_unique<UiSpriteSheet>();
    return *sheet;
}

std::shared_ptr<const Sprite> SpriteLibrary::Find(std::string_view name)
{
    if (name.empty())
        return nullptr;
    if (const auto found = cache.find(name); found != cache.end())
        return found->second;
    std::shared_ptr<const Sprite> sprite = Load(name);
    if (!sprite)
        Log::Warning("Sprite \"{0}\" was not found", std::string(name));
    cache.emplace(std::string(name), sprite);
    return sprite;
}

std::shared_ptr<const Sprite> SpriteLibrary::Load(std::string_view name)
{
    for (const SheetName& entry : sheetNames) {
        if (name == entry.name)
            return std::make_shared<Sprite>(Sheet().Get(entry.id));
    }
    const std::filesystem::path relative {std::string(name)};
    if (!SafeRelative(relative))
        return nullptr;
    const std::filesystem::path file = imageFolder / relative;
    int width = 0, height = 0, channels = 0;
    stbi_set_flip_vertically_on_load_thread(1); // texture rows run bottom to top
    unsigned char* pixels = stbi_load(file.c_str(), &width, &height, &channels, 4);
    if (pixels == nullptr)
        return nullptr;
    auto sprite = std::make_shared<Sprite>();
    sprite->texture = std::make_shared<CanvasTexture>(CanvasTexture::Format::Rgba8, width, height);
    sprite->texture->Write(0, 0, width, height, pixels);
    stbi_image_free(pixels);
    sprite->pixelSize = {static_cast<float>(width), static_cast<float>(height)};
    return sprite;
}

} // namespace Engine
