/*
 * Turns pointer phases into down, move and up calls by remembering in `pressed` which ids the
 * canvas holds down, and copies draw lists into layers cached by canvas serial. Input goes in
 * through FrameStart; drawing goes out through Submit, which the draw stage runs from its Present.
 * Vertices and indices are copied only when a list's generation changes, while batches are rebuilt
 * on each submit.
 */
#include "Engine/Runtime/CanvasBridge.h"

#include <algorithm>

#include "Engine/Canvas/Canvas.h"
#include "Engine/Canvas/CanvasSystem.h"
#include "Engine/Canvas/CanvasTexture.h"
#include "Engine/Input/Input.h"
#include "Engine/Input/KeyCode.h"
#include "Engine/Rendering/Renderer.h"

namespace Engine {

namespace {

ScreenTexture ToScreen(const CanvasTexture* texture)
{
    // A null texture gives a default ScreenTexture, so untextured batches take the same path as
    // the rest.
    ScreenTexture screen;
    if (!texture)
        return screen;
    screen.id = texture->Id();
    screen.version = texture->Version();
    screen.format = texture->PixelFormat() == CanvasTexture::Format::Alpha8 ? ScreenTexture::Format::Alpha8
                                                                            : ScreenTexture::Format::Rgba8;
    screen.width = texture->Width();
    screen.height = texture->Height();
    // Only the address of the pixels is stored, so the texture has to keep them in place until the
    // renderer has read them.
    screen.pixels = texture->Pixels().data();
    return screen;
}

} // namespace

CanvasBridge::CanvasBridge(CanvasSystem& canvas_, Renderer* renderer_)
    : canvas(canvas_)
    , renderer(renderer_)
{
}

void CanvasBridge::FrameStart()
{
    // An id not yet in `pressed` goes down whatever its phase, unless it has ended; a finger first
    // seen as Moved therefore still gets its PointerDown before any PointerMove.
    for (const Pointer& pointer : Input::Pointers()) {
        const bool known = std::find(pressed.begin(), pressed.end(), pointer.id) != pressed.end();
        if (!known && pointer.phase != PointerPhase::Ended) {
            canvas.PointerDown(pointer.id, pointer.position);
            pressed.push_back(pointer.id);
        } else if (pointer.phase == PointerPhase::Ended) {
            // A press and release within one frame is still a tap.
            if (!known)
                canvas.PointerDown(pointer.id, pointer.position);
            canvas.PointerUp(pointer.id, pointer.position);
            std::erase(pressed, pointer.id);
        } else if (pointer.phase == PointerPhase::Moved) {
            canvas.PointerMove(pointer.id, pointer.position);
        }
    }
    // A pointer that vanished without an end (input reset) ends where it was last seen.
    std::erase_if(pressed, [](int id) {
        const auto& pointers = Input::Pointers();
        return std::none_of(pointers.begin(), pointers.end(), [id](const Pointer& p) { return p.id == id; });
    });

    // Typed text goes in before the editing keys, so a letter and a Backspace arriving in one
    // frame are applied in that order.
    if (canvas.HasTextFocus()) {
        if (!Input::TypedText().empty())
            canvas.TypeText(Input::TypedText());
        const std::pair<KeyCode, TextKey> keys[] = {{KeyCode::Backspace, TextKey::Backspace},
            {KeyCode::Delete, TextKey::Delete}, {KeyCode::LeftArrow, TextKey::Left},
            {KeyCode::RightArrow, TextKey::Right}, {KeyCode::Home, TextKey::Home}, {KeyCode::End, TextKey::End},
            {KeyCode::Return, TextKey::Submit}, {KeyCode::Escape, TextKey::Cancel}};
        for (const auto& [key, textKey] : keys)
            if (Input::GetKeyDownForText(key))
                canvas.PressKey(textKey);
    }
    // Focus is asked for again because the pointers and keys handled above may have changed it.
    Input::SetTextFieldFocused(canvas.HasTextFocus());
}

void CanvasBridge::ApplicationPause(bool paused)
{
    // Clearing the ids together with the canvas's own pointers keeps the two in step: a finger
    // still held after the pause is unknown here and goes down anew.
    if (paused) {
        canvas.CancelPointers();
        pressed.clear();
    }
}

void CanvasBridge::Submit()
{
    if (!renderer || !drawing)
        return;
    const auto& lists = canvas.DrawLists();
    // The two sequences run in parallel: lists[i] holds what drawn[i] drew.
    const auto& drawn = canvas.DrawnCanvases();
    // Layers of canvases not drawn now are let go; the renderer holds none from an earlier frame.
    std::erase_if(layers, [&](const auto& entry) {
        return std::none_of(drawn.begin(), drawn.end(), [&](const Canvas* c) { return c->Serial() == entry.first; });
    });
    for (std::size_t i = 0; i < lists.size(); ++i) {
        const CanvasDrawList& list = *lists[i];
        Layer& layer = layers[drawn[i]->Serial()];
        ScreenLayer& screen = layer.screen;
        screen.id = drawn[i]->Serial();
        // The `copied` flag covers a new layer, whose listGeneration of 0 could equal the list's
        // own number and leave it without vertices.
        if (!layer.copied || layer.listGeneration != list.Generation()) {
            screen.vertices.clear();
            for (const CanvasVertex& vertex : list.Vertices())
                screen.vertices.push_back({vertex.position, vertex.uv, vertex.colour});
            screen.indices = list.Indices();
            layer.listGeneration = list.Generation();
            layer.copied = true;
            // One counter serves all layers: two new layers get 1 and 2, and refilling the first
            // gives it 3. A layer dropped and made again thus never reuses an old number.
            screen.generation = ++generations;
        }
        // Batches are taken every frame: a texture's pixels may have changed under an unchanged list.
        screen.batches.clear();
        for (const CanvasBatch& batch : list.Batches()) {
            ScreenBatch out;
            out.texture = ToScreen(batch.state.texture);
            out.shading = batch.state.material == CanvasMaterial::DistanceText ? ScreenBatch::Shading::DistanceText
                                                                               : ScreenBatch::Shading::Image;
            out.outlineColour = batch.state.outlineColour;
            out.outlineWidth = batch.state.outlineWidth;
            out.clipped = batch.state.clipped;
            out.clip = batch.state.clip;
            // The index list is copied whole, so the batch's offsets hold without adjustment.
            out.firstIndex = batch.firstIndex;
            out.indexCount = batch.indexCount;
            screen.batches.push_back(out);
        }
        renderer->SubmitScreen(screen);
    }
}

} // namespace Engine
