/*
 * Builds a scene's objects from JSON in slices, so that a long load can be spread over several
 * calls. BuildScene first makes the objects and components, queuing their fields in `_pending`,
 * and reads the fields afterwards, because one may refer to an object that is built later. An
 * entry goes from AddEntry to Make, which gets an empty object, a template or a model's copy, and
 * on to Apply, which lays the entry's keys over it and recurses into its children. Progress lives
 * in the builder, so call BuildScene on the same one until it returns 1.
 */
#include "engine/content/tree_builder.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/content/codecs.h"
#include "engine/content/content.h"
#include "engine/content/placement_fields.h"

namespace engine {
namespace {

/// Keeps a mistyped count, or templates that multiply each other, from eating all memory.
constexpr int kMostObjects = 200'000;

constexpr std::string_view kOverrideKeys[] = {"name",     "tag",      "layer", "active",     "static",
                                              "position", "rotation", "scale", "components", "set",
                                              "inner",    "children", "note"};
// An origin can be given just where an object is made, not in `inner` or `copies`, which alter one
// that exists.
constexpr std::string_view kOriginKeys[] = {"template", "model"};
// Only list entries may multiply: a template's root has to be a single object, since Make returns
// one.
constexpr std::string_view kCopyKeys[] = {"repeat", "copies"};

/// Answers whether `entry` is a table, and reports each of its keys that is in none of the lists.
bool CheckKeys(const Reader& reader, const Value& entry,
               std::initializer_list<std::span<const std::string_view>> lists) {
  for (const auto& pair : entry.Entries()) {
    const auto holdsKey = [&](auto list) { return std::ranges::count(list, pair.first) > 0; };
    if (std::ranges::none_of(lists, holdsKey)) reader.At(pair.first).Problem("unknown field");
  }
  return reader.Expect(entry.IsTable(), "a table", entry);
}

/// `value`, or what `entry` has under `key` in its place.
template <class T>
T ReadKey(Reader& reader, const Value& entry, std::string_view key, T value) {
  if (entry.Has(key)) reader.Within(key, [&] { ReadValue(reader, entry[key], value); });
  return value;
}

template <class Visit>
void ForEachEntry(const Reader& reader, const Value& parent, std::string_view key, Visit visit) {
  if (!parent.Has(key)) return;
  const Reader inner = reader.At(key);
  inner.Expect(parent[key].IsTable(), "a table", parent[key]);
  for (const auto& [name, value] : parent[key].Entries()) visit(inner.At(name), name, value);
}

template <class Visit>
void ForEachItem(const Reader& reader, const Value& parent, std::string_view key, Visit visit) {
  if (!parent.Has(key)) return;
  const Reader inner = reader.At(key);
  inner.Expect(parent[key].IsArray(), "a list", parent[key]);
  for (int index = 0; index < parent[key].Items().Count(); ++index) visit(inner.At(index), parent[key][index]);
}

}  // namespace

float TreeBuilder::BuildScene(int work) {
  constexpr std::string_view kSceneKeys[] = {"objects", "note"};
  Reader reader("scenes/" + _scene.Path() + ".json");
  reader.scope.scene = &_scene;
  const Value& json = Content::Get().Json(reader.File());
  const Value::Array& entries = json["objects"].Items();
  // Checked while nothing is built yet, so that the calls which carry on do not report the
  // top-level keys again.
  if (_entriesBuilt == 0 && !json.IsNull() && CheckKeys(reader, json, {kSceneKeys})) {
    reader.At("objects").Expect(json["objects"].IsArray(), "a list", json["objects"]);
  }

  const int objectsBefore = _objectCount;
  for (; _entriesBuilt < entries.Count(); ++_entriesBuilt) {
    // Tested between entries, so an entry is finished once begun. With `work` at 100 and four
    // entries of 60 objects, the first call stops after two, at 120, and returns 0.5 * 2 / 4 =
    // 0.25.
    if (_objectCount - objectsBefore >= work) return 0.5f * _entriesBuilt / entries.Count();
    AddEntry(reader.At("objects").At(_entriesBuilt), entries[_entriesBuilt], nullptr);
  }
  // The share is worked out just when ReadFields stopped short, so `_pending` is not empty and the
  // result stays below 1.
  return ReadFields(work) ? 1 : 0.5f + 0.49f * _fieldsRead / _pending.size();
}

bool TreeBuilder::ReadFields(int work) {
  for (; _fieldsRead < _pending.size(); ++_fieldsRead) {
    if (work-- == 0) return false;
    auto& [reader, component, fields] = _pending[_fieldsRead];
    // Has to come before the fields are read: it takes out the paths that climb above a lone
    // template, which would be reported as dangling.
    PlacementFields::Hold(reader, *component, fields);
    reader.ReadFields(component->GetType(), FieldOwner(*component), fields);
    Guarded(component.Get(), "Loaded", [&] { component->Loaded(reader); });
  }
  // Waits until the whole queue is read, so a component can rely on the fields of others here. One
  // that stands in the queue twice, from "components" and from "set", is told twice.
  for (const PendingFields& read : std::exchange(_pending, {})) {
    Guarded(read.component.Get(), "FieldsChanged", [&] { read.component->FieldsChanged(); });
  }
  _fieldsRead = 0;
  return true;
}

void TreeBuilder::AddEntry(const Reader& reader, const Value& entry, SceneObject* parent) {
  if (!CheckKeys(reader, entry, {kOverrideKeys, kOriginKeys, kCopyKeys})) return;
  const std::vector<Vec3> offsets = RepeatOffsets(reader.At("repeat"), entry["repeat"]);

  const auto addCopy = [&](const Reader& copyReader, const Value& overrides) {
    if (!CheckKeys(copyReader, overrides, {kOverrideKeys})) return;
    // Copies and repeats multiply: two copies with a count of 3 make six objects. A copy's
    // position replaces the entry's before the offset is added, so position x = 10 with a step of
    // 2 gives 10, 12 and 14.
    for (const Vec3& offset : offsets) {
      SceneObject* object = Make(reader, entry, parent);
      if (!object) return;
      Apply(copyReader, overrides, *object);
      if (const Vec3 position = object->LocalPosition() + offset; IsFinite(position))
        object->SetLocalPosition(position);
    }
  };
  if (entry.Has("copies")) {
    ForEachItem(reader, entry, "copies", addCopy);
  } else {
    addCopy(reader, Value::MakeTable());
  }
}

std::vector<Vec3> TreeBuilder::RepeatOffsets(Reader reader, const Value& repeat) const {
  constexpr std::string_view kRepeatKeys[] = {"count", "step"};
  // One zero offset makes the entry once; the empty list returned for a bad count makes nothing.
  if (repeat.IsNull() || !CheckKeys(reader, repeat, {kRepeatKeys})) return {kZero};

  const bool isRow = !repeat["count"].IsArray();
  const Vec3 step = ReadKey(reader, repeat, "step", kZero);
  const std::array<int, 3> counts = isRow ? std::array{ReadKey(reader, repeat, "count", 1), 1, 1}
                                          : ReadKey(reader, repeat, "count", std::array{1, 1, 1});
  // The leading 1.0 multiplies in floating point, as counts like 2000 x 2000 x 2000 would overflow
  // an int.
  if (std::ranges::min(counts) < 1 || 1.0 * counts[0] * counts[1] * counts[2] > kMostObjects) {
    reader.At("count").Problem(fmt::format("expected from 1 to {} copies", kMostObjects));
    return {};
  }

  std::vector<Vec3> offsets;
  for (int z = 0; z < counts[2]; ++z) {
    for (int y = 0; y < counts[1]; ++y) {
      // A row scales the whole step: count 3 with step (1, 0, 2) ends at (2, 0, 4). A grid scales
      // each axis by its own index: counts (2, 1, 2) with step (3, 0, 4) give (0, 0, 0), (3, 0,
      // 0), (0, 0, 4) and (3, 0, 4).
      for (int x = 0; x < counts[0]; ++x) offsets.push_back(step * (isRow ? Vec3(x) : Vec3(x, y, z)));
    }
  }
  return offsets;
}

SceneObject* TreeBuilder::Make(Reader reader, const Value& entry, SceneObject* parent, bool isTemplateRoot) {
  if (++_objectCount > kMostObjects) {
    reader.Problem("too many objects");
    return nullptr;
  }
  if (entry.Has("template") && entry.Has("model")) reader.Problem("has both a template and a model");

  SceneObject* object = entry.Has("template")
                            ? MakeFromTemplate(reader.At("template"), entry["template"].AsText(), parent)
                        : entry.Has("model") ? MakeFromModel(reader.At("model"), entry["model"].AsText(), parent)
                                             : &MakeEmpty(parent);
  if (!object) return nullptr;
  // Set before Apply, which queues copies of this reader: their "/" paths are resolved later
  // through the scope they carry.
  if (isTemplateRoot) reader.scope.templateRoot = object;
  Apply(reader, entry, *object);
  return object;
}

SceneObject* TreeBuilder::MakeFromTemplate(const Reader& reader, std::string_view path, SceneObject* parent) {
  // Starts with an empty scope, so a path inside the template cannot reach the scene or the
  // template that uses it.
  const Reader inner(fmt::format("templates/{}.json", path));
  if (std::ranges::count(_openTemplates, path) > 0) {
    reader.Problem(fmt::format("template cycle: {} > {}", fmt::join(_openTemplates, " > "), path));
    return nullptr;
  }
  const Value& entry = Content::Get().Json(inner.File());
  if (entry.IsNull() && !Content::Get().Locate(inner.File())) {
    reader.Problem(fmt::format("dangling reference: no template \"{}\"", path));
  }
  if (entry.IsNull() || !CheckKeys(inner, entry, {kOverrideKeys, kOriginKeys})) return nullptr;

  // Open just while its contents are built: a template inside itself is a cycle, but two uses side
  // by side are not.
  _openTemplates.emplace_back(path);
  SceneObject* object = Make(inner, entry, parent, /*isTemplateRoot=*/true);
  _openTemplates.pop_back();
  // "yard/castle" is named "castle"; without a slash, npos + 1 wraps to 0 and the whole path is
  // taken. A name in the entry that uses the template is applied later and wins.
  if (object && !entry.Has("name")) object->SetName(std::string(path.substr(path.rfind('/') + 1)));
  return object;
}

SceneObject* TreeBuilder::MakeFromModel(const Reader& reader, std::string_view path, SceneObject* parent) {
  SceneObject* model = Content::Get().LoadModelTree(path);
  if (!model) {
    reader.Problem(fmt::format("dangling reference: no model \"{}\"", path));
    return nullptr;
  }
  SceneObject& copy = Copier().CopyTree(*model);
  // The tree belongs to the model and serves its other uses, so a copy goes into the scene.
  copy.Relink(parent, &_scene);
  if (parent) SpreadLayer(copy, parent->Layer());
  return &copy;
}

SceneObject& TreeBuilder::MakeEmpty(SceneObject* parent) {
  SceneObject& object = parent ? *SceneObject::Create("", parent) : *_scene.AddRoot("");
  if (parent) object.SetLayer(parent->Layer());
  return object;
}

// The order matters. `scope.object` is set before the readers are queued, "set" can name a
// component that "components" has just added, and "inner" can reach children made just before it.
// Fields are read in queue order, so those of an outer entry come after the template's and
// override them.
void TreeBuilder::Apply(Reader reader, const Value& entry, SceneObject& object) {
  reader.scope.object = &object;
  ApplyProperties(reader, entry, object);

  ForEachEntry(reader, entry, "components", [&](const Reader& at, const std::string& key, const Value& fields) {
    AddComponent(at, key, fields, object);
  });
  ForEachEntry(reader, entry, "set", [&](const Reader& at, const std::string& key, const Value& fields) {
    Component* component = FindComponentByKey(object, key);
    if (!component) return at.Problem(fmt::format("dangling reference: {} has no such component", object.Label()));
    _pending.push_back({at, component, fields});
  });
  ForEachItem(reader, entry, "children", [&](const Reader& at, const Value& child) { AddEntry(at, child, &object); });
  ForEachEntry(reader, entry, "inner", [&](const Reader& at, const std::string& path, const Value& overrides) {
    const Ref<SceneObject> inner = object.Find(path);
    if (!inner) return at.Problem(fmt::format("dangling reference: nothing of that name in {}", object.Label()));
    if (CheckKeys(at, overrides, {kOverrideKeys})) Apply(at, overrides, *inner);
  });
}

void TreeBuilder::ApplyProperties(Reader& reader, const Value& entry, SceneObject& object) {
  object.SetName(ReadKey(reader, entry, "name", object.Name()));
  object.SetTag(ReadKey(reader, entry, "tag", object.Tag()));
  object.SetActive(ReadKey(reader, entry, "active", object.IsActiveSelf()));
  object.SetLocalPosition(ReadKey(reader, entry, "position", object.LocalPosition()));
  object.SetLocalScale(ReadKey(reader, entry, "scale", object.LocalScale()));
  // The fallback is zero, not the present rotation, so without this test an entry that leaves the
  // key out would undo a template's rotation.
  if (entry.Has("rotation")) object.SetLocalEuler(ReadKey(reader, entry, "rotation", kZero));
  if (entry.Has("static")) object.SetStatic(ReadKey(reader, entry, "static", false));
  if (entry.Has("layer")) {
    Reader at = reader.At("layer");
    SpreadLayer(object, ReadLayer(at, entry["layer"]).value_or(object.Layer()));
    _withOwnLayer.insert(&object);
  }
}

void TreeBuilder::AddComponent(const Reader& reader, std::string_view key, const Value& fields, SceneObject& object) {
  // The suffix lets one table hold two of a kind, as "Door" and "Door#2"; the type is what stands
  // before it.
  const Type* type = Type::Find(key.substr(0, key.find('#')));
  if (!type) return reader.Problem("unknown type");
  if (!type->create || !type->IsA(Component::StaticType())) return reader.Problem("not a component that can be added");
  _pending.push_back({reader, object.Add(*type), fields});
}

void TreeBuilder::SpreadLayer(SceneObject& object, int layer) {
  object.SetLayer(layer);
  for (const Ref<SceneObject>& child : object.Children()) {
    // A child that was given its own layer keeps it, and so does what lies below it. Putting a
    // template on another layer thus leaves alone a lamp inside it that names its own.
    if (!_withOwnLayer.contains(child.Get())) SpreadLayer(*child, layer);
  }
}

}  // namespace engine
