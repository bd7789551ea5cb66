// The menu screens of the service tools: the hydraulics and mechanics menus book their cycles,
// the HGB LED switch flips its label and shows its box, and the mechanics menu opens the sensor
// view and the valve test above itself. The services menu opens its screens and lets only the
// technician level into the technician menu, whose CO switch, notices and questions change
// nothing but their own labels.

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <functional>
#include <vector>
#include <string>

#include "../setup/SetupFixture.h"
#include "data/DemoData.h"
#include "data/Globals.h"
#include "forms/Editor.h"
#include "ids/ProgramIds.h"
#include "kit/PegConstants.h"
#include "kit/PegMessageWindow.h"
#include "kit/PegTextButton.h"
#include "forms/dialogs/ErrorMessage.h"
#include "forms/dialogs/WinTools.h"
#include "service/WinHydraulic.h"
#include "service/WinMechanic.h"
#include "service/WinServices.h"
#include "service/WinTechnician.h"

namespace {

// Adds label lookup, message box answers and reagent snapshots to the set-up fixture. Answers are
// queued as steps before the click or post that raises a box, and the box is checked afterwards
// through boxes_ and onTop_.
class MenuScreensTest : public SetupFixture {
protected:
    // The form's button that shows the label.
    static PegTextButton* ButtonLabelled(MenuScreen* screen, const char16_t* label) {
        // Searches direct children of the form only. The text is wrapped in a string because
        // comparing two char16_t pointers would compare addresses. The label must be the one shown
        // now: a switch that has flipped is found by its new label.
        for (PegThing* child : screen->Form()->Children())
            if (auto* button = dynamic_cast<PegTextButton*>(child))
                if (std::u16string(button->Text()) == label) return button;
        return nullptr;
    }
    // Queues OK of the next kit message box, keeping its title and text.
    void AnswerMessageBox() {
        // Call this before the click that raises the box, once for each box. The step takes the
        // first PegMessageWindow directly under the manager, and records nothing when there is
        // none.
        steps_.push_back([this] {
            for (PegThing* thing : manager_->Children()) {
                auto* box = dynamic_cast<PegMessageWindow*>(thing);
                if (!box) continue;
                boxes_.push_back(ShownBox{box->Title(), box->Message()});
                // Title, text and status are read before the click below, since that click closes
                // the box.
                onTop_ = box->Status() & PSF_ALWAYS_ON_TOP;
                Click(box->FindChild(PEG_BUTTON_CLOSE, true));
                // Leaves the loop at once, because closing the box may change the child list being
                // walked.
                return;
            }
        });
    }
    // Returns a copy, so a snapshot taken before a cycle stays as it was while the cycle changes
    // the global levels. As std::array it can also be compared whole with ==.
    std::array<float, REAGENT_COUNT> Levels() const {
        std::array<float, REAGENT_COUNT> levels{};
        std::copy(std::begin(ReagentLevels), std::end(ReagentLevels), levels.begin());
        return levels;
    }
    // Holds the flag of the last answered message box only, and is not reset between boxes.
    bool onTop_ = false;
};

TEST_F(MenuScreensTest, AMenuIsAFixedScreenWhoseFormLeavesTheBarItsButtons) {
    for (MenuScreen* screen :
         {static_cast<MenuScreen*>(Open<WinHydraulic>()), static_cast<MenuScreen*>(Open<WinMechanic>())}) {
        EXPECT_EQ(screen->Rect(), PegRectangle(0, 30, 239, 319));
        EXPECT_FALSE(screen->Status() & PSF_MOVEABLE);
        EXPECT_FALSE(screen->Status() & PSF_SIZEABLE);
        EXPECT_EQ(screen->Form()->Notify(), 0u);
        EXPECT_EQ(screen->Form()->Rect(), screen->Rect());
    }
    // Follows from the zero Notify above: neither menu's form announces itself, so the bar has
    // logged no opening after both screens.
    EXPECT_EQ(navigationLog_.Count(MSG_FORM_OPENED), 0);
    // A command the menu does not know travels up to the bar.
    auto* mechanics = dynamic_cast<WinMechanic*>(navigation_->First());
    // Braced lists are evaluated left to right, so the mechanics menu was opened last and is the
    // bar's first child.
    ASSERT_NE(mechanics, nullptr);
    mechanics->MessageQueue()->Post(PegMessageRecord(MSG_TOOLS, mechanics, 0));
    Pump();
    EXPECT_EQ(navigationLog_.Count(MSG_TOOLS), 1);
}

TEST_F(MenuScreensTest, HydraulicCyclesBookTheirReagents) {
    // Expected use per cycle. Waste must rise by the sum of both volumes: CLEANING takes 6 of
    // diluent and 2.1 of cleaner, so waste gains 8.1. Lyse must stay as it was in each row.
    struct Row {
        const char16_t* label;
        float diluent, cleaner;
    };
    // A cycle without a row books nothing.
    const Row rows[] = {
        {u"CLEANING", 6, 2.1f}, {u"BACKFLUSH", 6, 0.2f}, {u"RINSE ALL", 6, 0},
        {u"BLEACH", 6, 0},      {u"INIT PRESS", 0, 0},   {u"DRAIN ALL", 0, 0},
    };
    auto* screen = Open<WinHydraulic>();
    EXPECT_EQ(Current(), WID_HYDRAULICS);
    for (const Row& row : rows) {
        // Copies the UTF-16 label into a narrow string, one unit to one char, for the trace. This
        // suits the plain ASCII labels used here and would garble others.
        SCOPED_TRACE(std::string(row.label, row.label + std::char_traits<char16_t>::length(row.label)));
        // Taken anew for each row, because levels carry over from one cycle to the next and only
        // the difference made by this click counts.
        const auto before = Levels();
        ClickNow(ButtonLabelled(screen, row.label));
        const auto after = Levels();
        EXPECT_NEAR(before[REAGENT_DILUENT] - after[REAGENT_DILUENT], row.diluent, 1e-3);
        EXPECT_NEAR(before[REAGENT_CLEANER] - after[REAGENT_CLEANER], row.cleaner, 1e-3);
        EXPECT_NEAR(after[REAGENT_WASTE] - before[REAGENT_WASTE], row.diluent + row.cleaner, 1e-3);
        EXPECT_FLOAT_EQ(after[REAGENT_LYSE], before[REAGENT_LYSE]);
    }
    EXPECT_EQ(Current(), WID_HYDRAULICS);
}

TEST_F(MenuScreensTest, CleaningFromTheStartUpLevels) {
    LoadDemoReagents();
    auto* screen = Open<WinHydraulic>();
    ClickNow(ButtonLabelled(screen, u"CLEANING"));
    // Worked from the loaded levels: 200 - 6 = 194 for diluent, 250 - 2.1 = 247.9 for cleaner, and
    // 9500 + 6 + 2.1 = 9508.1 for waste.
    EXPECT_NEAR(ReagentLevels[REAGENT_DILUENT], 194.0f, 1e-3);
    EXPECT_NEAR(ReagentLevels[REAGENT_CLEANER], 247.9f, 1e-3);
    // The tolerance is wider here because neighbouring float values near 9500 lie about 0.001
    // apart, so 1e-3 would leave hardly any room for rounding.
    EXPECT_NEAR(ReagentLevels[REAGENT_WASTE], 9508.1f, 1e-2);
}

TEST_F(MenuScreensTest, MechanicTestCyclesChangeNoLevel) {
    auto* screen = Open<WinMechanic>();
    const auto before = Levels();
    for (const char16_t* label :
         {u"LUBRICATION POS.", u"NEEDLE DISMANTLING", u"CHECK SYRINGE", u"CHECK NEEDLE", u"CHECK ROCKER"})
        ClickNow(ButtonLabelled(screen, label));
    // One exact comparison covers the five cycles together. No tolerance is needed, as an
    // untouched level keeps its very value.
    EXPECT_EQ(Levels(), before);
    EXPECT_EQ(Current(), WID_MECHANICS);
}

TEST_F(MenuScreensTest, MechanicsOpensTheValveTestAndTheSensorViewAboveItself) {
    struct Row {
        const char16_t* label;
        uint16_t opened;
    };
    for (const Row& row : {Row{u"CHECK VALVES", WID_CHECK_VALVES}, Row{u"CHECK SENSORS", WID_CEM}}) {
        auto* screen = Open<WinMechanic>();
        ClickNow(ButtonLabelled(screen, row.label));
        EXPECT_EQ(Current(), row.opened);
        // The click created this screen, so the test has no pointer to it and takes the bar's
        // first child. Destroying it must bring the mechanics menu back to the front.
        PegThing* opened = navigation_->First();
        manager_->DestroyThing(opened);
        Pump();
        EXPECT_EQ(Current(), WID_MECHANICS);
        // The menu goes too, so the next pass starts from a fresh one instead of stacking a second
        // menu on the first.
        manager_->DestroyThing(screen);
        Pump();
    }
}

TEST_F(MenuScreensTest, TheServicesMenuStandsInTableOrderWithItsColumnOnScreen) {
    auto* screen = Open<WinServices>();
    EXPECT_EQ(Current(), WID_SERVICES);
    EXPECT_EQ(screen->Form()->Notify(), 0u);
    // Field numbers follow the table; the tops follow the column as it reads.
    struct Row {
        uint16_t field;
        const char16_t* label;
        int16_t top;
    };
    // Listed from top to bottom, so the field numbers look shuffled: LOG ERRORS is field 1 but
    // stands sixth, at 205. Tops are 30 apart, except for 45 before LOG ERRORS and before
    // TECHNICIAN.
    const Row rows[] = {
        {4, u"CONTROL CYCLE", 40},  {2, u"MOTOR INIT", 70},  {5, u"HYDRAULICS", 100}, {6, u"MECHANICS", 130},
        {3, u"REPEATABILITY", 160}, {1, u"LOG ERRORS", 205}, {7, u"TECHNICIAN", 250},
    };
    for (const Row& row : rows) {
        PegTextButton* button = ButtonLabelled(screen, row.label);
        // Stops the test here, since the next lines dereference the button.
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->Id(), row.field);
        EXPECT_EQ(button->Rect().top, row.top);
    }
}

