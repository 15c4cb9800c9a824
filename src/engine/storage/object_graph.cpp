/*
 * Builds and takes apart the objects of an MS-NRBF graph, and spells the type names of its generic
 * collections. The builders put each object into the graph's deque through `Add`; values refer to
 * objects by plain pointers, which stay valid because a deque does not move its elements when it
 * grows at the end. A list or dictionary is an ordinary instance whose layout and values are made
 * side by side, and `ListItems` and `DictionaryPairs` find the same members again by name. Equal
 * texts and the dictionary comparer are shared within one graph.
 */
#include "engine/storage/object_graph.h"

#include <fmt/format.h>

namespace engine {
namespace {

constexpr std::string_view kSystemLibrary =
    "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";
constexpr std::string_view kList = "System.Collections.Generic.List`1";
constexpr std::string_view kDictionary = "System.Collections.Generic.Dictionary`2";
constexpr std::string_view kPair = "System.Collections.Generic.KeyValuePair`2";
constexpr std::string_view kComparer = "System.Collections.Generic.GenericEqualityComparer`1";

const StoredType kText{.kind = StoredType::Kind::Text};
const StoredType kInteger = StoredType::Of(StoredType::Primitive::Int32);

/// As it stands among the arguments of a generic class.
std::string Argument(const StoredType& type) {
  // Texts and 32-bit integers carry an empty `name`, so theirs is supplied here; other arguments
  // must be classes.
  const std::string name = type == kText ? "System.String" : type == kInteger ? "System.Int32" : type.name;
  return fmt::format("[{}, {}]", name, type.library.empty() ? kSystemLibrary : type.library);
}

StoredType Generic(std::string_view name, const StoredType& argument) {
  return StoredType::Named(fmt::format("{}[{}]", name, Argument(argument)));
}

StoredType KeyedByText(std::string_view name, const StoredType& value) {
  return StoredType::Named(fmt::format("{}[{},{}]", name, Argument(kText), Argument(value)));
}

// Texts and integers have array kinds of their own. A class array takes its item's name and
// library, so `Frog` in library `Game` becomes `Frog[]` in `Game`.
StoredType ArrayOf(const StoredType& item) {
  if (item == kText) return {.kind = StoredType::Kind::TextArray};
  if (item == kInteger) return {.kind = StoredType::Kind::PrimitiveArray, .primitive = item.primitive};
  return StoredType::Named(item.name + "[]", item.library);
}

/// The first prime that holds `count` entries, as other readers size their tables by it.
int64_t HashSizeFor(int64_t count) {
  // Zero must stay zero: `DictionaryPairs` accepts a dictionary without its array only with that
  // size.
  if (count == 0) return 0;
  // Only odd sizes are tried: a count of 8 starts at 9, which 3 divides, and ends at 11. Counts of
  // 1 to 3 give 3.
  for (int64_t size = std::max<int64_t>(count | 1, 3);; size += 2) {
    int64_t divisor = 3;
    while (divisor * divisor <= size && size % divisor != 0) divisor += 2;
    if (divisor * divisor > size) return size;
  }
}

bool IsInstanceOf(const StoredObject& object, std::string_view generic) {
  // A prefix is enough, because the type arguments follow the generic name.
  return object.layout && object.layout->type.name.starts_with(generic);
}

const StoredObject* ArrayIn(const StoredValue* value) {
  return value ? StoredObject::In(*value, StoredObject::Kind::Array) : nullptr;
}

}  // namespace

StoredType StoredType::Named(std::string name, std::string library) {
  const Kind kind = library.empty() ? Kind::SystemClass : Kind::Class;
  return {.kind = kind, .name = std::move(name), .library = std::move(library)};
}

StoredType StoredType::ListOf(const StoredType& item) { return Generic(kList, item); }
StoredType StoredType::DictionaryOf(const StoredType& value) { return KeyedByText(kDictionary, value); }

const StoredObject* StoredObject::In(const StoredValue& value, Kind kind) {
  const auto* object = std::get_if<const StoredObject*>(&value);
  // Absence is held as `monostate`, so a stored pointer must not be null: its kind is read
  // straight away.
  return object && (*object)->kind == kind ? *object : nullptr;
}

const StoredValue* StoredObject::Member(std::string_view name) const {
  // Names and values run in parallel, so the layout needs at least as many members as there are
  // values.
  for (size_t index = 0; layout && index < values.size(); ++index) {
    if (layout->members[index].first == name) return &values[index];
  }
  return nullptr;
}

std::optional<std::span<const StoredValue>> StoredObject::ListItems() const {
  const StoredObject* items = ArrayIn(Member("_items"));
  // `get_if` answers null for a null pointer, so a missing member and one of another type end
  // alike.
  const int64_t* size = std::get_if<int64_t>(Member("_size"));
  // With 4 stored items, a size of 3 gives the first 3 and a size of 5 is refused. The span points
  // into the array object and lasts no longer than it.
  if (!IsInstanceOf(*this, kList) || !items || !size || *size < 0 || *size > std::ssize(items->values)) return {};
  return std::span(items->values).first(*size);
}

std::optional<StoredPairs> StoredObject::DictionaryPairs() const {
  if (!IsInstanceOf(*this, kDictionary)) return {};
  StoredPairs pairs;
  const StoredObject* array = ArrayIn(Member("KeyValuePairs"));
  if (!array) {
    // A dictionary that never held anything is stored without its pairs.
    const int64_t* hashSize = std::get_if<int64_t>(Member("HashSize"));
    return hashSize && *hashSize == 0 ? std::optional(pairs) : std::nullopt;
  }
  for (const StoredValue& item : array->values) {
    const StoredObject* pair = In(item, Kind::Instance);
    // One unsound pair refuses the whole dictionary, so the caller never gets a part of it.
    if (!pair || !pair->Member("key") || !pair->Member("value")) return {};
    pairs.emplace_back(*pair->Member("key"), *pair->Member("value"));
  }
  return pairs;
}

const StoredObject* ObjectGraph::AddText(const std::string& text) {
  // The reference is to the map's own slot. A new text finds null there, and filling it makes the
  // next call with that text return the same object.
  const StoredObject*& object = _texts[text];
  if (!object) object = &Add({.text = text});
  return object;
}

const StoredObject* ObjectGraph::AddInstance(StoredClass layout, std::vector<StoredValue> members, bool isValue) {
  return AddInstance(std::make_shared<const StoredClass>(std::move(layout)), std::move(members), isValue);
}

const StoredObject* ObjectGraph::AddInstance(std::shared_ptr<const StoredClass> layout,
                                             std::vector<StoredValue> members, bool isValue) {
  return &Add({.kind = StoredObject::Kind::Instance,
               .isValue = isValue,
               .layout = std::move(layout),
               .values = std::move(members)});
}

const StoredObject* ObjectGraph::AddArray(StoredType itemType, std::vector<StoredValue> items) {
  return &Add({.kind = StoredObject::Kind::Array, .itemType = std::move(itemType), .values = std::move(items)});
}

const StoredObject* ObjectGraph::AddList(const StoredType& itemType, std::vector<StoredValue> items) {
  // Counted first, because `items` is moved from below.
  const int64_t count = std::ssize(items);
  return AddInstance(
      {StoredType::ListOf(itemType), {{"_items", ArrayOf(itemType)}, {"_size", kInteger}, {"_version", kInteger}}},
      {AddArray(itemType, std::move(items)), count, count});
}

const StoredObject* ObjectGraph::AddDictionary(const StoredType& valueType, const StoredPairs& pairs) {
  const StoredType comparerType = Generic(kComparer, kText);
  // One comparer without members serves all dictionaries of the graph.
  if (!_comparer) _comparer = AddInstance({comparerType, {}}, {});

  StoredClass layout{StoredType::DictionaryOf(valueType),
                     {{"Version", kInteger}, {"Comparer", comparerType}, {"HashSize", kInteger}}};
  const int64_t count = std::ssize(pairs);
  // The order is that of the layout above: 4 pairs give version 4, the comparer and hash size 5.
  std::vector<StoredValue> members{count, _comparer, HashSizeFor(count)};
  if (count > 0) {
    const auto pair = std::make_shared<const StoredClass>(
        StoredClass{KeyedByText(kPair, valueType), {{"key", kText}, {"value", valueType}}});
    std::vector<StoredValue> items;
    for (const auto& [key, value] : pairs) items.push_back(AddInstance(pair, {key, value}, /*isValue=*/true));
    // Name and value are added together, since `Member` matches them by index. With no pairs
    // neither is added, which is the form read back as empty.
    layout.members.emplace_back("KeyValuePairs", ArrayOf(pair->type));
    members.push_back(AddArray(pair->type, std::move(items)));
  }
  return AddInstance(std::move(layout), std::move(members));
}

}  // namespace engine
