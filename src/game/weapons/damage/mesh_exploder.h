#pragma once

#include "game/prelude.h"

namespace game {

/// Shatters a model into its parts: each child renderer comes loose as a fragment with a body of its own and flies off.
class zvMeshExploder : public Component {
  ZV_TYPE(zvMeshExploder, Component);

 public:
  float fragmentMass = 1;      ///< Kilograms a fragment.
  float explosionForce = 4;    ///< A change of speed, metres a second, outwards from the centre.
  float fragmentLifetime = 6;  ///< Seconds before the fragments go.

  /// Once; the whole model is hidden and its fragments fly.
  void Explode();

 private:
  bool _exploded = false;
};

}  // namespace game
