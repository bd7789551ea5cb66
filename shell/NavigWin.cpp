/*
 * Runs the navigation bar, the window that holds the program's screens and the clock, tools,
 * previous and menu buttons. Button signals and program messages meet in HandleMessage, where
 * buttonsFree_ decides whether PREVIOUS and MENU act at once or go to the current screen as
 * MSG_LEAVE, because a form there has borrowed them. The contrast screen sets that state aside
 * until it is gone. Going to the menu or changing the language replaces the whole bar, so code
 * elsewhere should read NavigationBar afresh and not keep an old pointer.
 */
#include "shell/NavigWin.h"

#include <cstdio>
#include <deque>

#include "data/ClockUtils.h"
#include "data/Globals.h"
#include "forms/FieldTableCheck.h"
#include "kit/PegEventQueue.h"
#include "kit/PegMLTextButton.h"
#include "kit/PegPresentationManager.h"
#include "resources/Images.h"
#include "shell/MainWindow.h"
#include "ids/ProgramIds.h"
#include "forms/dialogs/BoxRows.h"
#include "forms/dialogs/Prompts.h"
#include "setup/WinContrast.h"
#include "setup/WinCalibTouch.h"
#include "forms/dialogs/WinProgressBar.h"
#include "forms/dialogs/WinTools.h"
#include "texts/Languages.h"
#include "texts/TextIds.h"

NavigWin* NavigationBar = nullptr;

namespace {

constexpr uint16_t CLOCK_BUTTON_ID = 1;
constexpr uint16_t TOOLS_BUTTON_ID = 2;
constexpr uint32_t CLOCK_BUTTON_STYLE = 0x4001;

// Message texts of the access levels USR, BIO and TEC.
constexpr int16_t AccessLevelTextIds[] = {TEXT_USER_LEVEL, TEXT_BIOLOGIST_LEVEL, TEXT_TECHNICIAN_LEVEL};

// The loader has no version of its own in this edition.
constexpr double LOADER_VERSION = 0.0;
constexpr const char* SOFT_RELEASE_NUMBER = "002";

// The whole screen, which the bar spreads over once its buttons are built.
const PegRectangle WholeScreen(0, 0, 239, 319);
// The band the bar's buttons are built in.
const PegRectangle ButtonBand(1, 1, 238, 29);

// With FLAG_PIXELS the right and bottom edges travel in min and max. No command is set, as these
// buttons report by control id.
constexpr FieldDescriptor NavigationButton(int16_t text, uint16_t left, uint16_t top, float right, float bottom,
                                           uint8_t font) {
    return FieldDescriptor{.kind = FIELD_MULTILINE_BUTTON,
                           .dataType = VALUE_COMMAND,
                           .recordOffset = NO_RECORD_OFFSET,
                           .x = left,
                           .y = top,
                           .labelText = text,
                           .flags = FLAG_PIXELS,
                           .font = font,
                           .min = right,
                           .max = bottom};
}

// Keeps CloseCurrentScreen and RebuildNavigation from acting on a null pointer or on a child that
// is no window, such as one of the bar's buttons.
bool IsScreenWindow(const PegThing* screen) {
    return screen && (screen->Type() == TYPE_WINDOW || screen->Type() == TYPE_DECORATED_WINDOW);
}

// Queues the message instead of calling the screen, so the handler of the click can return before
// the screen reacts. Without a queue or a screen the message is dropped.
void PostToScreen(PegThing* screen, PegThing* source, uint32_t type, intptr_t word0 = 0, intptr_t word1 = 0) {
    PegEventQueue* queue = PegThing::MessageQueue();
    if (!queue || !screen) return;
    PegMessageRecord message(type, screen);
    message.source = source;
    message.data[0] = word0;
    message.data[1] = word1;
    queue->Post(message);
}

void RemoveWaitBox(PegThing* box) {
    if (box && PegThing::Presentation()) PegThing::Presentation()->DestroyThing(box);
}

// The start-up questions still to ask, in the order they came: one question at a time, so a
// second one waits until the first has been answered instead of opening over it.
std::deque<uint32_t> PendingQuestions;
bool QuestionOpen = false;

// The first caller runs the loop. If the move question arrives while the send question is open,
// this function is entered again, queues the new type and returns at the flag; once the first box
// has closed, the outer loop finds the entry and opens the second.
void AskQuestion(uint32_t type) {
    PendingQuestions.push_back(type);
    if (QuestionOpen) return;
    QuestionOpen = true;
    while (!PendingQuestions.empty()) {
        const uint32_t next = PendingQuestions.front();
        PendingQuestions.pop_front();
        OpenToolsMenu(next == MSG_ASK_SEND_RESULTS ? SendResultsQuestionTable : MoveResultsQuestionTable, WID_NAVIG,
                      nullptr);
    }
    QuestionOpen = false;
}

}  // namespace

