#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

/// The declared type of a member, or of an array's items. The numbers are those of MS-NRBF.
struct StoredType {
  enum class Kind : uint8_t { Primitive, Text, Any, SystemClass, Class, AnyArray, TextArray, PrimitiveArray };
  enum class Primitive : uint8_t {
    None = 0,
    Boolean = 1,
    Byte = 2,
    Double = 6,
    Int16,
    Int32,
    Int64,
    SByte,
    Single,
    TimeSpan,
    DateTime,
    UInt16,
    UInt32,
    UInt64
  };

  static StoredType Of(Primitive primitive) { return {.kind = Kind::Primitive, .primitive = primitive}; }
  /// Without a library, a class of the format's own.
  static StoredType Named(std::string name, std::string library = {});
  // The generic collections, of texts, 32-bit integers or classes. A dictionary's keys are texts.
  static StoredType ListOf(const StoredType& item);
  static StoredType DictionaryOf(const StoredType& value);

  bool operator==(const StoredType&) const = default;

  Kind kind = Kind::Any;
  Primitive primitive = Primitive::None;
  std::string name;
  std::string library;
};

/// A class, with its members in the order in which they are stored.
struct StoredClass {
  bool operator==(const StoredClass&) const = default;

  StoredType type;
  std::vector<std::pair<std::string, StoredType>> members;
};

struct StoredObject;

/// Absent, a primitive (all integers and all floats widened), or an object of the same graph.
using StoredValue = std::variant<std::monostate, bool, int64_t, double, const StoredObject*>;
using StoredPairs = std::vector<std::pair<StoredValue, StoredValue>>;

/// A text, an instance of a class, or an array.
struct StoredObject {
  enum class Kind { Text, Instance, Array };

  /// Null unless `value` is an object of that kind.
  static const StoredObject* In(const StoredValue& value, Kind kind);

  /// Null when this is no instance with such a member.
  const StoredValue* Member(std::string_view name) const;
  /// Nothing unless this is a sound generic list. Spare capacity is left out.
  std::optional<std::span<const StoredValue>> ListItems() const;
  /// Nothing unless this is a sound generic dictionary.
  std::optional<StoredPairs> DictionaryPairs() const;

  Kind kind = Kind::Text;
  bool isValue = false;  ///< Written in place inside its holder, rather than referred to.
  std::string text;
  std::shared_ptr<const StoredClass> layout;  ///< Of an instance.
  StoredType itemType;                        ///< Of an array.
  std::vector<StoredValue> values;            ///< Members or items.
};

/// Objects that may share and refer to each other, as one MS-NRBF stream holds them.
class ObjectGraph {
 public:
  ObjectGraph() = default;
  ObjectGraph(ObjectGraph&&) = default;
  ObjectGraph& operator=(ObjectGraph&&) = default;

  /// Answers nothing for a malformed stream, and says why in `error` when given. Memory is bounded by the stream's
  /// size. Remote calls, arrays of several dimensions, characters and decimals are refused.
  static std::optional<ObjectGraph> Parse(std::string_view bytes, std::string* error = nullptr);
  /// `root` must be set, and each value must suit its declared type.
  std::string Format() const;

  StoredObject& Add(StoredObject object) { return _objects.emplace_back(std::move(object)); }
  /// Equal texts become one object.
  const StoredObject* AddText(const std::string& text);
  const StoredObject* AddInstance(StoredClass layout, std::vector<StoredValue> members, bool isValue = false);
  /// For many instances of one class, which share its layout rather than each holding a copy.
  const StoredObject* AddInstance(std::shared_ptr<const StoredClass> layout, std::vector<StoredValue> members,
                                  bool isValue = false);
  const StoredObject* AddArray(StoredType itemType, std::vector<StoredValue> items);
  const StoredObject* AddList(const StoredType& itemType, std::vector<StoredValue> items);
  const StoredObject* AddDictionary(const StoredType& valueType, const StoredPairs& pairs);

  const StoredObject* root = nullptr;

 private:
  std::deque<StoredObject> _objects;
  std::map<std::string, const StoredObject*> _texts;
  const StoredObject* _comparer = nullptr;
};

}  // namespace engine
