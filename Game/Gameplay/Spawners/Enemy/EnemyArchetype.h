#pragma once

#include <string>

#include "Engine/Core/Ref.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Scene/Behaviour.h"
#include "Game/Gameplay/Spawners/Enemy/EnemyScheme.h"
#include "Game/System/Other/FloatPBI.h"

namespace Engine {
class Object;
}

/// One kind of animal. Its variants are the schemes on its child objects; saved records and needs
/// name it by its configured name, not its object's.
class EnemyArchetype final : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeBuilder<EnemyArchetype>& type);

    int KillsForMinibossSpawn() const { return killsForMinibossSpawn; }
    float SpeedMinimum() const { return speedMinimum; }
    float SpeedMedium() const { return speedMedium; }
    const FloatPBI& SpeedMaximum() const { return speedMaximum; }
    float FoodEffect() const { return foodEffect; }
    float HitFrequency() const { return hitFrequency; }
    float HitRegistrationAnimNormalizedTime() const { return hitRegistrationAnimPerc / 100.0f; }
    Engine::Ref<Engine::Object> ModelTemplate() const { return modelTemplate; }
    Engine::Vector3 PickOffset() const { return pickOffset; }
    Engine::Vector3 DropOffset() const { return dropOffset; }
    Engine::Vector3 PickScale() const { return pickScale; }
    bool UsePickRotOverride() const { return usePickRotOverride; }
    Engine::Vector3 PickRotOverride() const { return pickRotOverride; }
    bool UseDropRotOverride() const { return useDropRotOverride; }
    Engine::Vector3 DropRotOverride() const { return dropRotOverride; }

    /// The variant of each type; none when the archetype has no such child scheme.
    Engine::Ref<EnemyScheme> SimpleScheme() { return SchemeOf(simpleScheme); }
    Engine::Ref<EnemyScheme> MiniBossScheme() { return SchemeOf(miniBossScheme); }
    Engine::Ref<EnemyScheme> BossScheme() { return SchemeOf(bossScheme); }
    Engine::Ref<EnemyScheme> BossAssistantScheme() { return SchemeOf(bossAssistantScheme); }
    /// Fills the four variants from the child schemes; a later scheme of a type replaces an earlier one.
    void InitSchemes();

    std::string name = "Enemy";

private:
    void OnCreate() override { InitSchemes(); }
    Engine::Ref<EnemyScheme> SchemeOf(Engine::Ref<EnemyScheme>& slot);

    int killsForMinibossSpawn = 5;
    float speedMinimum = 0;
    float speedMedium = 0;
    FloatPBI speedMaximum;
    float foodEffect = 0; ///< Food value of the carcass.
    float hitFrequency = 1;
    float hitRegistrationAnimPerc = 30;
    Engine::Ref<Engine::Object> modelTemplate;
    Engine::Ref<EnemyScheme> simpleScheme;
    Engine::Ref<EnemyScheme> miniBossScheme;
    Engine::Ref<EnemyScheme> bossScheme;
    Engine::Ref<EnemyScheme> bossAssistantScheme;
    Engine::Vector3 pickOffset;
    Engine::Vector3 dropOffset;
    Engine::Vector3 pickScale {1, 1, 1};
    bool usePickRotOverride = false;
    Engine::Vector3 pickRotOverride;
    bool useDropRotOverride = false;
    Engine::Vector3 dropRotOverride;
};
