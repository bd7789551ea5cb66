#pragma once
// The setup screens under the navigation bar's stand-in of tests/forms/FormFixture.h, with the
// start-up settings and nothing in front of them; the access level and the service mode go back
// to USR and off after each test.

#include <cstdint>
#include <string>

#include "../forms/FormFixture.h"
#include "data/Defaults.h"
#include "data/Globals.h"
#include "kit/PegEditField.h"
#include "kit/PegTextThing.h"
#include "setup/SetupScreen.h"

class SetupFixture : public FormFixture {
protected:
    SetupFixture() {
        manager_->DestroyThing(window_);
        window_ = nullptr;
        InitDefaults();
        Pump();
    }
    ~SetupFixture() override {
        UserLevel = USER_LEVEL_USR;
        ServiceModeFlag = 0;
    }

    // A new screen added to the bar, where it becomes the current screen.
    template <class Screen, class... Arguments>
    Screen* Open(Arguments... arguments) {
        auto* screen = new Screen(arguments...);
        navigation_->AddChild(screen, true);
        Pump();
        return screen;
    }
    // The widget of field id (the row's position plus 1) of a setup screen's form.
    static PegThing* Field(SetupScreen* screen, uint16_t id) { return screen->Form()->FindChild(id, true); }
    // The text a field's widget shows, or "?" for a widget without one.
    static std::u16string TextOf(SetupScreen* screen, uint16_t id) {
        auto* text = dynamic_cast<PegTextThing*>(Field(screen, id));
        return text ? text->TextString() : u"?";
    }
    // Types into an entry as the widget holds it; the form reads it back at VALID.
    static void Enter(SetupScreen* screen, uint16_t id, const char16_t* text) {
        auto* entry = dynamic_cast<PegEditField*>(Field(screen, id));
        ASSERT_NE(entry, nullptr) << id;
        entry->SetText(text);
    }
    // The text a field's widget shows, without the padding of its format ("?" for a widget
    // without text).
    static std::u16string Shows(SetupScreen* screen, uint16_t id) {
        auto* text = dynamic_cast<PegTextThing*>(Field(screen, id));
        if (!text) return u"?";
        std::u16string shown(text->TextString());
        const auto first = shown.find_first_not_of(u' ');
        if (first == std::u16string::npos) return u"";
        return shown.substr(first, shown.find_last_not_of(u' ') - first + 1);
    }
    // PREVIOUS SCREEN or MENU pressed while the screen's form holds them: MSG_LEAVE with the
    // button's signal; the bar carries the answer out only in the program, so this leaves the
    // screen standing.
    void Leave(PegThing* screen, intptr_t signal = 1) {
        PegMessageRecord message(MSG_LEAVE, screen);
        message.data[0] = signal;
        queue_->Post(message);
        Pump();
    }
    bool Shown(uint16_t id) const { return manager_->FindWindowById(id) != nullptr; }
    uint16_t Current() const { return navigation_->First() ? navigation_->First()->Id() : 0; }
};
