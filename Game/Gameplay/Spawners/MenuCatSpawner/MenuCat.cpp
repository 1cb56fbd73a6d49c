/*
 * Dresses, scales and animates one menu figure that carries both a grown and a kitten model, of
 * which one is active at a time. Spawn fixes what the figure is, picks the model, applies the
 * current skin, starts the idle and subscribes to events; the handlers then react to skin
 * previews, gender changes, scene changes and the growth of the family record the figure shares.
 * Spawn has to come first, because the handlers rely on the flags, record and base scale it
 * stores, and OnDestroy undoes its registrations.
 */
#include "Game/Gameplay/Spawners/MenuCatSpawner/MenuCat.h"

#include <algorithm>
#include <cmath>

#include "Engine/Animation/Animator.h"
#include "Engine/Core/Random.h"
#include "Engine/Rendering/SkinnedRenderer.h"
#include "Engine/Scene/Object.h"
#include "Engine/Scene/Transform.h"
#include "Game/Gameplay/ActorComponents/CatSkinner.h"
#include "Game/Kestrum/Input.h"
#include "Game/System/Managers/PlayerManager.h"
#include "Game/System/Managers/SkinManager.h"

namespace {

/// A random start in 0..1 for a figure's idle. The figures draw from a stream of their own, so the
/// menu's look never changes how a seeded game plays out.
float IdlePhase()
{
    static Engine::Random::State figures = {{0x8f1bbcdcu, 0x5a827999u, 0x6ed9eba1u, 0xca62c1d6u}};
    // The generator's state is global, so it is swapped out and put back around the single draw.
    // The advanced state is kept in figures, which lets the next figure continue the sequence
    // instead of repeating the same start.
    const Engine::Random::State game = Engine::Random::GetState();
    Engine::Random::SetState(figures);
    const float drawn = Engine::Random::Range(0.0f, 1.0f);
    figures = Engine::Random::GetState();
    Engine::Random::SetState(game);
    return drawn;
}

} // namespace

void MenuCat::Describe(Engine::TypeBuilder<MenuCat>& type)
{
    type.Field("catModel", &MenuCat::catModel);
    type.Field("catMeshRenderer", &MenuCat::catMeshRenderer);
    type.Field("catAnimator", &MenuCat::catAnimator);
    type.Field("kittenModel", &MenuCat::kittenModel);
    type.Field("kittenMeshRenderer", &MenuCat::kittenMeshRenderer);
    type.Field("kittenAnimator", &MenuCat::kittenAnimator);
    type.Field("animationNumber", &MenuCat::animationNumber);
    type.Property("isOldCat", &MenuCat::IsOldCat, nullptr);
    type.Property("IsPlayerCat", &MenuCat::IsPlayerCat, nullptr);
    type.Property("IsSpouseCat", &MenuCat::IsSpouseCat, nullptr);
    type.Property("gender", &MenuCat::Gender, nullptr);
    type.Property("StartModelScale", &MenuCat::StartModelScale, nullptr);
}

Engine::Ref<Engine::Animator> MenuCat::CurrentAnimator() const
{
    // The choice follows the model that is active, not isOldCat, so the models must be switched
    // before PlayIdle is called.
    return catModel && catModel->ActiveSelf() ? catAnimator : kittenAnimator;
}

Engine::Ref<Engine::SkinnedRenderer> MenuCat::CatRenderer()
{
    // The renderer is looked up on first need when the field was not filled in; the search
    // includes inactive children, so it also works while the grown model is hidden.
    if (!catMeshRenderer && catModel)
        catMeshRenderer = catModel->GetComponentInChildren<Engine::SkinnedRenderer>(true);
    return catMeshRenderer;
}

Engine::Ref<Engine::SkinnedRenderer> MenuCat::KittenRenderer()
{
    if (!kittenMeshRenderer && kittenModel)
        kittenMeshRenderer = kittenModel->GetComponentInChildren<Engine::SkinnedRenderer>(true);
    return kittenMeshRenderer;
}

