/*
 * Turns the JSON text of an animator graph into a checked AnimatorGraph that animators can share.
 * Get answers from a cache guarded by a mutex and on a miss goes through Parse, where a
 * GraphReader fills a fresh graph from the parsed JSON. Names become indices while reading, so
 * parameters are read before layers, and a layer's states before its transitions. A failed check
 * throws ContentError, which drops the half-filled graph before it can be returned or cached. The
 * Find functions serve the reader as well as later callers and give -1 for what isn't there.
 */
#include "Engine/Animation/AnimatorGraph.h"

#include <algorithm>
#include <map>
#include <mutex>

#include "Engine/Scene/ContentError.h"
#include "Engine/Scene/ContentLoader.h"

namespace Engine {

namespace {

/// Reads one graph file; every complaint names the file and a JSON pointer.
class GraphReader {
public:
    GraphReader(AnimatorGraph& graph_)
        : graph(graph_)
    {
    }

    void Read(const Value& root)
    {
        Expect(root.IsObject(), "", "expected an object with \"parameters\" and \"layers\"");
        // Parameters come first because speed parameters, blends and conditions are looked up
        // among them. The list may be left out, but then a reference to a parameter fails.
        if (const Value* parameters = root.Find("parameters"))
            for (std::size_t i = 0; i < Items(*parameters, "/parameters").size(); ++i)
                ReadParameter((*parameters)[i], "/parameters/" + std::to_string(i));
        const Value* layers = root.Find("layers");
        Expect(layers && layers->IsArray() && layers->Size() > 0, "/layers", "expected at least one layer");
        for (std::size_t i = 0; i < layers->Size(); ++i)
            ReadLayer((*layers)[i], "/layers/" + std::to_string(i));
    }

private:
    // Never returns, so the last else branches in ReadParameter and ReadCondition need no value or
    // return after it.
    [[noreturn]] void Fail(const std::string& place, const std::string& problem) const
    {
        throw ContentError(graph.file, place, problem);
    }
    // Callers build the message before the condition is tested, so its expression must be valid
    // whether the check passes or not.
    void Expect(bool condition, const std::string& place, const std::string& problem) const
    {
        if (!condition)
            Fail(place, problem);
    }
    // Called from loop conditions, so a value that isn't a list is refused before the first item
    // is touched, and an empty list passes with no items.
    const Value::Array& Items(const Value& value, const std::string& place) const
    {
        Expect(value.IsArray(), place, "expected a list");
        return value.AsArray();
    }
    // An absent optional key gives an empty text, which callers test with empty(). A key that is
    // present must hold a text even when it is optional.
    std::string Text(const Value& object, std::string_view key, const std::string& place, bool required) const
    {
        const Value* value = object.Find(key);
        if (!value) {
            Expect(!required, place, "\"" + std::string(key) + "\" is missing");
            return {};
        }
        Expect(value->IsString(), place + "/" + std::string(key), "expected a text");
        return value->AsString();
    }
    // The fallback stands in only for an absent key; a value of the wrong kind fails instead of
    // being replaced.
    float Number(const Value& object, std::string_view key, const std::string& place, float fallback) const
    {
        const Value* value = object.Find(key);
        if (!value)
            return fallback;
        Expect(value->IsNumber(), place + "/" + std::string(key), "expected a number");
        return static_cast<float>(value->AsDouble());
    }
    bool Flag(const Value& object, std::string_view key, const std::string& place, bool fallback) const
    {
        const Value* value = object.Find(key);
        if (!value)
            return fallback;
        Expect(value->GetKind() == Value::Kind::Bool, place + "/" + std::string(key), "expected true or false");
        return value->AsBool();
    }
    int ParameterIndex(const std::string& name, const std::string& place) const
    {
        const int index = graph.FindParameter(name);
        Expect(index >= 0, place, "no parameter \"" + name + "\"");
        return index;
    }

    void ReadParameter(const Value& value, const std::string& place)
    {
        Expect(value.IsObject(), place, "expected an object with \"name\" and \"type\"");
        AnimatorGraph::Parameter parameter;
        parameter.name = Text(value, "name", place, true);
        // Checked before the parameter is appended, since afterwards the lookup would find the new
        // entry itself.
        Expect(
            graph.FindParameter(parameter.name) < 0, place + "/name", "a second parameter \"" + parameter.name + "\"");
        const std::string type = Text(value, "type", place, true);
        if (type == "float") {
            parameter.type = AnimatorParameterType::Float;
            parameter.defaultFloat = Number(value, "default", place, 0);
        } else if (type == "int") {
            parameter.type = AnimatorParameterType::Int;
            // Read as a float and cut towards zero, so a default of 2.7 becomes 2.
            parameter.defaultInt = static_cast<int>(Number(value, "default", place, 0));
        } else if (type == "bool") {
            parameter.type = AnimatorParameterType::Bool;
            parameter.defaultBool = Flag(value, "default", place, false);
        } else if (type == "trigger") {
            // A "default" key isn't read for a trigger.
            parameter.type = AnimatorParameterType::Trigger;
        } else {
            Fail(place + "/type", "expected \"float\", \"int\", \"bool\" or \"trigger\"");
        }
        graph.parameters.push_back(std::move(parameter));
    }

