#pragma once

#include <map>

#include "game/prelude.h"

namespace game {

class zvBot;
class zvFAPSIdentity;
class zvHive;
class zvHiveDoor;
class zvNavigationTarget;

/// What a room of a hive is for.
ZV_ENUM(zvHiveCellType, ABODE, ENTERTAINMENT, JOB);

/// A room of a hive. An abode is filled with bots when its hive starts; they wait there without a body.
struct zvHiveCell {
  ZV_STRUCT(zvHiveCell);

  std::string title = "frogs";
  Ref<zvFAPSIdentity> FAPSIdentity;  ///< Makes the bodies of the cell's bots.
  zvHiveCellType type = zvHiveCellType::ABODE;
  int maxCapacity = 0;  ///< Bots that an abode is filled with.

  // Set when the hive starts.
  List<Ref<zvBot>> occupancy;
  Ref<zvHive> hive;
  List<Ref<zvHiveDoor>> possibleExits;
  List<Ref<zvHiveDoor>> possibleEntrances;
};

/// A door of a hive, on an object below it. Bots come out where it stands, facing as it faces.
class zvHiveDoor : public Component {
  ZV_TYPE(zvHiveDoor, Component);

 public:
  bool isEntrance = true;
  bool isExit = true;

  Vec3 entrancePosition() const { return Owner()->Position(); }
  Ref<SceneObject> exitTransform() const { return Owner(); }
  bool IsClear() const { return true; }
  /// Where bots head for to go in. Added to the door's object on first use.
  Ref<zvNavigationTarget> navigationTarget();

 private:
  Ref<zvNavigationTarget> _navigationTarget;
};

/// A building that houses bots in its cells while they are out of the world, and lets them out through its doors.
class zvHive : public Component {
  ZV_TYPE(zvHive, Component);

 public:
  static constexpr int kNoId = -1;

  int id = kNoId;  ///< Given by the hive system.
  std::string hiveName = "default";
  List<zvHiveCell> cells;       /// Not added to once it has started: cells and bots point into it.
  List<Ref<zvHiveDoor>> doors;  ///< Those below it, found when it starts.
  std::map<zvHiveCellType, List<zvHiveCell*>> cellsByType;
  bool inited = false;

  /// Once: the cells learn their hive and doors, and the abodes fill.
  void Init();
  void OrganizeCells();
  void CollectDoorways();
  void EmptyHive();
  void PopulateAbode();
  /// Any entrance of any cell, each door as often as cells list it. Empty when there is none.
  Ref<zvHiveDoor> GetRandomHiveEntrance();
  List<zvHiveCell*> GetCellsByType(zvHiveCellType type) const;
  /// A door of the bot's cell, an exit or else an entrance. Empty when its cell has none.
  Ref<zvHiveDoor> GetDoor(const zvBot& bot, bool exit);
  /// Lets a random bot of its abodes out through a door of its cell, with its body made there.
  void ReleaseBot();
};

/// Knows every hive of the loaded scenes, and what cells each offers. Started on first use.
class zvHiveSystem : public Component {
  ZV_TYPE(zvHiveSystem, Component);

 public:
  bool inited = false;
  bool isLoaded = false;
  std::map<int, Ref<zvHive>> hiveById;
  List<int> activeHives;
  std::map<zvHiveCellType, List<int>> hivesByCellType;  ///< Each hive once for each type it offers.
  int nextHiveId = 0;

  /// Empty, and nothing started, when the scenes hold none.
  static Ref<zvHiveSystem> instance();
  /// A hive system is there and has not finished starting.
  static bool IsLoading();
  static void GatherHives();
  /// Lets a bot out of a random hive.
  static void RequestBotActivation();
  /// An entrance of a random hive that has a cell of the type; empty when none has.
  static Ref<zvNavigationTarget> GetHiveEntranceTarget(zvHiveCellType type);

 private:
  void Init();
  void Gather();
  Ref<zvHive> GetRandomHiveByType(zvHiveCellType type);
};

}  // namespace game
