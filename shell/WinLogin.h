#pragma once
// The start and login screen (id 204), a top-level window in front of the navigation bar. At
// power-up it shows the start-up image with the initialisation box for 36 ticks, then the login
// step: the login background, the number of analyses the reagents still allow, the login form
// and the reagents' out-of-date warnings. Opened from OPERATOR LOG OUT it runs the login step at
// once.

#include <cstdint>
#include <memory>

#include "forms/Editor.h"
#include "kit/PegWindow.h"

class WinEnterLogin;

// The record of the login form.
struct LoginEntry {
    char16_t loginName[11];
    char16_t password[5];
    uint8_t selector;
};
extern LoginEntry LoginData;

// The remaining analyses shown on the login screen.
extern int32_t AutonomyCount;

extern FieldDescriptor LoginFormTable[];
extern FieldDescriptor AutonomyTable[];
extern FieldDescriptor WrongPasswordBoxTable[];

class WinLogin : public PegWindow {
public:
    // Mode 1 is the power-up login; any other mode is a login after a log-out.
    explicit WinLogin(int mode);
    ~WinLogin() override;

    int32_t HandleMessage(const PegMessageRecord& message) override;
    void Draw() override;

    int Mode() const { return static_cast<int>(mode_); }
    bool StepPending() const { return stepPending_ != 0; }
    WinEnterLogin* LoginForm() const { return loginForm_; }
    const uint16_t* LanguageList() const { return languageList_.get(); }
    void SetLanguageList(std::unique_ptr<uint16_t[]> list) { languageList_ = std::move(list); }

private:
    void LoginStep();
    void ShowReagentWarnings();

    const PegBitmapRecord* background_;
    uint32_t stepPending_;
    WinEnterLogin* loginForm_ = nullptr;
    uint32_t mode_;
    PegThing* waitBox_ = nullptr;
    std::unique_ptr<uint16_t[]> languageList_;
};

// The login form: login name, masked password, language, keyboard button and OK.
class WinEnterLogin : public Editor {
public:
    // The access level becomes the empty level and the service flag is cleared, so that no
    // earlier technician's service rights outlive the log-out.
    WinEnterLogin(const PegRectangle* rect, FieldDescriptor* table, void* record);
    ~WinEnterLogin() override;

    int32_t HandleMessage(const PegMessageRecord& message) override;
    void Draw() override;

private:
    void Login();
    // The login screen (this form's parent) goes, with the form and the autonomy line.
    void CloseLoginScreen();
};

// The login form over the screen's language list, placed at (30,20)-(210,90).
WinEnterLogin* BuildLoginForm(WinLogin* login);

// The access level a password gives, compared whole in the order empty, biologist, technician A,
// technician B; service is set for technician B only. False for a wrong password.
bool LevelOfPassword(const char16_t* password, uint8_t& level, uint32_t& service);

// 1 when the last daily reset was made on another day than the clock copy's.
int IsNewDay();
// On a new day the SID starts again and the day's status bits are reset; on any day the date of
// the reset is noted and the identity of the next analysis prepared.
void DailyReset();
