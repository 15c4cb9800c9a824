#pragma once

#include "game/avatar/avatar_manager.h"
#include "game/body/physiology/body_explosive_impact.h"
#include "game/body/physiology/body_impact.h"
#include "game/body/physiology/physiology_guide.h"
#include "game/prelude.h"
#include "game/wraps/wraps_types.h"

namespace game {

class zvBot;
class zvHealthManager;
class zvHomeostatisManager;
class zvLimbicSystem;
class zvLimbPop;
class zvPerceptionLightBulb;
class zvPerceptionManager;
class zvPhysiologyAsset;
class zvPhysiologyCollection;
class zvPlayer;
class zvScanResult;

/// The pieces on the rig that serve one function of the body.
struct zvPhysiologySystem {
  zvPhysiologyType type = zvPhysiologyType::Default;
  List<Ref<zvPhysiologyAsset>> assets;
  bool isExclusive = false;
  Ref<zvPhysiologyAsset> asset;  ///< The only one of an exclusive system.
};

/// The functions of an avatar's body: what its pieces let it do, whether it needs air, and its mind's parts.
class zvAvatarPhysiology : public zvAvatarManager {
  ZV_TYPE(zvAvatarPhysiology, zvAvatarManager);

 public:
  static constexpr float kHeadPopSeconds = 5;
  static constexpr float kHeadResetSeconds = 0.5f;

  /// Impacts for the active controller, which drains them.
  List<zvBodyImpact> bodyImpacts;
  List<zvBodyExplosiveImpact> bodyExplosiveImpacts;
  zvPhysiologyGuide physiologyGuide = zvPhysiologyGuide::Nothing;
  Ref<zvPhysiologyCollection> physiologyCollection;
  OrderedMap<zvPhysiologyType, std::shared_ptr<zvPhysiologySystem>> physiologySystemByType;
  Ref<zvPerceptionLightBulb> lightBulbAsset;
  bool requireAir = true;  ///< From the costume.
  bool fireProof = false;  ///< From the costume.
  bool headPopping = false;
  std::shared_ptr<zvLimbPop> headPop;

  // The parts of the mind, made when first asked for.

  const std::shared_ptr<zvPerceptionManager>& perceptionManager();
  const std::shared_ptr<zvHomeostatisManager>& homeostatis();
  const std::shared_ptr<zvHealthManager>& health();
  const std::shared_ptr<zvLimbicSystem>& limbic();

  bool seekInteraction() const { return HasAny(physiologyGuide, zvPhysiologyGuide::SeekInteraction); }
  bool seekProps() const { return HasAny(physiologyGuide, zvPhysiologyGuide::SeekProps); }
  bool emitContrails() const { return HasAny(physiologyGuide, zvPhysiologyGuide::EmitContrails); }
  bool useBallistics() const { return HasAny(physiologyGuide, zvPhysiologyGuide::Impacts); }
  bool useSaddle() const { return HasAny(physiologyGuide, zvPhysiologyGuide::Saddle); }

  void OnUpdateWRAPS(const zvMEMOActionEvent& e) override;
  void UpdateLODStatus(int level) override;
  virtual void UpdatePhysiologyGuide(zvPhysiologyGuide guide);

  // Passes

  void ProcessInput(const Ref<zvPlayer>& player);
  void ProcessBot(const Ref<zvBot>& /*bot*/) {}
  virtual void ProcessUpdate(const Ref<zvAvatar>& hub);
  virtual void ProcessPhysics(const Ref<zvAvatar>& /*hub*/) {}
  void ProcessLateUpdate(const Ref<zvAvatar>& /*hub*/) {}
  void ProcessPostIKUpdate(const Ref<zvAvatar>& hub);
  void ProcessPostTransitionUpdate(const Ref<zvAvatar>& /*hub*/) {}

  // Body functions

  bool SupportsPhysiology(zvPhysiologyType type);
  bool HasVision() { return SupportsPhysiology(zvPhysiologyType::Vision); }
  bool HasAnus() { return SupportsPhysiology(zvPhysiologyType::Anus); }
  bool HasMouth() { return SupportsPhysiology(zvPhysiologyType::Mouth); }
  bool HasContrails() { return SupportsPhysiology(zvPhysiologyType::Contrail); }
  bool HasImpactBuffer() { return SupportsPhysiology(zvPhysiologyType::Impact); }
  bool HasSaddle() { return SupportsPhysiology(zvPhysiologyType::Saddle); }
  bool HasEmotions() { return SupportsPhysiology(zvPhysiologyType::Emotion); }
  /// Made when first asked for; null for a function that the body lacks.
  std::shared_ptr<zvPhysiologySystem> GetPhysiology(zvPhysiologyType type);
  std::shared_ptr<zvPhysiologySystem> AddPhysiologySystem(zvPhysiologyType type);

  void MakeFart() { Trigger(zvPhysiologyType::Anus); }
  void MakeFart(float delay);
  void MakeEmotions() { Trigger(zvPhysiologyType::Emotion); }
  void MakeImpactBuffer() { Trigger(zvPhysiologyType::Impact); }
  void MakeSaddle() { Trigger(zvPhysiologyType::Saddle); }

  // Vision and focus

  void UpdateVision();
  bool CanFocus();
  bool HasFocus();
  Vec3 GetFocus();
  bool lightBulbActive() { return HasFocus(); }
  /// Whether the result is exactly of that class, not of one derived from it.
  template <class T, class Result>
  static bool IsScanType(const Result& result) {
    return &result.GetType() == &T::StaticType();
  }

  // Air

  void ProcessAtmosphere();
  void HeadPop();
  void HeadPopCompleted();

 protected:
  void Initialize() override;

 private:
  void Trigger(zvPhysiologyType type);
  template <class Visit>
  void EachAsset(const zvPhysiologySystem& system, Visit visit);

  std::shared_ptr<zvPerceptionManager> _perceptionManager;
  std::shared_ptr<zvHomeostatisManager> _homeostatis;
  std::shared_ptr<zvHealthManager> _health;
  std::shared_ptr<zvLimbicSystem> _limbic;
};

}  // namespace game
