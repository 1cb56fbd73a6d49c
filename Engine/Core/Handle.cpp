/*
 * Gives each Handled object a table slot on construction and recycles it on destruction, the
 * generation telling successive occupants apart.
 */
#include "Engine/Core/Handle.h"

namespace Engine {

Handled::Handled() { TakeSlot(); }

Handled::Handled(const Handled&) { TakeSlot(); }

Handled::~Handled()
{
    Slot& slot = (*table)[handle.slot];
    slot.target = nullptr;
    // A slot 5 at generation 1 moves to 2, so an old id {5, 1} still fails once another object
    // reuses the slot.
    ++slot.generation;
    freeSlots->push_back(handle.slot);
}

void Handled::TakeSlot()
{
    if (!table) {
        // Slot 0 stands for "none" and is never handed out.
        table = new std::vector<Slot>(1);
        freeSlots = new std::vector<std::uint32_t>();
    }
    std::uint32_t index;
    if (!freeSlots->empty()) {
        index = freeSlots->back();
        freeSlots->pop_back();
    } else {
        index = static_cast<std::uint32_t>(table->size());
        table->emplace_back();
    }
    (*table)[index].target = this;
    handle = {index, (*table)[index].generation};
}

} // namespace Engine
