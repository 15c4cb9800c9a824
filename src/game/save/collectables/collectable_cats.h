#pragma once

#include "game/prelude.h"
#include "game/save/collectables/collectable_component.h"
#include "game/save/collectables/collectable_repository.h"

namespace game {

/// A cat's reaction to being collected: it is remembered as unlocked under its asset id.
class zvCollectableSavedCat : public zvCollectableComponent {
  ZV_TYPE(zvCollectableSavedCat, zvCollectableComponent);

 public:
  Ref<zvCollectableIdentity> GetIdentity();
  /// Whether the saved information holds its asset id.
  bool IsUnlocked();
  void HideCat();
  void ShowCat();
  void CollectCat() {}

  void OnCollectObject() override;
};

/// A cat box: a delivered cat shows inside it, with the material of the cat's skinned mesh, and purrs.
class zvCollectableRepositoryCat : public zvCollectableRepository {
  ZV_TYPE(zvCollectableRepositoryCat, zvCollectableRepository);

 public:
  Ref<Renderer> cat;   ///< The figure inside.
  Ref<Renderer> door;  ///< The closed door.
  bool containsCat = false;

  void StartRepository() override;
  void SetPlacements() override { SetisAvailable(!containsCat); }
  void CollectObject(const Ref<zvCollectableIdentity>& identity) override;

  void DisplayCollected(const Ref<zvCollectableIdentity>& identity);
  void DisplayEmpty();
  void HideBox();
  void ShowBox();
};

/// One link of the cat chain: a cat and its box.
struct zvCatEntry {
  ZV_STRUCT(zvCatEntry);

  Ref<zvCollectableSavedCat> cat;
  Ref<zvCollectableRepositoryCat> pussyBox;

  bool IsCollected() const;
  void Collected();
  void Hide();
  void Show();
};

/// Holds the chain of cats in order: only the first cat still missing is out, with its empty box; the boxes of the
/// cats at home show them; when all are home its object's costume giver makes its costume available.
class zvCollectableCatManager : public Component {
  ZV_TYPE(zvCollectableCatManager, Component);

 public:
  List<zvCatEntry> cats;
  bool isWaiting = false;

  void StartCatSystem();
  /// The report of the chain's evaluation, as logged.
  std::string CheckCatSystem();
  void CompleteCatChallenge();

 protected:
  void Enabled() override { isWaiting = true; }
  void LateFrame() override;

 private:
  void CheckCatSystemOnUnlock() { CheckCatSystem(); }
};

}  // namespace game
