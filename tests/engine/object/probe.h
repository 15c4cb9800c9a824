/*
 * Supplies the components, records and assets that engine tests act on, with Probe at the centre.
 * Its lifecycle overrides go through Trace, which adds to one text shared by all probes, so
 * entries of several objects stand in the order in which their hooks ran. They pile up until
 * TakeTrace is called. FrameProbe adds the stepping hooks and a plain C++ interface as second
 * base, and EarlyProbe differs from it in its described order.
 */
#pragma once

#include "engine/engine.h"

namespace engine {

/// What the probes have been told so far, which it then forgets.
std::string TakeTrace();

class Greeter {
 public:
  virtual ~Greeter() = default;
  virtual std::string Greeting() const = 0;
};

// The values are single bits so that moods can be combined: CALM with SLEEPY is 5.
ZV_ENUM(Mood, CALM = 1, CROSS = 2, SLEEPY = 4);
ZV_FLAGS(Mood);

struct Stop {
  ZV_STRUCT(Stop);

  Ref<SceneObject> place;
  float wait = 1;
};

class Chore : public Record {
  ZV_TYPE(Chore, Record);

 public:
  int effort = 0;
};

class Errand : public Chore {
  ZV_TYPE(Errand, Chore);

 public:
  Ref<SceneObject> to;
};

class Rota : public DataAsset {
  ZV_TYPE(Rota, DataAsset);

 public:
  int days = 0;
  Ref<Rota> next;
  Ref<SceneObject> worker;
};

/// Writes its life into the trace, and has a field of every kind.
class Probe : public Component {
  ZV_TYPE(Probe, Component);

 public:
  void Count() { ++count; }
  void SetCount(int value) { count = value; }
  void Follow(const Ref<Probe>& leader) { other = leader; }
  void Take(const Stop& stop) { route.Add(stop); }

  /// Run within the hook of that name.
  OrderedMap<std::string, std::function<void()>> on;

  Event<int> OnRung;
  Event<Ref<Probe>> OnMet;
  int count = 0;
  Mood mood = Mood::CALM;
  LayerMask sees;
  Color tint;
  Curve falloff;
  Ref<Probe> other;
  Ref<Greeter> greeter;
  Ref<Rota> rota;
  List<Stop> route;
  List<std::shared_ptr<Chore>> chores;

 protected:
  void Created() override { Trace("Created"); }
  void Enabled() override { Trace("Enabled"); }
  void Started() override { Trace("Started"); }
  void Disabled() override { Trace("Disabled"); }
  void Destroyed() override { Trace("Destroyed"); }
  void SceneUnloading() override { Trace("SceneUnloading"); }

  // Appends Name(), a dot and the hook, then runs the action stored in `on` under that hook's
  // name, if there is one.
  void Trace(const char* hook);
};

class FrameProbe : public Probe, public Greeter {
  ZV_TYPE(FrameProbe, Probe);

 public:
  std::string Greeting() const override { return "hello from " + Name(); }

 protected:
  void PhysicsStep() override { Trace("PhysicsStep"); }
  void Frame() override { Trace("Frame"); }
  void LateFrame() override { Trace("LateFrame"); }
};

class EarlyProbe : public FrameProbe {
  ZV_TYPE(EarlyProbe, FrameProbe);
};

}  // namespace engine
