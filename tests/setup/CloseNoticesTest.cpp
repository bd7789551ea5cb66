// Every setup screen hears exactly one close notice however it is left, under the real
// navigation bar: VALID and ESC of its form, PREVIOUS SCREEN and MENU, a rebuild of the bar for
// a new language and the end of the program. It commits only after a saved VALID, and no box
// runs while a window is destroyed.

#include <gtest/gtest.h>

#include <cstring>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "data/Globals.h"
#include "host/HeadlessHost.h"
#include "ids/ProgramIds.h"
#include "kit/PegEditField.h"
#include "kit/PegEventQueue.h"
#include "kit/PegPresentationManager.h"
#include "kit/PegScreen.h"
#include "resources/FontTable.h"
#include "setup/WinEditConnex.h"
#include "setup/WinEditCount.h"
#include "setup/WinEditIdent.h"
#include "setup/WinEditNet.h"
#include "setup/WinEditPrinter.h"
#include "setup/WinEditSerial.h"
#include "setup/WinEditSerialNumber.h"
#include "setup/WinSetupBiologist.h"
#include "setup/WinStorage.h"
#include "shell/NavigWin.h"
#include "shell/StartApplication.h"
#include "tests/support/ProgramFixture.h"

namespace {

// What each screen heard, by window id; kept outside the screens, which are deleted.
struct Notices {
    // Both counts start at 0, so reading Heard for an id that never reported creates an entry with
    // zeros and the comparison still works.
    int closes = 0;
    int destroys = 0;
};
std::map<uint16_t, Notices> Heard;
// True just while the base class handles a PM_DESTROY; Operate reads it to tell a box raised by a
// destruction from an ordinary one.
bool InDestroy = false;
int BoxesDuringDestroy = 0;

// A screen of the program that notes its close notices.
template <class Screen>
class Noting : public Screen {
public:
    // Counts the notice, then hands it to the real screen, so closing and committing run as in the
    // program. PM_CLOSE is only counted, while PM_DESTROY is also bracketed by InDestroy. The call
    // through this-> is needed because the base class depends on the template parameter.
    int32_t HandleMessage(const PegMessageRecord& message) override {
        if (message.type == PM_CLOSE) Heard[this->Id()].closes++;
        if (message.type != PM_DESTROY) return Screen::HandleMessage(message);
        Heard[this->Id()].destroys++;
        InDestroy = true;
        // The result is kept so that InDestroy can be lowered before returning; left raised, it
        // would make every later box count as one raised by a destruction.
        const int32_t result = Screen::HandleMessage(message);
        InDestroy = false;
        return result;
    }
};

// Drives the whole program with scripted answers. A test queues its answers first and then taps or
// presses, because the box appears while that action is being handled and Operate must already
// have a step to run.
class CloseNoticesTest : public test_support::ProgramFixture {
protected:
    // Set in the constructor because gtest runs it before SetUp, which starts the program.
    CloseNoticesTest() { wholeProgram_ = true; }

    // Called by the host while the program runs. manager_ is tested first because it is null once
    // the program has been torn down. A box seen by several calls counts several times, which does
    // no harm as the tests expect exactly 0.
    void Operate(HeadlessHost& host) override {
        // A box that comes up while a window is destroyed is counted, and closed.
        if (InDestroy && manager_ && manager_->FindWindowById(WID_PROMPT)) BoxesDuringDestroy++;
        test_support::RunNextStep(host, steps_);
    }

    void SetUp() override {
        ProgramFixture::SetUp();
        UserLevel = USER_LEVEL_TEC;
        // A login window left open would stand before the screens under test. The counters are
        // cleared after the pump, so nothing from the start-up is counted.
        if (PegThing* login = manager_->FindWindowById(WID_LOGIN)) manager_->DestroyThing(login);
        Pump();
        Heard.clear();
        BoxesDuringDestroy = 0;
    }
    // Also called by the PROGRAM_END cases in the middle of a test, so it can run twice in a row:
    // once from the last case and once from gtest.
    void TearDown() override {
        ProgramFixture::TearDown();
        UserLevel = USER_LEVEL_USR;
    }

