#pragma once

#include <deque>
#include <vector>

#include "engine/math/bounds.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/view.h"

namespace engine {

class ReflectionProbe;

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
    /// What a glossy surface mirrors in place of the sky; empty where no probe with pictures lights it.
    const ReflectionProbe* probe = nullptr;
  };

  /// Begins anew. `lamps` are the boxes that point and spot lights reach; `probes` those that may light a gloss.
  void Reset(const View& view, std::vector<Bounds> lamps = {}, std::vector<const ReflectionProbe*> probes = {});
  void Add(Renderer& renderer, const Bounds& bounds);
  void Add(const DrawItem& item, const Bounds& bounds, bool receiveShadows, int rendererSerial = 0);
  /// Joins what may be joined, then sorts.
  void Sort();

  /// Those that are drawn alike stand together, and near things come before what they hide.
  std::vector<Entry> opaque;
  std::vector<Entry> ordered;

 private:
  void SortOpaque();
  void Join();

  const View* _view = nullptr;
  std::vector<Bounds> _lamps;
  std::vector<const ReflectionProbe*> _probes;
  DrawItems _collected;
  std::vector<Entry> _joinable;
  /// The joined meshes, kept from view to view so that their memory and their copies in the picture are reused.
  std::deque<Mesh> _joined;
  /// The white materials of those joined meshes whose members' materials differ in colour.
  std::vector<std::shared_ptr<Material>> _whites;
};

}  // namespace engine
