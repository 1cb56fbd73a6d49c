#pragma once

#include <filesystem>
#include <future>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Canvas/AtlasPacker.h"

#include "Engine/Canvas/Sprite.h"
#include "Engine/Canvas/UiSpriteSheet.h"

namespace Engine {

/// Sprites by the names content uses: the interface's own pictures ("Panel", "RoundButton",
/// "RoundButtonPressed", "RoundedWhite", "Pill", "Knob", "Circle", "Vignette") and PNG pictures under the
/// image folder, by their path there ("Icons/Fish.png"). Names that climb out of the folder
/// are refused.
///
/// So that a canvas draws its pictures in a few draws, pictures up to PagedLimit pixels a side
/// are packed as they load into shared pages of PageSize pixels, the first of which also holds
/// the interface's own pictures. Larger pictures (the map) keep a texture of their own.
class SpriteLibrary {
public:
    static constexpr int PageSize = 2048;
    static constexpr int PagedLimit = 256;

    static SpriteLibrary& Instance();

    void SetImageFolder(std::filesystem::path folder) { imageFolder = std::move(folder); }
    /// Starts painting the interface's own pictures on another thread, so that they are ready by
    /// the time the first canvas asks for one.
    void PaintSheetAhead();
    /// The sprite of that name, loaded on first use; none (and one warning) when it cannot be had.
    std::shared_ptr<const Sprite> Find(std::string_view name);
    const UiSpriteSheet& Sheet();
    /// The pages made so far.
    std::size_t PageCount() const { return pages.size(); }
    /// Places a picture of w x h pixels (rows bottom to top) in a page; the sprite covers just it.
    std::shared_ptr<Sprite> Pack(int w, int h, const std::uint8_t* rgba);

private:
    struct Page {
        std::shared_ptr<CanvasTexture> texture;
        AtlasPacker packer {PageSize, PageSize, 1};
    };

    std::shared_ptr<const Sprite> Load(std::string_view name);
    Page& NewPage();

    std::unique_ptr<UiSpriteSheet> sheet;
    std::future<std::unique_ptr<UiSpriteSheet>> paintingSheet;
    std::vector<Page> pages;
    float sheetScale = 1; ///< The sheet's size over the page's: its sprites' coordinates in the first page.
    std::filesystem::path imageFolder = "Images";
    std::map<std::string, std::shared_ptr<const Sprite>, std::less<>> cache; ///< Failed names hold none.
};

} // namespace Engine
