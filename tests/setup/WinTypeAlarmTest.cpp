// The alarm levels of a blood type: the ranges of both columns, edited in place, and INIT
// copying the standard type's levels as they stand.

#include "setup/WinTypeAlarm.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "BloodTypeFixture.h"
#include "data/Defaults.h"
#include "data/Globals.h"

namespace {

// Field ids: the TYPE line, the "%" heading, ten percentages, the "#" heading, ten counts.
constexpr uint16_t FL1_PERCENT_FIELD = 3;
// Ids count from 1: the TYPE line is 1, the "%" heading 2, the percentages 3 to 12 and the "#"
// heading 13, so the counts run from 14 to 23.
constexpr uint16_t FL1_COUNT_FIELD = 14;
constexpr uint16_t INIT_FIELD = 25;

class WinTypeAlarmTest : public BloodTypeFixture {
protected:
    WinTypeAlarm* OpenFor(uint32_t type) { return BloodTypeFixture::OpenFor<WinTypeAlarm>(type); }
    TypeAlarmBlock& Live(unsigned type) { return SetupData.TypeProfiles[type].Alarms; }
};

TEST_F(WinTypeAlarmTest, EachLevelIsKeptWithinItsRange) {
    struct Case {
        uint16_t field;
        const char16_t* typed;
        bool accepted;
        const char16_t* refusal;
    } cases[] = {
        {FL1_PERCENT_FIELD, u"0.0", true, nullptr},
        {FL1_PERCENT_FIELD, u"100.0", true, nullptr},
        {FL1_PERCENT_FIELD, u"100.1", false, u"INPUT PARAMETER FL1 IS WRONG.\rIT MUST BE BETWEEN 0.00 AND 100.00."},
        {FL1_COUNT_FIELD, u"10000", true, nullptr},
        {FL1_COUNT_FIELD, u"10001", false, u"INPUT PARAMETER FL1 IS WRONG.\rIT MUST BE BETWEEN 0.00 AND 10000.00."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.typed, c.typed + std::char_traits<char16_t>::length(c.typed)));
        // An accepted case writes into type 7, so each pass starts again from the factory levels.
        InitDefaults();
        const TypeAlarmBlock before = Live(7);
        auto* screen = OpenFor(7);
        Enter(screen, c.field, c.typed);
        boxes_.clear();
        // The answer is queued before the click because the box opens while the click is handled.
        // One box is expected either way: a value out of range is refused before the save question
        // is put.
        Answer(c.accepted ? YES_BUTTON : OK_BUTTON);
        ClickNow(Field(screen, BUTTON_VALID));
        ASSERT_EQ(boxes_.size(), 1u);
        if (c.accepted) {
            EXPECT_FALSE(Shown(WID_ALARMS));
            // This needs typed values that differ from the factory levels of type 7, or the blocks
            // would compare equal.
            EXPECT_NE(0, std::memcmp(&Live(7), &before, sizeof(TypeAlarmBlock)));
        } else {
            EXPECT_EQ(boxes_[0].text, c.refusal);
            EXPECT_EQ(0, std::memcmp(&Live(7), &before, sizeof(TypeAlarmBlock)));
            // A refusal leaves the screen open, so it is removed by hand before the next pass
            // opens another.
            navigation_->DestroyThing(screen);
            Pump();
        }
    }
}

TEST_F(WinTypeAlarmTest, InitCopiesTheStandardLevelsAsTheyStand) {
    // Only type 0 is changed, so type 4 has to take over both values for the compare below to
    // hold.
    Live(0).Percent[9] = 42.0f;
    Live(0).Count[3] = 77;
    auto* screen = OpenFor(4);
    Answer(YES_BUTTON);
    ClickNow(Field(screen, INIT_FIELD));
    EXPECT_EQ(0, std::memcmp(&Live(4), &Live(0), sizeof(TypeAlarmBlock)));
    EXPECT_TRUE(Shown(WID_ALARMS));
}

}  // namespace
