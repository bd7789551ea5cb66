// The two pages of the blood-type limits. Page 2 begins with every row of page 1 in the same
// order, so a widget id names the same entry on both pages; there those rows sit below the screen
// and take no focus, and page 2's VALID stores them with its own.

#include <cstddef>

#include "data/Globals.h"
#include "forms/FieldRows.h"
#include "forms/FieldTableCheck.h"
#include "setup/BloodTypeScreen.h"
#include "setup/SetupRows.h"
#include "setup/WinTypeLimit.h"
#include "texts/TextIds.h"

using namespace blood_type_rows;
using namespace setup_rows;

namespace {

// The four limits, one column each from the left.
enum LimitColumn : uint16_t { COLUMN_L, COLUMN_l, COLUMN_h, COLUMN_H };
constexpr uint16_t COLUMN_X[4] = {2, 14, 21, 28};
constexpr uint16_t HEADER_X[4] = {9, 16, 23, 30};
constexpr uint16_t HEADER_Y = 9;
constexpr uint16_t FIRST_ROW_Y = 11;
constexpr uint16_t ROW_PITCH = 2;
// Where page 2 keeps the page-1 rows: below the window, never drawn.
constexpr uint16_t OUT_OF_SIGHT_Y = 60;

constexpr int16_t HEADER_TEXT[4] = {331, 330, 328, 329};  // "L", "l", "h", "H"

constexpr std::size_t ColumnOffset(uint16_t column) {
    switch (column) {
    case COLUMN_L:
        return offsetof(TypeProfile, L);
    case COLUMN_l:
        return offsetof(TypeProfile, l);
    case COLUMN_h:
        return offsetof(TypeProfile, h);
    default:
        return offsetof(TypeProfile, H);
    }
}

// One limit of one parameter: a five-character entry in the UNITS unit, named by the parameter
// in every column but shown with its name in column 1 only. Out of sight it takes no focus.
constexpr FieldDescriptor LimitEntry(unsigned parameter, int16_t name, uint16_t column, unsigned line,
                                     bool outOfSight = false) {
    FieldDescriptor row =
        MemberRow(FIELD_EDIT, VALUE_PARAM, ColumnOffset(column) + parameter * sizeof(float), sizeof(float));
    row.x = COLUMN_X[column];
    row.y = static_cast<uint16_t>((outOfSight ? OUT_OF_SIGHT_Y : FIRST_ROW_Y) + ROW_PITCH * line);
    row.labelText = name;
    row.length = 5;
    row.command = static_cast<uint16_t>(parameter);
    if (column == COLUMN_L && !outOfSight) row.labelWidth = 4;
    else row.flags = FLAG_NO_LABEL;
    if (!outOfSight) row.valueStyle = STYLE_FOCUSABLE;
    return row;
}

constexpr FieldDescriptor Header(uint16_t column, bool outOfSight = false) {
    return Label(Cell(HEADER_X[column], outOfSight ? OUT_OF_SIGHT_Y - ROW_PITCH : HEADER_Y), HEADER_TEXT[column], 1);
}

}  // namespace

// A column of page 1: the ten parameters, then PCT and PDW with RUO on.
#define LIMIT_PAGE1_COLUMN(column, outOfSight)                                                                      \
    LimitEntry(0, TEXT_WBC, column, 0, outOfSight), LimitEntry(1, TEXT_RBC, column, 1, outOfSight),                 \
        LimitEntry(2, TEXT_HGB, column, 2, outOfSight), LimitEntry(3, TEXT_HCT, column, 3, outOfSight),             \
        LimitEntry(11, TEXT_MCV_NAME, column, 4, outOfSight), LimitEntry(12, TEXT_MCH_NAME, column, 5, outOfSight), \
        LimitEntry(13, TEXT_MCHC_NAME, column, 6, outOfSight), LimitEntry(14, TEXT_RDW, column, 7, outOfSight),     \
        LimitEntry(4, TEXT_PLT, column, 8, outOfSight), LimitEntry(15, TEXT_MPV, column, 9, outOfSight),            \
        IfSet(SetupData.Ident.Ruo), LimitEntry(16, TEXT_PCT_NAME, column, 10, outOfSight),                          \
        LimitEntry(17, TEXT_PDW_NAME, column, 11, outOfSight), EndIf()

#define LIMIT_PAGE1_ROWS(outOfSight)                                                                       \
    TypeNameRow(2, 6), LIMIT_PAGE1_COLUMN(COLUMN_L, outOfSight), LIMIT_PAGE1_COLUMN(COLUMN_l, outOfSight), \
        LIMIT_PAGE1_COLUMN(COLUMN_h, outOfSight), LIMIT_PAGE1_COLUMN(COLUMN_H, outOfSight),                \
        Header(COLUMN_L, outOfSight), Header(COLUMN_l, outOfSight), Header(COLUMN_h, outOfSight),          \
        Header(COLUMN_H, outOfSight)

#define LIMIT_PAGE2_COLUMN(column)                                                                \
    LimitEntry(5, TEXT_LYM_NAME, column, 0), LimitEntry(6, TEXT_MON_NAME, column, 1),             \
        LimitEntry(7, TEXT_GRA_NAME, column, 2), LimitEntry(8, TEXT_LYM_PERCENT_NAME, column, 3), \
        LimitEntry(9, TEXT_MON_PERCENT_NAME, column, 4), LimitEntry(10, TEXT_GRA_PERCENT_NAME, column, 5)

FieldDescriptor TypeLimitPage1Table[] = {
    LIMIT_PAGE1_ROWS(false),
    SetupTableEnd(),
};

FieldDescriptor TypeLimitPage2Table[] = {
    LIMIT_PAGE1_ROWS(true),
    Header(COLUMN_L),
    Header(COLUMN_l),
    Header(COLUMN_h),
    Header(COLUMN_H),
    LIMIT_PAGE2_COLUMN(COLUMN_L),
    LIMIT_PAGE2_COLUMN(COLUMN_l),
    LIMIT_PAGE2_COLUMN(COLUMN_h),
    LIMIT_PAGE2_COLUMN(COLUMN_H),
    SetupValid(3, 26),
    SetupEsc(27, 26),
    InitStandardButton(11, 30, 18),
    SetupTableEnd(),
};

#undef LIMIT_PAGE2_COLUMN
#undef LIMIT_PAGE1_ROWS
#undef LIMIT_PAGE1_COLUMN

namespace {
const FieldTableRegistration Page1Registration("TypeLimitPage1Table", TypeLimitPage1Table, sizeof(TypeProfile));
const FieldTableRegistration Page2Registration("TypeLimitPage2Table", TypeLimitPage2Table, sizeof(TypeProfile));
}  // namespace
