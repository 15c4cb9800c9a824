/*
 * Exercises zones, lamps, sound, particles, impacts, pooled lines and water in small scenes. Many
 * tests move a camera or a body, run time long enough for the managers to react, and then read the
 * component that should have changed. Effects are judged by counting live particles under a scene
 * object, and the sea by the colour of a rendered pixel. Content must finish loading before the
 * timed checks that rely on it.
 */
#include "engine/audio/audio_filters.h"
#include "engine/audio/audio_source.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "game/environment/effects/emitter_manager.h"
#include "game/environment/effects/impact_manager.h"
#include "game/environment/effects/line_render_manager.h"
#include "game/environment/effects/surface_manager.h"
#include "game/environment/lighting/lighting_group.h"
#include "game/environment/sound/music_channel_manager.h"
#include "game/environment/water/water_manager.h"
#include "game/environment/zones/zone.h"
#include "play/world_object_test.h"
#include "support/picture.h"

namespace game {
namespace {

class Environment : public WorldObjectTest {
 protected:
  // Adds up the live particles of the systems under an object. Dead ones drop out, so the sum
  // falls back to 0 once an effect is over.
  static int CountParticles(const Ref<SceneObject>& under) {
    int count = 0;
    for (const auto& system : under->GetAllInChildren<ParticleSystem>()) count += std::ssize(system->Particles());
    return count;
  }
};

TEST_F(Environment, ADefinitionCombinesItsShapeWithHeightAndExclusion) {
  const auto pivot = SceneObject::Create("pivot");
  // The dome leaves both height checks at their defaults and the cellar turns off only the one
  // above. A point at -1 is thus refused by the dome, though within its radius, and taken by the
  // cellar at any distance.
  const zvZoneDefinition dome{.radius = 10, .pTransform = pivot};
  // A width of 4 reaches 2 m to each side, and the edge itself is outside: 1.9 is in, 2 is out.
  const zvZoneDefinition box{
      .checkDistance = false, .checkAbove = false, .checkBelow = false, .checkBox = true, .w = 4, .pTransform = pivot};
  const zvZoneDefinition cellar{.checkDistance = false, .checkAbove = false, .pTransform = pivot};
  struct Case {
    zvZoneDefinition definition;
    Vec3 point;
    bool inside;
  };
  // Cases are copied out of the list, so turning one into an exclusion zone changes only that
  // copy.
  for (Case each : {Case{dome, {9, 0, 0}, true},
                    {dome, {10, 0, 0}, false},
                    {dome, {0, -1, 0}, false},
                    {box, {1.9f, -5, 0}, true},
                    {box, {2, 0, 0}, false},
                    {cellar, {900, -1, 0}, true},
                    {cellar, kZero, false}}) {
    EXPECT_EQ(each.definition.IsValid(each.point), each.inside) << fmt::format("{}", each.point);
    // Exclusion must turn the whole answer round, after height and shape have been combined.
    each.definition.exclusionZone = true;
    EXPECT_NE(each.definition.IsValid(each.point), each.inside);
  }
}

TEST_F(Environment, LampsBurnOnlyWithACameraInTheirDistrictAndTheSwitchOn) {
  const auto camera = AddCamera();
  // The shadow caster group names the same district as the zone of 10 m around the origin, which
  // ties the lamp to where the camera stands.
  const auto street =
      Spawn(R"({"components": {"zvLightingGroup": {}, "zvShadowCasterGroup": {"districtOverride": "street"},
      "zvDistrict": {"districtID": "street", "zones": [{"pTransform": ".", "radius": 10}]}},
      "children": [{"name": "lamp", "components": {"Light": {}}}]})");
  const auto lamp = street->GetInChildren<Light>();
  FinishLoading();
  const auto burnsWithCameraAt = [&](float x) {
    camera->SetPosition({x, 1, 0});
    // Several frames pass so that the camera's move can reach the district and then the lamp.
    RunFrames(4);
    return lamp->IsLive();
  };
  EXPECT_FALSE(burnsWithCameraAt(50));
  EXPECT_TRUE(burnsWithCameraAt(0));
  // The camera stays inside the district, so only the switch can explain the dark lamp.
  street->Get<zvLightingGroup>()->TurnOff();
  EXPECT_FALSE(burnsWithCameraAt(0));
}

