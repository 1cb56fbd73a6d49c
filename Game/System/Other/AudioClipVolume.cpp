/*
 * Registers the clip and its percent volume as described fields; isUsed stays unregistered, being
 * run-time state.
 */
#include "Game/System/Other/AudioClipVolume.h"

#include "Engine/Audio/AudioClipCodec.h"
#include "Game/Kestrum/Attributes/PostfixAttribute.h"

void AudioClipVolume::Describe(Engine::TypeBuilder<AudioClipVolume>& type)
{
    type.Field("clip", &AudioClipVolume::clip);
    type.Field("volume", &AudioClipVolume::volume, PostfixAttribute {PostfixAttribute::Id::Percents});
}
