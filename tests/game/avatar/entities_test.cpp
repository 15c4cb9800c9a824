/*
 * Checks the lasting records kept for avatars and the things in the world that respond to them.
 * The first tests cover the record itself: one per avatar id, with health, worn list, saving and
 * the spawner that turns it into a bot. Later ones cover detections, plinths, saddles, stations
 * and aiming, where a frog's controllers, physiology or camera often supply the state that is
 * read. The station and aiming fixtures add a frog that has been initialised and made to stand
 * before a test uses it.
 */
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "game/avatar/avatar.h"
#include "game/avatar/controllers/avatar_collision_detection.h"
#include "game/avatar/controllers/avatar_controllables.h"
#include "game/avatar/controllers/avatar_controller.h"
#include "game/avatar/controllers/avatar_controller_manager.h"
#include "game/avatar/controllers/fixed_player_avatar_controller.h"
#include "game/avatar/controllers/targeting_system_avatar_controllable.h"
#include "game/avatar/detection/avatar_detection.h"
#include "game/avatar/detection/avatar_triggers.h"
#include "game/avatar/detection/interaction_focus_selectors.h"
#include "game/avatar/entities/avatar_entity.h"
#include "game/avatar/entities/avatar_entity_manager.h"
#include "game/avatar/entities/avatar_instance_spawner.h"
#include "game/avatar/entities/ipacs_avatar_mutation.h"
#include "game/avatar/entities/ipacs_avatar_profile.h"
#include "game/avatar/entities/ipacs_manager.h"
#include "game/avatar/entities/playable_avatar_world_location.h"
#include "game/avatar/selection/viewable_avatar_plinth.h"
#include "game/body/physiology/avatar_physiology.h"
#include "game/camera/camera_component.h"
#include "game/core/objects/object.h"
#include "game/core/scenes/scene_loading.h"
#include "game/mechanics/setpieces/object_impact_placement.h"
#include "game/npc/bots/bot.h"
#include "game/npc/bots/health_manager.h"
#include "game/npc/bots/limbic_system.h"
#include "game/npc/bots/location_data.h"
#include "game/players/player.h"
#include "game/props/avatar_prop_manager.h"
#include "game/props/faps/faps_identity.h"
#include "game/props/prop_item.h"
#include "game/save/achievements/achievement_object.h"
#include "game/save/collectables/collectable_identity.h"
#include "game/save/collectables/collectable_spawner.h"
#include "game/save/saved_information.h"
#include "game/save/saved_world.h"
#include "game/wraps/costumes/wraps_costume_entry.h"
#include "game/wraps/rigs/character_rig_manager.h"
#include "game/wraps/rigs/rig_options.h"
#include "game/wraps/worn/wraps_saddle_controller.h"
#include "game/wraps/wraps_assembler.h"
#include "support/engine_test.h"

