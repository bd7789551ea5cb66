#pragma once
// The update of the instrument's software (window id 267, from the advanced setup menu's
// VERSION RELEASE) or of its printer driver (268, from the main setup's PRINTER 3 UPDATE): a list
// of the files built in, a band above it showing the chosen one, and LOAD. Loading is simulated:
// after the question and a short wait the load fails and succeeds in turn, for the whole run and
// both modes together. A printer driver loaded renames the main setup's fourth printer; nothing
// is ever loaded, written or restarted.

#include <cstdint>

#include "forms/FieldDescriptor.h"
#include "ids/ProgramIds.h"
#include "setup/SetupScreen.h"

inline constexpr int UPDATE_FILE_COUNT = 100;
inline constexpr int UPDATE_NAME_LENGTH = 8;
inline constexpr int UPDATE_PORT_LENGTH = 3;
// The printer text sent to the main setup: "3- name, port", at most this many characters.
inline constexpr int UPDATE_PRINTER_TEXT_LENGTH = 17;

// A name holds at most 8 characters and a port 3; the members have the room of the list's widest
// columns ("15s" and "4s"), which show them.
struct UpdateFileEntry {
    uint8_t First;  // 1 in the first entry once the list is filled
    char Name[16];
    char Port[5];
};

extern UpdateFileEntry UpdateFileList[UPDATE_FILE_COUNT];
// 1: the next confirmed load fails. 1 at start, shared by both modes.
extern uint32_t UpdateLoadFailsNext;

extern FieldDescriptor UpdateFormTable[];
extern FieldDescriptor PrinterDriverColumns[];
extern FieldDescriptor VersionReleaseColumns[];

// The rows of the form the mode rewrites.
inline constexpr int32_t UPDATE_HEADING_FIELD = 0;
inline constexpr int32_t UPDATE_PORT_FIELD = 2;
inline constexpr int32_t UPDATE_PORT_HEADING_FIELD = 3;

class BaseSpreadEditor;

class WinUpdateSystem : public SetupScreen {
public:
    // openerId WID_MAIN_SETUP: printer drivers; any other: version releases.
    explicit WinUpdateSystem(uint16_t openerId);
    int32_t HandleMessage(const PegMessageRecord& message) override;
    void Draw() override;

    void FillPrinterDriverList();
    void FillVersionReleaseList();

    bool PrinterDriverMode() const { return opener_ == WID_MAIN_SETUP; }
    int32_t EntryCount() const { return count_; }
    int32_t SelectedEntry() const { return row_; }
    bool RowSelected() const { return rowSelected_ != 0; }
    BaseSpreadEditor* List() const { return list_; }

private:
    void Load();
    // MSG_PRINTER_DRIVER_LOADED to the main setup with the new printer text, which it frees.
    void SendPrinterDriver(const UpdateFileEntry& entry);

    BaseSpreadEditor* list_ = nullptr;
    uint32_t rowSelected_ = 0;
    int32_t count_ = 0;
    int32_t row_ = 0;
    uint16_t opener_ = 0;
};
