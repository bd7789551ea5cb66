#pragma once
// The curve thresholds of one blood type: the WBC, RBC and PLT thresholds (17 bytes, two of them
// on no screen), checked by seven rules before they are kept. GRAPHIC tries the WBC thresholds on
// the last measurement (WinTypeWbcThresh); when that screen closes this one shows the live
// thresholds again.

#include <cstddef>
#include <cstdint>

#include "data/BloodType.h"
#include "forms/FieldDescriptor.h"
#include "forms/FieldRows.h"
#include "setup/BloodTypeScreen.h"
#include "setup/CheckedEditor.h"
#include "texts/TextIds.h"

extern FieldDescriptor TypeThreshTable[];

namespace threshold_rows {

// A threshold of a TypeThresholds record after its name at cell (x, y): three digits with leading
// zeros in font 3, from 1 to 127.
constexpr FieldDescriptor ThresholdEntry(unsigned channel, int16_t name, uint16_t x, uint16_t y) {
    FieldDescriptor row = MemberRow(FIELD_EDIT, VALUE_UINT8, offsetof(TypeThresholds, Channel) + channel, 1);
    row.x = x;
    row.y = y;
    row.labelText = name;
    row.labelStyle = uint32_t{3} << 24;
    row.format = "03d";
    row.length = 3;
    row.font = 3;
    row.valueStyle = STYLE_FOCUSABLE;
    row.min = 1;
    row.max = 127;
    return row;
}

}  // namespace threshold_rows

// The eight WBC thresholds in three lines from cell row y: M1, CL1, CL1-2; M2, CL2, CL2-2, CL2-3;
// CL5 below CL1. The thresholds screen and the WBC threshold test lay them out alike.
#define WBC_THRESHOLD_ENTRIES(y)                                                  \
    threshold_rows::ThresholdEntry(THRESHOLD_M1, TEXT_M1, 2, (y)),                \
        threshold_rows::ThresholdEntry(THRESHOLD_CL1, TEXT_CL1, 10, (y)),         \
        threshold_rows::ThresholdEntry(THRESHOLD_CL1_2, TEXT_CL1_2, 19, (y)),     \
        threshold_rows::ThresholdEntry(THRESHOLD_M2, TEXT_M2, 2, (y) + 2),        \
        threshold_rows::ThresholdEntry(THRESHOLD_CL2, TEXT_CL2, 10, (y) + 2),     \
        threshold_rows::ThresholdEntry(THRESHOLD_CL2_2, TEXT_CL2_2, 19, (y) + 2), \
        threshold_rows::ThresholdEntry(THRESHOLD_CL2_3, TEXT_CL2_3, 30, (y) + 2), \
        threshold_rows::ThresholdEntry(THRESHOLD_CL5, TEXT_CL5, 10, (y) + 4)

// The first threshold that breaks a rule, in the rules' order (M1 <= M2, CL1 + CL1-2 < 128,
// CL2 + CL2-3 < 128, CL2 >= CL2-2, CR1 <= CR2, CP2 <= P, CP3 + CP3-2 < 128, sums in integers),
// or null when all hold.
const uint8_t* CheckTypeThresholds(const TypeThresholds& thresholds);

// The label the thresholds screen gives a threshold byte ("M1", "CR1", ...), NO_TEXT for the
// bytes it does not show.
int16_t ThresholdLabel(std::size_t channel);

class EditThresh : public CheckedForm<TypeThresholds> {
public:
    EditThresh(const PegRectangle* rect, FieldDescriptor* table, TypeThresholds* live, int32_t notify);
    ~EditThresh() override;

    // MSG_INIT_STANDARD and MSG_REFRESH: the own copy and the fields show the live thresholds.
    int32_t HandleMessage(const PegMessageRecord& message) override;

protected:
    FieldFault CheckOwnCopy() override;
};

class WinTypeThresh : public BloodTypeScreen {
public:
    explicit WinTypeThresh(uint32_t type);
    ~WinTypeThresh() override;

    // MSG_REFRESH to the form; GRAPHIC (MSG_ALARMS) opens the WBC threshold test above.
    int32_t HandleMessage(const PegMessageRecord& message) override;
};
