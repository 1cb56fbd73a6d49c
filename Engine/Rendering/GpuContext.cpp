/*
 * Numbers each context from 1 up, which leaves 0 free to mean that none is live.
 */
#include "Engine/Rendering/GpuContext.h"

namespace Engine {

namespace {

std::uint32_t lastGeneration = 0;
bool live = false;

} // namespace

void GpuContext::Begin()
{
    ++lastGeneration;
    live = true;
}

void GpuContext::End() { live = false; }

std::uint32_t GpuContext::Current() { return live ? lastGeneration : 0; }

} // namespace Engine
