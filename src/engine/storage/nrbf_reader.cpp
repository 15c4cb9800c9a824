/*
 * Parses an MS-NRBF stream into an object graph. The reader takes records from the front until the
 * end record, and enters each object in the graph and in an index by id. Objects nested in others
 * are read by recursion, while references are only noted, and are filled in once all objects are
 * known. Budgets that depend on the stream's size limit what it can make the reader store. A
 * broken rule throws `MalformedBytes`, which `ObjectGraph::Parse` turns into an empty result with
 * a reason.
 */
#include "engine/storage/bytes.h"
#include "engine/storage/nrbf_record.h"
#include "engine/storage/object_graph.h"

namespace engine {
namespace {

using Kind = StoredType::Kind;
using Primitive = StoredType::Primitive;

// `ReadObject` and `ReadValues` call each other for nested objects, so this bounds the use of the
// stack. Depths 0 to 63 pass.
constexpr int kMostDepth = 64;
/// A few bytes can claim billions of nulls, so a stream gets this many, and a few more for each of its bytes.
constexpr size_t kFreeNulls = 1 << 16;
// A stream of 1000 bytes may hold 65536 + 4000 = 69536 nulls from runs.
constexpr size_t kNullsPerByte = 4;
/// A library's name is copied into each type that mentions it.
constexpr size_t kLongestLibraryName = 1024;
/// What the graph may take in memory: a few bytes for each byte of the stream, and some to spare for a small one.
/// A record of a few bytes becomes an object of a hundred or more, so without a bound a stream of empty texts would
/// take tens of times its size.
constexpr size_t kFreeMemory = 8 << 20;
// A stream of 1 MB may take 8 + 3 = 11 MB.
constexpr size_t kMemoryPerByte = 3;
/// Roughly what one entry of the index of objects by id takes.
constexpr size_t kIndexEntryBytes = 80;

void Require(bool condition, const char* reason) {
  if (!condition) throw MalformedBytes{reason};
}

/// Reads one stream into a graph.
class NrbfReader {
 public:
  explicit NrbfReader(std::string_view bytes)
      : _in(bytes),
        _nullsLeft(kFreeNulls + kNullsPerByte * bytes.size()),
        _memoryLeft(kFreeMemory + kMemoryPerByte * bytes.size()) {}

  ObjectGraph Read() {
    Require(_in.Read<NrbfRecord>() == NrbfRecord::Header, "it has no header");
    const int32_t rootId = ReadInt();
    ReadInt();  // The id of a remote call's headers.
    Require(ReadInt() == 1 && ReadInt() == 0, "it is of another version");
    // The result is not needed here, since objects at the top are found again through their ids.
    for (NrbfRecord record; (record = NextRecord()) != NrbfRecord::End;) ReadObject(record, 0);

    // This has to wait for the end record, as a reference may name an object that comes later. An
    // id that never turned up throws here.
    for (const Link& link : _links) link.holder->values[link.index] = &Find(link.id);
    _graph.root = &Find(rootId);
    return std::move(_graph);
  }

 private:
  /// A reference, which may come before the object that it names.
  struct Link {
    // The holder and an index, not the address of the value, because the vector may move its
    // values while it grows.
    StoredObject* holder;
    size_t index;
    int32_t id;
  };

  int32_t ReadInt() { return _in.Read<int32_t>(); }

  void Spend(size_t bytes) {
    // Compared before subtracting, since an unsigned budget would wrap around instead of going
    // below zero.
    Require(bytes <= _memoryLeft, "it would take too much memory for its size");
    _memoryLeft -= bytes;
  }

  std::string ReadText() {
    std::string text = _in.ReadText();
    Spend(text.size());
    return text;
  }

  size_t ReadCount() {
    const int32_t count = ReadInt();
    // A negative count would become a huge one when converted to `size_t`.
    Require(count >= 0, "a count is negative");
    return count;
  }

  const StoredObject& Find(int32_t id) const {
    const auto found = _objects.find(id);
    Require(found != _objects.end(), "an object is missing");
    return *found->second;
  }

  /// Libraries may be declared in front of any record.
  NrbfRecord NextRecord() {
    for (;;) {
      const auto record = _in.Read<NrbfRecord>();
      if (record != NrbfRecord::Library) return record;
      const int32_t id = ReadInt();
      // If an id is declared twice, the later name holds from then on. Types read before keep
      // their own copy of the earlier one.
      _libraries[id] = ReadText();
      Require(_libraries[id].size() <= kLongestLibraryName, "a library's name is too long");
    }
  }

