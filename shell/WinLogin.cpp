/*
 * Takes the user from the start-up image to an accepted login, and does the once-a-day reset.
 * WinLogin waits for its timer at power-up, or goes straight on after a log-out; LoginStep then
 * puts the login form on the screen. The form works on the global LoginData, through which the
 * name, password and language choice pass into Instrument, UserLevel and SetupData. An accepted
 * password makes Login post to the navigation bar and destroy the whole screen. DailyReset stands
 * apart from the windows and works on the clock copy, the reset date in Instrument and the next
 * identity.
 */
#include "shell/WinLogin.h"

#include <algorithm>
#include <cstring>

#include "data/ClockUtils.h"
#include "data/Globals.h"
#include "data/Reagents.h"
#include "forms/FieldRows.h"
#include "forms/FieldTableCheck.h"
#include "forms/NextIdentity.h"
#include "kit/PegEventQueue.h"
#include "kit/PegPresentationManager.h"
#include "kit/PegScreen.h"
#include "resources/Images.h"
#include "forms/dialogs/ErrorMessage.h"
#include "ids/ProgramIds.h"
#include "forms/dialogs/Prompts.h"
#include "setup/WinCalibTouch.h"
#include "texts/Languages.h"
#include "texts/TextIds.h"

LoginEntry LoginData;
int32_t AutonomyCount = 0;

namespace {

constexpr uint16_t LOGIN_TIMER = 1;
constexpr uint32_t SPLASH_TICKS = 36;
constexpr uint8_t COM_MODE_NONE = 3;
constexpr int32_t KEY_ENTER = 13;

// The label style carries the font number in its top byte (3 << 24), while a value's font is a
// field of its own.
constexpr uint32_t LABEL_FONT_3 = 0x03000000;
constexpr uint8_t FONT_3 = 3;

// Error rows of the out-of-date diluent, lyse and cleaner, in the order they are checked.
constexpr uint8_t ReagentOutOfDateErrors[] = {60, 61, 62};

// The daily status bits a new day sets and clears.
constexpr uint8_t DAY_BITS_SET = 0x02 | 0x08;
constexpr uint8_t DAY_BITS_CLEARED = 0x04 | 0x10;

// The form is built over this rectangle and then moved, with its fields, to its place.
const PegRectangle LoginBuildRect(0, 0, 120, 80);
// The move shifts the form by 30 across and 20 down, so the keyboard button built at pixel (12,
// 48) comes to stand at (42, 68).
const PegRectangle LoginFormRect(30, 20, 210, 90);

// The bar is addressed by its id, so no pointer to it is needed here. Without a queue the message
// is dropped.
void PostToBar(uint32_t type, intptr_t word0 = 0) {
    PegEventQueue* queue = PegThing::MessageQueue();
    if (!queue) return;
    PegMessageRecord message(type, nullptr, WID_NAVIG);
    message.data[0] = word0;
    queue->Post(message);
}

// Texts of different length differ at the shorter one's zero: "12" against "1234" fails at index
// 2. Two texts equal over the full limit match even without a terminator.
bool SameText(const char16_t* a, const char16_t* b, size_t limit) {
    for (size_t i = 0; i < limit; ++i) {
        if (a[i] != b[i]) return false;
        if (a[i] == 0) return true;
    }
    return true;
}

// Copies at most capacity - 1 characters and fills the rest with zeros, so no remainder of a
// longer earlier text stays behind. A null source gives an empty text.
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

// The volatile pointer keeps the compiler from dropping these writes as stores that nobody reads.
void WipePassword(LoginEntry& entry) {
    volatile char16_t* p = entry.password;
    for (size_t i = 0; i < sizeof entry.password / sizeof entry.password[0]; ++i) p[i] = 0;
}

}  // namespace

