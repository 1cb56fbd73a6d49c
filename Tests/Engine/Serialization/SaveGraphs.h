#pragma once

#include "Engine/Serialization/NrbfValue.h"

#include <string>

namespace SaveGraphs {

/// The library name our save records for the game's own types.
inline const std::string gameLibrary = "Meadowpaw, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

/// A save-shaped graph with every kind of value the save holds. The independent program builds the
/// same graph on its side (Independent/SaveShape.cs); the two must stay alike.
Engine::NrbfValue Reference();

/// A small graph with one of each record kind the format has, for tests that decode it many times.
Engine::NrbfValue Compact();

/// A save of the game's full size: all 90 members, with lists as long as play makes them.
Engine::NrbfValue Full();

/// A canonical text of a graph, the same that the independent program prints: keys and fields sorted,
/// floats as bit patterns, collections as their items.
std::string Print(const Engine::NrbfValue& value);

} // namespace SaveGraphs
