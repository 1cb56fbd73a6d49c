#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/Value.h"

namespace Engine {

enum class AnimatorParameterType {
    Float,
    Int,
    Bool,
    Trigger
};

/// A state machine as content describes it (Assets/Animators, see Docs/Content.md "Animator
/// graphs"): parameters, layers of states and the transitions between them. Read once, shared by
/// every animator that uses it; the running state lives in StateMachine.
class AnimatorGraph {
public:
    struct Parameter {
        std::string name;
        AnimatorParameterType type = AnimatorParameterType::Float;
        float defaultFloat = 0;
        int defaultInt = 0;
        bool defaultBool = false;
    };

    struct Condition {
        enum class Mode {
            If,       ///< A bool or trigger is set.
            IfNot,    ///< A bool is clear.
            Greater,  ///< A float or int is above threshold.
            Less,     ///< A float or int is below threshold.
            Equals,   ///< An int equals threshold.
            NotEqual, ///< An int differs from threshold.
        };
        int parameter = -1; ///< Index into parameters.
        Mode mode = Mode::If;
        float threshold = 0;
    };

    struct Transition {
        int target = -1; ///< Index into the layer's states.
        std::vector<Condition> conditions;
        bool hasExitTime = false;
        float exitTime = 1;               ///< Normalised time of the source state from which it may fire.
        float duration = 0;               ///< Seconds of the cross-fade.
        float offset = 0;                 ///< Normalised time at which the target starts.
        bool canTransitionToSelf = false; ///< Any-state transitions only.
    };

    /// One motion of a blend tree and the parameter value at which it plays alone.
    struct BlendMotion {
        std::string clip;
        float threshold = 0;
    };

    struct State {
        std::string name;
        std::string fullPath; ///< "<layer>.<name>".
        std::string tag;
        int shortNameHash = 0;
        int fullPathHash = 0;
        int tagHash = 0;
        std::string clip;                      ///< Empty for a blend tree or a state without motion.
        int blendParameter = -1;               ///< Float parameter of the 1D blend tree, -1 when not one.
        std::vector<BlendMotion> blendMotions; ///< Ascending thresholds.
        float speed = 1;
        int speedParameter = -1; ///< Float parameter that multiplies speed, or -1.
        int loop = -1;           ///< 1 loops, 0 does not, -1 follows the clip.
        std::vector<Transition> transitions;
        /// State behaviours as written: objects with "type" and field values.
        std::vector<Value> behaviours;
    };

    struct Layer {
        std::string name;
        float weight = 1;
        int defaultState = 0;
        std::vector<State> states;
        std::vector<Transition> anyState; ///< Checked before the current state's own, in order.
    };

    std::string file; ///< Where it was read from, for messages.
    std::vector<Parameter> parameters;
    std::vector<Layer> layers;

    int FindParameter(std::string_view name) const;
    int FindLayer(std::string_view name) const;
    /// A state of layer by short name or full path, or -1.
    int FindState(int layer, std::string_view name) const;
    int FindStateByHash(int layer, int hash) const;

    /// Reads graph text (JSON with comments); throws ContentError naming file and place.
    static std::shared_ptr<const AnimatorGraph> Parse(std::string_view text, const std::string& file);
    /// Graphs by path under the content root, each read once and shared. Throws ContentError.
    static std::shared_ptr<const AnimatorGraph> Get(const std::string& path);
    static void ClearCache();
};

/// The hash the animator reports for state names, full paths and tags: 32-bit FNV-1a.
int AnimatorHash(std::string_view text);

} // namespace Engine