namespace game {
namespace {

class Entities : public EngineTest {
 protected:
  // Each call makes a new asset, even for an id used before, so tests can show that an entity
  // hangs on the id and not on the profile object. Profiles are not persistent unless asked, which
  // keeps them out of the save.
  static Ref<zvIPACSAvatarProfile> Profile(std::string_view id, bool persistent = false) {
    const auto profile = MakeAsset<zvIPACSAvatarProfile>();
    profile->avatarid = id;
    profile->isPersistant = persistent;
    return profile;
  }
};

TEST_F(Entities, OneEntityForEachAvatarId) {
  const auto profile = Profile("frog_a");
  const auto first = zvAvatarEntity::GetEntity(profile);
  // A health of 40 marks this entity: one made anew would start at 100.
  first->SetHealth(40);
  EXPECT_EQ(zvAvatarEntity::GetEntity(profile), first);
  EXPECT_EQ(zvAvatarEntity::GetEntity(Profile("frog_a")), first) << "another profile of the same id";
  EXPECT_EQ(first->health(), 40) << "and it was not made again";
  const auto second = zvAvatarEntity::GetEntity(Profile("frog_b"));
  EXPECT_NE(second, first);
  // Instance ids count up from 0 in the order entities are first asked for, and EntityById looks
  // up by that number.
  EXPECT_EQ(first->instanceId, 0);
  EXPECT_EQ(second->instanceId, 1);
  EXPECT_EQ(zvAvatarEntityManager::EntityById(1), second);
  EXPECT_EQ(zvAvatarEntityManager::EntityByAvatarId("frog_c"), nullptr);
}

TEST_F(Entities, CataloguedCharactersAreFoundInTheFirstSetThatHoldsThem) {
  const auto library = [](std::initializer_list<std::string_view> assetIds) {
    const auto made = MakeAsset<zvIPACSLibrary>();
    for (const std::string_view assetId : assetIds) {
      auto file = std::make_shared<zvIPACSLibraryFile>();
      file->assetId = assetId;
      made->fileList.Add(std::move(file));
    }
    return made;
  };
  const auto manager = Spawn(R"({"components": {"zvIPACSManager": {}}})")->Get<zvIPACSManager>();
  // `baker` is in the first and third sets, and the second has no library, so the lookups also
  // have to pass over an empty entry.
  manager->collectableSets = {{library({"mayor", "baker"})}, {}, {library({"baker", "postman"})}};
  const auto spawnable = Spawn(R"({"components": {"zvIPACSSpawnableItem": {}}})")->Get<zvIPACSSpawnableItem>();
  EXPECT_FALSE(spawnable->GetAvatarFile()) << "nothing required";

  EXPECT_EQ(zvIPACSManager::GetFileByAssetId("baker"), manager->collectableSets[0].library->Files()[1]);
  EXPECT_EQ(zvIPACSManager::GetFileByAssetId("postman")->assetId, "postman");
  // An unknown id does not give null here: the caller gets the first file of the last catalogue,
  // so a result is no proof that the id exists.
  EXPECT_EQ(zvIPACSManager::GetFileByAssetId("nobody")->assetId, "baker") << "the last catalogue's first";
  // Two files from each of the two libraries; `baker` counts twice.
  EXPECT_EQ(zvIPACSManager::GetAllIPACSFiles().Count(), 4);
  // The order of requiredItems decides: `postman` is taken though `mayor` stands in an earlier
  // set.
  spawnable->requiredItems = {"postman", "mayor"};
  EXPECT_EQ(spawnable->GetAvatarFile()->assetId, "postman");
}

TEST_F(Entities, AFreshEntityIsUnhurtAndLooksAhead) {
  const auto entity = zvAvatarEntity::GetEntity(Profile("frog_a"));
  EXPECT_EQ(entity->health(), 100);
  // A value below zero is held at 0, so health does not go negative.
  entity->SetHealth(-5);
  EXPECT_EQ(entity->health(), 0);
  entity->ResetHealth();
  EXPECT_EQ(entity->health(), 100);
  EXPECT_EQ(entity->savedPosition(), Vec3(0));
  EXPECT_EQ(entity->savedLook(), kForward);
  EXPECT_FALSE(entity->data.inWorld);
}

TEST_F(Entities, AttractionsComeLatestFirstAndOnce) {
  const auto entity = zvAvatarEntity::GetEntity(Profile("frog_a"));
  // The list goes {b}, then {c, b}; the second `b` neither repeats nor moves to the front, and the
  // empty id is dropped.
  for (const auto* id : {"b", "c", "b", ""}) entity->AddAttraction(id);
  EXPECT_EQ(entity->currentAttractions(), (List<std::string>{"c", "b"}));
}

TEST_F(Entities, TheWornListIsTheAnatomyThenTheOutfitThenTheSavedCostume) {
  const auto profile = Profile("frog_a");
  profile->anatomy = {"skin_green", "eyes"};
  auto outfit = std::make_shared<zvIPACSAvatarUniform>();
  outfit->name = "casual";
  outfit->outfit = {"t_shirt_red"};
  profile->outfits.Add(outfit);
  const auto entity = zvAvatarEntity::GetEntity(profile);
  // `eyes` is in both the anatomy and the costume. It appears once in the result, at its earlier
  // place.
  entity->data.costumeData.costume = std::make_shared<List<std::string>>(List<std::string>{"top_hat", "eyes"});
  entity->InputCustomData("casual", "");
  EXPECT_EQ(entity->CreateWRAPSList(), (List<std::string>{"skin_green", "eyes", "t_shirt_red", "top_hat"}));
  EXPECT_EQ(entity->startWRAPSList, entity->currentWRAPSList);
}

TEST_F(Entities, AnInstanceSpawnerMakesABotAsItIsToldOnTheGroundOfItsSavedPlace) {
  for (const auto* managers : {"managers/wraps", "managers/items", "managers/players"}) {
    Spawn(fmt::format(R"({{"template": "{}"}})", managers));
  }
  Spawn(R"({"components": {"zvAvatarEntityManager": {}, "zvBotManager": {}}})");
  // The floor's top is at y = 0 and reaches 10 each way, so it lies under both the spawner and the
  // saved place.
  Spawn(R"({"layer": "Terrain", "position": [0, -0.5, 0], "components": {"BoxCollider": {"size": [20, 1, 20]}}})");
  const auto profile = Profile("townsfolk_a");
  profile->anatomy = {"skin_green", "eyes"};
  auto best = std::make_shared<zvIPACSAvatarUniform>();
  best->name = "best";
  best->outfit = {"top_hat"};
  profile->outfits.Add(best);
  const auto entity = zvAvatarEntity::GetEntity(profile);
  // The saved height of 0.6 has to give way to the ground: the avatar ends at 0.1. The look's
  // upward part of 0.5 is dropped, which leaves the direction (1, 0, 0).
  entity->data.pos = Vec3(3, 0.6f, 4);
  entity->data.look = Vec3(1, 0.5f, 0);
  const auto role = MakeAsset<zvIPACSAvatarRole>();
  const auto mutation = MakeAsset<zvIPACSAvatarMutation>();
  const auto rig = MakeAsset<zvRigOptions>();
  const auto crown = MakeAsset<zvWRAPSCostumeEntry>();
  crown->requiredItems = {"crown"};
  // The spawner stands at x = -6, far from the saved place at x = 3, so the avatar's position
  // shows which of the two was used.
  const auto spawner = Spawn(R"({"position": [-6, 0, 0], "components": {"zvAvatarInstanceSpawner": {
      "outfitName": "best", "spawnController": "standing_controller", "applyRigOptions": true, "applyCostume": true},
      "zvFAPSSpawnInfo": {"source": "desk"}}})")
                           ->Get<zvAvatarInstanceSpawner>();
  // These are set before RunUntil lets frames pass, so the spawner has them by the time it makes
  // the avatar.
  spawner->profile = profile;
  spawner->role = role;
  spawner->mutation = mutation;
  spawner->rigOptions = rig;
  spawner->costumeOverride = crown;
  ASSERT_TRUE(RunUntil([&] { return !spawner->isLoading; }, 5)) << "once the scenes are in";

  const auto avatar = spawner->spawnedAvatar;
  ASSERT_TRUE(avatar) << "spawned once the managers were there";
  EXPECT_TRUE(spawner->hasAvatar);
  EXPECT_LT(Distance(avatar->Owner()->Position(), Vec3(3, 0.1f, 4)), 1e-3f)
      << "a little over the floor, not where saved";
  EXPECT_LT(Distance(avatar->Owner()->Forward(), kRight), 1e-3f) << "looking level along the saved look";
  EXPECT_TRUE(avatar->rigManager()->startWRAPSList.Contains("top_hat")) << "in the outfit it was told";
  EXPECT_EQ(entity->activeRole(), role);
  EXPECT_EQ(entity->activeMutation(), mutation);
  EXPECT_TRUE(avatar->WRAPSAssembler()->GetCurrentCostume().Contains("crown")) << "and the costume put on after";
  EXPECT_EQ(avatar->rigManager()->rigOptions, rig);
  const auto bot = avatar->bot();
  ASSERT_TRUE(bot);
  EXPECT_EQ(bot->instanceSpawner, spawner);
  EXPECT_EQ(spawner->botIdentity, bot->identity);
  const auto info = avatar->Get<zvFAPSSpawnInfo>();
  ASSERT_TRUE(info) << "the avatar was placed under what placed its spawner";
  // The avatar gets a spawn info of its own, whose parent is the spawner's and which takes over
  // the source `desk`, so what was placed can be traced back to its placer.
  EXPECT_EQ(info->parentSpawnInfo(), spawner->spawnInfo());
  EXPECT_EQ(info->source, "desk");
}

