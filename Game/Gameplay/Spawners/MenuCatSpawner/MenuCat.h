/*
 * Declares the figure that the menu spawner instantiates and then brings to life through Spawn.
 * The object references and pose number are public, so they can be filled in before that call,
 * while the identity flags, shared record and base scale are private state that Spawn sets and the
 * event handlers use. A static list gathers spawned figures until each is destroyed.
 */
#pragma once

#include <memory>
#include <vector>

#include "Engine/Core/Ref.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Scene/Behaviour.h"
#include "Game/System/Managers/FamilyManager.h"
#include "Game/System/SceneController.h"

namespace Engine {
class Animator;
class Object;
class SkinnedRenderer;
} // namespace Engine

/// One figure of the menu set: the player's cat or a family member, in the current or previewed
/// skin, as a grown cat or a kitten, sitting or resting.
class MenuCat final : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeBuilder<MenuCat>& type);

    /// Every figure that was spawned.
    static std::vector<Engine::Ref<MenuCat>>& Instances() { return instances; }

    // Call it once per figure, after animationNumber is set, because it starts the idle with that
    // number. The record is null for the player's cat.
    void Spawn(bool isOldCat, bool isPlayerCat, bool isSpouseCat, FamilyManager::GenderType gender,
        std::shared_ptr<FamilyManager::FamilyMemberData> familyMemberData);
    /// Dresses the figure in the skin at skinIndex of the skin list.
    void SetPreviewSkin(int skinIndex);

    Engine::Ref<Engine::Object> CatModel() const { return catModel; }
    Engine::Ref<Engine::Object> KittenModel() const { return kittenModel; }
    // Animator of the active model; it changes when a kitten grows up.
    Engine::Ref<Engine::Animator> CurrentAnimator() const;
    const std::shared_ptr<FamilyManager::FamilyMemberData>& FamilyMemberData() const { return familyMemberData; }
    bool IsPlayerCat() const { return isPlayerCat; }
    void SetIsPlayerCat(bool value) { isPlayerCat = value; }
    bool IsSpouseCat() const { return isSpouseCat; }
    void SetIsSpouseCat(bool value) { isSpouseCat = value; }
    Engine::Vector3 StartModelScale() const { return startModelScale; }
    void SetStartModelScale(Engine::Vector3 value) { startModelScale = value; }
    bool IsOldCat() const { return isOldCat; }
    FamilyManager::GenderType Gender() const { return gender; }

    Engine::Ref<Engine::Object> catModel;
    Engine::Ref<Engine::SkinnedRenderer> catMeshRenderer;
    Engine::Ref<Engine::Animator> catAnimator;
    Engine::Ref<Engine::Object> kittenModel;
    Engine::Ref<Engine::SkinnedRenderer> kittenMeshRenderer;
    Engine::Ref<Engine::Animator> kittenAnimator;
    float animationNumber = 0; ///< "IdleType": 0 sitting, 1 resting.

private:
    // Spawn appends and OnDestroy erases, so a figure that is merely deactivated stays listed.
    static inline std::vector<Engine::Ref<MenuCat>> instances;

    void OnDestroy() override;
    void PlayIdle();
    void OnChangeActiveScene(SceneController::SceneType scene);
    void OnPreviewSkinChanged();
    void OnChangeGender();
    void OnStageUp(FamilyManager::FamilyMemberData& member);
    void OnGotExperience(FamilyManager::FamilyMemberData& member, float experience, float progress);
    // Both lookups fill their renderer field on first use and return null if there is no model or
    // renderer.
    Engine::Ref<Engine::SkinnedRenderer> CatRenderer();
    Engine::Ref<Engine::SkinnedRenderer> KittenRenderer();

    // The kitten model's scale before growth is applied; it stays at one for figures spawned
    // grown.
    Engine::Vector3 startModelScale = Engine::Vector3::One();
    bool isOldCat = true;
    FamilyManager::GenderType gender = FamilyManager::GenderType::Male;
    // Shared with the family's list, so changes to the member are seen here and identity can be
    // tested by address.
    std::shared_ptr<FamilyManager::FamilyMemberData> familyMemberData;
    bool isPlayerCat = false;
    bool isSpouseCat = false;
};
