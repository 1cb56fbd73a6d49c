#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Animation/StateBehaviour.h"
#include "Engine/Animation/StateMachine.h"
#include "Engine/Core/ScratchLists.h"
#include "Engine/Scene/Behaviour.h"

namespace Engine {

enum class AnimatorUpdateMode {
    Normal,       ///< Scaled frame time: stops at time scale 0.
    UnscaledTime, ///< Real frame time (menus, pauses).
};

/// Plays an animator graph on the bones of a model: the Transforms below this object named like
/// the model's joints. The state machine advances after routines (AnimationSystem), also when
/// nothing shows the model. Parameters read back at once. An inactive animator still answers
/// queries; each activation starts its layers over in their default states, unless Play chose a
/// state before the first update.
class Animator final : public Behaviour, private StateMachineListener {
public:
    static void Describe(TypeBuilder<Animator>& type);

    /// The hash that state infos report for names, full paths and tags.
    static int StringToHash(std::string_view text) { return AnimatorHash(text); }

    /// The graph file, relative to the content folder ("Animators/Cat.json").
    const std::string& GraphPath() const { return graphPath; }
    void SetGraphPath(std::string path);
    /// The model file whose clips the states play, relative to the baked assets.
    const std::string& ModelPath() const { return modelPath; }
    void SetModelPath(std::string path);
    /// Sets graph and model directly (either may be null); starts the layers over.
    void SetGraph(std::shared_ptr<const AnimatorGraph> graph, std::shared_ptr<const AnimatedModel> model);
    const AnimatorGraph* Graph() const;

    float Speed() const { return speed; }
    void SetSpeed(float value) { speed = value; }
    AnimatorUpdateMode UpdateMode() const { return updateMode; }
    void SetUpdateMode(AnimatorUpdateMode value) { updateMode = value; }

    void SetFloat(std::string_view name, float value) { Machine().SetFloat(name, value); }
    void SetInteger(std::string_view name, int value) { Machine().SetInteger(name, value); }
    void SetBool(std::string_view name, bool value) { Machine().SetBool(name, value); }
    void SetTrigger(std::string_view name) { Machine().SetTrigger(name); }
    void ResetTrigger(std::string_view name) { Machine().ResetTrigger(name); }
    float GetFloat(std::string_view name) const { return Machine().GetFloat(name); }
    int GetInteger(std::string_view name) const { return Machine().GetInteger(name); }
    bool GetBool(std::string_view name) const { return Machine().GetBool(name); }
    bool GetTrigger(std::string_view name) const { return Machine().GetTrigger(name); }
    bool HasParameter(std::string_view name) const { return Machine().HasParameter(name); }

    int LayerCount() const { return Machine().LayerCount(); }
    int GetLayerIndex(std::string_view name) const { return Machine().GetLayerIndex(name); }
    std::string GetLayerName(int layer) const { return std::string(Machine().GetLayerName(layer)); }
    float GetLayerWeight(int layer) const { return Machine().GetLayerWeight(layer); }
    void SetLayerWeight(int layer, float weight) { Machine().SetLayerWeight(layer, weight); }

    AnimatorStateInfo GetCurrentStateInfo(int layer) const { return Machine().CurrentStateInfo(layer); }
    AnimatorStateInfo GetNextStateInfo(int layer) const { return Machine().NextStateInfo(layer); }
    bool IsInTransition(int layer) const { return Machine().IsInTransition(layer); }
    /// Plays the state (short name, full path or its hash) from normalizedTime at the next update,
    /// also when called in the frame the animator is activated. layer -1 takes the first layer
    /// that has the state. An unknown state logs a warning and changes nothing.
    void Play(std::string_view state, int layer = -1, float normalizedTime = 0);
    void Play(int stateHash, int layer = -1, float normalizedTime = 0);

    /// The bone Transforms found for the model's joints, in the skeleton's order (none where a
    /// joint has no Transform of its name below this object). Found again when the model's
    /// objects below are exchanged.
    const std::vector<Ref<Engine::Transform>>& Bones();
    /// Makes one object per joint of skeleton below root, at rest, parents first; returns them in
    /// the skeleton's order (the order a skinned renderer lists its bones in).
    static std::vector<Ref<Engine::Transform>> CreateBones(const Skeleton& skeleton, Engine::Transform& root);

    /// Advances the state machine by this frame's time and poses the bones. AnimationSystem calls
    /// it after routines for every active animator, in activation order.
    void Advance();
    /// The animators active and enabled, in the order they became so, in place of into's contents.
    static void ListActiveAnimators(std::vector<Ref<Animator>>& into);

private:
    struct BehaviourSlot {
        int layer;
        int state;
        std::shared_ptr<StateBehaviour> behaviour;
    };

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void StateEntered(int layer, int state) override;
    void StateUpdated(int layer, int state) override;
    void StateExited(int layer, int state) override;
    void Report(int layer, int state, void (StateBehaviour::*call)(Animator&, const AnimatorStateInfo&, int));

    StateMachine& Machine() const;
    void Load() const;
    void MakeBehaviours() const;
    void BindBones();
    /// A bound bone was destroyed, or bones are missing and objects came or went below.
    bool BonesChanged() const;
    void ApplyPose();
    AnimatorStateInfo InfoOf(int layer, int state) const;

    static inline std::vector<Animator*> active;

    std::string graphPath;
    std::string modelPath;
    float speed = 1;
    AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;

    mutable StateMachine machine;
    Pose poseScratch; ///< ApplyPose's working pose, kept so that posing allocates nothing.
    mutable bool loaded = false;
    mutable std::vector<BehaviourSlot> behaviours;
    /// The slots a report calls; a behaviour's call may start another report.
    ScratchLists<BehaviourSlot> reportLists;
    std::vector<Ref<Engine::Transform>> bones;
    bool bonesBound = false;
    std::size_t boundSubtreeSize = 0; ///< Objects below (and with) this one when the bones were bound.
};

} // namespace Engine
