#pragma once
// The navigation bar: a form over the whole screen (id 205) with four buttons in its top band
// (date and time, TOOLS, PREVIOUS SCREEN, MENU). It is the parent of the main menu and of every
// screen opened from it; its first child is the current screen. A screen whose form is open
// borrows PREVIOUS SCREEN and MENU (MSG_FORM_OPENED) and gets them as MSG_LEAVE until it gives
// them back (MSG_FORM_CLOSED).

#include <cstdint>
#include <string>

#include "data/DateStamp.h"
#include "forms/BaseEditor.h"

class PegMLTextButton;

// The facts of the information pop-up, filled just before it opens.
struct InformationRecord {
    char softVersion[15];
    char loader[6];
    char setupVersion[9];
    char release[10];
    char16_t operatorName[11];
    char16_t access[32];
};

extern FieldDescriptor NavigationButtonTable[];
extern FieldDescriptor InformationTable[];
extern FieldDescriptor NoToolsBoxTable[];
extern FieldDescriptor SendResultsQuestionTable[];
extern FieldDescriptor MoveResultsQuestionTable[];

class NavigWin : public BaseEditor {
public:
    // The bar built from the button table over rect, then spread over the whole screen, with a
    // new main menu as current screen.
    NavigWin(const PegRectangle* rect, FieldDescriptor* table, void* record);
    ~NavigWin() override;

    int32_t HandleMessage(const PegMessageRecord& message) override;

    // 1 while the bar handles PREVIOUS SCREEN and MENU itself, 0 while a form holds them.
    uint32_t ButtonsFree() const { return buttonsFree_; }
    PegMLTextButton* ClockButton() const { return clockButton_; }
    PegThing* CurrentScreen() const { return First(); }

private:
    void OpenContrast();
    void ShowInformation();
    void PressPrevious();
    void PressMenu();
    // A contrast screen lends nothing: once it is gone the buttons go back to whoever held them.
    void RestoreLendingAfterContrast();
    void SetButtonsFree(uint32_t free);

    uint32_t buttonsFree_ = 1;
    PegMLTextButton* clockButton_ = nullptr;
    bool contrastOpen_ = false;
    uint32_t freeBelowContrast_ = 1;
};

// The current navigation bar; CreateNavigWin and RebuildNavigation set it.
extern NavigWin* NavigationBar;

// A new navigation bar with a new main menu, not yet added to the presentation manager.
NavigWin* CreateNavigWin();

// Destroys the screen unless it is the main menu (id 203) or not a window, then gives the focus
// to the screen now current.
void CloseCurrentScreen(NavigWin* bar, PegThing* screen);
// Replaces the bar, and with it every screen, by a new bar with a new main menu, unless the
// screen is the main menu and force is 0.
void RebuildNavigation(NavigWin* bar, PegThing* screen, int force);
// The clock caption from ClockCopy (show 1) or an empty caption (show 0).
void ShowClock(NavigWin* bar, int show);

// "dd/mm|hh:mm" of the date, the hour in 12-hour form when amPm is set (without A or P).
std::string ClockCaption(const DateStamp& date, bool amPm);
// The name of an access level; the empty level of an open login form has the rights, and so
// the name, of USER.
const char16_t* AccessLevelText(uint8_t level);
// The information pop-up's facts as they stand now.
void FillInformationRecord(InformationRecord& record);
