#pragma once

#include "game/prelude.h"

namespace game {
namespace zvInteraction {

class zvFrogCarriedItem;

ZV_ENUM(zvCollectableType, RUBBISH, CAT, TV, TROPHY, FRUIT, POST, PRINCESS, CRIMINAL, FUEL, PLOVIK, VERMIN, BOGROLL);

/// Something a frog carries to a collection point, which pays its award into a saved score, or takes its penalty.
class zvCollectable : public Component {
  ZV_TYPE(zvCollectable, Component);

 public:
  static inline Static<int> cId;  ///< The last id handed out.

  int awardValue = 10;
  int penaltyValue = 10;
  zvCollectableType collectableType = zvCollectableType::TROPHY;
  std::string targetScorePot = "SCPPoints";  ///< The save key of the score.
  bool isCollected = false;
  std::string collectionText = "non";
  Ref<SceneObject> parentGameObject;  ///< What is destroyed on removal; its own object when empty.
  Ref<zvFrogCarriedItem> carryTarget;
  int uniqueId = 0;

  static int GetNextId();
  /// The counter that a disposal of `type` takes one from.
  static std::string GetTargetString(zvCollectableType type);

  bool CanCollect() const { return !isCollected; }
  void SetCollected();
  void SetDisposed();
  /// Lets go of it if held, and destroys it.
  void RemoveCollectable();
  int GetUniqueId() const { return uniqueId; }
  const std::string& GetCollectionText() const { return collectionText; }
  int GetAward() const { return awardValue; }
  int GetPenalty() const { return penaltyValue; }

 protected:
  void Created() override;
  void Started() override { Owner()->SetTag("Special"); }
};

}  // namespace zvInteraction
}  // namespace game