// The login name stays the first row, because the form sets its focus by row number 0. The lengths
// 10 and 4 leave room for the terminator in the record's arrays of 11 and 5.
FieldDescriptor LoginFormTable[] = {
    {FIELD_BIND(FIELD_EDIT, VALUE_TEXT, LoginEntry, loginName), .x = 2, .y = 2, .labelWidth = 12,
     .labelText = TEXT_LOGIN, .labelStyle = LABEL_FONT_3, .format = "10s", .length = 10, .valueStyle = STYLE_FOCUSABLE,
     .font = FONT_3},
    {FIELD_BIND(FIELD_PASSWORD, VALUE_TEXT, LoginEntry, password), .x = 2, .y = 4, .labelWidth = 12,
     .labelText = TEXT_PASSWORD, .labelStyle = LABEL_FONT_3, .format = "4s", .length = 4, .valueStyle = STYLE_FOCUSABLE,
     .font = FONT_3},
    // The entry list is the login screen's language list, set when the form is built.
    {FIELD_BIND(FIELD_COMBO, VALUE_LANGUAGE_LIST, LoginEntry, selector), .x = 57, .y = 51, .flags = FLAG_PIXELS,
     .min = 72, .max = 170},
    FormButton(Pixel(12, 48), VALUE_KEYBOARD, TEXT_KEYBOARD, 41, 66),
    FormButton(Pixel(144, 48), VALUE_OK, TEXT_OK, 173, 66),
    FIELD_TERMINATOR(0, 0, 0, 0, COLORS_NORMAL),
};

// The value starts where the label ends: column 12 plus length 15 gives 27.
FieldDescriptor AutonomyTable[] = {
    {.kind = FIELD_LABEL,
     .x = 12,
     .y = 15,
     .labelText = TEXT_AUTONOMY,
     .labelStyle = LABEL_FONT_3,
     .length = 15,
     .font = FONT_3},
    {FIELD_AT(FIELD_TEXT, VALUE_INT32, AutonomyCount), .x = 27, .y = 15, .format = "4d", .flags = FLAG_NO_LABEL,
     .font = FONT_3},
    FIELD_TERMINATOR(10, 14, 25, 3, COLORS_NORMAL),
};

// The middle row shows MessageBuffer, so the message text has to be set before the box is shown,
// as Login does.
FieldDescriptor WrongPasswordBoxTable[] = {
    {.kind = FIELD_TITLE,
     .dataType = VALUE_TEXT,
     .labelText = TEXT_INFORMATION,
     .labelStyle = 0x42,
     .format = "26s",
     .valueStyle = 0x40,
     .labelColors = COLORS_NORMAL,
     .valueColors = COLORS_TITLE},
    {.kind = FIELD_TEXT_BOX, .x = 6, .y = 8, .labelStyle = 0x02, .format = "20s", .min = 26, .max = 6},
    {.kind = FIELD_BOX_TEXT, .valueAddress = MessageBuffer, .labelStyle = 0x40},
    {.kind = FIELD_BUTTON,
     .dataType = VALUE_COMMAND,
     .x = 18,
     .y = 15,
     .labelText = TEXT_OK,
     .labelStyle = 0x40,
     .min = 4,
     .max = 2,
     .command = PM_CLOSE},
    FIELD_TERMINATOR(4, 4, 30, 15, COLORS_NORMAL),
};

namespace {
// The size given is that of the record the rows are bound to. The other two tables work without a
// record, from fixed addresses, and give 0.
const FieldTableRegistration LoginFormRegistration("LoginFormTable", LoginFormTable, sizeof(LoginEntry));
const FieldTableRegistration AutonomyRegistration("AutonomyTable", AutonomyTable, 0);
const FieldTableRegistration WrongPasswordRegistration("WrongPasswordBoxTable", WrongPasswordBoxTable, 0);
}  // namespace

// On a wrong password level keeps the caller's value, while service is 0 in that case too. The
// first match decides, so if two stored codes were equal the earlier one would give the level.
bool LevelOfPassword(const char16_t* password, uint8_t& level, uint32_t& service) {
    service = 0;
    if (!password || password[0] == 0) {
        level = USER_LEVEL_USR;
        return true;
    }
    constexpr size_t biologistLimit = sizeof SetupData.Autom.BiologistPassword / sizeof(char16_t);
    constexpr size_t codeLimit = sizeof AccessCodes.TechnicianCodeA / sizeof(char16_t);
    if (SameText(password, SetupData.Autom.BiologistPassword, biologistLimit)) {
        level = USER_LEVEL_BIO;
        return true;
    }
    if (SameText(password, AccessCodes.TechnicianCodeA, codeLimit)) {
        level = USER_LEVEL_TEC;
        return true;
    }
    if (SameText(password, AccessCodes.TechnicianCodeB, codeLimit)) {
        level = USER_LEVEL_TEC;
        service = 1;
        return true;
    }
    return false;
}

