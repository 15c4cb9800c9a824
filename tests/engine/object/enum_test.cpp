/*
 * Checks the names generated for enumerations, at namespace level and inside a class, by turning
 * values into names and names back into values. EnumeratorsOf takes a value only to learn which
 * enumeration is meant.
 */
#include <gtest/gtest.h>

#include "engine/object/enum.h"

namespace engine {
namespace {

// Values that follow a given one count on from it, as in any enumeration.
ZV_ENUM(Signal, Off = 0, Low = 2, Middle, High = 10, Top);

struct Lamp {
  ZV_NESTED_ENUM(Colour, Red, Amber, Green);
};

TEST(Enumerations, EachValueHasTheNameItWasDeclaredWith) {
  const std::pair<Signal, std::string_view> cases[] = {{Signal::Off, "Off"},
                                                       {Signal::Low, "Low"},
                                                       {Signal::Middle, "Middle"},
                                                       {Signal::High, "High"},
                                                       {Signal::Top, "Top"}};
  for (const auto& [value, name] : cases) {
    EXPECT_EQ(EnumName(value), name);
    EXPECT_EQ(ParseEnum<Signal>(name), value) << name;
  }
  // Low is given as 2, so Middle is 3; High is given as 10, so Top is 11.
  EXPECT_EQ(static_cast<int>(Signal::Middle), 3);
  EXPECT_EQ(static_cast<int>(Signal::Top), 11);
  EXPECT_EQ(EnumeratorsOf(Signal{}).size(), std::size(cases));
}

TEST(Enumerations, AnEnumerationInsideAClassIsNamedToo) {
  EXPECT_EQ(EnumName(Lamp::Colour::Amber), "Amber");
  EXPECT_EQ(ParseEnum<Lamp::Colour>("Green"), Lamp::Colour::Green);
  EXPECT_EQ(EnumeratorsOf(Lamp::Colour{}).size(), 3u);
}

TEST(Enumerations, AValueOrNameOutsideTheListHasNone) {
  // 5 falls in the gap between Middle and High, so it has an empty name.
  EXPECT_EQ(EnumName(static_cast<Signal>(5)), "");
  // The given value is no part of the name, and case must match.
  EXPECT_EQ(ParseEnum<Signal>("Low = 2"), std::nullopt);
  EXPECT_EQ(ParseEnum<Signal>("low"), std::nullopt);
}

}  // namespace
}  // namespace engine
