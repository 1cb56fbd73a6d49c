#pragma once

#include "Engine/Core/Ref.h"
#include "Game/Gameplay/ActorComponents/ActorSound.h"

class FarmResident;

/// A resident's voice: a happy sound for every food it accepts, and its own calls now and then
/// while nothing else of it is heard.
class FarmResidentSound final : public ActorSound {
public:
    static void Describe(Engine::TypeBuilder<FarmResidentSound>& type);

    SoundEffectsVolume satisfyNeedSounds;
    SoundEffectsVolume walkingSounds;
    float minTimeToPlayWalkSound = 0.5f;
    float maxTimeToPlayWalkSound = 4;

    float Timer() const { return timer; }

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnDestroy() override;
    void OnUpdateNeedProgress(FarmResident& resident);

    float timer = 0;
    Engine::Ref<FarmResident> farmResident;
};