// In mode 1 the step stays pending until the timer expires. In other modes it runs here, before
// the window is shown, and clears stepPending_, so that the timer started by PM_SHOW later finds
// nothing to do.
WinLogin::WinLogin(int mode)
    : PegWindow(PegRectangle(0, 0, 239, 319), FF_NONE),
      background_(&SplashImage),
      stepPending_(static_cast<uint32_t>(mode)),
      mode_(static_cast<uint32_t>(mode)) {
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
        // A repeated show adds no second box while one is up, and none once the step has run.
        if (mode_ == 1 && stepPending_ && !waitBox_) {
            // The box belongs to the login screen, so that the screen stays the top window and
            // the box goes with it.
            WinPrompt* box = CreatePrompt(InitWaitBoxTable);
            box->ClearStatusBits(PSF_ACCEPTS_FOCUS);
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
            // The calibration window is added to the presentation manager, not to this screen, and
            // so is a top-level window of its own.
            if (Presentation()) Presentation()->AddChild(new WinCalibTouch(), true);
            return 0;
        }
        return PegWindow::HandleMessage(message);
    // Runs the step without waiting for the timer. LoginStep clears the pending mark, so an expiry
    // that follows does not build the forms again.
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
    // Cleared before the forms are built, so that a timer expiry handled from here on does not
    // start the step a second time.
    stepPending_ = 0;
    // AutonomyTable reads this global by its address, so the count is taken before the line
    // showing it is built.
    AutonomyCount = CountRemainingAnalyses();
    // The login screen's forms hold PREVIOUS SCREEN and MENU while it is up.
    AddChild(new Editor(&rect_, AutonomyTable, nullptr, 1), false);
    loginForm_ = BuildLoginForm(this);
    AddChild(loginForm_, false);
    // When the constructor runs the step the window is not yet visible, and the focus is left
    // alone.
    if (Presentation() && IsVisible()) Presentation()->FocusThing(loginForm_);
    background_ = &LoginBackground;
    ShowReagentWarnings();
    Invalidate();
}

