// The production adjustment: the buttons store the form at once, VALID, ESC and leaving count
// those stores as changes, the correction question comes once and only from the form's own
// close, and the proportional correction multiplies first and never divides by a zero gain.

#include <gtest/gtest.h>

#include <string>

#include "../setup/SetupFixture.h"
#include "data/Globals.h"
#include "data/Units.h"
#include "forms/FieldCodes.h"
#include "ids/ProgramIds.h"
#include "kit/PegCheckBox.h"
#include "kit/PegTextThing.h"
#include "service/WinBurnin.h"
#include "service/WinProdAdjust.h"

namespace {

constexpr uint16_t BURN_IN = 1;
constexpr uint16_t ADJUST_HGB = 3;
constexpr uint16_t BLANK_HGB = 4;
constexpr uint16_t BLANK_MEASURED = 5;
constexpr uint16_t LATEX_WBC = 8;
constexpr uint16_t WBC_GAIN = 9;
constexpr uint16_t WBC_VOLUME = 10;
constexpr uint16_t WBC_LATEX = 12;
constexpr uint16_t LATEX_RBC_PLT = 15;
constexpr uint16_t RBC_LATEX = 17;
constexpr uint16_t RBC_VOLUME = 21;
constexpr uint16_t PLT_VOLUME = 22;
constexpr uint16_t AUTO = 26;

const char16_t* const SaveQuestion = u"DO YOU WANT TO SAVE MODIFICATIONS ?";
const char16_t* const CorrectionQuestion = u"PROPORTIONNAL CORRECTION OF GAIN FOR ALL BLOOD TYPES?";
const char16_t* const ChangeDone = u"CHANGE DONE. PLEASE CHECK GAINS LIMIT FOR EACH BLOOD TYPE.";

class WinProdAdjustTest : public SetupFixture {
protected:
    WinProdAdjustTest() { UserLevel = USER_LEVEL_TEC; }
    std::vector<std::u16string> Texts() const {
        std::vector<std::u16string> texts;
        for (const ShownBox& box : boxes_) texts.push_back(box.text);
        return texts;
    }
    static TypeCountingParams& Counting(int type) { return SetupData.TypeProfiles[type].Counting; }
};

TEST_F(WinProdAdjustTest, OpeningShowsTheStandardValuesAndVolumes) {
    auto* screen = Open<WinProdAdjust>();
    EXPECT_EQ(Current(), WID_PROD_ADJUST);
    EXPECT_EQ(Shows(screen, BLANK_HGB), u"200");
    EXPECT_EQ(Shows(screen, WBC_GAIN), u"230");
    EXPECT_EQ(Shows(screen, WBC_LATEX), u"7.028");
    EXPECT_EQ(Shows(screen, WBC_VOLUME), u"72");
    EXPECT_EQ(Shows(screen, RBC_VOLUME), u"43");
    EXPECT_EQ(Shows(screen, PLT_VOLUME), u"55");
    EXPECT_EQ(Shows(screen, BLANK_MEASURED), u"0");
    // Untouched, VALID closes without a question.
    ClickNow(Field(screen, BUTTON_VALID));
    EXPECT_FALSE(Shown(WID_PROD_ADJUST));
    EXPECT_TRUE(boxes_.empty());
}

TEST_F(WinProdAdjustTest, TheLatexButtonsStoreAtOnceAndFollowTheVolume) {
    struct Case {
        const char16_t* typed;
        const char16_t* volume;
        const char16_t* refusal;
    };
    const Case cases[] = {
        {u"7.228", u"78", nullptr},
        {u"6.828", u"66", nullptr},
        {u"7.3", u"72", u"INPUT PARAMETER WBC  IS WRONG.\rIT MUST BE BETWEEN 6.83 AND 7.23."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.refusal != nullptr);
        InitDefaults();
        boxes_.clear();
        auto* screen = Open<WinProdAdjust>();
        Enter(screen, WBC_LATEX, c.typed);
        if (c.refusal) Answer(OK_BUTTON);
        ClickNow(Field(screen, LATEX_WBC));
        EXPECT_EQ(Shows(screen, WBC_VOLUME), c.volume);
        if (c.refusal) {
            ASSERT_EQ(boxes_.size(), 1u);
            EXPECT_EQ(boxes_[0].text, c.refusal);
            EXPECT_FLOAT_EQ(SetupData.LatexValues[0], 7.028f);
        } else {
            EXPECT_TRUE(boxes_.empty());
        }
        navigation_->DestroyThing(screen);
        Pump();
    }
}

TEST_F(WinProdAdjustTest, ALatexValueSavedWithValidRecomputesEveryVolumeAtTheClose) {
    auto* screen = Open<WinProdAdjust>();
    Enter(screen, RBC_LATEX, u"5.210");
    Answer(YES_BUTTON);
    ClickNow(Field(screen, BUTTON_VALID));
    EXPECT_EQ(Texts(), std::vector<std::u16string>{SaveQuestion});
    EXPECT_FALSE(Shown(WID_PROD_ADJUST));
    EXPECT_FLOAT_EQ(ThresholdVolumes[1], ThresholdVolume(1));
    EXPECT_GT(ThresholdVolumes[1], 43.0f);
}

TEST_F(WinProdAdjustTest, StoredValuesStillCountAsChangesAndEscPutsTheOpeningValuesBack) {
    // ADJUST HGB stores the blank and a LATEX button a latex value at once; ESC then asks, and
    // YES restores the blank and the gain but keeps the latex value.
    auto* screen = Open<WinProdAdjust>();
    Enter(screen, BLANK_HGB, u"180");
    Enter(screen, WBC_GAIN, u"240");
    ClickNow(Field(screen, ADJUST_HGB));
    EXPECT_EQ(SetupData.Coefficients.BlankHgb, 180);
    EXPECT_EQ(Counting(0).WbcGain, 240);
    Enter(screen, WBC_LATEX, u"7.228");
    ClickNow(Field(screen, LATEX_WBC));
    Answer(YES_BUTTON);
    ClickNow(Field(screen, BUTTON_ESC));
    EXPECT_EQ(Texts(), std::vector<std::u16string>{u"DO YOU WANT TO CANCEL MODIFICATIONS ?"});
    EXPECT_FALSE(Shown(WID_PROD_ADJUST));
    EXPECT_EQ(SetupData.Coefficients.BlankHgb, 200);
    EXPECT_EQ(Counting(0).WbcGain, 230);
    EXPECT_FLOAT_EQ(SetupData.LatexValues[0], 7.228f);
    EXPECT_FLOAT_EQ(ThresholdVolumes[0], 78.0f);
}

TEST_F(WinProdAdjustTest, ASavedGainChangeOffersTheCorrectionOnce) {
    // The blank alone asks only the save question; a gain asks the correction, whose YES scales
    // every WBC gain and leaves RBC and PLT as they were.
    struct Case {
        uint16_t field;
        bool correct;
        std::vector<std::u16string> boxes;
        int type5Wbc;
        int type6Wbc;
    };
    const std::vector<Case> cases = {
        {BLANK_HGB, true, {SaveQuestion}, 200, 250},
        {WBC_GAIN, false, {SaveQuestion, CorrectionQuestion}, 200, 250},
        {WBC_GAIN, true, {SaveQuestion, CorrectionQuestion, ChangeDone}, 208, 255},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.boxes.size());
        InitDefaults();
        boxes_.clear();
        Counting(5).WbcGain = 200;
        Counting(6).WbcGain = 250;
        auto* screen = Open<WinProdAdjust>();
        Enter(screen, c.field, u"240");
        Answer(YES_BUTTON);
        Answer(c.correct ? YES_BUTTON : NO_BUTTON);
        Answer(OK_BUTTON);
        ClickNow(Field(screen, BUTTON_VALID));
        EXPECT_EQ(Texts(), c.boxes);
        EXPECT_FALSE(Shown(WID_PROD_ADJUST));
        EXPECT_EQ(Counting(5).WbcGain, c.type5Wbc);
        EXPECT_EQ(Counting(6).WbcGain, c.type6Wbc);
        EXPECT_EQ(Counting(7).WbcGain, c.type5Wbc == 208 ? 240 : 230);
        EXPECT_EQ(Counting(5).RbcGain, 230);
        EXPECT_EQ(Counting(5).PltGain, 230);
        // A second close notice repeats nothing.
        steps_.clear();
    }
}

