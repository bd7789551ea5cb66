#include "setup/WinTypeAdjCali.h"

#include "data/BloodType.h"
#include "forms/FieldRows.h"
#include "forms/FieldTableCheck.h"
#include "setup/SetupRows.h"
#include "texts/TextIds.h"

using namespace blood_type_rows;
using namespace setup_rows;

namespace {

// The factor of one parameter, one a line, under its label with its trailing blank ("WBC ").
constexpr FieldDescriptor Factor(unsigned index, int16_t label) {
    FieldDescriptor row =
        Labelled(Cell(6, static_cast<uint16_t>(10 + 3 * index)),
                 FieldDescriptor{FIELD_BIND(FIELD_EDIT, VALUE_FLOAT, TypeCorrection, Factor[0])}, label, "-5.3f")
            .Element(index)
            .LabelWidth(5)
            .ValueStyle(STYLE_FOCUSABLE);
    row.min = 0.5f;
    row.max = 2.0f;
    return row;
}

}  // namespace

FieldDescriptor TypeAdjCaliTable[] = {
    TypeNameRow(3, 6),   Factor(0, TEXT_WBC), Factor(1, TEXT_RBC), Factor(2, TEXT_HGB),
    Factor(3, TEXT_HCT), Factor(4, TEXT_PLT), Factor(5, TEXT_MPV), Factor(6, TEXT_RDW),
    SetupValid(4, 36),   SetupEsc(26, 36),    SetupTableEnd(),
};

namespace {
const FieldTableRegistration TypeAdjCaliRegistration("TypeAdjCaliTable", TypeAdjCaliTable, sizeof(TypeCorrection));
}  // namespace

WinTypeAdjCali::WinTypeAdjCali(uint32_t type) : BloodTypeScreen(WID_TYPE_CALIBRATION, type) {
    // No rule ties one factor to another: VALID stores the entries straight into the profile.
    BuildForm(OwnTypeTable(TypeAdjCaliTable), &LiveProfile().Correction);
}