// The field numbers are the control ids, so the clicks report SIG_NAV_CLOCK to SIG_NAV_MENU.
FieldDescriptor NavigationButtonTable[] = {
    NavigationButton(TEXT_CLOCK_PLACEHOLDER, 204, 6, 238, 27, 2),
    NavigationButton(TEXT_TOOLS, 70, 3, 129, 27, 0),
    NavigationButton(TEXT_PREVIOUS, 5, 3, 64, 27, 0),
    NavigationButton(TEXT_MENU, 135, 3, 194, 27, 0),
    FIELD_TERMINATOR(0, 0, 0, 0, COLORS_NORMAL),
};

FieldDescriptor InformationTable[] = {
    BoxTitle(TEXT_INFORMATION),
    {FIELD_AT(FIELD_TEXT, VALUE_TEXT, SetupData.InstrumentSerial), .x = 6, .y = 7, .labelWidth = 13,
     .labelText = TEXT_INSTRUMENT_ID, .format = "13s", .font = 3},
    {FIELD_BIND(FIELD_TEXT, VALUE_TEXT, InformationRecord, operatorName), .x = 6, .y = 9, .labelWidth = 13,
     .labelText = TEXT_OPERATOR, .format = "10s"},
    {FIELD_BIND(FIELD_TEXT, VALUE_TEXT, InformationRecord, access), .x = 6, .y = 11, .labelWidth = 13,
     .labelText = TEXT_ACCESS, .format = "13s"},
    {FIELD_BIND(FIELD_TEXT, VALUE_STRING, InformationRecord, setupVersion), .x = 6, .y = 13, .labelWidth = 13,
     .labelText = TEXT_SETUP_VERSION, .format = "8s"},
    {FIELD_BIND(FIELD_TEXT, VALUE_STRING, InformationRecord, softVersion), .x = 6, .y = 15, .labelWidth = 13,
     .labelText = TEXT_SOFT_VERSION, .format = "7s"},
    {FIELD_BIND(FIELD_TEXT, VALUE_STRING, InformationRecord, release), .x = 28, .y = 15, .format = "5s",
     .flags = FLAG_NO_LABEL},
    {FIELD_BIND(FIELD_TEXT, VALUE_STRING, InformationRecord, loader), .x = 6, .y = 17, .labelWidth = 13,
     .labelText = TEXT_LOADER, .format = "5s"},
    {FIELD_AT(FIELD_TEXT, VALUE_STRING, SetupData.BoardNumber), .x = 6, .y = 19, .labelWidth = 13,
     .labelText = TEXT_BOARD, .format = "11s"},
    BoxButton(Cell(6, 23), TEXT_CONTRAST, MSG_CONTRAST, 12),
    BoxButton(Cell(21, 23), TEXT_EXIT, PM_CLOSE, 10),
    FIELD_TERMINATOR(4, 4, 30, 26, COLORS_NORMAL),
};

