// The contracts of every setup editor screen: one close notice and at most one commit however a
// screen is left, no box while a window is destroyed, the coherence check of a form with its own
// copy, per-window table copies and the start-up reset of run-wide state.

#include "setup/SetupScreen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SetupFixture.h"
#include "data/Globals.h"
#include "data/RunReset.h"
#include "forms/FieldTableCopy.h"
#include "kit/PegCheckBox.h"
#include "setup/CheckedEditor.h"
#include "texts/TextIds.h"

namespace {

struct Entry {
    uint32_t first;
    uint32_t second;
};

FieldDescriptor EntryTable[] = {
    {FIELD_BIND(FIELD_CHECK, VALUE_INT32, Entry, first), .x = 3, .y = 4, .labelText = TEXT_HANDSHAKE,
     .valueStyle = STYLE_FOCUSABLE},
    // Named in messages, without a label on screen.
    {FIELD_BIND(FIELD_CHECK, VALUE_INT32, Entry, second), .x = 3, .y = 8, .labelText = TEXT_FIFO,
     .valueStyle = STYLE_FOCUSABLE, .flags = FLAG_NO_LABEL},
    {.kind = FIELD_BUTTON, .dataType = VALUE_OK, .x = 3, .y = 30, .labelText = 578},
    {.kind = FIELD_BUTTON, .dataType = VALUE_CANCEL, .x = 20, .y = 30, .labelText = 577},
    FIELD_TERMINATOR(0, 0, 0, 0, COLORS_NORMAL),
};

constexpr uint16_t FIRST_FIELD = 1;
constexpr uint16_t SECOND_FIELD = 2;

// What the screens of a test did; kept outside them, since a closed screen is deleted.
struct CommitLog {
    std::vector<CommitMoment> commits;
    int closeNotices = 0;
    int destroyNotices = 0;
    int boxesDuringCommit = 0;
};

// A screen with a working copy written to the live entry at close.
class EntryScreen : public SetupScreen {
public:
    EntryScreen(Entry* live, CommitLog* log, bool keepOpen = false)
        : SetupScreen(WID_STORAGE_OPTIONS), live_(live), log_(log), keepOpen_(keepOpen) {
        working_ = *live;
        BuildForm(EntryTable, &working_);
    }
    int32_t HandleMessage(const PegMessageRecord& message) override {
        if (message.type == PM_CLOSE) log_->closeNotices++;
        if (message.type == PM_DESTROY) log_->destroyNotices++;
        return SetupScreen::HandleMessage(message);
    }

protected:
    bool CommitAtClose(CommitMoment moment) override {
        log_->commits.push_back(moment);
        if (Presentation() && Presentation()->FindWindowById(WID_PROMPT)) log_->boxesDuringCommit++;
        if (keepOpen_ && moment == CommitMoment::Closing) {
            keepOpen_ = false;
            return false;
        }
        *live_ = working_;
        return true;
    }

private:
    Entry working_{};
    Entry* live_;
    CommitLog* log_;
    bool keepOpen_;
};

// A form whose check refuses the first switch on (by address) or the second (by row).
class CheckedEntryForm : public CheckedForm<Entry> {
public:
    CheckedEntryForm(FieldDescriptor* table, Entry* working)
        : CheckedForm<Entry>(&SetupScreenArea, table, working, 1) {}
    static inline const PegRectangle SetupScreenArea{0, 30, 239, 319};
    int checks = 0;

protected:
    FieldFault CheckOwnCopy() override {
        ++checks;
        if (Own().first == 1) return FieldFault::At(&Own().first);
        if (Own().second == 1) return FieldFault::Row(1);
        return FieldFault::None();
    }
};

class CheckedScreen : public SetupScreen {
public:
    CheckedScreen(FieldDescriptor* table, Entry* live, CommitLog* log)
        : SetupScreen(WID_NET_PARAM), live_(live), log_(log) {
        working_ = *live;
        form_ = new CheckedEntryForm(table, &working_);
        AttachForm(form_, false);
    }
    CheckedEntryForm* CheckedFormOf() const { return form_; }
    const Entry& Working() const { return working_; }

protected:
    bool CommitAtClose(CommitMoment moment) override {
        log_->commits.push_back(moment);
        *live_ = working_;
        return true;
    }

private:
    Entry working_{};
    Entry* live_;
    CommitLog* log_;
    CheckedEntryForm* form_ = nullptr;
};

class SetupScreenTest : public SetupFixture {
protected:
    template <class Screen, class... Args>
    Screen* OpenWith(Args&&... args) {
        auto* screen = new Screen(std::forward<Args>(args)...);
        navigation_->AddChild(screen, true);
        Pump();
        return screen;
    }
    PegThing* Field(uint16_t id) { return manager_->FindWindowById(WID_STORAGE_OPTIONS)->FindChild(id, true); }
    PegThing* FieldOf(PegThing* screen, uint16_t id) { return screen->FindChild(id, true); }

