/*
 * Builds what an animator test needs: a small glTF file with two clips, a state graph in JSON and
 * two state behaviours that note their calls in one journal. The AnimationFixture constructor
 * writes the file, loads and deletes it, parses the graph and gives both to an animator in a world
 * on a simulated clock. A test then sets parameters, runs Frames and compares Current, Next, the
 * bones and the journal. The journal and deactivateInDeath belong to the process, not to a
 * fixture: the constructor clears the journal but leaves the flag as it is.
 */
#include "AnimationFixture.h"

#include <tiny_gltf.h>

#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <unistd.h>

#include "Engine/Animation/StateBehaviour.h"

namespace {

// Collects a model around a single buffer: Accessor appends numbers to it and returns the index by
// which the skin and the samplers refer to them.
struct GlbWriter {
    tinygltf::Model file;

    GlbWriter()
    {
        // Accessor writes to buffers[0], so the buffer has to exist before the first call.
        file.buffers.emplace_back();
        file.asset.version = "2.0";
    }

    // Gives the floats a view and an accessor of their own. The values must fill whole elements:
    // nine floats as VEC3 give a count of 3.
    int Accessor(const std::vector<float>& values, int type)
    {
        std::vector<unsigned char>& data = file.buffers[0].data;
        tinygltf::BufferView view;
        view.buffer = 0;
        // The view starts where the data ended so far, so the offset is taken before the resize.
        // With nothing but floats in the buffer it stays a multiple of four, as glTF asks of float
        // data.
        view.byteOffset = data.size();
        view.byteLength = values.size() * sizeof(float);
        data.resize(data.size() + view.byteLength);
        std::memcpy(data.data() + view.byteOffset, values.data(), view.byteLength);
        file.bufferViews.push_back(view);
        tinygltf::Accessor accessor;
        accessor.bufferView = static_cast<int>(file.bufferViews.size()) - 1;
        accessor.componentType = TINYGLTF_COMPONENT_TYPE_FLOAT;
        accessor.type = type;
        accessor.count = values.size() / static_cast<std::size_t>(tinygltf::GetNumComponentsInType(type));
        // Scalars are the key times of a channel. glTF requires their minimum and maximum, and
        // because the times ascend these are the first and last value; the list must not be empty.
        if (type == TINYGLTF_TYPE_SCALAR) {
            accessor.minValues = {values.front()};
            accessor.maxValues = {values.back()};
        }
        file.accessors.push_back(accessor);
        return static_cast<int>(file.accessors.size()) - 1;
    }

    // Adds a sampler and the channel that plays it on one property of a node. Times and values
    // pair up by index, so three times need three elements of the given type.
    void Channel(tinygltf::Animation& animation, int node, const char* path, const std::vector<float>& times,
        const std::vector<float>& values, int type)
    {
        tinygltf::AnimationSampler sampler;
        sampler.input = Accessor(times, TINYGLTF_TYPE_SCALAR);
        sampler.output = Accessor(values, type);
        sampler.interpolation = "LINEAR";
        animation.samplers.push_back(sampler);
        tinygltf::AnimationChannel channel;
        // Sampler indices count within their animation, while the accessor indices above count
        // over the whole file.
        channel.sampler = static_cast<int>(animation.samplers.size()) - 1;
        channel.target_node = node;
        channel.target_path = path;
        animation.channels.push_back(channel);
    }
};

/// Extras of a clip, as the bake tool writes them.
tinygltf::Value Extras(bool loop, double speed = 0)
{
    tinygltf::Value::Object extras;
    extras["loop"] = tinygltf::Value(loop);
    // A speed of 0 is left out, so a clip that is no gait, such as Jump, carries the loop flag
    // alone.
    if (speed > 0)
        extras["speed"] = tinygltf::Value(speed);
    return tinygltf::Value(extras);
}

/// Writes every call it receives into the journal under its label.
class TestRecorder final : public Engine::StateBehaviour {
public:
    // The name matches the "label" key in fixtureGraph, which is how each recorder gets its own
    // label.
    static void Describe(Engine::TypeBuilder<TestRecorder>& type) { type.Field("label", &TestRecorder::label); }

    std::string label;

