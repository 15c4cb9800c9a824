#pragma once

#include "game/prelude.h"
#include "game/save/collectables/collectable_repository.h"

namespace game {

/// A gift box that counts good and bad deliveries towards costume awards.
// TODO(collection counters): the counters and their awards.
class zvCollectableRepositoryCount : public zvCollectableRepository {
  ZV_TYPE(zvCollectableRepositoryCount, zvCollectableRepository);

 public:
  void IncreaseCount(std::string_view /*counter*/) {}
};

}  // namespace game