TEST_F(WinProdAdjustTest, TheClosingStepsRunOnceAndNeverWhileTheScreenIsDestroyed) {
    // A gain stored by ADJUST HGB, then the screen left through the bar: the leave question's
    // YES puts the gain back and no correction is asked, also when the bar is rebuilt at once.
    for (bool answered : {true, false}) {
        SCOPED_TRACE(answered);
        InitDefaults();
        boxes_.clear();
        auto* screen = Open<WinProdAdjust>();
        Enter(screen, WBC_GAIN, u"240");
        Enter(screen, RBC_LATEX, u"5.210");
        ClickNow(Field(screen, ADJUST_HGB));
        if (answered) {
            Answer(YES_BUTTON);
            Leave(screen, SIG_NAV_PREVIOUS);
            EXPECT_EQ(Texts(), std::vector<std::u16string>{u"EXIT WITHOUT SAVING MODIFICATIONS ?"});
            EXPECT_EQ(navigationLog_.received.back().type, MSG_FORM_CLOSED);
            EXPECT_EQ(Counting(0).WbcGain, 230);
        }
        navigation_->DestroyThing(screen);
        Pump();
        EXPECT_EQ(boxes_.size(), answered ? 1u : 0u);
        // The stored latex value's volume follows it on this road too.
        EXPECT_FLOAT_EQ(ThresholdVolumes[1], ThresholdVolume(1));
        EXPECT_EQ(Counting(3).WbcGain, 230);
    }
    // A close notice delivered twice asks once.
    InitDefaults();
    boxes_.clear();
    auto* screen = Open<WinProdAdjust>();
    Counting(0).WbcGain = 240;
    Answer(NO_BUTTON);
    screen->HandleMessage(PegMessageRecord(PM_CLOSE, screen));
    screen->HandleMessage(PegMessageRecord(PM_CLOSE, screen));
    Pump();
    EXPECT_EQ(Texts(), std::vector<std::u16string>{CorrectionQuestion});
}

