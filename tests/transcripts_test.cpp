// Each tests/scripts/NAME.script is replayed headless and must print exactly
// NAME.expected. POMRIN_UPDATE_EXPECTED=1 rewrites the expected files (read
// every change before committing it).
#include <gtest/gtest.h>

#include <cstdlib>

#include "tests/script_harness.h"

namespace pomrin::testing {
namespace {

class Transcript : public ::testing::TestWithParam<std::string> {};

TEST_P(Transcript, MatchesExpected) {
    const std::string name = GetParam();
    const std::string actual = RunHeadless(ReadFile(ScriptPath(name, ".script")));
    const auto expectedPath = ScriptPath(name, ".expected");
    if (std::getenv("POMRIN_UPDATE_EXPECTED")) {
        std::ofstream(expectedPath, std::ios::binary) << actual;
        GTEST_SKIP() << "rewrote " << expectedPath;
    }
    EXPECT_EQ(ReadFile(expectedPath), actual);
}

INSTANTIATE_TEST_SUITE_P(Scripts, Transcript, ::testing::ValuesIn(ScriptNames()),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace pomrin::testing
