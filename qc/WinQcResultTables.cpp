// The tools pop-up of the quality-control results.

#include "calibration/CalibrationRows.h"
#include "forms/FieldTableCheck.h"
#include "kit/PegMessageRecord.h"
#include "qc/WinQcResult.h"
#include "ids/ProgramIds.h"
#include "texts/TextIds.h"

namespace {
constexpr int16_t TEXT_DEL_NOT_SELECTED = 78;
}  // namespace

FieldDescriptor QcResultToolsTable[] = {
    QcGroupBegin(TEXT_RESULT, 5, 4, 27, 15),
    calibration_rows::ToolsButton(TEXT_PRINT, MSG_PRINT, 7, 6, 23),
    calibration_rows::ToolsButton(TEXT_SEND, MSG_SEND, 7, 9, 23),
    calibration_rows::ToolsButton(TEXT_DEL_NOT_SELECTED, MSG_DEL_NOT_SELECTED, 7, 12, 23),
    calibration_rows::ToolsButton(TEXT_SAVE, MSG_QUALITY_CONTROL, 7, 15, 23),
    QcGroupEnd(),
    calibration_rows::ToolsButton(TEXT_EXIT, PM_CLOSE, 5, 20, 10),
    FIELD_TERMINATOR(3, 3, 31.0f, 21.0f, COLORS_NORMAL),
};

namespace {
const FieldTableRegistration QcResultToolsRegistration("QcResultToolsTable", QcResultToolsTable, 0);
}  // namespace
