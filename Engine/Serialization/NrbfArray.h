/*
 * Pairs a list of values with its declared element type; the items are not checked against that
 * type here, so callers must keep the two in agreement.
 */
#pragma once

#include "Engine/Serialization/NrbfValue.h"

#include <memory>
#include <vector>

namespace Engine {

/// A one-dimensional, zero-based array with a declared element type.
class NrbfArray {
public:
    explicit NrbfArray(NrbfType elementType, std::vector<NrbfValue> items = {})
        : elementType(std::move(elementType))
        , items(std::move(items))
    {
    }

    static NrbfArrayPtr Make(NrbfType elementType, std::vector<NrbfValue> items = {})
    {
        return std::make_shared<NrbfArray>(std::move(elementType), std::move(items));
    }

    const NrbfType& ElementType() const { return elementType; }
    const std::vector<NrbfValue>& Items() const { return items; }
    // Arrays from Make are shared, so a change made here is seen through every pointer to it.
    std::vector<NrbfValue>& Items() { return items; }

private:
    NrbfType elementType;
    std::vector<NrbfValue> items;
};

} // namespace Engine
