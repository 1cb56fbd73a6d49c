#pragma once

#include <memory>

#include "Engine/Audio/AudioClip.h"
#include "Engine/Core/ValueCodec.h"

namespace Engine {

/// Content names a clip by its asset path ("Sounds/Meow.wav"); the clip library loads it.
template<> struct ValueCodec<std::shared_ptr<const AudioClip>> {
    static const ValueType& Type() { return Detail::SimpleType<ValueType::Kind::String>(); }
    static Value Write(const std::shared_ptr<const AudioClip>& clip);
    /// An empty name is no clip; a clip that cannot be loaded throws ValueError.
    static void Read(const Value& value, std::shared_ptr<const AudioClip>& out);
};

} // namespace Engine