TEST_F(MenuScreensTest, TheServicesMenuOpensItsScreensAboveItself) {
    struct Row {
        const char16_t* label;
        uint16_t opened;
    };
    const Row rows[] = {{u"LOG ERRORS", WID_LOG_ERRORS},
                        {u"REPEATABILITY", WID_REPETABILITY},
                        {u"HYDRAULICS", WID_HYDRAULICS},
                        {u"MECHANICS", WID_MECHANICS}};
    auto* screen = Open<WinServices>();
    for (const Row& row : rows) {
        ClickNow(ButtonLabelled(screen, row.label));
        EXPECT_EQ(Current(), row.opened);
        // The wait box of the slow ones is gone once the screen stands.
        EXPECT_FALSE(Shown(WID_PROMPT));
        // The opened screen is removed before the next row, because the same services menu serves
        // the whole loop and must be current again for its next button.
        manager_->DestroyThing(navigation_->First());
        Pump();
        EXPECT_EQ(Current(), WID_SERVICES);
    }
}

TEST_F(MenuScreensTest, TheServiceCyclesBookTheirNamesAndRunTheChecks) {
    auto* screen = Open<WinServices>();
    auto before = Levels();
    ClickNow(ButtonLabelled(screen, u"CONTROL CYCLE"));
    auto after = Levels();
    EXPECT_NEAR(before[REAGENT_DILUENT] - after[REAGENT_DILUENT], 10, 1e-3);
    EXPECT_NEAR(before[REAGENT_CLEANER] - after[REAGENT_CLEANER], 0.84, 1e-3);
    // Waste takes both volumes: 10 of diluent and 0.84 of cleaner make 10.84.
    EXPECT_NEAR(after[REAGENT_WASTE] - before[REAGENT_WASTE], 10.84, 1e-3);
    // MOTOR INIT names a cycle without volumes, and so does CLEAN OUT of the technician menu;
    // the checks still run and warn while the diluent is low.
    SetupData.Autom.ReagentChecking = 1;
    InstallShellMessageHooks();
    // Set low to provoke the warning, and before the new snapshot, so that this assignment does
    // not count as a change made by a cycle.
    ReagentLevels[REAGENT_DILUENT] = 100;
    before = Levels();
    // Queued ahead of the click, so the warning finds its answer waiting when it appears.
    Answer(OK_BUTTON);
    ClickNow(ButtonLabelled(screen, u"MOTOR INIT"));
    UserLevel = USER_LEVEL_TEC;
    auto* technician = Open<WinTechnician>();
    Answer(OK_BUTTON);
    ClickNow(ButtonLabelled(technician, u"CLEAN OUT"));
    ClickNow(ButtonLabelled(technician, u"PARK SYRINGE"));
    EXPECT_EQ(Levels(), before);
    // Three buttons were clicked but two warnings are expected: one for MOTOR INIT and one for
    // CLEAN OUT. No answer was queued for PARK SYRINGE.
    ASSERT_EQ(boxes_.size(), 2u);
    EXPECT_EQ(boxes_[0].text, u"DILUENT ALMOST EMPTY");
    EXPECT_EQ(boxes_[1].text, u"DILUENT ALMOST EMPTY");
    EXPECT_EQ(Current(), WID_TECHNICIAN);
}

