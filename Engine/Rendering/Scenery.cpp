/*
 * Merges the copies listed in a baked scenery file into larger world-space meshes and picks, at
 * each Submit, which of them to draw. Load sorts the kinds' parts into looks, then walks the grid
 * and stores pieces (one per cell and look) and blocks (one per two by two cells and look) that at
 * first hold only lists of placed meshes. Submit compares ground distances from the eye with those
 * rectangles and draws either a block's far mesh or its pieces one by one. Merged::Get gathers the
 * vertices when a mesh is first selected, so the cost of merging falls in Submit.
 */
#include "Engine/Rendering/Scenery.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <tuple>

#include "Engine/Core/Log.h"
#include "Engine/Rendering/ModelLibrary.h"
#include "Engine/Rendering/Renderer.h"
#include "Engine/Scene/AssetFolder.h"

namespace Engine {

// The counts are given no setter, so path is the one property here that can be written.
void Scenery::Describe(TypeBuilder<Scenery>& type)
{
    type.Property("path", &Scenery::Path, &Scenery::SetPath);
    type.Property("instanceCount", &Scenery::InstanceCount, nullptr);
    type.Property("pieceCount", &Scenery::PieceCount, nullptr);
    type.Property("drawCount", &Scenery::DrawCount, nullptr);
    type.Property("triangleCount", &Scenery::TriangleCount, nullptr);
}

// Setting the same path again reads the file again, since it is not compared with the old one.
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

namespace {

/// Materials that draw alike, so their meshes can be merged under one of them.
bool SameLook(const Material& a, const Material& b)
{
    // A merged mesh is drawn with a single material, so one differing value must keep two parts
    // apart; a new material field that affects drawing has to be compared here too. The
    // four-iterator std::equal also fails when the numbers of vectors differ, and it depends on
    // their order.
    return a.shading == b.shading && a.color == b.color && a.texture == b.texture && a.textureOffset == b.textureOffset
        && a.textureScale == b.textureScale && a.depthWrite == b.depthWrite && a.castShadows == b.castShadows
        && a.receiveShadows == b.receiveShadows && a.doubleSided == b.doubleSided && a.BlendMode() == b.BlendMode()
        && a.RenderQueue() == b.RenderQueue() && a.Switches() == b.Switches()
        && std::equal(a.Vectors().begin(), a.Vectors().end(), b.Vectors().begin(), b.Vectors().end(),
            [](const auto& x, const auto& y) {
                return x.first == y.first && x.second.x == y.second.x && x.second.y == y.second.y
                    && x.second.z == y.second.z && x.second.w == y.second.w;
            });
}

/// Vertices and triangles gathered for one merged mesh.
struct Gathered {
    std::vector<Vector3> positions;
    std::vector<Vector3> normals;
    std::vector<Vector2> uvs;
    std::vector<Color> colors;
    std::vector<std::uint32_t> triangles;

    // Appends a mesh moved by place. The four vertex lists stay the same length: normals, uvs or
    // colours that the mesh lacks are filled with up, zero and white, so that later meshes'
    // attributes still line up with their positions.
    void Add(const Mesh& mesh, const Matrix4x4& place)
    {
        // Taken before any position is added, as it shifts the mesh's indices past the vertices
        // already gathered: after a first mesh of 24 vertices, index 0 of the second becomes 24.
        const auto base = static_cast<std::uint32_t>(positions.size());
        const std::size_t count = mesh.Positions().size();
        for (const Vector3& p : mesh.Positions())
            positions.push_back(place.MultiplyPoint3x4(p));
        // Normalising takes out the copy's scale, which MultiplyVector would otherwise leave in
        // the normal's length.
        for (std::size_t i = 0; i < count; ++i)
            normals.push_back(
                i < mesh.Normals().size() ? place.MultiplyVector(mesh.Normals()[i]).Normalized() : Vector3::Up());
        for (std::size_t i = 0; i < count; ++i)
            uvs.push_back(i < mesh.Uvs().size() ? mesh.Uvs()[i] : Vector2());
        for (std::size_t i = 0; i < count; ++i)
            colors.push_back(i < mesh.Colors().size() ? mesh.Colors()[i] : Color::White());
        for (std::uint32_t index : mesh.Triangles())
            triangles.push_back(base + index);
    }

