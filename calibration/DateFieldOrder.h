#pragma once
// Forms that show a date as three byte fields put them in the order of the DATE FORMAT setting.

#include <cstdint>

#include "forms/FieldDescriptor.h"

// Moves the three rows to column, column + step and column + 2 step in the order of the setting:
// 0 day month year, 1 month day year, 2 year month day, 3 year day month.
void OrderDateFields(FieldDescriptor& day, FieldDescriptor& month, FieldDescriptor& year, uint16_t column,
                     uint16_t step);
