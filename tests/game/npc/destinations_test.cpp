/*
 * Checks how bots are given places to go and how they tell that they have arrived. A provider is
 * drawn at random from those whose data admits the bot's creature type and role; a cognition then
 * holds providers as thoughts, navigates to the current one and ends it on arrival. Areas and prey
 * each bring their own test of arrival. Providers are built by hand here, and registering them
 * with the manager is a separate step that gives them their ids.
 */
#include "game/avatar/entities/avatar_entity.h"
#include "game/avatar/entities/ipacs_avatar_profile.h"
#include "game/npc/bots/location_data.h"
#include "game/npc/bots/location_provider.h"
#include "game/npc/bots/location_provider_manager.h"
#include "game/npc/bots/meds_cognition.h"
#include "support/engine_test.h"

namespace game {
namespace {

class Destinations : public EngineTest {
 protected:
  static Ref<zvAvatarEntity> Frog(std::string_view id) {
    const auto profile = MakeAsset<zvIPACSAvatarProfile>();
    profile->avatarid = id;
    return zvAvatarEntity::GetEntity(profile);
  }

  Ref<zvLocationProvider> Beacon(const Vec3& position, const Ref<zvLocationData>& data) {
    const auto beacon = Spawn(fmt::format(R"({{"position": [{}, {}, {}]}})", position.x, position.y, position.z))
                            ->Add<zvLocationBeacon>();
    beacon->data = data;
    // With the district left out, a draw in these tests turns on the creature and role lists
    // alone.
    beacon->useDistrict = false;
    return beacon;
  }

  static Ref<zvLocationData> Place(List<zvCreatureType> creatures) {
    const auto data = MakeAsset<zvLocationData>();
    data->validCreatures = std::move(creatures);
    return data;
  }
};

TEST_F(Destinations, OnlyAdmittedBotsGetAPlaceAndARoleGoesOnlyWhereItIsAskedFor) {
  const auto frog = Frog("frog_a");
  const auto open = Beacon(Vec3(0), Place({zvCreatureType::FROG}));
  const auto nobody = Beacon(Vec3(5, 0, 0), Place({}));
  // Repeated because the choice is random: a draw that ignored the creature list could pick the
  // right beacon once by luck, but hardly twenty times running.
  for (int draw = 0; draw < 20; ++draw) {
    EXPECT_EQ(zvLocationProviderManager::ChooseRandomLocationProvider({open, nobody, nullptr}, frog), open);
  }
  EXPECT_EQ(zvLocationProviderManager::ChooseRandomLocationProvider({nobody}, frog), nullptr)
      << "an empty creature list admits nobody";
  const auto police = MakeAsset<zvIPACSAvatarRole>();
  police->roleType = zvIPACSAvatarRoleType::POLICE;
  frog->SetActiveRole(police);
  EXPECT_EQ(zvLocationProviderManager::ChooseRandomLocationProvider({open}, frog), nullptr)
      << "nothing names the police, so the policeman has nowhere to go";
  // Both settings are needed, the switch and the list. Before this the beacon admitted any frog
  // without a role, yet refused the policeman.
  open->data->useRole = true;
  open->data->validRoles = {zvIPACSAvatarRoleType::POLICE};
  EXPECT_EQ(zvLocationProviderManager::ChooseRandomLocationProvider({open}, frog), open);
}

TEST_F(Destinations, AProviderRegistersOnceAndIdsFollowOneAnother) {
  const auto first = Beacon(Vec3(0), Place({zvCreatureType::FROG}));
  const auto second = Beacon(Vec3(1), Place({zvCreatureType::FROG}));
  zvLocationProviderManager::AddLocationProvider(first);
  // The repeated call must neither add an entry nor use up an id, or second would get 2.
  zvLocationProviderManager::AddLocationProvider(first);
  zvLocationProviderManager::AddLocationProvider(second);
  EXPECT_EQ(zvLocationProviderManager::Instance()->locationProviders.Count(), 2);
  EXPECT_EQ(first->id, 0);
  EXPECT_EQ(second->id, 1);
}

TEST_F(Destinations, AreasDrawPointsInsideAndTellArrivalByTheirEdges) {
  const auto circle = Spawn(R"({"position": [10, 0, 10]})")->Add<zvLocationArea>();
  circle->radius = 0.5f;
  for (int draw = 0; draw < 50; ++draw) {
    // Taking away the centre leaves the offset, whose length may not pass the radius of 0.5 by
    // more than rounding.
    const Vec3 point = circle->GetPosition() - Vec3(10, 0, 10);
    EXPECT_LE(Length(point), 0.5f + 1e-4f);
    EXPECT_EQ(point.y, 0);
  }
  const auto rect = Spawn("{}")->Add<zvLocationArea>();
  rect->drawType = zvLocationAreaDrawType::RECT;
  rect->w = 4;
  rect->d = 2;
  // A width of 4 and a depth of 2 reach 2 and 1 from the centre. The point at x = 2 counts as
  // inside while the one at z = 1 does not, so the two edges are treated differently.
  EXPECT_TRUE(rect->IsComplete(Vec3(2, 0, 0))) << "on the side edge";
  EXPECT_FALSE(rect->IsComplete(Vec3(0, 0, 1))) << "on the front edge";
  EXPECT_FALSE(rect->IsComplete(Vec3(0, 1, 0))) << "too high";
}

TEST_F(Destinations, AThoughtCompletesOnForcedArrivalAndAPreyThatIsGoneEndsTheHunt) {
  const auto place = Beacon(Vec3(0), Place({zvCreatureType::FROG}));
  zvMEDSCognition mind;
  mind.Init();
  mind.AddThought(place);
  mind.AddThought(place);
  ASSERT_EQ(mind.thoughts.Count(), 2) << "two thoughts of one place are two thoughts";
  const int id = mind.currentThought()->thoughtId;
  // Adding a place makes a new thought with each call, whereas injecting passes an existing
  // thought, which is recognised and not stored again.
  mind.InjectThought(mind.thoughts[0]);
  EXPECT_EQ(mind.thoughts.Count(), 2) << "the same thought is held once";
  mind.ProcessThought(mind.currentThought());
  EXPECT_TRUE(mind.IsNavigating());
  // The place is at the origin, 50 away, so the position alone doesn't count as arrival. The same
  // position with true completes the thought regardless of distance.
  mind.DestinationReached(Vec3(50, 0, 0), false);
  EXPECT_TRUE(mind.IsNavigating()) << "far away";
  mind.DestinationReached(Vec3(50, 0, 0), true);
  EXPECT_FALSE(mind.IsNavigating());
  // Completion ends the navigating but leaves the thought current.
  EXPECT_EQ(mind.currentThought()->thoughtId, id);

  const auto prey = Spawn("{}")->Add<zvLocationPrey>();
  EXPECT_TRUE(prey->IsComplete(Vec3(0))) << "no prey";
  prey->SetPrey(nullptr);
  // Even an empty prey makes the target a moving one, with the hunt's own range for completion.
  EXPECT_TRUE(prey->isDynamic());
  EXPECT_EQ(prey->completionRange(), zvLocationPrey::kHuntRange);
}

}  // namespace
}  // namespace game
