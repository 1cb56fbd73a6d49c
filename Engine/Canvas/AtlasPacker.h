#pragma once

#include <vector>

namespace Engine {

/// Places rectangles on shelves in a texture of fixed width that can grow upward.
class AtlasPacker {
public:
    struct Place {
        int x = 0;
        int y = 0;
    };

    AtlasPacker(int width, int height, int padding = 1);

    /// Finds room for a block; grows the height by doubling up to `maxHeight`. False when full.
    bool Insert(int w, int h, Place& out);
    int Width() const { return width; }
    int Height() const { return height; }
    int maxHeight = 4096;

private:
    struct Shelf {
        int y;
        int height;
        int used;
    };

    int width;
    int height;
    int padding;
    int top = 0; ///< The first free row above the last shelf.
    std::vector<Shelf> shelves;
};

} // namespace Engine
