/*
 * Draws boxes, meshes, rays and spheres at scene objects, and keeps a frame rate text. The four
 * shape components work in the late frame: each asks Pass() for the debug pass, leaves at once
 * when there is none, and sets the pass's colour before it draws. That colour is shared and is not
 * put back, so a new shape must set its own. The frame rate component needs no pass and gathers
 * its figure frame by frame.
 */
#include "Game/Kestrum/Debug/Gizmos/DebugGizmos.h"

#include <cmath>
#include <stdexcept>

#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Rendering/DebugDraw.h"
#include "Engine/Rendering/ModelLibrary.h"
#include "Engine/Scene/Object.h"
#include "Engine/Scene/Transform.h"

namespace {

/// The frame's debug pass while it is switched on, or none.
Engine::DebugDraw* Pass() { return Engine::DebugDraw::Enabled() ? Engine::DebugDraw::Current() : nullptr; }

} // namespace

void DG_Box::Describe(Engine::TypeBuilder<DG_Box>& type)
{
    type.Field("isEnabled", &DG_Box::isEnabled);
    type.Field("color", &DG_Box::color);
    type.Field("isWire", &DG_Box::isWire);
}

void DG_Box::OnLateFrame()
{
    Engine::DebugDraw* pass = Pass();
    if (!pass || !isEnabled)
        return;
    const Engine::Matrix4x4 own
        = Engine::Matrix4x4::TRS(Transform().Position(), Transform().Rotation(), Transform().LocalScale());
    const Engine::Matrix4x4 remembered = pass->GetMatrix();
    // The object's pose applies first, then whatever matrix the pass already had. The old matrix
    // is put back after drawing, or later shapes in the pass would be moved by this one.
    pass->SetMatrix(remembered * own);
    pass->SetColor(color);
    if (isWire)
        pass->WireCube({}, Engine::Vector3::One());
    else
        pass->Cube({}, Engine::Vector3::One());
    pass->SetMatrix(remembered);
}

void DG_Mesh::Describe(Engine::TypeBuilder<DG_Mesh>& type)
{
    type.Field("color", &DG_Mesh::color);
    type.Property("mesh", &DG_Mesh::MeshPath, &DG_Mesh::SetMeshPath);
    type.Field("isWire", &DG_Mesh::isWire);
    type.Field("isOpaque", &DG_Mesh::isOpaque);
    type.Field("scale", &DG_Mesh::scale);
}

// Everything that can throw works on locals, so a failed load leaves the old mesh and the old path
// in place together. Meshes without parts are skipped, and an empty path clears both members.
void DG_Mesh::SetMeshPath(std::string path)
{
    Engine::MeshRef found;
    if (!path.empty()) {
        const std::shared_ptr<const Engine::ModelData> model = Engine::ModelLibrary::Get(path);
        for (const Engine::ModelData::ModelMesh& modelMesh : model->meshes)
            if (!modelMesh.parts.empty()) {
                found = modelMesh.parts.front().mesh;
                break;
            }
        if (!found)
            throw std::runtime_error("the model " + path + " has no mesh");
    }
    mesh = std::move(found);
    meshPath = std::move(path);
}

void DG_Mesh::OnLateFrame()
{
    Engine::DebugDraw* pass = Pass();
    if (!pass || !mesh)
        return;
    const Engine::Vector3 size(scale, scale, scale);
    // Written on every drawn frame, so a scale given to the object elsewhere does not last while
    // this component draws.
    Transform().SetLocalScale(size);
    pass->SetColor(color);
    if (isOpaque)
        pass->DrawMesh(mesh, Transform().Position(), Transform().Rotation(), size);
    if (isWire) {
        // The triangles' edges, each drawn once per triangle that has it.
        const Engine::Matrix4x4 place = Engine::Matrix4x4::TRS(Transform().Position(), Transform().Rotation(), size);
        const std::vector<Engine::Vector3>& points = mesh->Positions();
        const std::vector<std::uint32_t>& corners = mesh->Triangles();
        // A line mesh is skipped, and the i + 2 test keeps an incomplete last triple from being
        // read. Corners 4, 7, 9 give the edges 4-7, 7-9 and, through the % 3, 9-4.
        for (std::size_t i = 0; !mesh->IsLines() && i + 2 < corners.size(); i += 3)
            for (std::size_t k = 0; k < 3; ++k)
                pass->Line(place.MultiplyPoint3x4(points[corners[i + k]]),
                    place.MultiplyPoint3x4(points[corners[i + (k + 1) % 3]]));
    }
}