// The text row shows MessageBuffer, which has to be set before the box opens.
FieldDescriptor NoToolsBoxTable[] = {
    BoxTitle(TEXT_INFORMATION),
    BoxTextArea(Cell(6, 8), 26, 6),
    {.kind = FIELD_BOX_TEXT, .valueAddress = MessageBuffer, .recordOffset = NO_RECORD_OFFSET, .labelStyle = 0x40},
    BoxButton(Cell(18, 15), TEXT_OK, PM_CLOSE, 4),
    FIELD_TERMINATOR(4, 4, 30, 15, COLORS_NORMAL),
};

// LATER only closes the box. NO and YES carry messages of their own, which NavigWin::HandleMessage
// takes.
FieldDescriptor SendResultsQuestionTable[] = {
    BoxTitle(TEXT_INFORMATION),
    BoxTextArea(Cell(6, 8), 26, 9),
    BoxFixedText(TEXT_SEND_QUESTION),
    BoxButton(Cell(6, 19), TEXT_NO, MSG_SEND_RESULTS_NO, 6),
    BoxButton(Cell(15, 19), TEXT_LATER, PM_CLOSE, 7),
    BoxButton(Cell(25, 19), TEXT_YES, MSG_SEND_RESULTS_YES, 6),
    FIELD_TERMINATOR(4, 4, 30, 19, COLORS_NORMAL),
};

FieldDescriptor MoveResultsQuestionTable[] = {
    BoxTitle(TEXT_INFORMATION),
    BoxTextArea(Cell(6, 8), 26, 9),
    BoxFixedText(TEXT_MOVE_QUESTION),
    BoxButton(Cell(6, 19), TEXT_NO, MSG_MOVE_RESULTS_NO, 6),
    BoxButton(Cell(15, 19), TEXT_LATER, PM_CLOSE, 7),
    BoxButton(Cell(25, 19), TEXT_YES, MSG_MOVE_RESULTS_YES, 6),
    FIELD_TERMINATOR(4, 4, 30, 19, COLORS_NORMAL),
};

// Day and month stand before the bar, the time after it: 15 March at 14:07 gives "15/03|14:07", or
// "15/03|02:07" with amPm. The half of the day that To12Hour returns is not part of the caption.
std::string ClockCaption(const DateStamp& date, bool amPm) {
    uint8_t hour = date.Hour;
    if (amPm) {
        uint8_t pm = 0;
        To12Hour(date.Hour, hour, pm);
    }
    char text[32];
    std::snprintf(text, sizeof text, "%02d/%02d|%02d:%02d", date.Day, date.Month, hour, date.Minute);
    return text;
}

const char16_t* AccessLevelText(uint8_t level) {
    constexpr uint8_t count = sizeof AccessLevelTextIds / sizeof AccessLevelTextIds[0];
    // A level of 3 or more would read past the three ids, so it shows the USR text.
    return TextById(AccessLevelTextIds[level < count ? level : static_cast<uint8_t>(USER_LEVEL_USR)]);
}

void FillInformationRecord(InformationRecord& record) {
    // Zeroing the record first gives the copy loops below their terminators: each stops one place
    // short of its array's end and writes no zero itself.
    record = InformationRecord{};
    std::snprintf(record.softVersion, sizeof record.softVersion, "V%s", SoftVersion);
    // A version of 0.0 prints as "V0.00".
    std::snprintf(record.loader, sizeof record.loader, "V%.2f", LOADER_VERSION);
    // The field shows 8 characters of the setup version.
    constexpr size_t versionRoom = sizeof record.setupVersion - 1;
    for (size_t i = 0; i < versionRoom && i < sizeof SetupData.SetupVersion && SetupData.SetupVersion[i] != 0; ++i)
        record.setupVersion[i] = SetupData.SetupVersion[i];
    std::snprintf(record.release, sizeof record.release, "-%s", SOFT_RELEASE_NUMBER);
    constexpr size_t nameRoom = sizeof record.operatorName / sizeof record.operatorName[0] - 1;
    for (size_t i = 0; i < nameRoom && Instrument.Operator[i] != 0; ++i)
        record.operatorName[i] = Instrument.Operator[i];
    // The level's name only, marked while the service mode is on; the codes never appear.
    constexpr size_t accessRoom = sizeof record.access / sizeof record.access[0] - 2;
    // Two places were held back, for the star and the terminator. In an array of N characters the
    // name fills at most N - 2, the star may take the next, and the zero still fits in the last.
    size_t n = 0;
    for (const char16_t* text = AccessLevelText(UserLevel); text && *text && n < accessRoom; ++text)
        record.access[n++] = *text;
    if (ServiceModeFlag) record.access[n++] = u'*';
    record.access[n] = 0;
}

