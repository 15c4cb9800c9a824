#pragma once

#include "engine/canvas/text_renderer.h"
#include "game/core/stop_watch.h"
#include "game/prelude.h"
#include "game/save/collectables/collectable_repository.h"

namespace game {

class zvCollectableOptions;
class zvIPACSAvatarRole;
class zvWRAPSCostumeEntry;

/// A counter of a gift box, kept in the saved world under its name.
struct zvCollectableCounterTarget {
  ZV_STRUCT(zvCollectableCounterTarget);

  std::string collectionId = "good";
  int requiredDeposits = 10;
  std::string unlockableName = "good_heart";  ///< Not consulted.
  int collected = 0;
  Ref<TextRenderer> displayRemainingText;  ///< Shows how many are still missing, "-" for none.
  Ref<zvWRAPSCostumeEntry> awardCostume;

  int Remaining() const { return std::max(0, requiredDeposits - collected); }
  /// Writes the remaining count on the label.
  void ShowRemaining() const;
};

/// The gift box: a bin that counts "good" for what it takes and "bad" for gifts thrown into ordinary bins, unlocks a
/// counter's costume once it is reached, and while a counter is short sends townsfolk off with gifts.
class zvCollectableRepositoryCount : public zvCollectableRepositoryDisposal {
  ZV_TYPE(zvCollectableRepositoryCount, zvCollectableRepositoryDisposal);

 public:
  static constexpr float kHandingInterval = 10;  ///< Seconds between two handing passes.
  static constexpr float kPlayerDistance = 50;   ///< Metres within which a player keeps a townsperson from it.

  std::string id = "Valentines";  ///< Not consulted.
  List<zvCollectableCounterTarget> collectionTargets;
  Ref<zvIPACSAvatarRole> role;
  Ref<zvCollectableOptions> options;
  bool checkHearts = false;

  /// Made and started on first use.
  zvStopWatch& lastCheckHeartTime();

  void StartRepository() override;
  void CheckAward(const Ref<zvCollectableIdentity>& identity) override;
  void IncreaseCount(std::string_view collectionId);
  void CheckRemaining();
  void AwardCostume(const Ref<zvWRAPSCostumeEntry>& costume, std::string_view name);
  void DisplayAlert(const Ref<zvWRAPSCostumeEntry>& costume, std::string_view name);

 protected:
  void Enabled() override {}
  void LateFrame() override;

 private:
  std::optional<zvStopWatch> _lastCheckHeartTime;
};

}  // namespace game
