#include "engine/object/type.h"

#include <algorithm>
#include <deque>
#include <map>
#include <ranges>

namespace engine {
namespace {

/// The classes that answer to one name.
struct Namesakes {
  std::vector<const Type*> all;
  std::vector<const Type*> plain;  ///< Those declared outside any C++ namespace of their own.

  /// The one class, else the one plain class among several, else null.
  const Type* Chosen() const {
    if (all.size() == 1) return all.front();
    return plain.size() == 1 ? plain.front() : nullptr;
  }
};

struct Registry {
  std::deque<Type> types;
  std::map<std::string, Namesakes, std::less<>> byName;

  void List(const std::string& name, const Type& type, bool plain) {
    Namesakes& namesakes = byName[name];
    if (std::ranges::find(namesakes.all, &type) != namesakes.all.end()) return;
    namesakes.all.push_back(&type);
    if (plain) namesakes.plain.push_back(&type);
  }
};

Registry& TheRegistry() {
  static Registry registry;
  return registry;
}

/// The last match, so that a derived class's member hides its base's.
template <class Member>
const Member* FindNamed(const std::vector<Member>& members, std::string_view name) {
  for (const Member& member : members | std::views::reverse) {
    if (member.name == name) return &member;
  }
  return nullptr;
}

}  // namespace

Type& Type::Make(std::string_view name, std::string_view space, const Type* base, bool listed) {
  Registry& registry = TheRegistry();
  Type& type = registry.types.emplace_back(base ? *base : Type());
  // A class in a C++ namespace, such as `zvNavigation::zvSnowBall`, leaves it out of its name. It gives its short
  // name up to a namesake outside any namespace, and is then found by its full name alone.
  const size_t colon = name.rfind(':');
  const bool plain = colon == std::string_view::npos;
  type.name = plain ? name : name.substr(colon + 1);
  type.space = space;
  type.create = nullptr;
  type._lineage.push_back(&type);
  if (listed) {
    registry.List(std::string(type.name), type, plain);
    registry.List(type.FullName(), type, true);
  }
  return type;
}

const Type* Type::Find(std::string_view name) {
  const auto& byName = TheRegistry().byName;
  const auto found = byName.find(name);
  return found != byName.end() ? found->second.Chosen() : nullptr;
}

std::string Type::FullName() const { return std::string(space).append(space.empty() ? "" : ".").append(name); }

const Field* Type::FindField(std::string_view fieldName) const { return FindNamed(fields, fieldName); }

const Operation* Type::FindOperation(std::string_view operationName) const {
  return FindNamed(operations, operationName);
}

}  // namespace engine
