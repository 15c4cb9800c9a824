#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "engine/object/list.h"

namespace engine {

/// A map that is walked in the order in which its keys were added, so that runs repeat exactly.
///
/// A reference to a value lasts only until a key is added or removed. Removing takes linear time.
template <class Key, class Mapped>
class OrderedMap {
  using Plain = std::conditional_t<std::is_same_v<Key, std::string>, std::string_view, Key>;

 public:
  using Entry = std::pair<Key, Mapped>;
  using value_type = Entry;
  using const_iterator = ListIterator<const List<Entry>, const Entry>;

  OrderedMap() = default;
  OrderedMap(std::initializer_list<Entry> entries) {
    for (const Entry& entry : entries) Set(entry.first, entry.second);
  }

  int Count() const { return _entries.Count(); }
  bool IsEmpty() const { return _entries.IsEmpty(); }
  bool Contains(const Plain& key) const { return PlaceOf(key) >= 0; }

  /// The value, or null when the key is absent.
  Mapped* Find(const Plain& key) { return const_cast<Mapped*>(std::as_const(*this).Find(key)); }
  const Mapped* Find(const Plain& key) const {
    const int place = PlaceOf(key);
    return place >= 0 ? &_entries[place].second : nullptr;
  }
  /// The value, or `fallback` when the key is absent.
  Mapped Get(const Plain& key, Mapped fallback = {}) const {
    const Mapped* value = Find(key);
    return value ? *value : fallback;
  }
  /// An absent key is a fault.
  Mapped& At(const Plain& key) { return _entries[PlaceOf(key)].second; }
  const Mapped& At(const Plain& key) const { return _entries[PlaceOf(key)].second; }
  /// An absent key is added with a default value.
  Mapped& operator[](const Plain& key) {
    Mapped* value = Find(key);
    return value ? *value : Append(key, Mapped{});
  }

  /// A key that is present keeps its place.
  void Set(const Plain& key, Mapped value) {
    if (Mapped* present = Find(key)) {
      *present = std::move(value);
    } else {
      Append(key, std::move(value));
    }
  }
  /// Answers false, and changes nothing, when the key is present.
  bool TryAdd(const Plain& key, Mapped value) {
    if (Contains(key)) return false;
    Append(key, std::move(value));
    return true;
  }
  bool Remove(const Plain& key) {
    const int place = PlaceOf(key);
    if (place < 0) return false;
    _entries.RemoveAt(place);
    _placeByHash.clear();
    return true;
  }
  void Clear() {
    _entries.Clear();
    _placeByHash.clear();
  }

  List<Key> Keys() const {
    List<Key> keys;
    for (const Entry& entry : _entries) keys.Add(entry.first);
    return keys;
  }
  List<Mapped> Values() const {
    List<Mapped> values;
    for (const Entry& entry : _entries) values.Add(entry.second);
    return values;
  }

  auto begin() { return _entries.begin(); }
  auto end() { return _entries.end(); }
  const_iterator begin() const { return _entries.begin(); }
  const_iterator end() const { return _entries.end(); }

  bool operator==(const OrderedMap& other) const { return _entries == other._entries; }

 private:
  Mapped& Append(const Plain& key, Mapped value) { return _entries.Add({Key(key), std::move(value)}).second; }

  int PlaceOf(const Plain& key) const {
    constexpr int kMostWithoutHashing = 8;
    const std::equal_to<Plain> same;
    if (Count() <= kMostWithoutHashing) {
      return _entries.IndexWhere([&](const Entry& entry) { return same(entry.first, key); });
    }
    const std::hash<Plain> hash;
    for (int place = static_cast<int>(_placeByHash.size()); place < Count(); ++place) {
      _placeByHash.emplace(hash(_entries[place].first), place);
    }
    for (auto [at, last] = _placeByHash.equal_range(hash(key)); at != last; ++at) {
      if (same(_entries[at->second].first, key)) return at->second;
    }
    return -1;
  }

  List<Entry> _entries;
  mutable std::unordered_multimap<size_t, int> _placeByHash;  ///< Covers the leading entries; caught up on demand.
};

}  // namespace engine
