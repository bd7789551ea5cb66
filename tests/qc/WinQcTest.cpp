/*
 * Exercises the lot editor opened from the quality-control screen: what it shows, what VALID
 * accepts or refuses, and what reaches the slot. Tests type straight into the built widgets, then
 * post SIG_VALID and read the recorded boxes. VALID first asks to save, then checks the entries,
 * then asks about deleting the associated results; a commit needs YES to both questions and
 * coherent entries. The main screen owns the slots and stays open under the editor, so commits add
 * up within one test. The level is held apart from the slot's form fields, in the global
 * QcLevelChoice.
 */
#include "qc/WinQc.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>

#include "calibration/WinCaliQcFromUsb.h"
#include "data/WorkingQcFile.h"
#include "kit/PegEditField.h"
#include "kit/PegRadioButton.h"
#include "qc/WinQualityControl.h"
#include "tests/qc/QcFixture.h"

namespace {

using namespace qc_test;

// The name goes in exactly as given, padding included: "WBC " leaves two spaces before IS.
std::u16string NotCoherent(const std::u16string& what) { return u"PARAMETER " + what + u" IS NOT COHERENT"; }
const std::u16string SaveQuestion = u"DO YOU WANT TO SAVE MODIFICATIONS ?";
const std::u16string DeleteAssociated = u"YOU ARE GOING TO DELETE ALL ASSOCIATED RESULTS.\rDO YOU WANT TO CONTINUE ?";

// The lot editor over the quality-control screen's slots, opened with CHANGE, on 1 July 2004.
class LotEditor : public QcScreens {
protected:
    // The main screen is opened once and reused, so slots committed earlier in a test are still
    // there on the next call. Close or commit the previous editor first. The new one is taken from
    // the front of the bar, and editor_ is null if something else is there.
    WinQc* OpenEditor(unsigned slot) {
        if (main_ == nullptr) main_ = Open(new WinQualityControl());
        for (unsigned i = 0; i < QC_LOT_SLOT_COUNT; ++i) Radio(i)->SetSelected(i == slot);
        Send(MSG_CHANGE, main_);
        editor_ = dynamic_cast<WinQc*>(bar_->First());
        return editor_;
    }
    // Field ids of the slot radios start at 2, so slot 0 is field 2 and slot 5 is field 7.
    PegRadioButton* Radio(unsigned slot) const {
        return dynamic_cast<PegRadioButton*>(main_->Form()->FieldWidget(static_cast<uint16_t>(2 + slot)));
    }
    // The built widget of the editor's first field bound at that offset of the slot.
    PegThing* Widget(size_t offset) const {
        // Table entries count from 0 and field ids from 1, hence i + 1. An entry without a built
        // widget is passed over and the search goes on, since several entries may share an offset.
        EditQc* form = editor_->Form();
        for (int32_t i = 0; i < form->DescriptorCount(); ++i)
            if (form->Table()[i].recordOffset == static_cast<int32_t>(offset))
                if (PegThing* widget = form->FieldWidget(static_cast<uint16_t>(i + 1))) return widget;
        return nullptr;
    }
    void Enter(size_t offset, const char16_t* text) {
        auto* entry = dynamic_cast<PegEditField*>(Widget(offset));
        // A failed ASSERT leaves only this helper, not the calling test, which runs on with the
        // old entry; the offset in the message tells which field was missing.
        ASSERT_NE(nullptr, entry) << offset;
        entry->SetText(text);
    }
    std::u16string Shown(size_t offset) const {
        auto* text = dynamic_cast<PegTextThing*>(Widget(offset));
        std::u16string s = text ? text->TextString() : u"<none>";
        while (!s.empty() && s.back() == u' ') s.pop_back();
        while (!s.empty() && s.front() == u' ') s.erase(s.begin());
        return s;
    }
    void Expiry(const char16_t* day, const char16_t* month, const char16_t* year) {
        Enter(offsetof(QcTarget, Expiry.Day), day);
        Enter(offsetof(QcTarget, Expiry.Month), month);
        Enter(offsetof(QcTarget, Expiry.Year), year);
    }
    // Level radios are bound to words of QcLevelChoice, outside the slot record, so Widget cannot
    // find them by offset. They are recognised by the address their field points to. Level 0 is L,
    // 1 is N and 2 is H.
    PegRadioButton* Level(unsigned level) const {
        for (PegThing* thing : AllBelow(editor_->Form())) {
            auto* radio = dynamic_cast<PegRadioButton*>(thing);
            if (radio && radio->Id() > 0 && editor_->Form()->FieldAddress(radio->Id() - 1) == &QcLevelChoice[level])
                return radio;
        }
        return nullptr;
    }
    // Every radio is set, not just the chosen one, so an earlier level is cleared too. Level 3 has
    // no radio and leaves the lot without a level.
    void ChooseLevel(unsigned level) {
        for (unsigned i = 0; i < QC_LEVEL_CHOICES; ++i)
            if (PegRadioButton* radio = Level(i)) radio->SetSelected(i == level);
    }
    // VALID answered YES to the save question; the boxes that follow take the queued answers.
    void Valid(std::initializer_list<uint32_t> then = {}) {
        // The first answer always goes to the save question. Old answers and boxes are dropped, so
        // boxes_[0] is that question and boxes_[1] is what came of the checks.
        answers_ = {MSG_YES};
        answers_.insert(answers_.end(), then.begin(), then.end());
        boxes_.clear();
        queue_->Post(PegMessageRecord(SIG_VALID, editor_->Form()));
        // Handles the posted signal before returning, so the caller can check the outcome at once.
        manager_->DispatchPending();
    }
    std::u16string LastBox() const { return boxes_.empty() ? u"" : boxes_.back(); }

