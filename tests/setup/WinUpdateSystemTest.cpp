// The simulated updates: the two lists and their window ids, LOAD without a file, the question,
// the failure and success in turn shared by both modes, and the printer text sent to the main
// setup, whose block is freed on every road.

#include "setup/WinUpdateSystem.h"

#include <gtest/gtest.h>

#include <string>

#include "data/Globals.h"
#include "forms/BaseSpreadEditor.h"
#include "forms/dialogs/ErrorMessage.h"
#include "kit/PegTextThing.h"
#include "setup/WinSetupMain.h"
#include "SetupFixture.h"

namespace {

class WinUpdateSystemTest : public SetupFixture {
protected:
    WinUpdateSystemTest() {
        UpdateLoadFailsNext = 1;
        InstallShellMessageHooks();
    }
    WinUpdateSystem* OpenUpdate(uint16_t opener) {
        auto* screen = new WinUpdateSystem(opener);
        navigation_->AddChild(screen, true);
        Pump();
        return screen;
    }
    // The steps of one confirmed load: YES to the question, the wait, OK to the outcome.
    void ConfirmedLoad(PegThing* screen) {
        Answer(YES_BUTTON);
        steps_.push_back([this] {
            for (int i = 0; i < 10; ++i) queue_->TimerTick();
        });
        Answer(OK_BUTTON);
        queue_->Post(PegMessageRecord(MSG_LOAD, screen));
        Pump();
    }
    void Select(WinUpdateSystem* screen, int32_t row) {
        PegMessageRecord selected(MSG_ROW_SELECTED, screen);
        selected.param = row;
        screen->HandleMessage(selected);
    }
};

TEST_F(WinUpdateSystemTest, TheOpenerChoosesTheListAndTheWindowId) {
    struct Case {
        uint16_t opener;
        uint16_t id;
        int32_t count;
        bool port;
        const char* first;
    } cases[] = {
        {WID_MAIN_SETUP, WID_PRINTER_UPDATE, 6, true, "HP6122"},
        {WID_BIOLOGIST, WID_SYSTEM_UPDATE, 19, false, "V070-002"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.opener);
        auto* screen = OpenUpdate(c.opener);
        EXPECT_EQ(screen->Id(), c.id);
        EXPECT_EQ(screen->EntryCount(), c.count);
        EXPECT_EQ(screen->List()->RecordCount(), c.count);
        EXPECT_STREQ(UpdateFileList[0].Name, c.first);
        EXPECT_EQ(UpdateFileList[0].First, 1);
        EXPECT_EQ(UpdateFileList[c.count].Name[0], 0);
        // Shown, the list selects the first row and the band shows it.
        EXPECT_TRUE(screen->RowSelected());
        auto* name = dynamic_cast<PegTextThing*>(Field(screen, 2));
        ASSERT_NE(name, nullptr);
        EXPECT_EQ(name->TextString().substr(0, 6), std::u16string(c.first, c.first + 6));
        EXPECT_EQ(Field(screen, UPDATE_PORT_FIELD + 1) != nullptr, c.port);
        EXPECT_EQ(Field(screen, UPDATE_PORT_HEADING_FIELD + 1) != nullptr, c.port);
        navigation_->DestroyThing(screen);
        Pump();
    }
    // The shared table keeps its rows: each window rewrote its own copy.
    EXPECT_EQ(UpdateFormTable[UPDATE_PORT_FIELD].kind, FIELD_EDIT);
    EXPECT_EQ(UpdateFormTable[UPDATE_HEADING_FIELD].labelText, UpdateFormTable[0].labelText);
}

TEST_F(WinUpdateSystemTest, LoadWithoutAFileAsksForOne) {
    auto* screen = OpenUpdate(WID_BIOLOGIST);
    screen->HandleMessage(PegMessageRecord(MSG_ROW_UNSELECTED, screen));
    Answer(OK_BUTTON);
    queue_->Post(PegMessageRecord(MSG_LOAD, screen));
    Pump();
    ASSERT_EQ(boxes_.size(), 1u);
    EXPECT_EQ(boxes_[0].title, u"WARNING");
    EXPECT_EQ(boxes_[0].text, u"A FILE MUST BE SELECTED.");
    EXPECT_EQ(UpdateLoadFailsNext, 1u);
}

TEST_F(WinUpdateSystemTest, NoKeepsTheTurnAndLoadsFailAndSucceedInTurnAcrossTheModes) {
    auto* release = OpenUpdate(WID_BIOLOGIST);
    Answer(NO_BUTTON);
    queue_->Post(PegMessageRecord(MSG_LOAD, release));
    Pump();
    ASSERT_EQ(boxes_.size(), 1u);
    EXPECT_EQ(boxes_[0].text, u"DO YOU CONFIRM TO LOAD THE FILE \"V070-002\" ?");
    EXPECT_EQ(UpdateLoadFailsNext, 1u);

    boxes_.clear();
    ConfirmedLoad(release);
    ASSERT_EQ(boxes_.size(), 2u);
    EXPECT_EQ(boxes_[1].text,
              u"VERSION RELEASE FAILED. THE CHOSEN RELEASE IS NOT COMPATIBLE WITH THE KORVEX 18 SYSTEM. ");
    EXPECT_TRUE(Shown(WID_SYSTEM_UPDATE));
    EXPECT_EQ(UpdateLoadFailsNext, 0u);

    boxes_.clear();
    ConfirmedLoad(release);
    ASSERT_EQ(boxes_.size(), 2u);
    EXPECT_EQ(boxes_[1].title, u"INFORMATION");
    EXPECT_EQ(boxes_[1].text,
              u"THE VERSION RELEASE HAS BEEN SUCCESSFULLY UPLOADED. AFTER CONFIRMATION, THE "
              u"INSTRUMENT WILL REBOOT.");
    EXPECT_FALSE(Shown(WID_SYSTEM_UPDATE));
    // The bar is given its buttons back.
    EXPECT_GE(navigationLog_.Count(MSG_FORM_CLOSED), 1);

    // The turn is the run's: the printer driver's first load now fails.
    auto* driver = OpenUpdate(WID_MAIN_SETUP);
    boxes_.clear();
    ConfirmedLoad(driver);
    ASSERT_EQ(boxes_.size(), 2u);
    EXPECT_EQ(boxes_[1].text,
              u"PRINTER DRIVER UPDATE FAILED. THE CHOSEN DRIVER IS NOT COMPATIBLE WITH THE KORVEX 18 SYSTEM.");
    EXPECT_TRUE(Shown(WID_PRINTER_UPDATE));
}

TEST_F(WinUpdateSystemTest, ALoadedDriverRenamesTheMainSetupsFourthPrinter) {
    auto* setup = Open<WinSetupMain>();
    auto* driver = OpenUpdate(WID_MAIN_SETUP);
    Select(driver, 5);
    UpdateLoadFailsNext = 0;
    ConfirmedLoad(driver);
    ASSERT_EQ(boxes_.size(), 2u);
    EXPECT_EQ(boxes_[1].text, u"THE PRINTER DRIVER LX300+II HAS BEEN UPLOADED SUCCESFULLY.");
    EXPECT_FALSE(Shown(WID_PRINTER_UPDATE));
    Pump();
    EXPECT_EQ(std::u16string(setup->PrinterText(3)), u"3- LX300+II, LPT");
    EXPECT_EQ(Current(), WID_MAIN_SETUP);
}

TEST_F(WinUpdateSystemTest, WithoutTheMainSetupTheDriverTextIsFreedByTheSender) {
    // The sanitizer pass finds the block if it leaks.
    auto* driver = OpenUpdate(WID_MAIN_SETUP);
    UpdateLoadFailsNext = 0;
    ConfirmedLoad(driver);
    ASSERT_EQ(boxes_.size(), 2u);
    EXPECT_EQ(boxes_[1].title, u"INFORMATION");
    EXPECT_FALSE(Shown(WID_PRINTER_UPDATE));
}

TEST_F(WinUpdateSystemTest, ABlankVersionRowCanBeLoaded) {
    auto* release = OpenUpdate(WID_BIOLOGIST);
    Select(release, 18);
    Answer(NO_BUTTON);
    queue_->Post(PegMessageRecord(MSG_LOAD, release));
    Pump();
    ASSERT_EQ(boxes_.size(), 1u);
    EXPECT_EQ(boxes_[0].text, u"DO YOU CONFIRM TO LOAD THE FILE \"\" ?");
}

}  // namespace
