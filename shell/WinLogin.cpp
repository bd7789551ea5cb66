#include "shell/WinLogin.h"

#include <algorithm>
#include <cstring>

#include "data/ClockUtils.h"
#include "data/ErrorCatalogue.h"
#include "data/Globals.h"
#include "data/Reagents.h"
#include "forms/PWString.h"
#include "kit/PegComboBox.h"
#include "kit/PegEditField.h"
#include "kit/PegEventQueue.h"
#include "kit/PegMessageWindow.h"
#include "kit/PegPresentationManager.h"
#include "kit/PegPrompt.h"
#include "kit/PegScreen.h"
#include "kit/PegTextButton.h"
#include "resources/FontTable.h"
#include "resources/Images.h"
#include "shell/ProgramIds.h"
#include "shell/StandInScreens.h"
#include "texts/Languages.h"

LoginEntry LoginData;
int32_t AutonomyCount = 0;

namespace {

constexpr uint16_t LOGIN_TIMER = 1;
constexpr uint32_t SPLASH_TICKS = 36;
constexpr uint8_t COM_MODE_NONE = 3;

constexpr int16_t TEXT_INFORMATION = 603;
constexpr int16_t TEXT_INIT_WAIT = 604;
constexpr int16_t TEXT_WRONG_PASSWORD = 519;
constexpr int16_t TEXT_AUTONOMY = 514;
constexpr int16_t TEXT_LOGIN = 876;
constexpr int16_t TEXT_PASSWORD = 409;
constexpr int16_t TEXT_KEYBOARD = 372;
constexpr int16_t TEXT_OK = 130;

constexpr uint16_t FIELD_NAME = 1;
constexpr uint16_t FIELD_PASSWORD = 2;
constexpr uint16_t FIELD_LANGUAGE = 3;

// Error rows of the out-of-date diluent, lyse and cleaner, in the order they are checked.
constexpr unsigned ReagentOutOfDateErrors[] = {60, 61, 62};

const PegFontRecord* FormFont() { return FontTable[3].font ? FontTable[3].font : FontTable[0].font; }

void PostToBar(uint32_t type, intptr_t word0 = 0) {
    PegEventQueue* queue = PegThing::MessageQueue();
    if (!queue) return;
    PegMessageRecord message(type, nullptr, WID_NAVIG);
    message.data[0] = word0;
    queue->Post(message);
}

void RunInformationBox(const char16_t* title, const char16_t* text) {
    auto* box = new PegMessageWindow(title, text, MW_OK | FF_THICK);
    box->RunModal();
}

void ShowErrorBox(unsigned code) {
    const ErrorCatalogueEntry& entry = ErrorEntryOrOk(code);
    if (!entry.Shown) return;
    RunInformationBox(TextById(TEXT_INFORMATION), TextById(static_cast<int16_t>(entry.MessageId)));
}

bool SameText(const char16_t* a, const char16_t* b, size_t limit) {
    for (size_t i = 0; i < limit; ++i) {
        if (a[i] != b[i]) return false;
        if (a[i] == 0) return true;
    }
    return true;
}

void CopyText(char16_t* to, const char16_t* from, size_t capacity) {
    size_t n = 0;
    if (from) {
        while (n + 1 < capacity && from[n]) {
            to[n] = from[n];
            ++n;
        }
    }
    std::fill(to + n, to + capacity, u'\0');
}

void WipePassword(LoginEntry& entry) {
    volatile char16_t* p = entry.password;
    for (size_t i = 0; i < sizeof entry.password / sizeof entry.password[0]; ++i) p[i] = 0;
}

// The autonomy line: its label and value inside a frame of 25 x 3 cells at cell (10, 14).
PegThing* BuildAutonomyLine() {
    auto* line = new PegWindow(PegRectangle(54, 104, 203, 127), FF_NONE);
    line->ClearStatusBits(PSF_SIZEABLE | PSF_MOVEABLE | PSF_ACCEPTS_FOCUS);
    line->AddChild(new PegPrompt(66, 112, TextById(TEXT_AUTONOMY), 0, FF_NONE | TJ_LEFT | TT_COPY, FormFont()), false);
    char count[16];
    std::snprintf(count, sizeof count, "%4d", static_cast<int>(AutonomyCount));
    std::u16string text;
    for (const char* c = count; *c; ++c) text += static_cast<char16_t>(*c);
    line->AddChild(new PegPrompt(156, 112, text.c_str(), 0, FF_NONE | TJ_LEFT | TT_COPY, FormFont()), false);
    return line;
}

}  // namespace

bool LevelOfPassword(const char16_t* password, uint8_t& level, uint32_t& service) {
    service = 0;
    if (!password || password[0] == 0) {
        level = USER_LEVEL_USR;
        return true;
    }
    constexpr size_t limit = 11;
    if (SameText(password, SetupData.Autom.BiologistPassword, limit)) {
        level = USER_LEVEL_BIO;
        return true;
    }
    if (SameText(password, AccessCodes.TechnicianCodeA, 5)) {
        level = USER_LEVEL_TEC;
        return true;
    }
    if (SameText(password, AccessCodes.TechnicianCodeB, 5)) {
        level = USER_LEVEL_TEC;
        service = 1;
        return true;
    }
    return false;
}