NavigWin::NavigWin(const PegRectangle* rect, FieldDescriptor* table, void* record)
    : BaseEditor(rect, table, record, FORM_KIND_NAVIGATION) {
    // The table places the buttons on the screen; spreading the bar over the screen must not
    // carry them along with its corner.
    const int dx = rect_.left - WholeScreen.left;
    const int dy = rect_.top - WholeScreen.top;
    SetRect(WholeScreen);
    for (PegThing* child : Children()) child->ShiftBy(dx, dy);
    ComputeClientRect();
    SetRoleColor(PCI_SELECTED, WHITE);
    ClearStatusBits(PSF_SIZEABLE | PSF_MOVEABLE);
    SetBackground(&CheckerPattern);
    SetId(WID_NAVIG);
    // Added only after the shift, which would otherwise move the menu along with the buttons.
    AddChild(new MainWindow(), true);
    buttonsFree_ = 1;
    // Stays null when no multiline button has this id; ShowClock checks for that.
    clockButton_ = dynamic_cast<PegMLTextButton*>(FindChild(CLOCK_BUTTON_ID, false));
    if (clockButton_) clockButton_->SetStyleBits(clockButton_->StyleBits() | CLOCK_BUTTON_STYLE);
}

NavigWin::~NavigWin() {
    // RebuildNavigation creates the new bar while the old one still lives. By the time the old one
    // is deleted the global names its successor, and clearing it without this test would lose the
    // new bar.
    if (NavigationBar == this) NavigationBar = nullptr;
}

void NavigWin::SetButtonsFree(uint32_t free) {
    if (contrastOpen_) {
        // The form below the contrast screen changed its mind; the contrast screen keeps the
        // buttons until it closes.
        freeBelowContrast_ = free;
        return;
    }
    buttonsFree_ = free;
}

// Looks for the contrast screen instead of waiting for a notice from it. HandleMessage calls this
// ahead of every message, so the first one after the screen has gone brings back the state kept
// for the form below.
void NavigWin::RestoreLendingAfterContrast() {
    if (!contrastOpen_ || FindChild(WID_CONTRAST, true)) return;
    contrastOpen_ = false;
    buttonsFree_ = freeBelowContrast_;
}

// While a form holds the buttons, the press goes to its screen with the signal in data[0]. A
// MSG_FORM_CLOSED that returns this signal makes HandleMessage run the press again, now with the
// buttons free.
void NavigWin::PressPrevious() {
    if (!buttonsFree_) {
        PostToScreen(CurrentScreen(), this, MSG_LEAVE, SIG_NAV_PREVIOUS, 3);
        return;
    }
    WinPrompt* wait = ShowWaitBox();
    CloseCurrentScreen(this, CurrentScreen());
    SetButtonsFree(1);
    RestoreLendingAfterContrast();
    RemoveWaitBox(wait);
}