void MenuCat::Spawn(bool isOldCat_, bool isPlayerCat_, bool isSpouseCat_, FamilyManager::GenderType gender_,
    std::shared_ptr<FamilyManager::FamilyMemberData> familyMemberData_)
{
    instances.push_back(this);
    // The flags and gender are stored before anything else, since SetPreviewSkin below picks its
    // renderer, mesh and material from them.
    isOldCat = isOldCat_;
    isPlayerCat = isPlayerCat_;
    isSpouseCat = isSpouseCat_;
    gender = gender_;
    familyMemberData = std::move(familyMemberData_);
    catModel->SetActive(isOldCat);
    kittenModel->SetActive(!isOldCat);
    SetPreviewSkin(SkinManager::Instance()->CurrentSkinIndex());
    if (!isOldCat) {
        // The unscaled size is taken here, before the spawner or gained experience shrinks or
        // enlarges the kitten. Only kittens can still grow, so only they listen to the two family
        // events.
        startModelScale = kittenModel->Transform().LocalScale();
        FamilyManager::stageUpEvent.Add(this, &MenuCat::OnStageUp);
        FamilyManager::gotExperienceEvent.Add(this, &MenuCat::OnGotExperience);
    }
    // The menu pauses the game, and the figures keep breathing.
    for (const Engine::Ref<Engine::Animator>& animator : {catAnimator, kittenAnimator})
        if (animator)
            animator->SetUpdateMode(Engine::AnimatorUpdateMode::UnscaledTime);
    PlayIdle();
    SceneController::changeActiveSceneEvent.Add(this, &MenuCat::OnChangeActiveScene);
    SkinManager::previewSkinChangedEvent.Add(this, &MenuCat::OnPreviewSkinChanged);
    Kestrum::Input::changeGenderPressedEvent.Add(this, &MenuCat::OnChangeGender);
}

void MenuCat::OnDestroy()
{
    // The list holds references to the figures, so this one is taken out by comparing with a
    // reference to itself. Grown figures also pass through the removal of the two family handlers,
    // which they did not add or have already dropped.
    std::erase(instances, Engine::Ref<MenuCat>(this));
    FamilyManager::stageUpEvent.Remove(this, &MenuCat::OnStageUp);
    FamilyManager::gotExperienceEvent.Remove(this, &MenuCat::OnGotExperience);
    SceneController::changeActiveSceneEvent.Remove(this, &MenuCat::OnChangeActiveScene);
    SkinManager::previewSkinChangedEvent.Remove(this, &MenuCat::OnPreviewSkinChanged);
    Kestrum::Input::changeGenderPressedEvent.Remove(this, &MenuCat::OnChangeGender);
}

void MenuCat::PlayIdle()
{
    const Engine::Ref<Engine::Animator> animator = CurrentAnimator();
    if (!animator)
        return;
    // The pose number is set before Play, so the idle starts in the right pose, and the random
    // offset keeps figures from moving in unison.
    animator->SetFloat("IdleType", animationNumber);
    animator->Play("Idle", 0, IdlePhase());
}

void MenuCat::SetPreviewSkin(int skinIndex)
{
    const std::vector<SkinManager::Skin>& skins = SkinManager::Instance()->Skins();
    // An index outside the list leaves the figure in the skin it wears; with 5 skins, 0 to 4 are
    // accepted.
    if (skinIndex < 0 || skinIndex >= static_cast<int>(skins.size()))
        return;
    const SkinManager::Skin& skin = skins[static_cast<std::size_t>(skinIndex)];
    const bool female = gender == FamilyManager::GenderType::Female;
    const Engine::Ref<Engine::SkinnedRenderer> renderer = isOldCat ? CatRenderer() : KittenRenderer();
    if (!renderer)
        return;
    // Mesh and material are loaded separately, and one that fails to load leaves the present one
    // in place.
    if (Engine::MeshRef mesh = CatSkinner::LoadMesh(isOldCat ? skin.catMesh : skin.kittenMesh))
        renderer->SetMesh(mesh);
    const std::string& material = isOldCat ? (female ? skin.catFemaleMaterial : skin.catMaleMaterial)
                                           : (female ? skin.kittenFemaleMaterial : skin.kittenMaleMaterial);
    if (Engine::MaterialRef loaded = CatSkinner::LoadMaterial(material))
        renderer->SetMaterial(loaded);
}

