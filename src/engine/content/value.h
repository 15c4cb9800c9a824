#pragma once

#include <any>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "engine/object/list.h"
#include "engine/object/ordered_map.h"
#include "engine/object/ref.h"

namespace engine {

/// A dynamic value: what JSON holds, a `Ref`, or any C++ value in a box.
///
/// Copies of an array or a table share it. Reading never faults: the wrong kind gives the fallback.
class Value {
 public:
  using Array = List<Value>;
  using Table = OrderedMap<std::string, Value>;

  Value() = default;
  Value(std::nullptr_t) {}
  template <class Number>
  requires std::is_arithmetic_v<Number> Value(Number number)
      : _held(std::conditional_t<std::is_same_v<Number, bool>, bool, double>(number)) {}
  Value(std::string text) : _held(std::move(text)) {}
  Value(std::string_view text) : _held(std::string(text)) {}
  Value(const char* text) : _held(std::string(text)) {}
  template <class T>
  Value(const Ref<T>& ref) : _held(ref.GetHandle()) {}

  static Value MakeArray(std::initializer_list<Value> items = {});
  static Value MakeTable(std::initializer_list<std::pair<std::string, Value>> entries = {});
  /// Carries a vector, a record or anything else through a named message.
  template <class T>
  static Value Box(T contents) {
    Value value;
    value._held = std::make_shared<const std::any>(std::move(contents));
    return value;
  }

  /// Answers nothing for malformed JSON, and says why in `error` when given.
  static std::optional<Value> ParseJson(std::string_view json, std::string* error = nullptr);
  /// References and boxes are written as null.
  std::string ToJson() const;

  bool IsNull() const { return Holds<std::monostate>(); }
  bool IsBool() const { return Holds<bool>(); }
  bool IsNumber() const { return Holds<double>(); }
  bool IsText() const { return Holds<std::string>(); }
  bool IsArray() const { return Holds<std::shared_ptr<Array>>(); }
  bool IsTable() const { return Holds<std::shared_ptr<Table>>(); }
  bool IsRef() const { return Holds<Handle>(); }
  /// The kind in words, for messages.
  std::string_view KindName() const;

  bool AsBool(bool fallback = false) const;
  double AsDouble(double fallback = 0) const;
  float AsFloat(float fallback = 0) const { return static_cast<float>(AsDouble(fallback)); }
  /// Cut towards zero, and clamped to what an int holds.
  int AsInt(int fallback = 0) const;
  /// Empty unless this is a text.
  const std::string& AsText() const;
  /// A text as it is, null as nothing, anything else as JSON.
  std::string ToText() const;
  template <class T>
  Ref<T> AsRef() const {
    const Handle* handle = std::get_if<Handle>(&_held);
    return Cast<T>(handle ? handle->Target() : nullptr);
  }
  /// Null unless this is a box with exactly a `T` in it.
  template <class T>
  const T* Unbox() const {
    const auto* box = std::get_if<std::shared_ptr<const std::any>>(&_held);
    return box ? std::any_cast<T>(box->get()) : nullptr;
  }

  /// The number of items or entries.
  int Count() const;
  bool Has(std::string_view key) const { return Entries().Contains(key); }
  /// Null where there is nothing.
  const Value& operator[](std::string_view key) const;
  const Value& operator[](int index) const;
  /// Empty unless this is an array.
  const Array& Items() const;
  /// Empty unless this is a table.
  const Table& Entries() const;

  /// Null becomes a table or an array first; writing to any other kind is a fault.
  void Set(std::string_view key, Value value);
  void Add(Value item);
  bool Remove(std::string_view key);

  /// A copy that shares no array or table with this.
  Value Clone() const;
  /// Arrays and tables are compared by their contents.
  bool operator==(const Value& other) const;

 private:
  template <class T>
  bool Holds() const {
    return std::holds_alternative<T>(_held);
  }
  template <class Container>
  Container& Writable();

  std::variant<std::monostate, bool, double, std::string, std::shared_ptr<Array>, std::shared_ptr<Table>, Handle,
               std::shared_ptr<const std::any>>
      _held;
};

}  // namespace engine
