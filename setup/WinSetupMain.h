#pragma once
// The main setup (window id 230): the clock, the language, the printer and its paper, the
// START DAY SID and the CURRENT SID, with the roads to the advanced setup menu and to the
// printer-driver update. The form EditSetup edits its own copy of the working copy
// SetupMainEntry, checks it (CheckSetupEntry) and, for a date earlier than the clock, asks the
// back-dating question; the window writes the working copy to the live settings when it closes.
// The clock itself is never set: the time and date shown again at the next opening are the
// clock's.

#include <cstdint>
#include <memory>

#include "data/DateStamp.h"
#include "forms/FieldDescriptor.h"
#include "setup/CheckedEditor.h"
#include "setup/SetupScreen.h"

struct MainSetupEntry {
    DateStamp DateTime;  // the hour in 12-hour form (0 to 12) with AM/PM MODE on
    uint8_t Language;    // the position in the LANGUAGE list
    uint8_t Printer;     // PrinterType 0 to 3
    uint32_t StartDaySid;
    uint32_t CurrentSid;
    uint8_t PaperSize;  // PaperSize 0 to 3
};

// The working copy, filled whenever the screen opens, and the PM box beside its hour.
extern MainSetupEntry SetupMainEntry;
extern uint32_t SetupMainPmFlag;

extern FieldDescriptor MainSetupTable[];
extern FieldDescriptor MainSetupToolsTable[];

// The field numbers the screen and its checks name.
inline constexpr int32_t SETUP_MAIN_HOUR_FIELD = 2;
inline constexpr int32_t SETUP_MAIN_LANGUAGE_FIELD = 27;
inline constexpr int32_t SETUP_MAIN_PRINTER_FIELD = 29;
inline constexpr int32_t SETUP_MAIN_CURRENT_SID_FIELD = 31;
inline constexpr int32_t SETUP_MAIN_PM_FIELD = 33;

inline constexpr int SETUP_PRINTER_COUNT = 4;
inline constexpr int SETUP_PRINTER_TEXT_LENGTH = 20;

// A date-time packed so that comparing two numbers orders them as year, month, day, hour,
// minute, second.
uint64_t PackDateTime(const DateStamp& stamp);

// The FROM and TO the back-dating check sets (positions from 1, 65000 when nothing is removed)
// and the new date-time it reads.
struct BackDatingRange {
    uint16_t From = 0;
    uint16_t To = 0;
    DateStamp DateTime{};
    uint32_t Kept = 0;  // the demonstration entries left after a confirmed removal
};

class EditSetup : public CheckedForm<MainSetupEntry> {
public:
    EditSetup(const PegRectangle* rect, FieldDescriptor* table, MainSetupEntry* entry, int32_t notify);

    // The entry again from the working copy, shown at once (after ReloadSetupMain).
    void Rebind();
    uint64_t ClockReading() const { return clock_; }

    // The field the entry breaks, or none; the back-dating question runs here.
    FieldFault CheckSetupEntry();
    // PROMPT_YES to go on (nothing stored after the new date, or the removal confirmed), else
    // the answer of the question.
    int32_t ConfirmBackDating(BackDatingRange& range);

protected:
    FieldFault CheckOwnCopy() override { return CheckSetupEntry(); }

private:
    uint64_t clock_ = 0;
};

class WinSetupMain : public SetupScreen {
public:
    WinSetupMain();
    ~WinSetupMain() override;
    int32_t HandleMessage(const PegMessageRecord& message) override;

    // The clock part of the entry from ClockCopy, the hour's range and the PM box after AM/PM MODE.
    void LoadSetupEntry();
    // After OTHER SETTINGS changed the date format or the AM/PM mode: the clock shown again.
    void ReloadSetupMain();

    const char16_t* PrinterText(int index) const { return printerTexts_[index]; }

protected:
    bool CommitAtClose(CommitMoment moment) override;

private:
    void PrintSetup();
    void AskUserSettings(int16_t question);
    void OpenAdvanced();
    void PrinterDriverLoaded(const PegMessageRecord& message);

    FieldDescriptor* table_ = nullptr;
    std::unique_ptr<uint16_t[]> languages_;
    char16_t printerNames_[SETUP_PRINTER_COUNT][SETUP_PRINTER_TEXT_LENGTH + 1] = {};
    const char16_t* printerTexts_[SETUP_PRINTER_COUNT + 1] = {};
};

// The open main setup among the navigation bar's children, then ReloadSetupMain; nothing when
// it is not open.
void ReloadOpenSetupMain(PegThing* navigationBar);
