// The thresholds of a blood type and the WBC threshold test: the seven rules, what VALID stores,
// the test's trial on the measurement record and what it leaves behind when it closes.

#include "setup/WinTypeThresh.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "BloodTypeFixture.h"
#include "data/AnalysisResults.h"
#include "data/Defaults.h"
#include "data/Globals.h"
#include "setup/WinTypeWbcThresh.h"

namespace {

// Field ids (row positions plus 1) of the thresholds screen and of the test.
constexpr uint16_t M1_FIELD = 3;
constexpr uint16_t CL1_2_FIELD = 5;
constexpr uint16_t GRAPHIC_FIELD = 11;
// M1 has a different id on each screen: 3 on the thresholds screen, 2 on the test.
constexpr uint16_t TEST_M1_FIELD = 2;
constexpr uint16_t TEST_BUTTON_FIELD = 36;

// Covers two screens over the same thresholds: the thresholds screen edits the stored type, and
// the test, opened from it by the graphic button, tries values in LastMeasurement first. Live()
// reads what is stored, so comparing it with the record tells a trial from a save.
class WinTypeThreshTest : public BloodTypeFixture {
protected:
    TypeThresholds& Live(unsigned type) { return SetupData.TypeProfiles[type].Thresholds; }
    // Searches from the manager and returns null once the test has closed, so it also serves to
    // check whether the test is still open.
    WinTypeWbcThresh* Test() { return dynamic_cast<WinTypeWbcThresh*>(manager_->FindWindowById(WID_WBC_THRES)); }
};

TEST_F(WinTypeThreshTest, TheRulesNameTheirThresholdInOrder) {
    struct Case {
        const char* what;
        void (*spoil)(TypeThresholds&);
        int named;  // the channel named, -1 for none
    } cases[] = {
        {"factory values", [](TypeThresholds&) {}, -1},
        {"M1 equal to M2", [](TypeThresholds& t) { t.Channel[THRESHOLD_M1] = t.Channel[THRESHOLD_M2]; }, -1},
        {"M1 above M2", [](TypeThresholds& t) { t.Channel[THRESHOLD_M1] = t.Channel[THRESHOLD_M2] + 1; }, THRESHOLD_M1},
        {"CL1 + CL1-2 127",
         [](TypeThresholds& t) {
             // 100 + 27 = 127 is the highest sum that passes; the next case makes it 128 and is
             // refused under the name of CL1.
             t.Channel[THRESHOLD_CL1] = 100;
             t.Channel[THRESHOLD_CL1_2] = 27;
         },
         -1},
        {"CL1 + CL1-2 128",
         [](TypeThresholds& t) {
             t.Channel[THRESHOLD_CL1] = 100;
             t.Channel[THRESHOLD_CL1_2] = 28;
         },
         THRESHOLD_CL1},
        // A sum past 255 in eight bits would wrap below 128.
        {"CL2 + CL2-3 past 255",
         [](TypeThresholds& t) {
             // 127 + 129 = 256, which would be 0 in eight bits and pass, so the sum has to be
             // formed in a wider type.
             t.Channel[THRESHOLD_CL2] = 127;
             t.Channel[THRESHOLD_CL2_3] = 129;
         },
         THRESHOLD_CL2},
        {"CL2 below CL2-2",
         [](TypeThresholds& t) {
             t.Channel[THRESHOLD_CL2] = 10;
             t.Channel[THRESHOLD_CL2_2] = 11;
         },
         THRESHOLD_CL2},
        {"CP2 equal to P", [](TypeThresholds& t) { t.Channel[THRESHOLD_CP2] = t.Channel[THRESHOLD_P]; }, -1},
        {"CP2 above P", [](TypeThresholds& t) { t.Channel[THRESHOLD_CP2] = t.Channel[THRESHOLD_P] + 1; },
         THRESHOLD_CP2},
        {"CP3 + CP3-2 128",
         [](TypeThresholds& t) {
             // 120 + 8 = 128, the same bound as for the CL sums.
             t.Channel[THRESHOLD_CP3] = 120;
             t.Channel[THRESHOLD_CP3_2] = 8;
         },
         THRESHOLD_CP3},
        {"M1 and CR1 at once: M1",
         [](TypeThresholds& t) {
             // Two rules are broken and M1 is named, so its rule comes before that of CR1 and the
             // check stops at the first failure.
             t.Channel[THRESHOLD_M1] = t.Channel[THRESHOLD_M2] + 1;
             t.Channel[THRESHOLD_CR1] = t.Channel[THRESHOLD_CR2] + 1;
         },
         THRESHOLD_M1},
        {"CR1 above CR2", [](TypeThresholds& t) { t.Channel[THRESHOLD_CR1] = t.Channel[THRESHOLD_CR2] + 1; },
         THRESHOLD_CR1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TypeThresholds t = Live(0);
        c.spoil(t);
        const uint8_t* named = CheckTypeThresholds(t);
        // The check returns a pointer into t.Channel, so the difference is the channel index.
        // Null, when every rule holds, becomes -1.
        EXPECT_EQ(named ? named - t.Channel : -1, c.named);
    }
    EXPECT_EQ(ThresholdLabel(THRESHOLD_CR1), 851);
    // A spare channel has no label.
    EXPECT_EQ(ThresholdLabel(THRESHOLD_SPARE1), NO_TEXT);
}

TEST_F(WinTypeThreshTest, ValidStoresTheThresholdsOnlyWhenEveryRuleHolds) {
    auto* screen = OpenFor<WinTypeThresh>(3);
    EXPECT_EQ(Text(Field(screen, M1_FIELD)), u"025");
    // 38 breaks the M1 rule, while the 30 typed later passes it.
    Enter(screen, M1_FIELD, u"038");
    Answer(YES_BUTTON);
    Answer(OK_BUTTON);
    ClickNow(Field(screen, BUTTON_VALID));
    ASSERT_EQ(boxes_.size(), 2u);
    EXPECT_EQ(boxes_[1].text, u"PARAMETER M1 IS NOT COHERENT");
    EXPECT_EQ(Live(3).Channel[THRESHOLD_M1], 25);
    EXPECT_TRUE(Shown(WID_THRESHOLDS));
    Enter(screen, M1_FIELD, u"030");
    // A second field is changed so that VALID has to store more than the one that was refused.
    Enter(screen, CL1_2_FIELD, u"007");
    Answer(YES_BUTTON);
    ClickNow(Field(screen, BUTTON_VALID));
    EXPECT_FALSE(Shown(WID_THRESHOLDS));
    EXPECT_EQ(Live(3).Channel[THRESHOLD_M1], 30);
    EXPECT_EQ(Live(3).Channel[THRESHOLD_CL1_2], 7);
}

TEST_F(WinTypeThreshTest, TheWbcTestTriesOnTheMeasurementAndLeavesItAndTheLastAnalysisAsTheyWere) {
    // Clears the whole record, padding included, because it is compared byte by byte at the end.
    std::memset(&LastMeasurement, 0, sizeof(LastMeasurement));
    // The count would show as "01234", the text that must be absent below while service mode is
    // off.
    LastMeasurement.Counts[0] = 1234;
    LastMeasurement.Result.Values[PARAM_WBC].Value = 7.5f;
    // Both copies are taken before the test opens, since opening it already puts the type's
    // profile into the record.
    const MeasurementRecord measurement = LastMeasurement;
    std::copy_n(u"DURAND", 7, CurrentResult.Identity.Id);
    const SampleResult analysis = CurrentResult;
    auto* thresholds = OpenFor<WinTypeThresh>(0);
    ClickNow(Field(thresholds, GRAPHIC_FIELD));
    WinTypeWbcThresh* test = Test();
    ASSERT_NE(test, nullptr);
    EXPECT_EQ(test->Rect(), PegRectangle(0, 0, 239, 319));
    EXPECT_NE(test->Status() & PSF_ALWAYS_ON_TOP, 0);
    // The shown copy comes from the measurement; the type's profile is on trial in the record.
    EXPECT_FLOAT_EQ(WbcTestResult.Values[PARAM_WBC].Value, 7.5f);
    EXPECT_EQ(LastMeasurement.TypeIndex, 0);
    // Without service mode there are no counts.
    EXPECT_FALSE(Shows(test, u"01234"));
    // TEST asks nothing and keeps the trial in the record only.
    Enter(test, TEST_M1_FIELD, u"030");
    ClickNow(Field(test, TEST_BUTTON_FIELD));
    EXPECT_TRUE(boxes_.empty());
    EXPECT_EQ(LastMeasurement.Profile.Thresholds.Channel[THRESHOLD_M1], 30);
    EXPECT_EQ(Live(0).Channel[THRESHOLD_M1], 25);
    // VALID asks, writes the type and stays open.
    Answer(YES_BUTTON);
    ClickNow(Field(test, BUTTON_VALID));
    ASSERT_EQ(boxes_.size(), 1u);
    EXPECT_EQ(boxes_[0].text, u"DO YOU WANT TO SAVE MODIFICATIONS ?");
    EXPECT_EQ(Live(0).Channel[THRESHOLD_M1], 30);
    ASSERT_EQ(Test(), test);
    // ESC closes without a question; the screen below shows the stored value.
    boxes_.clear();
    ClickNow(Field(test, BUTTON_ESC));
    EXPECT_TRUE(boxes_.empty());
    // Checked by a new search, as the old pointer must not be used after ESC has closed the
    // window.
    EXPECT_EQ(Test(), nullptr);
    EXPECT_EQ(Text(Field(thresholds, M1_FIELD)), u"030");
    // The trial value 30 is gone from the record, though the type keeps it: closing puts back the
    // measurement, not the saved thresholds.
    EXPECT_EQ(0, std::memcmp(&LastMeasurement, &measurement, sizeof(MeasurementRecord)));
    EXPECT_EQ(0, std::memcmp(&CurrentResult, &analysis, sizeof(SampleResult)));
}

TEST_F(WinTypeThreshTest, TheWbcTestNamesAnRbcOrPltThresholdThatBreaksARule) {
    // Broken before the test opens. The 030 typed for M1 is valid, so the refusal shows that TEST
    // checks the whole set and not just the value entered.
    Live(0).Channel[THRESHOLD_CP2] = Live(0).Channel[THRESHOLD_P] + 1;
    auto* thresholds = OpenFor<WinTypeThresh>(0);
    ClickNow(Field(thresholds, GRAPHIC_FIELD));
    WinTypeWbcThresh* test = Test();
    ASSERT_NE(test, nullptr);
    Enter(test, TEST_M1_FIELD, u"030");
    // Only OK is queued, because TEST puts no save question before the refusal.
    Answer(OK_BUTTON);
    ClickNow(Field(test, TEST_BUTTON_FIELD));
    ASSERT_EQ(boxes_.size(), 1u);
    EXPECT_EQ(boxes_[0].title, u"INPUT ERROR");
    EXPECT_EQ(boxes_[0].text, u"PARAMETER CP2 IS NOT COHERENT");
    // A refused TEST leaves the trial as it was, with M1 still 25.
    EXPECT_EQ(LastMeasurement.Profile.Thresholds.Channel[THRESHOLD_M1], 25);
}

TEST_F(WinTypeThreshTest, InitOnTheWbcTestRewritesAllSeventeenThresholdsAtOnce) {
    // Set before the test opens, as the counts group is looked for right after opening.
    ServiceModeFlag = 1;
    // Both values differ from the factory ones, 25 and 32, so the checks below can tell that INIT
    // has rewritten them.
    Live(0).Channel[THRESHOLD_M1] = 20;
    Live(0).Channel[THRESHOLD_CR1] = 40;
    auto* thresholds = OpenFor<WinTypeThresh>(0);
    ClickNow(Field(thresholds, GRAPHIC_FIELD));
    WinTypeWbcThresh* test = Test();
    ASSERT_NE(test, nullptr);
    // The counts group is there in service mode.
    EXPECT_TRUE(Shows(test, u"00000"));
    const uint16_t init = static_cast<uint16_t>(TEST_BUTTON_FIELD + 1);
    EXPECT_EQ(Text(Field(test, init)), u"INIT. DEFAULT");
    Answer(YES_BUTTON);
    ClickNow(Field(test, init));
    EXPECT_EQ(Live(0).Channel[THRESHOLD_M1], 25);
    EXPECT_EQ(Live(0).Channel[THRESHOLD_CR1], 32);
    // INIT has to renew the stored type, the trial in the record and the entry shown; otherwise
    // the next TEST or VALID would work from old values.
    EXPECT_EQ(LastMeasurement.Profile.Thresholds.Channel[THRESHOLD_CR1], 32);
    EXPECT_EQ(Text(Field(test, TEST_M1_FIELD)), u"025");
}

}  // namespace
