/*
 * Turns a static type into the three operations that content needs: reading from a `Value`, deep
 * copying through a `Copier`, and writing back. Overload resolution picks the code for a type, and
 * containers call the overload of their element, so a list of optional records needs no code of
 * its own. `kCodec<T>` hides the type behind `void*`, so that code walking the fields of a `Type`
 * can use it at run time. An integer or enumerator that cannot be read leaves its target alone, so
 * a default survives.
 */
#pragma once

#include <array>
#include <cmath>
#include <limits>
#include <memory>
#include <optional>

#include "engine/content/copier.h"
#include "engine/content/reader.h"
#include "engine/math/math.h"
#include "engine/object/enum.h"
#include "engine/object/event.h"
#include "engine/object/layers.h"

// How each kind of field is read from content and copied. To support another kind, overload `ReadValue` beside it,
// and `CopyValue` too if it holds references.

namespace engine {

void ReadValue(Reader& reader, const Value& from, bool& to);
void ReadValue(Reader& reader, const Value& from, float& to);
void ReadValue(Reader& reader, const Value& from, double& to);
void ReadValue(Reader& reader, const Value& from, std::string& to);
void ReadValue(Reader& reader, const Value& from, Value& to);
void ReadValue(Reader& reader, const Value& from, Vec2& to);
void ReadValue(Reader& reader, const Value& from, Vec3& to);
void ReadValue(Reader& reader, const Value& from, Vec4& to);
void ReadValue(Reader& reader, const Value& from, Quat& to);
/// A list of its four columns.
void ReadValue(Reader& reader, const Value& from, Mat4& to);
void ReadValue(Reader& reader, const Value& from, Color& to);
void ReadValue(Reader& reader, const Value& from, Rect& to);
void ReadValue(Reader& reader, const Value& from, Bounds& to);
void ReadValue(Reader& reader, const Value& from, Curve& to);
void ReadValue(Reader& reader, const Value& from, Gradient& to);
void ReadValue(Reader& reader, const Value& from, LayerMask& to);
void ReadValue(Reader& reader, const Value& from, EventBase& to);

std::optional<int64_t> ReadInteger(Reader& reader, const Value& from, double least, double most);
/// One name, or a list of names whose bits are combined.
std::optional<int> ReadEnumerator(Reader& reader, const Value& from, std::span<const Enumerator> enumerators);
/// A layer's name.
std::optional<int> ReadLayer(Reader& reader, const Value& from);

template <class T>
concept Described = requires {
  T::StaticType();
};

/// The pointer that the fields of `T` take as their owner.
template <Described T>
void* FieldOwner(const T& record) {
  // A `void*` forgets its type, and a base need not lie at the start of an object. Every
  // `Referent` is therefore passed as a `Referent*`, which is also what `Copier` casts to; a `T*`
  // here could make field addresses point at the wrong bytes.
  if constexpr (std::is_base_of_v<Referent, T>) {
    return static_cast<Referent*>(const_cast<T*>(&record));
  } else {
    return const_cast<T*>(&record);
  }
}

// `bool` is integral too, but the plain overload above is preferred to a template.
template <std::integral T>
void ReadValue(Reader& reader, const Value& from, T& to) {
  using Limits = std::numeric_limits<T>;
  // The type's own limits are the accepted range: a `uint8_t` takes 0 to 255. Without a number,
  // `to` keeps its value.
  const auto number = ReadInteger(reader, from, static_cast<double>(Limits::min()), static_cast<double>(Limits::max()));
  if (number) to = static_cast<T>(*number);
}

template <NamedEnum T>
void ReadValue(Reader& reader, const Value& from, T& to) {
  if (const auto value = ReadEnumerator(reader, from, EnumeratorsOf(T{}))) to = static_cast<T>(*value);
}

// Unlike a number, the reference is assigned whatever the outcome, so an old target does not
// linger.
template <class T>
void ReadValue(Reader& reader, const Value& from, Ref<T>& to) {
  to = Cast<T>(reader.Resolve(from, Wanted::Of<T>()));
}

template <Described T>
void ReadValue(Reader& reader, const Value& from, T& to) {
  reader.ReadFields(T::StaticType(), FieldOwner(to), from);
}

// Null empties the pointer. Otherwise a record that is already there is changed in place, so an
// override need only name the fields that differ.
template <Described T>
void ReadValue(Reader& reader, const Value& from, std::shared_ptr<T>& to) {
  if (from.IsNull()) return to.reset();
  if constexpr (std::is_base_of_v<Referent, T>) {
    // A "type" entry replaces the existing record with a new one, dropping the old field values.
    // If no type can be chosen, the old record stays.
    if (!to || from.Has("type")) {
      const Type* type = reader.ChooseType(T::StaticType(), from);
      if (!type) return;
      to = std::static_pointer_cast<T>(std::shared_ptr<Referent>(type->create()));
    }
    // The type of the record itself, not `T`, so that the fields of a derived class are read too.
    reader.ReadFields(to->GetType(), FieldOwner(*to), from);
  } else {
    if (!to) to = std::make_shared<T>();
    ReadValue(reader, from, *to);
  }
}

template <class T>
void ReadValue(Reader& reader, const Value& from, std::optional<T>& to) {
  if (from.IsNull()) return to.reset();
  // A value that is present is updated in place; an empty optional first gets a default one to
  // read into.
  ReadValue(reader, from, to ? *to : to.emplace());
}

// Does not check sizes: `to` must already have room for `from.Count()` items.
template <class Items>
void ReadItems(Reader& reader, const Value& from, Items& to) {
  for (int index = 0; index < from.Count(); ++index) {
    reader.Within(index, [&] { ReadValue(reader, from[index], to[index]); });
  }
}

template <class T>
void ReadValue(Reader& reader, const Value& from, List<T>& to) {
  if (!reader.Expect(from.IsArray(), "a list", from)) return;
  // Clearing first makes every item start from its default. A list of three overridden by two
  // items ends with two fresh ones, not two that kept fields of the old.
  to.Clear();
  to.Resize(from.Count());
  ReadItems(reader, from, to);
}

template <class T, size_t kCount>
void ReadValue(Reader& reader, const Value& from, std::array<T, kCount>& to) {
  // Fewer items are allowed, and the rest keep their values: two items read into an array of four
  // change only indices 0 and 1.
  const bool fits = from.IsArray() && from.Count() <= static_cast<int>(kCount);
  if (reader.Expect(fits, "a list of at most " + std::to_string(kCount), from)) ReadItems(reader, from, to);
}

/// Keys are texts or enumerators. An override adds to the entries that are there.
template <class Key, class T>
void ReadValue(Reader& reader, const Value& from, OrderedMap<Key, T>& to) {
  if (!reader.Expect(from.IsTable(), "a table", from)) return;
  for (const auto& entry : from.Entries()) {
    reader.Within(entry.first, [&] {
      Key key{};
      // The key goes through `ReadValue` as a text value, which is how names of enumerators work
      // as keys.
      ReadValue(reader, Value(entry.first), key);
      ReadValue(reader, entry.second, to[key]);
    });
  }
}

template <class T>
void CopyValue(Copier& copier, const T& from, T& to) {
  // Events come first, because their bindings need the copier; neither field copying nor
  // assignment may take their place.
  if constexpr (std::is_base_of_v<EventBase, T>) {
    to.CopyBindings(from, copier);
  } else if constexpr (Described<T>) {
    copier.CopyFields(T::StaticType(), FieldOwner(from), FieldOwner(to));
  } else {
    to = from;
  }
}

void CopyValue(Copier& copier, const Value& from, Value& to);

template <class T>
void CopyValue(Copier& copier, const Ref<T>& from, Ref<T>& to) {
  // A reference to something inside what is being copied moves to its copy, while one to anything
  // outside keeps its target.
  to = Cast<T>(copier.Counterpart(from.GetHandle().Target()));
}

template <Described T>
void CopyValue(Copier& copier, const std::shared_ptr<T>& from, std::shared_ptr<T>& to) {
  if (!from) return to.reset();
  if constexpr (std::is_base_of_v<Referent, T>) {
    // Goes through the copier's record of shared copies, so two fields that share a `Referent`
    // share its copy too. A plain struct below gets a separate copy for each pointer.
    to = std::static_pointer_cast<T>(copier.CopyShared(*from));
  } else {
    to = std::make_shared<T>();
    CopyValue(copier, *from, *to);
  }
}

template <class T>
void CopyValue(Copier& copier, const std::optional<T>& from, std::optional<T>& to) {
  if (!from) return to.reset();
  CopyValue(copier, *from, to.emplace());
}

template <class T>
void CopyValue(Copier& copier, const List<T>& from, List<T>& to) {
  // Clearing before resizing gives each item a default state to be copied into.
  to.Clear();
  to.Resize(from.Count());
  for (int index = 0; index < from.Count(); ++index) CopyValue(copier, from[index], to[index]);
}

template <class T, size_t kCount>
void CopyValue(Copier& copier, const std::array<T, kCount>& from, std::array<T, kCount>& to) {
  for (size_t index = 0; index < kCount; ++index) CopyValue(copier, from[index], to[index]);
}

template <class Key, class T>
void CopyValue(Copier& copier, const OrderedMap<Key, T>& from, OrderedMap<Key, T>& to) {
  to.Clear();
  // Keys are taken over as they are; only the values pass through the copier.
  for (const auto& [key, value] : from) CopyValue(copier, value, to[key]);
}

// Writing a value back as content, for the tools that keep what they make. A kind without its own `WriteValue` gives
// nothing.

std::optional<Value> WriteValue(const bool& from);
std::optional<Value> WriteValue(const float& from);
std::optional<Value> WriteValue(const double& from);
std::optional<Value> WriteValue(const std::string& from);
std::optional<Value> WriteValue(const Vec2& from);
std::optional<Value> WriteValue(const Vec3& from);
std::optional<Value> WriteValue(const Vec4& from);
std::optional<Value> WriteValue(const Quat& from);
std::optional<Value> WriteValue(const Color& from);
std::optional<Value> WriteValue(const LayerMask& from);
/// An asset by the path that it was loaded from.
std::optional<Value> WriteAsset(const Referent* from);

// The fallback when no better overload matches. `nullopt` means that the value cannot be written,
// which differs from an empty `Value`, a null that was written.
template <class T>
std::optional<Value> WriteValue(const T& /*from*/) {
  return std::nullopt;
}

template <std::integral T>
std::optional<Value> WriteValue(const T& from) {
  // Numbers in a `Value` are doubles here, which hold every integer up to 2^53 exactly.
  return Value(static_cast<double>(from));
}

template <NamedEnum T>
std::optional<Value> WriteValue(const T& from) {
  return Value(EnumName(from));
}

template <class T>
std::optional<Value> WriteValue(const Ref<T>& from) {
  // An empty reference is a proper result, null, and not a failure.
  if (!from) return Value();
  return WriteAsset(from.GetHandle().Target());
}

template <class T>
std::optional<Value> WriteValue(const List<T>& from) {
  Value items = Value::MakeArray();
  for (const T& item : from) {
    // No argument here is sure to bring in the `engine` namespace, so overloads for types such as
    // `float` or `std::string` must be declared above this template to be found.
    std::optional<Value> written = WriteValue(item);
    // One item that cannot be written fails the whole list; leaving it out would shift the index
    // of those after it.
    if (!written) return std::nullopt;
    items.Add(std::move(*written));
  }
  return items;
}

/// The fields of a record that can be written.
std::optional<Value> WriteFields(const Type& type, const void* owner);

template <Described T>
std::optional<Value> WriteValue(const T& from) {
  if constexpr (std::is_base_of_v<EventBase, T>) {
    return std::nullopt;
  } else {
    return WriteFields(T::StaticType(), FieldOwner(from));
  }
}

// The casts are unchecked: a pointer handed to these functions must point to exactly a `T`, whose
// `typeid` is kept alongside.
template <class T>
inline constexpr Codec kCodec{
    typeid(T), [](Reader& reader, const Value& from, void* to) { ReadValue(reader, from, *static_cast<T*>(to)); },
    [](Copier& copier, const void* from, void* to) {
      CopyValue(copier, *static_cast<const T*>(from), *static_cast<T*>(to));
    },
    [](const void* from) { return WriteValue(*static_cast<const T*>(from)); }};

// Arguments of operations.

template <class T>
concept Readable = requires(Reader& reader, const Value& from, T& to) {
  ReadValue(reader, from, to);
};

/// What holds an argument on its way to a parameter.
template <class Parameter>
using ArgumentFor = std::conditional_t<std::is_same_v<std::remove_cvref_t<Parameter>, std::string_view>, std::string,
                                       std::remove_cvref_t<Parameter>>;

template <class T>
T TakeArgument(std::span<const Value> given, size_t index) {
  // The lines below rely on `RaiseFault` not returning, since they index `given` at once.
  if (index >= given.size()) RaiseFault("an argument is missing");
  // A value that already holds a `T` is used directly. This is also the only way in for types that
  // have no `ReadValue`.
  if (const T* boxed = given[index].Unbox<T>()) return *boxed;
  if constexpr (Readable<T>) {
    Reader reader;
    T argument{};
    ReadValue(reader, given[index], argument);
    return argument;
  } else {
    RaiseFault("an argument is of the wrong type");
  }
}

// Tries the argument while content is being read, so that its problems are reported with the place
// they come from.
template <class T>
Value ReadArgument(Reader& reader, const Value& authored) {
  if constexpr (Readable<T>) {
    T argument{};
    ReadValue(reader, authored, argument);
    // Only a reference is handed on in its resolved form. For other types the trial result is
    // dropped and the authored value returned, which `TakeArgument` can read again.
    if constexpr (kIsRef<T>) return argument;
  } else {
    reader.Problem("content cannot give this operation's argument");
  }
  return authored;
}

}  // namespace engine