  std::string ReadLibraryId() {
    const auto found = _libraries.find(ReadInt());
    Require(found != _libraries.end(), "a library is missing");
    return found->second;
  }

  void ReadTypeDetails(StoredType& type) {
    // The kind is a raw byte from the stream, so it may lie outside the enumeration. What follows
    // depends on it: a primitive's code, a class name, or a class name and a library id; for other
    // kinds nothing is read.
    Require(type.kind <= Kind::PrimitiveArray, "a type is unknown");
    if (type.kind == Kind::Primitive || type.kind == Kind::PrimitiveArray) type.primitive = _in.Read<Primitive>();
    if (type.kind == Kind::SystemClass || type.kind == Kind::Class) type.name = ReadText();
    if (type.kind == Kind::Class) type.library = ReadLibraryId();
  }

  std::shared_ptr<const StoredClass> ReadLayout(NrbfRecord record) {
    if (record == NrbfRecord::ClassWithId) {
      // The class is borrowed from an object that must have been read already. Naming a text, an
      // array or the object itself fails below, because none of them has a layout at that point.
      const auto layout = Find(ReadInt()).layout;
      Require(layout != nullptr, "a class is missing");
      return layout;
    }
    auto layout = std::make_shared<StoredClass>();
    std::string name = ReadText();
    for (size_t left = ReadCount(); left > 0; --left) {
      // Charged member by member, so a false count runs out of bytes or budget before it takes
      // much memory. `sizeof` does not evaluate `front()`, so the empty vector does no harm.
      Spend(sizeof(layout->members.front()));
      layout->members.emplace_back(ReadText(), StoredType{});
    }
    // The stream holds all names, then all kinds, then all details, so these loops cannot be
    // merged.
    for (auto& member : layout->members) member.second.kind = _in.Read<Kind>();
    for (auto& member : layout->members) ReadTypeDetails(member.second);
    layout->type = StoredType::Named(std::move(name), record == NrbfRecord::Class ? ReadLibraryId() : "");
    return layout;
  }

  /// Answers the array's length.
  size_t ReadArrayHead(NrbfRecord record, StoredType& itemType) {
    if (record == NrbfRecord::Array) {
      constexpr uint8_t kLastShapeWithoutOffsets = 2;
      Require(_in.Read<uint8_t>() <= kLastShapeWithoutOffsets && ReadInt() == 1, "an array has an unknown shape");
    }
    // The length comes before the item type in the stream. The shorter array records imply the
    // kind, which is set here so that `ReadTypeDetails` reads just what is left.
    const size_t length = ReadCount();
    if (record == NrbfRecord::Array) itemType.kind = _in.Read<Kind>();
    if (record == NrbfRecord::PrimitiveArray) itemType.kind = Kind::Primitive;
    if (record == NrbfRecord::TextArray) itemType.kind = Kind::Text;
    ReadTypeDetails(itemType);
    return length;
  }

  const StoredObject* ReadObject(NrbfRecord record, int depth) {
    Require(depth < kMostDepth, "it is nested too deeply");
    Spend(sizeof(StoredObject) + kIndexEntryBytes);
    StoredObject& object = _graph.Add({});
    // The id is the first field of each record that gets here. The object is indexed before its
    // contents are read, so nested objects cannot reuse its id.
    Require(_objects.emplace(ReadInt(), &object).second, "two objects have one id");
    switch (record) {
      case NrbfRecord::Text: object.text = ReadText(); break;
      case NrbfRecord::ClassWithId:
      case NrbfRecord::SystemClass:
      case NrbfRecord::Class:
        object.kind = StoredObject::Kind::Instance;
        // An instance written inside another object is a value, and one at the top is reached by
        // reference. The writer uses this to choose where to put it.
        object.isValue = depth > 0;
        object.layout = ReadLayout(record);
        ReadValues(object, object.layout->members.size(), depth);
        break;
      case NrbfRecord::Array:
      case NrbfRecord::PrimitiveArray:
      case NrbfRecord::AnyArray:
      case NrbfRecord::TextArray:
        object.kind = StoredObject::Kind::Array;
        ReadValues(object, ReadArrayHead(record, object.itemType), depth);
        break;
      default: throw MalformedBytes{"a record is unknown"};
    }
    return &object;
  }

