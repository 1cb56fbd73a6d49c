#include "Engine/Canvas/AtlasPacker.h"

namespace Engine {

AtlasPacker::AtlasPacker(int width_, int height_, int padding_)
    : width(width_)
    , height(height_)
    , padding(padding_)
{
}

bool AtlasPacker::Insert(int w, int h, Place& out)
{
    const int paddedW = w + padding * 2;
    const int paddedH = h + padding * 2;
    if (paddedW > width)
        return false;
    for (Shelf& shelf : shelves) {
        // A shelf takes blocks up to its height and not much lower, so little is wasted.
        if (paddedH <= shelf.height && paddedH * 4 >= shelf.height * 3 && shelf.used + paddedW <= width) {
            out = {shelf.used + padding, shelf.y + padding};
            shelf.used += paddedW;
            return true;
        }
    }
    while (top + paddedH > height) {
        if (height * 2 > maxHeight)
            return false;
        height *= 2;
    }
    shelves.push_back({top, paddedH, paddedW});
    out = {padding, top + padding};
    top += paddedH;
    return true;
}

} // namespace Engine