    // The answer to the next box: the button of that field id.
    void Answer(uint16_t field) {
        // The box is looked up when the step runs, since it does not exist yet when the answer is
        // queued. The field is captured by value because Answer has returned by then.
        steps_.push_back([this, field] {
            if (PegThing* box = manager_->FindWindowById(WID_PROMPT)) Tap(box->FindChild(field, true));
        });
    }
    void Open(PegThing* screen) {
        NavigationBar->AddChild(screen, true);
        Pump();
    }
    PegThing* Current() const { return NavigationBar ? NavigationBar->CurrentScreen() : nullptr; }
    // Finds a control of the top screen's form at any depth; null when the top window is not a
    // setup screen or has no form.
    PegThing* Field(uint16_t id) {
        auto* screen = dynamic_cast<SetupScreen*>(Current());
        return screen && screen->Form() ? screen->Form()->FindChild(id, true) : nullptr;
    }
    // Goes through the queue to the bar, as a press on its button would, instead of calling the
    // screen directly.
    void Press(uint16_t signal) {
        queue_->Post(PegMessageRecord(signal, NavigationBar));
        Pump();
    }
    void Rebuild() {
        PegMessageRecord change(MSG_LANGUAGE_CHANGED, NavigationBar);
        change.data[0] = 0;
        queue_->Post(change);
        Pump();
    }
    // The communication screen's stack: 259 over 258 over 231.
    void OpenNetworkStack() {
        Open(new Noting<WinSetupBiologist>());
        Open(new Noting<WinEditConnex>());
        Open(new Noting<WinEditNet>());
    }
    void ChangeGateway() {
        auto* entry = dynamic_cast<PegEditField*>(Field(NET_GATEWAY_FIELD + 4));
        ASSERT_NE(entry, nullptr);
        entry->SetText(u"254");
    }

    std::deque<std::function<void()>> steps_;
};

constexpr uint16_t YES = 4;
constexpr uint16_t OK = 4;

TEST_F(CloseNoticesTest, TheNetworkScreenOverTheCommunicationScreenAndTheMenu) {
    enum Way { VALID_SAVED, ESC_DISCARDED, PREVIOUS_SCREEN, MENU, LANGUAGE, PROGRAM_END };
    struct Case {
        Way way;
        // In each row the network screen's two counts add up to 1. The screens below are destroyed
        // only where the whole stack goes.
        int netCloses, netDestroys, belowDestroys;
        bool written;
    } cases[] = {
        {VALID_SAVED, 1, 0, 0, true}, {ESC_DISCARDED, 1, 0, 0, false}, {PREVIOUS_SCREEN, 0, 1, 0, false},
        {MENU, 0, 1, 1, false},       {LANGUAGE, 0, 1, 1, false},      {PROGRAM_END, 0, 1, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.way));
        if (!manager_) SetUp();
        Heard.clear();
        std::strcpy(SetupData.Net.Gateway, "192.168.0.1");
        OpenNetworkStack();
        ASSERT_EQ(Current()->Id(), WID_NET_PARAM);
        ChangeGateway();
        switch (c.way) {
        case VALID_SAVED:
            // YES answers the save question and OK the notice that follows a changed instrument
            // setting, in that order.
            Answer(YES);
            Answer(OK);
            Tap(Field(BUTTON_VALID));
            break;
        case ESC_DISCARDED:
            Answer(YES);
            Tap(Field(BUTTON_ESC));
            break;
        case PREVIOUS_SCREEN:
            Answer(YES);
            Press(SIG_NAV_PREVIOUS);
            break;
        case MENU:
            Answer(YES);
            Press(SIG_NAV_MENU);
            break;
        case LANGUAGE:
            // No answer is queued: a rebuild must destroy the stack without asking.
            Rebuild();
            break;
        case PROGRAM_END:
            TearDown();
            break;
        }
        EXPECT_EQ(Heard[WID_NET_PARAM].closes, c.netCloses);
        EXPECT_EQ(Heard[WID_NET_PARAM].destroys, c.netDestroys);
        for (uint16_t below : {WID_COMMUNICATION, WID_BIOLOGIST}) {
            EXPECT_EQ(Heard[below].closes, 0) << below;
            EXPECT_EQ(Heard[below].destroys, c.belowDestroys) << below;
        }
        EXPECT_STREQ(SetupData.Net.Gateway, c.written ? "192.168.0.254" : "192.168.0.1");
        EXPECT_EQ(BoxesDuringDestroy, 0);
        // MENU and LANGUAGE have already emptied the stack, and after PROGRAM_END there is no
        // manager. The counts were checked above, so the destroys made here do not disturb them.
        if (manager_ && c.way != MENU && c.way != LANGUAGE) {
            // The stack is cleared for the next case.
            while (Current() && Current()->Id() != WID_MAIN) {
                NavigationBar->DestroyThing(Current());
                Pump();
            }
        }
    }
}