TEST_F(Entities, OnlyPersistentCharactersAreRemembered) {
  Spawn(R"({"components": {"zvSavedWorld": {"world": "test"}}})");
  RunFrames(1);
  const auto kept = zvAvatarEntity::GetEntity(Profile("kept", true));
  const auto passing = zvAvatarEntity::GetEntity(Profile("passing", false));
  kept->UpdateLocation({1, 2, 3}, {0, 0, -1});
  passing->UpdateLocation({4, 5, 6}, {0, 0, -1});
  // Both entities have changed by now, but saving writes the persistent one alone. The other stays
  // unsaved and must not count, or the check after saving would still report changes.
  EXPECT_TRUE(zvAvatarEntityManager::HasChangedEntities());
  zvAvatarEntityManager::SaveAvatarEntitys();
  EXPECT_TRUE(zvSavedWorld::HasSavedAvatarData("kept"));
  EXPECT_FALSE(zvSavedWorld::HasSavedAvatarData("passing"));
  EXPECT_FALSE(zvAvatarEntityManager::HasChangedEntities()) << "the one that counts has been written";
}

TEST_F(Entities, PodiumPlacesAreHandedOutOnceEachAndInOrder) {
  const auto podium = zvPodiumPlacmentPositions::Instance();
  for (int step = 0; step < 3; ++step) {
    podium->placementTransforms.Add(Spawn(fmt::format(R"({{"name": "step {}"}})", step)));
  }
  // Two share first place; the next stands on the third step, as the third placed should.
  EXPECT_EQ(zvPodiumPlacmentPositions::GetTransform(0)->Name(), "step 0");
  // Place 0 is asked for again, but step 0 is gone, so the search goes on to step 1. When place 1
  // is asked for later, steps 1 and 2 are both taken and the result is null.
  EXPECT_EQ(zvPodiumPlacmentPositions::GetTransform(0)->Name(), "step 1");
  EXPECT_EQ(zvPodiumPlacmentPositions::GetTransform(2)->Name(), "step 2");
  EXPECT_EQ(zvPodiumPlacmentPositions::GetTransform(1), nullptr) << "every later step is taken";
  EXPECT_EQ(zvPodiumPlacmentPositions::GetTransform(5), nullptr);
}

