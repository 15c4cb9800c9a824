#pragma once

#include "game/core/objects/object_type.h"
#include "game/prelude.h"

namespace engine {
class Camera;
}  // namespace engine

namespace game {

class zvLODBody;
class zvPhysicsZoneActivator;

/// The four sizes of body, each zoned in cells of its own size.
ZV_ENUM(zvPhysicsScale, SMALL, MEDIUM, LARGE, BUILDING);

/// One cell: a square column on the ground plane.
struct zvBodyPlot {
  ZV_STRUCT(zvBodyPlot);
  int x = 0;
  int y = 0;  ///< Kept, but no part of the name.
  int z = 0;
  std::string name;
  std::string stem;  ///< The range's name.
};

/// A body that zones switch on and off.
class zvIBody {
 public:
  virtual ~zvIBody() = default;
  virtual zvPhysicsScale physicsScale() const = 0;
  virtual const zvBodyPlot& plot() const = 0;
  virtual void plot(const zvBodyPlot& plot) = 0;
  virtual Vec3 objectPosition() = 0;
  virtual int objectId() const = 0;
  virtual bool IsValid() = 0;
  virtual void DeactivateBody() = 0;
  virtual void ActivateBody() = 0;

  /// The body of a component that is one, while it lives.
  static zvIBody* Of(const Ref<Component>& component) { return dynamic_cast<zvIBody*>(component.Get()); }
};

/// The cells of one body size.
struct zvBodyRange {
  zvBodyRange() = default;
  zvBodyRange(std::string name, float range) : name(std::move(name)), range(range) {}

  std::string name;
  float range = 0;                   ///< Metres along a cell's edge.
  List<std::string> activatedZones;  ///< Asked for since the last pass.
  List<std::string> currentZones;    ///< Active after the last pass.
  bool isDirty = true;

  zvBodyPlot MakePlotAtLocation(const Vec3& location) const;
  /// The same plot moved to the location's cell; a new one when none is given.
  zvBodyPlot UpdatePlotWithLocation(const zvBodyPlot* plot, const Vec3& location) const;
};

/// The bodies of one cell.
class zvObjectZone {
 public:
  explicit zvObjectZone(const zvBodyPlot& plot);

  const std::string& name() const { return plot.name; }
  bool zoneActive() const { return _zoneActive; }

  /// `body` is a component that is a `zvIBody`.
  void AddBody(const Ref<Component>& body);
  void RemoveBody(const Ref<Component>& body);
  void ActivateZone();
  void DeactivateZone();
  const List<std::string>& GetNeighbours() const { return neighbours; }

  OrderedMap<int, Ref<Component>> objects;  ///< By object id.
  Vec3 corner;
  zvBodyPlot plot;
  List<std::string> neighbours;  ///< The eight around it.
  int bodyCount = 0;

 private:
  bool _zoneActive = false;
};

/// Keeps the scene's cells, and could switch the bodies in them by the distance from the cameras. That switching is
/// off: `UseClipping` is false and the late pass does not run.
class zvPhysicsBodyManager : public Component {
  ZV_TYPE(zvPhysicsBodyManager, Component);

 public:
  static Ref<zvPhysicsBodyManager> GetInstance();
  static bool UseClipping() { return false; }

  /// From 0.
  int GetNextObjectId() { return nextObjectId++; }
  /// `body` is a component that is a `zvIBody`. Answers the name of its zone.
  std::string AddToZone(const Ref<Component>& body);
  void RemoveFromZone(const Ref<Component>& body);
  zvObjectZone& GetZoneByPlot(const zvBodyPlot& plot);
  void InitPlots(zvPhysicsZoneActivator& activator);
  void RequestZones(zvPhysicsZoneActivator& activator);
  const zvObjectZone* FindZone(const std::string& name) const;
  const zvBodyRange& Range(zvPhysicsScale scale) const { return ranges[static_cast<int>(scale)]; }

  int nextObjectId = 0;
  bool inited = false;
  bool allowClipping = false;  ///< Lets the late pass run; cleared when it is set up.

 protected:
  void LateFrame() override;

 private:
  void init();

  std::array<zvBodyRange, 4> ranges;
  std::unordered_map<std::string, std::unique_ptr<zvObjectZone>> zonesByName;
};

/// Asks for the cells it stands in: on a camera, each frame.
class zvPhysicsZoneActivator : public Component {
  ZV_TYPE(zvPhysicsZoneActivator, Component);

 public:
  std::array<zvBodyPlot, 4> plots;  ///< One for each range.
  Vec3 location;
  bool activated = false;
  bool linkToCamera = false;
  bool firstTime = true;
  Ref<Camera> cam;
  Vec3 direction;
  std::string currentZone;

  /// Once: the cells it stands in.
  void SetPlots();
  void UpdateActivator();
  /// True on the first call only.
  bool IsFirstTime() { return std::exchange(firstTime, false); }

 protected:
  void Started() override;
  void Frame() override;
};

/// A scene object that zones switch on and off as a whole.
class zvInteractiveBody : public Component, public zvIBody {
  ZV_TYPE(zvInteractiveBody, Component);

 public:
  Ref<SceneObject> centerTransform;
  int updateAfterFrames = 0;

  zvPhysicsScale physicsScale() const override { return _physicsScale; }
  void physicsScale(zvPhysicsScale scale) { _physicsScale = scale; }
  const zvBodyPlot& plot() const override { return _plot; }
  void plot(const zvBodyPlot& plot) override { _plot = plot; }
  /// Where `centerTransform` is.
  Vec3 objectPosition() override;
  void objectPosition(const Vec3& position) { _objectPosition = position; }
  int objectId() const override { return _objectId; }
  void objectId(int id) { _objectId = id; }
  const std::string& currentZone() const { return _currentZone; }
  void currentZone(std::string zone) { _currentZone = std::move(zone); }
  bool IsValid() override;
  void DeactivateBody() override;
  void ActivateBody() override;
  /// Makes sure the scene has a manager.
  void AddToClipping();

 private:
  zvPhysicsScale _physicsScale = zvPhysicsScale::SMALL;
  zvBodyPlot _plot;
  std::string _currentZone;
  Vec3 _objectPosition;
  int _objectId = -1;
};

/// Makes its scene object a registered world body.
class zvPhysicsBody : public Component {
  ZV_TYPE(zvPhysicsBody, Component);

 public:
  zvObjectType objectType = zvObjectType::Body;
  Ref<zvLODBody> LODBody;  ///< The reactor that it added.

 protected:
  void Started() override;
};

}  // namespace game
