#include "forms/dialogs/ErrorMessage.h"

#include "data/ErrorCatalogue.h"
#include "data/ErrorMessageHook.h"
#include "kit/PegPresentationManager.h"
#include "forms/dialogs/BoxRows.h"
#include "ids/ProgramIds.h"
#include "forms/dialogs/Prompts.h"
#include "texts/Languages.h"
#include "texts/TextIds.h"

namespace {

// The error and fatal layouts differ only in their title.
#define KORVEX_ERROR_BOX(title)                                                                          \
    {                                                                                                    \
        BoxTitle(title), BoxTextArea(Cell(6, 8), 26, 6), BoxBufferText(),                                \
            BoxButton(Cell(18, 15), TEXT_OK, PM_CLOSE, 4), FIELD_TERMINATOR(4, 4, 30, 15, COLORS_NORMAL) \
    }

}  // namespace

// The warning layout shows the longest catalogue messages, the refused updates' ("PRINTER DRIVER
// UPDATE FAILED. THE CHOSEN DRIVER IS NOT COMPATIBLE WITH THE KORVEX 18 SYSTEM."), which wrap to
// four lines of the box font: its text area is two rows taller, and its OK button and its bottom
// move down with it.
FieldDescriptor ErrorWarningTable[] = {BoxTitle(TEXT_WARNING), BoxTextArea(Cell(6, 8), 26, 8), BoxBufferText(),
                                       BoxButton(Cell(18, 17), TEXT_OK, PM_CLOSE, 4),
                                       FIELD_TERMINATOR(4, 4, 30, 17, COLORS_NORMAL)};
FieldDescriptor ErrorBoxTable[] = KORVEX_ERROR_BOX(TEXT_ERROR);
FieldDescriptor FatalErrorTable[] = KORVEX_ERROR_BOX(TEXT_FATAL_ERROR);

#undef KORVEX_ERROR_BOX

void ShowErrorMessage(uint8_t code, uint8_t layout) {
    // The catalogue has 168 rows; a larger code (an imported log, say) has no row to show.
    const ErrorCatalogueEntry* entry = FindErrorEntry(code);
    if (!entry || entry->Shown == 0) return;
    FieldDescriptor* table = nullptr;
    switch (layout) {
    case ERROR_LAYOUT_WARNING:
        table = ErrorWarningTable;
        break;
    case ERROR_LAYOUT_ERROR:
        table = ErrorBoxTable;
        break;
    case ERROR_LAYOUT_FATAL:
        table = FatalErrorTable;
        break;
    default:
        return;
    }
    PegPresentationManager* manager = PegThing::Presentation();
    if (!manager) return;
    SetMessageText(TextById(static_cast<int16_t>(entry->MessageId)));
    WinPrompt* box = CreatePrompt(table);
    box->SetStatusBits(PSF_ALWAYS_ON_TOP);
    manager->CenterChild(box);
    manager->AddChild(box);
    box->RunModal();
}

void InstallShellMessageHooks() { SetErrorMessageHook(&ShowErrorMessage); }
