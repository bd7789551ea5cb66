/*
 * Edits the curve thresholds of one blood type on a checked form. The table lays out the entries,
 * the rule check runs on the form's own copy, and a broken rule is reported as the address of the
 * offending byte. Init and refresh messages make the form take the live thresholds again, and the
 * GRAPHIC button opens the WBC test above this screen.
 */
#include "setup/WinTypeThresh.h"

#include <cstddef>

#include "forms/FieldRows.h"
#include "forms/FieldTableCheck.h"
#include "ids/ProgramIds.h"
#include "setup/SetupRows.h"
#include "setup/WinTypeWbcThresh.h"

using namespace blood_type_rows;
using namespace setup_rows;
using namespace threshold_rows;

// The WBC entries fill cell rows 10, 12 and 14, so GRAPHIC at row 14 stands on the last of them,
// right of CL5. It sends MSG_ALARMS, which WinTypeThresh::HandleMessage catches itself.
FieldDescriptor TypeThreshTable[] = {
    TypeNameRow(2, 6),
    Group(Cell(1, 8), 40, 9, TEXT_WBC),
    WBC_THRESHOLD_ENTRIES(10),
    Button(Cell(26, 14), TEXT_GRAPHIC, MSG_ALARMS, 13),
    EndGroup(),
    Group(Cell(1, 18), 39, 5, TEXT_RBC),
    ThresholdEntry(THRESHOLD_CR1, TEXT_CR1, 2, 20),
    ThresholdEntry(THRESHOLD_CR2, TEXT_CR2, 12, 20),
    EndGroup(),
    Group(Cell(1, 24), 39, 9, TEXT_PLT),
    ThresholdEntry(THRESHOLD_P, TEXT_P, 2, 26),
    ThresholdEntry(THRESHOLD_CP1, TEXT_CP1, 2, 28),
    ThresholdEntry(THRESHOLD_CP2, TEXT_CP2, 2, 30),
    ThresholdEntry(THRESHOLD_CP3, TEXT_CP3, 19, 26),
    ThresholdEntry(THRESHOLD_CP3_2, TEXT_CP3_2, 28, 26),
    EndGroup(),
    SetupValid(2, 35),
    InitStandardButton(13, 35, 15),
    SetupEsc(30, 35),
    SetupTableEnd(),
};

namespace {
const FieldTableRegistration ThreshRegistration("TypeThreshTable", TypeThreshTable, sizeof(TypeThresholds));
}  // namespace

// The address returned lies inside the argument. Where a rule joins two thresholds, the one on its
// left is reported: CL1 = 100 with CL1-2 = 28 gives 128 and returns CL1, while 27 gives 127 and
// passes. CL5 and CP1 take part in no rule.
const uint8_t* CheckTypeThresholds(const TypeThresholds& thresholds) {
    const uint8_t* t = thresholds.Channel;
    const auto sum = [t](unsigned a, unsigned b) { return int{t[a]} + int{t[b]}; };
    if (t[THRESHOLD_M1] > t[THRESHOLD_M2]) return &t[THRESHOLD_M1];
    if (sum(THRESHOLD_CL1, THRESHOLD_CL1_2) >= 128) return &t[THRESHOLD_CL1];
    if (sum(THRESHOLD_CL2, THRESHOLD_CL2_3) >= 128) return &t[THRESHOLD_CL2];
    if (t[THRESHOLD_CL2] < t[THRESHOLD_CL2_2]) return &t[THRESHOLD_CL2];
    if (t[THRESHOLD_CR1] > t[THRESHOLD_CR2]) return &t[THRESHOLD_CR1];
    if (t[THRESHOLD_CP2] > t[THRESHOLD_P]) return &t[THRESHOLD_CP2];
    if (sum(THRESHOLD_CP3, THRESHOLD_CP3_2) >= 128) return &t[THRESHOLD_CP3];
    return nullptr;
}

int16_t ThresholdLabel(std::size_t channel) {
    const int32_t offset = static_cast<int32_t>(offsetof(TypeThresholds, Channel) + channel);
    // The table itself serves as the list of names, so a label changed there changes here too. The
    // kind is tested as well as the offset, to pass over rows that are not entries.
    for (const FieldDescriptor* row = TypeThreshTable; !row->IsTerminator(); ++row) {
        if (row->kind == FIELD_EDIT && row->recordOffset == offset) return row->labelText;
    }
    return NO_TEXT;
}

EditThresh::EditThresh(const PegRectangle* rect, FieldDescriptor* table, TypeThresholds* live, int32_t notify)
    : CheckedForm<TypeThresholds>(rect, table, live, notify) {}

EditThresh::~EditThresh() = default;

int32_t EditThresh::HandleMessage(const PegMessageRecord& message) {
    // The own copy is read again before the fields are refreshed from it; whatever was typed and
    // not yet kept is lost.
    if (message.type == MSG_INIT_STANDARD || message.type == MSG_REFRESH) {
        ReloadOwnCopy();
        RefreshFields();
        return 0;
    }
    return CheckedForm<TypeThresholds>::HandleMessage(message);
}

FieldFault EditThresh::CheckOwnCopy() {
    // The check must run on Own() itself, not on a temporary copy, because the address it returns
    // identifies the field at fault.
    const uint8_t* wrong = CheckTypeThresholds(Own());
    return wrong ? FieldFault::At(wrong) : FieldFault::None();
}

WinTypeThresh::WinTypeThresh(uint32_t type) : BloodTypeScreen(WID_THRESHOLDS, type, TypeBlock::Thresholds) {
    AttachForm(new EditThresh(&WorkArea(), OwnTypeTable(TypeThreshTable), &LiveProfile().Thresholds, 1));
}

WinTypeThresh::~WinTypeThresh() = default;

int32_t WinTypeThresh::HandleMessage(const PegMessageRecord& message) {
    switch (message.type) {
    case MSG_REFRESH:
        // The form does the reloading; the base class does not see this message.
        if (Form()) Form()->HandleMessage(message);
        return 0;
    case MSG_ALARMS:
        // GRAPHIC: here the command means the WBC threshold test, and goes no further.
        OpenAbove(new WinTypeWbcThresh(Type()));
        return 0;
    default:
        return BloodTypeScreen::HandleMessage(message);
    }
}
