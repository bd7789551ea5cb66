/*
 * Drives the quality-control result screen by message, as its buttons would, and checks the run
 * list, the statistics table, the lot combo and the printout. A test opens the window on one slot
 * of the fixture's lot array, marks runs in the window's own file and sends a message, then reads
 * back the file, the title or the recorded boxes. Replies to questions must be put in answers_
 * before the message that raises the question is sent. WorkingQcFile is shared global state: the
 * window points it at its file and drops it on closing.
 */
#include "qc/WinQcResult.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>

#include "data/DemoData.h"
#include "data/Units.h"
#include "kit/PegComboBox.h"
#include "kit/PegPrompt.h"
#include "data/WorkingQcFile.h"
#include "qc/WinGraphLj.h"
#include "tests/qc/QcFixture.h"

namespace {

using namespace qc_test;

const std::u16string OneResult = u"ONE RESULT MUST BE SELECTED";
const std::u16string LotExpired = u"LOT EXPIRED.\rYOU HAVE TO CHANGE OR MODIFY YOUR SELECTION.";

class QcResultScreen : public QcScreens {
protected:
    void SetUp() override {
        QcScreens::SetUp();
        LoadDemoQcLots(nullptr, slots_, 0);
    }
    WinQcResult* OpenResult(uint8_t slot) { return result_ = Open(new WinQcResult(slots_, slot)); }
    // Marks the rows in the file first, then announces them with a single message, on which the
    // screen recomputes its count and statistics. It adds to the selection: rows marked earlier
    // stay marked until a test clears Included itself.
    void Select(std::initializer_list<int> rows) {
        for (int row : rows) result_->File()->Items[row].Head.Included = 1;
        Send(MSG_ROW_SELECTED, result_);
    }
    // The title is the selected-run count, a space and three digits: three runs give " 003".
    std::u16string Title() const { return result_->StatsTable()->TitlePrompt()->TextString(); }