    Entry live_{};
    CommitLog log_;
};

TEST_F(SetupScreenTest, BuildsTheScreenOfThePattern) {
    auto* screen = OpenWith<EntryScreen>(&live_, &log_);
    EXPECT_EQ(screen->Rect(), PegRectangle(0, 30, 239, 319));
    EXPECT_EQ(screen->Id(), WID_STORAGE_OPTIONS);
    EXPECT_EQ(screen->Status() & PSF_MOVEABLE, 0);
    EXPECT_EQ(screen->Status() & PSF_SIZEABLE, 0);
    ASSERT_NE(screen->Form(), nullptr);
    EXPECT_EQ(screen->Form()->Parent(), screen);
    EXPECT_EQ(screen->Form()->Notify(), 1u);
    // The form borrows PREVIOUS SCREEN and MENU as it opens.
    EXPECT_EQ(navigationLog_.Count(MSG_FORM_OPENED), 1);
}

// Each way out of a screen: how many close notices it hears, and whether it commits.
TEST_F(SetupScreenTest, EachWayOutClosesOnceAndCommitsOnlyAfterASavedValid) {
    enum Way { VALID_SAVED, VALID_UNCHANGED, ESC_DISCARDED, LEFT_THROUGH_THE_BAR, DESTROYED_FROM_OUTSIDE };
    struct Case {
        Way way;
        int closeNotices;
        int destroyNotices;
        bool commits;
    } cases[] = {
        {VALID_SAVED, 1, 0, true},           {VALID_UNCHANGED, 1, 0, false},        {ESC_DISCARDED, 1, 0, false},
        {LEFT_THROUGH_THE_BAR, 0, 1, false}, {DESTROYED_FROM_OUTSIDE, 0, 1, false},
    };
    for (const Case& c : cases) {
        log_ = CommitLog{};
        live_ = Entry{};
        auto* screen = OpenWith<EntryScreen>(&live_, &log_);
        if (c.way != VALID_UNCHANGED) ClickNow(Field(FIRST_FIELD));
        switch (c.way) {
        case VALID_SAVED:
        case VALID_UNCHANGED:
            Answer(YES_BUTTON);
            ClickNow(Field(BUTTON_VALID));
            break;
        case ESC_DISCARDED:
            Answer(YES_BUTTON);
            ClickNow(Field(BUTTON_ESC));
            break;
        case LEFT_THROUGH_THE_BAR: {
            // "EXIT WITHOUT SAVING MODIFICATIONS ?" YES, then the bar carries out PREVIOUS SCREEN.
            Answer(YES_BUTTON);
            PegMessageRecord leave(MSG_LEAVE, screen);
            leave.data[0] = SIG_NAV_PREVIOUS;
            queue_->Post(leave);
            Pump();
            EXPECT_EQ(navigationLog_.received.back().type, MSG_FORM_CLOSED);
            navigation_->DestroyThing(screen);
            break;
        }
        case DESTROYED_FROM_OUTSIDE:
            navigation_->DestroyThing(screen);
            break;
        }
        Pump();
        SCOPED_TRACE(static_cast<int>(c.way));
        EXPECT_FALSE(Shown(WID_STORAGE_OPTIONS));
        EXPECT_EQ(log_.closeNotices, c.closeNotices);
        EXPECT_EQ(log_.destroyNotices, c.destroyNotices);
        EXPECT_EQ(log_.commits.size(), c.commits ? 1u : 0u);
        EXPECT_EQ(live_.first, c.commits ? 1u : 0u);
    }
}

TEST_F(SetupScreenTest, ASavedFormDestroyedFromOutsideCommitsOnceWithoutABox) {
    // A form whose saved flag is set without closing (a notifying combo box) and then the whole
    // bar rebuilt, or the program ended.
    for (bool programEnds : {false, true}) {
        log_ = CommitLog{};
        auto* screen = OpenWith<EntryScreen>(&live_, &log_);
        screen->Form()->SetModified();
        if (programEnds) {
            manager_.reset();
        } else {
            navigation_->DestroyThing(screen);
            Pump();
        }
        ASSERT_EQ(log_.commits.size(), 1u);
        EXPECT_EQ(log_.commits[0], CommitMoment::Destroyed);
        EXPECT_EQ(log_.boxesDuringCommit, 0);
        if (programEnds) break;
    }
}

TEST_F(SetupScreenTest, AScreenThatStaysOpenAfterItsCommitWritesOnlyAfterANewSavedValid) {
    auto* screen = OpenWith<EntryScreen>(&live_, &log_, true);
    ClickNow(Field(FIRST_FIELD));
    Answer(YES_BUTTON);
    ClickNow(Field(BUTTON_VALID));
    ASSERT_TRUE(Shown(WID_STORAGE_OPTIONS));
    EXPECT_EQ(live_.first, 0u);
    EXPECT_EQ(screen->Form()->Modified(), 0u);
    // Leaving now writes nothing: the flag was cleared before the first commit.
    navigation_->DestroyThing(screen);
    Pump();
    EXPECT_EQ(log_.commits.size(), 1u);
    EXPECT_EQ(live_.first, 0u);
}

TEST_F(SetupScreenTest, LeaveGoesToTheForm) {
    OpenWith<EntryScreen>(&live_, &log_);
    ClickNow(Field(FIRST_FIELD));
    // NO keeps the form and its entry.
    Answer(NO_BUTTON);
    PegMessageRecord leave(MSG_LEAVE, manager_->FindWindowById(WID_STORAGE_OPTIONS));
    leave.data[0] = SIG_NAV_MENU;
    queue_->Post(leave);
    Pump();
    ASSERT_EQ(boxes_.size(), 1u);
    EXPECT_EQ(boxes_[0].text, u"EXIT WITHOUT SAVING MODIFICATIONS ?");
    EXPECT_TRUE(Shown(WID_STORAGE_OPTIONS));
    EXPECT_EQ(navigationLog_.Count(MSG_FORM_CLOSED), 0);
}

TEST_F(SetupScreenTest, CheckedFormRefusesAnIncoherentEntryNamingTheFieldAndAsksAgain) {
    auto* screen = OpenWith<CheckedScreen>(EntryTable, &live_, &log_);
    CheckedEntryForm* form = screen->CheckedFormOf();
    ClickNow(FieldOf(screen, FIRST_FIELD));
    for (int attempt = 0; attempt < 2; ++attempt) {
        Answer(YES_BUTTON);
        Answer(OK_BUTTON);
        ClickNow(FieldOf(screen, BUTTON_VALID));
    }
    ASSERT_EQ(boxes_.size(), 4u);
    for (int attempt = 0; attempt < 2; ++attempt) {
        EXPECT_EQ(boxes_[2 * attempt].text, u"DO YOU WANT TO SAVE MODIFICATIONS ?");
        EXPECT_EQ(boxes_[2 * attempt + 1].title, u"INPUT ERROR");
        EXPECT_EQ(boxes_[2 * attempt + 1].text, u"PARAMETER HANDSHAKE IS NOT COHERENT");
    }
    EXPECT_EQ(form->checks, 2);
    EXPECT_TRUE(Shown(WID_NET_PARAM));
    // Neither the window's working copy nor the form's own copy keeps the refused entry; the
    // widget does.
    EXPECT_EQ(screen->Working().first, 0u);
    EXPECT_EQ(form->Own().first, 0u);
    EXPECT_TRUE(static_cast<PegCheckBox*>(FieldOf(screen, FIRST_FIELD))->IsChecked());
    EXPECT_EQ(form->Modified(), 0u);
    EXPECT_TRUE(log_.commits.empty());
}

TEST_F(SetupScreenTest, CheckedFormNamesAFieldByRowAndByItsMessageLabel) {
    // A field shown without its label is still named by it; a row without a label text gives an
    // empty box text.
    FieldTableCopy unlabelled(EntryTable);
    unlabelled.Row(1).labelText = NO_TEXT;
    struct Case {
        FieldDescriptor* table;
        std::u16string text;
    } cases[] = {{EntryTable, u"PARAMETER FIFO MODE IS NOT COHERENT"}, {unlabelled.Rows(), u""}};
    for (const Case& c : cases) {
        boxes_.clear();
        auto* screen = OpenWith<CheckedScreen>(c.table, &live_, &log_);
        ClickNow(FieldOf(screen, SECOND_FIELD));
        Answer(YES_BUTTON);
        Answer(OK_BUTTON);
        ClickNow(FieldOf(screen, BUTTON_VALID));
        ASSERT_EQ(boxes_.size(), 2u);
        EXPECT_EQ(boxes_[1].title, u"INPUT ERROR");
        EXPECT_EQ(boxes_[1].text, c.text);
        navigation_->DestroyThing(screen);
        Pump();
    }
    EXPECT_TRUE(log_.commits.empty());
}

TEST_F(SetupScreenTest, CheckedFormHandsACoherentEntryToTheWindowWhichCommitsIt) {
    auto* screen = OpenWith<CheckedScreen>(EntryTable, &live_, &log_);
    // Nothing changed: VALID closes without a question and commits nothing.
    ClickNow(FieldOf(screen, BUTTON_VALID));
    EXPECT_FALSE(Shown(WID_NET_PARAM));
    EXPECT_TRUE(boxes_.empty());
    EXPECT_TRUE(log_.commits.empty());

    live_.second = 1;
    screen = OpenWith<CheckedScreen>(EntryTable, &live_, &log_);
    ClickNow(FieldOf(screen, SECOND_FIELD));
    Answer(YES_BUTTON);
    ClickNow(FieldOf(screen, BUTTON_VALID));
    EXPECT_FALSE(Shown(WID_NET_PARAM));
    ASSERT_EQ(log_.commits.size(), 1u);
    EXPECT_EQ(log_.commits[0], CommitMoment::Closing);
    EXPECT_EQ(live_.second, 0u);
}

TEST(FieldTableCopyTest, ChangesReachTheCopyOnly) {
    FieldTableCopy copy(EntryTable);
    EXPECT_EQ(copy.Count(), 4u);
    EXPECT_TRUE(copy.Rows()[4].IsTerminator());
    copy.Row(0).labelText = TEXT_FIFO;
    copy.Row(0).valueStyle = 0;
    EXPECT_EQ(EntryTable[0].labelText, TEXT_HANDSHAKE);
    EXPECT_EQ(EntryTable[0].valueStyle, STYLE_FOCUSABLE);
    // From a pointer the copy runs to the terminator as well.
    FieldTableCopy again(static_cast<const FieldDescriptor*>(EntryTable));
    EXPECT_EQ(again.Count(), 4u);
    EXPECT_EQ(again.Row(0).labelText, TEXT_HANDSHAKE);
}

int ResetCalls = 0;
void CountReset() { ++ResetCalls; }
const RunResetRegistration CountResetRegistration(&CountReset);

TEST(RunResetTest, EveryRegisteredRoutineRunsAndTheLastMeasurementIsCleared) {
    LastMeasurement.Counts[0] = 7;
    LastMeasurement.TypeIndex = 3;
    const int before = ResetCalls;
    ResetRunState();
    EXPECT_EQ(ResetCalls, before + 1);
    EXPECT_EQ(LastMeasurement.Counts[0], 0);
    EXPECT_EQ(LastMeasurement.TypeIndex, 0);
}

}  // namespace
