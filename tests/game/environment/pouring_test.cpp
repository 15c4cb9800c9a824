/*
 * Pours paint from moving spouts and sprays it from particle nozzles, then judges both mostly by
 * the marks that land in a shared trail. The fixture's trail object also carries the emitter entry
 * that a spout's EmitterRef names, and this leads the spout to the renderer. Spouts are moved by
 * hand between frames because they lay marks only while moving; nozzles stand still and their
 * particles travel. The last case measures momentum instead of paint.
 */
#include "engine/particles/particle_system.h"
#include "engine/physics/rigid_body.h"
#include "game/environment/effects/drip_source.h"
#include "game/environment/effects/paint_trail_renderer.h"
#include "game/environment/effects/spray_source.h"
#include "play/world_object_test.h"

namespace game {
namespace {

/// Ground, and a trail that an effect "paint"/"trail" draws into.
class Pouring : public WorldObjectTest {
 protected:
  void SetUp() override {
    Spawn(R"({"template": "managers/effects"})");
    AddGround();
    trail = Spawn(R"({"name": "zvPaintTrail", "components": {"zvPaintTrailRenderer": {},
        "zvEmitterManager": {"id": "paint", "emitterMaterials": [{"id": "trail", "paintRenderer": ".:zvPaintTrailRenderer"}]}}})")
                ->Get<zvPaintTrailRenderer>();
  }
  // The fields follow the EmitterRef entry directly, so text that is not empty must begin with a
  // comma.
  Ref<zvDripSource> AddSpout(std::string_view fields = "", const Vec3& at = {0, 1, 0}) {
    const auto spout = Spawn(fmt::format(
        R"({{"components": {{"zvDripSource": {{"pourLayers": ["Terrain"], "EmitterRef": {{"manager": "paint", "material": "trail"}}{}}}}}}})",
        fields));
    spout->SetPosition(at);
    RunFrames(1);
    return spout->Get<zvDripSource>();
  }
  /// Carries the spout round a circle of 10 m by `step` metres a frame.
  void Carry(const zvDripSource& drip, int frames, float step) {
    constexpr float kRadius = 10;
    for (int frame = 0; frame < frames; ++frame) {
      // Arc length over radius gives the angle: 0.2 m on a circle of 10 m is 0.02 radians a frame.
      _carried += step / kRadius;
      drip.Owner()->SetPosition({kRadius * std::cos(_carried), 1, kRadius * std::sin(_carried)});
      RunFrames(1);
    }
  }
  // A mark stores its left and right edge points, and the distance between them is the painted
  // width.
  static float Width(const zvPaintTrailRenderer& renderer, int mark) {
    const auto* point = renderer.markAt(mark);
    return Distance(point->posl, point->posr);
  }

  Ref<zvPaintTrailRenderer> trail;

 private:
  // The angle reached so far, in radians. It outlives each Carry, so a second call goes on along
  // the circle instead of jumping back to its start.
  float _carried = 0;
};

TEST_F(Pouring, ASpoutPoursOnlyWhileItMovesAndRunsDryAfterTenSecondsOfMarks) {
  const auto drip = AddSpout();
  EXPECT_EQ(drip->GetVolume(), 1);
  drip->OpenTap();
  RunFrames(1);
  const float full = drip->GetVolume();
  EXPECT_NEAR(full, 1, 0.002f) << "the first mark";
  RunSeconds(1);
  EXPECT_EQ(drip->GetVolume(), full) << "held still, it lays no more marks and loses nothing";
  // Fast enough to lay a mark in every frame.
  Carry(*drip, static_cast<int>(2 * framesPerSecond), 0.2f);
  // One mark a frame for 2 s uses 2 of the 10 seconds of paint, a fifth of the volume.
  EXPECT_NEAR(drip->GetVolume(), full - 0.2f, 0.005f);
  // Together with the 2 s before, this makes 10.5 s of marks, just past the ten that the source
  // holds.
  Carry(*drip, static_cast<int>(8.5 * framesPerSecond), 0.2f);
  EXPECT_TRUE(drip->isEmpty);
  EXPECT_FALSE(drip->IsTapOpen());
  drip->OpenTap();
  EXPECT_FALSE(drip->IsTapOpen()) << "an empty source never opens again";
}

