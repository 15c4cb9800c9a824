#include "engine/object/type.h"

#include <deque>
#include <map>
#include <ranges>

namespace engine {
namespace {

struct Registry {
  std::deque<Type> types;
  std::map<std::string, const Type*, std::less<>> byName;  ///< Null for a name that two classes share.

  void List(const std::string& name, const Type& type) {
    const auto [entry, isNew] = byName.emplace(name, &type);
    if (!isNew && entry->second != &type) entry->second = nullptr;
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
  type.name = name.substr(name.rfind(':') + 1);
  type.space = space;
  type.create = nullptr;
  type._lineage.push_back(&type);
  if (listed) {
    registry.List(std::string(type.name), type);
    registry.List(type.FullName(), type);
  }
  return type;
}

const Type* Type::Find(std::string_view name) {
  const auto& byName = TheRegistry().byName;
  const auto found = byName.find(name);
  return found != byName.end() ? found->second : nullptr;
}

std::string Type::FullName() const { return std::string(space).append(space.empty() ? "" : ".").append(name); }

const Field* Type::FindField(std::string_view fieldName) const { return FindNamed(fields, fieldName); }

const Operation* Type::FindOperation(std::string_view operationName) const {
  return FindNamed(operations, operationName);
}

}  // namespace engine
