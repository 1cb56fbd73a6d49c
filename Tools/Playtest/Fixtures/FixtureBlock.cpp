/*
 * Gives a test object a visible body when it is created, by adding a renderer with a box mesh and
 * a fresh material. Size and colour are read once, in OnCreate, so later changes to either do not
 * reach the picture.
 */
#include "Tools/Playtest/Fixtures/FixtureBlock.h"

#include "Engine/Physics/BoxCollider.h"
#include "Engine/Rendering/Material.h"
#include "Engine/Rendering/MeshShapes.h"
#include "Engine/Rendering/StaticRenderer.h"
#include "Engine/Scene/Object.h"

void FixtureBlock::Describe(Engine::TypeBuilder<FixtureBlock>& type) { type.Field("colour", &FixtureBlock::colour); }

void FixtureBlock::OnCreate()
{
    const Engine::Ref<Engine::BoxCollider> box = GetComponent<Engine::BoxCollider>();
    auto renderer = Object().AddComponent<Engine::StaticRenderer>();
    // Without a collider the box is one unit on each side.
    renderer->SetMesh(Engine::MeshShapes::Box(box ? box->Size() : Engine::Vector3::One()));
    auto material = Engine::Material::Create();
    material->color = colour;
    renderer->SetMaterial(material);
}
