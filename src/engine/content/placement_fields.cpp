#include "engine/content/placement_fields.h"

#include <algorithm>
#include <string_view>

#include "engine/content/codecs.h"
#include "engine/content/copier.h"
#include "engine/object/component.h"
#include "engine/object/fault.h"
#include "engine/object/scene_object.h"

namespace engine {
namespace {

struct Held {
  Ref<Component> original;
  Reader reader;
  Value fields;
};

std::vector<Held>& AllHeld() {
  static std::vector<Held> held;
  return held;
}

/// How many steps "../../x" takes up before it goes down again.
int StepsUp(std::string_view path) {
  int steps = 0;
  while (path == ".." || path.starts_with("../") || path.starts_with("..:")) {
    ++steps;
    path.remove_prefix(std::min<size_t>(path.size(), 3));
  }
  return steps;
}

int Depth(const SceneObject& object) {
  int depth = 0;
  for (Ref<SceneObject> parent = object.Parent(); parent; parent = parent->Parent()) ++depth;
  return depth;
}

}  // namespace

void PlacementFields::Hold(const Reader& reader, Component& component, Value& fields) {
  // Only a template built alone has nothing above it; in a scene such a path is a mistake, reported as one.
  if (!fields.IsTable() || !reader.scope.object || reader.scope.scene) return;
  const int depth = Depth(*reader.scope.object);
  Value held = Value::MakeTable();
  for (const auto& [key, value] : fields.Entries()) {
    if (value.IsText() && StepsUp(value.AsText()) > depth) held.Set(key, value);
  }
  if (held.Count() == 0) return;
  fields = fields.Clone();
  for (const auto& entry : held.Entries()) fields.Remove(entry.first);
  auto& all = AllHeld();
  std::erase_if(all, [](const Held& each) { return !each.original; });
  all.push_back({&component, reader, std::move(held)});
}

void PlacementFields::Read(const Copier& copier) {
  // A field read here may make copies of its own: walk a snapshot.
  const std::vector<Held> all = AllHeld();
  for (const Held& each : all) {
    if (!each.original) continue;
    auto* copy = Cast<Component>(copier.Counterpart(each.original.Get()));
    if (!copy || copy == each.original.Get()) continue;
    Reader reader = each.reader;
    reader.scope.object = copy->Owner();
    reader.ReadFields(copy->GetType(), FieldOwner(*copy), each.fields);
    Guarded(copy, "FieldsChanged", [&] { copy->FieldsChanged(); });
  }
}

}  // namespace engine
