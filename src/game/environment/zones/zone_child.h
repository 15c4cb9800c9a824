#pragma once

#include "game/prelude.h"

namespace game {

class zvZone;

/// The base of what is switched by one zone.
class zvZoneChild : public Component {
  ZV_TYPE(zvZoneChild, Component);

 public:
  Ref<zvZone> zone;
  bool isAssigned = false;

  /// Leaves the old zone, and takes on the new one's state at once.
  virtual void SetActiveZone(Ref<zvZone> newZone);

 protected:
  virtual void AddListeners();
  virtual void RemoveListeners();
  virtual void ActivateObject() {}
  virtual void DeactivateObject() {}
};

/// Keeps an object switched on while a zone is active.
class zvZoneActivatedObject : public zvZoneChild {
  ZV_TYPE(zvZoneActivatedObject, zvZoneChild);

 public:
  Ref<SceneObject> target;
  bool activatePersistent = false;  ///< The zone never switches it off.

  void SetActiveZone(Ref<zvZone> newZone) override;

 protected:
  void Started() override;
  void ActivateObject() override;
  void DeactivateObject() override;
};

/// The same for a district, which may be in another scene.
class zvDistrictActivatedObject : public zvZoneActivatedObject {
  ZV_TYPE(zvDistrictActivatedObject, zvZoneActivatedObject);

 public:
  std::string targetDistrict = "Voveriz";
  bool districtFound = false;

 protected:
  void Started() override {}
  void LateFrame() override;
};

}  // namespace game
