#pragma once

#include <cstdint>
#include <vector>

namespace Engine {

/// Slot and generation of a handled thing. Slot 0 is "none".
struct HandleId {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;

    constexpr bool operator==(const HandleId&) const = default;
    constexpr explicit operator bool() const { return slot != 0; }
};

class Handled;

namespace Detail {
struct HandleSlot {
    Handled* target = nullptr;
    std::uint32_t generation = 1;
};
} // namespace Detail

/// Base of everything a Ref can point at (scene objects and components). Each one takes a slot in
/// one table; destroying it bumps the slot's generation, so every Ref to it reads as none at once.
class Handled {
public:
    Handled();
    Handled(const Handled&);
    Handled& operator=(const Handled&) { return *this; }
    virtual ~Handled();

    HandleId Handle() const { return handle; }

    /// The live target of id, or null when it was destroyed or id is none.
    static Handled* Resolve(HandleId id)
    {
        if (id.slot == 0 || !table || id.slot >= table->size())
            return nullptr;
        const Slot& slot = (*table)[id.slot];
        return slot.generation == id.generation ? slot.target : nullptr;
    }

private:
    using Slot = Detail::HandleSlot;

    void TakeSlot();

    HandleId handle;
    // Made on first use and never destroyed, so handled things may outlive static destruction.
    static inline std::vector<Slot>* table = nullptr;
    static inline std::vector<std::uint32_t>* freeSlots = nullptr;
};

} // namespace Engine
