/*
 * Checks the generated lot files and the list window that passes a chosen one to the window that
 * opened it. LotFileList opens a StubOwner under the id the list is told to serve, then the list
 * in front of it. Tests pick a row by message, queue the answers and send MSG_LOAD, which leads
 * through a confirmation to one of the owner's two receiving methods and closes the list. The
 * restore mode asks its questions and closes but hands nothing over. File rows and lots are
 * globals that FillUsbFileLists writes.
 */
#include "calibration/WinCaliQcFromUsb.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <tuple>

#include "calibration/LotFileReceiver.h"
#include "calibration/UsbLotFiles.h"
#include "data/CalibrationRecords.h"
#include "data/QcRecords.h"
#include "forms/BaseSpreadEditor.h"
#include "forms/C2PegSpreadSheet.h"
#include "forms/Editor.h"
#include "forms/FieldTableCheck.h"
#include "tests/calibration/CalibrationFixture.h"

using namespace calibration_test;

namespace {

const std::u16string SelectAFile = u"A FILE MUST BE SELECTED.";
const std::u16string Overwrite = u"YOU ARE GOING TO OVERWRITE THE SELECTED QC LOT.\rDO YOU WANT TO CONTINUE ?";

// An owner window of the list: keeps the lots it is handed.
class StubOwner : public PegWindow, public LotFileReceiver {
public:
    // The list reaches its owner through this id, so it must equal the owner id given to the list.
    explicit StubOwner(uint16_t id) : PegWindow(PegRectangle(0, 30, 239, 319), FF_NONE) { SetId(id); }
    void LoadCalibratorLotFromFile(const CalibratorLot& lot) override {
        ++calibratorLoads;
        calibrator = lot;
    }
    void LoadQcLotFromFile(const QcTarget& lot) override {
        ++qcLoads;
        qc = lot;
    }
    // Counted apart from the kept lots, so a test can tell that nothing was handed over from an
    // empty lot arriving.
    int calibratorLoads = 0;
    int qcLoads = 0;
    CalibratorLot calibrator{};
    QcTarget qc{};
};

// Day, month and year of a date, for comparing.
std::tuple<int, int, int> Dmy(const DateStamp& d) { return {d.Day, d.Month, d.Year}; }
// Builds the expected side from plain numbers, so a date is compared in one step and its time
// cells are ignored.
std::tuple<int, int, int> Dmy(int day, int month, int year) { return {day, month, year}; }

// Null becomes an empty string, because a std::u16string must not be built from a null pointer.
std::u16string Text16(const char16_t* text) { return text ? std::u16string(text) : std::u16string(); }

class LotFileList : public CalibrationScreens {
protected:
    // The owner opens first, so the list lies in front of it. The slot and slots arguments matter
    // to the restore tests; the other modes use the defaults.
    WinCaliQcFromUsb* OpenList(uint16_t ownerId, int32_t mode, int32_t slot = -1, QcTarget* slots = nullptr) {
        owner_ = Open(new StubOwner(ownerId));
        list_ = Open(new WinCaliQcFromUsb(ownerId, mode, slot, slots));
        return list_;
    }
    // Reads list_, so it is for tests that expect the list to be still there. Tests that expect it
    // gone look for the window id instead.
    bool ListOpen() const { return manager_->FindChild(list_->Id(), true) == list_; }
    std::u16string Confirmation(const char* word, const char* name) const {
        return u"DO YOU CONFIRM TO " + Wide(word) + u" THE FILE \"" + Wide(name) + u"\" ?";
    }

    StubOwner* owner_ = nullptr;
    WinCaliQcFromUsb* list_ = nullptr;
};

}  // namespace

TEST(LotFileTables, PassTheTableCheck) {
    int found = 0;
    for (const RegisteredFieldTable& entry : RegisteredFieldTables())
        for (const char* name :
             {"CaliFileFormTable", "QcFileFormTable", "RestoreFileFormTable", "CaliFileColumns", "QcFileColumns"})
            found += std::string(entry.name) == name;
    EXPECT_EQ(5, found);
    for (const FieldTableProblem& problem : CheckAllFieldTables())
        ADD_FAILURE() << "row " << problem.row << ": " << problem.reason;
}