void NavigWin::PressMenu() {
    if (!buttonsFree_) {
        PostToScreen(CurrentScreen(), this, MSG_LEAVE, SIG_NAV_MENU, 2);
        return;
    }
    WinPrompt* wait = ShowWaitBox();
    // Leaves for the menu by replacing the bar and all its screens at once. With force 0 nothing
    // happens when the main menu is already the current screen.
    RebuildNavigation(this, CurrentScreen(), 0);
    buttonsFree_ = 1;
    RemoveWaitBox(wait);
}

int32_t NavigWin::HandleMessage(const PegMessageRecord& message) {
    RestoreLendingAfterContrast();
    switch (message.type) {
    case PM_SHOW:
        BaseEditor::HandleMessage(message);
        ShowClock(this, 1);
        return 0;
    case PM_HIDE:
        return 0;
    case PM_ACTIVATE:
        // Activation meant for a control or screen below the bar also passes through here and is
        // not handled as the bar's own.
        if (message.target == this) return BaseEditor::HandleMessage(message);
        return 0;
    case PM_TIMER:
        ShowClock(this, 1);
        return 0;
    case MSG_CLOCK_HIDE:
        ShowClock(this, 0);
        return 0;
    case PM_KEY:
        if (message.param == KEY_TOUCH_CALIBRATION) {
            if (Parent()) Parent()->AddChild(new WinCalibTouch(), true);
            return 0;
        }
        return BaseEditor::HandleMessage(message);
    // The screens' controls have ids 1 to 4 too, and their signals pass up through the bar:
    // only the bar's own buttons count.
    case SIG_NAV_CLOCK:
        if (message.target == this) ShowInformation();
        return 0;
    case SIG_NAV_TOOLS:
        // Besides the target, the source must be a direct child of the bar with the tools id. The
        // current screen then gets MSG_TOOLS; if that message comes back to the bar, the case
        // below says that there are no tools.
        if (message.target == this && message.source && message.source->Parent() == this &&
            message.source->Id() == TOOLS_BUTTON_ID)
            PostToScreen(CurrentScreen(), this, MSG_TOOLS);
        return 0;
    case SIG_NAV_PREVIOUS:
        if (message.target == this) PressPrevious();
        return 0;
    case SIG_NAV_MENU:
        if (message.target == this) PressMenu();
        return 0;
    case MSG_FORM_OPENED:
        SetButtonsFree(0);
        return 0;
    case MSG_FORM_CLOSED:
        // Must precede the pending message. Take a PREVIOUS press held back by an open form:
        // data[0] brings SIG_NAV_PREVIOUS, the new record names this bar as target and so passes
        // the check above, and PressPrevious closes the screen. With the buttons still lent it
        // would only post MSG_LEAVE once more.
        SetButtonsFree(1);
        if (message.data[0] != 0) {
            PegMessageRecord pending(static_cast<uint32_t>(message.data[0]), this);
            return HandleMessage(pending);
        }
        return 0;
    case MSG_LANGUAGE_CHANGED: {
        // A language index that names no language table would read past them: English instead.
        intptr_t language = message.data[0];
        SetCurrentLanguage(language >= 0 && language <= LastLanguageIndex() ? static_cast<uint32_t>(language) : 0);
        // Force 1 rebuilds even when the main menu is current, so that the bar and the menu are
        // made anew in the chosen language.
        RebuildNavigation(this, CurrentScreen(), 1);
        return 0;
    }
    case MSG_TOOLS:
        SetMessageText(TextById(TEXT_NO_TOOLS));
        ShowPrompt(NoToolsBoxTable);
        return 0;
    case MSG_CONTRAST:
        OpenContrast();
        return 0;
    case MSG_ASK_SEND_RESULTS:
    case MSG_ASK_MOVE_RESULTS:
        AskQuestion(message.type);
        return 0;
    case MSG_MOVE_RESULTS_YES:
        RunProgress(TEXT_SAVING_RESULT, 0, 100, 0);
        return 0;
    case MSG_MOVE_RESULTS_NO:
    case MSG_SEND_RESULTS_YES:
    case MSG_SEND_RESULTS_NO:
        // No result is sent or moved in this edition.
        return 0;
    default:
        break;
    }
    return BaseEditor::HandleMessage(message);
}

