/*
 * Fills described fields from parsed content and turns paths into the objects they name.
 * ReadFields walks a table and hands its values to the fields' codecs, keeping the JSON path in
 * step so that Problem can name the spot. Resolve sorts out the forms a reference can take and
 * leaves text to ResolvePath, which picks the starting point by the first character and `scope`. A
 * problem in a file is recorded and reading goes on, so callers have to cope with null.
 */
#include "engine/content/reader.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>

#include "engine/content/content.h"
#include "engine/math/scalar.h"
#include "engine/object/scene.h"

namespace engine {
namespace {

/// What stands before and after the first `separator`.
std::pair<std::string_view, std::string_view> Split(std::string_view text, char separator) {
  // Without a separator both bounds clamp to the end: "Door" gives "Door" and "", while "Door#2"
  // split at '#' gives "Door" and "2".
  const size_t place = std::min(text.find(separator), text.size());
  return {text.substr(0, place), text.substr(std::min(place + 1, text.size()))};
}

Object* FindInScene(const Scene& scene, std::string_view path, const Wanted& wanted) {
  const std::string_view rootName = path.substr(0, path.find_first_of("/:"));
  for (const Ref<SceneObject>& root : scene.Roots()) {
    // Roots may share a name, so a match that holds nothing wanted does not end the search. For
    // "yard/gate:Door" the root "yard" is asked for "/gate:Door".
    Object* found = root->Name() == rootName ? FindInTree(*root, path.substr(rootName.size()), wanted) : nullptr;
    if (found) return found;
  }
  return nullptr;
}

/// The first number in `value`, at any depth, that lies outside `range`. "infinity" counts as a number.
std::optional<double> FindStray(const NumberRange& range, const Value& value) {
  // Written as a negation so that NaN, which fails both comparisons, counts as stray.
  const auto isStray = [&](double number) { return !(number >= range.least && number <= range.most); };
  if (value.IsNumber() && isStray(value.AsDouble())) return value.AsDouble();
  if (value.AsText() == "infinity" && isStray(kInfinity)) return kInfinity;
  for (const Value& item : value.Items()) {
    if (const auto stray = FindStray(range, item)) return stray;
  }
  for (const auto& entry : value.Entries()) {
    if (const auto stray = FindStray(range, entry.second)) return stray;
  }
  return std::nullopt;
}

}  // namespace

Component* FindComponentByKey(const SceneObject& object, std::string_view key) {
  const auto [typeName, ordinalText] = Split(key, '#');
  size_t ordinal = 1;
  // Without digits from_chars leaves the ordinal at 1, so "Door" means the same as "Door#1".
  // "Door#3" on an object with two gives null.
  std::from_chars(ordinalText.data(), ordinalText.data() + ordinalText.size(), ordinal);
  const Type* type = Type::Find(typeName);
  if (!type) return nullptr;
  const std::vector<Component*> candidates = object.FindComponents(Wanted::Of(*type));
  return ordinal >= 1 && ordinal <= candidates.size() ? candidates[ordinal - 1] : nullptr;
}

Object* FindInTree(SceneObject& start, std::string_view path, const Wanted& wanted) {
  const auto [names, key] = Split(path, ':');
  SceneObject* object = start.Find(names).Get();
  if (!object) return nullptr;
  if (key.empty()) return wanted.Accepts(*object) ? static_cast<Object*>(object) : object->FindComponent(wanted);
  Component* component = FindComponentByKey(*object, key);
  return component && wanted.Accepts(*component) ? component : nullptr;
}

void Reader::Descend(std::string_view key) { _path.append(".").append(key); }

void Reader::Descend(int index) { _path += fmt::format("[{}]", index); }

void Reader::Problem(std::string_view message) const {
  if (_file.empty()) RaiseFault(fmt::format("bad argument: {}", message));
  Content::Get().AddProblem(fmt::format("{}: ${}: {}", _file, _path, message));
}

bool Reader::ExpectWithin(const NumberRange& range, const Value& value) const {
  const std::optional<double> stray = FindStray(range, value);
  if (!stray) return true;
  const std::string most = std::isinf(range.most) ? "infinity" : fmt::format("{}", range.most);
  const std::string unit = *range.unit ? fmt::format(" {}", range.unit) : "";
  Problem(fmt::format("expected numbers from {} to {}{}, found {}", range.least, most, unit, *stray));
  return false;
}

bool Reader::Expect(bool fits, std::string_view expected, const Value& found) const {
  if (!fits) Problem(fmt::format("expected {}, found {}", expected, found.KindName()));
  return fits;
}

Referent* Reader::Resolve(const Value& reference, const Wanted& wanted) {
  if (reference.IsNull()) return nullptr;
  // A scene object given where a component is wanted stands for its component, or gives null
  // without a problem if it has none. Another kind of misfit falls through to the text check
  // below, which reports it.
  if (reference.IsRef()) {
    Referent* target = reference.AsRef<Referent>().Get();
    const auto* object = Cast<SceneObject>(target);
    if (!target || wanted.Accepts(*target)) return target;
    if (object) return object->FindComponent(wanted);
  }
  // A table is read as an asset written in place just where an asset is wanted; elsewhere it is
  // reported as not being a path.
  if (reference.IsTable() && wanted.type && wanted.type->IsA(Asset::StaticType())) {
    return Content::Get().LoadInline(*this, reference, *wanted.type);
  }
  if (!Expect(reference.IsText(), fmt::format("a path to a {}", wanted.Name()), reference)) return nullptr;

  Referent* target = ResolvePath(reference.AsText(), wanted);
  if (!target) Problem(fmt::format("dangling reference: no {} at \"{}\"", wanted.Name(), reference.AsText()));
  return target;
}

Referent* Reader::ResolvePath(std::string_view path, const Wanted& wanted) const {
  // The dot is tested first, since "../gate" has no leading slash and would otherwise be loaded as
  // a resource.
  if (path.starts_with('.')) return scope.object ? FindInTree(*scope.object, path, wanted) : nullptr;
  if (!path.starts_with('/')) return Content::Get().Load(path, wanted);
  if (scope.templateRoot) return FindInTree(*scope.templateRoot, path, wanted);
  return scope.scene ? FindInScene(*scope.scene, path.substr(1), wanted) : nullptr;
}

void Reader::ReadFields(const Type& type, void* owner, const Value& table) {
  if (!Expect(table.IsTable(), fmt::format("the fields of a {}", type.name), table)) return;
  for (const auto& entry : table.Entries()) {
    const std::string& key = entry.first;
    Within(key, [&] {
      if (const Field* field = type.FindField(key)) {
        // This leaves just the lambda: the field keeps its old value and the next key is still
        // read.
        if (field->range && !ExpectWithin(*field->range, entry.second)) return;
        field->codec->read(*this, entry.second, field->address(owner));
      } else if (key != "note" && key != "type") {
        Problem(fmt::format("unknown field of {}", type.name));
      }
    });
  }
}

const Type* Reader::ChooseType(const Type& base, const Value& table) {
  // A class with a field of that name keeps the key for itself.
  const bool isNamed = table.Has("type") && !base.FindField("type");
  const Type* type = isNamed ? Type::Find(table["type"].AsText()) : &base;
  if (!type) {
    At("type").Problem(fmt::format("unknown type \"{}\"", table["type"].ToText()));
  } else if (!type->IsA(base) || !type->create) {
    // A kind without `create` is refused even when it is `base` itself, so callers may use
    // `create` on a non-null result.
    At("type").Problem(fmt::format("a {} cannot be made here, where a kind of {} is needed", type->name, base.name));
  } else {
    return type;
  }
  return nullptr;
}

}  // namespace engine
