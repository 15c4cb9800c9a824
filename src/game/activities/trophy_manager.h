#pragma once

#include "game/core/singleton.h"
#include "game/prelude.h"
#include "game/props/carried/collectable.h"

namespace engine {
class Renderer;
}  // namespace engine

namespace game {
namespace zvActivities {

class zvTrophyCollectable;
class zvTrophyCollection;

/// Keeps the record of deposited trophies: the saved list "trophies" of the Keys profile, one id each, written as the
/// cabinet id, "_" and the trophy's number ("xmas2016_3"). Cabinets register their ids; the scene's trophies log under
/// them.
class zvTrophyManager : public zvDynamicSingleton<zvTrophyManager> {
  ZV_TYPE(zvTrophyManager, zvDynamicSingleton<zvTrophyManager>);

 public:
  static constexpr std::string_view kSavedList = "trophies";

  List<Ref<zvTrophyCollectable>> trophies;  ///< Created empty; nothing fills it.
  List<Ref<zvTrophyCollection>> collections;
  OrderedMap<std::string, List<Ref<zvTrophyCollectable>>> cabinets;
  List<Ref<zvTrophyCollectable>> sceneTrophies;  ///< Every trophy of the scene, active or not, found at set-up.
  List<std::string> savedTrophies;               ///< The saved list as last read.

  static void AddCabinet(std::string_view cabinet);
  static bool HasCabinet(std::string_view cabinet);
  /// False for no trophy or an unregistered cabinet id.
  static bool LogWithCabinet(const Ref<zvTrophyCollectable>& trophy);
  /// A new empty list for an unregistered id.
  static List<Ref<zvTrophyCollectable>> GetCabinetTrophies(std::string_view cabinet);
  static bool IsTrophyCollected(std::string_view trophyId);
  /// Whether the ids cabinet_0 ... cabinet_(count - 1) are recorded, `count` of them.
  static bool IsCabinetFull(std::string_view cabinet, int count);
  static void AddCollection(const Ref<zvTrophyCollection>& collection);
  static void CollectNewTrophy(std::string_view trophyId);
  /// Stores the boolean `key` of the Keys profile as true; the notification is not shown.
  static void UnlockAndNotifyKey(std::string_view key, std::string_view notificationId);
  // Accepted and ignored: they change nothing.
  static void UnlockAndNotifyAccessory(std::string_view /*accessoryId*/, std::string_view /*notificationId*/) {}
  static void UnlockAndNotifyOutfit(std::string_view /*outfitId*/, std::string_view /*notificationId*/) {}
  static void TriggerNotification(std::string_view /*notificationId*/) {}

  /// The saved list, read again.
  static List<std::string> ReadSavedTrophies();

 protected:
  void Init() override;

 private:
  void _AddCabinet(std::string_view cabinet);
  bool _HasCabinet(std::string_view cabinet) const;
  bool _LogWithCabinet(const Ref<zvTrophyCollectable>& trophy);
  List<Ref<zvTrophyCollectable>> _GetCabinetTrophies(std::string_view cabinet) const;
  bool _IsTrophyCollected(std::string_view trophyId);
  bool _IsCabinetFull(std::string_view cabinet, int count);
  void _AddCollection(const Ref<zvTrophyCollection>& collection);
};

/// A trophy: a collectable that a frog carries to its cabinet. Once recorded it leaves the world at every load.
class zvTrophyCollectable : public zvInteraction::zvCollectable {
  ZV_TYPE(zvTrophyCollectable, zvInteraction::zvCollectable);

 public:
  int trophyId = 0;  ///< Its slot in the cabinet.
  std::string cabinet = "default";
  bool foundCabinet = false;

  /// The cabinet id, "_" and the number.
  std::string GetTrophyId() const;
  /// The special ids' own effects: the plunger's key, the claw letting go of a space rock.
  void SpecialNotification();
  /// The Christmas cabinet's count, which only logs.
  void PostSpecialNotification();

 protected:
  void LateFrame() override;
};

/// A display case with a trigger: trophies dropped into it light their slots and are recorded, and the full set opens
/// its reward.
class zvTrophyCollection : public Component {
  ZV_TYPE(zvTrophyCollection, Component);

 public:
  bool isCollecting = true;
  Ref<SceneObject> awardDisplay;  ///< Template of the floating text, made at `awardLocation`.
  Ref<SceneObject> awardLocation;
  Ref<SceneObject> objectParticle;  ///< Template of the deposit's puff.
  Ref<AudioClip> depositSound;
  List<Ref<Renderer>> displaySlots;  ///< One a trophy number.
  bool useDisplaySlotObjects = false;
  List<Ref<SceneObject>> displaySlotObjects;  ///< Beside the slots, one each.
  std::string cabinet = "default";
  Ref<Renderer> inActiveRenderer;  ///< Switched off once trophies are logged under the cabinet.
  List<Ref<SceneObject>> destroyOnComplete;
  List<Ref<SceneObject>> activateOnComplete;
  List<Ref<SceneObject>> messageOnComplete;  ///< Their switches are repaired.
  int trophyCount = 0;                       ///< Trophies logged under the cabinet at its update.
  bool displayUseTrophyMaterial = false;
  List<Ref<Renderer>> displaySlotsAvailable;  ///< Still free for criminals.
  Ref<SceneObject> specialObject;             ///< Shown by a PLOVIK deposit.
  bool hasSetNumber = false;
  int setNumber = 6;
  bool addedCollection = false;

  void UpdateCollection();
  void UpdateTrophyDisplays();
  void SetCabinetFull();
  void SetCabinetInComplete();
  void SubmitObject(const Ref<RigidBody>& body);

 protected:
  void Started() override;
  void LateFrame() override;
  void TriggerBegan(const Ref<Collider>& other) override;

 private:
  /// Lights slot `slot`, and its object.
  void LightSlot(int slot);
  void CopyTrophyMaterial(const Ref<zvTrophyCollectable>& trophy, int slot);
  /// The floating text, the puff and the sound of a deposit.
  void Celebrate(const Ref<zvTrophyCollectable>& trophy, std::string_view awardName, std::string_view particleName);
};

}  // namespace zvActivities

using zvActivities::zvTrophyCollectable;
using zvActivities::zvTrophyCollection;
using zvActivities::zvTrophyManager;

}  // namespace game
