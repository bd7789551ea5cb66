/*
 * Tests the main quality-control screen: its six lot slots, the checks before printing and saving,
 * and the ways into the result and USB list windows. Two separate selections matter. The radio
 * buttons choose the one slot to view, change or restore into, while the global QcSlotSelection
 * holds the ticks that printing and saving go by. RememberedQcSlot carries the radio choice from
 * one opening to the next, and WorkingQcFile points to the screen's file while it is open.
 */
#include "qc/WinQualityControl.h"

#include <gtest/gtest.h>

#include <cstring>

#include "calibration/WinCaliQcFromUsb.h"
#include "data/WorkingQcFile.h"
#include "kit/PegRadioButton.h"
#include "qc/WinQcResult.h"
#include "tests/qc/QcFixture.h"

namespace {

using namespace qc_test;

const std::u16string NoLotSelected = u"NO QC LOT IS SELECTED.";
const std::u16string InputValidLot = u"PLEASE INPUT VALID LOT\rTO ACCESS MENU.";

class QcMainScreen : public QcScreens {
protected:
    WinQualityControl* OpenMain() { return main_ = Open(new WinQualityControl()); }
    PegRadioButton* Radio(unsigned slot) const {
        return dynamic_cast<PegRadioButton*>(main_->Form()->FieldWidget(static_cast<uint16_t>(2 + slot)));
    }
    // Passing QC_LOT_SLOT_COUNT matches no radio and so leaves none chosen.
    void Choose(unsigned slot) {
        for (unsigned i = 0; i < QC_LOT_SLOT_COUNT; ++i) Radio(i)->SetSelected(i == slot);
    }
    // Ticks the slots as the pop-up's check boxes would.
    void Tick(std::initializer_list<unsigned> slots) {
        // Clears the old ticks first, so a call replaces the selection rather than adding to it.
        // Being declared here, this Tick hides any Tick of the base class.
        std::memset(QcSlotSelection, 0, sizeof QcSlotSelection);
        for (unsigned slot : slots) QcSlotSelection[slot] = 1;
    }

