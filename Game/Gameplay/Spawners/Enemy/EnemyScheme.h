#pragma once

#include <string>
#include <vector>

#include "Engine/Core/Ref.h"
#include "Engine/Scene/Component.h"

class EnemyArchetype;

/// One variant of an enemy kind (simple, mini-boss, boss, boss assistant): how strong, how
/// rewarding and how edible it is. It sits on a child object of its archetype and is known by its
/// object name.
class EnemyScheme : public Engine::Component {
public:
    enum class SchemeType {
        Simple = 0,
        MiniBoss = 1,
        Boss = 2,
        BossAssistant = 3,
    };

    static void Describe(Engine::TypeBuilder<EnemyScheme>& type);

    SchemeType Type() const { return type; }
    /// The nearest archetype among the parents, found on first use.
    virtual Engine::Ref<EnemyArchetype> Archetype();
    /// Only simple enemies flee by this flag.
    bool Coward() const { return coward && type == SchemeType::Simple; }
    /// Coins thrown out of the body on a kill; none for a simple enemy.
    int Coins() const { return type == SchemeType::Simple ? 0 : coins; }
    int CoinsByBonus() const { return coinsByBonus; }
    float Health() const { return health; }
    float HitPower() const { return hitPower; }
    float Experience() const { return experience; }
    /// A boss or assistant carcass is never edible.
    bool Edible() const { return edible && (type == SchemeType::Simple || type == SchemeType::MiniBoss); }
    float ModelScale() const { return modelScale; }
    /// The lowest player level at which a mini-boss may appear; 1 for the other variants.
    int MinimumLevel() const { return type == SchemeType::MiniBoss ? minimumLevel : 1; }
    const std::vector<std::string>& Materials() const { return materials; }

private:
    SchemeType type = SchemeType::Simple;
    Engine::Ref<EnemyArchetype> archetype;
    float health = 0;   ///< Base maximum health.
    float hitPower = 0; ///< Base attack power.
    bool coward = false;
    int coins = 0;
    int coinsByBonus = 0; ///< Coins while the acorn super bonus is active.
    float experience = 0;
    bool edible = false;
    float modelScale = 0; ///< Percent added to the model's size: 0 leaves it as it is.
    int minimumLevel = 0;
    std::vector<std::string> materials; ///< "<model file>#<material>" entries the enemy chooses from.
};
