#pragma once

#include "game/prelude.h"

namespace game {

class zvAvatar;
class zvAvatarEntity;
class zvAvatarInstanceSpawner;
class zvBotCreation;
class zvFAPSIdentity;
class zvHive;
class zvMEDSCognition;
struct zvHiveCell;

/// Where a bot of a hive waits, and whether it still does.
struct zvBotCellStatus {
  bool inCell = true;
  zvHiveCell* currentCell = nullptr;  ///< Lives in its hive, which outlives the bot's stay.
  Ref<zvHive> currentHive;

  explicit zvBotCellStatus(zvHiveCell& cell);
};

/// A character that is steered by a mind. The bot manager owns it; everyone else holds a `Ref`.
class zvBot : public Record {
  ZV_TYPE(zvBot, Record);

 public:
  static constexpr int kNoHive = -1;

  zvBot();
  ~zvBot() override;

  Ref<zvFAPSIdentity> FAPSIdentity;              ///< What it is made from when it leaves a hive.
  Ref<zvAvatarInstanceSpawner> instanceSpawner;  ///< Where it comes back to.
  Ref<zvAvatar> avatar;
  int identity = 0;  ///< Given by the manager, never reused.
  bool activeBot = false;
  Vec3 lastLocation{0};
  bool requestRespawn = false;
  int homeHive = kNoHive;
  std::optional<zvBotCellStatus> botCellStatus;  ///< None until it first enters a cell.

  bool hasAvatar() const { return static_cast<bool>(avatar); }
  Ref<zvAvatarEntity> avatarEntity() const;
  /// Made on first use.
  zvMEDSCognition& mind();
  /// The avatar's, or where it was last seen.
  Vec3 location();
  /// Where its mind wants to go.
  Vec3 destination() { return MindDestination(); }
  bool hasActiveTarget();
  bool IsNavigating();
  void DestinationReached(const Vec3& position, bool forceCompletion);
  /// Drops the current thought for a fresh one.
  void ResetThoughts();

  void Think();
  /// Served at its next turn to think, as soon as its spawn point is free.
  void Respawn();
  void PerformRespawn();

  bool inCell() const { return botCellStatus && botCellStatus->inCell; }
  void EnterCell(zvHiveCell& cell);
  /// Out of its cell's occupancy; the status is left as it was.
  void LeaveCell();

  /// Makes the avatar first when there is none.
  void SetAvatarLocation(const Ref<SceneObject>& place);
  /// From its spawnable item, as when it leaves a hive.
  void CreateAvatar(const Vec3& position, const Quat& rotation);
  void GenerateAvatar(zvBotCreation& creation, const Vec3& position, const Quat& rotation);

 private:
  Vec3 MindDestination();

  std::unique_ptr<zvMEDSCognition> _mind;
};

}  // namespace game
