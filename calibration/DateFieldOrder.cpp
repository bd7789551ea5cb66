/*
 * Sorts three row pointers by the date format setting, then spaces them evenly across the line.
 * Only x changes, so code that finds a row by its table position still works.
 */
#include "calibration/DateFieldOrder.h"

#include "data/Globals.h"

void OrderDateFields(FieldDescriptor& day, FieldDescriptor& month, FieldDescriptor& year, uint16_t column,
                     uint16_t step) {
    FieldDescriptor* order[3] = {&day, &month, &year};
    switch (SetupData.Autom.DateFormat) {
    case 1:
        order[0] = &month;
        order[1] = &day;
        break;
    case 2:
        order[0] = &year;
        order[1] = &month;
        order[2] = &day;
        break;
    case 3:
        order[0] = &year;
        order[1] = &day;
        order[2] = &month;
        break;
    // Format 0 and unknown values keep day, month, year.
    default:
        break;
    }
    // With column 14, step 4 and format 1, month lands at 14, day at 18 and year at 22.
    for (uint16_t i = 0; i < 3; ++i) order[i]->x = static_cast<uint16_t>(column + i * step);
}
