// Every fuzz target over its starting corpus (what the project's writers produce) and over the
// inputs kept in tests/fuzz/corpus/<target>/, which fuzzing found or which show a mended fault:
// an ordinary test, so that a found input stays a regression test without clang.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tests/fuzz/FuzzTargets.h"

namespace {

std::vector<std::string> TargetNames() {
    std::vector<std::string> names;
    for (const FuzzTarget& target : FuzzTargets()) names.push_back(target.name);
    return names;
}

class FuzzCorpus : public ::testing::TestWithParam<std::string> {};

TEST_P(FuzzCorpus, SeedsAndKeptInputsPassTheChecks) {
    PrepareFuzzing();
    const FuzzTarget* target = FindFuzzTarget(GetParam());
    ASSERT_NE(target, nullptr);
    const std::vector<std::string> seeds = target->seeds();
    EXPECT_FALSE(seeds.empty()) << "a target starts from what the writers produce";
    for (const std::string& seed : seeds) target->run(reinterpret_cast<const std::uint8_t*>(seed.data()), seed.size());
    const std::filesystem::path kept = std::filesystem::path(KORVEX_SOURCE_DIR) / "tests/fuzz/corpus" / GetParam();
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(kept, error)) {
        std::ifstream file(entry.path(), std::ios::binary);
        const std::string input((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        SCOPED_TRACE(entry.path().string());
        target->run(reinterpret_cast<const std::uint8_t*>(input.data()), input.size());
    }
}

INSTANTIATE_TEST_SUITE_P(Readers, FuzzCorpus, ::testing::ValuesIn(TargetNames()),
                         [](const ::testing::TestParamInfo<std::string>& name) { return name.param; });

}  // namespace
