/*
 * Turns names into sprites and gathers small pictures into shared textures. Find answers from a
 * cache and otherwise calls Load, which tries the painted sheet's names first and then the image
 * folder; small files go through Pack into a page, large ones get their own texture and are
 * decoded in the background. The first page must receive the painted sheet before anything else,
 * which NewPage sees to. Nothing here takes a lock, so calls have to come from one thread at a
 * time.
 */
#include "Engine/Canvas/SpriteLibrary.h"

#include <algorithm>
#include <future>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Core/Log.h"
#include "Engine/Rendering/Bitmap.h"

namespace Engine {

namespace {

struct SheetName {
    const char* name;
    UiSpriteSheet::Id id;
};

// Matched exactly, case included, and before the folder is looked at, so a file with one of these
// names cannot be reached.
constexpr SheetName sheetNames[] = {
    {"Panel", UiSpriteSheet::Id::Panel},
    {"RoundButton", UiSpriteSheet::Id::RoundButton},
    {"RoundButtonPressed", UiSpriteSheet::Id::RoundButtonPressed},
    {"RoundedWhite", UiSpriteSheet::Id::RoundedWhite},
    {"Pill", UiSpriteSheet::Id::Pill},
    {"Knob", UiSpriteSheet::Id::Knob},
    {"Circle", UiSpriteSheet::Id::Circle},
    {"Vignette", UiSpriteSheet::Id::Vignette},
};

/// A relative path that stays inside its folder.
bool SafeRelative(const std::filesystem::path& path)
{
    // A root name is tested separately because on Windows "C:Fish.png" has one and still counts as
    // relative.
    if (path.empty() || path.is_absolute() || path.has_root_name())
        return false;
    for (const auto& part : path) {
        // Any ".." part refuses the path, even where the whole would end up inside:
        // "Icons/../Fish.png" is turned down too. The test is on the text of the path and does not
        // consult the disk.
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

void SpriteLibrary::PaintSheetAhead()
{
    // Does nothing once the sheet exists or is being painted, so repeated calls start one thread
    // at most.
    if (!sheet && !paintingSheet.valid())
        paintingSheet = std::async(std::launch::async, [] { return std::make_unique<UiSpriteSheet>(); });
}

const UiSpriteSheet& SpriteLibrary::Sheet()
{
    // Waits here if the painting has not finished. Taking the result leaves the future invalid, so
    // this branch runs once; without an earlier PaintSheetAhead the sheet is painted on the
    // calling thread below.
    if (!sheet && paintingSheet.valid())
        sheet = paintingSheet.get();
    if (!sheet)
        sheet = std::make_unique<UiSpriteSheet>();
    return *sheet;
}

// The returned reference points into the pages vector, so it holds only until another page is
// added.
SpriteLibrary::Page& SpriteLibrary::NewPage()
{
    Page& page = pages.emplace_back();
    page.texture = std::make_shared<CanvasTexture>(CanvasTexture::Format::Rgba8, PageSize, PageSize);
    page.packer.maxHeight = PageSize;
    if (pages.size() == 1) {
        // The interface's own pictures take the first page's lower left corner, as painted.
        const CanvasTexture& painted = *Sheet().Texture();
        AtlasPacker::Place place;
        // The packer adds a pixel of padding on each side, so asking for two pixels less reserves
        // the sheet's full size. The place it returns is not used: the sheet is written at 0, 0,
        // which relies on the first insertion into an empty page landing in that corner.
        page.packer.Insert(painted.Width() - 2, painted.Height() - 2, place);
        page.texture->Write(0, 0, painted.Width(), painted.Height(), painted.Pixels().data());
        // A sheet 512 pixels wide would give 512 / 2048 = 0.25. The one factor serves both axes,
        // so it relies on the sheet being square.
        sheetScale = static_cast<float>(painted.Width()) / PageSize;
    }
    return page;
}

// Expects w * h * 4 bytes at rgba. Gives null for an empty or oversized picture, or when even a
// new page has no room, and leaves the fallback to the caller.
std::shared_ptr<Sprite> SpriteLibrary::Pack(int w, int h, const std::uint8_t* rgba)
{
    if (w <= 0 || h <= 0 || w > PagedLimit || h > PagedLimit)
        return nullptr;
    if (pages.empty())
        NewPage();
    AtlasPacker::Place place;
    Page* page = nullptr;
    // Earlier pages are tried first, so gaps left in them are filled before a new page is made.
    for (Page& candidate : pages) {
        if (candidate.packer.Insert(w, h, place)) {
            page = &candidate;
            break;
        }
    }
    if (page == nullptr) {
        page = &NewPage();
        if (!page->packer.Insert(w, h, place))
            return nullptr;
    }
    // The picture with its edge pixels repeated once all round, so that filtering at its border
    // reads the picture itself, never a neighbour.
    const int paddedW = w + 2, paddedH = h + 2;
    std::vector<std::uint8_t> padded(static_cast<std::size_t>(paddedW) * paddedH * 4);
    for (int y = 0; y < paddedH; ++y) {
        // For h = 2 the padded rows 0 to 3 read source rows 0, 0, 1, 1; columns work the same way.
        const int sourceY = std::clamp(y - 1, 0, h - 1);
        for (int x = 0; x < paddedW; ++x) {
            const int sourceX = std::clamp(x - 1, 0, w - 1);
            const std::uint8_t* from = rgba + (static_cast<std::size_t>(sourceY) * w + sourceX) * 4;
            std::copy(from, from + 4, padded.data() + (static_cast<std::size_t>(y) * paddedW + x) * 4);
        }
    }
    // The place is that of the picture itself, so the padded copy starts one pixel before it, in
    // the packer's padding. The uv below leaves that border out.
    page->texture->Write(place.x - 1, place.y - 1, paddedW, paddedH, padded.data());
    auto sprite = std::make_shared<Sprite>();
    sprite->texture = page->texture;
    const float size = PageSize;
    sprite->uv = {place.x / size, place.y / size, w / size, h / size};
    sprite->pixelSize = {static_cast<float>(w), static_cast<float>(h)};
    return sprite;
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
    // A failure is stored as null as well, so a missing picture is searched for and warned about
    // once, and a file added later under that name is not picked up.
    cache.emplace(std::string(name), sprite);
    return sprite;
}

std::shared_ptr<const Sprite> SpriteLibrary::Load(std::string_view name)
{
    for (const SheetName& entry : sheetNames) {
        if (name != entry.name)
            continue;
        // The page has to exist before sheetScale is read, since NewPage sets it.
        if (pages.empty())
            NewPage();
        // A copy of the sheet's sprite, so that its texture and uv can be redirected to the first
        // page while the sheet keeps its own.
        auto sprite = std::make_shared<Sprite>(Sheet().Get(entry.id));
        sprite->texture = pages.front().texture;
        sprite->uv = {sprite->uv.x * sheetScale, sprite->uv.y * sheetScale, sprite->uv.width * sheetScale,
            sprite->uv.height * sheetScale};
        return sprite;
    }
    const std::filesystem::path relative {std::string(name)};
    if (!SafeRelative(relative))
        return nullptr;
    const std::filesystem::path file = imageFolder / relative;
    int width = 0, height = 0;
    // The size alone decides between a shared page and an own texture, before the picture is
    // decoded.
    if (!Bitmap::ReadSize(file.string(), width, height))
        return nullptr;
    if (width > PagedLimit || height > PagedLimit) {
        // A picture too large for a page (the map) keeps a texture of its own, and is decoded on
        // another thread: it is seldom on screen at once, and its size is all that layout needs.
        auto sprite = std::make_shared<Sprite>();
        sprite->texture = std::make_shared<CanvasTexture>(CanvasTexture::Format::Rgba8, width, height);
        sprite->pixelSize = {static_cast<float>(width), static_cast<float>(height)};
        // The task holds copies of the path and size, because it may outlive this call. A failed
        // load, or a picture whose size no longer matches the texture already made, yields an
        // empty vector.
        sprite->texture->SetPending(std::async(std::launch::async, [file, width, height] {
            Bitmap picture;
            std::string error;
            if (!picture.Load(file.string(), error) || picture.Width() != width || picture.Height() != height)
                return std::vector<std::uint8_t>();
            picture.FlipVertically(); // texture rows run bottom to top
            return std::move(picture.Pixels());
        }));
        return sprite;
    }
    Bitmap picture;
    std::string error;
    if (!picture.Load(file.string(), error))
        return nullptr;
    picture.FlipVertically(); // texture rows run bottom to top
    width = picture.Width();
    height = picture.Height();
    std::shared_ptr<Sprite> sprite = Pack(width, height, picture.Pixels().data());
    // When the pages cannot take the picture, it still gets a texture of its own, filled at once.
    if (!sprite) {
        sprite = std::make_shared<Sprite>();
        sprite->texture = std::make_shared<CanvasTexture>(CanvasTexture::Format::Rgba8, width, height);
        sprite->texture->Write(0, 0, width, height, picture.Pixels().data());
        sprite->pixelSize = {static_cast<float>(width), static_cast<float>(height)};
    }
    return sprite;
}

} // namespace Engine