void MenuCat::OnChangeActiveScene(SceneController::SceneType scene)
{
    // Other scenes need nothing; on each return to the menu the idle restarts, which also applies
    // an animationNumber changed in the meantime.
    if (scene == SceneController::SceneType::Menu)
        PlayIdle();
}

void MenuCat::OnPreviewSkinChanged() { SetPreviewSkin(SkinManager::Instance()->PreviewSkinIndex()); }

void MenuCat::OnChangeGender()
{
    // Children keep the gender of their record; only the player's cat and the spouse follow the
    // player's choice.
    if (!isPlayerCat && !isSpouseCat)
        return;
    const FamilyManager::GenderType player = PlayerManager::Instance()->gender;
    const FamilyManager::GenderType other = player == FamilyManager::GenderType::Female
        ? FamilyManager::GenderType::Male
        : FamilyManager::GenderType::Female;
    // The couple is kept opposite: if the player is now Female, the player's figure becomes Female
    // and the spouse Male. The value is stored before the index check, so a later SetPreviewSkin
    // uses it even when no material is changed here.
    gender = isPlayerCat ? player : other;
    const std::vector<SkinManager::Skin>& skins = SkinManager::Instance()->Skins();
    const int index = SkinManager::Instance()->PreviewSkinIndex();
    if (index < 0 || index >= static_cast<int>(skins.size()))
        return;
    const SkinManager::Skin& skin = skins[static_cast<std::size_t>(index)];
    // The spawner creates both the player's cat and the spouse as grown cats, so the grown
    // renderer is enough, and only the material depends on gender.
    const Engine::Ref<Engine::SkinnedRenderer> renderer = CatRenderer();
    const bool female = gender == FamilyManager::GenderType::Female;
    if (Engine::MaterialRef material = CatSkinner::LoadMaterial(female ? skin.catFemaleMaterial : skin.catMaleMaterial);
        material && renderer)
        renderer->SetMaterial(material);
}

void MenuCat::OnStageUp(FamilyManager::FamilyMemberData& member)
{
    // The event is raised for any member, so the record is matched by address. Earlier stages keep
    // the kitten model; the swap happens once the role reads ThirdStageChild.
    if (&member != familyMemberData.get() || member.role != FamilyManager::FamilyMemberRole::ThirdStageChild)
        return;
    isOldCat = true;
    catModel->SetActive(true);
    // This multiplies the model's present scale, so it must run once per figure; dropping the
    // stage handler below ensures that.
    catModel->Transform().SetLocalScale(catModel->Transform().LocalScale() * member.CurScalePart());
    kittenModel->SetActive(false);
    // With isOldCat now true this dresses the grown model, which has not worn the kitten's skin.
    SetPreviewSkin(SkinManager::Instance()->CurrentSkinIndex());
    FamilyManager::stageUpEvent.Remove(this, &MenuCat::OnStageUp);
    FamilyManager::gotExperienceEvent.Remove(this, &MenuCat::OnGotExperience);
    PlayIdle();
}

void MenuCat::OnGotExperience(FamilyManager::FamilyMemberData& member, float, float)
{
    // Scaling starts from the stored base, not the present scale, so gains do not compound: with a
    // base of 1, parts of 0.5 and then 0.6 give 0.5 and then 0.6, not 0.3.
    if (&member == familyMemberData.get())
        kittenModel->Transform().SetLocalScale(startModelScale * member.CurScalePart());
}