    WinQualityControl* main_ = nullptr;
    WinQc* editor_ = nullptr;
};

TEST_F(LotEditor, ShowsTheSlotAndItsLevel) {
    ASSERT_NE(nullptr, OpenEditor(0));
    EXPECT_EQ(WID_QC_CHANGE, editor_->Id());
    EXPECT_EQ(u"MBX01640", Shown(offsetof(QcTarget, Lot)));
    EXPECT_EQ(u"05", Shown(offsetof(QcTarget, Expiry.Day)));
    EXPECT_EQ(u"09", Shown(offsetof(QcTarget, Expiry.Year)));
    EXPECT_EQ(u"PETIT", Shown(offsetof(QcTarget, Operator)));
    EXPECT_EQ(u"19.9", Shown(offsetof(QcTarget, Target)));
    // One flag per level, and slot 0 is an H lot, so only index 2 is set.
    EXPECT_EQ((std::vector<uint32_t>{0, 0, 1, 0}), std::vector<uint32_t>(QcLevelChoice, QcLevelChoice + 4));
    Close(editor_);
    // A blank slot has no level.
    OpenEditor(4);
    EXPECT_EQ((std::vector<uint32_t>{0, 0, 0, 0}), std::vector<uint32_t>(QcLevelChoice, QcLevelChoice + 4));
}

TEST_F(LotEditor, TheFirstIncoherenceIsNamedAndTheSlotKept) {
    struct Case {
        const char* what;
        unsigned slot;
        const char16_t* lot;
        unsigned level;  // 3: none
        const char16_t* expiry[3];
        const char16_t* wbc[2];  // target, limit; null: unchanged
        std::u16string box;
    };
    // Today is 1 July 2004, so 30/06/04 is one day late. 30/12/03 has a later day and month but an
    // earlier year, so the year must be compared first. The last case gives slot 3 the lot and
    // level L that slot 2 already holds.
    const Case cases[] = {
        {"no level", 4, u"TEST01", 3, {u"01", u"01", u"05"}, {nullptr, nullptr}, NotCoherent(u"LEVEL")},
        {"a day before today", 4, u"TEST01", 1, {u"30", u"06", u"04"}, {nullptr, nullptr}, NotCoherent(u"EXPIRY")},
        {"a month before", 4, u"TEST01", 1, {u"01", u"06", u"04"}, {nullptr, nullptr}, NotCoherent(u"EXPIRY")},
        {"a year before", 4, u"TEST01", 1, {u"30", u"12", u"03"}, {nullptr, nullptr}, NotCoherent(u"EXPIRY")},
        {"limit above target", 0, u"MBX01640", 2, {u"05", u"02", u"09"}, {u"2.0", u"2.1"}, NotCoherent(u"WBC ")},
        {"blank lot", 4, u"", 1, {u"01", u"07", u"04"}, {nullptr, nullptr}, NotCoherent(u"LOT")},
        {"same lot and level", 3, u"MBX01762", 0, {u"05", u"02", u"09"}, {nullptr, nullptr}, NotCoherent(u"LOT")},
    };
    for (const Case& c : cases) {
        OpenEditor(c.slot);
        // A copy, not a reference: it is compared with the slot after VALID to prove that nothing
        // was written.
        const QcTarget before = main_->Slots()[c.slot];
        Enter(offsetof(QcTarget, Lot), c.lot);
        ChooseLevel(c.level);
        Expiry(c.expiry[0], c.expiry[1], c.expiry[2]);
        if (c.wbc[0]) Enter(offsetof(QcTarget, Target), c.wbc[0]);
        if (c.wbc[1]) Enter(offsetof(QcTarget, Limit), c.wbc[1]);
        Valid();
        // The save question and one refusal. A second incoherence would not be listed, and the
        // question about associated results is not reached.
        ASSERT_EQ(2u, boxes_.size()) << c.what;
        EXPECT_EQ(SaveQuestion, boxes_[0]) << c.what;
        EXPECT_EQ(c.box, boxes_[1]) << c.what;
        EXPECT_EQ(0, std::memcmp(&before, &main_->Slots()[c.slot], sizeof before)) << c.what;
        EXPECT_EQ(editor_, bar_->First()) << c.what;
        // The entries stay for correction.
        EXPECT_EQ(c.lot, Shown(offsetof(QcTarget, Lot))) << c.what;
        Close(editor_);
    }
}

TEST_F(LotEditor, EdgesThatPass) {
    struct Case {
        const char* what;
        unsigned slot;
        const char16_t* lot;
        unsigned level;
        const char16_t* expiry[3];
        const char16_t* wbc[2];
    };
    // These sit just inside the limits refused above: an expiry of today, a limit of 3.0 on a
    // target of 3.0, a lot number that slot 2 has at L but which is entered here at N, and a slot
    // that must not clash with itself. All three commit into the same main screen, so their lot
    // and level pairs must differ from each other too.
    const Case cases[] = {
        {"expiry today, target equal to limit", 4, u"TEST01", 1, {u"01", u"07", u"04"}, {u"3.0", u"3.0"}},
        {"another slot's lot at another level", 3, u"MBX01762", 1, {u"05", u"02", u"09"}, {nullptr, nullptr}},
        {"the slot's own lot and level", 0, u"MBX01640", 2, {u"06", u"02", u"09"}, {nullptr, nullptr}},
    };
    for (const Case& c : cases) {
        OpenEditor(c.slot);
        Enter(offsetof(QcTarget, Lot), c.lot);
        ChooseLevel(c.level);
        Expiry(c.expiry[0], c.expiry[1], c.expiry[2]);
        if (c.wbc[0]) Enter(offsetof(QcTarget, Target), c.wbc[0]);
        if (c.wbc[1]) Enter(offsetof(QcTarget, Limit), c.wbc[1]);
        Valid({MSG_DELETE_ALL});
        ASSERT_EQ(2u, boxes_.size()) << c.what;
        EXPECT_EQ(DeleteAssociated, boxes_[1]) << c.what;
        // The main screen back in front means the editor closed itself after the commit.
        EXPECT_EQ(main_, bar_->First()) << c.what;
    }
}

TEST_F(LotEditor, ACommitStampsTheSlotAndTheScreenShowsIt) {
    // Ten letters and the terminator, 11 units in all. The commit must copy the name whole from
    // the instrument, since the test types no operator.
    std::memcpy(Instrument.Operator, u"ABCDEFGHIJ", 11 * sizeof(char16_t));
    OpenEditor(4);
    Enter(offsetof(QcTarget, Lot), u"TEST01");
    ChooseLevel(1);
    Expiry(u"01", u"07", u"04");
    Valid({MSG_DELETE_ALL});
    ASSERT_EQ(2u, boxes_.size());
    EXPECT_EQ(DeleteAssociated, boxes_[1]);
    EXPECT_EQ(main_, bar_->First());
    const QcTarget& slot = main_->Slots()[4];
    EXPECT_EQ(u"TEST01", std::u16string(slot.Lot));
    EXPECT_EQ('N', slot.Level);
    // The commit date is the clock's current value, byte for byte.
    EXPECT_EQ(0, std::memcmp(&slot.Date, &ClockCopy, sizeof ClockCopy));
    EXPECT_EQ(u"ABCDEFGHIJ", std::u16string(slot.Operator));
    EXPECT_EQ('N', QcSlotLevelLetters[4][0]);
    std::u16string caption = Radio(4)->Text();
    // Only the first six characters are compared, as the caption may be padded after the lot.
    EXPECT_EQ(u"TEST01", caption.substr(0, 6));
    // Nothing closes twice: no question follows.
    Tick(2);
    EXPECT_EQ(2u, boxes_.size());
}

TEST_F(LotEditor, NoToTheResultsQuestionPutsBackOnlyThisSlot) {
    OpenEditor(4);
    Enter(offsetof(QcTarget, Lot), u"FIRST");
    ChooseLevel(0);
    Expiry(u"01", u"07", u"04");
    Valid({MSG_DELETE_ALL});
    ASSERT_EQ(main_, bar_->First());
    // This commit came after the main screen opened. If the refusal below put back every slot from
    // an older copy, FIRST would be lost; only slot 0 may be restored.
    const QcTarget first = main_->Slots()[4];
    const QcTarget slot0 = main_->Slots()[0];

    OpenEditor(0);
    Enter(offsetof(QcTarget, Lot), u"SECOND");
    // Emptied so that the last entry checked below comes from this VALID and not from the opening.
    barLog_.clear();
    Valid({PM_CLOSE});
    ASSERT_EQ(2u, boxes_.size());
    EXPECT_EQ(DeleteAssociated, boxes_[1]);
    // The editor stays, holding the bar's buttons again, over the slot as it was.
    EXPECT_EQ(editor_, bar_->First());
    EXPECT_EQ(MSG_FORM_OPENED, barLog_.back().type);
    EXPECT_EQ(0, std::memcmp(&slot0, &main_->Slots()[0], sizeof slot0));
    EXPECT_EQ(0, std::memcmp(&first, &main_->Slots()[4], sizeof first));
    EXPECT_EQ(u"MBX01640", Shown(offsetof(QcTarget, Lot)));
    // The form was reloaded from the slot, so SECOND is gone and nothing counts as modified any
    // more.
    EXPECT_EQ(0u, editor_->Form()->Modified());
}

TEST_F(LotEditor, AFileLotChangesOnlyTheEntries) {
    OpenEditor(0);
    QcTarget lot{};
    // Eight characters and the terminator; the two trailing spaces are padding that Shown trims.
    std::memcpy(lot.Lot, u"ABC123  ", 9 * sizeof(char16_t));
    lot.Target[PARAM_MCV] = 45.6f;
    lot.Limit[PARAM_MCV] = 3.2f;
    lot.Expiry = DateStamp{0, 0, 0, 0, 12, 6, 9};
    const QcTarget before = main_->Slots()[0];
    editor_->LoadQcLotFromFile(lot);
    EXPECT_EQ(u"ABC123", Shown(offsetof(QcTarget, Lot)));
    EXPECT_EQ(u"45.6", Shown(offsetof(QcTarget, Target) + PARAM_MCV * sizeof(float)));
    EXPECT_EQ(u"3.2", Shown(offsetof(QcTarget, Limit) + PARAM_MCV * sizeof(float)));
    // HCT was never set in the lot, so 0.0 shows that the file replaces the whole set of targets
    // instead of merging with the slot's.
    EXPECT_EQ(u"0.0", Shown(offsetof(QcTarget, Target) + PARAM_HCT * sizeof(float)));
    // Slot 0 is an H lot, so this radio was selected until the load cleared it.
    EXPECT_FALSE(Level(2)->IsSelected());
    EXPECT_EQ(0, std::memcmp(&before, &main_->Slots()[0], sizeof before));
    // The form's working record is untouched as well: the loaded values live in the widgets until
    // VALID.
    EXPECT_EQ(0, std::memcmp(&before, &editor_->Form()->Working(), sizeof before));
    // ESC asks before throwing the entries away.
    answers_ = {MSG_NO};
    Send(SIG_ESC, editor_->Form());
    ASSERT_EQ(1u, boxes_.size());
    EXPECT_EQ(u"DO YOU WANT TO CANCEL MODIFICATIONS ?", boxes_[0]);
    EXPECT_EQ(editor_, bar_->First());
}

TEST_F(LotEditor, LoadTakesTheChosenFileOfTheList) {
    OpenEditor(0);
    Send(MSG_LOAD, editor_);
    auto* list = dynamic_cast<WinCaliQcFromUsb*>(bar_->First());
    ASSERT_NE(nullptr, list);
    EXPECT_EQ(WID_LOAD_QC, list->Id());
    EXPECT_EQ(USB_LIST_QC, list->Mode());
    // MSG_LOAD plays three parts here: it opens the list from the editor, picks the file in the
    // list, and is the YES of the confirmation box.
    answers_ = {MSG_LOAD};
    Send(MSG_LOAD, list);
    ASSERT_EQ(1u, boxes_.size());
    EXPECT_EQ(u"DO YOU CONFIRM TO LOAD THE FILE \"ABC123\" ?", boxes_[0]);
    EXPECT_EQ(editor_, bar_->First());
    EXPECT_EQ(u"ABC123", Shown(offsetof(QcTarget, Lot)));
    EXPECT_EQ(u"0.0", Shown(offsetof(QcTarget, Target) + PARAM_HCT * sizeof(float)));
    EXPECT_EQ(u"45.6", Shown(offsetof(QcTarget, Target) + PARAM_MCV * sizeof(float)));
    EXPECT_EQ(u"3.2", Shown(offsetof(QcTarget, Limit) + PARAM_MCV * sizeof(float)));
    for (unsigned level = 0; level < 3; ++level) EXPECT_FALSE(Level(level)->IsSelected());
    // Loading alone writes nothing to the slot.
    EXPECT_EQ(u"MBX01640", std::u16string(main_->Slots()[0].Lot));
    // The file lot has no level: VALID names it.
    Valid();
    EXPECT_EQ(NotCoherent(u"LEVEL"), LastBox());
}

TEST_F(LotEditor, PrintsTheSlotAsLastCommitted) {
    OpenEditor(1);
    // Typed but never validated, so the slot still holds its earlier lot when the print message
    // arrives.
    Enter(offsetof(QcTarget, Lot), u"UNSAVED");
    Send(MSG_PRINT_TARGETS, editor_);
    ASSERT_EQ(1u, previews_.size());
    EXPECT_EQ(744, previews_[0].width);
    // No working file is left set once the print message has been handled.
    EXPECT_EQ(nullptr, WorkingQcFile);
}

}  // namespace
