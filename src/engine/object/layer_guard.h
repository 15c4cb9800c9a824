#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "engine/object/ref.h"

namespace engine {

class SceneObject;

/// Moves objects to one layer for a while, as around a cast that must not see them, and puts them back when it ends,
/// on whatever path that is.
class LayerGuard {
 public:
  explicit LayerGuard(int layer) : _layer(layer) {}
  LayerGuard(LayerGuard&& other) noexcept : _layer(other._layer), _moved(std::exchange(other._moved, {})) {}
  LayerGuard(const LayerGuard&) = delete;
  LayerGuard& operator=(const LayerGuard&) = delete;
  ~LayerGuard() { Restore(); }

  /// `back` is the layer that the object returns to; by default the one it has now. Moving an object again changes
  /// nothing, so that it returns to the layer it had before the first move.
  void Move(const Ref<SceneObject>& object, std::optional<int> back = std::nullopt);
  /// Puts every moved object that still exists back now. The guard then holds none.
  void Restore();

 private:
  int _layer;
  std::vector<std::pair<Ref<SceneObject>, int>> _moved;
};

}  // namespace engine
