/*
 * Keeps the enabled lights in a shared list, oldest first, so that Sun can return the front one; a
 * light leaves the list when disabled or destroyed, and one switched on again joins at the back.
 */
#include "Engine/Rendering/Light.h"

#include <algorithm>

namespace Engine {

void Light::Describe(TypeBuilder<Light>& type)
{
    type.Field("color", &Light::color);
    type.Field("intensity", &Light::intensity);
    type.Field("skyColor", &Light::skyColor);
    type.Field("groundColor", &Light::groundColor);
    type.Field("shadows", &Light::shadows);
}

Light::~Light() { std::erase(enabledLights, this); }

Light* Light::Sun() { return enabledLights.empty() ? nullptr : enabledLights.front(); }

void Light::OnEnable()
{
    if (std::find(enabledLights.begin(), enabledLights.end(), this) == enabledLights.end())
        enabledLights.push_back(this);
}

void Light::OnDisable() { std::erase(enabledLights, this); }

} // namespace Engine
