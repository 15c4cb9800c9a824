#pragma once

#include "game/prelude.h"

namespace game {

class zvDummyFrog;
class zvNPCLightController;
class zvNPCTerritory;

/// Registers the scene's territories, shares its waypoints among them, and runs the NPCs of those that a camera is in.
/// Holds the two town-wide modes: the shark attack and the egg hunt.
class zvNPCLightManager : public Component {
  ZV_TYPE(zvNPCLightManager, Component);

 public:
  int npcId = 0;
  int maximumNPCS = 250;  ///< Answered, never enforced.
  OrderedMap<std::string, Ref<zvNPCTerritory>> territories;
  bool inited = false;
  List<Ref<SceneObject>> wayPoints;     ///< The scene's shared waypoints.
  List<std::string> activeTerritories;  ///< Rebuilt late in each frame.
  bool sharkAttack = false;
  bool eggHatsActive = false;
  float eggStartTime = 0;  ///< Game seconds.

  /// The scene's manager, found or made; registers the territories the first time.
  static Ref<zvNPCLightManager> GetInstance();
  /// Whether `GetInstance` has been called in this scene; never makes one.
  static bool HasInstance();

  void Init();
  int GetNPCLimit() const { return maximumNPCS; }
  bool CanSpawnNPC() const { return true; }
  void CalculateZoneWayPoints();
  /// A random shared waypoint; its own object when there are none.
  Ref<SceneObject> GetRandomTargetPosition();
  /// Where the shared waypoints strictly closer than `radius` metres to `location` stand, in list order.
  List<Vec3> GetLimitedWayPoints(const Vec3& location, float radius) const;
  /// The active list of the territory of that name itself; an empty list for none.
  const List<Ref<zvNPCLightController>>& GetActiveFrogsInTerritory(const std::string& name) const;
  const List<Ref<zvNPCLightController>>& GetWantedInTerritory() const;
  const List<Ref<zvNPCLightController>>& GetVIPInTerritory() const;
  const List<Ref<zvNPCLightController>>& GetJOKEInTerritory() const;
  List<Ref<zvNPCLightController>> GetActiveNPCs() const;
  List<Ref<zvDummyFrog>> GetActiveNPCRagdolls() const;

  void StartSharkAttack();
  void AddSharkHats();
  bool GetSharkOverride() const { return sharkAttack; }
  /// A hunt with egg hats for all, unless one or the shark attack is on.
  void StartEggTimer();
  void AddEggHats();
  /// An egg knocked off during the hunt.
  void AddEgg();
  void EndEggTimer();
  void RemoveEggHats();
  bool GetUseEggTimer() const { return eggHatsActive; }

  void CheckActiveTerritories();

 protected:
  void Frame() override;
  void PhysicsStep() override;
  void LateFrame() override;
  void Destroyed() override;

 private:
  static inline Static<Ref<zvNPCLightManager>> s_instance;

  Random _chance{0x4E50434D};  ///< Its own, so that the townsfolk change nothing else that chance decides.
};

}  // namespace game
