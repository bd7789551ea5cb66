#include "service/WinCemParam.h"

#include "forms/Editor.h"
#include "forms/FieldRows.h"
#include "ids/ProgramIds.h"
#include "kit/PegConstants.h"
#include "kit/PegEventQueue.h"
#include "service/ShownOnly.h"
#include "texts/TextIds.h"

SensorStatusRecord SensorStatus;

namespace {

const PegRectangle WorkArea(0, 30, 239, 319);
constexpr uint8_t SENSOR_FONT = 3;
constexpr uint16_t LABEL_X = 3;
constexpr uint16_t VALUE_X = 18;
// Room for the longest label, "HOME SERINGUE"; a label row without a length shows nothing.
constexpr uint8_t LABEL_LENGTH = 13;

// Lines are two cells apart: a value's frame is taller than one 8-pixel cell.
constexpr FieldRow SensorLabel(uint16_t y, int16_t text) {
    return Label(Cell(LABEL_X, y), text, LABEL_LENGTH).Font(SENSOR_FONT);
}
// A value without STYLE_FOCUSABLE: shown, never edited.
constexpr FieldRow SensorValue(uint16_t y, FieldDescriptor row, const char* format) {
    return Value(Cell(VALUE_X, y), row, format).Font(SENSOR_FONT).ValueStyle(0);
}

}  // namespace

// The grid's cells count from the screen's corner, so the first line stands below the bar's
// top band. Blank lines part the groups: pressure and temperature, the channels, the home sensors, the
// door switch and the start switch.
FieldDescriptor SensorTable[] = {
    SensorLabel(6, TEXT_SENSOR_PRESSURE),
    SensorValue(6, {FIELD_BIND(FIELD_EDIT, VALUE_FLOAT, SensorStatusRecord, pressure)}, "-5.0f"),
    SensorLabel(8, TEXT_TEMPERATURE),
    SensorValue(8, {FIELD_BIND(FIELD_EDIT, VALUE_FLOAT, SensorStatusRecord, temperature)}, "-5.0f"),
    SensorLabel(11, TEXT_HGB),
    SensorValue(11, {FIELD_BIND(FIELD_EDIT, VALUE_UINT16, SensorStatusRecord, hgb)}, "-5d"),
    SensorLabel(13, TEXT_WBC),
    SensorValue(13, {FIELD_BIND(FIELD_EDIT, VALUE_UINT16, SensorStatusRecord, wbc)}, "-5d"),
    SensorLabel(15, TEXT_PLT),
    SensorValue(15, {FIELD_BIND(FIELD_EDIT, VALUE_UINT16, SensorStatusRecord, plt)}, "-5d"),
    SensorLabel(18, TEXT_HOME_NEEDLE),
    SensorValue(18, {FIELD_BIND(FIELD_EDIT, VALUE_UINT8, SensorStatusRecord, homeNeedle)}, "1d"),
    SensorLabel(20, TEXT_HOME_ROCKER),
    SensorValue(20, {FIELD_BIND(FIELD_EDIT, VALUE_UINT8, SensorStatusRecord, homeRocker)}, "1d"),
    SensorLabel(22, TEXT_HOME_SERINGUE),
    SensorValue(22, {FIELD_BIND(FIELD_EDIT, VALUE_UINT8, SensorStatusRecord, homeSyringe)}, "1d"),
    SensorLabel(25, TEXT_DOOR_SWITCH),
    SensorValue(25, {FIELD_BIND(FIELD_EDIT, VALUE_UINT8, SensorStatusRecord, doorSwitch)}, "1d"),
    SensorLabel(28, TEXT_START_SWITCH),
    SensorValue(28, {FIELD_BIND(FIELD_EDIT, VALUE_UINT8, SensorStatusRecord, startSwitch)}, "1d"),
    FormEnd(0, 0, 0, 0),
};

WinCemParam::WinCemParam() : PegWindow(WorkArea, FF_THIN) {
    ClearStatusBits(PSF_SIZEABLE | PSF_MOVEABLE);
    SensorStatus = SensorStatusRecord{};
    form_ = new Editor(&Rect(), SensorTable, &SensorStatus, 1);
    KeepEntriesShownOnly(form_);
    AddChild(form_);
    SetId(WID_CEM);
}

WinCemParam::~WinCemParam() = default;

int32_t WinCemParam::HandleMessage(const PegMessageRecord& message) {
    switch (message.type) {
    case PM_SHOW:
        PegWindow::HandleMessage(message);
        if (PegEventQueue* queue = MessageQueue())
            queue->StartTimer(this, SENSOR_TIMER_ID, SENSOR_TIMER_TICKS, SENSOR_TIMER_TICKS);
        return 0;
    case PM_HIDE:
        if (PegEventQueue* queue = MessageQueue()) queue->StopTimer(this, SENSOR_TIMER_ID);
        PegWindow::HandleMessage(message);
        return 0;
    case PM_TIMER:
        // The readings are drawn by the next paint pass, as everything else is.
        form_->RefreshFields();
        Invalidate(ClientRect());
        return 0;
    case MSG_LEAVE:
        // The display is redrawn from the live record rather than stored into it: storing would
        // write the rounded display (12.7 shown as 13) back over the reading.
        form_->RefreshFields();
        form_->HandleMessage(message);
        return 0;
    default:
        break;
    }
    return PegWindow::HandleMessage(message);
}
