#pragma once

#include <vector>

#include "engine/math/bounds.h"
#include "engine/render/view.h"

namespace engine {

/// The items of one pass, put into the order of drawing.
class DrawList {
 public:
  /// An item that has a material and something to draw.
  struct Entry {
    /// Whether both can be instances of one draw call.
    bool IsDrawnLike(const Entry& other) const;

    DrawItem item;
    float distance = 0;
    int rendererSerial = 0;
    bool receiveShadows = true;
    bool isMirrored = false;
    bool isNearLamp = false;
  };

  /// Begins anew. `lamps` are the boxes that point and spot lights reach.
  void Reset(const View& view, std::vector<Bounds> lamps = {});
  void Add(Renderer& renderer, const Bounds& bounds);
  void Add(const DrawItem& item, const Bounds& bounds, bool receiveShadows, int rendererSerial = 0);
  void Sort();

  /// Those that are drawn alike stand together, and near things come before what they hide.
  std::vector<Entry> opaque;
  std::vector<Entry> ordered;

 private:
  void SortOpaque();

  const View* _view = nullptr;
  std::vector<Bounds> _lamps;
  DrawItems _collected;
};

}  // namespace engine