TEST(UsbLotFiles, GeneratesTheNamedRowsAndTheirLots) {
    UsbFileList[50] = UsbFileEntry{"LEFT", "X"};
    FillUsbFileLists();
    EXPECT_STREQ("ABC123", UsbFileList[0].Name);
    EXPECT_STREQ("H", UsbFileList[0].Level);
    EXPECT_STREQ("N", UsbFileList[1].Level);
    EXPECT_STREQ("L", UsbFileList[2].Level);
    EXPECT_STREQ("MBK785", UsbFileList[11].Name);
    // Levels repeat as H, N, L by row: 9 mod 3 is 0, giving H, and 20 mod 3 is 2, giving L.
    EXPECT_STREQ("H", UsbFileList[9].Level);
    EXPECT_STREQ("", UsbFileList[12].Name);
    EXPECT_STREQ("", UsbFileList[15].Level);
    EXPECT_STREQ("MBK3781", UsbFileList[20].Name);
    EXPECT_STREQ("L", UsbFileList[20].Level);
    // Every entry is cleared first, the hundredth too.
    EXPECT_STREQ("", UsbFileList[50].Name);
    EXPECT_STREQ("", UsbFileList[99].Name);

    const CalibratorLot& first = UsbCalibratorLots[0];
    EXPECT_EQ(u"ABC123", Text16(first.Lot));
    EXPECT_EQ(u"", Text16(first.Operator));
    EXPECT_EQ(Dmy(18, 12, 9), Dmy(first.Date));
    EXPECT_EQ(Dmy(12, 6, 9), Dmy(first.Expiry));
    const float firstTargets[] = {9.5f, 4.25f, 16.5f, 46.9f, 375.0f};
    const float firstLimits[] = {1.0f, 0.24f, 0.5f, 2.1f, 25.0f};
    for (int p = 0; p < 5; ++p) {
        EXPECT_FLOAT_EQ(firstTargets[p], first.Target[p]) << p;
        EXPECT_FLOAT_EQ(firstLimits[p], first.Limit[p]) << p;
    }

    const CalibratorLot& lone = UsbCalibratorLots[20];
    const float loneTargets[] = {11.5f, 6.25f, 18.5f, 48.9f, 575.0f};
    const float loneLimits[] = {3.0f, 2.24f, 2.5f, 4.1f, 45.0f};
    // Compared with row 0, the first four targets and limits are 2 higher, for example 9.5 to 11.5
    // and 1.0 to 3.0. The last pair moves further: 375 to 575 and 25 to 45.
    for (int p = 0; p < 5; ++p) {
        EXPECT_FLOAT_EQ(loneTargets[p], lone.Target[p]) << p;
        EXPECT_FLOAT_EQ(loneLimits[p], lone.Limit[p]) << p;
    }
    EXPECT_EQ(Dmy(32, 26, 29), Dmy(lone.Expiry));
    // Lot dates count down in bytes and wrap: row 98 gives 18 - 98, 12 - 98 and 9 - 98.
    EXPECT_EQ(Dmy(176, 170, 167), Dmy(UsbCalibratorLots[98].Date));
    EXPECT_EQ(u"", Text16(UsbCalibratorLots[15].Lot));

    const QcTarget& qc = UsbQcLots[34];
    EXPECT_EQ(0, qc.Level);
    EXPECT_FLOAT_EQ(11.5f, qc.Target[PARAM_WBC]);
    EXPECT_FLOAT_EQ(4.4f, qc.Limit[PARAM_WBC]);
    EXPECT_FLOAT_EQ(0.0f, qc.Target[PARAM_HCT]);
    EXPECT_FLOAT_EQ(727.0f, qc.Target[PARAM_PLT]);
    EXPECT_FLOAT_EQ(62.0f, qc.Limit[PARAM_PLT]);
    EXPECT_FLOAT_EQ(48.6f, qc.Target[PARAM_MCV]);
    EXPECT_FLOAT_EQ(6.2f, qc.Limit[PARAM_MCV]);
    EXPECT_FLOAT_EQ(0.0f, qc.Target[PARAM_MCH]);
}

