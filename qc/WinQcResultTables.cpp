// The tools pop-up of the quality-control results.

#include "forms/FieldRows.h"
#include "forms/FieldTableCheck.h"
#include "kit/PegMessageRecord.h"
#include "qc/WinQcResult.h"
#include "ids/ProgramIds.h"
#include "texts/TextIds.h"

// WinQcResult opens this pop-up with its own window id and handles the button messages in
// HandleMessage, so a new button needs a case there. The terminator must stay last, since the
// table is passed on without a length.
FieldDescriptor QcResultToolsTable[] = {
    Group(Cell(5, 4), 27, 15, TEXT_RESULT),
    Button(Cell(7, 6), TEXT_PRINT, MSG_PRINT, 23),
    Button(Cell(7, 9), TEXT_SEND, MSG_SEND, 23),
    Button(Cell(7, 12), TEXT_DEL_NOT_SELECTED, MSG_DEL_NOT_SELECTED, 23),
    Button(Cell(7, 15), TEXT_SAVE, MSG_QUALITY_CONTROL, 23),
    EndGroup(),
    Button(Cell(5, 20), TEXT_EXIT, PM_CLOSE, 10),
    FIELD_TERMINATOR(3, 3, 31.0f, 21.0f, COLORS_NORMAL),
};

namespace {
const FieldTableRegistration QcResultToolsRegistration("QcResultToolsTable", QcResultToolsTable, 0);
}  // namespace