  void ReadValues(StoredObject& holder, size_t count, int depth) {
    auto& values = holder.values;
    // A count is only a claim, until there are values to fill it.
    constexpr size_t kFirstReserved = 1024;
    // A claim of two billion items reserves only 1024 places, and then fails when the bytes run
    // out.
    Spend(std::min(count, kFirstReserved) * sizeof(StoredValue));
    values.reserve(std::min(count, kFirstReserved));
    while (values.size() < count) {
      if (values.size() >= kFirstReserved) Spend(2 * sizeof(StoredValue));  // The vector grows by doubling.
      // Instances take the type from the member in the same place, arrays use one type for all
      // items.
      const StoredType& type = holder.layout ? holder.layout->members[values.size()].second : holder.itemType;
      // Primitives stand in the stream without a record byte, so `NextRecord` must not be called
      // for them.
      if (type.kind == Kind::Primitive) {
        values.push_back(ReadPrimitive(type.primitive));
        continue;
      }
      switch (const NrbfRecord record = NextRecord()) {
        case NrbfRecord::Reference:
          Spend(sizeof(Link));
          // The size is the index of the empty value added next, which holds the place until
          // `Read` fills it in.
          _links.push_back({&holder, values.size(), ReadInt()});
          values.emplace_back();
          break;
        case NrbfRecord::Null: values.emplace_back(); break;
        case NrbfRecord::ShortNullRun: AddNulls(values, _in.Read<uint8_t>(), count); break;
        case NrbfRecord::LongNullRun: AddNulls(values, ReadCount(), count); break;
        case NrbfRecord::TypedPrimitive: values.push_back(ReadPrimitive(_in.Read<Primitive>())); break;
        default: values.push_back(ReadObject(record, depth + 1));
      }
    }
  }

  void AddNulls(std::vector<StoredValue>& values, size_t run, size_t most) {
    // With 7 of 10 values read, a run of 3 fits and a run of 4 is refused.
    Require(values.size() + run <= most && run <= _nullsLeft, "a run of nulls is too long");
    Spend(run * sizeof(StoredValue));
    _nullsLeft -= run;
    values.resize(values.size() + run);
  }

  StoredValue ReadPrimitive(Primitive primitive) {
    switch (primitive) {
      case Primitive::Boolean: return _in.Read<uint8_t>() != 0;
      // Integers are widened by their own sign: the byte 0xFF becomes 255 as `Byte` and -1 as
      // `SByte`.
      case Primitive::Byte: return int64_t{_in.Read<uint8_t>()};
      case Primitive::SByte: return int64_t{_in.Read<int8_t>()};
      case Primitive::Int16: return int64_t{_in.Read<int16_t>()};
      case Primitive::UInt16: return int64_t{_in.Read<uint16_t>()};
      case Primitive::Int32: return int64_t{_in.Read<int32_t>()};
      case Primitive::UInt32: return int64_t{_in.Read<uint32_t>()};
      case Primitive::Int64:
      case Primitive::UInt64:
      case Primitive::TimeSpan:
      // All 64 bits are kept as they are, so a `UInt64` above the signed range appears negative
      // here but is written back unchanged.
      case Primitive::DateTime: return _in.Read<int64_t>();
      case Primitive::Single: return double{_in.Read<float>()};
      case Primitive::Double: return _in.Read<double>();
      default: throw MalformedBytes{"a primitive is unknown"};
    }
  }

  ByteReader _in;
  size_t _nullsLeft;
  size_t _memoryLeft;
  ObjectGraph _graph;
  std::map<int32_t, const StoredObject*> _objects;
  std::map<int32_t, std::string> _libraries;
  std::vector<Link> _links;
};

}  // namespace

std::optional<ObjectGraph> ObjectGraph::Parse(std::string_view bytes, std::string* error) {
  try {
    return NrbfReader(bytes).Read();
  } catch (const MalformedBytes& malformed) {
    // The reason is optional, and is left untouched on success. A partly built graph is dropped
    // with the reader.
    if (error) *error = malformed.reason;
    return std::nullopt;
  }
}

}  // namespace engine
