// The sensor view: values cleared when it opens, redisplayed by its timer while shown, never
// edited, and never written back when it is left.

#include <gtest/gtest.h>

#include <string>

#include "../setup/SetupFixture.h"
#include "forms/Editor.h"
#include "ids/ProgramIds.h"
#include "kit/PegEventQueue.h"
#include "kit/PegTextThing.h"
#include "resources/FontTable.h"
#include "service/WinCemParam.h"

namespace {

// Field numbers of the form: a label and its value per line.
constexpr uint16_t PRESSURE_VALUE = 2;
constexpr uint16_t PLT_VALUE = 10;
constexpr uint16_t DOOR_VALUE = 18;

// The table is drawn in font 3, the 8-pixel pages that the start-up copies.
class WinCemParamTest : public SetupFixture {
protected:
    WinCemParamTest() { InstallProgramFonts(); }
    ~WinCemParamTest() override { FreeFontPageCopies(); }
    // Messages are pumped after every single tick, so an expiry is handled before the next tick
    // and a test can stop exactly one tick short of it.
    void Ticks(int n) {
        for (int i = 0; i < n; ++i) {
            PegThing::MessageQueue()->TimerTick();
            Pump();
        }
    }
    // This overload hides the fixture's Shown, which takes a window id, so that one has to be
    // called with its class name. A field that is missing or is no text gives "(none)", which
    // fails the comparison instead of reading through a null pointer.
    static std::u16string Shown(WinCemParam* screen, uint16_t field) {
        auto* value = dynamic_cast<PegTextThing*>(screen->Form()->FindChild(field, false));
        return value ? value->TextString() : u"(none)";
    }
};

TEST_F(WinCemParamTest, ClearsTheRecordAndShowsReadingsAtTheNextExpiry) {
    // Values other than zero are set before the screen opens, since otherwise the clearing could
    // not be told from a record that was already empty.
    SensorStatus.pressure = 5.0f;
    SensorStatus.doorSwitch = 1;
    auto* screen = Open<WinCemParam>();
    EXPECT_EQ(Current(), WID_CEM);
    EXPECT_EQ(SensorStatus.pressure, 0.0f);
    EXPECT_EQ(SensorStatus.doorSwitch, 0);
    EXPECT_EQ(Shown(screen, PRESSURE_VALUE), u"0");
    EXPECT_EQ(Shown(screen, DOOR_VALUE), u"0");
    EXPECT_TRUE(PegThing::MessageQueue()->HasTimer(screen, SENSOR_TIMER_ID));
    SensorStatus.pressure = 12.7f;
    SensorStatus.plt = 345;
    // One tick before the expiry the field still shows the cleared value, although the record
    // already holds 12.7; the next tick brings the new reading.
    Ticks(SENSOR_TIMER_TICKS - 1);
    EXPECT_EQ(Shown(screen, PRESSURE_VALUE), u"0");
    Ticks(1);
    // The floats show no decimals; the readings stay as they are.
    EXPECT_EQ(Shown(screen, PRESSURE_VALUE), u"13");
    // Only the first three characters are compared, so anything that follows the digits is left
    // open.
    EXPECT_EQ(Shown(screen, PLT_VALUE).substr(0, 3), u"345");
    EXPECT_FLOAT_EQ(SensorStatus.pressure, 12.7f);
}

TEST_F(WinCemParamTest, ATouchAndTypingChangeNothing) {
    auto* screen = Open<WinCemParam>();
    ClickNow(screen->Form()->FindChild(DOOR_VALUE, false));
    TypeNow(u"57");
    // Both the field and the record are checked, because an edit could change the display without
    // being stored, or the other way round.
    EXPECT_EQ(Shown(screen, DOOR_VALUE), u"0");
    EXPECT_EQ(SensorStatus.doorSwitch, 0);
}

TEST_F(WinCemParamTest, LeavingKeepsTheLiveReadingAndAsksNothing) {
    auto* screen = Open<WinCemParam>();
    EXPECT_EQ(navigationLog_.Count(MSG_FORM_OPENED), 1);
    SensorStatus.pressure = 12.7f;
    Ticks(SENSOR_TIMER_TICKS);
    // The signal travels in data[0] of the leave message and has to come back in data[0] of the
    // MSG_FORM_CLOSED answer.
    PegMessageRecord leave(MSG_LEAVE, screen, 0);
    leave.data[0] = SIG_NAV_PREVIOUS;
    screen->HandleMessage(leave);
    Pump();
    // The field shows this reading rounded to 13, so a form that wrote its text back on leaving
    // would turn 12.7 into 13.
    EXPECT_FLOAT_EQ(SensorStatus.pressure, 12.7f);
    EXPECT_FALSE(SetupFixture::Shown(WID_PROMPT));
    ASSERT_EQ(navigationLog_.Count(MSG_FORM_CLOSED), 1);
    for (const PegMessageRecord& m : navigationLog_.received)
        if (m.type == MSG_FORM_CLOSED) {
            EXPECT_EQ(m.data[0], SIG_NAV_PREVIOUS);
        }
}

TEST_F(WinCemParamTest, NoTimerRemainsOnceHiddenOrClosed) {
    auto* screen = Open<WinCemParam>();
    // Removing the screen hides it without destroying it, so the same object can be added again
    // below and must then get its timer back.
    navigation_->RemoveChild(screen);
    Pump();
    EXPECT_FALSE(PegThing::MessageQueue()->HasTimer(screen, SENSOR_TIMER_ID));
    navigation_->AddChild(screen, true);
    Pump();
    EXPECT_TRUE(PegThing::MessageQueue()->HasTimer(screen, SENSOR_TIMER_ID));
    manager_->DestroyThing(screen);
    Pump();
    EXPECT_FALSE(PegThing::MessageQueue()->HasTimer(screen, SENSOR_TIMER_ID));
}

}  // namespace
