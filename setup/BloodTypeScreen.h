#pragma once
// The screens that edit one blood type (limits, thresholds, the WBC threshold test, alarms,
// correction factors) share these rules:
//  1. The window is a setup screen that keeps the type it was opened for (0 to 19; 0 is the
//     standard type); it closes when its form closes.
//  2. Its table begins with the TYPE line (TypeNameRow), which the window points at the name of
//     its type before the form is built.
//  3. The INIT button (InitStandardButton) reads "INIT. STANDARD"; in a window for type 0 it
//     reads "INIT. DEFAULT". Both changes are made on the window's copy of its table
//     (OwnTypeTable, or CopyTypeTable for a window with several tables): the module's tables are
//     never written, so every instance starts from the same rows.
//  4. INIT (MSG_INIT_STANDARD) asks "DO YOU CONFIRM ?"; on YES, under the wait box, the block is
//     rewritten in the live profile at once (factory values for type 0, a copy of type 0's block
//     for the others) and the form shows it again. No VALID is needed; ESC afterwards keeps it.
//  5. A form with a coherence check is a CheckedForm over the live block itself, with no working
//     copy in the window: the form edits its own copy, writes it over the live block when the
//     check passes, and the window has nothing to commit:
//         AttachForm(new EditThing(&WorkArea(), OwnTypeTable(ThingTable), &LiveProfile(), 1));
//     The forms without a check are plain Editors bound to the live block.
//  6. MSG_LEAVE from the navigation bar goes to the form, which asks before leaving (the setup
//     screen's rule).

#include <cstdint>

#include "data/BloodType.h"
#include "forms/FieldDescriptor.h"
#include "forms/FieldRows.h"
#include "forms/FieldTableCopy.h"
#include "ids/ProgramIds.h"
#include "setup/SetupScreen.h"
#include "texts/TextIds.h"

// The part of a type's profile an INIT rewrites.
enum class TypeBlock : uint8_t {
    None,        // the screen has no INIT
    Limits,      // H, h, l, L (type 0: also its six further values)
    Thresholds,  // the 17 threshold bytes
    Alarms,      // the distribution alarm percentages and counts
};

namespace blood_type_rows {

// The TYPE line at cell (x, y): the name of the window's type, read-only, in font 3.
constexpr FieldDescriptor TypeNameRow(uint16_t x, uint16_t y) {
    return FieldDescriptor{.kind = FIELD_TEXT,
                           .dataType = VALUE_TEXT,
                           .recordOffset = NO_RECORD_OFFSET,
                           .bindSize = sizeof(TypeName::Name) + sizeof(TypeName::Terminator),
                           .x = x,
                           .y = y,
                           .labelWidth = 6,
                           .labelText = TEXT_TYPE,
                           .labelStyle = uint32_t{3} << 24,
                           .format = "-10s",
                           .font = 3};
}

// The INIT button at cell (x, y), width cells wide, posting MSG_INIT_STANDARD to the window.
constexpr FieldDescriptor InitStandardButton(uint16_t x, uint16_t y, float width) {
    return Button(Cell(x, y), TEXT_INIT_STANDARD, MSG_INIT_STANDARD, width);
}

}  // namespace blood_type_rows

// The type a window may keep: one of the 20 profiles, type 0 for anything else.
uint8_t ValidBloodType(uint32_t type);

// Copies table into copy for a window of type: its TYPE rows show the type's name and, for type
// 0, its INIT rows read "INIT. DEFAULT". Returns the copy's rows.
FieldDescriptor* CopyTypeTable(FieldTableCopy& copy, const FieldDescriptor* table, uint8_t type);

// Rewrites block of type's live profile: the factory values for type 0, type 0's block for the
// others.
void InitTypeBlock(uint8_t type, TypeBlock block);

class BloodTypeScreen : public SetupScreen {
public:
    uint8_t Type() const { return type_; }
    // The live profile of the window's type.
    TypeProfile& LiveProfile() const;

    // MSG_INIT_STANDARD for a screen with an INIT block; the rest is the setup screen's.
    int32_t HandleMessage(const PegMessageRecord& message) override;
    // The frame, the common background over the client area, then the children.

protected:
    // Over the setup screen's rectangle, or over area (the WBC threshold test takes the whole
    // display).
    BloodTypeScreen(uint16_t id, uint32_t type, TypeBlock init = TypeBlock::None);
    BloodTypeScreen(uint16_t id, uint32_t type, const PegRectangle& area, TypeBlock init);

    // The window's copy of its table, prepared for its type.
    FieldDescriptor* OwnTypeTable(const FieldDescriptor* table) { return CopyTypeTable(TableCopy(), table, type_); }

    // The INIT question and, on YES, the rewrite of the block and the reload of the forms under
    // the wait box. True when the block was rewritten.
    bool InitStandard();
    // The forms read the rewritten block again and show it; called inside the wait box. By
    // default the form does: a CheckedEditor reloads its own copy from the live block first.
    virtual void ReloadAfterInit();

private:
    uint8_t type_ = 0;
    TypeBlock init_ = TypeBlock::None;
};
