/*
 * Tests one point against the screen, with the lower edges included and the upper ones not: at a
 * width of 1920, x = 0 passes and x = 1920 fails.
 */
#include "Game/Kestrum/Extentions/RectTransformExt.h"

#include "Engine/Canvas/RectTransform.h"
#include "Engine/Device/Device.h"
#include "Engine/Scene/Transform.h"

bool RectTransformExt::IsCenterVisibleOnScreen(const Engine::RectTransform& rectTransform)
{
    const Engine::Vector3 position = rectTransform.Transform().Position();
    return position.x >= 0 && position.x < static_cast<float>(Engine::Device::ScreenWidth()) && position.y >= 0
        && position.y < static_cast<float>(Engine::Device::ScreenHeight());
}
