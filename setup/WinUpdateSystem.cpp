/*
 * Lists the built-in files, shows the chosen one in a form and plays out its loading. The
 * constructor clears the global UpdateFileList, fills it for the mode given by the opener and lays
 * both the list and the form over that array; row messages then bind the form to another entry.
 * Load asks, waits, and ends in an error or a success depending on UpdateLoadFailsNext, which
 * outlives the window. After a success the printer mode posts the new text to the main setup, and
 * the screen has itself destroyed.
 */
#include "setup/WinUpdateSystem.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "data/ErrorCatalogue.h"
#include "data/Memory.h"
#include "data/RunReset.h"
#include "forms/BaseSpreadEditor.h"
#include "forms/FieldRows.h"
#include "forms/FieldTableCheck.h"
#include "forms/WideFormat.h"
#include "forms/dialogs/ErrorMessage.h"
#include "forms/dialogs/Prompts.h"
#include "kit/PegEventQueue.h"
#include "kit/PegPresentationManager.h"
#include "kit/PegScreen.h"
#include "resources/Images.h"
#include "setup/SetupRows.h"
#include "texts/Languages.h"
#include "texts/TextIds.h"

UpdateFileEntry UpdateFileList[UPDATE_FILE_COUNT] = {};
uint32_t UpdateLoadFailsNext = 1;

namespace {

// The list and the turn of failing and succeeding are globals that no window resets together, so a
// reset restores both here. The first load after it fails again.
void ResetUpdateFiles() {
    std::fill(std::begin(UpdateFileList), std::end(UpdateFileList), UpdateFileEntry{});
    UpdateLoadFailsNext = 1;
}
const RunResetRegistration UpdateFilesReset(&ResetUpdateFiles);

// The band of the chosen file above the list.
const PegRectangle FormBand(0, 30, 239, 79);
const PegRectangle ListRect(40, 80, 200, 300);

// The cells show in the 8-pixel pages of the multilingual font, which fit the table's lines.
constexpr uint8_t TABLE_FONT = 3;

// The question's wait: the 500 ms of a real load, in 50 ms ticks.
constexpr uint32_t LOAD_PAUSE_TICKS = 10;

struct BuiltInFile {
    const char* name;
    const char* port;
};
constexpr BuiltInFile PrinterDrivers[] = {
    {"HP6122", "USB"}, {"HP6128", "USB"}, {"LX300+II", "USB"},
    {"HP6122", "LPT"}, {"HP6128", "LPT"}, {"LX300+II", "LPT"},
};
constexpr const char* VersionReleases[] = {"V070-002", "V100-001", "V100-002"};
// The version list shows its three releases and 16 blank rows.
constexpr int32_t VERSION_ROWS = 19;

// Clears the whole target, then copies at most min(limit, N - 1) characters, so the text stays
// terminated and nothing of a longer one remains. For Name, with 16 places and a limit of 8, that
// is 8 characters; for Port, with 5 places and a limit of 3, it is 3. A null source leaves an
// empty string.
template <size_t N>
void CopyName(char (&to)[N], const char* from, size_t limit) {
    std::memset(to, 0, N);
    if (from) std::strncpy(to, from, std::min(limit, N - 1));
}

// At most the entry's 8 characters, as UTF-16.
void WideName(const char* name, char16_t (&out)[UPDATE_NAME_LENGTH + 1]) {
    int i = 0;
    // The cast stops a signed char from being extended: byte 0xE9 becomes 0x00E9 and not 0xFFE9.
    // The index ends at 8 at most, which is the last place of the array and takes the terminator.
    for (; i < UPDATE_NAME_LENGTH && name[i]; ++i) out[i] = static_cast<unsigned char>(name[i]);
    out[i] = 0;
}

}  // namespace

// The heading's text and the port rows follow the mode: each window rewrites its own copy.
FieldDescriptor UpdateFormTable[] = {
    Label(Cell(3, 6), TEXT_PRINTER, 16),
    Value(Cell(3, 8), FieldDescriptor{FIELD_BIND(FIELD_EDIT, VALUE_STRING, UpdateFileEntry, Name)}, "-8s")
        .ValueStyle(STYLE_FOCUSABLE),
    Value(Cell(14, 8), FieldDescriptor{FIELD_BIND(FIELD_EDIT, VALUE_STRING, UpdateFileEntry, Port)}, "-3s")
        .ValueStyle(STYLE_FOCUSABLE),
    Label(Cell(14, 6), TEXT_PORT, 4),
    Button(Pixel(180, 42), TEXT_LOAD, MSG_LOAD, 229, 60),
    FIELD_TERMINATOR(0, 0, 0, 0, COLORS_NORMAL),
};

