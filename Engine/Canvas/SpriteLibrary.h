#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "Engine/Canvas/Sprite.h"
#include "Engine/Canvas/UiSpriteSheet.h"

namespace Engine {

/// Sprites by the names content uses: the interface's own pictures ("Panel", "RoundButton",
/// "RoundButtonPressed", "RoundedWhite", "Pill", "Knob", "Circle") and PNG pictures under the
/// image folder, by their path there ("Icons/Fish.png"). Names that climb out of the folder
/// are refused.
class SpriteLibrary {
public:
    static SpriteLibrary& Instance();

    void SetImageFolder(std::filesystem::path folder) { imageFolder = std::move(folder); }
    /// The sprite of that name, loaded on first use; none (and one warning) when it cannot be had.
    std::shared_ptr<const Sprite> Find(std::string_view name);
    const UiSpriteSheet& Sheet();

private:
    std::shared_ptr<const Sprite> Load(std::string_view name);

    std::unique_ptr<UiSpriteSheet> sheet;
    std::filesystem::path imageFolder = "Images";
    std::map<std::string, std::shared_ptr<const Sprite>, std::less<>> cache; ///< Failed names hold none.
};

} // namespace Engine