TEST_F(MenuScreensTest, OnlyTheTechnicianLevelEntersTheTechnicianMenuAndItsCountingParameters) {
    // The service mode plays no part: it is on for every refused level here.
    for (uint8_t level : {USER_LEVEL_USR, USER_LEVEL_BIO, USER_LEVEL_NUL}) {
        SCOPED_TRACE(int(level));
        UserLevel = level;
        ServiceModeFlag = 1;
        boxes_.clear();
        auto* services = Open<WinServices>();
        Answer(OK_BUTTON);
        ClickNow(ButtonLabelled(services, u"TECHNICIAN"));
        ASSERT_EQ(boxes_.size(), 1u);
        EXPECT_EQ(boxes_[0].title, u"ACCESS DENIED");
        EXPECT_EQ(boxes_[0].text, u"ACCESS DENIED.\rYOU ARE NOT ALLOWED TO ACCESS TO THIS MENU.");
        EXPECT_EQ(Current(), WID_SERVICES);
        // A technician menu left open across a log-out refuses its counting parameters too.
        auto* technician = Open<WinTechnician>();
        Answer(OK_BUTTON);
        ClickNow(ButtonLabelled(technician, u"COUNTING PARAMETERS"));
        // Both refusals of this pass add up, as boxes_ was cleared at its start: one from the
        // services menu, one from the technician menu.
        EXPECT_EQ(boxes_.size(), 2u);
        EXPECT_EQ(Current(), WID_TECHNICIAN);
        manager_->DestroyThing(technician);
        manager_->DestroyThing(services);
        Pump();
    }
    UserLevel = USER_LEVEL_TEC;
    // The reverse of the loop above: the flag is off and entry is still granted, so the user level
    // alone decides.
    ServiceModeFlag = 0;
    boxes_.clear();
    auto* services = Open<WinServices>();
    ClickNow(ButtonLabelled(services, u"TECHNICIAN"));
    EXPECT_EQ(Current(), WID_TECHNICIAN);
    // This menu was made by the click and not by Open, so it is fetched from the bar. The pointer
    // stays good below, where only the counting parameters screen is destroyed.
    auto* technician = static_cast<WinTechnician*>(navigation_->First());
    ClickNow(ButtonLabelled(technician, u"COUNTING PARAMETERS"));
    EXPECT_EQ(Current(), WID_SET_GAIN);
    manager_->DestroyThing(navigation_->First());
    Pump();
    ClickNow(ButtonLabelled(technician, u"PROD. ADJUST"));
    EXPECT_EQ(Current(), WID_PROD_ADJUST);
    // No refusal box may have appeared anywhere along the permitted way.
    EXPECT_TRUE(boxes_.empty());
}

