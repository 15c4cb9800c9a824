#pragma once

#include "game/environment/zones/zone_child.h"
#include "game/prelude.h"

namespace engine {
class Light;
}  // namespace engine

namespace game {

class zvFadeArea;
class zvIndividualFadeParameters;
class zvLightActivator;
class zvLightVisual;

/// Lights that burn only while they are switched on and a camera is in their zone.
///
/// They never cast shadows; only their shadow strength follows the blend.
class zvShadowCasterGroup : public zvZoneChild {
  ZV_TYPE(zvShadowCasterGroup, zvZoneChild);

 public:
  std::string districtOverride = "default";  ///< The district to use when there is no `activeZone`.
  Ref<zvZone> activeZone;
  bool localActivation = false;  ///< The shadow zone must be active too.
  Ref<zvZone> shadowZone;        ///< When empty the fade area, or else the area on this object.
  bool forceShadowsOn = false;
  Ref<SceneObject> collectParent;  ///< Its own object when empty.
  List<Ref<Light>> assignedLights;
  bool useShadows = true;
  bool useFadingShadows = false;  ///< The blend comes from a fade area.
  Ref<zvFadeArea> fadeArea;
  bool useIndividualFade = false;  ///< Each light gets a fade zone of its own. Needs `activeZone`.
  float individualInnerFade = 5;
  float individualOuterFade = 10;

  /// Powered and switched on.
  bool lightsOn() const { return _lightsOn; }
  void SetLightsOn(bool on) { Change(_lightsOn, on); }
  /// Its zone is active.
  bool lightsActive() const { return _lightsActive; }
  bool shadowZoneActive() const { return _shadowZoneActive; }
  bool softShadows() const { return _softShadows; }
  float shadowBlend() const { return _shadowBlend; }

  /// Only the first zone is taken.
  void SetActiveZone(Ref<zvZone> newZone) override;
  void ActivateLights();
  void DeActivateLights() { Change(_lightsActive, false); }
  /// Ignored while the lights are not active.
  void UpdateShadowBlend(float fade);
  void DisableShadowBlend() { Change(_shadowBlend, 0.0f); }
  void SetOn();
  void SetOff();
  /// Applies to the lights whatever has changed.
  void UpdateSettings();

 protected:
  void ActivateObject() override { ActivateLights(); }
  void DeactivateObject() override { DeActivateLights(); }
  void Frame() override;
  void LateFrame() override { UpdateSettings(); }

 private:
  template <class T>
  void Change(T& setting, T value) {
    _isDirty |= std::exchange(setting, value) != value;
  }

  void Init();
  void CollectLights();
  void CollectLightVisuals();
  void StartListening();
  void SetShadowZone();
  void ActivateShadows() { FollowShadowZone(true); }
  void DeActivateShadows() { FollowShadowZone(false); }
  void FollowShadowZone(bool active);
  void ApplyTo(const Ref<Light>& light);

  List<Ref<Light>> _lights;
  List<Ref<zvLightVisual>> _lightVisuals;
  List<Ref<zvLightActivator>> _lightActivators;
  OrderedMap<Ref<Light>, Ref<zvIndividualFadeParameters>> _individualFadeParameters;
  float _shadowBlend = 0;
  bool _softShadows = true;
  bool _lightsOn = true;
  bool _lightsActive = false;
  bool _shadowZoneActive = false;
  bool _isDirty = true;
  bool _inited = false;
};

}  // namespace game