    QcTarget slots_[QC_LOT_SLOT_COUNT]{};
    WinQcResult* result_ = nullptr;
};

TEST_F(QcResultScreen, OpensOnAHundredUnselectedRunsOfTheSlot) {
    OpenResult(0);
    const QcFile* file = result_->File();
    ASSERT_EQ(100, file->Count);
    for (int i = 0; i < 100; ++i) {
        EXPECT_EQ(0u, file->Items[i].Head.Included);
        // The built-in results repeat every six rows to fill the hundred, so row 9 holds result 9
        // % 6 = 3. Later tests rely on this mapping.
        EXPECT_EQ(0, std::memcmp(file->Items[i].Values, BuiltinResults[i % 6].Values, sizeof file->Items[i].Values));
    }
    EXPECT_EQ(0, std::memcmp(&file->Target, &slots_[0], sizeof(QcTarget)));
    EXPECT_EQ(100, result_->ResultTable()->RecordCount());
    EXPECT_EQ(u" 000", Title());
    EXPECT_EQ(file, WorkingQcFile);
    // Only the named slots are offered, with their level letters.
    EXPECT_EQ((std::vector<uint8_t>{0, 1, 2, 3}), result_->LotMap());
    EXPECT_EQ(0, result_->LotCombo()->SelectedIndex());
    EXPECT_TRUE(ShowsText(result_->LotCombo(), u"MBX01640 H"));
    EXPECT_TRUE(ShowsText(result_->LotCombo(), u"MBK01762 L"));
    EXPECT_TRUE(boxes_.empty());
    // The demonstration lots expire in 2009.
    EXPECT_EQ(1, result_->IsQcLotExpired());
}

TEST_F(QcResultScreen, StatisticsFollowTheSelection) {
    OpenResult(0);
    Select({2, 5, 9});
    EXPECT_EQ(u" 003", Title());
    // RBC of built-in result 3 (row 9) is over range, so RBC averages rows 2 and 5 only.
    const float rbc = (BuiltinResults[2].Values[PARAM_RBC].Value + BuiltinResults[5].Values[PARAM_RBC].Value) / 2;
    ASSERT_NE(0, BuiltinResults[3].Values[PARAM_RBC].Status & PARAM_OVER_RANGE);
    EXPECT_NEAR(rbc, result_->StatsRows()[0].Value[PARAM_RBC], 1e-4);
    EXPECT_NEAR(4.14f, result_->StatsRows()[0].Value[PARAM_RBC], 0.005f);
    EXPECT_EQ(0.0f, result_->StatsRows()[0].Value[MODEL_PARAM_COUNT]);

    // One selected run: its values are the MEAN, STDV and CV% are 0.
    result_->File()->Items[5].Head.Included = 0;
    // Included is written directly, so the statistics stay those of three runs until the message
    // below is sent.
    result_->File()->Items[9].Head.Included = 0;
    Send(MSG_ROW_SELECTED, result_);
    EXPECT_EQ(u" 001", Title());
    EXPECT_FLOAT_EQ(BuiltinResults[2].Values[PARAM_WBC].Value, result_->StatsRows()[0].Value[PARAM_WBC]);
    EXPECT_EQ(0.0f, result_->StatsRows()[1].Value[PARAM_WBC]);
    EXPECT_EQ(0.0f, result_->StatsRows()[2].Value[PARAM_WBC]);
}

TEST_F(QcResultScreen, CvRowIsNotConvertedToTheUnitSystem) {
    // The unit system is set before the window opens, so the table is built with SI from the
    // start.
    SetupData.Ident.Units = UNIT_SI;
    OpenResult(0);
    Select({0, 1});
    const BaseSpreadEditor* table = result_->StatsTable();
    // HGB is the third parameter column; g/dl to g/l multiplies MEAN by 10 but not CV%.
    const float cv = result_->StatsRows()[2].Value[PARAM_HGB];
    char expected[16];
    std::snprintf(expected, sizeof expected, "%.1f", static_cast<double>(cv));
    // The digits are plain ASCII, so widening them char by char gives the UTF-16 text of the cell.
    EXPECT_EQ(std::u16string(expected, expected + std::strlen(expected)), Cell(table, 2, 2));
}

TEST_F(QcResultScreen, GraphsNeedASelectedRun) {
    OpenResult(0);
    Click(result_, QC_LJ_BUTTON_ID);
    ASSERT_EQ(1u, boxes_.size());
    EXPECT_EQ(OneResult, boxes_[0]);
    // The refusal must also leave no graph window under the bar.
    EXPECT_EQ(nullptr, bar_->FindChild(WID_LJ, false));
    Select({4});
    Click(result_, QC_LJ_BUTTON_ID);
    // Still the one box from the refused click: the second click raised none.
    EXPECT_EQ(1u, boxes_.size());
    auto* graphs = dynamic_cast<WinGraphLj*>(bar_->First());
    ASSERT_NE(nullptr, graphs);
    EXPECT_EQ(1u, graphs->SelectedCount());
}

TEST_F(QcResultScreen, DeletingKeepsTheSelectedRunsInOrder) {
    OpenResult(0);
    Select({2, 5, 9});
    // MSG_DELETE_ALL is the YES of the deletion question; PM_CLOSE further down is its NO.
    answers_ = {MSG_DELETE_ALL};
    Send(MSG_DEL_NOT_SELECTED, result_);
    ASSERT_EQ(1u, boxes_.size());
    EXPECT_EQ(u"DELETING RESULTS ?", boxes_[0]);
    QcFile* file = result_->File();
    ASSERT_EQ(3, file->Count);
    // Built-in result numbers, not rows: the kept rows 2, 5 and 9 hold results 2, 5 and 9 % 6 = 3.
    const int from[3] = {2, 5, 3};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(1u, file->Items[i].Head.Included);
        EXPECT_EQ(0, std::memcmp(file->Items[i].Values, BuiltinResults[from[i]].Values, sizeof file->Items[i].Values));
    }
    QcItem cleared{};
    // Items past the new count must be zeroed, not left with the old runs.
    EXPECT_EQ(0, std::memcmp(&file->Items[3], &cleared, sizeof cleared));
    EXPECT_EQ(3, result_->ResultTable()->RecordCount());
    EXPECT_EQ(u" 003", Title());

    // NO keeps everything; a second YES keeps the three.
    answers_ = {PM_CLOSE};
    // Deselecting one run gives the question something to delete, so a count of 3 afterwards
    // proves that NO was obeyed.
    file->Items[0].Head.Included = 0;
    Send(MSG_DEL_NOT_SELECTED, result_);
    EXPECT_EQ(3, file->Count);
    file->Items[0].Head.Included = 1;
    answers_ = {MSG_DELETE_ALL};
    Send(MSG_DEL_NOT_SELECTED, result_);
    EXPECT_EQ(3, file->Count);

