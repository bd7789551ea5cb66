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

class CalibrationProgram : public ::testing::Test {
protected:
    void SetUp() override {
        SetKitHost(&host_);
        screen_ = std::make_unique<PegWinScreen>(&host_, PegRectangle(0, 0, 239, 319));
        queue_ = std::make_unique<PegEventQueue>();
        manager_ = std::make_unique<PegPresentationManager>(PegRectangle(0, 0, 239, 319));
        manager_->SetHost(&host_);
        host_.SetClock(PegLocalTime{2004, 1, 5, 9, 0});
        StartApplication(manager_.get());
        host_.SetEventSource([this](HeadlessHost&) { Answer(); });
        Tick(40);
    }
    void TearDown() override {
        manager_.reset();
        queue_.reset();
        screen_.reset();
        FreeFontPageCopies();
        SetKitHost(nullptr);
    }

    void Tick(uint32_t ticks) {
        for (uint32_t i = 0; i < ticks; ++i) {
            host_.Input().Tick();
            manager_->DispatchPending();
        }
    }
    void Tap(PegPoint at) {
        host_.Input().Pointer(PM_LEFT_DOWN, at.x, at.y, 0);
        host_.Input().Pointer(PM_LEFT_UP, at.x, at.y, 0);
        manager_->DispatchPending();
    }
    // The login with no password gives the user level; logging out and leaving the login
    // screen without a login gives the empty level.
    void LogIn(uint8_t level) {
        Tap(PegPoint(188, 77));
        if (level == USER_LEVEL_NUL) {
            Tap(PegPoint(100, 226));
            host_.Input().Character(13, 0);
            manager_->DispatchPending();
        }
        ASSERT_EQ(level, UserLevel);
        ASSERT_NE(nullptr, NavigationBar);
    }
    PegThing* Current() const { return NavigationBar ? NavigationBar->First() : nullptr; }
    uint16_t CurrentId() const { return Current() ? Current()->Id() : 0; }
    void Answers(std::initializer_list<uint32_t> answers) { answers_.insert(answers_.end(), answers); }
    void Answer() {
        if (PegThing* box = manager_->FindWindowById(WID_PROMPT)) {
            boxes_.push_back(BoxText(box));
            uint32_t answer = PM_CLOSE;
            if (!answers_.empty()) {
                answer = answers_.front();
                answers_.pop_front();
            }
            queue_->Post(PegMessageRecord(answer, box));
            return;
        }
        if (PegThing* tools = manager_->FindWindowById(WID_TOOLS)) {
            if (!toolsCommands_.empty()) {
                queue_->Post(PegMessageRecord(toolsCommands_.front(), nullptr, toolsOwner_));
                toolsCommands_.pop_front();
                return;
            }
            queue_->Post(PegMessageRecord(PM_CLOSE, tools));
            return;
        }
        host_.CloseWindow();
    }
    // TOOLS on the bar; the pop-up's commands are sent to its owner one by one, then it closes.
    void Tools(uint16_t owner, std::initializer_list<uint32_t> commands) {
        toolsOwner_ = owner;
        toolsCommands_.assign(commands.begin(), commands.end());
        Tap(ToolsButton);
    }
    bool Seen(const std::u16string& text) const {
        for (const std::u16string& box : boxes_)
            if (box == text) return true;
        return false;
    }

    HeadlessHost host_;
    std::unique_ptr<PegWinScreen> screen_;
    std::unique_ptr<PegEventQueue> queue_;
    std::unique_ptr<PegPresentationManager> manager_;
    std::deque<uint32_t> answers_;
    std::vector<std::u16string> boxes_;
    std::deque<uint32_t> toolsCommands_;
    uint16_t toolsOwner_ = 0;
};

}  // namespace

TEST_F(CalibrationProgram, EveryLevelReachesTheCalibrationScreens) {
    for (uint8_t level : {USER_LEVEL_USR, USER_LEVEL_NUL}) {
        SCOPED_TRACE(level);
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
    EXPECT_EQ(0u, SetupData.Autom.ValidAutoclean);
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
    auto* coef = new WinCaliCoef();
    NavigationBar->AddChild(coef, true);
    manager_->DispatchPending();
    auto* wbc = dynamic_cast<PegTextThing*>(coef->Form()->FieldWidget(1));
    ASSERT_NE(nullptr, wbc);
    wbc->SetText(u"0.499");
    queue_->Post(PegMessageRecord(SIG_VALID, coef->Form()));
    manager_->DispatchPending();
    EXPECT_TRUE(Seen(u"INPUT PARAMETER WBC  IS WRONG.\rIT MUST BE BETWEEN 0.50 AND 2.00."));
    EXPECT_FLOAT_EQ(1.0f, SetupData.Coefficients.CalibrationCoefficients[0]);
    // TOOLS is answered by the bar.
    boxes_.clear();
    Tap(ToolsButton);
    EXPECT_TRUE(Seen(NoTools));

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
