// The tools pop-up of the repeatability screen.

#include "forms/FieldRows.h"
#include "forms/FieldTableCheck.h"
#include "ids/ProgramIds.h"
#include "kit/PegMessageRecord.h"
#include "qc/WinRepetability.h"
#include "texts/TextIds.h"

// Describes the pop-up that WinRepetability opens on MSG_TOOLS: the buttons in the group carry
// messages its HandleMessage takes, EXIT carries PM_CLOSE, and the terminator row ends the list.
FieldDescriptor RepetToolsTable[] = {
    Group(Cell(5, 4), 27, 12, TEXT_REPET),
    Button(Cell(7, 6), TEXT_PRINT, MSG_PRINT, 23),
    Button(Cell(7, 9), TEXT_SEND, MSG_SEND, 23),
    Button(Cell(7, 12), TEXT_DELETE_ALL, MSG_DELETE_ALL, 23),
    EndGroup(),
    Button(Cell(5, 17), TEXT_EXIT, PM_CLOSE, 10),
    FIELD_TERMINATOR(3, 3, 31.0f, 18.0f, COLORS_NORMAL),
};

namespace {
const FieldTableRegistration RepetToolsRegistration("RepetToolsTable", RepetToolsTable, 0);
}  // namespace