void DG_Raycast::Describe(Engine::TypeBuilder<DG_Raycast>& type)
{
    type.Field("color", &DG_Raycast::color);
    type.Field("hitMask", &DG_Raycast::hitMask);
    type.Field("maxDistance", &DG_Raycast::maxDistance);
    type.Field("logHitDistance", &DG_Raycast::logHitDistance);
}

std::uint32_t DG_Raycast::MaskOf(const std::vector<std::string>& names)
{
    std::uint32_t mask = 0;
    // Repeated names fold into one bit. Layers 3 and 5 give 8 | 32 = 40, and an empty list gives
    // 0.
    for (const std::string& name : names)
        mask |= 1u << (static_cast<unsigned>(Engine::Physics::NameToLayer(name)) & 31u);
    return mask;
}

void DG_Raycast::OnLateFrame()
{
    Engine::DebugDraw* pass = Pass();
    if (!pass)
        return;
    const Engine::Vector3 from = Transform().Position(), forward = Transform().Forward();
    Engine::RaycastHit hit;
    const bool met
        = Engine::Physics::Raycast(from, forward, hit, maxDistance, MaskOf(hitMask), Engine::QueryTriggers::Ignore);
    pass->SetColor(color);
    if (met) {
        pass->Line(from, hit.point);
        if (logHitDistance)
            Engine::Log::Info("{0} raycast hit distance = {1}", Object().Name(), hit.distance);
    } else {
        pass->Line(from, from + forward * maxDistance);
    }
}

void DG_Sphere::Describe(Engine::TypeBuilder<DG_Sphere>& type)
{
    type.Field("color", &DG_Sphere::color);
    type.Field("radius", &DG_Sphere::radius);
    type.Property("Radius", &DG_Sphere::Radius, nullptr);
    type.Field("isWire", &DG_Sphere::isWire);
}

void DG_Sphere::OnLateFrame()
{
    Engine::DebugDraw* pass = Pass();
    if (!pass)
        return;
    pass->SetColor(color);
    if (isWire)
        pass->WireSphere(Transform().Position(), Radius());
    else
        pass->Sphere(Transform().Position(), Radius());
}

void DG_FPS::Describe(Engine::TypeBuilder<DG_FPS>& type) { type.Field("debug", &DG_FPS::debug); }

void DG_FPS::OnBegin()
{
    if (!debug) {
        Object().SetActive(false);
        return;
    }
    fps_text = GetComponentInChildren<Engine::Text>(true);
}

void DG_FPS::OnFrame()
{
    const float frame = Engine::Time::Delta();
    // A frame with no elapsed time is skipped: before any other frame deltaTime is still 0, and
    // the division below would be by zero.
    if (frame == 0)
        return;
    // Moves the average a tenth of the way to the new frame time: 0.020 with a frame of 0.030
    // becomes 0.021.
    deltaTime += (frame - deltaTime) * 0.1f;
    cooldown -= frame;
    if (cooldown > 0)
        return;
    fps = 1 / deltaTime;
    // Two decimals, halves to even, in the plain number form; an object without a text shows nothing.
    if (debug && fps_text)
        fps_text->SetText(Engine::Format("{}", std::nearbyint(static_cast<double>(fps) * 100) / 100));
    // Set afresh rather than added to, so the overshoot of the last wait is dropped.
    cooldown = 1;
}