    void ReadLayer(const Value& value, const std::string& place)
    {
        Expect(value.IsObject(), place, "expected an object with \"name\" and \"states\"");
        // Added to the graph before it is filled, because FindState searches graph.layers. The
        // reference stays good because no other layer is appended until this one is done.
        AnimatorGraph::Layer& layer = graph.layers.emplace_back();
        layer.name = Text(value, "name", place, true);
        layer.weight = Number(value, "weight", place, 1);
        const Value* states = value.Find("states");
        Expect(states && states->IsArray() && states->Size() > 0, place + "/states", "expected at least one state");
        // The states are all in place before the first transition is read, so a transition may
        // lead to a state further down the list.
        for (std::size_t i = 0; i < states->Size(); ++i)
            ReadState(layer, (*states)[i], place + "/states/" + std::to_string(i));
        const int layerIndex = static_cast<int>(graph.layers.size()) - 1;
        const std::string defaultName = Text(value, "default", place, false);
        // Without a name the first state is the default, and it exists because an empty state list
        // was refused above.
        layer.defaultState = defaultName.empty() ? 0 : graph.FindState(layerIndex, defaultName);
        Expect(layer.defaultState >= 0, place + "/default", "no state \"" + defaultName + "\" in this layer");
        for (std::size_t i = 0; i < states->Size(); ++i) {
            const std::string statePlace = place + "/states/" + std::to_string(i);
            // Index i fits both the JSON list and layer.states, because ReadState appends exactly
            // one state per item or throws.
            if (const Value* transitions = (*states)[i].Find("transitions"))
                for (std::size_t t = 0; t < Items(*transitions, statePlace + "/transitions").size(); ++t)
                    layer.states[i].transitions.push_back(ReadTransition(
                        layerIndex, (*transitions)[t], statePlace + "/transitions/" + std::to_string(t), false));
        }
        if (const Value* any = value.Find("anyState"))
            for (std::size_t t = 0; t < Items(*any, place + "/anyState").size(); ++t)
                layer.anyState.push_back(
                    ReadTransition(layerIndex, (*any)[t], place + "/anyState/" + std::to_string(t), true));
    }

    void ReadState(AnimatorGraph::Layer& layer, const Value& value, const std::string& place)
    {
        Expect(value.IsObject(), place, "expected an object with \"name\"");
        AnimatorGraph::State state;
        state.name = Text(value, "name", place, true);
        for (const AnimatorGraph::State& other : layer.states)
            Expect(other.name != state.name, place + "/name", "a second state \"" + state.name + "\" in this layer");
        // The layer's name goes in front, so layer "Base" with state "Idle" gives "Base.Idle", and
        // equal state names in differently named layers keep distinct paths.
        state.fullPath = layer.name + "." + state.name;
        state.tag = Text(value, "tag", place, false);
        state.shortNameHash = AnimatorHash(state.name);
        state.fullPathHash = AnimatorHash(state.fullPath);
        state.tagHash = AnimatorHash(state.tag);
        state.clip = Text(value, "clip", place, false);
        state.speed = Number(value, "speed", place, 1);
        const std::string speedParameter = Text(value, "speedParameter", place, false);
        // Without the key speedParameter stays -1, the mark for no multiplier.
        if (!speedParameter.empty())
            state.speedParameter = FloatParameter(speedParameter, place + "/speedParameter");
        // Three outcomes: true gives 1, false gives 0, and an absent key leaves -1 so that the
        // clip decides. That is why presence is tested apart from the value.
        if (value.Find("loop"))
            state.loop = Flag(value, "loop", place, false) ? 1 : 0;
        // Must follow the reading of clip, which ReadBlend tests in order to refuse a state that
        // has both.
        if (const Value* blend = value.Find("blend"))
            ReadBlend(state, *blend, place + "/blend");
        if (const Value* behaviours = value.Find("behaviours"))
            for (std::size_t i = 0; i < Items(*behaviours, place + "/behaviours").size(); ++i) {
                const Value& behaviour = (*behaviours)[i];
                const std::string behaviourPlace = place + "/behaviours/" + std::to_string(i);
                Expect(behaviour.IsObject(), behaviourPlace, "expected an object with \"type\"");
                // The result is dropped on purpose: the call only checks that "type" is there and
                // is a text. The whole object is kept, with its field values unchecked here.
                Text(behaviour, "type", behaviourPlace, true);
                state.behaviours.push_back(behaviour);
            }
        layer.states.push_back(std::move(state));
    }

