/*
 * Checks what the town hands out and opens: trophies put into a cabinet, and gates that depend on
 * dates, trophies or points. A deposit lights a slot and writes an id made of cabinet name and
 * number to the save profile, and later cabinets and gates read that record to decide what is lit,
 * gone or open. The profile is therefore the state these tests share with the code, and it has to
 * be activated before use, again after a restart. Many tests write to it directly and skip the
 * play that would lead there.
 */
#include "engine/physics/rigid_body.h"
#include "engine/render/renderer.h"
#include "game/activities/town/activation_gates.h"
#include "game/activities/town/skip_sensor.h"
#include "game/activities/trophy_manager.h"
#include "game/save/profiles/save_data_manager.h"
#include "play/world_object_test.h"

namespace game {
namespace {

// False for an empty reference as well as for one whose object is doomed, since a removed object
// may be seen in either condition.
template <class T>
bool Alive(const Ref<T>& ref) {
  return ref && !ref->IsDoomed();
}

using Profiles = zvSaveDataManager;

/// A cabinet of six slots with a reward behind it, and trophies to carry to it.
class Trophies : public WorldObjectTest {
 protected:
  void SetUp() override {
    Profiles::GetInstance()->ActivateSaveData();
    // The template sets no trophyId, and a copy spawned without one acts as number 0, which the
    // deposit test uses to get a duplicate.
    WriteContent("templates/trophy.json", R"({"tag": "Special", "components": {"RigidBody": {},
        "SphereCollider": {"radius": 0.2}, "zvActivities.zvTrophyCollectable": {"collectionText": "Town Hall"}}})");
  }

  /// The cabinet, with `placed` trophies of its own lying about.
  void Build(int placed) {
    // Trophies go in before the cabinet so that they can log themselves before it counts. They lie
    // one unit apart, clear of each other with a radius of 0.2, and their height equals that
    // radius.
    for (int number = 0; number < placed; ++number) {
      Spawn(fmt::format(R"({{"template": "trophy", "position": [{}, 0.2, 5],
          "set": {{"zvActivities.zvTrophyCollectable": {{"trophyId": {}}}}}}})",
                        number, number));
    }
    cabinet = Spawn(R"({"name": "cabinet", "components": {"zvActivities.zvTrophyCollection": {
        "displaySlots": ["./s0:MeshRenderer", "./s1:MeshRenderer", "./s2:MeshRenderer",
            "./s3:MeshRenderer", "./s4:MeshRenderer", "./s5:MeshRenderer"], "hasSetNumber": true,
        "activateOnComplete": ["./room"]}},
        "children": [{"name": "s0", "components": {"MeshRenderer": {"mesh": "cube"}}},
                     {"name": "s1", "components": {"MeshRenderer": {"mesh": "cube"}}},
                     {"name": "s2", "components": {"MeshRenderer": {"mesh": "cube"}}},
                     {"name": "s3", "components": {"MeshRenderer": {"mesh": "cube"}}},
                     {"name": "s4", "components": {"MeshRenderer": {"mesh": "cube"}}},
                     {"name": "s5", "components": {"MeshRenderer": {"mesh": "cube"}}},
                     {"name": "room"}]})")
                  ->Get<zvTrophyCollection>();
    room = cabinet->Owner()->Find("room");
    // Both the trophies and the cabinet need to have started before a test reads the count, the
    // slots or the room.
    RunFrames(2);
  }

  // Doomed trophies are passed over, so one that is on its way out is not found again. Returns
  // null when none of that number is left.
  Ref<zvTrophyCollectable> Trophy(int number) {
    for (const auto& trophy : FindAllInScenes<zvTrophyCollectable>())
      if (trophy->trophyId == number && !trophy->Owner()->IsDoomed()) return trophy;
    return nullptr;
  }
  // A slot counts as lit when its mesh renderer is enabled.
  bool Lit(int slot) { return cabinet->displaySlots[slot]->IsEnabled(); }
  static List<std::string> Saved() { return zvTrophyManager::ReadSavedTrophies(); }

  Ref<zvTrophyCollection> cabinet;
  Ref<SceneObject> room;
};

