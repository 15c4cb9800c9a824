/*
 * Applies a component's operation to an object of a content file and saves the outcome as JSON.
 * RunToolOperation holds the file in two forms, the parsed JSON and the live objects built from
 * it. It calls the operation on the live target, compares the target's children before and after,
 * and carries the difference over to the matching JSON entry. WriteEntry turns new children into
 * entries and WriteReadableJson lays out the whole. Just the child list of that one entry changes,
 * so what the operation does to the target's own fields is not kept.
 */
#include "engine/content/tool_operation.h"

#include <fmt/format.h>

#include <fstream>
#include <sstream>

#include "engine/content/codecs.h"
#include "engine/content/content.h"
#include "engine/content/tree_builder.h"
#include "engine/object/component.h"
#include "engine/object/layers.h"
#include "engine/object/scene.h"
#include "engine/object/world.h"

namespace engine {
namespace {

/// The key that content gives the component's kind.
std::string KindName(const Type& type) {
  // When two types share a short name, Find gives one of them; the other goes by its full name, so
  // that it is read back as itself.
  return Type::Find(type.name) == &type ? std::string(type.name) : type.FullName();
}

Value WriteComponent(const Component& component) {
  const Type& type = component.GetType();
  const std::optional<Value> written = WriteFields(type, static_cast<const Referent*>(&component));
  Value fields = Value::MakeTable();
  if (!written) return fields;
  // A new component shows the defaults. A kind without `create` has none to compare with, so all
  // the fields that could be written are kept.
  const std::unique_ptr<Referent> fresh = type.create ? type.create() : nullptr;
  const std::optional<Value> defaults =
      fresh ? WriteFields(type, static_cast<const Referent*>(fresh.get())) : std::nullopt;
  for (const auto& [name, value] : written->Entries()) {
    if (!defaults || !((*defaults)[name] == value) || !defaults->Has(name)) fields.Set(name, value);
  }
  return fields;
}

/// The entry of the object at `path` below `entry`, whose own name has been matched.
Value* FindEntry(Value& entry, std::string_view path);

// "yard/gate" gives "yard" and "gate"; a lone name leaves the rest empty, which ends the descent
// in FindEntry. An entry without a "name" of its own, such as one named by its template, is not
// found.
Value* FindChildEntry(Value& children, std::string_view path) {
  const size_t slash = path.find('/');
  const std::string_view first = path.substr(0, slash);
  const std::string_view rest = slash == std::string_view::npos ? "" : path.substr(slash + 1);
  for (int index = 0; index < children.Count(); ++index) {
    // The pointer must lead into the caller's document, not a copy, because RunToolOperation edits
    // through it what it then saves.
    Value& child = const_cast<Value&>(children[index]);
    if (child["name"].AsText() == first) return FindEntry(child, rest);
  }
  return nullptr;
}

Value* FindEntry(Value& entry, std::string_view path) {
  if (path.empty()) return &entry;
  Value& children = const_cast<Value&>(entry["children"]);
  return children.IsArray() ? FindChildEntry(children, path) : nullptr;
}

/// On one line, spaced as the content's files are.
std::string InlineJson(const Value& value) {
  if (value.IsArray()) {
    std::string out = "[";
    for (int index = 0; index < value.Count(); ++index) out += (index ? ", " : "") + InlineJson(value[index]);
    return out + "]";
  }
  if (value.IsTable()) {
    if (value.Count() == 0) return "{}";
    std::string out = "{ ";
    int index = 0;
    for (const auto& [key, item] : value.Entries())
      out += (index++ ? ", " : "") + Value(key).ToJson() + ": " + InlineJson(item);
    return out + " }";
  }
  return value.ToJson();
}

void WriteJson(const Value& value, int depth, std::string& out) {
  constexpr size_t kLineLength = 110;
  const std::string flat = InlineJson(value);
  // Indent and value together must fit: at depth 3 a list of 104 characters stays on one line (104
  // + 6 = 110), and one of 105 is broken up. Text and numbers cannot be split and go out whole.
  if (flat.size() + 2 * depth <= kLineLength || !(value.IsArray() || value.IsTable())) {
    out += flat;
    return;
  }
  const std::string inner(2 * (depth + 1), ' ');
  const std::string outer(2 * depth, ' ');
  if (value.IsArray()) {
    out += "[\n";
    for (int index = 0; index < value.Count(); ++index) {
      out += inner;
      WriteJson(value[index], depth + 1, out);
      out += index + 1 < value.Count() ? ",\n" : "\n";
    }
    out += outer + "]";
    return;
  }
  out += "{\n";
  int index = 0;
  for (const auto& [key, item] : value.Entries()) {
    out += inner + Value(key).ToJson() + ": ";
    WriteJson(item, depth + 1, out);
    out += ++index < value.Count() ? ",\n" : "\n";
  }
  out += outer + "}";
}

}  // namespace

Value WriteEntry(const SceneObject& object) {
  Value entry = Value::MakeTable();
  entry.Set("name", object.Name());
  if (!object.IsActiveSelf()) entry.Set("active", false);
  if (!object.Tag().empty() && object.Tag() != "Untagged") entry.Set("tag", object.Tag());
  const Ref<SceneObject> parent = object.Parent();
  // A built child starts on its parent's layer, so the key is needed just for a root or where the
  // two differ.
  if (!parent || parent->Layer() != object.Layer()) entry.Set("layer", LayerName(object.Layer()));
  if (object.LocalPosition() != Vec3(0)) entry.Set("position", *WriteValue(object.LocalPosition()));
  if (object.LocalRotation() != kIdentity) entry.Set("rotation", *WriteValue(object.LocalRotation()));
  if (object.LocalScale() != Vec3(1)) entry.Set("scale", *WriteValue(object.LocalScale()));
  const std::vector<Component*> components = object.FindComponents(Wanted::Of<Component>());
  if (!components.empty()) {
    Value table = Value::MakeTable();
    for (const Component* component : components) table.Set(KindName(component->GetType()), WriteComponent(*component));
    entry.Set("components", table);
  }
  const List<Ref<SceneObject>> children = object.Children();
  if (!children.IsEmpty()) {
    Value list = Value::MakeArray();
    for (const Ref<SceneObject>& child : children) list.Add(WriteEntry(*child));
    entry.Set("children", list);
  }
  return entry;
}

std::string WriteReadableJson(const Value& value) {
  std::string out;
  WriteJson(value, 0, out);
  return out + "\n";
}

std::optional<std::string> RunToolOperation(std::string_view file, std::string_view object,
                                            std::string_view operation) {
  // The last dot divides the two, so the kind's name may itself hold dots.
  const size_t dot = operation.rfind('.');
  if (dot == std::string_view::npos) return fmt::format("\"{}\" is not Component.Operation", operation);
  const Type* kind = Type::Find(operation.substr(0, dot));
  const Operation* tool = kind ? kind->FindOperation(operation.substr(dot + 1)) : nullptr;
  if (!tool) return fmt::format("there is no operation \"{}\"", operation);

  const std::optional<std::filesystem::path> location = Content::Get().Locate(file);
  if (!location) return fmt::format("there is no file \"{}\"", file);
  std::ifstream input(*location);
  std::stringstream text;
  text << input.rdbuf();
  std::string error;
  std::optional<Value> json = Value::ParseJson(text.str(), &error);
  if (!json) return fmt::format("{}: {}", file, error);

  // Build the file's objects, outside play, and find the object and its entry.
  const bool isTemplate = file.starts_with("templates/");
  const bool isScene = file.starts_with("scenes/");
  if (!isTemplate && !isScene) return fmt::format("\"{}\" is neither a template nor a scene", file);
  // "templates/yard/castle.json" becomes "yard/castle". The prefix test above makes sure that
  // there is a slash.
  const std::string path(file.substr(file.find('/') + 1, file.rfind('.') - file.find('/') - 1));
  Ref<SceneObject> target;
  Value* entry = nullptr;
  if (isTemplate) {
    const Ref<SceneObject> root = Load<SceneObject>(path);
    target = root && !object.empty() ? root->Find(object) : root;
    entry = FindEntry(*json, object);
  } else {
    Scene& scene = World::Get().StageScene(path);
    const std::string_view first = object.substr(0, object.find('/'));
    for (const Ref<SceneObject>& each : scene.Roots()) {
      if (each->Name() != first) continue;
      target = first.size() < object.size() ? each->Find(object.substr(first.size() + 1)) : each;
      break;
    }
    // A template's file is itself the entry of its root, while a scene's file lists its roots
    // under "objects", so here the first name is matched too.
    Value& objects = const_cast<Value&>((*json)["objects"]);
    entry = objects.IsArray() ? FindChildEntry(objects, object) : nullptr;
  }
  if (!target) return fmt::format("{} has no object \"{}\"", file, object);
  // The object can exist without an entry when it comes from a nested template or a model; this
  // file then has no place to keep its children.
  if (!entry) return fmt::format("{}: the object \"{}\" is not written out by name", file, object);
  Component* component = target->FindComponent(Wanted::Of(*kind));
  if (!component) return fmt::format("\"{}\" has no {}", object, kind->name);

  const List<Ref<SceneObject>> before = target->Children();
  tool->call(*component, {});

  // Keep the entries of the children that stayed, and add those that were made.
  List<Ref<SceneObject>> after;
  // A child that the operation destroyed may still be listed, marked as doomed.
  for (const Ref<SceneObject>& child : target->Children()) {
    if (!child->IsDoomed()) after.Add(child);
  }
  Value children = Value::MakeArray();
  // Holds one name for each removed child, and each name takes out one entry. With two "Wall"
  // entries and one such child removed, the first entry goes and the second stays.
  List<std::string> gone;
  for (const Ref<SceneObject>& child : before) {
    if (!after.Contains(child)) gone.Add(child->Name());
  }
  for (const Value& child : (*entry)["children"].Items()) {
    const int index = gone.IndexOf(child["name"].AsText());
    if (index >= 0) {
      gone.RemoveAt(index);
    } else {
      children.Add(child);
    }
  }
  for (const Ref<SceneObject>& child : after) {
    if (!before.Contains(child)) children.Add(WriteEntry(*child));
  }
  if (children.Count() > 0) {
    entry->Set("children", children);
  } else {
    entry->Remove("children");
  }

  // Opening the stream empties the file, so it waits until the checks above have passed and the
  // new JSON is complete.
  std::ofstream output(*location);
  output << WriteReadableJson(*json);
  if (!output) return fmt::format("{} could not be written", location->string());
  return std::nullopt;
}

}  // namespace engine