WinLogin::WinLogin(int mode)
    : PegWindow(PegRectangle(0, 0, 239, 319), FF_NONE), background_(&SplashImage),
      stepPending_(static_cast<uint32_t>(mode)), mode_(static_cast<uint32_t>(mode)) {
    ClearStatusBits(PSF_SIZEABLE | PSF_MOVEABLE);
    SetId(WID_LOGIN);
    if (mode_ != 1) {
        background_ = &LoginBackground;
        LoginStep();
    }
}

WinLogin::~WinLogin() = default;

int32_t WinLogin::HandleMessage(const PegMessageRecord& message) {
    switch (message.type) {
    case PM_SHOW: {
        if (PegEventQueue* queue = MessageQueue()) queue->StartTimer(this, LOGIN_TIMER, SPLASH_TICKS, 0);
        int32_t result = PegWindow::HandleMessage(message);
        if (mode_ == 1 && !waitBox_) {
            auto* box = new PegMessageWindow(TextById(TEXT_INFORMATION), TextById(TEXT_INIT_WAIT), FF_THICK);
            box->SetRect(PegRectangle(38, 10, 196, 110));
            box->ClearStatusBits(PSF_ACCEPTS_FOCUS);
            // The box belongs to the login screen, so that the screen stays the top window and
            // goes with it.
            AddChild(box, true);
            waitBox_ = box;
        }
        return result;
    }
    case PM_TIMER:
        if (PegEventQueue* queue = MessageQueue()) queue->StopTimer(this, LOGIN_TIMER);
        if (stepPending_) LoginStep();
        stepPending_ = 0;
        return 0;
    case PM_KEY:
        if (message.param == KEY_TOUCH_CALIBRATION) {
            if (Presentation()) Presentation()->AddChild(new WinCalibTouch(), true);
            return 0;
        }
        return PegWindow::HandleMessage(message);
    case MSG_LOGIN_STEP:
        LoginStep();
        return 0;
    default:
        break;
    }
    return PegWindow::HandleMessage(message);
}

void WinLogin::LoginStep() {
    if (mode_ == 1 && waitBox_) {
        DestroyThing(waitBox_);
        waitBox_ = nullptr;
    }
    AutonomyCount = CountRemainingAnalyses();
    AddChild(BuildAutonomyLine(), false);
    // The login screen's forms hold PREVIOUS SCREEN and MENU while it is up.
    PostToBar(MSG_FORM_OPENED);
    loginForm_ = BuildLoginForm(this);
    AddChild(loginForm_, false);
    background_ = &LoginBackground;
    ShowReagentWarnings();
    Invalidate();
}

void WinLogin::ShowReagentWarnings() {
    if (SetupData.Autom.ReagentChecking != 1) return;
    for (int i = 0; i < 3; ++i) {
        if (IsDateBeforeToday(SetupData.Reagents[i].Expiry)) ShowErrorBox(ReagentOutOfDateErrors[i]);
    }
}

void WinLogin::Draw() {
    PegScreen* screen = Screen();
    if (!screen) return;
    screen->BeginDraw(this);
    DrawFrame(true);
    if (background_) screen->DrawBitmap(this, PegPoint(0, 0), background_);
    DrawChildren();
    screen->EndDraw();
}

WinEnterLogin* BuildLoginForm(WinLogin* login) {
    CopyText(LoginData.loginName, Instrument.Operator, sizeof LoginData.loginName / sizeof(char16_t));
    std::memset(Instrument.Operator, 0, sizeof Instrument.Operator);
    login->SetLanguageList(BuildLanguageList());
    LoginData.selector = ListIndexFromLanguage(SetupData.Ident.Language);
    auto* form = new WinEnterLogin(PegRectangle(0, 0, 120, 80), &LoginData, login->LanguageList());
    form->SetStatusBits(PSF_ALWAYS_ON_TOP);
    form->SetRect(PegRectangle(30, 20, 210, 90));
    form->ComputeClientRect();
    return form;
}

