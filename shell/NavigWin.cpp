#include "shell/NavigWin.h"

#include <cstdio>

#include "data/ClockUtils.h"
#include "data/Globals.h"
#include "kit/PegEventQueue.h"
#include "kit/PegMLTextButton.h"
#include "kit/PegMessageWindow.h"
#include "kit/PegPresentationManager.h"
#include "resources/FontTable.h"
#include "resources/Images.h"
#include "shell/MainWindow.h"
#include "shell/ProgramIds.h"
#include "shell/StandInScreens.h"
#include "texts/Languages.h"

NavigWin* NavigationBar = nullptr;

namespace {

struct NavigationButton {
    uint16_t id;
    int16_t text;
    PegRectangle rect;
};

// The ids are the field numbers, so that the clicks report SIG_NAV_CLOCK to SIG_NAV_MENU.
const NavigationButton NavigationButtonTable[] = {
    {1, 535, PegRectangle(204, 6, 238, 27)},
    {2, 176, PegRectangle(70, 3, 129, 27)},
    {3, 125, PegRectangle(5, 3, 64, 27)},
    {4, 102, PegRectangle(135, 3, 194, 27)},
};

constexpr uint16_t TOOLS_BUTTON_ID = 2;
constexpr int16_t TEXT_INFORMATION = 603;
constexpr int16_t TEXT_NO_TOOLS = 407;

// Message texts of the access levels USR, BIO and TEC.
constexpr int16_t AccessLevelTextIds[] = {775, 530, 753};

bool IsScreenWindow(const PegThing* screen) {
    return screen && (screen->Type() == TYPE_WINDOW || screen->Type() == TYPE_DECORATED_WINDOW);
}

void ShowInformationBox(const char16_t* text) {
    auto* box = new PegMessageWindow(TextById(TEXT_INFORMATION), text, MW_OK | FF_THICK);
    box->RunModal();
}

void PostToScreen(PegThing* screen, PegThing* source, uint32_t type, intptr_t word0 = 0, intptr_t word1 = 0) {
    PegEventQueue* queue = PegThing::MessageQueue();
    if (!queue || !screen) return;
    PegMessageRecord message(type, screen);
    message.source = source;
    message.data[0] = word0;
    message.data[1] = word1;
    queue->Post(message);
}

}  // namespace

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
    return TextById(AccessLevelTextIds[level < count ? level : static_cast<uint8_t>(USER_LEVEL_USR)]);
}

NavigWin::NavigWin() : PegWindow(PegRectangle(0, 0, 239, 319), FF_NONE) {
    for (const NavigationButton& row : NavigationButtonTable) {
        auto* button = new PegMLTextButton(row.rect, TextById(row.text), u'|', row.id);
        if (row.id == 1 && FontTable[2].font) button->SetFont(FontTable[2].font);
        AddChild(button, false);
    }
    SetRoleColor(PCI_SELECTED, WHITE);
    ClearStatusBits(PSF_SIZEABLE | PSF_MOVEABLE);
    SetWallpaper(&CheckerPattern);
    SetId(WID_NAVIG);
    AddChild(new MainWindow(), true);
    buttonsFree_ = 1;
    clockButton_ = static_cast<PegMLTextButton*>(FindChild(1, false));
    if (clockButton_) clockButton_->SetStyleBits(clockButton_->StyleBits() | 0x4001);
}

