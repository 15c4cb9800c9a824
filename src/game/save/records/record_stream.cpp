/*
 * Converts save records to a stream of graph objects and back. One member list per class drives
 * both directions, so writing and reading agree on the stored names. The Encoder works depth
 * first: Put turns a member into a value, Referred and Instance make the objects that values point
 * to, and Format writes out from the root. The Decoder walks a parsed graph with overloaded Take
 * calls that fill a record in place and pass failure upward. Both remember shared objects, so two
 * pointers to one object still meet after a round trip. That memory is not reset, so each stream
 * gets a fresh Encoder or Decoder.
 */
#include "game/save/records/record_stream.h"

#include <any>
#include <map>
#include "engine/storage/object_graph.h"

namespace game {

namespace {

// Written as the library of each record class. The Decoder compares the class name alone and does
// not look at this.
constexpr const char* kLibrary = "Voveriz, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

/// A record's stored name and members. Changing either, or the order, changes the file format.
template <class T>
struct Layout;

// The field's C++ name becomes its stored name, so after a field is renamed, files written earlier
// no longer decode.
#define ZV_STORED_MEMBER(name) visit(#name, record.name);
// Joins the space and the class into the stored name, as in zvData.zvWorldData. The record is
// taken as auto& so that one list serves both a const record being written and a mutable one being
// filled.
#define ZV_STORED(Class, space, ...)                                                                   \
  template <>                                                                                          \
  struct Layout<Class> {                                                                               \
    static constexpr const char* kName = space "." #Class;                                             \
    static void ForEachMember(auto& record, auto visit) { ZV_FOR_EACH(ZV_STORED_MEMBER, __VA_ARGS__) } \
  }

ZV_STORED(SerializableVector3, "zvData", x, y, z);
ZV_STORED(SerializableQuaternion, "zvData", x, y, z, w);
ZV_STORED(zvSerializedCostumeData, "zvIPACS.data", costume);
ZV_STORED(zvSerializableAvatarData, "zvIPACS.data", pos, look, costumeData, inWorld, nads);
ZV_STORED(zvSerializableDeviceData, "zvIPACS.data", GUID, deviceName);
ZV_STORED(zvSerializableVsScore, "zvIPACS.data", kills, deaths, bails, rounds);
ZV_STORED(zvSerializablePlayerData, "zvIPACS.data", costumeData, deviceGUID, avatarid, activeInMode, score);
ZV_STORED(zvSerializableFAPSData, "zvIPACS.data", pos, rot, scale, fapsid, activeInMode);
ZV_STORED(zvUnlockedItemsData, "zvData", toys, costumes, disks, isSet);
ZV_STORED(zvWorldData, "zvData", timestamp, playTime, worldTime, avatars, locations, avatarNames, snowkills,
          collectedItemData, nads);
ZV_STORED(zvGameModeData, "zvData", players, scenario, map, rounds, item, weapons, instantKill, currentRound, faps,
          gameMaps, winners);

// Holds only for classes given a ZV_STORED line, since the general Layout has no definition. It
// keeps the record overloads of TypeOf, Put and Take apart from those for lists, maps and
// pointers.
template <class T>
concept StoredRecord = requires {
  Layout<T>::kName;
};

/// The only arrays in the records; every other sequence is a shared list.
using TextArray = std::optional<List<std::string>>;

/// Turns records into the objects of a graph.
class Encoder {
 public:
  template <StoredRecord T>
  std::string Encode(const T& record) {
    // The root is a reference object, while a record held directly inside another goes through Put
    // and is marked as a value.
    _graph.root = Instance(record, /*isValue=*/false);
    return _graph.Format();
  }

 private:
  static StoredType TypeOf(bool) { return StoredType::Of(StoredType::Primitive::Boolean); }
  static StoredType TypeOf(int) { return StoredType::Of(StoredType::Primitive::Int32); }
  static StoredType TypeOf(int64_t) { return StoredType::Of(StoredType::Primitive::Int64); }
  static StoredType TypeOf(float) { return StoredType::Of(StoredType::Primitive::Single); }
  static StoredType TypeOf(const std::optional<std::string>&) { return {.kind = StoredType::Kind::Text}; }
  static StoredType TypeOf(const TextArray&) { return {.kind = StoredType::Kind::TextArray}; }
  template <StoredRecord T>
  static StoredType TypeOf(const T&) {
    return StoredType::Named(Layout<T>::kName, kLibrary);
  }
  template <class T>
  static StoredType TypeOf(const List<T>&) {
    // The element type is read from a default-made T, so an empty list still declares what it
    // would hold.
    return StoredType::ListOf(TypeOf(T{}));
  }
  template <class T>
  static StoredType TypeOf(const OrderedMap<std::string, T>&) {
    return StoredType::DictionaryOf(TypeOf(T{}));
  }
  template <class T>
  static StoredType TypeOf(const std::shared_ptr<T>&) {
    // Declared as the type pointed to, without looking at the pointer, so a null member has the
    // same type as a set one.
    return TypeOf(T{});
  }