    MeshRef Build() const
    {
        // Null stands for nothing to draw; Submit tests for it before using the mesh.
        if (triangles.empty())
            return nullptr;
        auto mesh = Mesh::Create("scenery cell");
        mesh->SetPositions(positions);
        mesh->SetNormals(normals);
        mesh->SetUvs(uvs);
        mesh->SetColors(colors);
        mesh->SetTriangles(triangles);
        return mesh;
    }
};

} // namespace

const MeshRef& Scenery::Merged::Get()
{
    if (!made) {
        Gathered gathered;
        for (const Placed& copy : copies)
            gathered.Add(*copy.mesh, copy.place);
        mesh = gathered.Build();
        // Lets go of the source mesh references, which are not needed again. Setting made even for
        // a null result keeps an empty merge from being tried at each call.
        copies = {};
        made = true;
    }
    return mesh;
}

// Works in two stages: first every kind is resolved into parts and looks, then the cells are
// walked. The order matters because lookHasFar is complete only after the last kind, and it
// decides whether a cell keeps a far list.
void Scenery::Load()
{
    // The old scenery goes first, so an empty path or a file that fails to read leaves nothing to
    // draw.
    pieces.clear();
    blocks.clear();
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
        // Each kind's parts with their place in the model, looked up once, and the look each part
        // is merged under.
        struct Part {
            MeshRef mesh;
            MeshRef far;
            Matrix4x4 node;
            Matrix4x4 farNode;
            std::size_t look = 0;
        };
        std::vector<MaterialRef> looks;
        std::vector<float> lookDistances;
        std::vector<bool> lookHasFar; ///< Some kind of the look has a far model.
        // Flattens a model into one entry per mesh part of each node, with the node's matrix to
        // model space. Nodes without a mesh have a negative index and are skipped; a mesh used by
        // two nodes is listed twice.
        auto partsOf = [](const ModelData& model) {
            std::vector<std::tuple<MeshRef, MaterialRef, Matrix4x4>> found;
            for (std::size_t n = 0; n < model.nodes.size(); ++n) {
                const int mesh = model.nodes[n].mesh;
                if (mesh < 0)
                    continue;
                for (const auto& part : model.meshes[static_cast<std::size_t>(mesh)].parts)
                    found.emplace_back(part.mesh, part.material, model.NodeToModel(static_cast<int>(n)));
            }
            return found;
        };
        std::vector<std::vector<Part>> parts(data.kinds.size());
        for (std::size_t k = 0; k < data.kinds.size(); ++k) {
            const std::string& name = data.kinds[k].model;
            const auto near = partsOf(*ModelLibrary::Get(name));
            std::vector<std::tuple<MeshRef, MaterialRef, Matrix4x4>> far;
            if (name.ends_with(".glb")) {
                // Swaps the four characters of the extension: "Oak.glb" gives "Oak.Far.glb". The
                // file is looked for first, so a far model is optional.
                const std::string farName = name.substr(0, name.size() - 4) + ".Far.glb";
                if (std::filesystem::exists(std::filesystem::path(ModelLibrary::Root()) / farName))
                    far = partsOf(*ModelLibrary::Get(farName));
            }
            for (std::size_t i = 0; i < near.size(); ++i) {
                const auto& [mesh, material, node] = near[i];
                if (!mesh || !material)
                    continue;
                // Until a far part is found, the near mesh serves as its own far model.
                Part part {mesh, mesh, node, node, 0};
                // Near and far parts are paired by position in the list, so a far model counts
                // only when it has exactly as many parts, in the same order. Its own materials are
                // ignored; the near part's look is used for both.
                if (far.size() == near.size() && std::get<0>(far[i])) {
                    part.far = std::get<0>(far[i]);
                    part.farNode = std::get<2>(far[i]);
                }
                // Finds a look with the same view distance and an equal material, or adds one. The
                // distance is part of the look because a piece is dropped as a whole: kinds seen
                // to 80 and to 200 units cannot share a mesh. The first material met stands for
                // all that match it.
                std::size_t look = 0;
                while (look < looks.size()
                    && !(lookDistances[look] == data.kinds[k].viewDistance && SameLook(*looks[look], *material)))
                    ++look;
                if (look == looks.size()) {
                    looks.push_back(material);
                    lookDistances.push_back(data.kinds[k].viewDistance);
                    lookHasFar.push_back(false);
                }
                if (part.far != part.mesh)
                    lookHasFar[look] = true;
                part.look = look;
                parts[k].push_back(part);
            }
        }
        bool first = true;
        // The bounds are those of the merged meshes, without making them.
        auto grow = [&](const std::vector<Placed>& copies) {
            for (const Placed& copy : copies)
                for (const Vector3& p : copy.mesh->Positions()) {
                    const Vector3 at = copy.place.MultiplyPoint3x4(p);
                    // The first point replaces the box instead of extending it, so the default box
                    // does not count towards the bounds.
                    if (first)
                        bounds = Bounds(at, Vector3::Zero());
                    else
                        bounds.Encapsulate(at);
                    first = false;
                }
        };
        // Two by two cells make a block; far off, a block's copies are drawn as one mesh.
        for (int bz = 0; bz < data.cellsZ; bz += 2)
            for (int bx = 0; bx < data.cellsX; bx += 2) {
                std::vector<Merged> blockFar(looks.size());
                std::vector<std::vector<std::size_t>> blockPieces(looks.size());
                // Starts at the block's low corner and grows over the cells that exist. With 5
                // cells of 10 units along x, the last block spans 40 to 50, not 40 to 60.
                Vector2 blockMax(bx * data.cellSize, bz * data.cellSize);
                for (int cz = bz; cz < std::min(bz + 2, data.cellsZ); ++cz)
                    for (int cx = bx; cx < std::min(bx + 2, data.cellsX); ++cx) {
                        // Cells are stored row by row along x: with 5 cells in a row, cx 2 and cz
                        // 1 give index 7.
                        const auto& cell = data.cells[static_cast<std::size_t>(cz) * data.cellsX + cx];
                        const Vector2 low(cx * data.cellSize, cz * data.cellSize);
                        const Vector2 high = low + Vector2(data.cellSize, data.cellSize);
                        blockMax = Vector2(std::fmax(blockMax.x, high.x), std::fmax(blockMax.y, high.y));
                        std::vector<Merged> near(looks.size()), far(looks.size());
                        std::vector<bool> hasTriangles(looks.size(), false);
                        for (const SceneryData::Instance& copy : cell) {
                            const Matrix4x4 place = Matrix4x4::TRS(
                                copy.position, Quaternion::Euler(0, copy.yaw, 0), Vector3::One() * copy.scale);
                            for (const Part& part : parts[copy.kind]) {
                                // The node's matrix applies first, then the copy's scale, yaw and
                                // position.
                                near[part.look].copies.push_back({part.mesh, place * part.node});
                                if (!part.mesh->Triangles().empty())
                                    hasTriangles[part.look] = true;
                                // Once one kind of the look has a far model, the far list takes
                                // all the look's parts, those without one as their near mesh.
                                // Otherwise they would vanish when the cell switches to its far
                                // mesh.
                                if (lookHasFar[part.look])
                                    far[part.look].copies.push_back({part.far, place * part.farNode});
                                blockFar[part.look].copies.push_back({part.far, place * part.farNode});
                            }
                        }
                        for (std::size_t look = 0; look < looks.size(); ++look) {
                            if (!hasTriangles[look])
                                continue;
                            // The bounds must grow before the next statement moves the copies out
                            // of near.
                            grow(near[look].copies);
                            Piece piece {std::move(near[look]), std::move(far[look]), looks[look], low, high,
                                lookDistances[look]};
                            // Marks the empty far list as already made, so Get returns null and
                            // Submit keeps to the near mesh.
                            if (!lookHasFar[look])
                                piece.far.made = true;
                            // An index rather than a pointer, because pieces may reallocate as it
                            // grows.
                            blockPieces[look].push_back(pieces.size());
                            pieces.push_back(std::move(piece));
                        }
                        instanceCount += static_cast<int>(cell.size());
                    }
                for (std::size_t look = 0; look < looks.size(); ++look)
                    if (!blockPieces[look].empty())
                        blocks.push_back(
                            {std::move(blockFar[look]), looks[look], Vector2(bx * data.cellSize, bz * data.cellSize),
                                blockMax, lookDistances[look], std::move(blockPieces[look])});
            }
    } catch (const std::exception& failure) {
        // A failure can come halfway through the grid, so the pieces and blocks already added are
        // dropped rather than shown as partial scenery.
        Log::Error("Scenery: {}", failure.what());
        pieces.clear();
        blocks.clear();
        instanceCount = 0;
    }
}