TEST_F(Entities, TheNextAwardIsTheFirstLockedOne) {
  const auto place = Spawn(R"({"components": {"zvAwardAchievementsOnEntry": {}}})");
  const auto awards = place->Get<zvAwardAchievementsOnEntry>();
  for (const auto* id : {"a", "b", "c"}) {
    const auto achievement = MakeAsset<zvAchievementObject>();
    achievement->assetId = id;
    awards->achievements.Add(achievement);
  }
  // Unlocking `b` first shows that the order in the list counts: index 0 is still locked and comes
  // first. With `a` unlocked too, index 1 is skipped and 2 is the answer.
  zvSavedInformation::UnlockItemById("b");
  EXPECT_EQ(awards->NextAward(), 0);
  zvSavedInformation::UnlockItemById("a");
  EXPECT_EQ(awards->NextAward(), 2);
  zvSavedInformation::UnlockItemById("c");
  // The choice may differ from draw to draw here, so 20 draws are checked for staying within the
  // three indices.
  for (int draw = 0; draw < 20; ++draw) EXPECT_LT(awards->NextAward(), 3) << "any one, once all are unlocked";
}

TEST_F(Entities, ADetectionLetsAnObjectThroughOnceInItsRepeatTime) {
  const auto detection = Spawn(R"({"components": {"zvAvatarDetection": {}}})")->Get<zvAvatarDetection>();
  const auto frog = Spawn(R"({"components": {"zvObject": {"objectType": ["Creature"]}}})")->Get<zvObject>();
  const auto other = Spawn(R"({"components": {"zvObject": {"objectType": ["Creature"]}}})")->Get<zvObject>();
  RunFrames(1);
  // Two objects with one id could not show that each has a repeat time of its own, so the ids are
  // compared first, after a frame has run.
  ASSERT_NE(frog->id, other->id);
  EXPECT_TRUE(detection->IsValidCreature(frog));
  EXPECT_TRUE(detection->IsValidCreature(other));
  RunSeconds(2.9);
  // The wait is 3 s: refused at 2.9, let through at 3.1. The refused try does not start the wait
  // again, or the next one would fail.
  EXPECT_FALSE(detection->IsValidCreature(frog));
  RunSeconds(0.2);
  EXPECT_TRUE(detection->IsValidCreature(frog));
  EXPECT_FALSE(detection->IsValidCreature(nullptr));
}

/// The clips that sound now.
List<Ref<AudioClip>> Sounding() {
  List<Ref<AudioClip>> clips;
  // Looks through the loaded scenes, not just at the plinth, so it finds a clip whichever source
  // plays it.
  for (const auto& source : FindAllInScenes<AudioSource>()) {
    if (source->IsPlaying()) clips.Add(source->clip);
  }
  return clips;
}

