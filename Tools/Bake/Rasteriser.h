#pragma once

#include <vector>

#include "Engine/Math/Vector2.h"
#include "Engine/Math/Vector3.h"
#include "Tools/Bake/Image.h"

namespace Bake {

/// An orthographic view: looks along `forward`, `up` is the top of the picture, `halfHeight`
/// model units from the centre to the top edge.
struct View {
    Engine::Vector3 centre;
    Engine::Vector3 forward {0, 0, 1};
    Engine::Vector3 up {0, 1, 0};
    float halfHeight = 3;
};

struct DrawVertex {
    Engine::Vector3 position;
    Engine::Vector3 normal;
    Engine::Vector2 uv;
};

/// A small software renderer for contact sheets: depth-buffered textured triangles lit by one
/// warm sun and a cool sky, over a grass ground that takes the model's shadow.
class Rasteriser {
public:
    Rasteriser(int width, int height, const View& view);
    /// The same over a background of one colour (transparent for interface pictures), without ground.
    Rasteriser(int width, int height, const View& view, Engine::Color background);

    /// Ground at y = 0 and the shadow the triangles will cast on it.
    void DrawGround(const std::vector<DrawVertex>& casters);
    /// Three vertices per triangle.
    void DrawModel(const std::vector<DrawVertex>& triangles, const Image& texture);
    /// The picture at half the drawn size, with the ground's shadow.
    Image Result() const;
    /// The picture as drawn, at full size and without shadow.
    const Image& Drawn() const { return colour; }

private:
    struct Projected {
        float x, y, depth;
    };
    Projected Project(Engine::Vector3 p) const;
    template<class Shade> void Fill(const Projected (&p)[3], Shade&& shade);

    int width;
    int height;
    View view;
    Engine::Vector3 right;
    std::vector<float> depth;
    std::vector<uint8_t> shadow;
    Image colour;
};

} // namespace Bake
