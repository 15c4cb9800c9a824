#pragma once

#include "game/npc/town/npc_light_controller.h"
#include "game/prelude.h"

namespace engine {
class SkinnedMeshRenderer;
}

namespace game {

class zvAccessoriesManager;
class zvDummyFrog;

/// Dresses a town NPC frog as its trade: a skin, the trade's hats and things, the season's extras and now and then a
/// face mask; and hands the look on to its ragdoll when it falls.
class zvNPCLightCustomizer : public Component {
  ZV_TYPE(zvNPCLightCustomizer, Component);

 public:
  static constexpr int kRandomSkin = -1;

  Ref<SkinnedMeshRenderer> skin;
  Ref<zvAccessoriesManager> accessoriesManager;  ///< Found or added on first use.
  Ref<zvNPCLightController> npcController;       ///< Found below its object on first dressing.
  int skinId = 0;                                ///< Of the superfan skin that was chosen.
  bool hasPumpkin = false;                       ///< It was given a season's head: a santa hat, a snowman or a pumpkin.

  void SetCostume(zvNPCFrogType type) { SetCostume(type, kRandomSkin); }
  /// `costumeIndex` picks one of the trade's skins; `kRandomSkin` any of them.
  void SetCostume(zvNPCFrogType type, int costumeIndex);
  /// Only the skin.
  void ReplaceSkin(zvNPCFrogType type);
  void SetAccesoriesManager();
  Ref<zvAccessoriesManager> GetAccessoriesManager();
  Ref<zvNPCLightController> GetNPCController() const { return npcController; }
  /// Gives the ragdoll the same skin and the same things worn.
  void SetCostumeToRagdoll(zvDummyFrog& ragdoll);
  void HideFrog();
  void ShowFrog();

 private:
  /// Sets the skin's material, when there is a skin.
  void ChooseSkin(zvNPCFrogType type, int costumeIndex);
  void AddSeasonalExtras(zvNPCFrogType type);
  void AddFaceMask(zvNPCFrogType type);
  void Wear(std::string_view accessory);
};

}  // namespace game