TEST_F(Pouring, ATrailStartsThinThenBreathesAndBreaksOverAGap) {
  const auto drip = AddSpout(R"(, "unlimited": true)");
  drip->OpenTap();
  Carry(*drip, 120, 0.2f);
  float narrowest = 1;
  float widest = 0;
  // Marks 60 to 109 lie well beyond the thin start, so the spread measured here comes from the
  // breathing alone.
  for (int mark = 60; mark < 110; ++mark) {
    narrowest = std::min(narrowest, Width(*trail, mark));
    widest = std::max(widest, Width(*trail, mark));
  }
  EXPECT_GT(widest - narrowest, 0.03f) << "its width breathes";
  EXPECT_LT(Width(*trail, 1), narrowest) << "the first mark";
  EXPECT_LE(widest, 0.3f * 0.7f + 1e-4f);
  // Over a gap the stream finds no ground; past it, a new piece begins.
  drip->Owner()->SetPosition({200, 1, 0});
  RunFrames(2);
  EXPECT_EQ(drip->lastMark, -1);
  drip->Owner()->SetPosition({0, 1, 5});
  RunFrames(2);
  // A negative lastIndex means that the mark is joined to none before it, so no quad stretches
  // across the gap.
  EXPECT_LT(trail->markAt(drip->lastMark)->lastIndex, 0);
}

TEST_F(Pouring, SourcesFindTheRendererThatTheyShareByName) {
  const auto pool = Spawn(R"({"name": "paint pool", "components": {"zvPaintTrailRenderer": {}}})");
  // Counted after the pool is spawned, so the total already holds the pool and the fixture's own
  // trail; any renderer made by a source would raise it.
  const int renderers = FindAllInScenes<zvPaintTrailRenderer>().Count();
  for (int source = 0; source < 2; ++source) {
    EXPECT_EQ(AddSpout(R"(, "shareRenderer": true, "shareRendererName": "paint pool")")->fuelRenderer,
              pool->Get<zvPaintTrailRenderer>());
  }
  EXPECT_EQ(FindAllInScenes<zvPaintTrailRenderer>().Count(), renderers) << "neither made one of its own";
}

TEST_F(Pouring, APaintCanGivesItsSpoutItsColour) {
  const auto can = Spawn(R"({"components": {"zvPaintCanCustomizer": {"paintColor": "#ff0000"}},
      "children": [{"name": "spout", "components": {"zvDripSource": {}}}]})");
  RunFrames(1);
  // The can's string sets only red, green and blue; the alpha is expected at 0.6, not opaque.
  EXPECT_EQ(can->GetInChildren<zvDripSource>()->drawColor, Color(1, 0, 0, 0.6f));
}

/// A nozzle 3 m up, spraying down in a cone.
class Spraying : public Pouring {
 protected:
  // The quarter turn about x points the nozzle's forward axis at the ground. It asks to share a
  // renderer without naming one, and its marks are looked for in the fixture's trail.
  Ref<zvSpraySource> AddNozzle(std::string_view mode) {
    const auto nozzle = Spawn(fmt::format(R"({{"position": [0, 3, 0], "rotation": [90, 0, 0], "components": {{
        "ParticleSystem": {{"rate": 30, "angle": 15, "speed": 8, "collidesWith": "all", "lifeLoss": 1}},
        "zvSpraySource": {{"particles": [".:ParticleSystem"], "sprayMode": "{}", "shareRenderer": true,
                           "impactForceAmount": 100000}}}}}})",
                                          mode))
                            ->Get<zvSpraySource>();
    RunFrames(1);
    return nozzle;
  }
};

