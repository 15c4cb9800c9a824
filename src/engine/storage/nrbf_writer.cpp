/*
 * Writes an object graph as an MS-NRBF stream. The root and objects first met by reference go
 * through a queue and are written at the top level, while texts and value instances are written in
 * place where they are first met. `Mention` gives an object its id before it is written, so a
 * reference can precede its object. Libraries are declared once, and a class whose layout matches
 * that of the first object of its name refers to that object instead of repeating it.
 */
#include <queue>
#include <unordered_map>
#include <utility>

#include "engine/storage/bytes.h"
#include "engine/storage/nrbf_record.h"
#include "engine/storage/object_graph.h"

namespace engine {
namespace {

using Kind = StoredType::Kind;
using Primitive = StoredType::Primitive;

/// Writes one graph as a stream, breadth first.
class NrbfWriter {
 public:
  std::string Write(const StoredObject& root) {
    _out.Write(NrbfRecord::Header);
    // The root's id, the id of the headers (none), and version 1.0, in the order in which the
    // reader takes them.
    for (const int32_t field : {Mention(root).first, -1, 1, 0}) _out.Write(field);
    for (_waiting.push(&root); !_waiting.empty(); _waiting.pop()) WriteObject(*_waiting.front());
    _out.Write(NrbfRecord::End);
    return std::move(_out.bytes);
  }

 private:
  /// Answers the object's id, and whether it is new. Mentioning a known object uses up a number too, unless it was
  /// the last one mentioned: any numbering is valid, but this one gives the same bytes as other writers do.
  std::pair<int32_t, bool> Mention(const StoredObject& object) {
    // A known object keeps its first id. After a root with id 1, mentioning A, A, B, A, C gives 2,
    // 2, 3, 2, 5: the last mention of A uses up 4. Value instances get negative ids.
    const auto [entry, isNew] = _ids.emplace(&object, object.isValue ? -_nextId : _nextId);
    if (&object != _lastMentioned) ++_nextId;
    if (!object.isValue) _lastMentioned = &object;
    return {entry->second, isNew};
  }

  void DeclareLibrary(const StoredType& type) {
    // Libraries draw their ids from the same counter as objects. The id stored here is the one
    // written and used up below.
    if (type.library.empty() || !_libraries.emplace(type.library, _nextId).second) return;
    _out.Write(NrbfRecord::Library);
    _out.Write(_nextId++);
    _out.WriteText(type.library);
  }

  void WriteTypeDetails(const StoredType& type) {
    if (type.kind == Kind::Primitive || type.kind == Kind::PrimitiveArray) _out.Write(type.primitive);
    if (type.kind == Kind::SystemClass || type.kind == Kind::Class) _out.WriteText(type.name);
    // `DeclareLibrary` must have run for this type, or `at` throws.
    if (type.kind == Kind::Class) _out.Write(_libraries.at(type.library));
  }

  void Begin(NrbfRecord record, const StoredObject& object) {
    _out.Write(record);
    // The object must have been mentioned before, as its id is looked up and not made here.
    _out.Write(_ids.at(&object));
  }

  void WriteObject(const StoredObject& object) {
    switch (object.kind) {
      case StoredObject::Kind::Text: Begin(NrbfRecord::Text, object); return _out.WriteText(object.text);
      case StoredObject::Kind::Instance:
        WriteLayout(object);
        for (size_t index = 0; index < object.values.size(); ++index) {
          WriteValue(object.layout->members[index].second, object.values[index]);
        }
        return;
      case StoredObject::Kind::Array: WriteArrayHead(object); return WriteItems(object);
    }
  }

  void WriteLayout(const StoredObject& object) {
    const StoredClass& layout = *object.layout;
    // Instances mostly share their layouts, and looking one up spares comparing long generic names.
    const StoredObject*& firstOfLayout = _firstOfLayout[&layout];
    // The first object of a class name stays the model for it. A class of the same name with
    // another layout does not replace it, and is spelled out in full each time.
    if (!firstOfLayout) firstOfLayout = _firstOfClass.try_emplace(layout.type.name, &object).first->second;
    const StoredObject* first = firstOfLayout;
    // The first object must spell out its own layout. For others, comparing the pointers first
    // avoids comparing the members when the layout is shared.
    if (first != &object && (first->layout == object.layout || *first->layout == layout)) {
      Begin(NrbfRecord::ClassWithId, object);
      return _out.Write(_ids.at(first));
    }
    // A declaration is a record of its own, so all of them must be out before this record begins.
    DeclareLibrary(layout.type);
    for (const auto& [name, type] : layout.members) DeclareLibrary(type);

    const bool hasLibrary = layout.type.kind == Kind::Class;
    Begin(hasLibrary ? NrbfRecord::Class : NrbfRecord::SystemClass, object);
    _out.WriteText(layout.type.name);
    _out.Write<int32_t>(layout.members.size());
    for (const auto& [name, type] : layout.members) _out.WriteText(name);
    for (const auto& [name, type] : layout.members) _out.Write(type.kind);
    for (const auto& [name, type] : layout.members) WriteTypeDetails(type);
    if (hasLibrary) _out.Write(_libraries.at(layout.type.library));
  }

