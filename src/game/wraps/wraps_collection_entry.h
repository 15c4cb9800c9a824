#pragma once

#include "game/core/probability.h"
#include "game/prelude.h"
#include "game/wraps/wraps_types.h"

namespace game {

class zvWRAPSDefinition;

/// A named group of authored outfits, from which random ones are drawn.
struct zvWRAPSCollectionEntry {
  ZV_STRUCT(zvWRAPSCollectionEntry);

  std::string id = "default";
  List<Ref<zvWRAPSDefinition>> collection;
};

/// The chance gate shared by the three kinds below.
inline bool PassesProbability(float probability) {
  zvProbability gate;
  gate.probability = probability;
  return gate.Validate();
}

/// How likely a random outfit is to have a part of the body of one type.
struct zvAnatomyProbability {
  ZV_STRUCT(zvAnatomyProbability);

  zvAnatomyType type = zvAnatomyType::FLESH;
  float probability = 1;  ///< From 0, never, to 1, always.

  bool Validate() const { return PassesProbability(probability); }
};

/// How likely a random outfit is to have a garment of one type.
struct zvGarmentProbability {
  ZV_STRUCT(zvGarmentProbability);

  zvGarmentType type = zvGarmentType::suit;
  float probability = 1;

  bool Validate() const { return PassesProbability(probability); }
};

/// How likely a random outfit is to have an accessory of one type.
struct zvAccessoryProbability {
  ZV_STRUCT(zvAccessoryProbability);

  zvAccessoryType type = zvAccessoryType::any;
  float probability = 1;

  bool Validate() const { return PassesProbability(probability); }
};

}  // namespace game
