#pragma once

#include <cstdint>

/// One bit per player command; a cancel mask is an OR of them.
enum class CommandId : std::uint32_t {
    None = 0,
    Move = 1,
    Jump = 2,
    Eat = 4,
    Drink = 8,
    Pick = 16,
    Drop = 32,
    Attack = 64,
    Invisibility = 128,
    FamilyEat = 256,
    Sleep = 512,
};

constexpr CommandId operator|(CommandId a, CommandId b)
{
    return static_cast<CommandId>(static_cast<std::uint32_t>(a) | static_cast<std::uint32_t>(b));
}

/// Whether mask holds any bit of id.
constexpr bool HasAny(CommandId mask, CommandId id)
{
    return (static_cast<std::uint32_t>(mask) & static_cast<std::uint32_t>(id)) != 0;
}
