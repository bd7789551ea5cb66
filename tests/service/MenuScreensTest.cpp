// The menu screens of the service tools: the hydraulics and mechanics menus book their cycles,
// the HGB LED switch flips its label and shows its box, and the mechanics menu opens the sensor
// view and the valve test above itself.

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "../setup/SetupFixture.h"
#include "data/DemoData.h"
#include "data/Globals.h"
#include "forms/Editor.h"
#include "ids/ProgramIds.h"
#include "kit/PegConstants.h"
#include "kit/PegMessageWindow.h"
#include "kit/PegTextButton.h"
#include "service/WinHydraulic.h"
#include "service/WinMechanic.h"

namespace {

class MenuScreensTest : public SetupFixture {
protected:
    // The form's button that shows the label.
    static PegTextButton* ButtonLabelled(MenuScreen* screen, const char16_t* label) {
        for (PegThing* child : screen->Form()->Children())
            if (auto* button = dynamic_cast<PegTextButton*>(child))
                if (std::u16string(button->Text()) == label) return button;
        return nullptr;
    }
    // Queues OK of the next kit message box, keeping its title and text.
    void AnswerMessageBox() {
        steps_.push_back([this] {
            for (PegThing* thing : manager_->Children()) {
                auto* box = dynamic_cast<PegMessageWindow*>(thing);
                if (!box) continue;
                boxes_.push_back(ShownBox{box->Title(), box->Message()});
                onTop_ = box->Status() & PSF_ALWAYS_ON_TOP;
                Click(box->FindChild(PEG_BUTTON_CLOSE, true));
                return;
            }
        });
    }
    std::array<float, REAGENT_COUNT> Levels() const {
        std::array<float, REAGENT_COUNT> levels{};
        std::copy(std::begin(ReagentLevels), std::end(ReagentLevels), levels.begin());
        return levels;
    }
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
    EXPECT_EQ(navigationLog_.Count(MSG_FORM_OPENED), 0);
    // A command the menu does not know travels up to the bar.
    auto* mechanics = dynamic_cast<WinMechanic*>(navigation_->First());
    ASSERT_NE(mechanics, nullptr);
    mechanics->MessageQueue()->Post(PegMessageRecord(MSG_TOOLS, mechanics, 0));
    Pump();
    EXPECT_EQ(navigationLog_.Count(MSG_TOOLS), 1);
}

TEST_F(MenuScreensTest, HydraulicCyclesBookTheirReagents) {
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
        SCOPED_TRACE(std::string(row.label, row.label + std::char_traits<char16_t>::length(row.label)));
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
    EXPECT_NEAR(ReagentLevels[REAGENT_DILUENT], 194.0f, 1e-3);
    EXPECT_NEAR(ReagentLevels[REAGENT_CLEANER], 247.9f, 1e-3);
    EXPECT_NEAR(ReagentLevels[REAGENT_WASTE], 9508.1f, 1e-2);
}

TEST_F(MenuScreensTest, MechanicTestCyclesChangeNoLevel) {
    auto* screen = Open<WinMechanic>();
    const auto before = Levels();
    for (const char16_t* label :
         {u"LUBRICATION POS.", u"NEEDLE DISMANTLING", u"CHECK SYRINGE", u"CHECK NEEDLE", u"CHECK ROCKER"})
        ClickNow(ButtonLabelled(screen, label));
    EXPECT_EQ(Levels(), before);
    EXPECT_EQ(Current(), WID_MECHANICS);
}

TEST_F(MenuScreensTest, HgbLedSwitchesItsLabelAndShowsItsBox) {
    auto* screen = Open<WinMechanic>();
    PegTextButton* led = screen->LedButton();
    ASSERT_NE(led, nullptr);
    EXPECT_EQ(led, ButtonLabelled(screen, u"HGB LED OFF"));
    AnswerMessageBox();
    ClickNow(led);
    EXPECT_EQ(screen->LedState(), 1u);
    EXPECT_EQ(std::u16string(led->Text()), u"HGB LED ON");
    EXPECT_TRUE(onTop_);
    AnswerMessageBox();
    ClickNow(led);
    EXPECT_EQ(screen->LedState(), 0u);
    EXPECT_EQ(std::u16string(led->Text()), u"HGB LED OFF");
    ASSERT_EQ(boxes_.size(), 2u);
    EXPECT_EQ(boxes_[0].title, u"WARNING");
    EXPECT_EQ(boxes_[0].text, u" HB ON");
    EXPECT_EQ(boxes_[1].text, u" HB OFF");
    // A new mechanics screen starts with the LED off.
    AnswerMessageBox();
    ClickNow(led);
    manager_->DestroyThing(screen);
    Pump();
    auto* again = Open<WinMechanic>();
    EXPECT_EQ(again->LedState(), 0u);
    EXPECT_EQ(std::u16string(again->LedButton()->Text()), u"HGB LED OFF");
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
        PegThing* opened = navigation_->First();
        manager_->DestroyThing(opened);
        Pump();
        EXPECT_EQ(Current(), WID_MECHANICS);
        manager_->DestroyThing(screen);
        Pump();
    }
}

}  // namespace
