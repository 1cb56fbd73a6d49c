#pragma once

#include <string_view>

#include "Engine/Core/Value.h"

/// `call Input.<raiser> [JSON]`: runs one raiser of the game's input hub, as the screen's controls do.
namespace PlayInput {

/// True when path names the input hub ("Input.FireJumpPressed"); then Call knows what to do.
bool Names(std::string_view path);
/// Runs the raiser; throws std::runtime_error for an unknown one or an argument that does not fit.
void Call(std::string_view path, const Engine::Value* argument);

} // namespace PlayInput
