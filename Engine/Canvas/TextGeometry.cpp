/*
 * Turns laid-out glyph quads into draws. Quads are sorted into a distance-field mesh and a colour
 * mesh, since the two need different textures and materials, and each is appended with its own
 * state built on the caller's clip. Within each kind the last quad's texture is used for the whole
 * mesh, so all quads of a kind must share one texture.
 */
#include "Engine/Canvas/TextGeometry.h"

namespace Engine {

void AppendText(CanvasDrawList& list, const TextLayoutResult& text, const Matrix4x4& toScreen, const TextLook& look,
    Color tint, const CanvasDrawState& clip)
{
    CanvasMesh distance;
    CanvasMesh colour;
    const CanvasTexture* distanceTexture = nullptr;
    const CanvasTexture* colourTexture = nullptr;
    for (const TextQuad& quad : text.quads) {
        if (quad.colour) {
            colourTexture = quad.texture;
            colour.AddQuad(quad.rect, quad.uv, Color::White().WithAlpha(look.colour.a));
        } else {
            distanceTexture = quad.texture;
            distance.AddQuad(quad.rect, quad.uv, look.colour);
        }
    }
    CanvasDrawState state = clip;
    state.texture = distanceTexture;
    state.material = CanvasMaterial::DistanceText;
    state.outlineWidth = Clamp(look.outlineWidth, 0.0f, 0.45f);
    // The outline fades with the element and its groups, as the body does through the vertices.
    state.outlineColour
        = state.outlineWidth > 0 ? look.outlineColour.WithAlpha(look.outlineColour.a * tint.a) : Color::Clear();
    list.Append(distance, toScreen, state, tint);

    // Starting again from clip keeps the outline settings off the emoji.
    state = clip;
    state.texture = colourTexture;
    state.material = CanvasMaterial::Image;
    list.Append(colour, toScreen, state, tint);
}

} // namespace Engine