TEST_F(MenuScreensTest, ASwitchFlipsItsLabelAndShowsItsBoxAndANewMenuStartsOff) {
    // The HGB LED of the mechanics menu and CO of the technician menu: each keeps its state with
    // its screen only.
    struct Switch {
        uint16_t field;
        const char16_t* offLabel;
        const char16_t* onLabel;
        const char16_t* offBox;
        const char16_t* onBox;
        std::function<MenuScreen*()> open;
        std::function<PegTextButton*(MenuScreen*)> button;
        std::function<uint32_t(MenuScreen*)> state;
    };
    UserLevel = USER_LEVEL_TEC;
    const Switch switches[] = {
        {1, u"HGB LED OFF", u"HGB LED ON", u" HB OFF", u" HB ON", [this] { return Open<WinMechanic>(); },
         [](MenuScreen* s) { return static_cast<WinMechanic*>(s)->LedButton(); },
         [](MenuScreen* s) { return static_cast<WinMechanic*>(s)->LedState(); }},
        {3, u"CO OFF", u"CO ON", u" CO OFF", u" CO ON", [this] { return Open<WinTechnician>(); },
         [](MenuScreen* s) { return static_cast<WinTechnician*>(s)->CoButton(); },
         [](MenuScreen* s) { return static_cast<WinTechnician*>(s)->CoState(); }},
    };
    for (const Switch& sw : switches) {
        SCOPED_TRACE(sw.field);
        boxes_.clear();
        MenuScreen* screen = sw.open();
        PegTextButton* button = sw.button(screen);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->Id(), sw.field);
        // The accessor and the label search must lead to the same button, which ties the visible
        // label to the switch whose state is read.
        EXPECT_EQ(button, ButtonLabelled(screen, sw.offLabel));
        EXPECT_EQ(sw.state(screen), 0u);
        AnswerMessageBox();
        ClickNow(button);
        EXPECT_EQ(sw.state(screen), 1u);
        EXPECT_EQ(std::u16string(button->Text()), sw.onLabel);
        // onTop_ was stored by the step that answered the box, as the box itself is gone by now.
        EXPECT_TRUE(onTop_);
        AnswerMessageBox();
        ClickNow(button);
        EXPECT_EQ(sw.state(screen), 0u);
        EXPECT_EQ(std::u16string(button->Text()), sw.offLabel);
        // The boxes come in click order and name the new state: off to on gives onBox first, then
        // on to off gives offBox.
        ASSERT_EQ(boxes_.size(), 2u);
        EXPECT_EQ(boxes_[0].title, u"WARNING");
        EXPECT_EQ(boxes_[0].text, sw.onBox);
        EXPECT_EQ(boxes_[1].text, sw.offBox);
        // Left on, the switch is off again on a new screen.
        AnswerMessageBox();
        ClickNow(button);
        manager_->DestroyThing(screen);
        Pump();
        // The old screen was destroyed with its state at 1. A fresh one reading 0 shows that the
        // state was not kept in a global.
        MenuScreen* again = sw.open();
        EXPECT_EQ(sw.state(again), 0u);
        EXPECT_EQ(std::u16string(sw.button(again)->Text()), sw.offLabel);
        manager_->DestroyThing(again);
        Pump();
    }
}

