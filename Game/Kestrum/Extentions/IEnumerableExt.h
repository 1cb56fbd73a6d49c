#pragma once

#include <cstddef>
#include <iterator>
#include <utility>
#include <vector>

#include "Engine/Core/Random.h"

/// The game's one way of picking a random element, uniform or weighted.
class IEnumerableExt {
public:
    /// A uniform element (one integer draw in [0, n)); the default value for a null or empty one.
    template<class C> static auto Random(const C* collection) -> typename C::value_type
    {
        if (!collection)
            return {};
        return Random(*collection);
    }

    template<class C> static auto Random(const C& collection) -> typename C::value_type
    {
        const auto count = static_cast<int>(std::distance(std::begin(collection), std::end(collection)));
        if (count == 0)
            return {};
        auto it = std::begin(collection);
        std::advance(it, Engine::Random::Range(0, count));
        return *it;
    }

    /// A weighted element: getElementChanceMethod is asked once per element, in order, before one
    /// real draw in [0, total]; the first element whose range holds the draw wins. The default
    /// value for a null or empty collection, or when no range holds the draw.
    template<class C, class F>
    static auto Random(const C* collection, F getElementChanceMethod) -> typename C::value_type
    {
        if (!collection)
            return {};
        return Random(*collection, getElementChanceMethod);
    }

    template<class C, class F>
    static auto Random(const C& collection, F getElementChanceMethod) -> typename C::value_type
    {
        using T = typename C::value_type;
        if (std::begin(collection) == std::end(collection))
            return {};
        std::vector<std::pair<T, float>> chances;
        float total = 0;
        for (const T& element : collection) {
            const float chance = getElementChanceMethod(element);
            chances.emplace_back(element, chance);
            total += chance;
        }
        const float draw = Engine::Random::Range(0.0f, total);
        float start = 0;
        for (const auto& [element, chance] : chances) {
            const float end = start + chance;
            if (start <= draw && draw <= end)
                return element;
            start = end;
        }
        return {};
    }
};
