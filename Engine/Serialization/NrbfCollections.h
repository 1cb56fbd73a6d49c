#pragma once

#include "Engine/Serialization/NrbfValue.h"

#include <string>
#include <utility>
#include <vector>

/// The runtime's standard generic collections in the shapes its binary formatter gives them, built from
/// and read back into plain values. The readers check the shape of what they are given, since it may
/// come from outside, and throw NrbfError when it does not fit.
namespace Engine::NrbfCollections {

using Entries = std::vector<std::pair<std::string, NrbfValue>>;

/// The type of a string-keyed dictionary of objects.
NrbfType DictionaryType();
NrbfType ListType(const NrbfType& element);
NrbfType QueueType(const NrbfType& element);
NrbfType KeyValuePairType(const NrbfType& key, const NrbfType& value);
/// A value tuple of two to seven items.
NrbfType TupleType(const std::vector<NrbfType>& items);

/// An enumeration value: a value type with the single member "value__" of the underlying integer type.
NrbfValue Enum(std::string typeName, std::string library, NrbfValue underlying);
/// A string-keyed dictionary of objects; keys must be distinct.
NrbfValue Dictionary(Entries entries);
NrbfValue List(const NrbfType& element, std::vector<NrbfValue> items);
NrbfValue Queue(const NrbfType& element, std::vector<NrbfValue> items);
NrbfValue KeyValuePair(const NrbfType& keyType, NrbfValue key, const NrbfType& valueType, NrbfValue value);
NrbfValue Tuple(std::vector<std::pair<NrbfType, NrbfValue>> items);

/// The underlying integer of an enumeration value.
NrbfValue ReadEnum(const NrbfValue& value);
/// The entries of a string-keyed dictionary in stored order.
Entries ReadDictionary(const NrbfValue& value);
std::vector<NrbfValue> ReadList(const NrbfValue& value);
/// The items of a queue from head to tail.
std::vector<NrbfValue> ReadQueue(const NrbfValue& value);
/// The two halves of a key-value pair or of a two-item value tuple.
std::pair<NrbfValue, NrbfValue> ReadPair(const NrbfValue& value);
/// The items of a value tuple of two to seven items.
std::vector<NrbfValue> ReadTuple(const NrbfValue& value);

} // namespace Engine::NrbfCollections
