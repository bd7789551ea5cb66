/*
 * Shows an error from its catalogue code in a modal box. Three tables share the same rows and
 * differ only in their title, and the layout argument picks one of them. The text travels through
 * the global MessageBuffer, to which the box's text row points. InstallShellMessageHooks registers
 * the function with the data layer, so it has to run before an error raised through that hook can
 * appear here.
 */
#include "shell/ErrorMessage.h"

#include "data/ErrorCatalogue.h"
#include "data/ErrorMessageHook.h"
#include "kit/PegPresentationManager.h"
#include "shell/ProgramIds.h"
#include "shell/Prompts.h"
#include "texts/Languages.h"

namespace {

constexpr int16_t TEXT_OK = 130;
constexpr int16_t TEXT_ERROR = 854;
constexpr int16_t TEXT_WARNING = 855;
constexpr int16_t TEXT_FATAL_ERROR = 857;

// Index 4 falls to the default branch and ends the table. A further row needs its own case and one
// more entry in the macro below, ahead of the terminator.
constexpr FieldDescriptor ErrorRows(int16_t title, int index) {
    switch (index) {
    case 0:
        return FieldDescriptor{.kind = FIELD_TITLE, .dataType = VALUE_TEXT, .recordOffset = NO_RECORD_OFFSET,
                               .labelText = title, .labelStyle = 0x42, .format = "26s", .valueStyle = 0x40,
                               .labelColors = COLORS_NORMAL, .valueColors = COLORS_TITLE};
    case 1:
        return FieldDescriptor{.kind = FIELD_TEXT_BOX, .recordOffset = NO_RECORD_OFFSET, .x = 6, .y = 8,
                               .labelStyle = 0x02, .format = "20s", .min = 26, .max = 6};
    case 2:
        return FieldDescriptor{.kind = FIELD_BOX_TEXT, .valueAddress = MessageBuffer,
                               .recordOffset = NO_RECORD_OFFSET, .labelStyle = 0x40};
    case 3:
        return FieldDescriptor{.kind = FIELD_BUTTON, .dataType = VALUE_COMMAND, .recordOffset = NO_RECORD_OFFSET,
                               .x = 18, .y = 15, .labelText = TEXT_OK, .labelStyle = 0x40, .min = 4, .max = 2,
                               .command = PM_CLOSE};
    default:
        return FIELD_TERMINATOR(4, 4, 30, 15, COLORS_NORMAL);
    }
}

#define KORVEX_ERROR_BOX(title) \
    { ErrorRows(title, 0), ErrorRows(title, 1), ErrorRows(title, 2), ErrorRows(title, 3), ErrorRows(title, 4) }

}  // namespace

FieldDescriptor ErrorWarningTable[] = KORVEX_ERROR_BOX(TEXT_WARNING);
FieldDescriptor ErrorBoxTable[] = KORVEX_ERROR_BOX(TEXT_ERROR);
FieldDescriptor FatalErrorTable[] = KORVEX_ERROR_BOX(TEXT_FATAL_ERROR);

#undef KORVEX_ERROR_BOX

void ShowErrorMessage(uint8_t code, uint8_t layout) {
    // The catalogue has 168 rows; a larger code (an imported log, say) has no row to show.
    const ErrorCatalogueEntry* entry = FindErrorEntry(code);
    // A code without a row, or one whose Shown is 0, is dropped silently; so is an unknown layout
    // further down.
    if (!entry || entry->Shown == 0) return;
    FieldDescriptor* table = nullptr;
    switch (layout) {
    case ERROR_LAYOUT_WARNING: table = ErrorWarningTable; break;
    case ERROR_LAYOUT_ERROR: table = ErrorBoxTable; break;
    case ERROR_LAYOUT_FATAL: table = FatalErrorTable; break;
    default: return;
    }
    PegPresentationManager* manager = PegThing::Presentation();
    if (!manager) return;
    // Replaces whatever an earlier message left in the shared buffer, and does so before the box
    // that displays it is created.
    SetMessageText(TextById(static_cast<int16_t>(entry->MessageId)));
    WinPrompt* box = CreatePrompt(table);
    box->SetStatusBits(PSF_ALWAYS_ON_TOP);
    manager->CenterChild(box);
    manager->AddChild(box);
    box->RunModal();
}

void InstallShellMessageHooks() { SetErrorMessageHook(&ShowErrorMessage); }