    void OnStateEnter(Engine::Animator&, const Engine::AnimatorStateInfo&, int) override { Note("enter"); }
    void OnStateUpdate(Engine::Animator&, const Engine::AnimatorStateInfo&, int) override { Note("update"); }
    void OnStateExit(Engine::Animator&, const Engine::AnimatorStateInfo&, int) override { Note("exit"); }

private:
    void Note(const char* what) { BehaviourJournal().push_back(label + "." + what); }
};

/// Deactivates the animator's object from its first update, as a death state's game code may.
class TestDeactivator final : public Engine::StateBehaviour {
public:
    void OnStateUpdate(Engine::Animator& animator, const Engine::AnimatorStateInfo&, int) override
    {
        // SetActive(false) runs OnStateExit before it returns, so with the flag set the journal
        // reads die.update, die.exit, die.after.
        BehaviourJournal().push_back("die.update");
        if (deactivateInDeath)
            animator.Object().SetActive(false);
        BehaviourJournal().push_back("die.after");
    }
    void OnStateExit(Engine::Animator& animator, const Engine::AnimatorStateInfo&, int) override
    {
        BehaviourJournal().push_back("die.exit");
        // Sets a parameter while the animator is being shut down, so that a test can read the 5
        // back afterwards.
        animator.SetFloat("Speed", 5);
    }
};

} // namespace

// Idle and Walk fade into each other over 0.25 s; the other transitions give no duration and
// switch within one frame. Attack leaves after a full cycle, Blink has no clip and leaves in the
// frame after it began, and Die has no way out. The tests count frames and compare journals
// against these numbers and labels, so a change here shifts their expected results.
const char* const fixtureGraph = R"({
    // Parameters of every type.
    "parameters": [
        {"name": "Speed", "type": "float"},
        {"name": "AttackSpeed", "type": "float", "default": 1},
        {"name": "Attack", "type": "trigger"},
        {"name": "Blink", "type": "trigger"},
        {"name": "Dead", "type": "bool"},
        {"name": "Level", "type": "int", "default": 2}
    ],
    "layers": [{
        "name": "Base Layer",
        "default": "Idle",
        "states": [
            {"name": "Idle", "clip": "Move", "tag": "Calm",
             "behaviours": [{"type": "TestRecorder", "label": "idle"}],
             "transitions": [
                {"to": "Walk", "conditions": [{"parameter": "Speed", "mode": "greater", "threshold": 0.1}],
                 "duration": 0.25},
                {"to": "Attack", "conditions": [{"parameter": "Attack"}]},
                {"to": "Blink", "conditions": [{"parameter": "Blink"}]}
             ]},
            {"name": "Walk",
             "blend": {"parameter": "Speed", "motions": [{"clip": "Move", "threshold": 1}, {"clip": "Jump", "threshold": 3}]},
             "behaviours": [{"type": "TestRecorder", "label": "walk"}],
             "transitions": [
                {"to": "Idle", "conditions": [{"parameter": "Speed", "mode": "less", "threshold": 0.1}], "duration": 0.25}
             ]},
            {"name": "Attack", "clip": "Jump", "tag": "Fight", "speedParameter": "AttackSpeed",
             "transitions": [{"to": "Idle", "exitTime": 1}]},
            {"name": "Blink", "behaviours": [{"type": "TestRecorder", "label": "blink"}],
             "transitions": [{"to": "Idle", "exitTime": 0}]},
            {"name": "Die", "clip": "Jump", "tag": "Death", "behaviours": [{"type": "TestDeactivator"}]}
        ],
        "anyState": [{"to": "Die", "conditions": [{"parameter": "Dead"}]}]
    }]
})";

