/*
 * Pins the numbers of messages, buttons, windows, keys and user levels, and follows the chain from
 * a window id through WindowNameId to the English text in the catalogue.
 */
#include "ids/ProgramIds.h"
#include "texts/Languages.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The samples are spread from 0x4000 to 0x40a0, so a shift of the ids after some point shows at
// the next sample above it.
TEST(ProgramIdsTest, MessagesStartAtTheUserBase) {
    EXPECT_EQ(MSG_STORE_FORM, 0x4000);
    EXPECT_EQ(MSG_LANGUAGE_CHANGED, 0x4005);
    EXPECT_EQ(MSG_LEAVE, 0x400a);
    EXPECT_EQ(MSG_TOOLS, 0x4019);
    EXPECT_EQ(MSG_PRINT, 0x401f);
    EXPECT_EQ(MSG_SAVE, 0x4024);
    EXPECT_EQ(MSG_DELETE_ALL, 0x4029);
    EXPECT_EQ(MSG_OPERATOR_LOG_OUT, 0x404c);
    EXPECT_EQ(MSG_SERVICE, 0x4056);
    EXPECT_EQ(MSG_BLOOD_TYPE, 0x408a);
    EXPECT_EQ(MSG_LOAD, 0x4099);
    EXPECT_EQ(MSG_PRINTER_DRIVER_LOADED, 0x40a0);
}

// PROMPT_YES must equal BUTTON_VALID. PROMPT_CLOSED is the same 1000 that a modal run returns when
// its window is destroyed by another.
TEST(ProgramIdsTest, AnswersButtonsAndLevels) {
    EXPECT_EQ(PROMPT_YES, BUTTON_VALID);
    EXPECT_EQ(PROMPT_CLOSED, 1000);
    EXPECT_EQ(PROMPT_NO, 1007);
    EXPECT_EQ(BUTTON_KEYBOARD_ABC, 1010);
    EXPECT_EQ(SIG_NAV_TOOLS, ControlSignal(2, ClickedSignal));
    EXPECT_EQ(SIG_NAV_PREVIOUS, ControlSignal(3, ClickedSignal));
    EXPECT_EQ(USER_LEVEL_NUL, 3);
    EXPECT_EQ(KEY_TOUCH_CALIBRATION, 0x296);
    EXPECT_EQ(WID_PRINT_PREVIEW, 270);
}

// The capture names its file after these texts, so each window id must lead to
// the English name the window table gives it.
TEST(ProgramIdsTest, WindowNamesAreCatalogueTexts) {
    struct Case {
        uint16_t window;
        const char16_t* name;
    };
    // Names are not unique: two windows share MOTOR and two share CALIBRATION, so a text cannot be
    // traced back to one window id.
    const Case cases[] = {
        {WID_ANALYSE, u"ANALYSE"},
        {WID_MAIN, u"MAIN"},
        {WID_NAVIG, u"NAVIG"},
        {WID_MOTOR, u"MOTOR"},
        {WID_CALIBRATION, u"CALIBRATION"},
        {WID_PROMPT, u"PROMPT"},
        {WID_MOTOR_2, u"MOTOR"},
        {WID_MAIN_SETUP, u"MAIN_SETUP"},
        {WID_LIMITS, u"LIMITS"},
        {WID_ALARMS, u"ALARMS"},
        {WID_SERIAL_PARAM, u"SERIAL PARAM."},
        {WID_PRINTER, u"PRINTER"},
        {WID_TYPE_CALIBRATION, u"CALIBRATION"},
        {WID_LAB_PARAMETERS, u"LAB. PARAMETERS"},
        {WID_DAY_LIST, u"DAY_LIST"},
        {WID_BARGRAPH, u"BARGRAPH"},
        {WID_PRINTER_UPDATE, u"PRINTER UPDATE"},
    };
    for (const Case& c : cases) {
        const char16_t* text = TextByIdInLanguage(WindowNameId(c.window), LANGUAGE_ENGLISH);
        // Stops the test on null, because the string below cannot be built from a null pointer.
        ASSERT_NE(text, nullptr) << c.window;
        EXPECT_EQ(std::u16string(text), c.name) << c.window;
    }
    // Both ends are included: an id in this range must have a name id and a text for it.
    for (int id = WID_FIRST; id <= WID_LAST; ++id)
        EXPECT_NE(TextByIdInLanguage(WindowNameId(id), LANGUAGE_ENGLISH), nullptr) << id;
}

// An id without a name gives -1, whether it is just below the range, above WID_LAST or negative.
// The ends of the range are pinned to 784 and 808.
TEST(ProgramIdsTest, WindowsWithoutANameGiveNoMessage) {
    EXPECT_EQ(WindowNameId(WID_FIRST - 1), -1);
    EXPECT_EQ(WindowNameId(269), -1);
    EXPECT_EQ(WindowNameId(WID_PRINT_PREVIEW), -1);
    EXPECT_EQ(WindowNameId(-5), -1);
    EXPECT_EQ(WindowNameId(WID_FIRST), 784);
    EXPECT_EQ(WindowNameId(WID_LAST), 808);
}

}  // namespace