TEST_F(Spraying, OnlyWaterLeavesMarksNoWiderThanSixtyCentimetres) {
  for (const char* mode : {"FIRE", "COFFEE", "WATER"}) {
    trail->Clear();
    const auto nozzle = AddNozzle(mode);
    RunSeconds(0.5);
    EXPECT_EQ(trail->markCount(), 0) << mode << ": shut until opened";
    nozzle->OpenSpray();
    RunSeconds(1);
    EXPECT_EQ(trail->markCount() > 0, std::string_view(mode) == "WATER") << mode;
    // Each drop is a square of its own, as wide as its mark.
    for (int drop = 0; drop < trail->segmentCount(); ++drop) {
      const List<Vec3>& corners = trail->mesh()->positions;
      EXPECT_LE(Distance(corners[4 * drop], corners[4 * drop + 1]), 0.6f + 1e-5f);
      // The intensity follows the particle speed set in AddNozzle: 8 / 20 + 0.1 = 0.5.
      EXPECT_NEAR(trail->markAt(drop)->intensity, 8 / 20.0f + 0.1f, 0.05f);
    }
    nozzle->CloseSpray();
    // Closing, destroying and then running a second keeps this nozzle's last particles out of the
    // next mode's count.
    Destroy(nozzle->Owner());
    RunSeconds(1);
  }
}

TEST_F(Spraying, AJetPushesABodyInShareOfItsMassUpToFiftyKilograms) {
  // A straight jet along +z at a box that floats free before it, the same jet for every mass; what the box takes
  // away is its momentum, kg m/s.
  struct Case {
    float mass;   ///< Kilograms.
    float share;  ///< Of the full push, which a body of 50 kg or more takes.
  };
  // The share is the mass over 50, capped at 1. Boxes up to 50 kg should therefore leave at one
  // common speed, and the 100 kg box at half of it.
  const Case cases[] = {{5, 0.1f}, {10, 0.2f}, {25, 0.5f}, {50, 1}, {100, 1}};
  std::vector<float> momenta;
  for (const Case& each : cases) {
    // Without gravity and with rotation frozen, hits off the centre cannot turn the box, so its
    // straight velocity holds the whole push.
    const auto box =
        Spawn(fmt::format(R"({{"position": [0, 2, 1.5], "components": {{"BoxCollider": {{"size": [1, 1, 1]}},
        "RigidBody": {{"mass": {}, "useGravity": false, "frozen": ["RotationX", "RotationY", "RotationZ"]}}}}}})",
                          each.mass));
    const auto nozzle = Spawn(R"({"position": [0, 2, 0], "components": {
        "ParticleSystem": {"rate": 30, "angle": 0, "speed": 8, "collidesWith": "all", "lifeLoss": 1},
        "zvSpraySource": {"particles": [".:ParticleSystem"], "sprayMode": "WATER", "impactForceAmount": 100}}})")
                            ->Get<zvSpraySource>();
    RunFrames(1);
    nozzle->OpenSpray();
    RunSeconds(0.2);
    nozzle->CloseSpray();
    // The box's near face starts 1 m from the nozzle, about 0.125 s of flight at 8 m/s, so the
    // last particles have time to arrive before the velocity is read.
    RunSeconds(0.6);
    const Vec3 velocity = box->Get<RigidBody>()->Velocity();
    EXPECT_GT(velocity.z, 0) << each.mass << " kg: pushed along the jet";
    EXPECT_NEAR(velocity.x, 0, 1e-3f);
    momenta.push_back(each.mass * velocity.z);
    Destroy(nozzle->Owner());
    Destroy(box);
    RunFrames(2);
  }
  // Row 3 is the 50 kg box, the lightest that takes the full push; reordering the cases would
  // change the yardstick.
  const float full = momenta[3];
  ASSERT_GT(full, 0);
  for (std::size_t row = 0; row < std::size(cases); ++row) {
    // The tolerance is a tenth of each share, so the 5 kg row must come within 0.01 and the
    // heaviest within 0.1.
    EXPECT_NEAR(momenta[row] / full, cases[row].share, 0.1f * cases[row].share) << cases[row].mass << " kg";
  }
}

}  // namespace
}  // namespace game