TEST_F(Trophies, ADepositLightsItsSlotOnceAndIsRecordedForGood) {
  Build(6);
  EXPECT_EQ(cabinet->trophyCount, 6) << "the scene's trophies log before the cabinet counts them";
  EXPECT_FALSE(room->IsActiveSelf());
  const auto first = Trophy(0);
  // The cabinet is handed the trophy's rigid body directly, so no physics contact is needed for a
  // deposit.
  cabinet->SubmitObject(first->Get<RigidBody>());
  EXPECT_TRUE(Lit(0));
  EXPECT_TRUE(Saved().Contains("default_0"));
  EXPECT_TRUE(first->isCollected);
  RunFrames(1);
  EXPECT_FALSE(Alive(first)) << "it leaves the world";

  // A second trophy of the same number changes nothing, and stays where it is.
  const auto copy = Spawn(R"({"template": "trophy", "position": [0, 0.2, 8]})")->Get<zvTrophyCollectable>();
  cabinet->SubmitObject(copy->Get<RigidBody>());
  EXPECT_FALSE(copy->isCollected);
  EXPECT_EQ(Saved().Count(), 1);

  // Number 0 is already in, so these five bring the cabinet to six.
  for (int number = 1; number < 6; ++number) cabinet->SubmitObject(Trophy(number)->Get<RigidBody>());
  EXPECT_TRUE(room->IsActiveSelf()) << "the sixth opens the reward";

  Restart();
  Profiles::GetInstance()->ActivateSaveData();
  // Build spawns all six trophies again and replaces the cabinet and room references, which
  // belonged to the world before the restart. The slots must light from the saved record, as
  // nothing is deposited this time.
  Build(6);
  for (int slot = 0; slot < 6; ++slot) EXPECT_TRUE(Lit(slot)) << slot;
  RunFrames(2);
  EXPECT_FALSE(Trophy(3)) << "recorded trophies never come back";
  EXPECT_TRUE(room->IsActiveSelf());
}

TEST_F(Trophies, ACabinetIsFullOnlyByItsOwnNumbersBelowTheCount) {
  // For a count of 3, the numbers 0, 1 and 2 matter: default has two of them, as 7 lies outside,
  // and museum has one. The record of one cabinet must not help to fill another.
  for (const char* id : {"default_0", "default_1", "default_7", "museum_2"})
    Profiles::AddToArrayList(id, Profiles::KEYS, "trophies");
  EXPECT_TRUE(zvTrophyManager::IsCabinetFull("default", 2));
  EXPECT_FALSE(zvTrophyManager::IsCabinetFull("default", 3));
  EXPECT_FALSE(zvTrophyManager::IsCabinetFull("museum", 3));
  Build(0);
  EXPECT_EQ(cabinet->trophyCount, 0);
  EXPECT_FALSE(room->IsActiveSelf()) << "two of six";
}

TEST_F(Trophies, ThePlungerUnlocksItsKeyAndOtherUnlocksChangeNothing) {
  const auto plunger = Spawn(R"({"template": "trophy", "set": {"zvActivities.zvTrophyCollectable": {
      "cabinet": "magicplunger"}}})")
                           ->Get<zvTrophyCollectable>();
  // Unlocking an accessory and an outfit first shows that the plunger's key is set by its own
  // notification and not by any unlock.
  zvTrophyManager::UnlockAndNotifyAccessory("antheaddead", "");
  zvTrophyManager::UnlockAndNotifyOutfit("boba", "bobamessage");
  EXPECT_FALSE(Profiles::GetBoolean(Profiles::KEYS, "magicplunger"));
  plunger->SpecialNotification();
  EXPECT_TRUE(Profiles::GetBoolean(Profiles::KEYS, "magicplunger"));
  // The plunger sets a flag of its own and must not appear among the saved trophies.
  EXPECT_TRUE(Saved().IsEmpty());
}

TEST_F(Trophies, DateWindowsRunOverTheTurnOfTheYearAndEndOnTheirLastDay) {
  const auto gate =
      Spawn(R"({"components": {"zvActivities.zvCheckActivationDate": {}}})")->Get<zvCheckActivationDate>();
  struct Case {
    zvDate start, end;
    int day, month;
    bool open;
  };
  // A window whose start comes after its end runs over New Year: 20 December to 5 January takes in
  // both of those days but not 19 December or 6 January. With 20 May to 10 May, the 15th lies
  // after the end and before the start, so it is shut. 31 May is outside June to August although
  // its day equals that of the end, so months must be compared before days.
  const Case cases[] = {
      {{20, 12}, {5, 1}, 20, 12, true}, {{20, 12}, {5, 1}, 31, 12, true},  {{20, 12}, {5, 1}, 1, 1, true},
      {{20, 12}, {5, 1}, 5, 1, true},   {{20, 12}, {5, 1}, 19, 12, false}, {{20, 12}, {5, 1}, 6, 1, false},
      {{1, 3}, {31, 3}, 17, 3, true},   {{1, 3}, {31, 3}, 1, 4, false},    {{20, 5}, {10, 5}, 15, 5, false},
      {{1, 6}, {31, 8}, 1, 6, true},    {{1, 6}, {31, 8}, 31, 5, false},
  };
  for (const Case& c : cases) {
    gate->startDate = c.start;
    gate->endDate = c.end;
    EXPECT_EQ(gate->InWindow(c.day, c.month), c.open) << c.day << "/" << c.month;
  }
}

