/*
 * Checks file lookup in libraries, the exchange of ids between a library file and the identity on
 * its prefab, and the registry of style managers by id. The two small types at the top exist to
 * give the templates something concrete to work on.
 */
#include "game/core/library.h"

#include "game/core/file_register.h"
#include "game/core/lists.h"
#include "game/core/scan.h"
#include "game/core/style_manager.h"
#include "support/engine_test.h"

namespace game {
namespace {

class PlainLibrary : public zvLibrary<zvLibraryFile> {
  ZV_TYPE(PlainLibrary, zvLibrary<zvLibraryFile>);
};
ZV_DESCRIBE(PlainLibrary, "test") {}

class Palette : public zvStyleManager<Palette> {
  ZV_TYPE(Palette, zvStyleManager<Palette>);
};
ZV_DESCRIBE(Palette, "test") {}

using Library = EngineTest;

TEST_F(Library, AnUnknownKeyYieldsTheFirstFileAndADuplicateIsLeftOut) {
  WriteContent("data/fruit.json", R"({"type": "PlainLibrary", "fileList": [
      {"id": "apple", "assetId": "a"}, {"id": "pear", "assetId": "p"}, {"id": "plum", "assetId": "p"}]})");
  const auto fruit = Load<PlainLibrary>("fruit");

  EXPECT_EQ(fruit->GetFileById("p")->id, "pear");
  // The plum shares its id with the pear, so it is left out of the lookup by id but can still be
  // reached by name.
  EXPECT_EQ(fruit->GetFileByName("plum")->assetId, "p");
  // Ids are case sensitive: "P" matches nothing and falls back to the first file. An empty library
  // has no first file and yields null.
  EXPECT_EQ(fruit->GetFileById("P")->id, "apple");
  EXPECT_FALSE(MakeAsset<PlainLibrary>()->GetFileById("a"));

  EXPECT_EQ(fruit->GetFilesByName().Count(), 3);
  EXPECT_EQ(fruit->GetFilesById().At("p")->id, "pear");
  EXPECT_EQ(CountLogged("Library :: duplicate file  p plum"), 1);
}

TEST_F(Library, AnIdentityKeepsItsOwnIdUnlessForcedOrEmpty) {
  zvLibraryFile file;
  EXPECT_FALSE(file.libraryIdentity());
  file.assetId = "file";
  file.filePrefab = SceneObject::Create("crate");
  const auto identity = file.libraryIdentity();

  // The identity is still empty and takes the file's id, which counts as a change. Forcing the
  // same id again changes nothing and returns false.
  EXPECT_TRUE(identity->SyncIdentity(file, false));
  EXPECT_EQ(identity->assetId, "file");
  EXPECT_FALSE(identity->SyncIdentity(file, true));

  identity->assetId = "own";
  // Without force an id already on the identity wins and is copied back to the file.
  identity->SyncIdentity(file, false);
  EXPECT_EQ(file.assetId, "own");

  file.assetId = "forced";
  identity->SyncIdentity(file, true);
  EXPECT_EQ(identity->assetId, "forced");
}

TEST_F(Library, TheLaterStyleManagerOfAnIdWins) {
  const auto first = Spawn(R"({"components": {"Palette": {"id": "warm"}}})")->Get<Palette>();
  // The copy carries the same id, "warm", so the two compete for one entry.
  const auto second = Instantiate(first);
  Palette::AddManager(first);
  Palette::AddManager(second);

  EXPECT_EQ(Palette::GetManagerById("warm"), second);
  EXPECT_FALSE(Palette::GetManagerById("cold"));
  EXPECT_EQ(CountLogged("Manager Not Found cold"), 1);
}

}  // namespace
}  // namespace game
