#pragma once

#include <cstddef>

namespace Engine {

/// Bounds that a decoded graph must keep. Save files are a few kilobytes; the defaults leave them ample
/// room while keeping altered or hostile bytes from costing much memory or time.
struct NrbfLimits {
    std::size_t maxDepth = 64;               ///< Instances and arrays nested in one another, inline or by reference.
    std::size_t maxRecords = 1 << 18;        ///< Records of every kind in one message.
    std::size_t maxMembers = 1024;           ///< Members of one class.
    std::size_t maxElements = 1 << 18;       ///< Array elements of all arrays together, nulls included.
    std::size_t maxStringBytes = 16u << 20;  ///< Bytes of all strings together, counting each reference.
    std::size_t maxExpandedNodes = 1u << 20; ///< Values reached by walking the graph as a tree.
};

} // namespace Engine
