#pragma once

#include "game/core/singleton.h"
#include "game/core/stop_watch.h"
#include "game/prelude.h"

namespace game {

class zvBodyHelper;
class zvPostIKUpdate;
class zvTetherPair;
struct zvBallisticImpact;

ZV_ENUM(zvTetherState, EXPANDING, LOOSE, CONTRACTING);

/// One end of a tether: where the rope is fixed, and the body that this end pulls.
class zvTetherSource : public Component {
  ZV_TYPE(zvTetherSource, Component);

 public:
  bool _tetherActive = false;  ///< The end is fixed.
  Ref<SceneObject> fixLocation;
  int pairId = -1;  ///< -1 while it belongs to no pair.
  Ref<Material> ropeMaterial;
  float ropeWidth = 0.02f;  ///< Metres.
  Ref<RigidBody> targetBody;

  bool tetherActive() const { return _tetherActive; }
  void SetTetherActive(bool value) { _tetherActive = value; }
  bool hasPair() const { return pairId >= 0; }
  /// The world position of the rope's end.
  Vec3 position() const;

  /// Hands this end of its pair to `newSource`; this source belongs to no pair afterwards.
  void SwapSource(const Ref<zvTetherSource>& newSource);
  /// Fixes the end, and pulls the body hit.
  void Attach(const zvBallisticImpact& impact);
  void EndFlight() { _tetherActive = true; }
  /// A change of velocity at the fix location.
  void ApplyCollectiveForce(const Vec3& force);
};

/// A light link of a rope, steered to its place on the line between the ends.
class zvTetherElement : public Component {
  ZV_TYPE(zvTetherElement, Component);

 public:
  Ref<zvTetherElement> next;
  Ref<zvTetherElement> previous;
  Ref<zvBodyHelper> bodyHelper;
  Vec3 AForce{0};
  Vec3 BForce{0};

  static constexpr float kMass = 0.1f;  ///< Kilograms.

  /// A new element at the pose of `t`.
  static Ref<zvTetherElement> NewElement(const Ref<SceneObject>& t);
  Vec3 position() const { return Owner()->Position(); }
  void Draw();
  /// One steering step toward the position.
  void MoveToPosition(const Vec3& position);
};

/// A rope between two sources, paid out while an end flies and then pulled taut.
class zvTetherPair {
 public:
  Ref<zvTetherSource> A;
  Ref<zvTetherSource> B;
  std::string visualId;
  Vec3 lastA{0};
  Vec3 lastB{0};
  int id = 0;
  int lineReference = -1;
  zvTetherState state = zvTetherState::EXPANDING;
  float expandThreshold = 0.5f;  ///< Metres an end moves before an element is added there.
  float origionalLength = -1;    ///< Metres between the ends when it began to contract.
  float restingDistance = 0.1f;  ///< Metres.
  bool inited = false;
  List<Ref<zvTetherElement>> elements;  ///< From A to B.
  List<Vec3> points;

  static std::shared_ptr<zvTetherPair> Create(const Ref<zvTetherSource>& a, const Ref<zvTetherSource>& b,
                                              std::string_view visualId);
  void Init();
  zvStopWatch& expandingTime() { return *_expandingTime; }

  /// Whether both ends still exist.
  bool EndsLive() const { return static_cast<bool>(A) && static_cast<bool>(B); }
  void CheckState();
  void Expand();
  void Contract();
  void Draw();

 private:
  zvLazyStopWatch _expandingTime;
};

/// Keeps every tether: steps them in the physics step and draws them after IK.
class zvTetherSystem : public zvDynamicSingleton<zvTetherSystem> {
  ZV_TYPE(zvTetherSystem, zvDynamicSingleton<zvTetherSystem>);

 public:
  static constexpr float kLineWidth = 0.04f;  ///< Metres.

  int pairId = 0;
  Ref<zvPostIKUpdate> postIKUpdate;
  List<std::shared_ptr<zvTetherPair>> pairs;  ///< In creation order.
  OrderedMap<int, std::shared_ptr<zvTetherPair>> pairsById;

  /// Does nothing when either source is missing.
  static void CreateTetherPair(const Ref<zvTetherSource>& a, const Ref<zvTetherSource>& b, std::string_view visualId);
  static zvTetherPair* GetPairbyId(int id);

  int nextPairId() { return ++pairId; }
  void AddPair(const std::shared_ptr<zvTetherPair>& pair);
  zvTetherPair* PairById(int id);

 protected:
  void Init() override;
  void PhysicsStep() override;

 private:
  void DrawTethers();
  /// A pair whose end has gone goes with its elements and its line; the live end is freed.
  void DropPair(const std::shared_ptr<zvTetherPair>& pair);
};

}  // namespace game
