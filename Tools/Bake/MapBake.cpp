// The baker's map and scenery kinds: "props" recipes make one model file per scenery model, and a
// "map" recipe makes the ground, its scenery cells and its navigation mesh.
#include <fstream>
#include <memory>

#include "Engine/Navigation/NavMeshBuilder.h"
#include "Tools/Bake/Baker.h"
#include "Tools/Bake/MapBuilder.h"
#include "Tools/Bake/MapPicture.h"
#include "Tools/Bake/PropRecipe.h"

namespace Bake {

namespace fs = std::filesystem;

// Plans one job per model. The recipe is read here, while the meshes are encoded and written when
// a job runs.
void Baker::PlanProps(const fs::path& file, std::vector<BakeJob>& jobs) const
{
    auto models = std::make_shared<const std::vector<PropModel>>(PropRecipe::Read(Recipe::Load(file)));
    std::vector<fs::path> inputs {file};
    if (!tool.empty())
        inputs.push_back(tool);
    for (size_t m = 0; m < models->size(); ++m) {
        const std::string& name = (*models)[m].name;
        const fs::path glb = output / "Models" / "World" / (name + ".glb");
        std::vector<fs::path> outputs {glb};
        // The far file is decided while planning, so the listed outputs and the files the job
        // writes agree.
        const bool far = !(*models)[m].far.vertices.empty();
        const fs::path farGlb = output / "Models" / "World" / (name + ".Far.glb");
        if (far)
            outputs.push_back(farGlb);
        // The shared pointer keeps the models alive after this function returns, and the index
        // picks this job's own.
        jobs.push_back({name, inputs, outputs, [models, m, glb, far, farGlb] {
                            const PropModel& model = (*models)[m];
                            WriteFile(glb, model.mesh.EncodeGlb(model.name.c_str()));
                            if (far)
                                WriteFile(farGlb, model.far.EncodeGlb(model.name.c_str()));
                        }});
    }
}

// Plans a single job for the whole map, since its seven files come from one build and have to
// match each other.
void Baker::PlanMap(const Recipe& recipe, const fs::path& file, std::vector<BakeJob>& jobs) const
{
    const RecipeNode root = recipe.Root();
    const std::string name = root["name"].String();
    // The props name is taken relative to the map recipe's own folder.
    const fs::path propsFile = file.parent_path() / root["props"].String();
    // Read both now, so a fault in either is reported while planning.
    auto props = std::make_shared<const std::vector<PropModel>>(PropRecipe::Read(Recipe::Load(propsFile)));
    // The job holds its own copy of the recipe, so it does not depend on the caller's when it
    // runs.
    auto map = std::make_shared<const Recipe>(recipe);
    std::vector<fs::path> inputs {file, propsFile};
    if (!tool.empty())
        inputs.push_back(tool);
    const fs::path folder = output / "World";
    const fs::path height = folder / (name + ".height"), splat = folder / (name + ".splat.png");
    const fs::path scenery = folder / (name + ".scenery"), nav = folder / (name + ".navmesh");
    const fs::path mud = folder / (name + ".Mud.height"), slopes = folder / (name + ".Slopes.height");
    // The map window's picture of the whole ground.
    const fs::path picture = output / "Sprites" / "Map" / (name + ".png");
    const int pictureSide = root.Has("mapPicture") ? root["mapPicture"].Integer() : 1536;
    // The default of 1536 passes, so this can only fail for a size the recipe gives.
    if (pictureSide < 64 || pictureSide > 4096)
        root["mapPicture"].Fail("expected 64 to 4096 pixels a side");
    jobs.push_back({name, inputs, {height, splat, scenery, nav, picture, mud, slopes},
        [map, props, height, splat, scenery, nav, picture, pictureSide, mud, slopes] {
            // The build and the navigation bake both come before the first write, so a failure in
            // either leaves the earlier files untouched.
            const MapBake bake = MapBuilder::Build(*map, *props);
            std::string error;
            const auto mesh = Engine::NavMeshBuilder::Bake(bake.navGeometry, bake.navSettings, bake.links, &error);
            if (!mesh)
                throw std::runtime_error("navigation mesh: " + error);
            const auto bytes = bake.heights.Encode();
            // The braces build the byte vector WriteFile takes from the encoded range.
            WriteFile(height, {bytes.begin(), bytes.end()});
            WriteFile(splat, bake.splat.EncodePngWithAlpha());
            // Pointers in the pairs keep the two grids from being copied.
            for (const auto& [path, grid] : {std::pair {mud, &bake.mud}, std::pair {slopes, &bake.slopes}}) {
                const auto surface = grid->Encode();
                WriteFile(path, {surface.begin(), surface.end()});
            }
            const auto cells = bake.scenery.Encode();
            WriteFile(scenery, {cells.begin(), cells.end()});
            WriteFile(picture, DrawMapPicture(bake, pictureSide).EncodePng());
            // The mesh saves itself to a path instead of giving bytes, so the steps of WriteFile
            // are repeated here: make the folder, write the temporary name, then rename.
            fs::create_directories(nav.parent_path());
            const fs::path part = nav.string() + ".part";
            // Throwing before the rename leaves an earlier navigation mesh in place.
            if (!mesh->Save(part, &error))
                throw std::runtime_error("navigation mesh: " + error);
            fs::rename(part, nav);
        }});
}

} // namespace Bake