  void WriteArrayHead(const StoredObject& array) {
    const StoredType& type = array.itemType;
    // Arrays of texts and of primitives have shorter records, which leave out the shape and the
    // kind of item.
    const NrbfRecord record = type.kind == Kind::Text        ? NrbfRecord::TextArray
                              : type.kind == Kind::Primitive ? NrbfRecord::PrimitiveArray
                                                             : NrbfRecord::Array;
    DeclareLibrary(type);
    Begin(record, array);
    if (record == NrbfRecord::Array) {
      _out.Write<uint8_t>(0);  // A plain array,
      _out.Write<int32_t>(1);  // of one dimension.
    }
    _out.Write<int32_t>(array.values.size());
    if (record == NrbfRecord::Array) _out.Write(type.kind);
    WriteTypeDetails(type);
  }

  void WriteItems(const StoredObject& array) {
    int32_t nulls = 0;
    for (const StoredValue& item : array.values) {
      if (std::holds_alternative<std::monostate>(item)) {
        ++nulls;
        continue;
      }
      // Nulls are held back until another item or the end shows how long the run is. Three nulls,
      // a text and a null become a run of 3, the text and a single null.
      WriteNulls(std::exchange(nulls, 0));
      WriteValue(array.itemType, item);
    }
    WriteNulls(nulls);
  }

  void WriteNulls(int32_t count) {
    // The short form has one byte for its count, so 255 nulls still fit it and 256 need the long
    // one.
    if (count > UINT8_MAX) {
      _out.Write(NrbfRecord::LongNullRun);
      _out.Write(count);
    } else if (count > 1) {
      _out.Write(NrbfRecord::ShortNullRun);
      _out.Write<uint8_t>(count);
    } else if (count == 1) {
      _out.Write(NrbfRecord::Null);
    }
  }

  void WriteValue(const StoredType& type, const StoredValue& value) {
    if (type.kind == Kind::Primitive) return WritePrimitive(type.primitive, value);
    // Members that are null are written one by one; only `WriteItems` gathers them into runs.
    if (std::holds_alternative<std::monostate>(value)) return WriteNulls(1);

    const StoredObject& object = *std::get<const StoredObject*>(value);
    const bool isNew = Mention(object).second;
    // A text met again is already known, so it falls through to a reference.
    if (isNew && (object.isValue || object.kind == StoredObject::Kind::Text)) return WriteObject(object);
    // The object follows later at the top level, and the reader links the two at the end.
    if (isNew) _waiting.push(&object);
    Begin(NrbfRecord::Reference, object);
  }

  void WritePrimitive(Primitive primitive, const StoredValue& value) {
    switch (primitive) {
      case Primitive::Boolean: return _out.Write<uint8_t>(std::get<bool>(value));
      case Primitive::Single: return _out.Write<float>(std::get<double>(value));
      case Primitive::Double: return _out.Write(std::get<double>(value));
      case Primitive::Byte:
      // Narrowing keeps the low bits, so signed and unsigned types share a case: -1 as an `Int16`
      // is written as 0xFFFF.
      case Primitive::SByte: return _out.Write<uint8_t>(std::get<int64_t>(value));
      case Primitive::Int16:
      case Primitive::UInt16: return _out.Write<uint16_t>(std::get<int64_t>(value));
      case Primitive::Int32:
      case Primitive::UInt32: return _out.Write<uint32_t>(std::get<int64_t>(value));
      default: return _out.Write(std::get<int64_t>(value));
    }
  }

  ByteWriter _out;
  int32_t _nextId = 1;
  const StoredObject* _lastMentioned = nullptr;
  // Keyed by address, so two equal texts that are separate objects get separate ids.
  std::unordered_map<const StoredObject*, int32_t> _ids;
  std::map<std::string, int32_t> _libraries;
  std::map<std::string, const StoredObject*> _firstOfClass;
  std::unordered_map<const StoredClass*, const StoredObject*> _firstOfLayout;
  std::queue<const StoredObject*> _waiting;
};

}  // namespace

// The root must be set. Each call uses a new writer, so the numbering starts again from 1.
std::string ObjectGraph::Format() const { return NrbfWriter().Write(*root); }

}  // namespace engine
