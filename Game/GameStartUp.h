#pragma once

namespace Engine {
class World;
}

/// Registers the game's types and scenes and loads the first scene ("Menu", build 0).
void StartGame(Engine::World& world);

/// Makes every described type of the game known to content loading by name.
void RegisterGameTypes();