    WinQualityControl* main_ = nullptr;
};

TEST_F(QcMainScreen, ShowsTheSixDemonstrationSlotsWithTheFirstChosen) {
    OpenMain();
    const char16_t* names[QC_LOT_SLOT_COUNT] = {u"MBX01640", u"MBX01581", u"MBX01762", u"MBK01762", u"", u""};
    const char letters[QC_LOT_SLOT_COUNT] = {'H', 'N', 'L', 'L', ' ', ' '};
    for (unsigned i = 0; i < QC_LOT_SLOT_COUNT; ++i) {
        ASSERT_NE(nullptr, Radio(i));
        // Text may be null for a blank slot, and a string must not be built from null.
        std::u16string caption = Radio(i)->Text() ? Radio(i)->Text() : u"";
        while (!caption.empty() && caption.back() == u' ') caption.pop_back();
        EXPECT_EQ(names[i], caption) << i;
        EXPECT_EQ(letters[i], QcSlotLevelLetters[i][0]) << i;
        EXPECT_EQ(i == 0, Radio(i)->IsSelected()) << i;
        // Opening also ticks the chosen slot and no other, so printing has a selection from the
        // start.
        EXPECT_EQ(i == 0 ? 1u : 0u, QcSlotSelection[i]);
    }
    // The working file holds the hundred demonstration runs, all selected, for the printouts.
    EXPECT_EQ(main_->WorkingFile(), WorkingQcFile);
    EXPECT_EQ(100, main_->WorkingFile()->Count);
    // Unlike the result screen, whose runs open unselected.
    EXPECT_EQ(1u, main_->WorkingFile()->Items[99].Head.Included);
}

TEST_F(QcMainScreen, RemembersTheChosenSlotBetweenOpenings) {
    OpenMain();
    Choose(4);
    Close(main_);
    // Closing is what stores the radio choice; Choose alone leaves the remembered slot as it was.
    EXPECT_EQ(4, RememberedQcSlot);
    EXPECT_EQ(nullptr, WorkingQcFile);
    OpenMain();
    EXPECT_TRUE(Radio(4)->IsSelected());
    EXPECT_FALSE(Radio(0)->IsSelected());
    // With nothing chosen the next opening takes slot 0.
    Choose(QC_LOT_SLOT_COUNT);
    Close(main_);
    EXPECT_EQ(0, RememberedQcSlot);
}

TEST_F(QcMainScreen, TheSlotCheckNamesWhatIsMissing) {
    OpenMain();
    struct Case {
        std::initializer_list<unsigned> ticked;
        int32_t result;
        const std::u16string* box;
    };
    // One blank slot among the ticked ones is enough to refuse: {0, 5} fails although slot 0 has a
    // lot. A null box means that the check returns 1 silently.
    const Case cases[] = {
        {{}, 0, &NoLotSelected},
        {{0, 5}, 0, &InputValidLot},
        {{4}, 0, &InputValidLot},
        {{0, 1, 3}, 1, nullptr},
    };
    for (const Case& c : cases) {
        Tick(c.ticked);
        boxes_.clear();
        EXPECT_EQ(c.result, main_->CheckSlotChoice());
        if (c.box) {
            ASSERT_EQ(1u, boxes_.size());
            EXPECT_EQ(*c.box, boxes_[0]);
        } else {
            EXPECT_TRUE(boxes_.empty());
        }
    }
}

TEST_F(QcMainScreen, ResultOpensOnlyForASlotWithALot) {
    OpenMain();
    Choose(4);
    Send(MSG_VIEW, main_);
    ASSERT_EQ(1u, boxes_.size());
    EXPECT_EQ(InputValidLot, boxes_[0]);
    EXPECT_EQ(main_, bar_->First());
    // Neither the refusal nor the opening below may leave a prompt window on the screen.
    EXPECT_EQ(nullptr, manager_->FindWindowById(WID_PROMPT));
    Choose(1);
    Send(MSG_VIEW, main_);
    auto* result = dynamic_cast<WinQcResult*>(bar_->First());
    ASSERT_NE(nullptr, result);
    EXPECT_EQ(1, result->Slot());
    EXPECT_EQ(0, std::memcmp(&result->File()->Target, &main_->Slots()[1], sizeof(QcTarget)));
    EXPECT_EQ(nullptr, manager_->FindWindowById(WID_PROMPT));
}

TEST_F(QcMainScreen, PrintsOneJobPerTickedSlotInSlotOrder) {
    OpenMain();
    Tick({0, 1});
    Send(MSG_PRINT_TARGETS, main_);
    // One progress window and one preview for each of the two ticked slots.
    EXPECT_EQ(2u, progressWindows_.size());
    ASSERT_EQ(2u, previews_.size());
    EXPECT_EQ(744, previews_[0].width);
    EXPECT_EQ(480, previews_[0].height);
    // The last job printed slot 1.
    EXPECT_EQ(0, std::memcmp(&main_->WorkingFile()->Target, &main_->Slots()[1], sizeof(QcTarget)));
    EXPECT_EQ(main_->WorkingFile(), WorkingQcFile);

    // A ticked slot without a lot stops every job.
    Tick({0, 5});
    // Emptied so that the checks below see only what the refused print does.
    previews_.clear();
    progressWindows_.clear();
    Send(MSG_PRINT, main_);
    EXPECT_TRUE(previews_.empty());
    EXPECT_TRUE(progressWindows_.empty());
    ASSERT_FALSE(boxes_.empty());
    EXPECT_EQ(InputValidLot, boxes_.back());
}

TEST_F(QcMainScreen, SaveChecksTheSlotsAndStoresNothing) {
    OpenMain();
    Tick({});
    Send(MSG_QUALITY_CONTROL, main_);
    ASSERT_EQ(1u, boxes_.size());
    EXPECT_EQ(NoLotSelected, boxes_[0]);
    Tick({2});
    Send(MSG_QUALITY_CONTROL, main_);
    // Still the box from the first attempt: slot 2 has a lot, so this one passes without a
    // message.
    EXPECT_EQ(1u, boxes_.size());
    EXPECT_EQ(nullptr, manager_->FindWindowById(WID_PROMPT));
    // The command stays with the screen: nothing reaches the bar or a main menu.
    for (const PegMessageRecord& m : barLog_) EXPECT_NE(MSG_QUALITY_CONTROL, m.type);
}

TEST_F(QcMainScreen, RestoreAsksItsQuestionsAndChangesNothing) {
    const std::u16string confirm = u"DO YOU CONFIRM TO RESTORE THE FILE \"ABC123\" ?";
    const std::u16string overwrite = u"YOU ARE GOING TO OVERWRITE THE SELECTED QC LOT.\rDO YOU WANT TO CONTINUE ?";
    struct Case {
        unsigned slot;  // QC_LOT_SLOT_COUNT: none chosen
        std::vector<std::u16string> boxes;
    };
    // The overwrite question depends on the chosen slot holding a lot: slot 0 does, slot 5 is
    // blank, and with none chosen there is nothing to overwrite.
    const Case cases[] = {{5, {confirm}}, {0, {confirm, overwrite}}, {QC_LOT_SLOT_COUNT, {confirm}}};
    OpenMain();
    for (const Case& c : cases) {
        Choose(c.slot);
        const QcTarget before = main_->Slots()[0];
        Send(MSG_LOAD, main_);
        auto* list = dynamic_cast<WinCaliQcFromUsb*>(bar_->First());
        ASSERT_NE(nullptr, list);
        EXPECT_EQ(USB_LIST_QC_RESTORE, list->Mode());
        boxes_.clear();
        // Both answers are queued for every case, though two of them ask a single question; the
        // assignment drops what the previous case left over.
        answers_ = {MSG_LOAD, MSG_DELETE_ALL};
        Send(MSG_LOAD, list);
        EXPECT_EQ(c.boxes, boxes_) << c.slot;
        EXPECT_EQ(main_, bar_->First());
        EXPECT_EQ(0, std::memcmp(&before, &main_->Slots()[0], sizeof before));
    }
}

TEST_F(QcMainScreen, LeavingAsksNothing) {
    OpenMain();
    barLog_.clear();
    PegMessageRecord leave(MSG_LEAVE, main_);
    // The navigation signal that caused the leaving travels in data[0], and the screen must hand
    // it on unchanged in MSG_FORM_CLOSED.
    leave.data[0] = SIG_NAV_PREVIOUS;
    queue_->Post(leave);
    manager_->DispatchPending();
    EXPECT_TRUE(boxes_.empty());
    ASSERT_FALSE(barLog_.empty());
    EXPECT_EQ(MSG_FORM_CLOSED, barLog_.back().type);
    EXPECT_EQ(SIG_NAV_PREVIOUS, barLog_.back().data[0]);
}

}  // namespace
