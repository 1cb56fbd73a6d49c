#pragma once

#include "Game/Gameplay/Items/Food.h"

namespace Engine {
class StaticRenderer;
}

class EnemyArchetype;

/// The carcass of a dead enemy: one unit of food shown with the enemy's baked mesh. It stays where
/// it is dropped and leaves the world once it has been out of range for its lifetime.
class EnemyFood final : public Food {
public:
    static void Describe(Engine::TypeBuilder<EnemyFood>& type);

    /// Takes the carcass's looks and worth from the dead enemy's archetype.
    void Setup(Engine::Ref<::EnemyArchetype> enemyArchetype, bool edible, float scaleMod);

    Engine::Ref<Engine::StaticRenderer> MeshFilter() const { return meshFilter; }
    Engine::Ref<Engine::StaticRenderer> MeshRenderer() const { return meshRenderer; }
    Engine::Ref<::EnemyArchetype> EnemyArchetype() const { return enemyArchetype; }
    void SetEnemyArchetype(Engine::Ref<::EnemyArchetype> value) { enemyArchetype = value; }
    float TimeWithoutProcessing() const { return timeWithoutProcessing; }
    bool Edible() const { return edible; }

    bool Pickable() const override { return edible; }
    Engine::Routine ResetThrownState() override;
    bool CanBePicked(const ::ItemUser* itemUser) const override;
    bool Eatable() const override { return edible; }
    std::string Name() const override;

private:
    void OnEnable() override;
    void OnFrame() override;

    Engine::Ref<Engine::StaticRenderer> meshFilter;
    Engine::Ref<Engine::StaticRenderer> meshRenderer;
    float timeWithoutProcessing = 0;
    Engine::Ref<::EnemyArchetype> enemyArchetype;
    bool edible = false;
};
