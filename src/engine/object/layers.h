#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace engine {

inline constexpr int kLayerCount = 32;

/// The number of the layer that the project gives this name, or -1.
int LayerByName(std::string_view name);
/// Empty for a layer without a name.
std::string_view LayerName(int layer);

/// A set of layers. Content writes a list of layer names, "all", or {"except": [names]}.
struct LayerMask {
  static constexpr LayerMask All() { return {~0u}; }
  static constexpr LayerMask Only(int layer) { return {layer >= 0 && layer < kLayerCount ? 1u << layer : 0u}; }
  /// Unknown names are left out.
  static LayerMask Named(std::initializer_list<std::string_view> names);

  constexpr bool Contains(int layer) const { return (bits & Only(layer).bits) != 0; }
  constexpr LayerMask operator|(LayerMask other) const { return {bits | other.bits}; }
  constexpr LayerMask operator&(LayerMask other) const { return {bits & other.bits}; }
  constexpr LayerMask operator~() const { return {~bits}; }
  constexpr bool operator==(const LayerMask&) const = default;

  uint32_t bits = 0;
};

}  // namespace engine
