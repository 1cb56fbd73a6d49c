#include "Game/Gameplay/ActorComponents/Player/PlayerCamera.h"

void PlayerCamera::Describe(Engine::TypeBuilder<PlayerCamera>& type) { type.Field("camera", &PlayerCamera::camera); }
