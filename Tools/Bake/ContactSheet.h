#pragma once

#include <string>
#include <vector>

#include "Tools/Bake/CreatureModel.h"
#include "Tools/Bake/Rasteriser.h"

namespace Bake {

struct Clip;

/// Pictures of baked models for people to look at: a model from three sides, a clip as a strip.
class ContactSheet {
public:
    /// The model's vertices moved by a pose (linear blend skinning, as the game does it).
    static std::vector<DrawVertex> Posed(const Model& model, const Pose& pose);
    /// Side, front and three-quarter views of one pose, in a row.
    static Image Views(const Model& model, const Pose& pose, int cellSize);
    /// Frames spread over a clip, seen from the front three-quarter side.
    static Image Strip(const Model& model, const Clip& clip, int frames, int cellSize);
    /// Pictures stacked top to bottom, left aligned.
    static Image Stack(const std::vector<Image>& rows);
    static Image Render(const std::vector<DrawVertex>& posed, const Image& texture, const View& view, int cellSize);
};

} // namespace Bake
