#pragma once

#include <string>
#include <vector>

#include "Engine/Animation/Pose.h"

namespace Engine {

/// Keyed motion of some joints of a skeleton. Keys are linear in time: translation and scale are
/// interpolated linearly, rotation by slerp; a step channel holds each key until the next.
class AnimationClip {
public:
    template<class T> struct Track {
        std::vector<float> times; ///< Seconds, ascending.
        std::vector<T> values;    ///< One per time.
        bool step = false;

        bool Empty() const { return times.empty(); }
    };

    /// The animated properties of one joint; an empty track leaves the property as it was.
    struct Channel {
        int joint = -1;
        Track<Vector3> position;
        Track<Quaternion> rotation;
        Track<Vector3> scale;
    };

    std::string name;
    float length = 0; ///< Seconds from the first key at 0 to the last.
    bool loop = false;
    /// The model's speed (units a second) at which a gait's paws stay planted; 0 when not a gait.
    float speed = 0;
    std::vector<Channel> channels;

    /// The channel of joint, made on first use.
    Channel& ChannelFor(int joint);
    /// Writes the clip's values at seconds into pose (joints it does not animate keep theirs).
    /// A looping clip wraps the time into its length; another holds its first and last keys.
    void Sample(float seconds, Pose& pose) const;
    /// seconds as Sample sees it: wrapped or clamped into [0, length].
    float LocalTime(float seconds) const;
};

} // namespace Engine
