#pragma once

#include "game/prelude.h"

namespace game {

class zvFrogPlayer;
struct zvAccessoryProfile;

/// One slot of a frog's body on which accessories are worn, such as "hatTarget".
///
/// A worn accessory is a copy of its template below the slot, named as the template is: that name is its id.
class zvAccessoryTarget : public Component {
  ZV_TYPE(zvAccessoryTarget, Component);

 public:
  bool hasItem = false;
  Ref<zvFrogPlayer> frogPlayer;
  std::string accessoryFolder = "costume/wardrobe/";
  List<Ref<SceneObject>> accessories;
  int playerNum = 1;

  std::string GetName() const { return Owner()->Name(); }
  List<Ref<SceneObject>>& GetAccessories() { return accessories; }
  bool HasAccessory(std::string_view id);
  /// Takes off a worn accessory of the template's name; otherwise puts it on in place of all the slot wears.
  void ToggleAccessory(const Ref<SceneObject>& prefab);
  /// Puts it on beside what the slot wears already.
  void AddAccessory(const Ref<SceneObject>& prefab);
  void RemoveAccessory(std::string_view id);
  void RemoveAccessories();
  void Hide() { SetShown(false); }
  void Show() { SetShown(true); }
  /// Copies of what the other slot wears, worn here beside what this one wears.
  void CloneFrom(zvAccessoryTarget& other);
  /// Lets the detachable accessories fall off as loose objects.
  void DropAccessories();

 private:
  void Wear(const Ref<SceneObject>& original);
  void SetShown(bool shown);
  /// The last worn accessory of that name, or -1.
  int LastIndexOf(std::string_view id);
};

/// The slots of one frog, by name, and what the frog and its callers do with all of them.
class zvAccessoriesManager : public Component {
  ZV_TYPE(zvAccessoriesManager, Component);

 public:
  bool hasItem = false;
  Ref<zvFrogPlayer> frogPlayer;
  int playerNum = 1;
  OrderedMap<std::string, Ref<zvAccessoryTarget>> targets;

  /// Finds the slots afresh and gives them the player number.
  void init(int number);
  Ref<zvAccessoryTarget> GetTargetByName(std::string_view name) const;
  bool HasAccessory(std::string_view slot, std::string_view id) const;
  /// Toggles the accessory on its slot; nothing when the frog has no such slot.
  void AddAccessory(zvAccessoryProfile& profile);
  /// Puts each on its slot beside what is there.
  void AddAccessories(const List<std::shared_ptr<zvAccessoryProfile>>& profiles);
  void RemoveAccessory(std::string_view slot, std::string_view id);
  void RemoveAccessories();
  void HideObjects();
  void ShowObjects();
  void DropAccessories();
  /// Copies what the other frog wears onto the slots that this frog shares with it.
  void CloneFrom(const zvAccessoriesManager& other);
  /// The ids of all that the frog wears.
  List<std::string> GetAccessoriesSaveData();

 private:
  template <class Step>
  void ForEachTarget(Step step) {
    for (const auto& [name, target] : targets) {
      if (target && !target->IsDoomed()) step(*target);
    }
  }
};

}  // namespace game