  StoredValue Put(bool value) { return value; }
  // Widened to int64_t, the form in which the Decoder reads it back. The Int32 that TypeOf puts in
  // the class layout is what still marks the member as an int.
  StoredValue Put(int value) { return int64_t{value}; }
  StoredValue Put(int64_t value) { return value; }
  StoredValue Put(float value) { return double{value}; }
  StoredValue Put(const std::string& text) { return _graph.AddText(text); }
  // An unset text becomes the empty alternative, which differs from a text of length zero: that
  // one is added to the graph.
  StoredValue Put(const std::optional<std::string>& text) { return text ? Put(*text) : StoredValue{}; }
  StoredValue Put(const TextArray& texts) {
    return texts ? _graph.AddArray(TypeOf(std::string()), PutEach(*texts)) : StoredValue{};
  }
  StoredValue Put(const StoredRecord auto& record) { return Instance(record, /*isValue=*/true); }

  template <class T>
  StoredValue Put(const std::shared_ptr<T>& shared) {
    if (!shared) return {};
    // The address is the identity, so two members that point to one record or list yield one
    // object. The reference survives the entries that Referred adds meanwhile, because std::map
    // does not move its nodes.
    const StoredObject*& object = _shared[shared.get()];
    if (!object) object = Referred(*shared);
    return object;
  }

  template <class T>
  std::vector<StoredValue> PutEach(const List<T>& items) {
    std::vector<StoredValue> values;
    for (const T& item : items) values.push_back(Put(item));
    return values;
  }

  const StoredObject* Referred(const StoredRecord auto& record) { return Instance(record, /*isValue=*/false); }

  template <class T>
  const StoredObject* Referred(const List<T>& items) {
    return _graph.AddList(TypeOf(T{}), PutEach(items));
  }

  template <class T>
  const StoredObject* Referred(const OrderedMap<std::string, T>& map) {
    StoredPairs pairs;
    for (const auto& [key, value] : map) pairs.emplace_back(Put(key), Put(value));
    return _graph.AddDictionary(TypeOf(T{}), pairs);
  }

  // Values are gathered in the order in which LayoutOf lists the names, so the two match by
  // position. Nested objects enter the graph before the one that holds them.
  template <class T>
  const StoredObject* Instance(const T& record, bool isValue) {
    std::vector<StoredValue> members;
    Layout<T>::ForEachMember(record, [&](const char*, const auto& member) { members.push_back(Put(member)); });
    return _graph.AddInstance(LayoutOf(record), std::move(members), isValue);
  }

  /// One for all the records of a class: a world holds hundreds of vectors.
  template <class T>
  std::shared_ptr<const StoredClass> LayoutOf(const T& record) {
    // A reference into the map, so the assignment at the end fills the entry for later records.
    // Member types depend on the class and not on the contents, which is why the first record met
    // can stand for the rest.
    auto& layout = _layouts[Layout<T>::kName];
    if (layout) return layout;
    StoredClass made{.type = TypeOf(record)};
    Layout<T>::ForEachMember(
        record, [&](const char* name, const auto& member) { made.members.emplace_back(name, TypeOf(member)); });
    return layout = std::make_shared<const StoredClass>(std::move(made));
  }

  ObjectGraph _graph;
  std::map<const void*, const StoredObject*> _shared;
  std::map<const char*, std::shared_ptr<const StoredClass>> _layouts;  ///< By `Layout<T>::kName`, which is unique.
};

/// Fills records from the objects of a graph. Each `Take` answers whether the value was of the expected kind.
class Decoder {
 public:
  // Members are found by name, so their order in the stream does not matter and extra ones are
  // ignored, but a missing one fails the record. After a failure the remaining visits do nothing
  // and the record stays partly filled, so the caller must drop it.
  template <StoredRecord T>
  bool Take(const StoredValue& value, T& record) {
    const StoredObject* object = StoredObject::In(value, Kind::Instance);
    bool isSound = object && object->layout->type.name == Layout<T>::kName;
    Layout<T>::ForEachMember(record, [&](const char* name, auto& member) {
      isSound = isSound && object->Member(name) && Take(*object->Member(name), member);
    });
    return isSound;
  }

 private:
  using Kind = StoredObject::Kind;

  static bool IsAbsent(const StoredValue& value) { return std::holds_alternative<std::monostate>(value); }

  // Only the exact stored alternative is accepted: a float member refuses a value held as int64_t.
  // On failure the number keeps what it had.
  template <class Stored, class T>
  static bool TakeNumber(const StoredValue& value, T& number) {
    const Stored* stored = std::get_if<Stored>(&value);
    if (stored) number = static_cast<T>(*stored);
    return stored != nullptr;
  }

