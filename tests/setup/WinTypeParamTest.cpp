// The blood-type menu: its combo of the twenty names, CORRECT. FACTORS out of reach for the
// standard type, the relabelling after a rename, the sub-screens it opens and its printouts.

#include "setup/WinTypeParam.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "data/ErrorMessageHook.h"
#include "data/Globals.h"
#include "kit/PegButton.h"
#include "kit/PegComboBox.h"
#include "kit/PegHost.h"
#include "kit/PegPrompt.h"
#include "reports/PrintSetupReport.h"
#include "reports/ReportFactory.h"
#include "setup/WinSetupMain.h"
#include "SetupFixture.h"
#include "tests/reports/TestReport.h"

namespace {

// The hook is a plain function with no fixture to reach, so the codes are gathered here. The
// constructor empties the list for each test.
std::vector<int> RaisedErrors;
void RecordError(std::uint8_t code, std::uint8_t) { RaisedErrors.push_back(code); }

// Drives the menu by posted commands and replaces what lies behind its printouts: reports go to a
// test factory that records each request, and error messages go to RecordError. These hooks are
// global, so the destructor has to take them back.
class WinTypeParamTest : public SetupFixture {
protected:
    WinTypeParamTest() {
        // The print preview enlarges the host window to the page.
        SetKitHost(&host_);
        SetupData.Printer.Printer = PRINTER_LX300;  // as the start-up sets it
        // The recorded requests are shared by all tests of the program, so they are emptied before
        // the factory is registered.
        TestReports() = TestReportSetup{};
        RegisterReportFactory(REPORT_SETUP, &MakeTestReport);
        previousHook_ = SetErrorMessageHook(&RecordError);
        RaisedErrors.clear();
    }
    // Undoes the registrations, which would otherwise outlive the fixture. The kit must not keep a
    // pointer to host_ once the test is over.
    ~WinTypeParamTest() override {
        RegisterReportFactory(REPORT_SETUP, nullptr);
        SetErrorMessageHook(previousHook_);
        SetKitHost(nullptr);
    }

    void Post(PegThing* screen, uint16_t command) {
        queue_->Post(PegMessageRecord(command, screen));
        Pump();
    }
    // MSG_COMBO_CHANGED as the form posts it after a choice in a list.
    void Choose(WinTypeParam* menu, int32_t entry, PegThing* source) {
        // The entry travels as the message's parameter. The source is filled in by hand because
        // the menu goes by the sender, which lets a test pass a wrong one or none.
        PegMessageRecord changed(MSG_COMBO_CHANGED, menu, entry);
        changed.source = source;
        queue_->Post(changed);
        Pump();
    }
    // Null when the field is missing or is not a combo box.
    static PegComboBox* Combo(WinTypeParam* menu) {
        return dynamic_cast<PegComboBox*>(Field(menu, TYPE_PARAM_COMBO_ID));
    }
    static PegButton* Factors(WinTypeParam* menu) {
        return dynamic_cast<PegButton*>(Field(menu, TYPE_PARAM_FACTORS_ID));
    }
    // Reads the texts from the combo's child widgets and passes over children that are not
    // prompts. The order of the children is taken as the order of the list.
    static std::vector<std::u16string> Entries(PegComboBox* combo) {
        std::vector<std::u16string> texts;
        for (PegThing* child : combo->Children())
            if (auto* entry = dynamic_cast<PegPrompt*>(child)) texts.push_back(entry->TextString());
        return texts;
    }
    // The operator closes each print preview with a tap.
    void ClosePreviews(int count) {
        // Call this before the print commands, as each step has to be waiting when its preview
        // opens. A step that finds no preview does nothing, so previews_ counts those that really
        // appeared.
        for (int i = 0; i < count; ++i) {
            steps_.push_back([this] {
                if (PegThing* preview = manager_->FindWindowById(WID_PRINT_PREVIEW)) {
                    ++previews_;
                    ClickNow(preview);
                }
            });
        }
    }