    // ParameterIndex throws for an unknown name, so the index is never negative when it is cast
    // and used below.
    int FloatParameter(const std::string& name, const std::string& place) const
    {
        const int index = ParameterIndex(name, place);
        Expect(graph.parameters[static_cast<std::size_t>(index)].type == AnimatorParameterType::Float, place,
            "\"" + name + "\" is not a float parameter");
        return index;
    }

    void ReadBlend(AnimatorGraph::State& state, const Value& value, const std::string& place)
    {
        Expect(value.IsObject(), place, "expected an object with \"parameter\" and \"motions\"");
        Expect(state.clip.empty(), place, "a state has either a clip or a blend");
        state.blendParameter = FloatParameter(Text(value, "parameter", place, true), place + "/parameter");
        const Value* motions = value.Find("motions");
        Expect(
            motions && motions->IsArray() && motions->Size() > 0, place + "/motions", "expected at least one motion");
        for (std::size_t i = 0; i < motions->Size(); ++i) {
            const std::string motionPlace = place + "/motions/" + std::to_string(i);
            const Value& motion = (*motions)[i];
            Expect(motion.IsObject(), motionPlace, "expected an object with \"clip\" and \"threshold\"");
            state.blendMotions.push_back(
                {Text(motion, "clip", motionPlace, true), Number(motion, "threshold", motionPlace, 0)});
        }
        // Content may list motions in any order; thresholds 4, 0, 2 are stored as 0, 2, 4, the
        // ascending order that blendMotions promises. Being stable, the sort leaves motions with
        // equal thresholds in file order.
        std::stable_sort(state.blendMotions.begin(), state.blendMotions.end(),
            [](const auto& a, const auto& b) { return a.threshold < b.threshold; });
    }

    // With any set, the transition belongs to the layer's anyState list, and only then is
    // canTransitionToSelf read. All states of the layer must have been read before this is called.
    AnimatorGraph::Transition ReadTransition(int layer, const Value& value, const std::string& place, bool any)
    {
        Expect(value.IsObject(), place, "expected an object with \"to\"");
        AnimatorGraph::Transition transition;
        const std::string to = Text(value, "to", place, true);
        transition.target = graph.FindState(layer, to);
        Expect(transition.target >= 0, place + "/to", "no state \"" + to + "\" in this layer");
        // The key's presence decides, not its value, so an exit time of 0 still counts as one.
        if (value.Find("exitTime")) {
            transition.hasExitTime = true;
            transition.exitTime = Number(value, "exitTime", place, 1);
        }
        // A negative duration becomes 0, so -0.5 is stored as 0.
        transition.duration = std::max(0.0f, Number(value, "duration", place, 0));
        transition.offset = Number(value, "offset", place, 0);
        if (any)
            transition.canTransitionToSelf = Flag(value, "canTransitionToSelf", place, false);
        if (const Value* conditions = value.Find("conditions"))
            for (std::size_t i = 0; i < Items(*conditions, place + "/conditions").size(); ++i)
                transition.conditions.push_back(
                    ReadCondition((*conditions)[i], place + "/conditions/" + std::to_string(i)));
        // With neither, nothing would say when the transition may fire.
        Expect(transition.hasExitTime || !transition.conditions.empty(), place,
            "a transition needs conditions or an exit time");
        return transition;
    }

    AnimatorGraph::Condition ReadCondition(const Value& value, const std::string& place)
    {
        using Mode = AnimatorGraph::Condition::Mode;
        Expect(value.IsObject(), place, "expected an object with \"parameter\" and \"mode\"");
        AnimatorGraph::Condition condition;
        condition.parameter = ParameterIndex(Text(value, "parameter", place, true), place + "/parameter");
        const AnimatorParameterType type = graph.parameters[static_cast<std::size_t>(condition.parameter)].type;
        const bool flag = type == AnimatorParameterType::Bool || type == AnimatorParameterType::Trigger;
        // The mode may be left out only for a bool or trigger, where it means "if"; a float or int
        // has to name its comparison.
        const std::string mode = Text(value, "mode", place, !flag);
        if (mode.empty() || mode == "if")
            condition.mode = Mode::If;
        else if (mode == "ifNot")
            condition.mode = Mode::IfNot;
        else if (mode == "greater")
            condition.mode = Mode::Greater;
        else if (mode == "less")
            condition.mode = Mode::Less;
        else if (mode == "equals")
            condition.mode = Mode::Equals;
        else if (mode == "notEqual")
            condition.mode = Mode::NotEqual;
        else
            Fail(place + "/mode", "expected \"if\", \"ifNot\", \"greater\", \"less\", \"equals\" or \"notEqual\"");
        // A bool takes "if" and "ifNot", a trigger only "if", an int the four comparisons, a float
        // only "greater" and "less". For example, "equals" on a float gets past the tests for If
        // and IfNot, but the type isn't Int and the mode is neither Greater nor Less, so fits is
        // false.
        const bool fits = flag
            ? (condition.mode == Mode::If || (condition.mode == Mode::IfNot && type == AnimatorParameterType::Bool))
            : (condition.mode != Mode::If && condition.mode != Mode::IfNot
                && (type == AnimatorParameterType::Int || condition.mode == Mode::Greater
                    || condition.mode == Mode::Less));
        Expect(fits, place + "/mode", "\"" + mode + "\" does not apply to this parameter's type");
        condition.threshold = Number(value, "threshold", place, 0);
        return condition;
    }