TEST_F(LotFileList, OpensWithNumberedRowsAndTheFirstFileChosen) {
    struct Case {
        uint16_t owner;
        int32_t mode;
        uint16_t id;
        int columns;
    } cases[] = {
        {WID_CALI_CHANGE, USB_LIST_CALIBRATOR, WID_LOAD_CALI, 1},
        {WID_QC_CHANGE, USB_LIST_QC, WID_LOAD_QC, 2},
        {WID_QC_MAIN, USB_LIST_QC_RESTORE, WID_LOAD_QC, 2},
    };
    for (const Case& c : cases) {
        WinCaliQcFromUsb* list = OpenList(c.owner, c.mode, 0, nullptr);
        EXPECT_EQ(c.id, list->Id());
        EXPECT_TRUE(list->RowChosen());
        EXPECT_EQ(0, list->RememberedRow());
        EXPECT_EQ(99, list->FileTable()->RecordCount());
        C2PegSpreadSheet* sheet = list->FileTable()->Sheet();
        // The list shows 99 rows although UsbFileList has an entry at index 99 as well. Titles
        // count from 1 with three digits, so row 98 reads 099.
        ASSERT_EQ(99, sheet->RowCount());
        EXPECT_EQ(c.columns, sheet->ColumnCount());
        EXPECT_EQ(u"001", Text16(sheet->RowTitle(0)));
        EXPECT_EQ(u"099", Text16(sheet->RowTitle(98)));
        EXPECT_EQ(u"ABC123", WidgetText(list->NameForm()->FieldWidget(1)).substr(0, 6));
        Close(list);
        Close(owner_);
    }
}

TEST_F(LotFileList, LoadHandsTheChosenCalibratorLotToTheOwnerAndCloses) {
    OpenList(WID_CALI_CHANGE, USB_LIST_CALIBRATOR);
    Send(MSG_ROW_SELECTED, list_, 20);
    EXPECT_EQ(u"MBK3781", WidgetText(list_->NameForm()->FieldWidget(1)).substr(0, 7));
    // NO keeps the list open and loads nothing.
    Answers({MSG_NO});
    Send(MSG_LOAD, list_);
    ASSERT_EQ(1u, boxes_.size());
    EXPECT_EQ(Confirmation("LOAD", "MBK3781"), boxes_[0]);
    EXPECT_TRUE(ListOpen());
    EXPECT_EQ(0, owner_->calibratorLoads);

    Answers({MSG_LOAD});
    Send(MSG_LOAD, list_);
    EXPECT_EQ(1, owner_->calibratorLoads);
    EXPECT_EQ(u"MBK3781", Text16(owner_->calibrator.Lot));
    EXPECT_FLOAT_EQ(575.0f, owner_->calibrator.Target[PARAM_PLT]);
    EXPECT_EQ(0, owner_->qcLoads);
    EXPECT_EQ(nullptr, manager_->FindWindowById(WID_LOAD_CALI));
    // With the list closed, the owner is in front again.
    EXPECT_EQ(owner_, bar_->First());
}

TEST_F(LotFileList, QcLoadHandsTheQcLot) {
    OpenList(WID_QC_CHANGE, USB_LIST_QC);
    Send(MSG_ROW_SELECTED, list_, 3);
    Answers({MSG_LOAD});
    Send(MSG_LOAD, list_);
    ASSERT_EQ(1u, boxes_.size());
    EXPECT_EQ(Confirmation("LOAD", "CBR488"), boxes_[0]);
    EXPECT_EQ(1, owner_->qcLoads);
    EXPECT_EQ(u"CBR488", Text16(owner_->qc.Lot));
    EXPECT_FLOAT_EQ(45.6f, owner_->qc.Target[PARAM_MCV]);
    EXPECT_EQ(nullptr, manager_->FindWindowById(WID_LOAD_QC));
}

TEST_F(LotFileList, ANamelessRowAsksClosesAndLoadsNothing) {
    OpenList(WID_CALI_CHANGE, USB_LIST_CALIBRATOR);
    Send(MSG_ROW_SELECTED, list_, 15);
    Answers({MSG_LOAD});
    Send(MSG_LOAD, list_);
    ASSERT_EQ(1u, boxes_.size());
    // The confirmation is still asked, with nothing between the quotes, and the list closes after
    // it as it does after a real load.
    EXPECT_EQ(Confirmation("LOAD", ""), boxes_[0]);
    EXPECT_EQ(0, owner_->calibratorLoads);
    EXPECT_EQ(nullptr, manager_->FindWindowById(WID_LOAD_CALI));
}

TEST_F(LotFileList, NoChosenRowIsRefused) {
    OpenList(WID_CALI_CHANGE, USB_LIST_CALIBRATOR);
    // The list opens with row 0 chosen, so the choice has to be taken away before the refusal can
    // be seen.
    Send(MSG_ROW_UNSELECTED, list_);
    EXPECT_FALSE(list_->RowChosen());
    Send(MSG_LOAD, list_);
    ASSERT_EQ(1u, boxes_.size());
    EXPECT_EQ(SelectAFile, boxes_[0]);
    EXPECT_TRUE(ListOpen());
}