// Reads the renderer's camera, so it belongs after BeginFrame. The counts start again at each call
// and include just the meshes that Draw reports as seen.
void Scenery::Submit(Renderer& renderer)
{
    const Vector3 eye = renderer.Camera().position;
    drawCount = triangleCount = 0;
    // Squared distance on the ground from the eye to the nearest point of a rectangle.
    auto away = [&](Vector2 low, Vector2 high) {
        // Inside the rectangle's span both differences are zero or less, so the axis adds nothing.
        // For a rectangle from 0 to 50 on both axes, an eye at x -30, z 90 gives 30 and 40, so
        // 2500, the square of 50. The rectangles' y is the world's z.
        const float dx = std::fmax(std::fmax(low.x - eye.x, eye.x - high.x), 0.0f);
        const float dz = std::fmax(std::fmax(low.y - eye.z, eye.z - high.y), 0.0f);
        return dx * dx + dz * dz;
    };
    auto draw = [&](const MeshRef& mesh, const MaterialRef& material) {
        // The merged vertices are already in world space, hence the identity matrix.
        if (mesh && renderer.Draw(mesh, material, Matrix4x4::Identity())) {
            ++drawCount;
            triangleCount += static_cast<int>(mesh->TriangleCount());
        }
    };
    for (Block& block : blocks) {
        // The block's rectangle encloses its cells, so none of them is nearer than this. Both
        // tests below can therefore settle the whole block without looking at its pieces.
        const float distance = away(block.cellMin, block.cellMax);
        if (distance > block.viewDistance * block.viewDistance)
            continue;
        if (distance > farDistance * farDistance) {
            draw(block.far.Get(), block.material);
            continue;
        }
        for (std::size_t index : block.pieces) {
            Piece& piece = pieces[index];
            const float near = away(piece.cellMin, piece.cellMax);
            if (near > piece.viewDistance * piece.viewDistance)
                continue;
            // Cells of a near block may still differ: with cells of 64 units and the eye 100 units
            // to one side, the first column is at 100 and stays near, while the second is at 164
            // and goes far. The distance is tested first so that the far mesh is not built before
            // it is needed.
            const bool useFar = near > farDistance * farDistance && piece.far.Get();
            draw(useFar ? piece.far.Get() : piece.mesh.Get(), piece.material);
        }
    }
}

} // namespace Engine
