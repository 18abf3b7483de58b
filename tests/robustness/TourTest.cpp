/*
 * Visits each named tour stop as a test of its own and fails on whatever the visit returns.
 */
#include "tools/drive/Tour.h"

#include <gmock/gmock.h>

namespace drive {
namespace {

using WholeTour = testing::TestWithParam<std::string>;

TEST_P(WholeTour, EveryScreenIsCompleteAndItsButtonsCanBeReached) {
    EXPECT_THAT(TourStop::Visit(GetParam(), {}), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Stop, WholeTour, testing::ValuesIn(TourStop::Names()), [](const auto& stop) {
    std::string name = stop.param;
    // GoogleTest takes only letters, digits and underscores here, so a-b becomes a_b.
    std::ranges::replace(name, '-', '_');
    return name;
});

}  // namespace
}  // namespace drive
