/*
 * Keeps the shared list of enabled renderables, adding each at most once and removing it on
 * disable or destruction so no dangling pointer stays.
 */
#include "Engine/Rendering/Renderable.h"

#include <algorithm>

namespace Engine {

Renderable::~Renderable() { std::erase(enabledList, this); }

void Renderable::OnEnable()
{
    if (std::find(enabledList.begin(), enabledList.end(), this) == enabledList.end())
        enabledList.push_back(this);
}

void Renderable::OnDisable()
{
    std::erase(enabledList, this);
    visible = false;
}

} // namespace Engine
