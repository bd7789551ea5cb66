#pragma once
// The labels and the font that the descriptor tables of the calibration screens share; their rows
// are written with the builders of forms/FieldRows.h.

#include <cstdint>

#include "forms/FieldRows.h"
#include "texts/TextIds.h"

namespace calibration_rows {

// WBC, RBC, HGB, HCT, PLT, then MPV and RDW of the coefficients: labels and table headings.
inline constexpr int16_t ParameterLabels[7] = {TEXT_WBC, TEXT_RBC, TEXT_HGB, TEXT_HCT, TEXT_PLT, TEXT_MPV, TEXT_RDW};

// The forms and tables show in the 8-pixel pages of the multilingual font.
inline constexpr uint8_t FORM_FONT = 3;

// A row, its label too, in the form font.
constexpr FieldDescriptor InFont(const FieldDescriptor& row) { return FieldRow(row).Font(FORM_FONT); }

}  // namespace calibration_rows