TEST_F(Entities, EachPlinthSoundPlaysItsOwnClip) {
  Spawn(R"({"template": "managers/sound"})");
  const auto plinth =
      Spawn(R"({"components": {"zvPlinthSoundAvatarControllable": {}}})")->Get<zvPlinthSoundAvatarControllable>();
  const auto step = Load<AudioClip>("interface/reward");
  const auto pop = Load<AudioClip>("effects/popper");
  RunFrames(1);
  // With one clip missing, that step has to stay silent; with both set, each has to bring its own.
  const struct { Ref<AudioClip> on, off; } cases[] = {{step, nullptr}, {nullptr, pop}, {step, pop}};
  for (const auto& [on, off] : cases) {
    plinth->activateSound = on;
    plinth->deactivateSound = off;
    plinth->PlayActivate();
    RunFrames(2);
    EXPECT_EQ(Sounding().Contains(step), static_cast<bool>(on)) << "stepping on";
    // Three seconds let the first clip run out before stepping off, so one check does not hear the
    // sound of another.
    RunSeconds(3);
    plinth->PlayDeactivate();
    RunFrames(2);
    EXPECT_EQ(Sounding().Contains(pop), static_cast<bool>(off)) << "stepping off";
    RunSeconds(3);
  }
}

TEST_F(Entities, AFrogIsHurtByScriptedDamageAndFallsInLoveEachTime) {
  Spawn(R"({"template": "managers/wraps"})");
  const auto frog = Instantiate(Load<zvAvatar>("avatar/frog"), Vec3(0, 0.05f, 0), kIdentity);
  frog->Init();
  const auto entity = zvAvatarEntity::GetEntity(Profile("frog_a"));
  // From here on damage to the frog's body shows in this entity: 100 - 30 = 70, and an instant
  // kill takes it to 0.
  frog->SetEntity(entity);
  int loves = 0;
  // Adds 1 for a `Love` message and 0 for others, so two calls must give 2 even though the
  // creature is already in love at the second.
  entity->MEMOSystem()->OnEmotion.Add([&](const zvMEMOActionEvent& event) { loves += event.message == "Love"; });
  const auto physiology = frog->physiology();
  ASSERT_TRUE(physiology);
  physiology->health()->InflictDamage(30, frog->location());
  EXPECT_EQ(entity->health(), 70);
  physiology->limbic()->MakeLove();
  physiology->limbic()->MakeLove();
  EXPECT_EQ(loves, 2);
  EXPECT_TRUE(physiology->limbic()->hasEmotions);
  physiology->health()->InstantKill();
  EXPECT_EQ(entity->health(), 0);
}

TEST_F(Entities, LocationDataLetsInByCreatureRoleAndMutation) {
  const auto place = MakeAsset<zvLocationData>();
  place->validCreatures = {zvCreatureType::FROG};
  const auto entity = zvAvatarEntity::GetEntity(Profile("frog_a"));
  const auto police = MakeAsset<zvIPACSAvatarRole>();
  police->roleType = zvIPACSAvatarRoleType::POLICE;
  EXPECT_TRUE(place->isValid(entity));
  // Profile() leaves the creature type alone, which passes as FROG, so the pig's profile is built
  // here.
  EXPECT_FALSE(place->isValid(zvAvatarEntity::GetEntity([] {
    auto pig = MakeAsset<zvIPACSAvatarProfile>();
    pig->avatarid = "pig";
    pig->creatureType = zvCreatureType::PIG;
    return pig;
  }())));
  place->useRole = true;
  place->validRoles = {zvIPACSAvatarRoleType::POLICE};
  EXPECT_FALSE(place->isValid(entity)) << "without a role, where one is asked for";
  entity->SetActiveRole(police);
  EXPECT_TRUE(place->isValid(entity));
  // The police role is now on both lists, and being barred outweighs being allowed.
  place->invalidRoles = {zvIPACSAvatarRoleType::POLICE};
  EXPECT_FALSE(place->isValid(entity)) << "barred";
  // With useRole off both role lists are ignored, the barring one too, though the entity is still
  // in the police.
  place->useRole = false;
  place->useMutation = true;
  EXPECT_TRUE(place->isValid(entity)) << "no mutation, and none asked for";
}

