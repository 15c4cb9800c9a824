#pragma once

#include "game/prelude.h"

namespace engine {
class Text;
}  // namespace engine

namespace game {

class zvAgentCrowd;
class zvZoneDetection;

/// Marks a place that crowd agents walk to.
class zvObjectPlacement : public Component {
  ZV_TYPE(zvObjectPlacement, Component);
};

/// A crowd destination of the frogs' kind.
class zvObjectPlacementFrog : public zvObjectPlacement {
  ZV_TYPE(zvObjectPlacementFrog, zvObjectPlacement);
};

/// Keeps a crowd of agents walking over the mesh in a box about it, or in its zones: one new agent each
/// `createAgentInterval` until `crowdSize` are about, and a count of those killed, with the named messages
/// "NotifyCatInTheHat" from 50 kills on and "NotifyGrinch" above 199.
class zvCrowdGeneration : public Component {
  ZV_TYPE(zvCrowdGeneration, Component);

 public:
  static constexpr int kCatInTheHatKills = 50;
  static constexpr int kGrinchKills = 199;     ///< Kills above which "NotifyGrinch" is sent as well.
  static constexpr float kLeastOffset = 0.5f;  ///< Metres from a placement of a destination near it, at least.
  static constexpr float kMostOffset = 3;      ///< Metres, at most.

  Ref<SceneObject> character;  ///< The agent's template.
  int crowdSize = 400;         ///< The population it keeps.
  bool autoStart = true;
  bool gatherZones = false;          ///< Zones and placements in place of the box.
  List<Ref<zvZoneDetection>> zones;  ///< Found under it.
  // The spawn box, set by `GenerateCrowd`: metres of world x and z, and the height it drops from.
  float rLeft = 0;
  float rRight = 0;
  float rFront = 0;
  float rBack = 0;
  float dropY = 0;
  Ref<SceneObject> destinations;  ///< Whose children hold the placements.
  List<Ref<zvObjectPlacement>> placements;
  float bWidth = 600;                        ///< Metres of the box along x.
  float bDepth = 600;                        ///< Metres along z.
  OrderedMap<int, Ref<zvAgentCrowd>> crowd;  ///< By agent id.
  float lastAgentCreateTime = 0;             ///< Game seconds.
  float createAgentInterval = 1;             ///< Seconds.
  int nextId = 0;
  int activeAgents = 0;
  Ref<Text> totalKilled;  ///< Shows the kill count.
  int destroyedAgents = 0;

  void GenerateCrowd();
  void CreateCrowdAgent();
  Vec3 GetDestination();
  Vec3 GetRandomLocation();
  void RemoveAgent(int id);
  void UpdateText();

 protected:
  void Started() override;
  void Frame() override;

 private:
  Random _chance;  ///< Its own stream, so that the crowd never changes what else chance decides.
};

}  // namespace game
