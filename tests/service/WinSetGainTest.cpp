// The counting parameters: the values of a blood type in screen units, written back only where
// edited; the service fields editable only in the service mode of the screen's build; the TYPE
// list saving what was typed into the type shown before.

#include <gtest/gtest.h>

#include <string>

#include "../setup/SetupFixture.h"
#include "data/Globals.h"
#include "ids/ProgramIds.h"
#include "kit/PegComboBox.h"
#include "kit/PegConstants.h"
#include "forms/FieldCodes.h"
#include "kit/PegSignal.h"
#include "kit/PegTextThing.h"
#include "service/WinSetGain.h"

namespace {

// Field numbers beyond those the screen names.
constexpr uint16_t RBC_GAIN = 4;
constexpr uint16_t THRES_WBC = 9;
constexpr uint16_t WIDTH_WBC_FIRST = 10;
constexpr uint16_t WIDTH_WBC_SECOND = 11;
constexpr uint16_t THRES_PLT_H = 16;
constexpr uint16_t PLT_OFFSET = 19;
constexpr uint16_t LYSE = 20;

class WinSetGainTest : public SetupFixture {
protected:
    WinSetGain* OpenIn(bool serviceMode) {
        UserLevel = USER_LEVEL_TEC;
        ServiceModeFlag = serviceMode ? 1 : 0;
        return Open<WinSetGain>();
    }
    void ValidAndSave(WinSetGain* screen) {
        Answer(YES_BUTTON);
        ClickNow(Field(screen, BUTTON_VALID));
    }
    // The operator picks a type in the TYPE list.
    void ChooseType(WinSetGain* screen, int type) {
        auto* combo = dynamic_cast<PegComboBox*>(Field(screen, SET_GAIN_TYPE_FIELD));
        ASSERT_NE(combo, nullptr);
        combo->SelectIndex(type);
        PegSendSignal(combo, PS_COMBO_SELECT, combo->ItemAt(type)->Id());
        Pump();
    }
    static TypeCountingParams& Counting(int type) { return SetupData.TypeProfiles[type].Counting; }
};

TEST_F(WinSetGainTest, TheDefaultsShowInScreenUnits) {
    auto* screen = OpenIn(false);
    EXPECT_EQ(Current(), WID_SET_GAIN);
    struct Row {
        uint16_t id;
        const char16_t* shown;
    };
    const Row rows[] = {
        {SET_GAIN_BLANK_FIELD, u"200"},
        {SET_GAIN_WBC_GAIN_FIELD, u"230"},
        {RBC_GAIN, u"230"},
        {5, u"230"},
        {THRES_WBC, u"200"},
        {WIDTH_WBC_FIRST, u"13"},
        {WIDTH_WBC_SECOND, u"120"},
        {12, u"296"},
        {13, u"10"},
        {14, u"35"},
        {15, u"306"},
        {THRES_PLT_H, u"4000"},
        {17, u"9"},
        {18, u"35"},
        {PLT_OFFSET, u"0"},
        {LYSE, u"340"},
    };
    for (const Row& row : rows) EXPECT_EQ(Shows(screen, row.id), row.shown) << row.id;
}

TEST_F(WinSetGainTest, ServiceFieldsTakeTheFocusOnlyInServiceModeAtTheBuild) {
    // The first technician code shows the values only; the second makes them editable. The
    // shared table is the same after both screens.
    const uint16_t styleBefore = SetGainTable[THRES_WBC - 1].valueStyle;
    for (bool serviceMode : {false, true}) {
        SCOPED_TRACE(serviceMode);
        auto* screen = OpenIn(serviceMode);
        EXPECT_EQ(screen->ServiceFieldsEditable(), serviceMode);
        for (uint16_t id = SET_GAIN_FIRST_SERVICE_FIELD; id <= SET_GAIN_LAST_SERVICE_FIELD; ++id)
            EXPECT_EQ((Field(screen, id)->Status() & PSF_ACCEPTS_FOCUS) != 0, serviceMode) << id;
        for (uint16_t id : {SET_GAIN_BLANK_FIELD, SET_GAIN_WBC_GAIN_FIELD, RBC_GAIN})
            EXPECT_NE(Field(screen, id)->Status() & PSF_ACCEPTS_FOCUS, 0u) << id;
        // A touch on a locked entry does not take it.
        ClickNow(Field(screen, THRES_WBC));
        EXPECT_EQ(Field(screen, THRES_WBC)->HasFocus(), serviceMode);
        // The flag changing afterwards does not change a screen already built.
        ServiceModeFlag = serviceMode ? 0 : 1;
        EXPECT_EQ(screen->ServiceFieldsEditable(), serviceMode);
        navigation_->DestroyThing(screen);
        Pump();
        EXPECT_EQ(SetGainTable[THRES_WBC - 1].valueStyle, styleBefore);
    }
}

TEST_F(WinSetGainTest, EditedValuesStoreThroughTheConversionAndOthersStayAsStored) {
    struct Case {
        uint16_t id;
        const char16_t* typed;
        int stored;
        const char16_t* shownAgain;
    };
    const Case cases[] = {
        {THRES_WBC, u"250", 49, u"245"},
        {THRES_PLT_H, u"3000", 36, u"2996"},
        // Below its base TRHES PLT H stores 0 and never wraps to another byte.
        {THRES_PLT_H, u"2000", 0, u"2816"},
        {WIDTH_WBC_FIRST, u"20", 20, u"19"},
        {WIDTH_WBC_SECOND, u"121", 121, u"121"},
    };
    auto stored = [](uint16_t id) -> int {
        const TypeCountingParams& p = Counting(0);
        if (id == THRES_WBC) return p.ThresWbc;
        if (id == THRES_PLT_H) return p.ThresPltH;
        if (id == WIDTH_WBC_FIRST) return p.WidthWbc[0];
        return p.WidthWbc[1];
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        InitDefaults();
        auto* screen = OpenIn(true);
        Enter(screen, c.id, c.typed);
        ValidAndSave(screen);
        EXPECT_FALSE(Shown(WID_SET_GAIN));
        EXPECT_EQ(stored(c.id), c.stored);
        // What was not edited keeps its stored value, although 59 reads 296 and 296 stores 58.
        EXPECT_EQ(Counting(0).ThresRbc, 59);
        EXPECT_EQ(Counting(0).Lyse, 340);
        screen = OpenIn(true);
        EXPECT_EQ(Shows(screen, c.id), c.shownAgain);
        navigation_->DestroyThing(screen);
        Pump();
    }
}

TEST_F(WinSetGainTest, OutOfRangeEntriesAreRefusedWithTheirLimits) {
    struct Case {
        uint16_t id;
        const char16_t* typed;
        const char16_t* message;
    };
    const Case cases[] = {
        {LYSE, u"249", u"INPUT PARAMETER LYSE (\u00b5l) IS WRONG.\rIT MUST BE BETWEEN 250.00 AND 500.00."},
        {PLT_OFFSET, u"501", u"INPUT PARAMETER PLT OFFSET IS WRONG.\rIT MUST BE BETWEEN 0.00 AND 500.00."},
        {THRES_PLT_H, u"4092", u"INPUT PARAMETER TRHES PLT H IS WRONG.\rIT MUST BE BETWEEN 0.00 AND 4091.00."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        boxes_.clear();
        auto* screen = OpenIn(true);
        Enter(screen, c.id, c.typed);
        Answer(OK_BUTTON);
        ClickNow(Field(screen, BUTTON_VALID));
        ASSERT_EQ(boxes_.size(), 1u);
        EXPECT_EQ(boxes_[0].text, c.message);
        EXPECT_TRUE(Shown(WID_SET_GAIN));
        EXPECT_EQ(Counting(0).Lyse, 340);
        EXPECT_EQ(SetupData.Coefficients.PltOffset, 0);
        navigation_->DestroyThing(screen);
        Pump();
    }
}

TEST_F(WinSetGainTest, ChangingTheTypeAsksAndSavesIntoTheTypeShownBefore) {
    // The type-3 values differ from type 0's, so a load is seen.
    Counting(3).WbcGain = 210;
    Counting(3).RbcGain = 220;
    for (bool save : {false, true}) {
        SCOPED_TRACE(save);
        Counting(0).WbcGain = 230;
        auto* screen = OpenIn(true);
        Enter(screen, SET_GAIN_WBC_GAIN_FIELD, u"240");
        Answer(save ? YES_BUTTON : NO_BUTTON);
        ChooseType(screen, 3);
        ASSERT_EQ(boxes_.size(), 1u);
        EXPECT_EQ(boxes_[0].text, u"DO YOU WANT TO SAVE MODIFICATIONS ?");
        boxes_.clear();
        EXPECT_EQ(GainEntry.Type, 3);
        EXPECT_EQ(Shows(screen, SET_GAIN_WBC_GAIN_FIELD), u"210");
        EXPECT_EQ(Shows(screen, RBC_GAIN), u"220");
        EXPECT_EQ(Counting(0).WbcGain, save ? 240 : 230);
        EXPECT_EQ(Counting(3).WbcGain, 210);
        // Leaving through the bar afterwards writes nothing more and shows no box.
        navigation_->DestroyThing(screen);
        Pump();
        EXPECT_TRUE(boxes_.empty());
        EXPECT_EQ(Counting(3).WbcGain, 210);
        EXPECT_EQ(Counting(0).WbcGain, save ? 240 : 230);
    }
}

TEST_F(WinSetGainTest, AnInvalidEntryKeepsTheTypeShown) {
    auto* screen = OpenIn(true);
    Enter(screen, LYSE, u"600");
    Answer(OK_BUTTON);
    ChooseType(screen, 2);
    ASSERT_EQ(boxes_.size(), 1u);
    EXPECT_EQ(GainEntry.Type, 0);
    EXPECT_EQ(dynamic_cast<PegComboBox*>(Field(screen, SET_GAIN_TYPE_FIELD))->SelectedIndex(), 0);
    // A change notice that is not the TYPE list's, or names no type, is not taken.
    PegMessageRecord foreign(MSG_COMBO_CHANGED, screen, 4);
    foreign.source = Field(screen, LYSE);
    screen->HandleMessage(foreign);
    PegMessageRecord beyond(MSG_COMBO_CHANGED, screen, 20);
    beyond.source = Field(screen, SET_GAIN_TYPE_FIELD);
    screen->HandleMessage(beyond);
    EXPECT_EQ(GainEntry.Type, 0);
}

}  // namespace
