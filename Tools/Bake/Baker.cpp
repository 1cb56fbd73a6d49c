/*
 * Turns the recipes under the assets folder into a list of jobs and runs the stale ones on several
 * threads. Planning chooses a planner by each recipe's kind, and the planners append jobs whose
 * closures carry what they need to run later. A run plans first, then lets workers draw jobs from
 * a shared counter, skipping those whose outputs are current by file time. Recipe and job failures
 * are collected as text, so one bad recipe or job does not stop the others.
 */
#include "Tools/Bake/Baker.h"

#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <memory>
#include <mutex>
#include <thread>

#include "Tools/Bake/Animator.h"
#include "Tools/Bake/ContactSheet.h"
#include "Tools/Bake/CreatureModel.h"
#include "Tools/Bake/GlbWriter.h"
#include "Tools/Bake/SoundJobs.h"

namespace Bake {

namespace fs = std::filesystem;

namespace {

constexpr int sheetCell = 320;
constexpr int stripCell = 200;
constexpr int stripFrames = 8;

// A folder that does not exist gives an empty list rather than an exception, so an asset tree may
// lack it.
std::vector<fs::path> RecipeFiles(const fs::path& root)
{
    std::vector<fs::path> files;
    if (!fs::exists(root))
        return files;
    for (const auto& entry : fs::recursive_directory_iterator(root))
        if (entry.is_regular_file() && entry.path().string().ends_with(".recipe.json"))
            files.push_back(entry.path());
    std::sort(files.begin(), files.end()); // directory order differs between machines
    return files;
}

} // namespace

// When the recorded hash matches, the stamp is left untouched and keeps its old write time, which
// is what UpToDate compares. A program that cannot be read is returned itself.
fs::path ProgramStamp(const fs::path& program)
{
    std::ifstream in(program, std::ios::binary);
    if (!in)
        return program;
    // 64-bit FNV-1a: each byte is xored in before the multiplication, which wraps as unsigned
    // arithmetic does.
    std::uint64_t hash = 0xcbf29ce484222325ull;
    char buffer[1 << 16];
    while (in) {
        // The last read usually falls short and fails the stream, yet gcount still gives the bytes
        // it got. A program of 100000 bytes is hashed as 65536 and then 34464.
        in.read(buffer, sizeof buffer);
        for (std::streamsize i = 0; i < in.gcount(); ++i)
            hash = (hash ^ static_cast<unsigned char>(buffer[i])) * 0x100000001b3ull;
    }
    const std::string content = fmt::format("{:016x}\n", hash);
    fs::path stamp = program;
    stamp += ".stamp";
    std::ifstream old(stamp, std::ios::binary);
    if (old && std::string(std::istreambuf_iterator<char>(old), {}) == content)
        return stamp;
    old.close();
    std::ofstream out(stamp, std::ios::binary | std::ios::trunc);
    out << content;
    out.close();
    // Tested after close, because buffered text may only fail to reach the disk at that point.
    return out ? stamp : program;
}

Baker::Baker(fs::path assets_, fs::path output_, fs::path tool_)
    : assets(std::move(assets_))
    , output(std::move(output_))
    , tool(std::move(tool_))
{
}

// Compares the newest input with every output. With inputs from 10:00 and 10:05, an output from
// 10:05 is current, but one from 10:04 makes the job run. A file whose time cannot be read, such
// as a missing one, also makes it run, so a lost input shows up as the job's own error.
bool Baker::UpToDate(const BakeJob& job)
{
    fs::file_time_type newestInput = fs::file_time_type::min();
    for (const auto& input : job.inputs) {
        std::error_code error;
        const auto time = fs::last_write_time(input, error);
        if (error)
            return false;
        newestInput = std::max(newestInput, time);
    }
    for (const auto& out : job.outputs) {
        std::error_code error;
        const auto time = fs::last_write_time(out, error);
        if (error || time < newestInput)
            return false;
    }
    return true;
}

// Plans one job per age and coat, or one per age when the coats are materials of a single file,
// plus a clip sheet per age if animated. Two ages and three coats, animated, give 6 + 2 jobs, or 2
// + 2 with coat materials.
void Baker::PlanCreature(const fs::path& file, std::vector<BakeJob>& jobs) const
{
    // The jobs run after this method has returned and on other threads. Each closure shares
    // ownership of the recipe, and since it is const they can read it together without a lock.
    auto recipe = std::make_shared<const CreatureRecipe>(CreatureRecipe::Read(Recipe::Load(file)));
    // Read every clip now, so a fault in the motion is reported while planning.
    if (recipe->animated)
        Animator(*recipe, CreatureModel::AgeSkeleton(*recipe, recipe->ages.front())).Clips();
    const fs::path models = output / "Models" / recipe->name;
    const fs::path sheets = output / "Sheets" / recipe->name;
    // With the tool among the inputs, a newer tool makes every job planned here stale.
    std::vector<fs::path> inputs {file};
    if (!tool.empty())
        inputs.push_back(tool);
    for (size_t a = 0; a < recipe->ages.size(); ++a) {
        if (recipe->coatMaterials)
            PlanCoatMaterials(recipe, a, inputs, jobs);
        for (size_t c = 0; c < recipe->coats.size() && !recipe->coatMaterials; ++c) {
            const std::string& age = recipe->ages[a].name;
            // An age without a name adds no suffix, so the name ends at the coat.
            const std::string name = recipe->name + "." + recipe->coats[c].name + (age.empty() ? "" : "." + age);
            const fs::path glb = models / (name + ".glb");
            const fs::path sheet = sheets / (name + ".png");
            jobs.push_back(
                {name, inputs, {glb, sheet}, [recipe, a, c, glb, sheet] {
                     const Model model = CreatureModel::Build(*recipe, recipe->coats[c], recipe->ages[a]);
                     // Animator keeps references to the recipe and the skeleton, so model has to
                     // outlive it; the clips come back by value and can be used afterwards.
                     const std::vector<Clip> clips
                         = recipe->animated ? Animator(*recipe, model.skeleton).Clips() : std::vector<Clip> {};
                     WriteFile(glb, GlbWriter::Write(model, clips));
                     const auto stand = std::find_if(
                         clips.begin(), clips.end(), [](const Clip& clip) { return clip.name == "Stand"; });
                     // A still model, or one without a Stand clip, is drawn in its rest pose.
                     const Pose pose = stand != clips.end() ? stand->frames.front() : model.skeleton.RestPose();
                     std::vector<Image> rows {ContactSheet::Views(model, pose, sheetCell)};
                     if (model.femaleTexture.width > 0) {
                         // The female below the male, so the two can be told apart at a glance.
                         Model female = model;
                         female.texture = model.femaleTexture;
                         rows.push_back(ContactSheet::Views(female, pose, sheetCell));
                     }
                     WriteFile(sheet, ContactSheet::Stack(rows).EncodePng());
                 }});
        }
        if (!recipe->animated)
            continue;
        const std::string name = recipe->name + "." + recipe->ages[a].name + ".Clips";
        const fs::path sheet = sheets / (name + ".png");
        // Kept apart from the model jobs because one sheet serves all coats of an age: the strips
        // show motion, so the first coat is enough.
        jobs.push_back({name, inputs, {sheet}, [recipe, a, sheet] {
                            const Model model = CreatureModel::Build(*recipe, recipe->coats.front(), recipe->ages[a]);
                            std::vector<Image> rows;
                            for (const Clip& clip : Animator(*recipe, model.skeleton).Clips())
                                rows.push_back(ContactSheet::Strip(model, clip, stripFrames, stripCell));
                            WriteFile(sheet, ContactSheet::Stack(rows).EncodePng());
                        }});
    }
}

void Baker::PlanCoatMaterials(const std::shared_ptr<const CreatureRecipe>& recipe, size_t a,
    const std::vector<fs::path>& inputs, std::vector<BakeJob>& jobs) const
{
    // One file holds the mesh once and a material per coat; each coat still gets its own sheet.
    const std::string name = recipe->name + "." + recipe->ages[a].name;
    const fs::path glb = output / "Models" / recipe->name / (name + ".glb");
    // The order is relied on when the job runs: the model file is at 0 and the sheet of coat c at
    // c + 1, so the second coat's sheet is outputs[2].
    std::vector<fs::path> outputs {glb};
    for (const Coat& coat : recipe->coats)
        outputs.push_back(
            output / "Sheets" / recipe->name / (recipe->name + "." + coat.name + "." + recipe->ages[a].name + ".png"));
    jobs.push_back({name, inputs, outputs, [recipe, a, outputs] {
                        std::vector<Model> models;
                        models.reserve(recipe->coats.size());
                        for (const Coat& coat : recipe->coats)
                            models.push_back(CreatureModel::Build(*recipe, coat, recipe->ages[a]));
                        // Pointers into models are taken only once it is complete, as a push_back
                        // that reallocates would leave them dangling.
                        std::vector<const Model*> coats;
                        coats.reserve(models.size());
                        for (const Model& model : models)
                            coats.push_back(&model);
                        // The clips are made from the first coat's skeleton and written once for
                        // the whole file, so the recipe needs at least one coat.
                        const std::vector<Clip> clips = Animator(*recipe, models.front().skeleton).Clips();
                        WriteFile(outputs[0], GlbWriter::Write(models.front(), clips, coats));
                        for (size_t c = 0; c < models.size(); ++c)
                            WriteFile(outputs[c + 1],
                                ContactSheet::Views(models[c], models[c].skeleton.RestPose(), sheetCell).EncodePng());
                    }});
}

std::vector<BakeJob> Baker::Plan(std::vector<std::string>& errors) const
{
    std::vector<BakeJob> jobs;
    std::vector<fs::path> files = RecipeFiles(assets / "Models");
    for (const fs::path& file : RecipeFiles(assets / "Sprites"))
        files.push_back(file);
    for (const fs::path& file : files) {
        // The try sits inside the loop so that a faulty recipe costs only its own jobs and the
        // remaining files are still planned.
        try {
            const Recipe recipe = Recipe::Load(file);
            const std::string kind = recipe.Root()["kind"].String();
            if (kind == "creature" || kind == "thing")
                PlanCreature(file, jobs);
            else if (kind == "props")
                PlanProps(file, jobs);
            else if (kind == "map")
                PlanMap(recipe, file, jobs);
            else if (kind == "icons")
                PlanIcons(recipe, file, jobs);
            else
                recipe.Root()["kind"].Fail("unknown kind \"" + kind + "\"");
        } catch (const std::exception& error) {
            errors.push_back(error.what());
        }
    }
    SoundJobs::PlanSounds(assets, output, tool, jobs, errors);
    SoundJobs::PlanMusic(assets, output, tool, jobs, errors);
    return jobs;
}

BakeResult Baker::Run(int threads, bool force) const
{
    BakeResult result;
    const std::vector<BakeJob> jobs = Plan(result.errors);
    std::vector<std::string> jobErrors(jobs.size());
    // char rather than bool: vector<bool> packs its flags into shared words, and threads setting
    // neighbouring flags would race. Here and in jobErrors each worker writes only to the slot of
    // the job it drew, so no lock is needed.
    std::vector<char> ran(jobs.size(), 0);
    std::atomic<size_t> next {0};
    auto worker = [&] {
        // The atomic increment hands each index to exactly one worker. A worker stops once it
        // draws an index past the end, so long jobs do not hold up the others.
        for (size_t i = next++; i < jobs.size(); i = next++) {
            if (!force && UpToDate(jobs[i]))
                continue;
            // Set before the job runs, so a job that fails counts as baked, not skipped.
            ran[i] = 1;
            // An exception leaving a thread's function would end the whole program, so it is
            // turned into text here.
            try {
                jobs[i].run();
            } catch (const std::exception& error) {
                jobErrors[i] = jobs[i].label + ": " + error.what();
            }
        }
    };
    std::vector<std::thread> pool;
    // Counts from 1 because the calling thread works too: 4 threads start 3 more, while 0 or less
    // leaves the caller to do everything.
    for (int t = 1; t < std::max(1, threads); ++t)
        pool.emplace_back(worker);
    worker();
    for (auto& thread : pool)
        thread.join();
    // Read only after every thread has joined. Going by index keeps the errors in job order,
    // whichever job finished first.
    for (size_t i = 0; i < jobs.size(); ++i) {
        if (!jobErrors[i].empty())
            result.errors.push_back(jobErrors[i]);
        (ran[i] ? result.baked : result.skipped) += 1;
    }
    return result;
}

} // namespace Bake
