#include "Engine/Rendering/Scenery.h"

#include <cmath>

#include "Engine/Core/Log.h"
#include "Engine/Rendering/ModelLibrary.h"
#include "Engine/Rendering/Renderer.h"
#include "Engine/Scene/AssetFolder.h"

namespace Engine {

void Scenery::Describe(TypeBuilder<Scenery>& type)
{
    type.Property("path", &Scenery::Path, &Scenery::SetPath);
    type.Property("instanceCount", &Scenery::InstanceCount, nullptr);
    type.Property("drawCount", &Scenery::DrawCount, nullptr);
    type.Property("triangleCount", &Scenery::TriangleCount, nullptr);
}

void Scenery::SetPath(std::string value)
{
    path = std::move(value);
    // Content sets the path before any callback; the copies are read once, in OnCreate.
    if (started)
        Load();
}

void Scenery::OnCreate()
{
    started = true;
    Load();
}

int Scenery::InstanceCount() const { return instanceCount; }

void Scenery::Load()
{
    batches.clear();
    instanceCount = 0;
    bounds = Bounds();
    if (path.empty())
        return;
    SceneryData data;
    std::string error;
    try {
        if (!SceneryData::Read(AssetFolder::Resolve(path), data, error)) {
            Log::Error("Scenery: {}", error);
            return;
        }
        // Each kind's parts with their place in the model, looked up once.
        struct Part {
            MeshRef mesh;
            MaterialRef material;
            Matrix4x4 node;
        };
        std::vector<std::vector<Part>> parts(data.kinds.size());
        for (std::size_t k = 0; k < data.kinds.size(); ++k) {
            const auto model = ModelLibrary::Get(data.kinds[k].model);
            for (std::size_t n = 0; n < model->nodes.size(); ++n) {
                const int mesh = model->nodes[n].mesh;
                if (mesh < 0)
                    continue;
                for (const auto& part : model->meshes[static_cast<std::size_t>(mesh)].parts) {
                    parts[k].push_back({part.mesh, part.material, model->NodeToModel(static_cast<int>(n))});
                }
            }
        }
        bool first = true;
        for (int cz = 0; cz < data.cellsZ; ++cz)
            for (int cx = 0; cx < data.cellsX; ++cx) {
                const auto& cell = data.cells[static_cast<std::size_t>(cz) * data.cellsX + cx];
                const Vector2 low(cx * data.cellSize, cz * data.cellSize);
                for (std::size_t k = 0; k < data.kinds.size(); ++k)
                    for (const Part& part : parts[k]) {
                        Batch batch {part.mesh, part.material, {}, low, low + Vector2(data.cellSize, data.cellSize),
                            data.kinds[k].viewDistance};
                        for (const SceneryData::Instance& copy : cell) {
                            if (copy.kind != k)
                                continue;
                            const Matrix4x4 place = Matrix4x4::TRS(
                                copy.position, Quaternion::Euler(0, copy.yaw, 0), Vector3::One() * copy.scale);
                            batch.instances.push_back(place * part.node);
                            const Bounds box = part.mesh->LocalBounds();
                            const Vector3 reach = box.extents * copy.scale;
                            const float radius = std::fmax(reach.x, reach.z) + std::fabs(box.center.x) * copy.scale;
                            const Vector3 centre = copy.position + Vector3(0, box.center.y * copy.scale, 0);
                            const Bounds around(centre, Vector3(radius, reach.y, radius) * 2.0f);
                            if (first)
                                bounds = around;
                            else {
                                bounds.Encapsulate(around.Min());
                                bounds.Encapsulate(around.Max());
                            }
                            first = false;
                        }
                        if (!batch.instances.empty())
                            batches.push_back(std::move(batch));
                    }
                instanceCount += static_cast<int>(cell.size());
            }
    } catch (const std::exception& failure) {
        Log::Error("Scenery: {}", failure.what());
        batches.clear();
        instanceCount = 0;
    }
}

void Scenery::Submit(Renderer& renderer)
{
    const Vector3 eye = renderer.Camera().position;
    drawCount = triangleCount = 0;
    for (const Batch& batch : batches) {
        // Distance on the ground from the eye to the nearest point of the cell.
        const float dx = std::fmax(std::fmax(batch.cellMin.x - eye.x, eye.x - batch.cellMax.x), 0.0f);
        const float dz = std::fmax(std::fmax(batch.cellMin.y - eye.z, eye.z - batch.cellMax.y), 0.0f);
        if (dx * dx + dz * dz > batch.viewDistance * batch.viewDistance)
            continue;
        if (renderer.DrawInstanced(batch.mesh, batch.material, batch.instances)) {
            ++drawCount;
            triangleCount += static_cast<int>(batch.mesh->TriangleCount() * batch.instances.size());
        }
    }
}

} // namespace Engine
