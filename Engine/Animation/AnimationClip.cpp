/*
 * Samples clips into poses: the time is first brought into the clip's range, then each track is
 * searched for the two keys around it and the value between them is written to the joint. The
 * search needs at least one key, which Sample ensures by testing for empty tracks.
 */
#include "Engine/Animation/AnimationClip.h"

#include <algorithm>

#include "Engine/Math/MathUtils.h"

namespace Engine {

namespace {

/// The key pair around seconds and the fraction between them.
template<class T>
void Locate(const AnimationClip::Track<T>& track, float seconds, std::size_t& a, std::size_t& b, float& t)
{
    // Finds the first key later than seconds, so a time exactly on a key belongs to the span that
    // starts there. With keys at 0, 0.5 and 1, second 0.75 gives a = 1, b = 2 and t = 0.5.
    const auto next = std::upper_bound(track.times.begin(), track.times.end(), seconds);
    if (next == track.times.begin()) {
        a = b = 0;
        t = 0;
        return;
    }
    if (next == track.times.end()) {
        a = b = track.times.size() - 1;
        t = 0;
        return;
    }
    b = static_cast<std::size_t>(next - track.times.begin());
    a = b - 1;
    const float span = track.times[b] - track.times[a];
    // A step track stays at key a until b is reached.
    t = track.step || span <= 0 ? 0.0f : (seconds - track.times[a]) / span;
}

Vector3 SampleVector(const AnimationClip::Track<Vector3>& track, float seconds)
{
    std::size_t a = 0, b = 0;
    float t = 0;
    Locate(track, seconds, a, b, t);
    return Vector3::LerpUnclamped(track.values[a], track.values[b], t);
}

Quaternion SampleRotation(const AnimationClip::Track<Quaternion>& track, float seconds)
{
    std::size_t a = 0, b = 0;
    float t = 0;
    Locate(track, seconds, a, b, t);
    return t <= 0 ? track.values[a] : Quaternion::Slerp(track.values[a], track.values[b], t);
}

} // namespace

// Adding a channel may move the others in memory, so a returned reference is good only until the
// next call.
AnimationClip::Channel& AnimationClip::ChannelFor(int joint)
{
    for (Channel& channel : channels)
        if (channel.joint == joint)
            return channel;
    channels.push_back(Channel {});
    channels.back().joint = joint;
    return channels.back();
}

// For a length of 2, second 2.5 becomes 0.5 in a looping clip and 2 in another. A clip without
// length stays at 0, as there is no span to wrap into.
float AnimationClip::LocalTime(float seconds) const
{
    if (length <= 0)
        return 0;
    if (loop)
        return Repeat(seconds, length);
    return Clamp(seconds, 0.0f, length);
}

void AnimationClip::Sample(float seconds, Pose& pose) const
{
    const float time = LocalTime(seconds);
    for (const Channel& channel : channels) {
        // A clip may name joints that the pose does not have; those are skipped.
        if (channel.joint < 0 || channel.joint >= static_cast<int>(pose.joints.size()))
            continue;
        JointPose& joint = pose.joints[static_cast<std::size_t>(channel.joint)];
        if (!channel.position.Empty())
            joint.position = SampleVector(channel.position, time);
        if (!channel.rotation.Empty())
            joint.rotation = SampleRotation(channel.rotation, time);
        if (!channel.scale.Empty())
            joint.scale = SampleVector(channel.scale, time);
    }
}

} // namespace Engine