void NavigWin::OpenContrast() {
    // A contrast screen already open only gets the focus. A second one would overwrite
    // freeBelowContrast_ with the 1 set for the first, and the form's loan would be forgotten.
    if (PegThing* contrast = FindChild(WID_CONTRAST, true)) {
        if (Presentation()) Presentation()->FocusThing(contrast);
        return;
    }
    AddChild(new WinContrast(), true);
    // Saved after AddChild, so a change made to buttonsFree_ while the screen is being added is
    // kept as well. contrastOpen_ is raised only once the child exists, or
    // RestoreLendingAfterContrast could take it for closed.
    freeBelowContrast_ = buttonsFree_;
    contrastOpen_ = true;
    buttonsFree_ = 1;
}

// The record lives on the stack, so it is valid for the box only as long as OpenToolsMenu has not
// returned.
void NavigWin::ShowInformation() {
    InformationRecord record;
    FillInformationRecord(record);
    OpenToolsMenu(InformationTable, WID_NAVIG, &record);
}

// Only creates the bar and points NavigationBar at it; adding it to the presentation manager is
// left to the caller.
NavigWin* CreateNavigWin() {
    NavigationBar = new NavigWin(&ButtonBand, NavigationButtonTable, nullptr);
    return NavigationBar;
}

void CloseCurrentScreen(NavigWin* bar, PegThing* screen) {
    if (!bar) return;
    // The main menu is never closed, as it is the screen that remains when the others have gone.
    // The focus moves to the bar's first child whether or not a screen was destroyed.
    if (IsScreenWindow(screen) && screen->Id() != WID_MAIN) bar->DestroyThing(screen);
    PegPresentationManager* manager = PegThing::Presentation();
    if (manager && bar->First()) manager->FocusThing(bar->First());
}

void RebuildNavigation(NavigWin* bar, PegThing* screen, int force) {
    if (!bar || !IsScreenWindow(screen) || (screen->Id() == WID_MAIN && force != 1)) return;
    PegPresentationManager* manager = PegThing::Presentation();
    // NavigationBar names the new bar from this line on, while the old one is still alive and
    // perhaps running the handler that led here.
    NavigWin* fresh = CreateNavigWin();
    if (manager) {
        manager->RemoveChild(bar);
        manager->AddChild(fresh, true);
    }
    // The kit deletes the old bar, and every screen under it, once the handler running on it
    // has returned.
    bar->DestroyThing(bar);
}

// Any value of show other than 1 leaves the caption empty. That lasts until the next PM_TIMER or
// PM_SHOW writes the time again.
void ShowClock(NavigWin* bar, int show) {
    if (!bar || !bar->ClockButton()) return;
    std::u16string caption;
    if (show == 1) {
        // Widening character by character is exact here, since the caption holds only digits,
        // slash, bar, and colon.
        for (char c : ClockCaption(ClockCopy, SetupData.AmPmMode != 0)) caption += static_cast<char16_t>(c);
    }
    bar->ClockButton()->SetText(caption.c_str());
}

namespace {
const FieldTableRegistration NavigationButtonRegistration("NavigationButtonTable", NavigationButtonTable, 0);
// The only one of these tables with rows bound to members of a record, hence the only one given a
// record size.
const FieldTableRegistration InformationRegistration("InformationTable", InformationTable, sizeof(InformationRecord));
const FieldTableRegistration NoToolsRegistration("NoToolsBoxTable", NoToolsBoxTable, 0);
const FieldTableRegistration SendQuestionRegistration("SendResultsQuestionTable", SendResultsQuestionTable, 0);
const FieldTableRegistration MoveQuestionRegistration("MoveResultsQuestionTable", MoveResultsQuestionTable, 0);
}  // namespace
