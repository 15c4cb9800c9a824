#pragma once

#include "game/environment/zones/zone.h"
#include "game/prelude.h"

namespace game {

class zvAvatar;
class zvAvatarEntity;
class zvDistrict;
class zvLocationData;
class zvMEDSLocationInspiration;
class zvObject;

/// A place that bots can be sent to: where exactly, when one has arrived, and who may come.
class zvLocationProvider : public Component {
  ZV_TYPE(zvLocationProvider, Component);

 public:
  int id = -1;  ///< Given by the manager.
  Ref<zvLocationData> data;
  bool useDistrict = true;  ///< Finds its district from where it stands.
  Ref<zvZone> zone;         ///< Its district, once found.
  float _completionRange = 3;
  bool initOnStart = true;

  virtual Vec3 GetLocationPosition() { return Owner()->Position(); }
  virtual Vec3 GetTargetPosition() { return GetPosition(); }
  /// Where a bot should go; some kinds draw a new point each time.
  virtual Vec3 GetPosition() { return GetLocationPosition(); }
  virtual bool IsComplete(const Vec3& position, const Vec3& destination);
  virtual bool IsComplete(const Vec3& position);
  virtual void Initialize() {}
  virtual void Activate() {}

  bool isDynamic() const;
  Ref<zvDistrict> district();
  std::string districtID();
  float completionRange() const;
  void UpdateDistrict();
  /// Added, always taking the bot on, when there is none.
  Ref<zvMEDSLocationInspiration> inspiration();

 protected:
  void Started() override;

 private:
  Ref<zvMEDSLocationInspiration> _inspiration;
};

/// A plain marked point.
class zvLocationBeacon : public zvLocationProvider {
  ZV_TYPE(zvLocationBeacon, zvLocationProvider);
};

/// The way into a pocket zone.
class zvLocationPocketZoneEntry : public zvLocationProvider {
  ZV_TYPE(zvLocationPocketZoneEntry, zvLocationProvider);
};

ZV_ENUM(zvLocationAreaDrawType, CIRCLE, RECT);

/// A disc or a rectangle, anywhere in which a bot may stop.
class zvLocationArea : public zvLocationProvider {
  ZV_TYPE(zvLocationArea, zvLocationProvider);

 public:
  zvLocationAreaDrawType drawType = zvLocationAreaDrawType::CIRCLE;
  float radius = 1;
  float w = 1;
  float d = 1;
  float h = 1;

  Vec3 GetPosition() override;
  bool IsComplete(const Vec3& position) override;
  using zvLocationProvider::IsComplete;
};

/// Somewhere in front of it, to look at it from.
class zvLocationViewable : public zvLocationProvider {
  ZV_TYPE(zvLocationViewable, zvLocationProvider);

 public:
  float viewRange = 30;  ///< Degrees of the cone.
  float minDistance = 1;
  float maxDistance = 3;

  Vec3 GetPosition() override;
};

/// Follows a hunted creature.
class zvLocationPrey : public zvLocationProvider {
  ZV_TYPE(zvLocationPrey, zvLocationProvider);

 public:
  static constexpr float kEscapeDistance = 30;
  static constexpr float kHuntRange = 10;

  Ref<zvObject> prey;

  Vec3 GetPosition() override;
  /// The prey has escaped, or is gone.
  bool IsComplete(const Vec3& position, const Vec3& destination) override;
  /// Only when the prey is gone.
  bool IsComplete(const Vec3& position) override;
  void SetPrey(const Ref<zvObject>& newPrey);
};

/// A small area of a district with its own places, and entrances that lead into it.
class zvLocationPocketZone : public zvZone {
  ZV_TYPE(zvLocationPocketZone, zvZone);

 public:
  static constexpr float kInsideProbability = 0.5f;

  int id = -1;
  Ref<SceneObject> locationParent;  ///< Its own object, unless set.
  List<Ref<zvLocationProvider>> extraLocations;
  List<Ref<zvLocationProvider>> entrances;
  List<Ref<zvLocationProvider>> childrenLocations;
  std::string districtID;
  std::string hostDistrict = "city";

  Ref<zvLocationProvider> ChooseLocationProvider(const Ref<zvAvatar>& avatar);
  Ref<zvLocationProvider> GetRandomLocation();
  void UpdateDistrict();

 protected:
  void Started() override;
};

}  // namespace game
