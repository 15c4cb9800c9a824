#pragma once

#include "game/prelude.h"

namespace game {

class zvObject;

/// Marks where frogs land on a surface; it may mark only the objects that it was told to await.
// TODO(impact markers): only the waiting list; the surface's contacts and the markers are still to come.
class zvObjectImpactPlacement : public Component {
  ZV_TYPE(zvObjectImpactPlacement, Component);

 public:
  List<int> awaitingObjects;  ///< World-object ids, each marked once per await.
  bool onlyAwaitObjects = false;

  void AwaitObject(const Ref<zvObject>& object);
};

}  // namespace game
