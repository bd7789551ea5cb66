#pragma once
// The frame at the top of the printout pages (all but the analysis pages): the report's title,
// "PRINTED ON :" with the date and time of the clock copy, "BY" with the operator, "SERIAL
// NUMBER:" with the instrument's serial number, and "SOFT VERSION" with the version and release.
// The page footer is in reports/PageFooter.h.

#include <cstdint>
#include <list>
#include <vector>

#include "forms/FieldRows.h"

// The printouts write their labels in the multilingual font and their values in its 8-pixel pages.
inline constexpr uint8_t PAGE_LABEL_FONT = 0;
inline constexpr uint8_t PAGE_VALUE_FONT = 3;

// A full date ("26/12/2026", VALUE_DATE) takes ten characters. A date field needs its length: the
// data type gives it none, and a field of no length prints nothing.
inline constexpr uint8_t DATE_LENGTH = 10;

// Landscape pages hold the frame 732 pixels wide, portrait pages 462.
enum class PageShape : uint8_t { LANDSCAPE, PORTRAIT };

// Appends the frame, the title row given and the rows of the frame, their values in valueFont (the
// setup printout keeps the multilingual font for them). The frame is left open: the caller adds
// any rows of its own inside it, then EndGroup().
void WritePageHeader(std::vector<FieldDescriptor>& rows, PageShape shape, FieldRow title,
                     uint8_t valueFont = PAGE_VALUE_FONT);

// Keeps a generated table for the whole run (the forms keep pointers to it) and returns it.
FieldDescriptor* KeepTable(std::vector<FieldDescriptor> rows);