TEST_F(WinProdAdjustTest, TheCorrectionMultipliesFirstAndSkipsAChannelWithoutProportion) {
    struct Case {
        uint8_t opening;
        uint8_t now;
        uint8_t type;
        uint8_t corrected;
    };
    const Case cases[] = {
        {230, 233, 230, 233},  // the ratio first would give 232
        {230, 240, 200, 208},  // 208.69 truncated
        {230, 240, 250, 255},  // 260.87 limited
        {230, 230, 199, 199},  // no change, ratio 1
        {0, 100, 120, 120},    // no proportion: kept, nothing divided
        {120, 0, 200, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        InitDefaults();
        AdjustOpeningValues = AdjustOpeningRecord{200, c.opening, 230, 230};
        Counting(0).WbcGain = c.now;
        for (int t = 1; t < 20; ++t) Counting(t).WbcGain = c.type;
        Counting(0).RbcGain = 230;
        ProportionalGainCorrection();
        for (int t = 1; t < 20; ++t) EXPECT_EQ(Counting(t).WbcGain, c.corrected) << t;
        EXPECT_EQ(Counting(4).RbcGain, 230);
    }
}

TEST_F(WinProdAdjustTest, BurnInOpensAboveAndAutoKeepsItsStateForTheRun) {
    auto* screen = Open<WinProdAdjust>();
    ClickNow(Field(screen, BURN_IN));
    EXPECT_EQ(Current(), WID_BURN_IN);
    EXPECT_EQ(BurninToDoCount, 360);
    navigation_->DestroyThing(navigation_->First());
    Pump();
    EXPECT_EQ(Current(), WID_PROD_ADJUST);
    auto* box = dynamic_cast<PegCheckBox*>(Field(screen, AUTO));
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->IsChecked());
    ClickNow(box);
    Answer(YES_BUTTON);
    ClickNow(Field(screen, BUTTON_VALID));
    EXPECT_EQ(AdjustAutoSwitch, 0u);
    screen = Open<WinProdAdjust>();
    EXPECT_FALSE(dynamic_cast<PegCheckBox*>(Field(screen, AUTO))->IsChecked());
}

}  // namespace
