/*
 * Builds the screen that edits the alarm levels of one blood type. Two row builders turn a flag
 * number into an entry bound to a place inside TypeAlarmBlock, and a macro runs each builder over
 * the same ten flags to fill the table. The constructor pairs the type's own copy of that table
 * with the live Alarms block, so the offsets in the rows must be offsets into that block.
 */
#include "setup/WinTypeAlarm.h"

#include <cstddef>

#include "data/BloodType.h"
#include "forms/FieldRows.h"
#include "forms/FieldTableCheck.h"
#include "setup/SetupRows.h"
#include "texts/TextIds.h"

using namespace blood_type_rows;
using namespace setup_rows;

namespace {

constexpr uint16_t FIRST_LINE_Y = 11;
constexpr uint16_t LINE_PITCH = 2;
constexpr uint16_t PERCENT_X = 8;
constexpr uint16_t COUNT_X = 20;

// A flag's percentage level after its name.
constexpr FieldDescriptor PercentEntry(unsigned flag, int16_t name) {
    // The offset steps by one float per flag and the line by LINE_PITCH: flag 3 lies 12 bytes into
    // Percent and stands at cell row 11 + 2 * 3 = 17.
    FieldDescriptor row =
        MemberRow(FIELD_EDIT, VALUE_FLOAT, offsetof(TypeAlarmBlock, Percent) + flag * sizeof(float), sizeof(float));
    row.x = PERCENT_X;
    row.y = static_cast<uint16_t>(FIRST_LINE_Y + LINE_PITCH * flag);
    row.labelText = name;
    row.format = "5.1f";
    row.length = 5;
    row.valueStyle = STYLE_FOCUSABLE;
    row.min = 0;
    row.max = 100;
    return row;
}

// The same flag's count level beside it; the name is not shown but names the entry in messages.
constexpr FieldDescriptor CountEntry(unsigned flag, int16_t name) {
    FieldDescriptor row =
        MemberRow(FIELD_EDIT, VALUE_UINT16, offsetof(TypeAlarmBlock, Count) + flag * sizeof(std::uint16_t),
                  sizeof(std::uint16_t));
    row.x = COUNT_X;
    row.y = static_cast<uint16_t>(FIRST_LINE_Y + LINE_PITCH * flag);
    row.labelText = name;
    row.format = "05d";
    row.length = 5;
    row.flags = FLAG_NO_LABEL;
    row.valueStyle = STYLE_FOCUSABLE;
    row.min = 0;
    row.max = 10000;
    return row;
}

}  // namespace

// Taking the builder as a parameter keeps both columns in the same flag order; each number is the
// index into Percent and Count alike.
#define ALARM_COLUMN(Entry)                                                                             \
    Entry(0, TEXT_FL1), Entry(1, TEXT_FL2), Entry(2, TEXT_FL3), Entry(3, TEXT_FL4), Entry(4, TEXT_FL5), \
        Entry(5, TEXT_FR1), Entry(6, TEXT_FR2), Entry(7, TEXT_FP1), Entry(8, TEXT_FP2), Entry(9, TEXT_FP3)

FieldDescriptor TypeAlarmTable[] = {
    TypeNameRow(2, 6),
    Label(Cell(14, 9), TEXT_PERCENT, 1),
    ALARM_COLUMN(PercentEntry),
    Label(Cell(23, 9), TEXT_COUNT, 1),
    ALARM_COLUMN(CountEntry),
    SetupValid(2, 34),
    InitStandardButton(13, 34, 15),
    SetupEsc(30, 34),
    SetupTableEnd(),
};

#undef ALARM_COLUMN

namespace {
const FieldTableRegistration AlarmRegistration("TypeAlarmTable", TypeAlarmTable, sizeof(TypeAlarmBlock));
}  // namespace

WinTypeAlarm::WinTypeAlarm(uint32_t type) : BloodTypeScreen(WID_ALARMS, type, TypeBlock::Alarms) {
    BuildForm(OwnTypeTable(TypeAlarmTable), &LiveProfile().Alarms);
}

WinTypeAlarm::~WinTypeAlarm() = default;