TEST_F(Trophies, TheChristmasGateCountsTwelveTrophiesOfItsCabinet) {
  WriteContent("templates/xmas_gate.json", R"({"components": {"zvActivities.zvCheckActivation": {
      "trophyCheck": "default", "trophyLevel": 3, "requireHoliday": true, "targets": ["./tree"]}},
      "children": [{"name": "tree"}]})");
  const auto gateOn = [&](DateTime date) {
    // The date is set before the gate is spawned, and each call spawns a new gate, so a result
    // cannot carry over from an earlier date.
    Clock::SetDate(date);
    const auto gate = Spawn(R"({"template": "xmas_gate"})");
    RunFrames(1);
    return gate->Find("tree")->IsActiveSelf();
  };
  EXPECT_FALSE(gateOn({2040, 7, 15})) << "the holiday is required";
  // Numbers 0 to 11 count, so these three ids give two trophies against a level of 3. Adding
  // number 4 makes the third.
  for (const char* id : {"default_0", "default_11", "default_12"})
    Profiles::AddToArrayList(id, Profiles::KEYS, "trophies");
  EXPECT_FALSE(gateOn({2040, 12, 24})) << "number 12 does not count";
  Profiles::AddToArrayList("default_4", Profiles::KEYS, "trophies");
  EXPECT_TRUE(gateOn({2040, 12, 24}));
  // 6 January is the last day of the holiday, which runs on into the next year.
  EXPECT_TRUE(gateOn({2041, 1, 6}));
  EXPECT_FALSE(gateOn({2041, 1, 7}));
}

TEST_F(Trophies, PointsGatesOpenAtTheirCodesThresholdAndNeverClose) {
  const auto gate = [&](std::string_view code) {
    return Spawn(fmt::format(R"({{"components": {{"zvActivities.zvCheckSCPActivation": {{"activationSCPCode": "{}",
        "checkSPC": true, "targetGO": ["./open"], "hideGO": ["./shut"]}}}},
        "children": [{{"name": "open"}}, {{"name": "shut"}}]}})",
                             code));
  };
  EXPECT_EQ(zvCheckSCPActivation::ThresholdOf("keytothecity"), 1500);
  // An unknown code has no threshold of its own; the gate then falls back to 50 points, as the
  // tier gate shows.
  EXPECT_EQ(zvCheckSCPActivation::ThresholdOf("tier_1"), std::nullopt);
  // 90 points lie above the default of 50 but below what the transport gate asks. The 10 added
  // later bring the total to 100, which opens it.
  Profiles::SetInteger(90, Profiles::SCP, "SCPPoints");
  const auto transport = gate("voveriztransport");
  const auto tier = gate("tier_1");
  RunFrames(1);
  EXPECT_FALSE(transport->Find("open")->IsActiveSelf());
  EXPECT_TRUE(transport->Find("shut")->IsActiveSelf());
  EXPECT_TRUE(tier->Find("open")->IsActiveSelf()) << "50 by default";
  Profiles::AddValueInteger(10, Profiles::SCP, "SCPPoints");
  RunFrames(1);
  EXPECT_TRUE(transport->Find("open")->IsActiveSelf()) << "a watching gate opens as the points arrive";
  EXPECT_FALSE(transport->Find("shut")->IsActiveSelf());
  // Taking all points away shows that an opened gate does not look at them again.
  Profiles::SetInteger(0, Profiles::SCP, "SCPPoints");
  RunFrames(1);
  EXPECT_TRUE(transport->Find("open")->IsActiveSelf());
}

TEST_F(Trophies, TheSkipWritesItsTimeInHoursMinutesAndSeconds) {
  // The half second is dropped, and hours are not padded: 75.5 is 1 minute 15, and 3725 is 1 hour,
  // 2 minutes and 5 seconds.
  EXPECT_EQ(zvSkipTriggerSensor::FormatTime(75.5f), "0:01:15");
  EXPECT_EQ(zvSkipTriggerSensor::FormatTime(3725), "1:02:05");
  EXPECT_EQ(zvSkipTriggerSensor::FormatTime(9), "0:00:09");
}

}  // namespace
}  // namespace game
