/*
 * Checks the two ways objects call each other, subscribed events and messages sent by name, and
 * then the containers that must bear being changed while in use. The event tests share two probes,
 * the second a child of the first, whose counters show who was called and how often.
 */
#include "engine/object/probe.h"
#include "support/engine_test.h"

namespace engine {
namespace {

class Events : public EngineTest {
 protected:
  Ref<Probe> a = SceneObject::Create("a")->Add<Probe>();
  Ref<Probe> b = SceneObject::Create("b", a->Owner())->Add<Probe>();
  Event<int> event;
};

TEST_F(Events, SubscribersAreOrderedMayRepeatAndAreRemovedOneAtATime) {
  event.Add(a, &Probe::SetCount);
  for (int twice = 0; twice < 3; ++twice) event.Add(a, &Probe::Count);
  event.Remove(a, &Probe::Count);
  event.Remove(b, &Probe::Count);
  // SetCount makes it 10, and the two Counts left of three add 2. Removing b, which never
  // subscribed, changes nothing.
  event(10);
  EXPECT_EQ(a->count, 12);
}

TEST_F(Events, RaisingWalksASnapshotAndOutlivesFaultsAndDeaths) {
  event.Add(a, [&] {
    event.RemoveAll(a);
    event.Add(b, &Probe::SetCount);
    // `other` is still empty, so this faults, after the subscriber list has already been changed.
    a->other->Count();
  });
  event.Add(a, &Probe::Count);
  event(7);
  expectedFaults = 1;
  // The snapshot still held a's Count, though a had just been removed, and did not yet hold b.
  EXPECT_EQ(a->count, 1);
  EXPECT_EQ(b->count, 0);

  Destroy(b);
  RunFrames(1);
  event(7);
  EXPECT_FALSE(event.HasSubscribers());
}

TEST_F(Events, MessagesCarryNumbersReferencesAndRecords) {
  const auto root = a->Owner();
  root->Broadcast("SetCount", 4);
  root->Send("Count");
  root->Send("Follow", b->Owner());
  root->Send("Take", Value::Box(Stop{.wait = 3}));
  root->Send("Take", Value::MakeTable({{"place", root}}));
  // Broadcast set both probes to 4; Send stays with the object itself, so only a went on to 5.
  EXPECT_EQ(a->count, 5);
  EXPECT_EQ(b->count, 4);
  EXPECT_EQ(a->other, b);
  EXPECT_EQ(a->route[0].wait, 3);
  EXPECT_EQ(a->route[1].place, root);

  root->Send("Whisper", {}, IfUnheard::Ignore);
  root->Send("Shout");
  EXPECT_EQ(CountLogged("Whisper"), 0);
  EXPECT_EQ(CountLogged("Shout"), 1);
  root->Send("SetCount", "four");
  expectedFaults = 1;
}

TEST(Containers, AListChangedDuringALoopStaysInBounds) {
  List<int> list{1, 2, 3, 4};
  int sum = 0;
  for (const int item : list) {
    sum += item;
    list.RemoveAt(list.Count() - 1);
  }
  for (const int item : list) list.Add(item);
  // The list shrinks by one on each pass, so the loop sees 1 and 2 and ends before 3.
  EXPECT_EQ(sum, 3);
  // The second loop stops at the count it began with, or adding to the list would keep it running
  // for ever.
  EXPECT_EQ(list, (List<int>{1, 2, 1, 2}));
}

TEST(Containers, AMapKeepsItsOrderAcrossGrowthAndRemoval) {
  OrderedMap<std::string, int> map;
  for (int number = 20; number > 0; --number) map[std::to_string(number)] = number;
  EXPECT_TRUE(map.Remove("19"));
  map.Set("20", 0);
  EXPECT_FALSE(map.TryAdd("3", 0));
  EXPECT_EQ(map.At("3"), 3);
  EXPECT_EQ(map.Get("19", -1), -1);
  EXPECT_EQ(map.Keys()[0], "20");
  // Setting 20 again kept its place in front, and 19 is gone, so 18 comes second.
  EXPECT_EQ(map.Values()[1], 18);
}

}  // namespace
}  // namespace engine
