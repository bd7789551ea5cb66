// The calibration roads through the whole program: the real navigation bar and main menu over
// the headless host, at the user and empty access levels that the calibration screens never
// refuse.

#include <gtest/gtest.h>

#include <cstring>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "calibration/CalibWin.h"
#include "calibration/WinCaliCoef.h"
#include "calibration/WinCaliLot.h"
#include "calibration/WinCalibration.h"
#include "data/Globals.h"
#include "forms/Editor.h"
#include "host/HeadlessHost.h"
#include "kit/PegEventQueue.h"
#include "kit/PegPresentationManager.h"
#include "kit/PegScreen.h"
#include "kit/PegTextThing.h"
#include "resources/FontTable.h"
#include "shell/NavigWin.h"
#include "shell/StartApplication.h"
#include "tests/calibration/CalibrationFixture.h"

using namespace calibration_test;

namespace {

// Seen matches box texts whole, so the carriage returns and spacing here must equal what the
// screens show.
const std::u16string OutOfRange =
    u"AT LEAST ONE COEF. IS OUT OF RANGE (0.5-2.0).\rPLEASE CHECK YOUR SELECTION AND TRY AGAIN.";
const std::u16string NotDone = u"CALIBRATION IS NOT DONE. ARE YOU SURE ?";
const std::u16string NoTools = u"NO TOOLS AVAILABLE IN THIS WINDOW";
const std::u16string AccessDenied = u"ACCESS DENIED.\rYOU ARE NOT ALLOWED TO ACCESS TO THIS MENU.";

// The places of the bar's and the screens' buttons.
const PegPoint PreviousButton(35, 15);
const PegPoint ToolsButton(100, 15);
const PegPoint CalibrationIcon(117, 76);
const PegPoint ResultButton(174, 265);
const PegPoint ChangeButton(54, 265);

class CalibrationProgram : public CalibrationScreens {
protected:
    CalibrationProgram() : CalibrationScreens(true) {}
    void SetUp() override {
        CalibrationScreens::SetUp();
        Tick(40);
    }

    // Press and release are queued at one point and dispatched before returning. A box raised by
    // the tap is answered during that dispatch, so Answers must be called before Tap.
    void Tap(PegPoint at) {
        host_.Input().Pointer(PM_LEFT_DOWN, at.x, at.y, 0);
        host_.Input().Pointer(PM_LEFT_UP, at.x, at.y, 0);
        manager_->DispatchPending();
    }
    // The login with no password gives the user level; logging out and leaving the login
    // screen without a login gives the empty level.
    void LogIn(uint8_t level) {
        if (level == USER_LEVEL_BIO || level == USER_LEVEL_TEC) {
            // The codes are read from the settings, never written down.
            const char16_t* code =
                level == USER_LEVEL_BIO ? SetupData.Autom.BiologistPassword : AccessCodes.TechnicianCodeA;
            // The code is typed and dispatched before the login button is tapped, so the login
            // reads the complete code.
            Tap(PegPoint(120, 47));
            for (const char16_t* c = code; *c; ++c) host_.Input().Character(*c, 0);
            manager_->DispatchPending();
        }
        Tap(PegPoint(188, 77));
        // Only this level needs a second step: the user login just made has to be undone before
        // the empty level applies.
        if (level == USER_LEVEL_NUL) {
            Tap(PegPoint(100, 226));
            host_.Input().Character(13, 0);
            manager_->DispatchPending();
        }
        // A failed ASSERT leaves only this helper, not the test that called it, so the lines after
        // LogIn still run.
        ASSERT_EQ(level, UserLevel);
        ASSERT_NE(nullptr, NavigationBar);
    }
    // The bar's first child is taken as the screen in front. Without a bar this is null, and
    // CurrentId then gives 0.
    PegThing* Current() const { return NavigationBar ? NavigationBar->First() : nullptr; }
    uint16_t CurrentId() const { return Current() ? Current()->Id() : 0; }
    // TOOLS on the bar; the pop-up's commands are sent to its owner one by one, then it closes.
    void Tools(uint16_t owner, std::initializer_list<uint32_t> commands) {
        std::deque<uint32_t> pending(commands.begin(), commands.end());
        // Asked again at each pump while the pop-up is open. With one command, the first call
        // posts it and returns true; the second finds the list empty and returns false, which lets
        // the pop-up close. Posting one at a time lets a command's boxes be answered before the
        // next command goes out.
        whileToolsOpen_ = [&](PegThing*) {
            if (pending.empty()) return false;
            queue_->Post(PegMessageRecord(pending.front(), nullptr, owner));
            pending.pop_front();
            return true;
        };
        Tap(ToolsButton);
        // The lambda holds references to locals of this call, so it must be dropped before
        // returning.
        whileToolsOpen_ = nullptr;
    }
    // Searches the boxes noted since boxes_ was last cleared. Tests clear it before a step so that
    // an earlier box cannot satisfy the check.
    bool Seen(const std::u16string& text) const {
        for (const std::u16string& box : boxes_)
            if (box == text) return true;
        return false;
    }
};

}  // namespace

