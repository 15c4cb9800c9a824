#include "engine/storage/object_graph.h"

#include <gtest/gtest.h>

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
    EXPECT_EQ(std::get<const StoredObject*>(read->root->values.at(nulls))->text, text);
  }
}

}  // namespace
}  // namespace engine