TEST_F(CloseNoticesTest, EachScreenHearsOneNoticeHoweverItIsLeft) {
    using Factory = PegThing* (*)();
    struct Screen {
        uint16_t id;
        Factory make;
        // False for a form without VALID and ESC buttons; those two ways are skipped for it.
        bool hasValid;
    } screens[] = {
        {WID_ANALYSIS_OPTIONS, [] { return static_cast<PegThing*>(new Noting<WinEditIdent>()); }, true},
        {WID_PRINTER, [] { return static_cast<PegThing*>(new Noting<WinEditPrinter>()); }, true},
        {WID_SERIAL_PARAM, [] { return static_cast<PegThing*>(new Noting<WinEditSerial>()); }, true},
        {WID_CYCLES, [] { return static_cast<PegThing*>(new Noting<WinEditCount>()); }, false},
        {WID_STORAGE_OPTIONS, [] { return static_cast<PegThing*>(new Noting<WinStorage>()); }, true},
        {WID_COMMUNICATION, [] { return static_cast<PegThing*>(new Noting<WinEditConnex>()); }, true},
        {WID_SERIAL_NUMBER, [] { return static_cast<PegThing*>(new Noting<WinEditSerialNumber>()); }, true},
    };
    enum Way { VALID, ESC, PREVIOUS_SCREEN, MENU, LANGUAGE, PROGRAM_END };
    for (const Screen& s : screens) {
        for (Way way : {VALID, ESC, PREVIOUS_SCREEN, MENU, LANGUAGE, PROGRAM_END}) {
            if (!s.hasValid && (way == VALID || way == ESC)) continue;
            SCOPED_TRACE(std::to_string(s.id) + " way " + std::to_string(way));
            // PROGRAM_END is the last way of each screen, so the next screen finds no program and
            // starts one.
            if (!manager_) SetUp();
            Heard.clear();
            Open(s.make());
            ASSERT_EQ(Current()->Id(), s.id);
            // Nothing was edited, so neither button raises a question and no answer is queued.
            if (way == VALID) Tap(Field(BUTTON_VALID));
            if (way == ESC) Tap(Field(BUTTON_ESC));
            if (way == PREVIOUS_SCREEN) Press(SIG_NAV_PREVIOUS);
            if (way == MENU) Press(SIG_NAV_MENU);
            if (way == LANGUAGE) Rebuild();
            if (way == PROGRAM_END) TearDown();
            EXPECT_EQ(Heard[s.id].closes + Heard[s.id].destroys, 1);
            // The condition of ?: is the whole || expression: 1 for the form's own buttons, 0
            // where the bar or the program removes the screen.
            EXPECT_EQ(Heard[s.id].closes, way == VALID || way == ESC ? 1 : 0);
            EXPECT_EQ(BoxesDuringDestroy, 0);
            if (manager_) {
                EXPECT_EQ(Current()->Id(), WID_MAIN);
            }
        }
    }
}

}  // namespace
