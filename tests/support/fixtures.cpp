/*
 * Answers the path in TEST_FIXTURES, which the build has to define.
 */
#include "support/fixtures.h"

namespace engine {

std::filesystem::path FixturesFolder() { return TEST_FIXTURES; }

}  // namespace engine
