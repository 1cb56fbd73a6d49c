#pragma once

#include <vector>

namespace Kestrum {

/// Searches of a map's pairs in its order.
class DictionaryExt {
public:
    /// The key of the first pair that match accepts; key gets the default value when none does.
    template<class D, class F> static bool FindKey(const D& dictionary, F match, typename D::key_type& key)
    {
        for (const auto& pair : dictionary)
            if (match(pair)) {
                key = pair.first;
                return true;
            }
        key = {};
        return false;
    }

    /// A new list with the key of the first matching pair only.
    template<class D, class F>
    static bool FindKeys(const D& dictionary, F match, std::vector<typename D::key_type>& keys)
    {
        keys.clear();
        for (const auto& pair : dictionary)
            if (match(pair)) {
                keys.push_back(pair.first);
                return true;
            }
        return false;
    }
};

} // namespace Kestrum
