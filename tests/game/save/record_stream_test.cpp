/*
 * Decodes sample records, encodes them again and compares what survives, then feeds the decoder
 * cut and altered bytes. Each test goes through Decode, which also checks that a failure comes
 * with an error text and a success without one.
 */
#include "game/save/records/record_stream.h"

#include <gtest/gtest.h>

#include "support/sample_records.h"

namespace game {
namespace {

using Texts = List<std::string>;

template <class T>
std::optional<T> Decode(std::string_view bytes) {
  std::string error;
  auto record = DecodeRecord<T>(bytes, error);
  EXPECT_EQ(record.has_value(), error.empty());
  return record;
}

/// The sample as it is after we have read it, written it and read it again.
template <class T>
T RoundTrip(const std::string& name) {
  return Decode<T>(EncodeRecord(Decode<T>(SampleRecord(name)).value())).value();
}

template <class T>
void Damage(const std::string& name) {
  const std::string sample = SampleRecord(name);
  ASSERT_TRUE(Decode<T>(sample));
  // Every proper prefix must be refused, from no bytes at all up to all but the last one.
  for (size_t size = 0; size < sample.size(); ++size) EXPECT_FALSE(Decode<T>(sample.substr(0, size))) << size;
  // The fixed seed gives the same alterations on each run. The results are dropped because an
  // altered record may still be valid; the check inside Decode is what counts.
  std::mt19937 random(1);
  for (int count = 0; count < 10'000; ++count) Decode<T>(Mutated(sample, random));
}

TEST(RecordStream, UnlocksAreWrittenAsOthersWriteThem) {
  EXPECT_EQ(EncodeRecord(zvUnlockedItemsData({"item0", "item1"}, {}, {"item0", "cap"})), SampleRecord("items"));
  EXPECT_FALSE(Decode<zvWorldData>(SampleRecord("items")));
}

TEST(RecordStream, AWorldKeepsWhatIsSharedAbsentOrEmpty) {
  const auto world = RoundTrip<zvWorldData>("world");
  EXPECT_EQ(world.timestamp, -8584372036854775808);
  EXPECT_FALSE(world.locations);
  EXPECT_TRUE(world.collectedItemData->IsEmpty());
  EXPECT_EQ(world.nads->At("item1"), 5);
  const auto& frog = world.avatars->At("frog-item1");
  EXPECT_EQ(frog.pos.ToString(), "[1.5, 2, -3]");
  EXPECT_EQ(frog.nads->At("coins"), 7);
  EXPECT_EQ(*frog.costumeData.costume, Texts{"cap"});
  // The handles are compared here, not the lists behind them: a costume shared by two avatars must
  // not come back as two equal copies.
  EXPECT_EQ(frog.costumeData.costume, world.avatars->At("frog-item0").costumeData.costume);
}

TEST(RecordStream, AMatchKeepsItsPlayersAndDropsSpareCapacity) {
  const auto match = RoundTrip<zvGameModeData>("mode");
  EXPECT_EQ(match.players->Last()->avatarid, "item1");
  EXPECT_EQ(match.players->Last()->deviceGUID.deviceName, "pad");
  EXPECT_EQ(match.weapons, "");
  EXPECT_EQ(*match.gameMaps, (Texts{"a", "b"}));
  // A default record has no weapons, and that absence must survive as well.
  EXPECT_FALSE(Decode<zvGameModeData>(EncodeRecord(zvGameModeData{}))->weapons);
}

TEST(RecordStream, DamageGivesARecordOrAnError) {
  Damage<zvUnlockedItemsData>("items");
  Damage<zvGameModeData>("mode");
  Damage<zvWorldData>("world");
}

}  // namespace
}  // namespace game