// Returns the path of the file, which the caller removes after loading or copying it. Throws if it
// cannot be written.
std::string WriteFixtureModel(const std::string& name)
{
    GlbWriter writer;
    tinygltf::Model& file = writer.file;
    tinygltf::Node root, hips, chest;
    root.name = "Model";
    root.children = {1};
    hips.name = "hips";
    hips.translation = {0, 1, 0};
    hips.children = {2};
    chest.name = "chest";
    chest.translation = {0, 0, -1}; // One unit forward, mirrored.
    // The order fixes the indices used by the children, the joints and the channels: Model 0, hips
    // 1, chest 2.
    file.nodes = {root, hips, chest};

    tinygltf::Skin skin;
    // Model is not a joint, so hips becomes bone 0 and chest bone 1. glTF stores matrices by
    // column: the last four numbers of each sixteen below hold the translation that undoes the
    // joint's rest position.
    skin.joints = {1, 2};
    // Inverse binds of the rest pose (hips at y 1, chest at y 1 and z -1 in the file).
    skin.inverseBindMatrices = writer.Accessor(
        {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, -1, 0, 1, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, -1, 1, 1},
        TINYGLTF_TYPE_MAT4);
    file.skins.push_back(skin);

    // 90 degrees about y in the engine is (0, s, 0, c); mirrored for the file it is (0, -s, 0, c).
    const float s = 0.70710678f;
    tinygltf::Animation move;
    move.name = "Move";
    move.extras = Extras(true, 2.5);
    writer.Channel(move, 1, "translation", {0, 0.5f, 1}, {0, 1, 0, 1, 1, 0, 0, 1, 0}, TINYGLTF_TYPE_VEC3);
    // Half of 90 degrees is 45, where sine and cosine are equal, so s serves as w too.
    writer.Channel(move, 2, "rotation", {0, 1}, {0, 0, 0, 1, 0, -s, 0, s}, TINYGLTF_TYPE_VEC4);
    tinygltf::Animation jump;
    jump.name = "Jump";
    jump.extras = Extras(false);
    writer.Channel(jump, 1, "translation", {0, 0.5f}, {0, 1, 0, 0, 3, 0}, TINYGLTF_TYPE_VEC3);
    // With the chest growing from 1 to 2 here, the two clips cover translation, rotation and
    // scale.
    writer.Channel(jump, 2, "scale", {0, 0.5f}, {1, 1, 1, 2, 2, 2}, TINYGLTF_TYPE_VEC3);
    file.animations = {move, jump};

    // Each test runs in its own process, often side by side: one file per process.
    const std::string path
        = (std::filesystem::temp_directory_path() / (std::to_string(::getpid()) + "-" + name)).string();
    // The flags below embed images and buffers, leave out pretty printing and choose binary glTF,
    // so the model is one file that can be copied or removed by itself.
    tinygltf::TinyGLTF gltf;
    if (!gltf.WriteGltfSceneToFile(&file, path, true, true, false, true))
        throw std::runtime_error("cannot write " + path);
    return path;
}

bool deactivateInDeath = false;

std::vector<std::string>& BehaviourJournal()
{
    // Created at the first call and returned by reference, so the behaviours and the tests share
    // one list.
    static std::vector<std::string> journal;
    return journal;
}

std::vector<std::string> TakeBehaviourJournal()
{
    std::vector<std::string> taken;
    // The swap leaves the journal empty, so each take returns the calls since the one before.
    taken.swap(BehaviourJournal());
    return taken;
}

AnimationFixture::AnimationFixture()
{
    Engine::Log::SetConsoleOutput(false);
    // Whatever is not a plain Log entry counts as an error. The lambda holds this, so the sink
    // must be removed before the fixture is gone.
    sink = Engine::Log::AddSink([this](const Engine::LogEntry& entry) {
        if (entry.type != Engine::LogType::Log)
            errors.emplace_back(entry.message);
    });
    // Called for the effect of registering the types: the graph names both behaviours by string.
    Engine::TypeOf<TestRecorder>();
    Engine::TypeOf<TestDeactivator>();
    world.AddSubsystem(animation);
    std::string error;
    const std::string path = WriteFixtureModel("animation-fixture.glb");
    model = Engine::AnimatedModel::Load(path, error);
    // Removed before the model is checked, so a failed load leaves no file behind.
    std::filesystem::remove(path);
    if (!model)
        throw std::runtime_error(error);
    graph = Engine::AnimatorGraph::Parse(fixtureGraph, "fixture.json");
    object = Engine::Object::Create("Cat");
    bones = Engine::Animator::CreateBones(model->skeleton, object->Transform());
    animator = object->AddComponent<Engine::Animator>();
    animator->SetGraph(graph, model);
    // Drops what an earlier fixture in this process may have noted.
    BehaviourJournal().clear();
}

AnimationFixture::~AnimationFixture()
{
    // Members are destroyed in reverse order, animation before world, so the world has to let go
    // of it first.
    world.RemoveSubsystem(animation);
    Engine::Log::RemoveSink(sink);
}

void AnimationFixture::Frames(int count)
{
    for (int i = 0; i < count; ++i) {
        // The clock moves before the frame runs, so the frame sees the full step. 0.125 is a power
        // of two and adds up without rounding.
        clock.Advance(frame);
        world.RunFrame();
    }
}

namespace {
// Finds the name through the state's hash in layer 0. "-" means the animator reports no state, "?"
// that the graph has none with this hash.
std::string NameOf(const Engine::AnimatorGraph& graph, const Engine::AnimatorStateInfo& info)
{
    if (!info.valid)
        return "-";
    const int state = graph.FindStateByHash(0, info.fullPathHash);
    return state < 0 ? "?" : graph.layers[0].states[static_cast<std::size_t>(state)].name;
}
} // namespace

std::string AnimationFixture::Current() const { return NameOf(*graph, animator->GetCurrentStateInfo(0)); }
std::string AnimationFixture::Next() const { return NameOf(*graph, animator->GetNextStateInfo(0)); }