TEST_F(MenuScreensTest, TheTechnicianNoticesAndQuestionsChangeNothing) {
    UserLevel = USER_LEVEL_TEC;
    auto* screen = Open<WinTechnician>();
    // A full copy of the global settings, taken before the first question, so one comparison after
    // the loop covers whatever any of the answers might have changed.
    const SetupRecord before = SetupData;
    struct Row {
        uint16_t command;
        uint16_t answer;
        const char16_t* title;
        const char16_t* text;
    };
    // The intervention notice is answered with YES and with NO, as neither may change the
    // settings. Backup and restore get YES, the answer that would act if anything did.
    const Row rows[] = {
        {MSG_LOG_INTERVENTION, YES_BUTTON, u"INFORMATION", u"YOUR INTERVENTION WILL BE RECORDED IN LOGS.\r"},
        {MSG_LOG_INTERVENTION, NO_BUTTON, u"INFORMATION", u"YOUR INTERVENTION WILL BE RECORDED IN LOGS.\r"},
        {MSG_SAVE, YES_BUTTON, u"WARNING", u"YOU ARE ABOUT TO BACKUP THE SYSTEM SETTINGS. DO YOU CONFIRM ?"},
        {MSG_LOAD, YES_BUTTON, u"WARNING", u"YOU ARE ABOUT TO RESTORE THE SYSTEM SETTINGS. DO YOU CONFIRM ?"},
    };
    for (const Row& row : rows) {
        boxes_.clear();
        Answer(row.answer);
        // The command is posted directly with the menu as target, so no button or tools pop-up is
        // involved. The answer has to be queued before Pump runs the question.
        queue_->Post(PegMessageRecord(row.command, screen));
        Pump();
        ASSERT_EQ(boxes_.size(), 1u) << row.command;
        EXPECT_EQ(boxes_[0].title, row.title);
        EXPECT_EQ(boxes_[0].text, row.text);
    }
    EXPECT_EQ(std::memcmp(&before, &SetupData, sizeof before), 0);
    EXPECT_EQ(Current(), WID_TECHNICIAN);
}