  bool Take(const StoredValue& value, bool& flag) { return TakeNumber<bool>(value, flag); }
  bool Take(const StoredValue& value, int& number) { return TakeNumber<int64_t>(value, number); }
  bool Take(const StoredValue& value, int64_t& number) { return TakeNumber<int64_t>(value, number); }
  bool Take(const StoredValue& value, float& number) { return TakeNumber<double>(value, number); }

  /// An absent id in a list is taken as an empty one.
  bool Take(const StoredValue& value, std::string& text) {
    const StoredObject* object = StoredObject::In(value, Kind::Text);
    // A used-up budget also ends here, but the value is then an object and not absent, so the
    // answer is false.
    if (!object || !Spend(object->text.size())) return IsAbsent(value);
    text = object->text;
    return true;
  }

  bool Take(const StoredValue& value, std::optional<std::string>& text) {
    // Absence is tested first, so the optional stays unset instead of turning into an empty text.
    return IsAbsent(value) || Take(value, text.emplace());
  }

  bool Take(const StoredValue& value, TextArray& texts) {
    texts.reset();
    const StoredObject* array = StoredObject::In(value, Kind::Array);
    // Only a real array creates the list, which keeps an unset array apart from one without
    // elements.
    return array ? TakeEach(array->values, texts.emplace()) : IsAbsent(value);
  }

  template <class T>
  bool Take(const StoredValue& value, List<T>& list) {
    const auto items = std::get<const StoredObject*>(value)->ListItems();
    return items && TakeEach(*items, list);
  }

  template <class T>
  bool Take(const StoredValue& value, OrderedMap<std::string, T>& map) {
    const auto pairs = std::get<const StoredObject*>(value)->DictionaryPairs();
    return pairs && std::ranges::all_of(*pairs, [&](const auto& pair) {
             std::string key;
             // The pair is charged before its parts are read, so a dictionary of many tiny pairs
             // reaches the limit too.
             return Spend(sizeof key + sizeof(T)) && Take(pair.first, key) && Take(pair.second, map[key]);
           });
  }

  template <class T>
  bool Take(const StoredValue& value, std::shared_ptr<T>& shared) {
    const StoredObject* object = StoredObject::In(value, Kind::Instance);
    if (!object) return IsAbsent(value);
    // The pointer is registered before its contents are read, so a reference back to the same
    // object finds it instead of recursing without end. For an object already known, the newly
    // made T is discarded.
    const auto [entry, isNew] = _shared.try_emplace(object, std::make_shared<T>());
    // Null when the object was first taken as another type, and the decoding then fails.
    const auto* known = std::any_cast<std::shared_ptr<T>>(&entry->second);
    if (known) shared = *known;
    return known && (!isNew || Take(value, *shared));
  }

  template <class T>
  bool TakeEach(std::span<const StoredValue> values, List<T>& list) {
    // Each element is charged, added blank and then filled in place. The first failure stops the
    // walk.
    return std::ranges::all_of(values,
                               [&](const StoredValue& value) { return Spend(sizeof(T)) && Take(value, list.Add({})); });
  }

  /// A small stream can mention one large text or array a great many times, and each mention is a copy.
  bool Spend(size_t bytes) {
    // This is 67,108,864 bytes for one Decoder. A text of 10 MiB can be taken six times, for
    // 62,914,560 bytes; the seventh makes 73,400,320 and is refused. The total never goes down, so
    // later calls fail as well.
    constexpr size_t kMostBytes = 64 << 20;
    _spent += bytes;
    return _spent <= kMostBytes;
  }

  size_t _spent = 0;
  std::map<const StoredObject*, std::any> _shared;
};

}  // namespace

template <class T>
std::string EncodeRecord(const T& record) {
  return Encoder().Encode(record);
}

template <class T>
std::optional<T> DecodeRecord(std::string_view bytes, std::string& error) {
  const auto graph = ObjectGraph::Parse(bytes, &error);
  if (!graph) return std::nullopt;
  // Parse gives its own reason for a malformed stream. The message below is for a well-formed one
  // that has another class at its root or members that do not fit.
  if (T record; Decoder().Take(graph->root, record)) return record;
  error = fmt::format("it holds no sound {}", Layout<T>::kName);
  return std::nullopt;
}

// The header only declares the templates, so callers in other sources link to these instances.
// Another root record needs a line here for each direction.
template std::string EncodeRecord(const zvUnlockedItemsData&);
template std::string EncodeRecord(const zvWorldData&);
template std::string EncodeRecord(const zvGameModeData&);
template std::optional<zvUnlockedItemsData> DecodeRecord(std::string_view, std::string&);
template std::optional<zvWorldData> DecodeRecord(std::string_view, std::string&);
template std::optional<zvGameModeData> DecodeRecord(std::string_view, std::string&);

}  // namespace game
