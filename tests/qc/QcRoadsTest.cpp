// The roads to the quality-control and repeatability screens from the main menu, at every
// access level: neither has an access test.

#include <gtest/gtest.h>

#include "data/WorkingQcFile.h"
#include "qc/WinGraphLj.h"
#include "qc/WinQc.h"
#include "qc/WinQualityControl.h"
#include "qc/WinRepetability.h"
#include "shell/MainWindow.h"
#include "service/WinServices.h"
#include "tests/qc/QcFixture.h"

namespace {

using namespace qc_test;

class QcRoads : public QcScreens {
protected:
    // UserLevel is a global that the tests raise, so it goes back to the lowest-numbered case of
    // the loop, USR, before the next test can see it.
    void TearDown() override {
        UserLevel = USER_LEVEL_USR;
        QcScreens::TearDown();
    }
};

TEST_F(QcRoads, EveryLevelReachesQualityControlAndRepeatability) {
    for (uint8_t level : {USER_LEVEL_USR, USER_LEVEL_NUL, USER_LEVEL_BIO, USER_LEVEL_TEC}) {
        UserLevel = level;
        auto* menu = Open(new MainWindow());
        Send(MSG_QUALITY_CONTROL, menu);
        auto* qc = dynamic_cast<WinQualityControl*>(bar_->First());
        ASSERT_NE(nullptr, qc) << int(level);
        // The menu must be in place again before the next message is sent to it, so each screen is
        // closed before another road is tried.
        Close(qc);
        Send(MSG_SERVICE, menu);
        auto* services = dynamic_cast<WinServices*>(bar_->First());
        ASSERT_NE(nullptr, services) << int(level);
        Send(MSG_REPEATABILITY, services);
        EXPECT_NE(nullptr, dynamic_cast<WinRepetability*>(bar_->First())) << int(level);
        // A refusal would show as a prompt. None may be open now, and none may have been answered
        // and noted in boxes_ by the pump.
        EXPECT_EQ(nullptr, manager_->FindWindowById(WID_PROMPT));
        EXPECT_TRUE(boxes_.empty()) << int(level);
        Close(bar_->First());
        Close(services);
        Close(menu);
    }
}

TEST_F(QcRoads, AutomaticCleaningComesBackWhenTheRepeatabilityScreenGoes) {
    SetupData.Autom.ValidAutoclean = 1;
    auto* menu = Open(new MainWindow());
    Send(MSG_SERVICE, menu);
    PegThing* services = bar_->First();
    Send(MSG_REPEATABILITY, services);
    ASSERT_EQ(WID_REPETABILITY, bar_->First()->Id());
    // Opening the screen clears the setting and closing it brings back the 1 set above, so both
    // sides of the visit are checked.
    EXPECT_EQ(0u, SetupData.Autom.ValidAutoclean);
    Close(bar_->First());
    EXPECT_EQ(1u, SetupData.Autom.ValidAutoclean);
    // The services menu has no tools of its own: the bar answers for it.
    barLog_.clear();
    Send(MSG_TOOLS, services);
    ASSERT_FALSE(barLog_.empty());
    EXPECT_EQ(MSG_TOOLS, barLog_.back().type);
}

// Dirties the shared globals with values unlike their start values, then checks that
// StartApplication resets them. The reset matters for WorkingQcFile in particular, which points at
// a local that ends with this test.
TEST_F(QcRoads, EveryStartPutsTheSharedStateBack) {
    QcFile file{};
    QcSlotSelection[2] = 1;
    QcSlotLevelLetters[2][0] = 'H';
    QcLevelChoice[1] = 1;
    LjCursorIndex = 7;
    LjCursorValues[0].Value = 3.0f;
    WorkingQcFile = &file;
    Repeatability.Count = 4;
    StartApplication(nullptr);
    EXPECT_EQ(0u, QcSlotSelection[2]);
    EXPECT_EQ(' ', QcSlotLevelLetters[2][0]);
    EXPECT_EQ(0u, QcLevelChoice[1]);
    EXPECT_EQ(0, LjCursorIndex);
    EXPECT_EQ(0.0f, LjCursorValues[0].Value);
    EXPECT_EQ(nullptr, WorkingQcFile);
    EXPECT_EQ(0, Repeatability.Count);
    // Not dirtied above; this checks only the value after the start, which is 0xff and not zero.
    EXPECT_EQ(0xff, RememberedQcSlot);
}

}  // namespace
