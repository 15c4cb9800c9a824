/*
 * Translates between layer names and numbers through the project's "layers" table, looked up anew
 * on each call.
 */
#include "engine/object/layers.h"

#include "engine/content/content.h"

namespace engine {

int LayerByName(std::string_view name) { return Content::Get().Project()["layers"][name].AsInt(-1); }

std::string_view LayerName(int layer) {
  for (const auto& [name, number] : Content::Get().Project()["layers"].Entries()) {
    if (number.AsInt(-1) == layer) return name;
  }
  return {};
}

LayerMask LayerMask::Named(std::initializer_list<std::string_view> names) {
  LayerMask mask;
  // An unknown name gives -1, which `Only` turns into no bits.
  for (const std::string_view name : names) mask = mask | Only(LayerByName(name));
  return mask;
}

}  // namespace engine
