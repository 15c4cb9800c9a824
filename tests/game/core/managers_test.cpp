/*
 * Exercises the search that hands out manager components: by type, by object name, or by creating
 * one, with the result kept in a cache. The tests build small scenes around a bare component and
 * look at which object holds the result, how many managers exist afterwards, and what remains when
 * objects or scenes go.
 */
#include "game/core/singleton.h"
#include "support/engine_test.h"

namespace game {
namespace {

class Keeper : public Component {
  ZV_TYPE(Keeper, Component);
};
ZV_DESCRIBE(Keeper, "tests") {}

using Managers = EngineTest;

TEST_F(Managers, EachSearchLooksOnlyWhereItSays) {
  struct Case {
    const char* what;
    ManagerSearch search;
    bool holderHasOne;  // the object named "holder" carries a manager already
    const char* found;  // the name of the object that holds the result; empty for none
    int keepers;        // how many there are afterwards
  };
  // One manager is on "placed" in each row, so a row that creates one ends with two. The last row
  // has two to choose from and still finds none, because its search names no place to look.
  const Case cases[] = {
      {"by type", {}, false, "placed", 1},
      {"by name, past the placed one", {.byType = false, .byName = "holder"}, true, "holder", 2},
      {"by name, without making one", {.byType = false, .byName = "holder"}, false, "", 1},
      {"by name, adding one", {.byType = false, .byName = "holder", .create = "holder"}, false, "holder", 2},
      {"made on an object of its own", {.byType = false, .create = "holder"}, false, "holder", 2},
      {"nowhere", {.byType = false}, true, "", 2},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.what);
    // Clears the managers of the previous row, which would otherwise be counted and found again.
    Restart();
    SceneObject::Create("placed")->Add<Keeper>();
    const auto holder = SceneObject::Create("holder");
    if (each.holderHasOne) holder->Add<Keeper>();

    Ref<Keeper> cache;
    const Ref<Keeper> found = FindManager(cache, each.search);
    EXPECT_EQ(found ? found->Owner()->Name() : "", each.found);
    EXPECT_EQ(cache, found);
    EXPECT_EQ(FindAllInScenes<Keeper>().Count(), each.keepers);
  }
}

TEST_F(Managers, TheCachedOneServesUntilItsObjectGoes) {
  const auto first = SceneObject::Create("first");
  first->Add<Keeper>();
  EXPECT_EQ(FindManager<Keeper>({})->Owner(), first);

  SceneObject::Create("second")->Add<Keeper>();
  EXPECT_EQ(FindManager<Keeper>({})->Owner(), first);

  Destroy(first);
  // The frame lets the destruction take effect; after it the cached reference no longer counts and
  // the search runs again.
  RunFrames(1);
  EXPECT_EQ(FindManager<Keeper>({})->Owner()->Name(), "second");
}

TEST_F(Managers, OnlyAKeptOneOutlivesItsScene) {
  WriteContent("scenes/empty.json", R"({"objects": []})");
  for (const bool keep : {false, true}) {
    Restart();
    // After the restart there is nothing to find by type, so this creates the manager.
    const auto made = FindManager<Keeper>({.create = "made", .keep = keep});
    OpenScene("empty");
    EXPECT_EQ(static_cast<bool>(made), keep);
    EXPECT_EQ(static_cast<bool>(FindInScenes<Keeper>()), keep);
  }
}

}  // namespace
}  // namespace game
