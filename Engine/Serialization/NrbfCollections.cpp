/*
 * Builds collections, enumerations and tuples as NrbfObject graphs with fixed type and member
 * names, and reads such graphs back into plain values. The builders get their type names from the
 * type functions, which all go through Generic. Most readers first pass the value through
 * Instance, which checks the type name, then check sizes and members before touching an array.
 * Builder and reader must agree on member names, so a name changed on one side must change on the
 * other.
 */
#include "Engine/Serialization/NrbfCollections.h"

#include "Engine/Serialization/NrbfArray.h"
#include "Engine/Serialization/NrbfError.h"
#include "Engine/Serialization/NrbfObject.h"

#include <set>
#include <string_view>

namespace Engine::NrbfCollections {

namespace {

constexpr std::string_view dictionaryName = "System.Collections.Generic.Dictionary`2";
constexpr std::string_view listName = "System.Collections.Generic.List`1";
constexpr std::string_view queueName = "System.Collections.Generic.Queue`1";
constexpr std::string_view pairName = "System.Collections.Generic.KeyValuePair`2";
// Ends at the backtick because the item count follows it, as in "System.ValueTuple`3"; the other
// names already contain their count.
constexpr std::string_view tupleName = "System.ValueTuple`";
constexpr std::string_view comparerName = "System.Collections.Generic.GenericEqualityComparer`1";

// Each argument gets its own brackets inside an outer pair: name N with arguments A and B gives
// "N[[A],[B]]", where A and B are qualified names.
std::string Generic(std::string_view name, const std::vector<NrbfType>& arguments)
{
    std::string full(name);
    full += '[';
    for (std::size_t i = 0; i < arguments.size(); ++i)
        full += (i ? ",[" : "[") + arguments[i].QualifiedName() + ']';
    full += ']';
    return full;
}

/// The instance a collection value holds, checked to be of the generic type named.
const NrbfObject& Instance(const NrbfValue& value, std::string_view generic)
{
    if (!value.Is<NrbfObjectPtr>())
        throw NrbfError("expected " + std::string(generic) + ", found " + value.Describe());
    const NrbfObject& object = *value.As<NrbfObjectPtr>();
    // A matching prefix is not enough: a "[" must follow, so "List`1" does not accept "List`12[".
    // For tuples the next character is the item count, which ReadTuple checks. The length test
    // comes before the indexing it protects.
    const std::string& name = object.TypeName();
    if (name.compare(0, generic.size(), generic) != 0 || name.size() == generic.size()
        || (name[generic.size()] != '[' && generic != tupleName))
        throw NrbfError("expected " + std::string(generic) + ", found " + value.Describe());
    return object;
}

std::int32_t IntMember(const NrbfObject& object, std::string_view name) { return object.Get(name).As<std::int32_t>(); }

/// The array member of a collection, or none when it is null.
const NrbfArray* ArrayMember(const NrbfObject& object, std::string_view name)
{
    // Readers count a null array as capacity 0.
    const NrbfValue& value = object.Get(name);
    return value.IsNull() ? nullptr : value.As<NrbfArrayPtr>().get();
}

// Tries each candidate from 3 upwards, dividing only up to its square root, since a composite
// number has a divisor no larger than that. A count of 1 gives 3, and 8 gives 11, because 8, 9 and
// 10 all divide.
int SmallestPrimeAtLeast(int count)
{
    for (int candidate = std::max(count, 3);; ++candidate) {
        bool prime = true;
        for (int divisor = 2; divisor * divisor <= candidate && prime; ++divisor)
            prime = candidate % divisor != 0;
        if (prime)
            return candidate;
    }
}

} // namespace

NrbfType DictionaryType() { return NrbfType::Class(Generic(dictionaryName, {NrbfType::String(), NrbfType::Object()})); }

NrbfType ListType(const NrbfType& element) { return NrbfType::Class(Generic(listName, {element})); }

NrbfType QueueType(const NrbfType& element)
{
    // The queue type is named with its own library, which the queue object must repeat; the other
    // collection types here pass none.
    return NrbfType::Class(Generic(queueName, {element}), std::string(NrbfSystemLibrary));
}

NrbfType KeyValuePairType(const NrbfType& key, const NrbfType& value)
{
    return NrbfType::Class(Generic(pairName, {key, value}));
}

NrbfType TupleType(const std::vector<NrbfType>& items)
{
    // The count becomes part of the type name, so it is checked before the name is built.
    if (items.size() < 2 || items.size() > 7)
        throw NrbfError("a value tuple holds two to seven items");
    return NrbfType::Class(Generic(std::string(tupleName) + std::to_string(items.size()), items));
}

NrbfValue Enum(std::string typeName, std::string library, NrbfValue underlying)
{
    if (underlying.Primitive() == NrbfPrimitive::None)
        throw NrbfError("an enumeration needs an integer value");
    auto object = NrbfObject::Make(std::move(typeName), std::move(library), true);
    // ReadEnum looks for exactly this name and accepts no second member.
    object->Add("value__", std::move(underlying));
    return object;
}

NrbfValue Dictionary(Entries entries)
{
    const NrbfType pairType = KeyValuePairType(NrbfType::String(), NrbfType::Object());
    const auto count = static_cast<std::int32_t>(entries.size());
    // These views point into the strings in entries, which therefore must stay unchanged until the
    // loop ends.
    std::set<std::string_view> keys;
    std::vector<NrbfValue> pairs;
    pairs.reserve(entries.size());
    for (auto& entry : entries) {
        // Bound as const, so the pair gets a copy of the key. Moving it out would spoil the view
        // held in the set.
        const std::string& key = entry.first;
        if (!keys.insert(key).second)
            throw NrbfError("dictionary key " + key + " appears twice");
        auto pair = NrbfObject::Make(pairType.className, {}, true);
        pair->Members().reserve(2);
        pair->Add("key", NrbfType::String(), key);
        pair->Add("value", NrbfType::Object(), std::move(entry.second));
        pairs.push_back(std::move(pair));
    }
    auto comparer = NrbfObject::Make(Generic(comparerName, {NrbfType::String()}));
    auto dictionary = NrbfObject::Make(DictionaryType().className);
    dictionary->Add("Version", count);
    dictionary->Add("Comparer", comparer->Type(), comparer);
    // A dictionary that never held an entry has no buckets and so writes no pairs.
    dictionary->Add("HashSize", count == 0 ? 0 : SmallestPrimeAtLeast(count));
    // With 6 entries HashSize is 7 and the pairs follow; with none HashSize is 0 and the member is
    // left out, which ReadDictionary takes as empty.
    if (count > 0)
        dictionary->Add("KeyValuePairs", NrbfArray::Make(pairType, std::move(pairs)));
    return dictionary;
}

NrbfValue List(const NrbfType& element, std::vector<NrbfValue> items)
{
    // Read before the items are moved into the array, after which the vector no longer tells the
    // count.
    const auto size = static_cast<std::int32_t>(items.size());
    auto list = NrbfObject::Make(ListType(element).className);
    list->Add("_items", NrbfArray::Make(element, std::move(items)));
    list->Add("_size", size);
    list->Add("_version", size);
    return list;
}

NrbfValue Queue(const NrbfType& element, std::vector<NrbfValue> items)
{
    // The ring buffer is written full, so the tail has wrapped to 0.
    const auto size = static_cast<std::int32_t>(items.size());
    NrbfType type = QueueType(element);
    auto queue = NrbfObject::Make(type.className, type.library);
    queue->Add("_array", NrbfArray::Make(element, std::move(items)));
    // Head and tail are both 0 for an empty queue and for a full one, so _size alone tells them
    // apart.
    queue->Add("_head", 0);
    queue->Add("_tail", 0);
    queue->Add("_size", size);
    queue->Add("_version", size);
    return queue;
}

NrbfValue KeyValuePair(const NrbfType& keyType, NrbfValue key, const NrbfType& valueType, NrbfValue value)
{
    auto pair = NrbfObject::Make(KeyValuePairType(keyType, valueType).className, {}, true);
    pair->Add("key", keyType, std::move(key));
    pair->Add("value", valueType, std::move(value));
    return pair;
}

NrbfValue Tuple(std::vector<std::pair<NrbfType, NrbfValue>> items)
{
    // The types are copied out first because the tuple's name needs all of them, while the loop
    // below moves them away. TupleType also rejects a bad count before any object is made.
    std::vector<NrbfType> types;
    types.reserve(items.size());
    for (const auto& item : items)
        types.push_back(item.first);
    auto tuple = NrbfObject::Make(TupleType(types).className, {}, true);
    for (std::size_t i = 0; i < items.size(); ++i)
        tuple->Add("Item" + std::to_string(i + 1), std::move(items[i].first), std::move(items[i].second));
    return tuple;
}

NrbfValue ReadEnum(const NrbfValue& value)
{
    if (!value.Is<NrbfObjectPtr>())
        throw NrbfError("expected an enumeration, found " + value.Describe());
    const NrbfObject& object = *value.As<NrbfObjectPtr>();
    const NrbfMember* member = object.Find("value__");
    // The type name is not checked here; having "value__" as the sole member is what marks an
    // enumeration.
    if (object.Members().size() != 1 || !member)
        throw NrbfError("expected an enumeration, found " + value.Describe());
    // Only the eight integer kinds pass. The value is returned in its stored width, not widened.
    switch (member->value.Primitive()) {
    case NrbfPrimitive::Byte:
    case NrbfPrimitive::SByte:
    case NrbfPrimitive::Int16:
    case NrbfPrimitive::UInt16:
    case NrbfPrimitive::Int32:
    case NrbfPrimitive::UInt32:
    case NrbfPrimitive::Int64:
    case NrbfPrimitive::UInt64:
        return member->value;
    default:
        throw NrbfError("enumeration " + object.TypeName() + " holds " + member->value.Describe());
    }
}

Entries ReadDictionary(const NrbfValue& value)
{
    const NrbfObject& dictionary = Instance(value, dictionaryName);
    Entries entries;
    const NrbfMember* pairs = dictionary.Find("KeyValuePairs");
    // An absent or null member means an empty dictionary, not an error.
    if (!pairs || pairs->value.IsNull())
        return entries;
    std::set<std::string> keys;
    for (const NrbfValue& item : pairs->value.As<NrbfArrayPtr>()->Items()) {
        const NrbfObject& pair = Instance(item, pairName);
        const NrbfValue& key = pair.Get("key");
        if (!key.Is<std::string>())
            throw NrbfError("dictionary key is " + key.Describe() + ", not a string");
        // A repeated key is refused, as in Dictionary, instead of letting one entry hide the
        // other.
        if (!keys.insert(key.As<std::string>()).second)
            throw NrbfError("dictionary key " + key.As<std::string>() + " appears twice");
        entries.emplace_back(key.As<std::string>(), pair.Get("value"));
    }
    return entries;
}

std::vector<NrbfValue> ReadList(const NrbfValue& value)
{
    const NrbfObject& list = Instance(value, listName);
    const std::int32_t size = IntMember(list, "_size");
    const NrbfArray* items = ArrayMember(list, "_items");
    const std::size_t capacity = items ? items->Items().size() : 0;
    // The array may be longer than the list: size 2 with four slots is valid, and the last two
    // slots are ignored. A null array allows only size 0.
    if (size < 0 || static_cast<std::size_t>(size) > capacity)
        throw NrbfError("list size " + std::to_string(size) + " out of bounds");
    // Must come before items is dereferenced, as it may be null here.
    if (size == 0)
        return {};
    return {items->Items().begin(), items->Items().begin() + size};
}

std::vector<NrbfValue> ReadQueue(const NrbfValue& value)
{
    const NrbfObject& queue = Instance(value, queueName);
    const std::int32_t head = IntMember(queue, "_head");
    const std::int32_t size = IntMember(queue, "_size");
    const NrbfArray* ring = ArrayMember(queue, "_array");
    const std::size_t capacity = ring ? ring->Items().size() : 0;
    if (size < 0 || static_cast<std::size_t>(size) > capacity)
        throw NrbfError("queue size " + std::to_string(size) + " out of bounds");
    if (size == 0)
        return {};
    // Checked only for a non-empty queue, since one with no slots has no valid head. Past this
    // point capacity is at least 1, so the modulo below never divides by zero.
    if (head < 0 || static_cast<std::size_t>(head) >= capacity)
        throw NrbfError("queue head " + std::to_string(head) + " out of bounds");
    std::vector<NrbfValue> items;
    items.reserve(size);
    // Wraps around the ring's end: with capacity 4, head 3 and size 3 it reads slots 3, 0 and 1.
    // The stored tail is not consulted.
    for (std::size_t i = 0; i < static_cast<std::size_t>(size); ++i)
        items.push_back(ring->Items()[(head + i) % capacity]);
    return items;
}

std::pair<NrbfValue, NrbfValue> ReadPair(const NrbfValue& value)
{
    // The type test must come before As. A value that is not a tuple falls through to Instance,
    // which reports what it found.
    if (value.Is<NrbfObjectPtr>() && value.As<NrbfObjectPtr>()->TypeName().starts_with(tupleName)) {
        std::vector<NrbfValue> items = ReadTuple(value);
        if (items.size() != 2)
            throw NrbfError("expected a pair, found a tuple of " + std::to_string(items.size()));
        return {items[0], items[1]};
    }
    const NrbfObject& pair = Instance(value, pairName);
    return {pair.Get("key"), pair.Get("value")};
}

std::vector<NrbfValue> ReadTuple(const NrbfValue& value)
{
    const NrbfObject& tuple = Instance(value, tupleName);
    const std::size_t count = tuple.Members().size();
    // The digit after the backtick must equal the number of members, so a name with "`3" needs
    // three. One character is enough because the count is at most 7 by then.
    if (count < 2 || count > 7 || tuple.TypeName().compare(tupleName.size(), 1, std::to_string(count)) != 0)
        throw NrbfError("malformed value tuple " + tuple.TypeName());
    std::vector<NrbfValue> items;
    // Items are fetched by name, so the result runs from Item1 upwards whatever order the members
    // are stored in; a tuple of two reads Item1, then Item2.
    for (std::size_t i = 0; i < count; ++i)
        items.push_back(tuple.Get("Item" + std::to_string(i + 1)));
    return items;
}

} // namespace Engine::NrbfCollections
