#pragma once

#include <memory>
#include <string>

#include "Engine/Canvas/Graphic.h"
#include "Engine/Canvas/ImageGeometry.h"

namespace Engine {

/// A picture, or a plain coloured rectangle when it has no sprite: simple, sliced, tiled, or
/// filled by a line or radially.
class Image final : public Graphic {
public:
    static void Describe(TypeBuilder<Image>& type);

    /// A sprite name as the sprite library knows it; empty for none.
    const std::string& SpriteName() const { return spriteName; }
    void SetSpriteName(std::string name);
    /// A sprite made by code (portraits, icons drawn at run time).
    void SetSprite(std::shared_ptr<const Sprite> value);
    const Sprite* GetSprite() const { return sprite.get(); }

    float FillAmount() const { return fillAmount; }
    void SetFillAmount(float value) { fillAmount = Clamp01(value); }

    ImageFill::Type type = ImageFill::Type::Simple;
    ImageFill::Method fillMethod = ImageFill::Method::Radial360;
    int fillOrigin = 0; ///< See ImageFill::Origin.
    bool fillClockwise = true;
    bool fillCenter = true;
    bool preserveAspect = false;

    void Draw(CanvasDrawList& list, const Matrix4x4& toScreen, Color tint, const CanvasDrawState& clip) override;
    void AddToFingerprint(DrawFingerprint& print) override;

private:
    std::string spriteName;
    std::shared_ptr<const Sprite> sprite;
    float fillAmount = 1;
};

} // namespace Engine
