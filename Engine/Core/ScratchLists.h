#pragma once

#include <cstddef>
#include <memory>
#include <vector>

namespace Engine {

/// Working lists for a walk that must not see its source list change under it and that may start
/// again inside itself (a handler that moves a controller or raises a contact). Each level of
/// nesting borrows a list of its own, emptied, and gives it back with its capacity, so a walk that
/// has run once at a depth allocates nothing there again.
template<class T> class ScratchLists {
public:
    class Lease {
    public:
        Lease(const Lease&) = delete;
        Lease& operator=(const Lease&) = delete;
        ~Lease() { --owner.depth; }

        std::vector<T>& operator*() const { return list; }
        std::vector<T>* operator->() const { return &list; }

    private:
        friend class ScratchLists;
        Lease(ScratchLists& owner_, std::vector<T>& list_)
            : owner(owner_)
            , list(list_)
        {
        }

        ScratchLists& owner;
        std::vector<T>& list;
    };

    ScratchLists() = default;
    ScratchLists(const ScratchLists&) = delete;
    ScratchLists& operator=(const ScratchLists&) = delete;

    /// An empty list for this depth, until the lease ends.
    Lease Borrow()
    {
        if (depth == lists.size())
            lists.push_back(std::make_unique<std::vector<T>>());
        std::vector<T>& list = *lists[depth++];
        list.clear();
        return Lease(*this, list);
    }

private:
    std::vector<std::unique_ptr<std::vector<T>>> lists; ///< One a depth; a list's address never moves.
    std::size_t depth = 0;
};

} // namespace Engine
