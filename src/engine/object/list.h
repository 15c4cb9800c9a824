#pragma once

#include <algorithm>
#include <compare>
#include <deque>
#include <initializer_list>
#include <iterator>
#include <vector>

#include "engine/object/fault.h"

namespace engine {

/// Walks a list by index, so that a list changed in the middle of a loop is never read out of bounds.
template <class Items, class Item>
class ListIterator {
 public:
  using iterator_category = std::random_access_iterator_tag;
  using value_type = std::remove_const_t<Item>;
  using difference_type = std::ptrdiff_t;
  using pointer = Item*;
  using reference = Item&;

  ListIterator() = default;
  ListIterator(Items* items, difference_type index) : _items(items), _index(index) {}

  Item& operator*() const { return (*_items)[static_cast<int>(_index)]; }
  Item* operator->() const { return &**this; }
  Item& operator[](difference_type offset) const { return *(*this + offset); }

  ListIterator& operator+=(difference_type offset) {
    _index += offset;
    return *this;
  }
  ListIterator& operator-=(difference_type offset) { return *this += -offset; }
  ListIterator& operator++() { return *this += 1; }
  ListIterator& operator--() { return *this -= 1; }
  ListIterator operator++(int) { return {_items, _index++}; }
  ListIterator operator--(int) { return {_items, _index--}; }
  ListIterator operator+(difference_type offset) const { return {_items, _index + offset}; }
  ListIterator operator-(difference_type offset) const { return {_items, _index - offset}; }
  friend ListIterator operator+(difference_type offset, const ListIterator& at) { return at + offset; }
  difference_type operator-(const ListIterator& other) const { return _index - other._index; }

  bool operator==(const ListIterator& other) const { return Position() == other.Position(); }
  std::strong_ordering operator<=>(const ListIterator& other) const { return Position() <=> other.Position(); }

 private:
  difference_type Position() const { return _items ? std::min<difference_type>(_index, _items->Count()) : 0; }

  Items* _items = nullptr;
  difference_type _index = 0;
};

/// A growing array whose bad index is a fault rather than a crash.
///
/// A loop does not visit items added during it. A reference to an item lasts only until the list changes.
template <class T>
class List {
 public:
  using value_type = T;
  using iterator = ListIterator<List, T>;
  using const_iterator = ListIterator<const List, const T>;

  List() = default;
  List(std::initializer_list<T> items) : _items(items) {}

  int Count() const { return static_cast<int>(_items.size()); }
  bool IsEmpty() const { return _items.empty(); }
  bool HasIndex(int index) const { return static_cast<size_t>(index) < _items.size(); }

  T& operator[](int index) { return _items[Checked(index)]; }
  const T& operator[](int index) const { return _items[Checked(index)]; }
  T& First() { return (*this)[0]; }
  const T& First() const { return (*this)[0]; }
  T& Last() { return (*this)[Count() - 1]; }
  const T& Last() const { return (*this)[Count() - 1]; }

  /// The first place of `item`, or -1.
  int IndexOf(const T& item) const {
    return IndexWhere([&](const T& other) { return other == item; });
  }
  template <class Test>
  int IndexWhere(Test test) const {
    for (int index = 0; index < Count(); ++index) {
      if (test(_items[index])) return index;
    }
    return -1;
  }
  bool Contains(const T& item) const { return IndexOf(item) >= 0; }

  T& Add(T item) { return _items.emplace_back(std::move(item)); }
  /// Answers whether the item was new.
  bool AddUnique(T item) {
    if (Contains(item)) return false;
    Add(std::move(item));
    return true;
  }
  template <class Range>
  void AddAll(const Range& items) {
    for (const auto& item : items) Add(item);
  }
  void Insert(int index, T item) {
    _items.insert(_items.begin() + (index == Count() ? index : Checked(index)), std::move(item));
  }

  /// Takes the item out and answers it.
  T RemoveAt(int index) {
    T item = std::move((*this)[index]);
    _items.erase(_items.begin() + index);
    return item;
  }
  /// Removes the first equal item; answers whether there was one.
  bool Remove(const T& item) {
    const int index = IndexOf(item);
    if (index >= 0) RemoveAt(index);
    return index >= 0;
  }
  /// Answers how many were removed.
  template <class Test>
  int RemoveWhere(Test test) {
    return static_cast<int>(std::erase_if(_items, test));
  }
  void Clear() { _items.clear(); }
  void Resize(int count) {
    if (count < 0) RaiseFault("negative list size");
    _items.resize(count);
  }

  /// Equal items keep their order.
  template <class Less = std::less<>>
  void Sort(Less less = {}) {
    std::stable_sort(_items.begin(), _items.end(), less);
  }
  void Reverse() { std::reverse(_items.begin(), _items.end()); }

  /// The items side by side in memory, for handing to a library. Not for `List<bool>`.
  T* Data() { return _items.data(); }
  const T* Data() const { return _items.data(); }

  iterator begin() { return {this, 0}; }
  iterator end() { return {this, Count()}; }
  const_iterator begin() const { return {this, 0}; }
  const_iterator end() const { return {this, Count()}; }

  bool operator==(const List& other) const { return _items == other._items; }

 private:
  int Checked(int index) const {
    if (!HasIndex(index)) [[unlikely]] {
      RaiseFault("list index out of range");
    }
    return index;
  }

  // A vector of bools has no references to hand out.
  std::conditional_t<std::is_same_v<T, bool>, std::deque<T>, std::vector<T>> _items;
};

}  // namespace engine
