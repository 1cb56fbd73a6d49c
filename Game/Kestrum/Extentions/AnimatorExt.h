#pragma once

namespace Engine {
class Animator;
}

/// Queries of an animator's current and next states by hash.
class AnimatorExt {
public:
    static bool IsPlayingByTag(const Engine::Animator& animator, int animationTagHash, int animationLayerIndex = 0);
    static bool IsPlayingByName(const Engine::Animator& animator, int animationHash, int animationLayerIndex = 0);
    /// The state the layer is fading into; matches nothing outside a cross-fade.
    static bool IsPlayingNextByTag(const Engine::Animator& animator, int animationTagHash, int animationLayerIndex = 0);
    static bool IsPlayingNextByName(const Engine::Animator& animator, int animationHash, int animationLayerIndex = 0);
};