TEST_F(Entities, APlinthLightsUpWhileLookedAtAndTurnsAwayOnceTaken) {
  const auto plinth = Spawn(R"({"template": "avatar/selection/plinth"})")->Get<zvViewableAvatarPlinth>();
  const auto run = [&](double seconds) {
    // The light is updated before each tenth of a second and once more at the end, so the last
    // wait counts as well.
    for (double t = 0; t < seconds; t += 0.1) {
      plinth->UpdateSpotLight();
      RunSeconds(0.1);
    }
    plinth->UpdateSpotLight();
  };
  plinth->SetIsViewed(true);
  run(1);
  EXPECT_LT(plinth->spotLight->intensity, 1);
  // 1 + 2.1 = 3.1 s of looking, just past the 3 s for full light.
  run(2.1);
  EXPECT_FLOAT_EQ(plinth->spotLight->intensity, 1) << "full light after 3 s";
  EXPECT_TRUE(plinth->spotLight->IsEnabled());
  plinth->SetIsViewed(false);
  run(0.6);
  EXPECT_FALSE(plinth->spotLight->IsEnabled()) << "out half a second later";

  plinth->SetIsSelected(true);
  run(0.9);
  EXPECT_NEAR(plinth->spawnTransform->LocalEuler().y, 0, 1) << "it faces the row for a second";
  run(1);
  // The absolute value is taken because a half turn can read as 180 or -180.
  EXPECT_NEAR(std::abs(plinth->spawnTransform->LocalEuler().y), 180, 1) << "then turns its back";
  plinth->SetIsSelected(false);
  run(1);
  EXPECT_NEAR(plinth->spawnTransform->LocalEuler().y, 0, 1);
}

TEST_F(Entities, ASaddleIsReachedFromBehindAStandingCreature) {
  Spawn(R"({"template": "managers/wraps"})");
  Spawn(R"({"name": "street", "components": {"BoxCollider": {"size": [40, 1, 40], "center": [0, -0.5, 0]}}})");
  const auto creature = Instantiate(Load<zvAvatar>("avatar/frog"), Vec3(0, 0.05f, 0), kIdentity);
  creature->Init();
  creature->ActivateWithController("standing_controller");
  const auto saddle =
      Spawn(R"({"components": {"zvSelectSaddleAvatarController": {}}})")->Get<zvSelectSaddleAvatarController>();
  saddle->avatar = creature;
  RunSeconds(1);
  const Vec3 look = creature->look();
  // Two metres behind, looking the same way as the creature: an approach that IsReachable accepts
  // while the creature stands.
  const Vec3 behind = creature->location() - 2.f * look;
  EXPECT_TRUE(saddle->IsReachable(behind, look));
  EXPECT_FALSE(saddle->IsReachable(creature->location() + 2.f * look, -look)) << "from in front";
  EXPECT_TRUE(saddle->IsReachable(creature->location(), look)) << "standing on it, facing its way";
  EXPECT_FALSE(saddle->IsAvailable()) << "without a seat to hand the rider to";

  // Worn, a saddle tells its selector whose it is, and hides what shows only while ridden.
  const auto worn = Spawn(R"({"components": {"zvWRAPSSaddleController": {"activatedObjects": ["./stirrups"]}},
                              "children": [{"name": "stirrups"}]})");
  const auto controller = worn->Get<zvWRAPSSaddleController>();
  // Cleared so that the match below can come just from InitAsset, which is given the creature's
  // propManager first.
  saddle->avatar = nullptr;
  controller->selectSaddleAvatarController = saddle;
  controller->propManager = creature->propManager();
  controller->InitAsset(nullptr);
  EXPECT_EQ(saddle->avatar, creature);
  EXPECT_FALSE(worn->Find("stirrups")->IsActiveSelf());
  // Position and look are the ones accepted before, so the ragdoll alone makes the difference.
  creature->ActivateWithController("ragdoll_controller");
  EXPECT_FALSE(saddle->IsReachable(behind, look)) << "a limp creature";
}

/// A station that hands out a badge to whoever steps into it, and marks where that frog lands next.
class Stations : public Entities {
 protected:
  Stations() {
    Spawn(R"({"template": "managers/wraps"})");
    Spawn(R"({"name": "street", "components": {"BoxCollider": {"size": [40, 1, 40], "center": [0, -0.5, 0]}}})");
    frog = Instantiate(Load<zvAvatar>("avatar/frog"), Vec3(0, 0.05f, 0), kIdentity);
    frog->Init();
    frog->ActivateWithController("standing_controller");
    // The badge is an object of its own, so it keeps its collected state when a station is
    // destroyed and another is built around it.
    badge = Spawn(R"({"components": {"zvCollectableIdentity": {"assetId": "station_badge"}}})")
                ->Get<zvCollectableIdentity>();
  }