    // Filled in place, so lookups during reading see just what has been added so far.
    AnimatorGraph& graph;
};

// The map is read and changed only while the mutex is held; Get and ClearCache both lock it first.
struct GraphCache {
    std::mutex mutex;
    std::map<std::string, std::shared_ptr<const AnimatorGraph>> graphs;
};

// The local static is built on the first call, and the language makes that safe when several
// threads arrive at once.
GraphCache& TheGraphCache()
{
    static GraphCache cache;
    return cache;
}

} // namespace

int AnimatorHash(std::string_view text)
{
    std::uint32_t hash = 2166136261u;
    for (const char c : text) {
        // Through unsigned char, because a signed char of 0xE9 would widen to 0xFFFFFFE9 and
        // change the upper bits too, making the hash depend on the platform's char.
        hash ^= static_cast<unsigned char>(c);
        // Unsigned arithmetic wraps at 32 bits, which the hash relies on; in int the overflow
        // would be undefined.
        hash *= 16777619u;
    }
    // Hashes with the top bit set come out negative, so a negative value is an ordinary hash and
    // no sign of failure.
    return static_cast<int>(hash);
}

int AnimatorGraph::FindParameter(std::string_view name) const
{
    for (std::size_t i = 0; i < parameters.size(); ++i)
        if (parameters[i].name == name)
            return static_cast<int>(i);
    return -1;
}

int AnimatorGraph::FindLayer(std::string_view name) const
{
    for (std::size_t i = 0; i < layers.size(); ++i)
        if (layers[i].name == name)
            return static_cast<int>(i);
    return -1;
}

// A layer out of range gives -1 like an unknown name, so callers can pass an index unchecked. The
// first state that matches in either form wins.
int AnimatorGraph::FindState(int layer, std::string_view name) const
{
    if (layer < 0 || layer >= static_cast<int>(layers.size()))
        return -1;
    const std::vector<State>& states = layers[static_cast<std::size_t>(layer)].states;
    for (std::size_t i = 0; i < states.size(); ++i)
        if (states[i].name == name || states[i].fullPath == name)
            return static_cast<int>(i);
    return -1;
}

// Takes the hash of the short name or of the full path, as AnimatorHash gives it, with the same
// answer for a bad layer as FindState.
int AnimatorGraph::FindStateByHash(int layer, int hash) const
{
    if (layer < 0 || layer >= static_cast<int>(layers.size()))
        return -1;
    const std::vector<State>& states = layers[static_cast<std::size_t>(layer)].states;
    for (std::size_t i = 0; i < states.size(); ++i)
        if (states[i].shortNameHash == hash || states[i].fullPathHash == hash)
            return static_cast<int>(i);
    return -1;
}

// The graph is writable only in here; callers get it as const, which lets several animators share
// one.
std::shared_ptr<const AnimatorGraph> AnimatorGraph::Parse(std::string_view text, const std::string& file)
{
    auto graph = std::make_shared<AnimatorGraph>();
    graph->file = file;
    GraphReader(*graph).Read(ContentLoader::ParseJson(text, file));
    return graph;
}

std::shared_ptr<const AnimatorGraph> AnimatorGraph::Get(const std::string& path)
{
    GraphCache& cache = TheGraphCache();
    // Held while the file is read as well, so two threads asking for the same path can't both
    // parse it; requests for other paths wait meanwhile.
    std::lock_guard lock(cache.mutex);
    const auto found = cache.graphs.find(path);
    if (found != cache.graphs.end())
        return found->second;
    // If reading or parsing throws, nothing is stored and the next Get for this path tries again.
    std::shared_ptr<const AnimatorGraph> graph = Parse(ContentLoader::ReadFile(path), path);
    cache.graphs.emplace(path, graph);
    return graph;
}

// Graphs already handed out live on through their shared pointers. A later Get reads the file
// afresh and returns a different object.
void AnimatorGraph::ClearCache()
{
    GraphCache& cache = TheGraphCache();
    std::lock_guard lock(cache.mutex);
    cache.graphs.clear();
}

} // namespace Engine