FieldDescriptor PrinterDriverColumns[] = {
    Column({FIELD_BIND(FIELD_TEXT, VALUE_STRING, UpdateFileEntry, Name)}, TEXT_PRINTER, "12s")
        .Font(TABLE_FONT)
        .FitToMember(),
    Column({FIELD_BIND(FIELD_TEXT, VALUE_STRING, UpdateFileEntry, Port)}, TEXT_PORT, "4s")
        .Font(TABLE_FONT)
        .FitToMember(),
    NumberedRowsEnd(),
};

FieldDescriptor VersionReleaseColumns[] = {
    Column({FIELD_BIND(FIELD_TEXT, VALUE_STRING, UpdateFileEntry, Name)}, TEXT_VERSION_RELEASE, "15s")
        .Font(TABLE_FONT)
        .FitToMember(),
    NumberedRowsEnd(),
};

namespace {
const FieldTableRegistration UpdateFormRegistration("UpdateFormTable", UpdateFormTable, sizeof(UpdateFileEntry));
const FieldTableRegistration PrinterDriverRegistration("PrinterDriverColumns", PrinterDriverColumns,
                                                       sizeof(UpdateFileEntry));
const FieldTableRegistration VersionReleaseRegistration("VersionReleaseColumns", VersionReleaseColumns,
                                                        sizeof(UpdateFileEntry));
}  // namespace

WinUpdateSystem::WinUpdateSystem(uint16_t openerId)
    : SetupScreen(openerId == WID_MAIN_SETUP ? WID_PRINTER_UPDATE : WID_SYSTEM_UPDATE), opener_(openerId) {
    // Both modes share this array and the fill functions clear only the names. Without this line
    // the ports of an earlier printer list would remain behind the version releases.
    std::fill(std::begin(UpdateFileList), std::end(UpdateFileList), UpdateFileEntry{});
    const bool printer = PrinterDriverMode();
    if (printer) {
        FillPrinterDriverList();
    } else {
        FillVersionReleaseList();
    }
    FieldDescriptor* rows = OwnTable(UpdateFormTable);
    // These constants are positions in UpdateFormTable, so they must follow any row added or moved
    // there. Version releases have no port, which is why both port rows become FIELD_NONE in that
    // mode.
    rows[UPDATE_HEADING_FIELD].labelText = printer ? TEXT_PRINTER : TEXT_VERSION_RELEASE;
    rows[UPDATE_PORT_FIELD].kind = printer ? FIELD_EDIT : FIELD_NONE;
    rows[UPDATE_PORT_HEADING_FIELD].kind = printer ? FIELD_LABEL : FIELD_NONE;

    // Built after the list is filled, because it takes count_ as its number of rows: 6 for printer
    // drivers, 19 for version releases.
    list_ = new BaseSpreadEditor(ListRect, printer ? PrinterDriverColumns : VersionReleaseColumns,
                                 sizeof(UpdateFileEntry), count_, UpdateFileList, 1, 1, 1, 0);
    AddChild(list_, false);
    AttachForm(new Editor(&FormBand, rows, &UpdateFileList[0], 1));
    SetStatusBits(PSF_ALWAYS_ON_TOP);
}

void WinUpdateSystem::FillPrinterDriverList() {
    for (UpdateFileEntry& entry : UpdateFileList) std::memset(entry.Name, 0, sizeof entry.Name);
    int32_t n = 0;
    for (const BuiltInFile& file : PrinterDrivers) {
        CopyName(UpdateFileList[n].Name, file.name, UPDATE_NAME_LENGTH);
        CopyName(UpdateFileList[n].Port, file.port, UPDATE_PORT_LENGTH);
        ++n;
    }
    UpdateFileList[0].First = 1;
    // The count is the number of drivers copied, and row 0 agrees with the entry the constructor
    // binds the form to.
    count_ = n;
    row_ = 0;
}

void WinUpdateSystem::FillVersionReleaseList() {
    for (UpdateFileEntry& entry : UpdateFileList) std::memset(entry.Name, 0, sizeof entry.Name);
    int32_t n = 0;
    for (const char* name : VersionReleases) CopyName(UpdateFileList[n++].Name, name, UPDATE_NAME_LENGTH);
    UpdateFileList[0].First = 1;
    // The blank rows count as entries too, so rows 3 to 18 can be selected although their names
    // are empty.
    count_ = VERSION_ROWS;
    row_ = 0;
}