  /// Counts each event of the station's collect kind.
  Ref<zvCollectAvatarControllable> Station() {
    const auto station = Spawn(R"({"components": {"zvTemplateAvatarController": {}, "zvCollectAvatarControllable": {},
                                                  "zvActivateTargetAvatarControllable": {}}})");
    const auto collect = station->Get<zvCollectAvatarControllable>();
    collect->collectable = badge;
    // Listeners are added before a frame runs, because a station whose badge was already collected
    // announces it by the end of its first frame.
    collect->OnDisplayCollected.Add([this] { ++shown; });
    collect->OnStartCollection.Add([this] { ++started; });
    collect->OnEndCollection.Add([this] { ++ended; });
    return collect;
  }

  void StepIn(const Ref<zvCollectAvatarControllable>& station) {
    // Asking for the base type finds the zvTemplateAvatarController beside the collect component.
    frog->controllerManager()->SetSceneActiveController(station->Get<zvAvatarController>());
  }

  Ref<zvAvatar> frog;
  Ref<zvCollectableIdentity> badge;
  int shown = 0, started = 0, ended = 0;
};

TEST_F(Stations, Stepping_inCollectsTheBadgeOnceAndAStationThatHadItShowsItAtOnce) {
  const auto station = Station();
  RunFrames(1);
  EXPECT_EQ(station->avatarController, station->Get<zvAvatarController>()) << "its own object's controller";
  EXPECT_EQ(shown, 0);
  StepIn(station);
  EXPECT_TRUE(badge->collected());
  EXPECT_TRUE(zvSavedInformation::IsItemUnlocked("station_badge"));
  EXPECT_EQ(std::tuple(shown, started, ended), std::tuple(1, 1, 0));
  EXPECT_EQ(CountLogged("DROP THE ALERT"), 0) << "no player to tell";
  frog->ActivateWithController("standing_controller");
  EXPECT_EQ(std::tuple(shown, started, ended), std::tuple(1, 1, 1));

  // The old station goes and the counters start from 0, so the event counted next comes from the
  // new one finding the badge collected.
  Destroy(station->Owner());
  shown = started = ended = 0;
  Station();
  RunFrames(1);
  EXPECT_EQ(shown, 1) << "it was had before";
  badge->OnCollect();
  EXPECT_EQ(shown, 1) << "and it no longer listens";
}

TEST_F(Stations, AStationTellsItsLandingMarkerToAwaitWhoeverStepsIn) {
  const auto station = Station();
  const auto marker = Spawn(R"({"components": {"zvObjectImpactPlacement": {"onlyAwaitObjects": true}}})")
                          ->Get<zvObjectImpactPlacement>();
  station->Get<zvActivateTargetAvatarControllable>()->target = marker;
  RunFrames(1);
  StepIn(station);
  frog->ActivateWithController("standing_controller");
  // The same frog enters a second time, so its id would stand twice in the list if stepping in
  // simply appended it.
  StepIn(station);
  EXPECT_EQ(marker->awaitingObjects, List<int>{frog->obj()->id}) << "once, however often";
}

TEST_F(Stations, AHoldingSpotIsLeftOnABumpOnlyAfterAFifthOfASecond) {
  // The 2 in the JSON does not survive: the controller ends up with 0.2, so 0.25 s is long enough
  // below.
  const auto hold = Spawn(R"({"components": {"zvFixedPlayerAvatarController": {"minimumExitTime": 2}}})")
                        ->Get<zvFixedPlayerAvatarController>();
  const auto manager = frog->controllerManager();
  manager->SetSceneActiveController(hold);
  ASSERT_EQ(manager->activeController, hold);
  EXPECT_FLOAT_EQ(hold->minimumExitTime, 0.2f) << "whatever it was given";
  // Nobody drives this frog, so the wish to leave stays where it can be seen.
  hold->OnCollisionEvent({});
  EXPECT_FALSE(hold->input().exit) << "a bump at once";
  RunSeconds(0.25);
  hold->OnCollisionEvent({});
  EXPECT_TRUE(hold->input().exit);
}

TEST_F(Entities, ACollectableFocusIsOfferedOnlyWhileItsSpawnerHasSomethingToGive) {
  // The detection is on the object itself, and after the first frame the focus holds the spawner
  // beside it. Without the detection the focus offers nothing, even though the spawner is still
  // ready.
  const auto place = Spawn(R"({"components": {"zvAvatarDetection": {}, "zvCollectableSpawner": {},
                                              "zvCollectableInteractionFocus": {"avatarDetection": "."}}})");
  const auto focus = place->Get<zvCollectableInteractionFocus>();
  const auto spawner = place->Get<zvCollectableSpawner>();
  RunFrames(1);
  EXPECT_EQ(focus->spawner, spawner) << "the one beside its detection";
  for (const bool ready : {false, true}) {
    spawner->spawnAvailable = ready;
    EXPECT_EQ(focus->IsAvailable(), ready);
  }
  focus->avatarDetection = nullptr;
  EXPECT_FALSE(focus->IsAvailable()) << "without a detection";
}