TEST_F(Environment, TheZoneOfHighestPriorityRulesAnAreaPlayerWhichFadesOutWhenLeft) {
  const auto camera = AddCamera();
  const auto cave = Spawn(R"({"components": {"zvDistrict": {"zones": [{"pTransform": "."}]},
      "AudioSource": {"clip": "ambience/town", "loop": true}, "AudioEchoFilter": {},
      "zvSoundAreaPlayer": {"audioSource": ".", "soundZoneParent": "."},
      "zvSoundZone": {"targetDistrict": "default", "audioSettings": {"volume": 0.8}, "zones": [{"pTransform": ".", "radius": 50}]},
      "zvSoundZone#2": {"targetDistrict": "default", "priority": 1, "zones": [{"pTransform": ".", "radius": 10}],
                        "audioSettings": {"volume": 0.3, "filterMask": ["ECHO"]}}}})");
  FinishLoading();
  // The order of the stops matters. At 30 m only the wide zone holds the camera, so the volume is
  // 0.8 without echo; at the centre both do, and priority 1 wins with 0.3 and echo. At 100 m
  // neither does: the volume fades to 0, but the echo from the last zone stays on.
  for (const auto& [x, volume] : {std::pair{30, 0.8f}, {0, 0.3f}, {100, 0.0f}}) {
    camera->SetPosition({x, 1, 0});
    RunSeconds(2);
    EXPECT_NEAR(cave->Get<AudioSource>()->volume, volume, 0.01f);
    EXPECT_EQ(cave->Get<AudioEchoFilter>()->IsEnabled(), x != 30);
    EXPECT_TRUE(cave->Get<AudioSource>()->IsPlaying());
  }
  // Silence does not stop the clip at once; it was still playing when the volume had reached 0,
  // and ends within these further 2 s.
  RunSeconds(2);
  EXPECT_FALSE(cave->Get<AudioSource>()->IsPlaying());
}

TEST_F(Environment, AMusicChannelPlaysNearItsSourceAndStopsAfterFiveSilentSeconds) {
  const auto camera = AddCamera();
  const auto manager = Spawn(R"({"components": {"zvMusicSource": {"sndCurve": [[0, 1], [1, 0]]},
      "zvMusicChannelManager": {"musicChannels": [{"audioTracks": ["music/title"], "musicSources": ["."]}]}}})")
                           ->Get<zvMusicChannelManager>();
  camera->SetPosition({15, 0, 0});
  FinishLoading();
  RunFrames(5);
  const auto player = manager->musicChannels[0].source;
  EXPECT_NEAR(player->volume, 0.25f, 0.01f);
  // At 30 m the source is out of hearing. The two waits enclose the limit: after 4.5 s the track
  // still plays, after 5.5 s it has stopped.
  camera->SetPosition({30, 0, 0});
  RunSeconds(4.5);
  EXPECT_TRUE(player->IsPlaying());
  RunSeconds(1);
  EXPECT_FALSE(player->IsPlaying());
}

TEST_F(Environment, EveryShippedEffectThrowsParticles) {
  Spawn(R"({"template": "sky/daylight"})");
  Spawn(R"({"template": "managers/sound"})");
  Spawn(
      R"({"position": [0, 0, -16], "components": {"Camera": {"orthographic": true, "orthographicSize": 7, "clearMode": "Color", "backgroundColor": "#4a7a66"}}})");
  const auto effects = Spawn(R"({"template": "managers/effects"})");
  RunFrames(1);
  int place = 0;
  for (const auto& manager : effects->GetAllInChildren<zvEmitterManager>()) {
    for (const auto& material : manager->emitterMaterials) {
      // Particles of earlier effects may still be alive, so the count is compared with the one
      // taken just before. No time passes between, so each effect must throw its particles within
      // the call.
      const int before = CountParticles(effects);
      // Effects are laid out nine to a row so that they do not cover each other in the picture.
      // The division is a whole-number one: place 10 gives column 1 and row 1, so x = -7.4 and y =
      // 0.7.
      zvEmitterManager::Emit(manager->id, material->id, Vec3(place % 9 * 2.6f - 10, 4 - place / 9 * 3.3f, 0), kUp);
      EXPECT_GT(CountParticles(effects), before) << manager->id << " " << material->id;
      ++place;
    }
  }
  RunSeconds(0.25);
  Picture("effects");
  // An effect that looped or lived longer than about 6 s would still be counted here.
  RunSeconds(6);
  EXPECT_EQ(CountParticles(effects), 0);
}

TEST_F(Environment, AStepFitsTheCreatureAndTheGround) {
  const auto effects = Spawn(R"({"template": "managers/effects"})");
  const auto lawn = Spawn(R"({"components": {"BoxCollider": {"material": "surfaces/grass"}}})")->Get<Collider>();
  // The collider's surface material chooses the effect, so the grass system is the one that must
  // hold particles.
  zvEmitterManager::Emit("footImpact", lawn, kZero, kIdentity);
  EXPECT_GT(CountParticles(effects->Find("footImpact/grass")), 0);
  // Surface and creature are matched together: a pig on sand has a step of its own.
  EXPECT_EQ(zvEmitterManager::GetEmitterManagerById("footImpact")
                ->GetEmitterMaterial(zvSurfaceType::SAND, zvCreatureType::PIG)
                ->id,
            "pig_step_sand");
  // Without a material the surface falls back to TRACK.
  EXPECT_EQ(zvSurfaceManager::GetSurfaceByMaterial(nullptr, false), zvSurfaceType::TRACK);
}

TEST_F(Environment, AHosePushesBodiesAndSplashesOnlyOnScenery) {
  const auto splashes = Spawn(R"({"template": "managers/effects"})")->Find("liquid");
  // The ball hangs between the hose at 3 m and the ground, in the path of the downward jet, so for
  // the first second the particles meet a body and leave no deposit.
  const auto ball = AddFreeBody({0, 2, 0});
  ball->SetDrag(20);
  AddGround();
  Spawn(R"({"position": [0, 3, 0], "rotation": [90, 0, 0], "components": {
      "ParticleSystem": {"rate": 10, "angle": 0, "speed": 8, "collidesWith": "all", "lifeLoss": 1},
      "zvParticleCollision": {"useImpactForce": true, "impactForceAmount": 0.5, "deposit": true,
                              "depositRef": {"manager": "liquid", "material": "default"}}}})");
  RunSeconds(1);
  EXPECT_LT(ball->Position().y, 1.95f);
  EXPECT_EQ(CountParticles(splashes), 0);
  // With the ball gone the same jet reaches the ground, and only now may splashes appear.
  Destroy(ball->Owner());
  RunSeconds(1);
  EXPECT_GT(CountParticles(splashes), 0);
}

