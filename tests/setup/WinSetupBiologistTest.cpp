// The road to the setup screens: the main setup's ADVANCED with its access test, and the
// advanced setup menu with its two technician-only entries.

#include "setup/WinSetupBiologist.h"
#include "setup/WinEditSerialNumber.h"

#include <gtest/gtest.h>

#include <string>

#include "data/Globals.h"
#include "kit/PegTextThing.h"
#include "setup/WinSetupMain.h"
#include "SetupFixture.h"

namespace {

// Drives the setup menus by posting commands to them and then reading which screen is on top and
// which boxes came up. An accepted command puts a screen above the menu, and destroying that
// screen brings the menu back to the top. A refused one leaves the navigation as it was and adds
// an ACCESS DENIED box. The right is decided from the shared UserLevel, so a test sets the level
// before it posts, and queues the answer to an expected box before posting as well.
class AdvancedMenuTest : public SetupFixture {
protected:
    void Post(PegThing* screen, uint16_t command) {
        queue_->Post(PegMessageRecord(command, screen));
        Pump();
    }
};

TEST_F(AdvancedMenuTest, NineButtonsInAColumnAndTheBarKeepsItsButtons) {
    auto* menu = Open<WinSetupBiologist>();
    const std::u16string texts[AdvancedMenuButtonCount] = {
        u"PRINTER",        u"COMMUNICATION",   u"ANALYSIS OPTIONS", u"LAB. PARAMETERS", u"CALIBRATION FACTORS",
        u"OTHER SETTINGS", u"STORAGE OPTIONS", u"VERSION RELEASE",  u"KORVEX NUMBER",
    };
    for (int i = 0; i < AdvancedMenuButtonCount; ++i) {
        auto* button = dynamic_cast<PegTextThing*>(menu->Form()->FindChild(static_cast<uint16_t>(i + 1), true));
        ASSERT_NE(button, nullptr) << i;
        EXPECT_EQ(button->TextString(), texts[i]);
        // The rows are 30 apart: the first button spans 50 to 70 and the ninth 290 to 310, which
        // still fits a screen whose last row is 319.
        EXPECT_EQ(button->Rect(), PegRectangle(35, 50 + 30 * i, 200, 70 + 30 * i)) << i;
    }
    EXPECT_EQ(menu->Form()->Notify(), 0u);
    // One closing notice carrying 0, and no opening notice, is what the bar gets from a menu
    // without a form to validate.
    ASSERT_EQ(navigationLog_.Count(MSG_FORM_CLOSED), 1);
    EXPECT_EQ(navigationLog_.received.back().data[0], 0);
    EXPECT_EQ(navigationLog_.Count(MSG_FORM_OPENED), 0);
}

TEST_F(AdvancedMenuTest, EachEntryOpensItsScreenAboveTheMenu) {
    struct Case {
        uint16_t command;
        uint16_t opens;
    } cases[] = {
        {MSG_PRINTER, WID_PRINTER},
        {MSG_COMMUNICATION, WID_COMMUNICATION},
        {MSG_ANALYSIS_OPTIONS, WID_ANALYSIS_OPTIONS},
        {MSG_LAB_PARAMETERS, WID_LABO_PARAMETER},
        {MSG_CALIBRATION_FACTORS, WID_COEFF_CALI},
        {MSG_OTHER_SETTINGS, WID_OTHER_SETTINGS},
        {MSG_STORAGE_OPTIONS, WID_STORAGE_OPTIONS},
        {MSG_VERSION_RELEASE, WID_SYSTEM_UPDATE},
        {MSG_SERIAL_NUMBER, WID_SERIAL_NUMBER},
    };
    // The technician level is needed for the whole table to pass, as communication and the serial
    // number are refused to the other levels.
    UserLevel = USER_LEVEL_TEC;
    auto* menu = Open<WinSetupBiologist>();
    for (const Case& c : cases) {
        Post(menu, c.command);
        EXPECT_EQ(Current(), c.opens);
        // The opened screen has to go before the next command, so that each case starts with the
        // menu on top.
        navigation_->DestroyThing(navigation_->First());
        Pump();
        EXPECT_EQ(Current(), WID_BIOLOGIST);
    }
    EXPECT_TRUE(boxes_.empty());
}

TEST_F(AdvancedMenuTest, CommunicationAndSerialNumberAreForTechniciansOnly) {
    for (uint8_t level : {USER_LEVEL_BIO, USER_LEVEL_USR, USER_LEVEL_NUL}) {
        for (uint16_t command : {MSG_COMMUNICATION, MSG_SERIAL_NUMBER}) {
            // Service mode gives no right here: the level decides.
            UserLevel = level;
            ServiceModeFlag = 1;
            // The loops make six rounds, three levels by two commands; without this the count of
            // one box would fail from the second round on.
            boxes_.clear();
            auto* menu = Open<WinSetupBiologist>();
            Answer(OK_BUTTON);
            Post(menu, command);
            ASSERT_EQ(boxes_.size(), 1u) << int(level);
            EXPECT_EQ(boxes_[0].title, u"ACCESS DENIED");
            EXPECT_EQ(boxes_[0].text, u"ACCESS DENIED.\rYOU ARE NOT ALLOWED TO ACCESS TO THIS MENU.");
            EXPECT_EQ(Current(), WID_BIOLOGIST);
            // A single child means that only the menu is there, so no screen was opened and hidden
            // beneath it.
            EXPECT_EQ(navigation_->Children().size(), 1u);
            navigation_->DestroyThing(menu);
            Pump();
        }
    }
}

// This is the outer door, wider than the two entries above: a biologist gets into the advanced
// menu but is refused those entries inside it.
TEST_F(AdvancedMenuTest, AdvancedOpensTheMenuForBiologistsAndTechniciansOnly) {
    struct Case {
        uint8_t level;
        bool opens;
    } cases[] = {
        {USER_LEVEL_BIO, true},
        {USER_LEVEL_TEC, true},
        {USER_LEVEL_USR, false},
        {USER_LEVEL_NUL, false},
    };
    for (const Case& c : cases) {
        UserLevel = c.level;
        boxes_.clear();
        auto* setup = Open<WinSetupMain>();
        // An answer is queued only where a box is due; the accepted levels must get through
        // without one.
        if (!c.opens) Answer(OK_BUTTON);
        Post(setup, MSG_ADVANCED);
        SCOPED_TRACE(int(c.level));
        EXPECT_EQ(Current(), c.opens ? WID_BIOLOGIST : WID_MAIN_SETUP);
        ASSERT_EQ(boxes_.size(), c.opens ? 0u : 1u);
        if (!c.opens) {
            EXPECT_EQ(boxes_[0].title, u"ACCESS DENIED");
        }
        // The main setup stays open beneath the menu.
        EXPECT_NE(navigation_->FindChild(WID_MAIN_SETUP, false), nullptr);
        // Removes from the top down, one screen per Pump: two screens when the menu opened, the
        // main setup alone when it was refused.
        while (navigation_->First()) {
            navigation_->DestroyThing(navigation_->First());
            Pump();
        }
    }
}

}  // namespace
