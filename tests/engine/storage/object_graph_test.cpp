/*
 * Checks that ObjectGraph reads and writes streams without changing them, refuses an excessive run
 * of nulls, and keeps its memory within a small multiple of the input.
 */
#include "engine/storage/object_graph.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include "support/sample_records.h"

namespace engine {
namespace {

TEST(ObjectGraph, WritesForeignStreamsBackByteForByte) {
  for (const char* name : {"items", "mode", "world"}) {
    const auto graph = ObjectGraph::Parse(SampleRecord(name));
    ASSERT_TRUE(graph) << name;
    EXPECT_TRUE(graph->Format() == SampleRecord(name)) << name;
  }
}

TEST(ObjectGraph, KeepsLongTextsAndRunsOfNullsButRefusesEndlessOnes) {
  for (const size_t nulls : {1, 200, 300, 1'000'000}) {
    ObjectGraph graph;
    const std::string text = std::string(20'000, 'x') + "žába";
    std::vector<StoredValue> items(nulls);
    items.push_back(graph.AddText(text));
    graph.root = graph.AddArray({.kind = StoredType::Kind::Text}, items);
    const auto read = ObjectGraph::Parse(graph.Format());
    ASSERT_EQ(read.has_value(), nulls < 1'000'000);
    if (!read) continue;
    // The text was added after the nulls, so its index equals their number.
    EXPECT_EQ(std::get<const StoredObject*>(read->root->values.at(nulls))->text, text);
  }
}

/// The most that this process has held in memory at once.
size_t PeakBytes() {
  rusage usage;
  getrusage(RUSAGE_SELF, &usage);
  // Linux gives ru_maxrss in kilobytes.
  return usage.ru_maxrss * size_t{1024};
}

TEST(ObjectGraph, AStreamOfEmptyTextsCostsAFewTimesItsSize) {
  constexpr size_t kBytes = 18 << 20;
  std::string stream;
  // Reserving up front avoids the copies of a growing string, which would raise the peak before
  // the parse and hide part of its cost.
  stream.reserve(kBytes + 32);
  const auto put = [&](auto number) { stream.append(reinterpret_cast<const char*>(&number), sizeof number); };
  stream += '\0';  // The header: the root's id, the headers' id, and the version.
  for (const int32_t number : {1, -1, 1, 0}) put(number);
  // Each text takes 6 bytes, 1 + 4 + 1, so 18 MiB hold about 3.1 million of them.
  for (int32_t id = 1; stream.size() + 7 < kBytes; ++id) {
    stream += '\6';
    put(id);
    stream += '\0';
  }
  stream += '\13';

  // The peak never falls, so the difference shows only what the parse adds above the earlier high
  // mark.
  const size_t before = PeakBytes();
  std::string error;
  const auto graph = ObjectGraph::Parse(stream, &error);
  EXPECT_LT(PeakBytes() - before, 4 * stream.size()) << (graph ? "read" : error);
}

}  // namespace
}  // namespace engine
