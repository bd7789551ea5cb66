// The tools pop-up of the repeatability screen.

#include "calibration/CalibrationRows.h"
#include "forms/FieldTableCheck.h"
#include "ids/ProgramIds.h"
#include "kit/PegMessageRecord.h"
#include "qc/WinRepetability.h"
#include "texts/TextIds.h"

namespace {
constexpr int16_t TEXT_REPET = 152;
}  // namespace

FieldDescriptor RepetToolsTable[] = {
    QcGroupBegin(TEXT_REPET, 5, 4, 27, 12),
    calibration_rows::ToolsButton(TEXT_PRINT, MSG_PRINT, 7, 6, 23),
    calibration_rows::ToolsButton(TEXT_SEND, MSG_SEND, 7, 9, 23),
    calibration_rows::ToolsButton(TEXT_DELETE_ALL, MSG_DELETE_ALL, 7, 12, 23),
    QcGroupEnd(),
    calibration_rows::ToolsButton(TEXT_EXIT, PM_CLOSE, 5, 17, 10),
    FIELD_TERMINATOR(3, 3, 31.0f, 18.0f, COLORS_NORMAL),
};

namespace {
const FieldTableRegistration RepetToolsRegistration("RepetToolsTable", RepetToolsTable, 0);
}  // namespace