WinEnterLogin::WinEnterLogin(const PegRectangle& rect, LoginEntry* record, const uint16_t* languageList)
    : PegWindow(rect, FF_THICK), record_(record) {
    ClearStatusBits(PSF_SIZEABLE | PSF_MOVEABLE);
    SetWallpaper(&CheckerPattern);
    const PegFontRecord* font = FormFont();

    AddChild(new PegPrompt(rect.left + 6, rect.top + 8, TextById(TEXT_LOGIN), 0, FF_NONE | TJ_LEFT | TT_COPY, font), false);
    name_ = new PegEditField(PegRectangle(rect.left + 84, rect.top + 5, rect.left + 150, rect.top + 18), record_->loginName,
                             FIELD_NAME, FF_THIN | AF_ENABLED | AF_TAB_STOP, 10);
    name_->SetFont(font);
    AddChildLast(name_, false);

    AddChildLast(new PegPrompt(rect.left + 6, rect.top + 24, TextById(TEXT_PASSWORD), 0, FF_NONE | TJ_LEFT | TT_COPY, font),
                 false);
    password_ = new PWString(PegRectangle(rect.left + 84, rect.top + 21, rect.left + 114, rect.top + 34), nullptr,
                             FIELD_PASSWORD, FF_THIN | AF_ENABLED | AF_TAB_STOP, 4, u'*');
    password_->SetFont(font);
    AddChildLast(password_, false);

    language_ = new PegComboBox(PegRectangle(rect.left + 57, rect.top + 51, rect.left + 128, rect.top + 220), FIELD_LANGUAGE);
    if (languageList) {
        for (int i = 0; languageList[i] != 0xff; ++i) {
            language_->AddChildLast(new PegPrompt(0, 0, TextById(static_cast<int16_t>(languageList[i])),
                                                  static_cast<uint16_t>(900 + i), FF_NONE | TJ_LEFT | TT_COPY, font),
                                    false);
        }
    }
    language_->SelectIndex(record_->selector);
    AddChildLast(language_, false);

    AddChildLast(new PegTextButton(PegRectangle(rect.left + 12, rect.top + 48, rect.left + 41, rect.top + 66),
                                   TextById(TEXT_KEYBOARD), BUTTON_KEYBOARD),
                 false);
    AddChildLast(new PegTextButton(PegRectangle(rect.left + 144, rect.top + 48, rect.left + 173, rect.top + 66),
                                   TextById(TEXT_OK), BUTTON_VALID),
                 false);

    name_->SetStatusBits(PSF_DEFAULT_FOCUS);
    // The login form opens the empty level, and a technician's service rights end with it.
    UserLevel = USER_LEVEL_NUL;
    ServiceModeFlag = 0;
}

WinEnterLogin::~WinEnterLogin() { WipePassword(*record_); }

void WinEnterLogin::StoreFields() {
    CopyText(record_->loginName, name_->TextBuffer(), sizeof record_->loginName / sizeof(char16_t));
    CopyText(record_->password, password_->Text(), sizeof record_->password / sizeof(char16_t));
    int selected = language_->SelectedIndex();
    record_->selector = static_cast<uint8_t>(selected < 0 ? 0 : selected);
}

int32_t WinEnterLogin::HandleMessage(const PegMessageRecord& message) {
    switch (message.type) {
    case PM_KEY:
        if (message.param == 13) {
            // Leaving without a login gives the buttons back, as a login does.
            PostToBar(MSG_FORM_CLOSED);
            CloseLoginScreen();
            return 0;
        }
        break;
    case SIG_VALID:
        Login();
        return 0;
    case SIG_KEYBOARD:
        // The on-screen keyboard comes with the form engine; the host keyboard types meanwhile.
        return 0;
    default:
        break;
    }
    return PegWindow::HandleMessage(message);
}

void WinEnterLogin::Login() {
    StoreFields();
    ServiceModeFlag = 0;
    uint8_t level = UserLevel;
    uint32_t service = 0;
    const bool accepted = LevelOfPassword(record_->password, level, service);
    WipePassword(*record_);
    password_->SetText(nullptr);
    if (!accepted) {
        RunInformationBox(TextById(TEXT_INFORMATION), TextById(TEXT_WRONG_PASSWORD));
        return;
    }
    UserLevel = level;
    ServiceModeFlag = service;
    PostToBar(MSG_FORM_CLOSED);
    CopyText(Instrument.Operator, record_->loginName, sizeof Instrument.Operator / sizeof(char16_t));
    const uint8_t language = LanguageFromListIndex(record_->selector);
    if (language != SetupData.Ident.Language) {
        SetupData.Ident.Language = language;
        PostToBar(MSG_LANGUAGE_CHANGED, language);
    }
    if (SetupData.Connex.ComMode != COM_MODE_NONE) PostToBar(MSG_ASK_SEND_RESULTS);
    if (SetupData.RealTimeRunsSave == 1) PostToBar(MSG_ASK_MOVE_RESULTS);
    CloseLoginScreen();
}

void WinEnterLogin::CloseLoginScreen() {
    PegThing* screen = Parent();
    if (screen && Presentation()) Presentation()->DestroyThing(screen);
}

void WinEnterLogin::Draw() {
    PegScreen* screen = Screen();
    if (!screen) return;
    screen->BeginDraw(this);
    DrawFrame(true);
    screen->DrawRectangle(this, client_, PegColorRecord(BLACK, WHITE), 1);
    DrawChildren();
    screen->EndDraw();
}