    // With nothing selected every run goes, and TOOLS has nothing left to offer.
    for (int i = 0; i < 3; ++i) file->Items[i].Head.Included = 0;
    answers_ = {MSG_DELETE_ALL};
    Send(MSG_DEL_NOT_SELECTED, result_);
    EXPECT_EQ(0, file->Count);
    EXPECT_EQ(u" 000", Title());
    boxes_.clear();
    Send(MSG_TOOLS, result_);
    ASSERT_EQ(1u, boxes_.size());
    EXPECT_EQ(OneResult, boxes_[0]);
}

TEST_F(QcResultScreen, SwitchingLotsListsFreshRuns) {
    OpenResult(0);
    Select({1, 2});
    // The item of the current lot changes nothing.
    Click(result_, QC_LOT_COMBO_ID, PS_COMBO_SELECT, 1);
    EXPECT_EQ(u" 002", Title());
    // The notification counts items from 1 while slots and SelectedIndex count from 0, so item 3
    // is slot 2.
    Click(result_, QC_LOT_COMBO_ID, PS_COMBO_SELECT, 3);
    EXPECT_EQ(2, result_->Slot());
    EXPECT_EQ(2, result_->LotCombo()->SelectedIndex());
    EXPECT_EQ(0, std::memcmp(&result_->File()->Target, &slots_[2], sizeof(QcTarget)));
    EXPECT_EQ(100, result_->File()->Count);
    // Row 1 was selected in the previous lot; the switch must not carry that over.
    EXPECT_EQ(0u, result_->File()->Items[1].Head.Included);
    EXPECT_EQ(u" 000", Title());
    // An item beyond the list is ignored.
    Click(result_, QC_LOT_COMBO_ID, PS_COMBO_SELECT, 9);
    EXPECT_EQ(2, result_->Slot());
    EXPECT_TRUE(boxes_.empty());
}

TEST_F(QcResultScreen, AnExpiredLotIsReportedWhenShownAndAfterASwitch) {
    // Set before opening, because the expiry check runs as the window is shown. The year has two
    // digits: 18 is past the lots' 2009.
    ClockCopy.Year = 18;
    OpenResult(0);
    ASSERT_EQ(1u, boxes_.size());
    EXPECT_EQ(LotExpired, boxes_[0]);
    Click(result_, QC_LOT_COMBO_ID, PS_COMBO_SELECT, 2);
    ASSERT_EQ(2u, boxes_.size());
    EXPECT_EQ(LotExpired, boxes_[1]);
}

TEST_F(QcResultScreen, AsksTheSendQuestionOnlyWithACommunicationMode) {
    OpenResult(1);
    for (const PegMessageRecord& m : barLog_) EXPECT_NE(MSG_ASK_SEND_RESULTS, m.type);
    Close(result_);
    // Mode 0 counts as a communication mode; the fixture's own setting, used for the first
    // opening, does not.
    SetupData.Connex.ComMode = 0;
    OpenResult(1);
    // Without this flag the loop would pass even if the message never came. The log is not cleared
    // between the openings, but the first loop showed that it held no such message.
    bool asked = false;
    for (const PegMessageRecord& m : barLog_)
        if (m.type == MSG_ASK_SEND_RESULTS) {
            asked = true;
            EXPECT_EQ(2, m.data[0]);
            EXPECT_EQ(1, m.data[1]);
        }
    EXPECT_TRUE(asked);
}

TEST_F(QcResultScreen, PrintsItsRunsAndReleasesTheFileWhenClosed) {
    OpenResult(0);
    Select({2, 5, 9});
    answers_ = {MSG_DELETE_ALL};
    Send(MSG_DEL_NOT_SELECTED, result_);
    // Cleared by hand to prove that printing points the global at this window's file itself.
    WorkingQcFile = nullptr;
    Send(MSG_PRINT, result_);
    ASSERT_EQ(1u, previews_.size());
    EXPECT_EQ(744, previews_[0].width);
    EXPECT_EQ(480, previews_[0].height);
    EXPECT_EQ(result_->File(), WorkingQcFile);
    Close(result_);
    EXPECT_EQ(nullptr, WorkingQcFile);
}

}  // namespace
