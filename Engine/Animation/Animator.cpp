/*
 * Runs a state machine over a model's clips and writes the resulting pose onto the transforms
 * below the object. Graph and model are loaded on first use, and changing a path stops the machine
 * and has the next use load again. Advance steps the machine, which reports entered, updated and
 * exited states back to this class to be passed on to the behaviours of those states; then the
 * bones are posed. Bones are matched to joints by name and kept in joint order.
 */
#include "Engine/Animation/Animator.h"

#include <algorithm>

#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"
#include "Engine/Scene/Object.h"
#include "Engine/Scene/Transform.h"

namespace Engine {

namespace {

/// A new StateBehaviour of the described type named by entry["type"], with entry's other members
/// as its field values; null (and the reason logged) when that cannot be made.
std::shared_ptr<StateBehaviour> MakeBehaviour(const Value& entry, const std::string& where)
{
    const std::string& typeName = entry.Find("type")->AsString();
    const TypeInfo* type = TypeRegistry::Find(typeName);
    const TypeInfo& base = TypeOf<StateBehaviour>();
    // The base type itself is refused too, as is a type that cannot be created as a shared object.
    if (!type || !type->IsA(base) || type == &base || !type->createShared) {
        Log::Error("{}: \"{}\" is not a state behaviour type", where, typeName);
        return nullptr;
    }
    std::shared_ptr<void> instance = type->createShared();
    void* self = type->fromMostDerived(instance.get());
    Value fields = Value::MakeObject();
    for (const auto& [key, value] : entry.AsMembers())
        if (key != "type")
            fields.Set(key, value);
    try {
        type->Write(self, fields);
    } catch (const ValueError& error) {
        Log::Error("{}: {}: {}", where, error.Path(), error.Message());
        return nullptr;
    }
    // The address is untyped, and a base part may lie elsewhere in the object than the whole. So
    // the pointer is converted one base at a time up to StateBehaviour.
    void* asBase = self;
    for (const TypeInfo* at = type; at && at != &base; at = at->Base())
        asBase = at->toBase(asBase);
    // Shares ownership with instance but points at the base part, so the object is still destroyed
    // as the type it was created as.
    return std::shared_ptr<StateBehaviour>(instance, static_cast<StateBehaviour*>(asBase));
}

// Depth first with parents before children; when names repeat, BindBones takes the first in this
// order.
void CollectSubtree(Transform& transform, std::vector<Transform*>& out)
{
    out.push_back(&transform);
    for (int i = 0; i < transform.ChildCount(); ++i)
        CollectSubtree(transform.GetChild(i), out);
}

std::size_t CountSubtree(const Transform& transform)
{
    std::size_t count = 1;
    for (int i = 0; i < transform.ChildCount(); ++i)
        count += CountSubtree(transform.GetChild(i));
    return count;
}

} // namespace

void Animator::Describe(TypeBuilder<Animator>& type)
{
    type.Enum<AnimatorUpdateMode>(
        "UpdateMode", {{AnimatorUpdateMode::Normal, "Normal"}, {AnimatorUpdateMode::UnscaledTime, "UnscaledTime"}});
    type.Field("graph", &Animator::graphPath);
    type.Field("model", &Animator::modelPath);
    type.Field("speed", &Animator::speed);
    type.Field("updateMode", &Animator::updateMode);
}

void Animator::SetGraphPath(std::string path)
{
    // Nothing is read here. Stop comes while the old graph and its behaviours are still in place,
    // so that they get their exit reports.
    graphPath = std::move(path);
    machine.Stop(this);
    loaded = false;
}

void Animator::SetModelPath(std::string path)
{
    modelPath = std::move(path);
    machine.Stop(this);
    loaded = false;
}

void Animator::SetGraph(std::shared_ptr<const AnimatorGraph> graph, std::shared_ptr<const AnimatedModel> model)
{
    machine.Stop(this);
    machine.Assign(std::move(graph), std::move(model));
    // Marks the given graph as the loaded one; otherwise the next Machine() call would replace it
    // with what the paths name.
    loaded = true;
    MakeBehaviours();
    bonesBound = false;
}

const AnimatorGraph* Animator::Graph() const { return Machine().Graph(); }

StateMachine& Animator::Machine() const
{
    if (!loaded)
        Load();
    return machine;
}

void Animator::Load() const
{
    // Set before the attempt, so a load that fails is not tried again each frame. Another attempt
    // needs a new path.
    loaded = true;
    std::shared_ptr<const AnimatorGraph> graph;
    if (!graphPath.empty()) {
        try {
            graph = AnimatorGraph::Get(graphPath);
        } catch (const std::exception& error) {
            Log::Error("Animator on {}: {}", Name(), error.what());
        }
    }
    std::shared_ptr<const AnimatedModel> model = modelPath.empty() ? nullptr : AnimatedModel::Get(modelPath);
    machine.Assign(std::move(graph), std::move(model));
    MakeBehaviours();
    // Another model can have other joints, so the bones have to be looked up again.
    const_cast<Animator*>(this)->bonesBound = false;
}

// Makes this animator's own instances, each tagged with the layer and state it listens to. They
// are kept in graph order, which is also the order of their calls. Entries that cannot be made are
// left out.
void Animator::MakeBehaviours() const
{
    behaviours.clear();
    const AnimatorGraph* graph = machine.Graph();
    if (!graph)
        return;
    for (std::size_t l = 0; l < graph->layers.size(); ++l) {
        const AnimatorGraph::Layer& layer = graph->layers[l];
        for (std::size_t s = 0; s < layer.states.size(); ++s)
            for (const Value& entry : layer.states[s].behaviours)
                if (auto made = MakeBehaviour(entry, graph->file + ": state " + layer.states[s].fullPath))
                    behaviours.push_back({static_cast<int>(l), static_cast<int>(s), std::move(made)});
    }
}

void Animator::Play(std::string_view state, int layer, float normalizedTime)
{
    if (!Machine().Play(state, layer, normalizedTime))
        Log::Warning("Animator on {}: no state \"{}\" to play", Name(), state);
}

void Animator::Play(int stateHash, int layer, float normalizedTime)
{
    if (!Machine().Play(stateHash, layer, normalizedTime))
        Log::Warning("Animator on {}: no state with hash {} to play", Name(), stateHash);
}

void Animator::OnEnable()
{
    Machine();
    active.push_back(this);
}

void Animator::OnDisable()
{
    // Out of the list first, as the exit reports below run behaviour code that may do anything.
    std::erase(active, this);
    // Exits are reported for what was playing, and the next activation starts over.
    machine.Stop(this);
}

// Does nothing when OnDisable has already removed the entry. The list holds plain pointers, so
// none may stay behind.
void Animator::OnDestroy() { std::erase(active, this); }

// Hands out handles instead of pointers, so the caller can notice an animator destroyed while it
// goes through the list.
void Animator::ListActiveAnimators(std::vector<Ref<Animator>>& into)
{
    into.clear();
    for (Animator* animator : active)
        into.emplace_back(animator);
}

void Animator::Advance()
{
    // With speed 0.5, a frame of 0.02 seconds moves the machine by 0.01.
    const float seconds
        = (updateMode == AnimatorUpdateMode::UnscaledTime ? Time::UnscaledDelta() : Time::Delta()) * speed;
    Machine().Update(seconds, this);
    // A behaviour called during the update may have deactivated or destroyed this object; its
    // bones are then left alone.
    if (IsActiveAndEnabled() && !IsDestroying())
        ApplyPose();
}

void Animator::StateEntered(int layer, int state) { Report(layer, state, &StateBehaviour::OnStateEnter); }
void Animator::StateUpdated(int layer, int state) { Report(layer, state, &StateBehaviour::OnStateUpdate); }
void Animator::StateExited(int layer, int state) { Report(layer, state, &StateBehaviour::OnStateExit); }

void Animator::Report(int layer, int state, void (StateBehaviour::*call)(Animator&, const AnimatorStateInfo&, int))
{
    const auto listens
        = [layer, state](const BehaviourSlot& slot) { return slot.layer == layer && slot.state == state; };
    // Spares states without listeners the copy and the state query.
    if (std::none_of(behaviours.begin(), behaviours.end(), listens))
        return;
    // A copy: a behaviour may reload the graph; and once one stops the machine (by deactivating
    // this object) the rest of an enter or update report no longer applies.
    const auto slots = reportLists.Borrow();
    for (const BehaviourSlot& slot : behaviours)
        if (listens(slot))
            slots->push_back(slot);
    const std::uint64_t generation = machine.Generation();
    // Taken once before the first call, so all behaviours of this report see the same state
    // information.
    const AnimatorStateInfo info = machine.StateInfo(layer, state);
    for (const BehaviourSlot& slot : *slots) {
        // Exit reports are exempt: they also come from stopping the machine, and each listener is
        // still to hear of the exit.
        if (call != &StateBehaviour::OnStateExit && machine.Generation() != generation)
            return;
        try {
            ((*slot.behaviour).*call)(*this, info, layer);
        } catch (...) {
            // One failing behaviour does not keep the others from being called.
            Log::CurrentException();
        }
    }
}

const std::vector<Ref<Transform>>& Animator::Bones()
{
    Machine();
    BindBones();
    return bones;
}

void Animator::BindBones()
{
    if (bonesBound)
        return;
    bonesBound = true;
    bones.clear();
    const AnimatedModel* model = machine.Model();
    if (!model)
        return;
    std::vector<Engine::Transform*> subtree;
    CollectSubtree(Transform(), subtree);
    // Kept for BonesChanged, which compares it with a later count.
    boundSubtreeSize = subtree.size();
    for (const Skeleton::Joint& joint : model->skeleton.joints) {
        const auto found = std::find_if(
            subtree.begin(), subtree.end(), [&joint](Engine::Transform* t) { return t->Name() == joint.name; });
        // A joint without a transform of its name gets a null entry, so that bones and joints keep
        // the same indices.
        bones.emplace_back(found != subtree.end() ? *found : nullptr);
    }
}

// Tells whether the bones need binding again. An empty handle with an id once had a target that is
// now gone. One without an id never found its joint, which is worth another search only after the
// subtree has changed size. With all bones present the subtree is not counted.
bool Animator::BonesChanged() const
{
    bool missing = false;
    for (const Ref<Engine::Transform>& bone : bones) {
        if (bone)
            continue;
        if (bone.Id() != HandleId {})
            return true; // Destroyed: the model was exchanged.
        missing = true;
    }
    return missing && CountSubtree(Transform()) != boundSubtreeSize;
}

void Animator::ApplyPose()
{
    const AnimatedModel* model = machine.Model();
    if (!model || !machine.Graph())
        return;
    if (bonesBound && BonesChanged())
        bonesBound = false;
    BindBones();
    Pose& pose = poseScratch;
    // Started over from the skeleton each frame, as clips write only the joints they animate and
    // the scratch pose still holds the last frame.
    pose.Reset(model->skeleton);
    machine.SamplePose(pose);
    for (std::size_t i = 0; i < bones.size() && i < pose.joints.size(); ++i) {
        Engine::Transform* bone = bones[i].Get();
        if (!bone)
            continue;
        bone->SetLocalPosition(pose.joints[i].position);
        bone->SetLocalRotation(pose.joints[i].rotation);
        bone->SetLocalScale(pose.joints[i].scale);
    }
}

std::vector<Ref<Transform>> Animator::CreateBones(const Skeleton& skeleton, Engine::Transform& root)
{
    std::vector<Ref<Engine::Transform>> result;
    std::vector<Engine::Transform*> made;
    for (const Skeleton::Joint& joint : skeleton.joints) {
        // Indexing made is valid because ReadSkeleton refuses a joint that comes before its
        // parent. Joints without a parent go directly under root.
        Engine::Transform* parent = joint.parent >= 0 ? made[static_cast<std::size_t>(joint.parent)] : &root;
        Engine::Transform& bone = Object::Create(joint.name, parent)->Transform();
        bone.SetLocalPosition(joint.rest.position);
        bone.SetLocalRotation(joint.rest.rotation);
        bone.SetLocalScale(joint.rest.scale);
        made.push_back(&bone);
        result.emplace_back(&bone);
    }
    return result;
}

} // namespace Engine