TEST_F(MenuScreensTest, TheTechnicianMenuOpensItsToolsOnlyWhenAddressedAndLeavesAtOnce) {
    UserLevel = USER_LEVEL_TEC;
    auto* screen = Open<WinTechnician>();
    // Addressed elsewhere: ignored, and the bar does not answer either.
    screen->HandleMessage(PegMessageRecord(MSG_TOOLS, navigation_));
    EXPECT_EQ(navigationLog_.Count(MSG_TOOLS), 0);
    // Addressed to the menu: the pop-up with BACKUP, RESTORE and EXIT, closed by EXIT.
    std::vector<std::u16string> labels;
    // labels is captured by reference and filled while Pump runs below. If the pop-up never shows,
    // the step returns early and the empty list fails the comparison.
    steps_.push_back([this, &labels] {
        PegThing* tools = manager_->FindWindowById(WID_TOOLS);
        if (!tools) return;
        for (uint16_t id = 1; id <= 3; ++id)
            if (auto* button = dynamic_cast<PegTextButton*>(tools->FindChild(id, true)))
                labels.emplace_back(button->Text());
        // Child 3 is EXIT. Clicking it closes the pop-up without choosing BACKUP or RESTORE, so no
        // question follows.
        Click(tools->FindChild(3, true));
    });
    queue_->Post(PegMessageRecord(MSG_TOOLS, screen));
    Pump();
    EXPECT_EQ(labels, (std::vector<std::u16string>{u"BACKUP", u"RESTORE", u"EXIT"}));
    EXPECT_FALSE(Shown(WID_TOOLS));
    // The same menu is asked to leave twice. It only reports to the bar and does not destroy
    // itself, so the pointer still serves for the second signal.
    for (intptr_t signal : {intptr_t{SIG_NAV_PREVIOUS}, intptr_t{SIG_NAV_MENU}}) {
        // Cleared on each pass, so the size check below counts the messages of one leave only.
        navigationLog_.received.clear();
        PegMessageRecord leave(MSG_LEAVE, screen);
        leave.data[0] = signal;
        queue_->Post(leave);
        Pump();
        // Exactly one message may reach the bar, and index 0 is read next. The signal must come
        // back unchanged in data[0], since it tells the bar which way to go.
        ASSERT_EQ(navigationLog_.received.size(), 1u);
        EXPECT_EQ(navigationLog_.received[0].type, MSG_FORM_CLOSED);
        EXPECT_EQ(navigationLog_.received[0].param, WID_NAVIG);
        EXPECT_EQ(navigationLog_.received[0].data[0], signal);
    }
}

}  // namespace