TEST_F(Environment, AnImpactFadesWithDistanceAndSparesAvatars) {
  // The three bodies stand in one line from the impact. The avatar is the nearest, so it must
  // neither be pushed nor keep the push from the one behind it.
  const auto near = AddFreeBody({0, 1, 4.6f});
  const auto avatar = AddFreeBody({0, 1, 2});
  const auto far = AddFreeBody({0, 1, 9.7f});
  avatar->Owner()->SetLayer(LayerByName("Avatar"));
  zvImpactManager::ImpactForce(
      {.pos = {0, 1, 0}, .dir = kForward, .radius = 0.5f, .range = 10, .power = 2, .forceMode = ForceMode::Impulse});
  RunSteps(1);
  // A little under half of the range lies behind the near body, which leaves it a little over half
  // of the power of 2.
  EXPECT_NEAR(near->Velocity().z, 1.1f, 0.05f);
  EXPECT_EQ(avatar->Velocity(), kZero);
  // The far body gets exactly nothing, although 9.7 is less than the range of 10.
  EXPECT_EQ(far->Velocity(), kZero);
}

TEST_F(Environment, APooledLineKeepsItsNumberAndItsObject) {
  Spawn(R"({"template": "managers/lines"})");
  // The first call replaces this -1 with the number of the line it took; passing the number back
  // redraws the same line instead of taking another.
  int id = -1;
  zvLineRenderManager::DrawLine({kZero, kUp}, id);
  zvLineRenderManager::DrawLine({kZero, kUp, kOne}, id, 0.2f);
  const auto line = World::Get().FindByName("lineRenderer_1")->Get<LineRenderer>();
  EXPECT_EQ(line->points.Count(), 3);
  EXPECT_EQ(line->endWidth, 0.2f);
  zvLineRenderManager::ClearLine(id);
  // Clearing empties the points but keeps the object, so the reference taken above stays good.
  EXPECT_TRUE(line->points.IsEmpty());
}

TEST_F(Environment, TheSeaIsDrawnAtTheHeightThatThingsFloatAt) {
  Spawn(R"({"template": "sky/daylight"})");
  const auto camera = AddCamera();
  // A fixed time offset gives the waves the same start on each run.
  Spawn(R"({"template": "water/sea", "set": {"WaterInterface": {"timeOffset": 0}}})");
  // The marker is a thin unlit red plate: lighting cannot change its colour, and its half height
  // of 0.005 m is small beside the 0.08 m it is moved.
  const auto marker = Spawn(R"({"scale": [0.4, 0.01, 0.4], "components": {"MeshRenderer": {"mesh": "cube",
      "materials": [{"type": "Material", "shading": "Unlit", "color": "#ff0000"}]}}})");
  camera->SetPose({0, 4, 0}, FromEuler(90, 0, 0));
  FinishLoading();
  for (int moment = 0; moment < 4; ++moment) {
    RunSeconds(0.8);
    const float level = zvWaterManager::GetWaterLevelAtPosition(kZero);
    // Seen from straight above, the plate must show 0.08 m over the computed level and vanish 0.08
    // m under it, which ties the drawn surface to the computed one from both sides. Repeating it
    // at four moments covers a moving surface.
    for (const float lift : {0.08f, -0.08f}) {
      marker->SetPosition({0, level + lift, 0});
      EXPECT_EQ(static_cast<bool>(LooksLike(Picture().At(0.5f, 0.5f), kRed)), lift > 0) << level;
    }
  }
}

}  // namespace
}  // namespace game