/// A frog played by someone, with the view of its camera.
class Aiming : public Entities {
 protected:
  Aiming() {
    Spawn(R"({"template": "managers/wraps"})");
    Spawn(R"({"template": "managers/camera"})");
    frog = Instantiate(Load<zvAvatar>("avatar/frog"), Vec3(0, 0.05f, 0), kIdentity);
    frog->Init();
    const auto player = SceneObject::Create("player")->Add<zvPlayer>();
    player->identity = 1;
    player->Actions = zvPlayerActions::CreateWithJoystickBindings();
    frog->SetPlayer(player);
    frog->ActivateWithController("standing_controller");
    const auto eye = Spawn(R"({"template": "camera/player"})")->Get<zvCameraComponent>();
    player->inSelection = true;
    eye->SetPlayer(player);
    aim = Spawn(R"({"components": {"zvTargetingSystemAvatarControllable": {
                  "targetLayers": {"except": ["Avatar", "Ragdoll", "RagdollDeactivated", "Ignore Raycast"]}}}})")
              ->Get<zvTargetingSystemAvatarControllable>();
    // The aim stands on an object of its own, so it is given the frog's controller by hand, after
    // ActivateWithController has made the standing one active.
    aim->avatarController = frog->controllerManager()->activeController;
  }

  /// A wide wall across the view, at that distance along it.
  Ref<SceneObject> WallAt(float distance) {
    const auto wall = Spawn(R"({"components": {"BoxCollider": {"size": [40, 40, 0.01]}}})");
    // Placed along the ray and turned to face it, the thin wall is met at almost exactly the
    // distance asked for, whichever way the camera looks.
    wall->SetPose(ray().pos + ray().dir * distance, LookRotation(ray().dir, kUp));
    return wall;
  }
  const zvRayCastProfile& ray() { return frog->propManager()->targetingSystem().rayCastProfile; }
  float AimDistance() { return Length(aim->GetCurrentTargetPosition(frog) - ray().pos); }

  Ref<zvAvatar> frog;
  Ref<zvTargetingSystemAvatarControllable> aim;
};

TEST_F(Aiming, TheAimLooksPastTheAvatarItself) {
  ASSERT_TRUE(RunUntil([] { return !zvSceneLoading::IsLoading(); }));
  // The fixture's mask leaves out the avatar layers; with them in, just the aim's own exclusion
  // can keep the frog from being hit.
  aim->targetLayers = LayerMask::All();  // The frog's own layers among them.
  RunFrames(2);
  // With no hit the aim falls back to a point 250 along the ray.
  EXPECT_NEAR(AimDistance(), 250, 0.01f) << "nothing in view but the frog, which is never its own aim";
}

TEST_F(Aiming, TheAimIsTheFirstThingInViewPastArmsLengthThatIsNotHeld) {
  ASSERT_TRUE(RunUntil([] { return !zvSceneLoading::IsLoading(); }));
  EXPECT_NEAR(AimDistance(), 250, 0.01f) << "nothing in view";
  EXPECT_GT(Length(ray().dir), 0.99f);
  EXPECT_EQ(ray().minClipDistance, 5);

  // Nearer than minClipDistance, which is 5, the wall at 3 is looked past; of the others the one
  // at 10 is met before the one at 20.
  WallAt(3);
  const auto far = WallAt(10);
  WallAt(20);
  RunFrames(1);
  EXPECT_NEAR(AimDistance(), 10, 0.3f) << "the nearest wall is within arm's length";  // The camera follows on.
  EXPECT_EQ(frog->propManager()->targetingSystem().targetPosition(), aim->targetPosition());

  // Something held, nearer than that wall, is looked through; let go of, it is the aim.
  const auto mug = WallAt(8);
  // Kinematic, so the mug does not fall out of view while frames run.
  mug->Add<RigidBody>()->SetKinematic(true);
  mug->Add<zvObject>()->objectType = zvObjectType::Portable;
  const auto prop = mug->Add<zvPropItem>();
  RunFrames(1);
  mug->Get<zvObject>()->prop = prop;
  prop->isChild = true;
  EXPECT_NEAR(AimDistance(), 10, 0.3f) << "a held prop";
  prop->isChild = false;
  EXPECT_NEAR(AimDistance(), 8, 0.3f) << "a loose prop";
  Destroy(mug);
  Destroy(far);
  RunFrames(1);
  EXPECT_NEAR(AimDistance(), 20, 0.3f);
}

}  // namespace
}  // namespace game