int32_t WinUpdateSystem::HandleMessage(const PegMessageRecord& message) {
    switch (message.type) {
    case PM_SHOW:
        // row_ outlasts hiding, so the screen comes back with the row last chosen.
        if (list_ && count_ > 0) list_->SelectRow(row_, 0);
        return SetupScreen::HandleMessage(message);
    case MSG_ROW_SELECTED:
        // The parameter becomes an index into UpdateFileList. A value outside 0 to count_ - 1 is
        // ignored and the earlier choice stays.
        if (message.param >= 0 && message.param < count_) {
            rowSelected_ = 1;
            row_ = static_cast<int32_t>(message.param);
            if (Editor* form = Form()) form->BindRecord(&UpdateFileList[row_], 1);
        }
        return 0;
    case MSG_ROW_UNSELECTED:
        // Only the flag falls. row_ and the form keep the last file, so the band still shows it
        // while Load asks for a selection.
        rowSelected_ = 0;
        return 0;
    case MSG_LOAD:
        Load();
        return 0;
    default:
        return SetupScreen::HandleMessage(message);
    }
}

void WinUpdateSystem::Draw() {
    PegScreen* screen = Screen();
    if (!screen) return;
    screen->BeginDraw(this);
    // The background goes first, since tiling it after DrawChildren would cover the list and the
    // form.
    screen->TileBitmap(this, client_, &BackgroundPattern);
    DrawChildren();
    screen->EndDraw();
}

// Each box here handles messages while it is open, and one of them may destroy this screen. That
// is why IsDestroyed() is asked after the question, the wait and the final message, before any
// member is used again.
void WinUpdateSystem::Load() {
    if (rowSelected_ == 0 || count_ == 0) {
        SetMessageText(TextById(TEXT_SELECT_A_FILE));
        ShowPrompt(WarningOkTable);
        return;
    }
    // Taken by value, so the file named in the question is also the one sent, even if the global
    // list changes while a box is open.
    const UpdateFileEntry entry = UpdateFileList[row_];
    char16_t name[UPDATE_NAME_LENGTH + 1];
    WideName(entry.Name, name);
    WideFormatInto(MessageBuffer, MESSAGE_BUFFER_SIZE + 1, TextById(TEXT_CONFIRM_FILE), {TextById(TEXT_LOAD), name});
    if (ShowPrompt(LoadQuestionTable) != MSG_LOAD || IsDestroyed()) return;

    RunWaitBox(LOAD_PAUSE_TICKS);
    if (IsDestroyed()) return;
    const bool printer = PrinterDriverMode();
    if (UpdateLoadFailsNext == 1) {
        // The turn changes only after a confirmed question and a finished wait, so a refusal does
        // not use it up. From the start value of 1 the loads fail, succeed, fail and so on.
        UpdateLoadFailsNext = 0;
        ShowErrorMessage(printer ? ERR_BAD_PRINTER_DRIVER : ERR_BAD_VERSION_RELEASE, ERROR_LAYOUT_WARNING);
        return;
    }
    UpdateLoadFailsNext = 1;
    if (printer) {
        SendPrinterDriver(entry);
        WideFormatInto(MessageBuffer, MESSAGE_BUFFER_SIZE + 1, TextById(TEXT_DRIVER_UPLOADED), {name});
    } else {
        SetMessageText(TextById(TEXT_RELEASE_UPLOADED));
    }
    ShowPrompt(InformationOkTable);
    if (IsDestroyed()) return;
    // The bar takes back the buttons this screen's form had borrowed; the screen uncovered
    // borrows them again when it has a form.
    ReturnNavigation();
    // Stands last so that no member is used once the parent has been told to destroy this screen.
    if (PegThing* parent = Parent()) parent->DestroyThing(this);
}

void WinUpdateSystem::SendPrinterDriver(const UpdateFileEntry& entry) {
    char text[UPDATE_PRINTER_TEXT_LENGTH + 1] = {};
    // The precisions cap the text at 3 + 8 + 2 + 3 = 16 characters, within the 17 allowed. HP6122
    // on USB gives "3- HP6122, USB", which is 14.
    std::snprintf(text, sizeof text, "3- %-.8s, %-.3s", entry.Name, entry.Port);
    // The text needs a block of its own because the message is queued and read after this
    // function, and its local array, are gone.
    auto* block = static_cast<char16_t*>(AllocateBlock((UPDATE_PRINTER_TEXT_LENGTH + 1) * sizeof(char16_t)));
    int i = 0;
    for (; i < UPDATE_PRINTER_TEXT_LENGTH && text[i]; ++i) block[i] = static_cast<unsigned char>(text[i]);
    block[i] = 0;
    PegPresentationManager* manager = Presentation();
    PegThing* setup = manager ? manager->FindChild(WID_MAIN_SETUP, true) : nullptr;
    PegEventQueue* queue = MessageQueue();
    // The receiver frees the text; one that cannot reach it is freed here.
    if (!setup || setup->IsDestroyed() || !queue) {
        FreeAndClear(block);
        return;
    }
    PegMessageRecord loaded(MSG_PRINTER_DRIVER_LOADED, setup);
    loaded.SetDataPointer(0, block);
    // From here on the block belongs to the receiver and must not be touched or freed by this
    // function.
    queue->Post(loaded);
}
