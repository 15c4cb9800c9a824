#pragma once

#include "game/prelude.h"

namespace game {

class zvFrogData;
class zvPlayer;

namespace zvDepreciated {

/// The registry of live older frogs: who is a player and who an NPC, who is a frog and who a pig, and which dead
/// player frogs are still to be finished off.
class zvFrogManager : public Component {
  ZV_TYPE(zvFrogManager, Component);

 public:
  int nextId = 0;  ///< The identity of the next frog added.
  List<Ref<zvFrogData>> playerFrogs;
  OrderedMap<int, Ref<zvFrogData>> frogPlayers;  ///< The first player frog registered with each number.
  List<Ref<zvFrogData>> NPCFrogs;
  List<Ref<zvFrogData>> frogs;  ///< Of the frog species, players and NPCs.
  List<Ref<zvFrogData>> pigs;
  List<Ref<zvFrogData>> deadPlayers;  ///< Player frogs that died and are not yet destroyed.
  List<Ref<zvFrogData>> deadNPCs;     ///< Kept empty.
  bool canKillPlayers = true;         ///< Stored only: the permission comes from the settings.

  /// Made on first use when the scene has none.
  static Ref<zvFrogManager> GetInstance();
  /// Whether the slot drives a registered, living player frog. Asks the registry of the scene, making none.
  static bool DrivesLivingFrog(const Ref<zvPlayer>& player);

  void AddFrog(const Ref<zvFrogData>& frog);
  void RemoveFrog(const Ref<zvFrogData>& frog);

  // Lists of their own for the caller, in the order of registration.

  List<Ref<zvFrogData>> GetNPCsInRange(const Vec3& position, float range);
  List<Ref<zvFrogData>> GetPlayerFrogs();
  List<Ref<zvFrogData>> GetDeadFrogs();
  /// Pigs first, then frogs.
  List<Ref<zvFrogData>> GetBodiesInRange(const Vec3& position, float range);
  /// As the other, but an NPC counts before it has started. The direction is not used.
  List<Ref<zvFrogData>> GetBodiesInRange(const Vec3& position, float range, const Vec3& direction);
  bool IsPlayersInRange(const Vec3& position, float range);
  List<Ref<zvFrogData>> GetPlayersInRange(const Vec3& /*position*/, float /*range*/) { return {}; }

  /// The saved setting "pvp".
  bool CanKillPlayers();
  void SetCanKillPlayers(bool canKill) { canKillPlayers = canKill; }
  void ForceUpdatePlayerMaterials();

  // Looking a frog up by its player number finds none, so these act on nothing.

  Ref<zvFrogData> GetFrogByPlayerNum(int /*playerNum*/) { return nullptr; }
  Ref<zvFrogData> GetFrogPlayer(int playerNum) { return GetFrogByPlayerNum(playerNum); }
  bool PlayerExists(int /*playerNum*/) { return false; }
  void CloseUI(int playerNum, std::string_view layerId);
  void ForceBallPlayer(int playerNum);
  void ForceReleasePlayer(int playerNum);
  void TriggerExpression(int expression, int playerNum);
  void Suicide(int playerNum);
  void RespawnToStart(int playerNum);
  void ResetToStart(int playerNum);

 protected:
  void PhysicsStep() override;
};

}  // namespace zvDepreciated
}  // namespace game