TEST_F(LotFileList, AGoneOwnerGetsNothingAndTheListStillCloses) {
    OpenList(WID_CALI_CHANGE, USB_LIST_CALIBRATOR);
    // Changing the id hides the owner from a search by id while the object stays alive, so its
    // counter can still be read afterwards.
    owner_->SetId(0);
    Answers({MSG_LOAD});
    Send(MSG_LOAD, list_);
    EXPECT_EQ(0, owner_->calibratorLoads);
    EXPECT_EQ(nullptr, manager_->FindWindowById(WID_LOAD_CALI));
}

TEST_F(LotFileList, RestoreAsksTheOverwriteQuestionOnlyOverANamedSlot) {
    QcTarget slots[QC_LOT_SLOT_COUNT] = {};
    const char16_t named[] = u"LOT1";
    std::memcpy(slots[2].Lot, named, sizeof named);
    // Slot 3 gets eight blanks and a terminator. A name made of blanks counts as no name, so no
    // overwrite question is expected for it.
    for (char16_t& c : slots[3].Lot) c = u' ';
    slots[3].Lot[8] = 0;
    struct Case {
        int32_t slot;
        bool overwriteAsked;
    } cases[] = {{2, true}, {3, false}, {USB_LIST_NO_SLOT, false}};
    for (const Case& c : cases) {
        boxes_.clear();
        // A slot number of 6 or more falls back to slot 0 for the comparison, so the no-slot value
        // does not index the array.
        const QcTarget before = slots[c.slot < 6 ? c.slot : 0];
        OpenList(WID_QC_MAIN, USB_LIST_QC_RESTORE, c.slot, slots);
        Answers({MSG_LOAD, MSG_DELETE_ALL});
        Send(MSG_LOAD, list_);
        ASSERT_GE(boxes_.size(), 1u) << c.slot;
        EXPECT_EQ(Confirmation("RESTORE", "ABC123"), boxes_[0]);
        ASSERT_EQ(c.overwriteAsked ? 2u : 1u, boxes_.size()) << c.slot;
        if (c.overwriteAsked) {
            EXPECT_EQ(Overwrite, boxes_[1]);
        }
        // Cases without the overwrite question leave MSG_DELETE_ALL unused, and it would answer
        // the next case's confirmation.
        answers_.clear();
        // Nothing is restored, nothing handed over, and the list is gone.
        EXPECT_EQ(0, std::memcmp(&before, &slots[c.slot < 6 ? c.slot : 0], sizeof before));
        EXPECT_EQ(0, owner_->qcLoads + owner_->calibratorLoads);
        EXPECT_EQ(nullptr, manager_->FindWindowById(WID_LOAD_QC));
        Close(owner_);
    }
}

TEST_F(LotFileList, NoToTheOverwriteQuestionKeepsTheList) {
    QcTarget slots[QC_LOT_SLOT_COUNT] = {};
    // One character is enough to make the slot named. PM_CLOSE then refuses the overwrite, so the
    // list must stay open.
    slots[0].Lot[0] = u'A';
    OpenList(WID_QC_MAIN, USB_LIST_QC_RESTORE, 0, slots);
    Answers({MSG_LOAD, PM_CLOSE});
    Send(MSG_LOAD, list_);
    EXPECT_EQ(2u, boxes_.size());
    EXPECT_TRUE(ListOpen());
}

TEST_F(LotFileList, LeavingGoesThroughTheNameForm) {
    OpenList(WID_CALI_CHANGE, USB_LIST_CALIBRATOR);
    barLog_.clear();
    // The record is built by hand because the signal to leave with travels in data[0]. The bar's
    // last logged message must be MSG_FORM_CLOSED with that same signal; the log was cleared first
    // so that messages from opening the list do not count.
    PegMessageRecord leave(MSG_LEAVE, list_);
    leave.data[0] = SIG_VALID;
    queue_->Post(leave);
    manager_->DispatchPending();
    ASSERT_FALSE(barLog_.empty());
    EXPECT_EQ(MSG_FORM_CLOSED, barLog_.back().type);
    EXPECT_EQ(SIG_VALID, barLog_.back().data[0]);
}