// Error and reagent share one index: an expired Reagents[1] brings error 61. The array's size
// serves as its count because its elements are single bytes.
void WinLogin::ShowReagentWarnings() {
    if (SetupData.Autom.ReagentChecking != 1) return;
    for (size_t i = 0; i < sizeof ReagentOutOfDateErrors; ++i) {
        if (IsDateBeforeToday(SetupData.Reagents[i].Expiry)) ShowErrorMessage(ReagentOutOfDateErrors[i], 0);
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

// The last operator's name is offered as login name and then erased from Instrument, in this
// order, since the copy needs it. It comes back through Login only; leaving the form with Enter
// keeps the operator empty.
WinEnterLogin* BuildLoginForm(WinLogin* login) {
    CopyText(LoginData.loginName, Instrument.Operator, sizeof LoginData.loginName / sizeof(char16_t));
    std::memset(Instrument.Operator, 0, sizeof Instrument.Operator);
    login->SetLanguageList(BuildLanguageList());
    // The selector holds a position in the list, not a language number; Login converts it back.
    LoginData.selector = ListIndexFromLanguage(SetupData.Ident.Language);
    for (FieldDescriptor* row = LoginFormTable; !row->IsTerminator(); ++row) {
        // The table only borrows the list, which the login screen owns; the form's destructor
        // takes the pointer out again.
        if (row->kind == FIELD_COMBO) row->list.languageIds = login->LanguageList();
    }
    auto* form = new WinEnterLogin(&LoginBuildRect, LoginFormTable, &LoginData);
    form->SetStatusBits(PSF_ALWAYS_ON_TOP);
    // The fields move with the form.
    form->SetRect(LoginFormRect);
    form->ComputeClientRect();
    return form;
}

WinEnterLogin::WinEnterLogin(const PegRectangle* rect, FieldDescriptor* table, void* record)
    : Editor(rect, table, record, 1) {
    // The thicker frame changes the room inside the form, so the client rectangle is computed
    // again.
    SetStyleBits(StyleBits() | FF_THICK);
    ComputeClientRect();
    SetFocusField(0);
    // The login form opens the empty level, and a technician's service rights end with it.
    UserLevel = USER_LEVEL_NUL;
    ServiceModeFlag = 0;
}

WinEnterLogin::~WinEnterLogin() {
    // Covers the ways out on which Login did not wipe the password, such as leaving with Enter.
    WipePassword(LoginData);
    // The language list belongs to the login screen, which goes with this form.
    for (FieldDescriptor* row = LoginFormTable; !row->IsTerminator(); ++row) {
        if (row->kind == FIELD_COMBO) row->list.languageIds = nullptr;
    }
}

int32_t WinEnterLogin::HandleMessage(const PegMessageRecord& message) {
    switch (message.type) {
    case PM_KEY:
        if (message.param == KEY_ENTER) {
            // Leaving without a login gives the buttons back, as a login does.
            PostToBar(MSG_FORM_CLOSED);
            CloseLoginScreen();
            return 0;
        }
        break;
    case SIG_VALID:
        Login();
        return 0;
    default:
        break;
    }
    return Editor::HandleMessage(message);
}

// StoreFields brings the typed text into the record before it is read. The service flag is cleared
// ahead of the check, so a refused password leaves no service rights, and the password is wiped
// before either outcome is acted on. A refusal keeps UserLevel as it was and leaves the form open.
void WinEnterLogin::Login() {
    auto* entry = static_cast<LoginEntry*>(Record());
    StoreFields();
    ServiceModeFlag = 0;
    uint8_t level = UserLevel;
    uint32_t service = 0;
    const bool accepted = LevelOfPassword(entry->password, level, service);
    WipePassword(*entry);
    if (!accepted) {
        SetMessageText(TextById(TEXT_WRONG_PASSWORD));
        ShowPrompt(WrongPasswordBoxTable);
        // The password field shows the cleared password again.
        RefreshFields();
        return;
    }
    UserLevel = level;
    ServiceModeFlag = service;
    // Posted ahead of the messages below, so that the bar learns of the closed form before it is
    // told of a new language or asked to put questions.
    PostToBar(MSG_FORM_CLOSED);
    CloseLoginScreen();
    // The screen has been told to go, so from here on no member of the form is used. The entry is
    // the global LoginData, in which the form's destructor wipes the password but leaves the name
    // and the selector.
    CopyText(Instrument.Operator, entry->loginName, sizeof Instrument.Operator / sizeof(char16_t));
    const uint8_t language = LanguageFromListIndex(entry->selector);
    if (language != SetupData.Ident.Language) {
        SetupData.Ident.Language = language;
        PostToBar(MSG_LANGUAGE_CHANGED, language);
    }
    if (SetupData.Connex.ComMode != COM_MODE_NONE) PostToBar(MSG_ASK_SEND_RESULTS);
    if (SetupData.RealTimeRunsSave == 1) PostToBar(MSG_ASK_MOVE_RESULTS);
}

// The form is destroyed along with its parent, so a caller must not touch the form's members
// afterwards.
void WinEnterLogin::CloseLoginScreen() {
    PegThing* screen = Parent();
    if (screen && Presentation()) Presentation()->DestroyThing(screen);
}

void WinEnterLogin::Draw() {
    PegScreen* screen = Screen();
    if (!screen) return;
    screen->BeginDraw(this);
    // The children are drawn once, over the pattern.
    DrawFrame(true);
    screen->TileBitmap(this, client_, &CheckerPattern);
    // CF_NONE draws the outline without a fill, which would otherwise cover the pattern just laid
    // down.
    screen->DrawRectangle(this, client_, PegColorRecord(BLACK, WHITE, CF_NONE), 1);
    DrawChildren();
    screen->EndDraw();
}

// Tests for a difference, not for a later date, so a clock set back to an earlier day counts as a
// new day too.
int IsNewDay() {
    return Instrument.ResetDay != ClockCopy.Day || Instrument.ResetMonth != ClockCopy.Month ||
                   Instrument.ResetYear != ClockCopy.Year
               ? 1
               : 0;
}

// A second call on the same day leaves the SID and the status bits alone and prepares the identity
// again. On a new day a status of 0x14 becomes 0x1E by the bits set and 0x0A by the bits cleared;
// bits outside the two masks stay.
void DailyReset() {
    if (IsNewDay() == 1) {
        Instrument.CurrentSid = SetupData.Autom.StartDaySid;
        Instrument.DayStatus = static_cast<uint8_t>((Instrument.DayStatus | DAY_BITS_SET) & ~DAY_BITS_CLEARED);
    }
    Instrument.ResetDay = ClockCopy.Day;
    Instrument.ResetMonth = ClockCopy.Month;
    Instrument.ResetYear = ClockCopy.Year;
    // The type of the next analysis stays; without one the standard type is taken.
    char16_t type[sizeof IdentityEntry.Type / sizeof(char16_t)];
    // The type is copied to a local array first, so that it does not depend on what preparing the
    // identity does to IdentityEntry.
    CopyText(type, IdentityEntry.Type[0] != 0 ? IdentityEntry.Type : SetupData.TypeNames[0].Name,
             sizeof type / sizeof(char16_t));
    PrepareNextIdentity(type);
}
