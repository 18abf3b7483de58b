/*
 * Replays the stored corpus of each fuzz target as an ordinary test, with one test per name in
 * FuzzTargets and a corpus folder of the same name.
 */
#include <gtest/gtest.h>

#include "engine/base/SafeFile.h"
#include "tests/fuzz/Targets.h"

namespace {

std::vector<std::string> TargetNames() {
    std::vector<std::string> names;
    for (const auto& [name, make] : FuzzTargets()) names.push_back(name);
    return names;
}

using Corpus = testing::TestWithParam<std::string>;

TEST_P(Corpus, ReplaysWholeAndCutShort) {
    const FuzzTarget target = FuzzTargets().at(GetParam())();
    int inputs = 0;
    for (const auto& file : std::filesystem::directory_iterator(std::filesystem::path(GAVO_CORPUS) / GetParam())) {
        const std::string bytes = *engine::readWholeFile(file.path());
        // A file of 9 bytes is played at 9, 8 and 4 bytes.
        for (const size_t length : {bytes.size(), bytes.size() - 1, bytes.size() / 2}) target(bytes.substr(0, length));
        ++inputs;
    }
    // Without this, an empty folder would pass with nothing played.
    EXPECT_GT(inputs, 0);
}

INSTANTIATE_TEST_SUITE_P(Fuzz, Corpus, testing::ValuesIn(TargetNames()), [](const auto& name) { return name.param; });

}  // namespace
