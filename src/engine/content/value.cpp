/*
 * Keeps one of several kinds of value in a variant and answers a read of the wrong kind with a
 * fallback. Indexing and counting go through Items and Entries, which give a static empty
 * container for other kinds, so a chain of lookups through absent keys ends in null. Writes go
 * through Writable, which first turns null into the container needed. Containers sit behind shared
 * pointers, so a write through one copy shows in the others until Clone parts them.
 */
#include "engine/content/value.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {
namespace {

const Value kNull;

}  // namespace

Value Value::MakeArray(std::initializer_list<Value> items) {
  Value array;
  array._held = std::make_shared<Array>(items);
  return array;
}

Value Value::MakeTable(std::initializer_list<std::pair<std::string, Value>> entries) {
  Value table;
  table._held = std::make_shared<Table>(entries);
  return table;
}

std::string_view Value::KindName() const {
  // Indexed by the variant's active alternative, so the order must match that of the alternatives
  // of `_held`.
  constexpr std::string_view kNames[] = {"null",   "true or false", "a number",    "a text",
                                         "a list", "a table",       "a reference", "a boxed value"};
  return kNames[_held.index()];
}

bool Value::AsBool(bool fallback) const { return IsBool() ? std::get<bool>(_held) : fallback; }

double Value::AsDouble(double fallback) const { return IsNumber() ? std::get<double>(_held) : fallback; }

int Value::AsInt(int fallback) const {
  using Limits = std::numeric_limits<int>;
  const double number = AsDouble(fallback);
  // NaN would pass through the clamp and has no int, so it is caught first. Clamping before the
  // cast keeps the cast defined: 1e12 gives 2147483647, and -2.7 gives -2.
  return std::isnan(number) ? fallback : static_cast<int>(std::clamp<double>(number, Limits::min(), Limits::max()));
}

const std::string& Value::AsText() const {
  static const std::string kEmpty;
  return IsText() ? std::get<std::string>(_held) : kEmpty;
}

std::string Value::ToText() const { return IsText() || IsNull() ? AsText() : ToJson(); }

int Value::Count() const { return IsArray() ? Items().Count() : Entries().Count(); }

const Value& Value::operator[](std::string_view key) const {
  const Value* found = Entries().Find(key);
  return found ? *found : kNull;
}

const Value& Value::operator[](int index) const { return Items().HasIndex(index) ? Items()[index] : kNull; }

const Value::Array& Value::Items() const {
  static const Array kEmpty;
  return IsArray() ? *std::get<std::shared_ptr<Array>>(_held) : kEmpty;
}

const Value::Table& Value::Entries() const {
  static const Table kEmpty;
  return IsTable() ? *std::get<std::shared_ptr<Table>>(_held) : kEmpty;
}

template <class Container>
Container& Value::Writable() {
  if (IsNull()) _held = std::make_shared<Container>();
  if (!Holds<std::shared_ptr<Container>>()) RaiseFault("cannot add to " + std::string(KindName()));
  return *std::get<std::shared_ptr<Container>>(_held);
}

void Value::Set(std::string_view key, Value value) { Writable<Table>().Set(key, std::move(value)); }

void Value::Add(Value item) { Writable<Array>().Add(std::move(item)); }

// The kind is checked first, because Writable would turn null into a table and fault on other
// kinds.
bool Value::Remove(std::string_view key) { return IsTable() && Writable<Table>().Remove(key); }

Value Value::Clone() const {
  // Containers start empty and are filled with clones below. Other kinds are copied as they are,
  // so a box still shares its contents.
  Value clone = IsArray() ? MakeArray() : IsTable() ? MakeTable() : *this;
  for (const Value& item : Items()) clone.Add(item.Clone());
  for (const auto& [key, value] : Entries()) clone.Set(key, value.Clone());
  return clone;
}

bool Value::operator==(const Value& other) const {
  // With equal indices the std::get below cannot throw.
  if (_held.index() != other._held.index()) return false;
  return std::visit(
      [&]<class Held>(const Held& held) {
        const Held& theirs = std::get<Held>(other._held);
        if constexpr (std::is_same_v<Held, Handle>) {
          return held.Target() == theirs.Target();
        } else if constexpr (std::is_same_v<Held, std::shared_ptr<Array>> ||
                             std::is_same_v<Held, std::shared_ptr<Table>>) {
          return *held == *theirs;
        } else {
          return held == theirs;
        }
      },
      _held);
}

}  // namespace engine
