#pragma once

#include "game/prelude.h"

namespace game {

class zvTetherPair;

/// One end of a tether.
// TODO(tethers): the rope's joint, its length and its look; only which ends are tied is kept so far.
class zvTetherSource : public Component {
  ZV_TYPE(zvTetherSource, Component);

 public:
  Ref<zvTetherPair> pair;  ///< Empty while untied.
};

/// Two ends tied together.
class zvTetherPair : public Component {
  ZV_TYPE(zvTetherPair, Component);

 public:
  Ref<zvTetherSource> sourceA;
  Ref<zvTetherSource> sourceB;
  std::string visualId;

  /// Unties `from` and ties `to` in its place.
  void SwapSource(const Ref<zvTetherSource>& from, const Ref<zvTetherSource>& to);
};

/// Ties and unties tethers.
class zvTetherSystem {
 public:
  static Ref<zvTetherPair> CreateTetherPair(const Ref<zvTetherSource>& a, const Ref<zvTetherSource>& b,
                                            std::string_view visualId);
};

}  // namespace game
