// The screen units of the counting parameters: exact hundredths both ways, and no wrap for a
// TRHES PLT H below its base.

#include <gtest/gtest.h>

#include "data/CountingScale.h"

namespace {

TEST(CountingScale, StoredValuesReadInScreenUnits) {
    struct Case {
        std::uint16_t stored;
        CountingScale scale;
        std::uint16_t screen;
    };
    const Case cases[] = {
        // The defaults of a blood type.
        {40, CountingScale::Threshold, 200},
        {59, CountingScale::Threshold, 296},
        {61, CountingScale::Threshold, 306},
        {236, CountingScale::PltHigh, 4000},
        {14, CountingScale::FirstWidth, 13},
        {11, CountingScale::FirstWidth, 10},
        {10, CountingScale::FirstWidth, 9},
        {120, CountingScale::Unchanged, 120},
        // An exact product that floating point misses.
        {50, CountingScale::Threshold, 251},
        {0, CountingScale::PltHigh, 2816},
        {255, CountingScale::Threshold, 1280},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CountingScreenValue(c.stored, c.scale), c.screen)
            << c.stored << " scale " << static_cast<int>(c.scale);
}

TEST(CountingScale, ScreenValuesStoreTruncated) {
    struct Case {
        std::uint16_t screen;
        CountingScale scale;
        std::uint16_t stored;
        std::uint16_t shownAgain;
    };
    const Case cases[] = {
        {250, CountingScale::Threshold, 49, 245},
        {1275, CountingScale::Threshold, 253, 1270},
        {3000, CountingScale::PltHigh, 36, 2996},
        {4091, CountingScale::PltHigh, 253, 4086},
        {2816, CountingScale::PltHigh, 0, 2816},
        // Below the base there is no stored form: 0, never a wrapped byte.
        {2000, CountingScale::PltHigh, 0, 2816},
        {0, CountingScale::PltHigh, 0, 2816},
        {20, CountingScale::FirstWidth, 20, 19},
        {255, CountingScale::FirstWidth, 262, 254},
        {340, CountingScale::Unchanged, 340, 340},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen);
        EXPECT_EQ(CountingStoredValue(c.screen, c.scale), c.stored);
        EXPECT_EQ(CountingScreenValue(c.stored, c.scale), c.shownAgain);
    }
}

}  // namespace