NavigWin::~NavigWin() {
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

void NavigWin::RestoreLendingAfterContrast() {
    if (!contrastOpen_ || FindChild(WID_CONTRAST, true)) return;
    contrastOpen_ = false;
    buttonsFree_ = freeBelowContrast_;
}

int32_t NavigWin::HandleMessage(const PegMessageRecord& message) {
    RestoreLendingAfterContrast();
    switch (message.type) {
    case PM_SHOW:
        PegWindow::HandleMessage(message);
        ShowClock(this, 1);
        return 0;
    case PM_HIDE:
        return 0;
    case PM_ACTIVATE:
        if (message.target == this) return PegWindow::HandleMessage(message);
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
        return PegWindow::HandleMessage(message);
    case SIG_NAV_CLOCK:
        ShowInformation();
        return 0;
    case SIG_NAV_TOOLS:
        if (message.source && message.source->Id() == TOOLS_BUTTON_ID) PostToScreen(CurrentScreen(), this, MSG_TOOLS);
        return 0;
    case SIG_NAV_PREVIOUS:
        if (!buttonsFree_) {
            PostToScreen(CurrentScreen(), this, MSG_LEAVE, SIG_NAV_PREVIOUS, 3);
            return 0;
        }
        CloseCurrentScreen(this, CurrentScreen());
        RestoreLendingAfterContrast();
        return 0;
    case SIG_NAV_MENU:
        if (!buttonsFree_) {
            PostToScreen(CurrentScreen(), this, MSG_LEAVE, SIG_NAV_MENU, 2);
            return 0;
        }
        RebuildNavigation(this, CurrentScreen(), 0);
        return 0;
    case MSG_FORM_OPENED:
        SetButtonsFree(0);
        return 0;
    case MSG_FORM_CLOSED:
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
        RebuildNavigation(this, CurrentScreen(), 1);
        return 0;
    }
    case MSG_TOOLS:
        ShowInformationBox(TextById(TEXT_NO_TOOLS));
        return 0;
    case MSG_CONTRAST:
        OpenContrast();
        return 0;
    case MSG_MOVE_RESULTS_NO:
    case MSG_SEND_RESULTS_YES:
    case MSG_SEND_RESULTS_NO:
        return 0;
    default:
        break;
    }
    return PegWindow::HandleMessage(message);
}

void NavigWin::OpenContrast() {
    if (PegThing* contrast = FindChild(WID_CONTRAST, true)) {
        if (Presentation()) Presentation()->FocusThing(contrast);
        return;
    }
    AddChild(new WinContrast(), true);
    freeBelowContrast_ = buttonsFree_;
    contrastOpen_ = true;
    buttonsFree_ = 1;
}

void NavigWin::ShowInformation() {
    // The pop-up with its fields comes with the tools pop-up; until then the same facts in a box.
    std::u16string text = u"OPERATOR ";
    text += Instrument.Operator;
    text += u"\rACCESS ";
    text += AccessLevelText(UserLevel);
    if (ServiceModeFlag) text += u"*";
    ShowInformationBox(text.c_str());
}

NavigWin* CreateNavigWin() {
    NavigationBar = new NavigWin();
    return NavigationBar;
}

void CloseCurrentScreen(NavigWin* bar, PegThing* screen) {
    if (!bar) return;
    if (IsScreenWindow(screen) && screen->Id() != WID_MAIN) bar->DestroyThing(screen);
    PegPresentationManager* manager = PegThing::Presentation();
    if (manager && bar->First()) manager->FocusThing(bar->First());
}

void RebuildNavigation(NavigWin* bar, PegThing* screen, int force) {
    if (!bar || !IsScreenWindow(screen) || (screen->Id() == WID_MAIN && force != 1)) return;
    PegPresentationManager* manager = PegThing::Presentation();
    NavigWin* fresh = CreateNavigWin();
    if (manager) {
        manager->RemoveChild(bar);
        manager->AddChild(fresh, true);
    }
    // The kit deletes the old bar, and every screen under it, once the handler running on it
    // has returned.
    bar->DestroyThing(bar);
}

void ShowClock(NavigWin* bar, int show) {
    if (!bar || !bar->ClockButton()) return;
    std::u16string caption;
    if (show == 1) {
        for (char c : ClockCaption(ClockCopy, SetupData.AmPmMode != 0)) caption += static_cast<char16_t>(c);
    }
    bar->ClockButton()->SetText(caption.c_str());
}