TEST_F(CalibrationProgram, EveryLevelReachesTheCalibrationScreens) {
    for (uint8_t level : {USER_LEVEL_USR, USER_LEVEL_NUL}) {
        SCOPED_TRACE(level);
        // Starting the program again for each level brings back the login screen that LogIn taps
        // on.
        StartApplication(manager_.get());
        Tick(40);
        boxes_.clear();
        LogIn(level);
        Tap(CalibrationIcon);
        EXPECT_EQ(WID_CALI_MAIN, CurrentId());
        Tap(ResultButton);
        EXPECT_EQ(WID_CALI_RESULT, CurrentId());
        Tap(PreviousButton);
        EXPECT_EQ(WID_CALI_MAIN, CurrentId());
        Tap(ChangeButton);
        EXPECT_EQ(WID_CALI_CHANGE, CurrentId());
        Tap(PreviousButton);
        EXPECT_EQ(WID_CALI_MAIN, CurrentId());
        EXPECT_FALSE(Seen(AccessDenied));
        // No menu leads to the manual coefficients at these levels.
        EXPECT_EQ(nullptr, manager_->FindWindowById(WID_COEFF_CALI));
    }
}

TEST_F(CalibrationProgram, RunsScreenHoldsAutocleanAndAsksBeforeLeavingARunningCalibration) {
    LogIn(USER_LEVEL_USR);
    ASSERT_EQ(1u, SetupData.Autom.ValidAutoclean);
    Tap(CalibrationIcon);
    Tap(ResultButton);
    ASSERT_EQ(WID_CALI_RESULT, CurrentId());
    // ValidAutoclean goes from 1 to 0 as the result screen opens. It must stay 0 when leaving is
    // refused and return to 1 only once the screen has been left.
    EXPECT_EQ(0u, SetupData.Autom.ValidAutoclean);
    // A finished run is what turns leaving into a question; in the test above, with no run made,
    // the same tap leaves at once.
    Tick(SIM_RUN_TICKS);
    ASSERT_EQ(1, Calibration.RunCount);
    // Applying after one run: COEF WBC 4.481 is out of range, nothing changes.
    Answers({MSG_YES});
    Tools(WID_CALI_RESULT, {MSG_CALIBRATE});
    EXPECT_TRUE(Seen(OutOfRange));
    EXPECT_EQ(0u, Calibration.State);
    EXPECT_FLOAT_EQ(1.0f, SetupData.Coefficients.CalibrationCoefficients[0]);
    // Leaving asks; NO stays.
    boxes_.clear();
    Answers({MSG_NO});
    Tap(PreviousButton);
    EXPECT_TRUE(Seen(NotDone));
    EXPECT_EQ(WID_CALI_RESULT, CurrentId());
    EXPECT_EQ(0u, SetupData.Autom.ValidAutoclean);
    Answers({MSG_YES});
    Tap(PreviousButton);
    EXPECT_EQ(WID_CALI_MAIN, CurrentId());
    EXPECT_EQ(1u, SetupData.Autom.ValidAutoclean);
}

