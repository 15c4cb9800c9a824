#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/content/value.h"

namespace engine {

class SceneObject;

/// An object and what is below it as an entry of a template or scene file: its pose, layer and tag, and of each
/// component the fields that differ from a new one of its kind. Fields that content cannot give back, such as links
/// to other objects, are left out.
Value WriteEntry(const SceneObject& object);

/// Writes JSON as the content's files are written: two spaces a level, short lists and tables on one line.
std::string WriteReadableJson(const Value& value);

/// Runs a tool operation, such as one that builds colliders, on an object of a template or scene file and keeps in
/// the file what it made: the children that it added are written into the object's entry, and the entries of the
/// children that it removed are taken out. `file` is within the content, such as "templates/yard/castle.json";
/// `object` a path of names from the template's root ("" for the root) or from the scene's roots; `operation` is
/// "Component.Operation". Answers what went wrong, or nothing.
std::optional<std::string> RunToolOperation(std::string_view file, std::string_view object, std::string_view operation);

}  // namespace engine
