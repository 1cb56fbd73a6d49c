#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Scene/Object.h"
#include "Game/Kestrum/Other/Singleton.h"

/// Places the player's cat and its family as figures on the spots of the menu scene's set.
class MenuCatSpawner final : public Singleton<MenuCatSpawner> {
public:
    using MenuCatSpawnHandler = void(Engine::Object& menuCat);

    static void Describe(Engine::TypeBuilder<MenuCatSpawner>&) { }

    /// A figure has just been placed; the argument is its object.
    static inline Engine::Event<Engine::Object&> menuCatSpawnEvent;

private:
    void OnInit() override { }
};
