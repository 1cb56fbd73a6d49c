#pragma once

#include <vector>

/// Index guards for lists.
class IListExtension {
public:
    /// True only for an existing, non-empty list and 0 <= index < its count.
    template<class T> static bool IsIndexValid(const std::vector<T>* collection, int index)
    {
        return collection && !collection->empty() && index >= 0 && static_cast<std::size_t>(index) < collection->size();
    }

    template<class T> static bool IsIndexValid(const std::vector<T>& collection, int index)
    {
        return IsIndexValid(&collection, index);
    }
};