TEST_F(CalibrationProgram, HandSetCoefficientsOnTheBarMarkTheCalibration) {
    LogIn(USER_LEVEL_USR);
    // Placed on the bar by hand, since no menu leads to this screen at the user level.
    auto* coef = new WinCaliCoef();
    NavigationBar->AddChild(coef, true);
    manager_->DispatchPending();
    auto* wbc = dynamic_cast<PegTextThing*>(coef->Form()->FieldWidget(1));
    ASSERT_NE(nullptr, wbc);
    // Just under the lower limit of 0.50. The form must refuse it, stay open and store nothing,
    // since the same form and widget are used again below.
    wbc->SetText(u"0.499");
    queue_->Post(PegMessageRecord(SIG_VALID, coef->Form()));
    manager_->DispatchPending();
    EXPECT_TRUE(Seen(u"INPUT PARAMETER WBC  IS WRONG.\rIT MUST BE BETWEEN 0.50 AND 2.00."));
    EXPECT_FLOAT_EQ(1.0f, SetupData.Coefficients.CalibrationCoefficients[0]);
    // TOOLS is answered by the bar.
    boxes_.clear();
    Tap(ToolsButton);
    EXPECT_TRUE(Seen(NoTools));

    // The upper limit itself is accepted, so the range includes that end.
    wbc->SetText(u"2.0");
    Answers({MSG_YES});
    queue_->Post(PegMessageRecord(SIG_VALID, coef->Form()));
    manager_->DispatchPending();
    EXPECT_EQ(nullptr, manager_->FindWindowById(WID_COEFF_CALI));
    EXPECT_FLOAT_EQ(2.0f, SetupData.Coefficients.CalibrationCoefficients[0]);
    EXPECT_EQ(1u, Calibration.State);

    Tap(CalibrationIcon);
    ASSERT_EQ(WID_CALI_MAIN, CurrentId());
    EXPECT_EQ(u"M", std::u16string(CalibrationMarker));
    EXPECT_EQ(u"2.000", WidgetText(static_cast<WinCalibration*>(Current())->Form()->FieldWidget(17)));
}

TEST_F(CalibrationProgram, TheLotFormAsksBeforeLeavingAfterTheFileListWent) {
    LogIn(USER_LEVEL_USR);
    Tap(CalibrationIcon);
    Tap(ChangeButton);
    ASSERT_EQ(WID_CALI_CHANGE, CurrentId());
    auto* lot = dynamic_cast<PegTextThing*>(static_cast<WinCaliLot*>(Current())->Form()->FieldWidget(1));
    ASSERT_NE(nullptr, lot);
    // Set in the widget without SIG_VALID, so the entry is still unsaved when the list opens over
    // the form.
    lot->SetText(u"TYPED");
    // LOAD opens the list; PREVIOUS SCREEN leaves the list only.
    Tap(PegPoint(132, 273));
    ASSERT_EQ(WID_LOAD_CALI, CurrentId());
    Tap(PreviousButton);
    ASSERT_EQ(WID_CALI_CHANGE, CurrentId());
    // PREVIOUS SCREEN on the lot form asks about the typed entry; NO keeps it.
    boxes_.clear();
    Answers({MSG_NO});
    Tap(PreviousButton);
    EXPECT_TRUE(Seen(u"EXIT WITHOUT SAVING MODIFICATIONS ?"));
    EXPECT_EQ(WID_CALI_CHANGE, CurrentId());
    // The pointer was fetched before the list opened, so reading it here relies on the form having
    // kept the same widget throughout.
    EXPECT_EQ(u"TYPED", lot->TextString());
}

TEST_F(CalibrationProgram, TheManualCoefficientsOpenFromTheAdvancedSetupOfABiologistOrTechnicianOnly) {
    const PegPoint setUpIcon(117, 166);
    const PegPoint advancedButton(55, 242);
    const PegPoint calibrationFactors(117, 180);
    for (uint8_t level : {USER_LEVEL_USR, USER_LEVEL_NUL}) {
        SCOPED_TRACE(level);
        StartApplication(manager_.get());
        Tick(40);
        boxes_.clear();
        LogIn(level);
        Tap(setUpIcon);
        ASSERT_EQ(WID_MAIN_SETUP, CurrentId());
        Tap(advancedButton);
        EXPECT_TRUE(Seen(AccessDenied));
        EXPECT_EQ(WID_MAIN_SETUP, CurrentId());
    }
    for (uint8_t level : {USER_LEVEL_BIO, USER_LEVEL_TEC}) {
        SCOPED_TRACE(level);
        StartApplication(manager_.get());
        Tick(40);
        boxes_.clear();
        LogIn(level);
        Tap(setUpIcon);
        Tap(advancedButton);
        ASSERT_EQ(WID_BIOLOGIST, CurrentId());
        Tap(calibrationFactors);
        ASSERT_EQ(WID_COEFF_CALI, CurrentId());
        EXPECT_NE(nullptr, dynamic_cast<WinCaliCoef*>(Current()));
        // No box at all may have appeared since before the login, which is stricter than finding
        // no access refusal.
        EXPECT_TRUE(boxes_.empty());
    }
}
