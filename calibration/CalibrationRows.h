#pragma once
// The texts and row makers that the descriptor tables of the calibration screens share.

#include <cstdint>

#include "forms/FieldDescriptor.h"
#include "texts/TextIds.h"

namespace calibration_rows {

// WBC, RBC, HGB, HCT, PLT, then MPV and RDW of the coefficients: labels and table headings.
inline constexpr int16_t ParameterLabels[7] = {892, 494, 353, 335, 444, 403, 496};

// The forms and tables show in the 8-pixel pages of the multilingual font.
inline constexpr uint8_t FORM_FONT = 3;
inline constexpr uint32_t FORM_LABEL_STYLE = uint32_t{FORM_FONT} << 24;

// A row, its label too, in the form font.
inline FieldDescriptor InFont(FieldDescriptor row) {
    row.font = FORM_FONT;
    if (row.labelStyle == 0) row.labelStyle = FORM_LABEL_STYLE;
    return row;
}

inline FieldDescriptor Label(int16_t text, uint16_t x, uint16_t y, uint8_t length) {
    return InFont(FieldDescriptor{.kind = FIELD_LABEL, .x = x, .y = y, .labelText = text, .length = length});
}

// A button of a tools pop-up posting its command; position and width in cells.
inline FieldDescriptor ToolsButton(int16_t text, uint16_t command, uint16_t x, uint16_t y, float width) {
    return FieldDescriptor{.kind = FIELD_BUTTON,
                           .dataType = VALUE_COMMAND,
                           .x = x,
                           .y = y,
                           .labelText = text,
                           .min = width,
                           .max = 2,
                           .command = command};
}

}  // namespace calibration_rows