    ErrorMessageHook previousHook_ = nullptr;
    int previews_ = 0;
};

TEST_F(WinTypeParamTest, OpensOnStandardWithTheTwentyNamesAndFactorsDisabled) {
    auto* menu = Open<WinTypeParam>();
    EXPECT_EQ(menu->Id(), WID_LABO_PARAMETER);
    EXPECT_EQ(menu->Rect(), PegRectangle(0, 30, 239, 319));
    EXPECT_EQ(menu->CurrentType(), 0);
    EXPECT_EQ(menu->Form()->Notify(), 0u);
    // The bar takes PREVIOUS SCREEN and MENU back: the menu holds no form to leave.
    ASSERT_EQ(navigationLog_.Count(MSG_FORM_CLOSED), 1);
    // Looks at the last message logged, which must be this one.
    EXPECT_EQ(navigationLog_.received.back().data[0], 0);

    PegComboBox* combo = Combo(menu);
    ASSERT_NE(combo, nullptr);
    EXPECT_EQ(combo->SelectedIndex(), 0);
    const std::vector<std::u16string> names = Entries(combo);
    ASSERT_EQ(names.size(), BLOOD_TYPE_COUNT);
    EXPECT_EQ(names[0], u"STANDARD");
    EXPECT_EQ(names[1], u"2");
    EXPECT_EQ(names[19], u"20");

    // The buttons take the ids 3 to 7 in this order, so CORRECT. FACTORS is 6.
    const std::u16string buttons[] = {u"LIMITS", u"THRESHOLDS", u"ALARMS", u"CORRECT. FACTORS", u"RENAME TYPES"};
    for (uint16_t i = 0; i < 5; ++i) {
        auto* button = dynamic_cast<PegButton*>(Field(menu, static_cast<uint16_t>(3 + i)));
        ASSERT_NE(button, nullptr) << i;
        EXPECT_EQ(button->TextString(), buttons[i]);
        EXPECT_EQ(button->Rect().Width(), Factors(menu)->Rect().Width()) << i;
    }
    EXPECT_FALSE(Factors(menu)->IsEnabled());
}

TEST_F(WinTypeParamTest, OnlyTheComboWithATypeChangesTheTypeAndTheFactorsButton) {
    auto* menu = Open<WinTypeParam>();
    PegThing* combo = Combo(menu);
    // The cases run in turn on one menu, so an ignored message must leave the type of the case
    // before it. After 19 is chosen, entries 20 and -1 lie outside 0 to 19 and change nothing.
    // Entry 0 from the factors button and entry 3 without a source are valid numbers and fail only
    // by their sender.
    struct Case {
        PegThing* source;
        int32_t entry;
        int32_t type;  // the current type afterwards
        bool factors;
    } cases[] = {
        {combo, 1, 1, true},    {combo, 0, 0, false},  {combo, 19, 19, true},
        {combo, 20, 19, true},  {combo, -1, 19, true}, {Factors(menu), 0, 19, true},  // another sender
        {nullptr, 3, 19, true}, {combo, 0, 0, false},
    };
    for (const Case& c : cases) {
        Choose(menu, c.entry, c.source);
        EXPECT_EQ(menu->CurrentType(), c.type) << c.entry;
        EXPECT_EQ(menu->ComboByte(), c.type) << c.entry;
        EXPECT_EQ(Factors(menu)->IsEnabled(), c.factors) << c.entry;
    }
}

TEST_F(WinTypeParamTest, EachButtonOpensItsScreenAboveTheMenuAndStandardHasNoFactors) {
    auto* menu = Open<WinTypeParam>();
    // For the standard type neither the disabled button nor the command opens the factors.
    ClickNow(Factors(menu));
    // Posting the command goes round the button, so the menu itself must refuse it, not just keep
    // the button disabled.
    Post(menu, MSG_CORRECT_FACTORS);
    EXPECT_EQ(Current(), WID_LABO_PARAMETER);
    EXPECT_EQ(navigation_->Children().size(), 1u);

    // Any type but the standard one would do: it enables the factors button, without which button
    // 6 would open nothing.
    Choose(menu, 4, Combo(menu));
    const std::pair<uint16_t, uint16_t> cases[] = {
        {3, WID_LIMITS}, {4, WID_THRESHOLDS}, {5, WID_ALARMS}, {6, WID_TYPE_CALIBRATION}, {7, WID_ADVANCED},
    };
    for (const auto& [button, opens] : cases) {
        ClickNow(Field(menu, button));
        Pump();
        EXPECT_EQ(Current(), opens) << button;
        // First() is the sub-screen just opened on top. Removing it brings the menu back for the
        // next button.
        navigation_->DestroyThing(navigation_->First());
        Pump();
        EXPECT_EQ(Current(), WID_LABO_PARAMETER);
    }
    EXPECT_TRUE(boxes_.empty());
}

TEST_F(WinTypeParamTest, RefreshShowsTheNamesAsTheyStandNow) {
    auto* menu = Open<WinTypeParam>();
    // Six characters are copied so that the terminator goes with the five letters.
    std::copy_n(u"ALPHA", 6, SetupData.TypeNames[1].Name);
    // Ten characters without a terminator: the entry must still read back as exactly these ten.
    std::copy_n(u"0123456789", 10, SetupData.TypeNames[19].Name);
    // The names were changed behind the open menu, so its list has to be brought up to date by
    // this message.
    Post(menu, MSG_REFRESH);
    const std::vector<std::u16string> names = Entries(Combo(menu));
    ASSERT_EQ(names.size(), BLOOD_TYPE_COUNT);
    EXPECT_EQ(names[0], u"STANDARD");
    EXPECT_EQ(names[1], u"ALPHA");
    EXPECT_EQ(names[19], u"0123456789");
    // A new menu starts again at the standard type, with the new names.
    navigation_->DestroyThing(menu);
    Pump();
    auto* again = Open<WinTypeParam>();
    EXPECT_EQ(again->CurrentType(), 0);
    EXPECT_EQ(Entries(Combo(again))[1], u"ALPHA");
}

TEST_F(WinTypeParamTest, PrintsTheChosenTypeOrAllTwentyThroughTheSetupPrintout) {
    auto* menu = Open<WinTypeParam>();
    Choose(menu, 3, Combo(menu));
    ClosePreviews(2);
    Post(menu, MSG_PRINT);
    Post(menu, MSG_PRINT_ALL);
    ASSERT_EQ(TestReports().requests.size(), 2u);
    // Only the low byte of the kind is compared with the report's number.
    EXPECT_EQ(TestReports().requests[0].kind & 0xff, REPORT_SETUP);
    EXPECT_EQ(TestReports().requests[0].firstIndex, static_cast<uint32_t>(SETUP_REPORT_TYPES));
    // The last index carries the type to print, 3 as chosen above. For the whole set it carries
    // SETUP_ALL_TYPES instead.
    EXPECT_EQ(TestReports().requests[0].lastIndex, 3);
    EXPECT_EQ(TestReports().requests[1].firstIndex, static_cast<uint32_t>(SETUP_REPORT_TYPES));
    EXPECT_EQ(TestReports().requests[1].lastIndex, SETUP_ALL_TYPES);
    EXPECT_EQ(previews_, 2);
    EXPECT_TRUE(RaisedErrors.empty());
    EXPECT_EQ(menu->CurrentType(), 3);
}

TEST_F(WinTypeParamTest, WithoutAPrinterTheJobRefusesAndNothingElseChanges) {
    // Takes away the printer that the constructor set.
    SetupData.Printer.Printer = 0;
    auto* menu = Open<WinTypeParam>();
    Choose(menu, 2, Combo(menu));
    Post(menu, MSG_PRINT);
    Post(menu, MSG_PRINT_ALL);
    // One error for each of the two commands. No request is recorded beside them, so the job stops
    // before a report is asked for.
    EXPECT_EQ(RaisedErrors, (std::vector<int>{68, 68}));
    EXPECT_TRUE(TestReports().requests.empty());
    EXPECT_EQ(menu->CurrentType(), 2);
    EXPECT_EQ(Current(), WID_LABO_PARAMETER);
}

TEST_F(WinTypeParamTest, LabParametersIsReachedOnlyByLevelsThatOpenTheAdvancedMenu) {
    struct Case {
        uint8_t level;
        bool reaches;
    } cases[] = {
        {USER_LEVEL_BIO, true},
        {USER_LEVEL_TEC, true},
        {USER_LEVEL_USR, false},
        {USER_LEVEL_NUL, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.level));
        UserLevel = c.level;
        boxes_.clear();
        auto* setup = Open<WinSetupMain>();
        // Queued only where a box is expected, as an unused answer would stay behind for a later
        // one.
        if (!c.reaches) Answer(OK_BUTTON);
        Post(setup, MSG_ADVANCED);
        if (c.reaches) {
            ASSERT_EQ(Current(), WID_BIOLOGIST);
            // The menu is reached through two screens, and the command goes to the one now on top,
            // not to the main setup.
            Post(navigation_->First(), MSG_LAB_PARAMETERS);
        }
        EXPECT_EQ(Current(), c.reaches ? WID_LABO_PARAMETER : WID_MAIN_SETUP);
        EXPECT_EQ(Shown(WID_LABO_PARAMETER), c.reaches);
        ASSERT_EQ(boxes_.size(), c.reaches ? 0u : 1u);
        if (!c.reaches) {
            EXPECT_EQ(boxes_[0].title, u"ACCESS DENIED");
        }
        // A permitted level leaves a stack of windows and a refused one just the main setup, so
        // the loop clears however many there are before the next level starts.
        while (navigation_->First()) {
            navigation_->DestroyThing(navigation_->First());
            Pump();
        }
    }
}

}  // namespace
