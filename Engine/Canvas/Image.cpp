/*
 * Turns the image's settings and sprite into a mesh and appends it to the draw list. The sprite
 * comes either by name from the SpriteLibrary or directly from code, and the latest setter wins.
 * Whatever Draw reads from the image or the sprite must also enter AddToFingerprint, or a change
 * to it leaves the fingerprint as it was.
 */
#include "Engine/Canvas/Image.h"

#include "Engine/Canvas/RectTransform.h"
#include "Engine/Canvas/SpriteLibrary.h"
#include "Engine/Scene/Object.h"

namespace Engine {

void Image::Describe(TypeBuilder<Image>& type)
{
    type.Base<Graphic>();
    type.Property("sprite", &Image::SpriteName, &Image::SetSpriteName);
    type.Property("fillAmount", &Image::FillAmount, &Image::SetFillAmount);
    // "type" names the component in content, so the field goes by another name there.
    type.Field("imageType", &Image::type);
    type.Field("fillMethod", &Image::fillMethod);
    type.Field("fillOrigin", &Image::fillOrigin);
    type.Field("fillClockwise", &Image::fillClockwise);
    type.Field("fillCenter", &Image::fillCenter);
    type.Field("preserveAspect", &Image::preserveAspect);
}

void Image::SetSpriteName(std::string name)
{
    // The name is kept whatever Find returns, and the lookup happens only here.
    spriteName = std::move(name);
    sprite = SpriteLibrary::Instance().Find(spriteName);
}

void Image::SetSprite(std::shared_ptr<const Sprite> value)
{
    sprite = std::move(value);
    // The old name no longer matches the sprite, so it must not linger in SpriteName.
    spriteName.clear();
}

void Image::Draw(CanvasDrawList& list, const Matrix4x4& toScreen, Color tint, const CanvasDrawState& clip)
{
    const Ref<RectTransform> rect = GetComponent<RectTransform>();
    if (!rect)
        return;
    ImageFill fill;
    fill.type = type;
    fill.method = fillMethod;
    fill.origin = fillOrigin;
    fill.amount = fillAmount;
    fill.clockwise = fillClockwise;
    fill.fillCenter = fillCenter;
    fill.preserveAspect = preserveAspect;
    CanvasMesh mesh;
    BuildImageMesh(mesh, rect->Rect(), sprite.get(), fill, colour);
    // Starts from the caller's clip and replaces only texture and material; without a sprite the
    // texture is null.
    CanvasDrawState state = clip;
    state.texture = sprite ? sprite->texture.get() : nullptr;
    state.material = CanvasMaterial::Image;
    list.Append(mesh, toScreen, state, tint);
}

void Image::AddToFingerprint(DrawFingerprint& print)
{
    Graphic::AddToFingerprint(print);
    print.AddAddress(sprite.get());
    // The sprite's own values are added besides its address, so a sprite altered in place changes
    // the print too.
    if (sprite) {
        print.AddAddress(sprite->texture.get());
        print.Add(sprite->uv);
        print.Add(sprite->pixelSize);
        print.Add(sprite->border);
        print.Add(sprite->pixelsPerUnit);
    }
    print.Add(type);
    print.Add(fillMethod);
    print.Add(fillOrigin);
    print.Add(fillAmount);
    print.Add(fillClockwise);
    print.Add(fillCenter);
    print.Add(preserveAspect);
}

} // namespace Engine
