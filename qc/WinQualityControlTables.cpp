// The descriptor tables of the quality-control screen: the slot form and the tools pop-up, and
// the shared state of the quality-control screens.

#include <cstring>

#include "data/RunReset.h"
#include "data/WorkingQcFile.h"
#include "forms/FieldRows.h"
#include "forms/FieldTableCheck.h"
#include "ids/ProgramIds.h"
#include "kit/PegMessageRecord.h"
#include "qc/QcScreenParts.h"
#include "qc/WinGraphLj.h"
#include "qc/WinQc.h"
#include "qc/WinQualityControl.h"
#include "texts/TextIds.h"

// Keeps the slot choice and level letters of the quality-control screens, the two descriptor
// tables that show them, and the reset that clears them. The form and the tools pop-up bind the
// same arrays, so a slot chosen in one is already marked in the other. The tables live for the
// whole program while the lot names sit in a slot block handed in from outside, so
// PointSlotCaptions has to run whenever that block changes.
uint32_t QcSlotSelection[QC_LOT_SLOT_COUNT] = {};
char QcSlotLevelLetters[QC_LOT_SLOT_COUNT][2] = {" ", " ", " ", " ", " ", " "};

namespace {

constexpr uint8_t LOT_NAME_CELLS = 9;

// A slot's choice with its lot name as the text; the caption is pointed at the slot at build.
constexpr FieldDescriptor SlotChoice(uint8_t kind, unsigned slot, uint16_t x, uint16_t y) {
    // The row starts out bound to slot 0; its kind and address are then set for the slot asked
    // for.
    FieldDescriptor row{FIELD_AT(FIELD_RADIO, VALUE_NONE, QcSlotSelection[0]),
                        .x = x,
                        .y = y,
                        .format = "-10s",
                        .length = LOT_NAME_CELLS,
                        .flags = FLAG_TEXT_LIST,
                        .list = {.captionSize = LOT_NAME_CELLS}};
    row.kind = kind;
    // The check boxes take the pointer only as tab stops.
    if (kind == FIELD_CHECK) row.valueStyle = STYLE_FOCUSABLE;
    // Each slot has its own word, so several check boxes can be on together. Slot 4 binds
    // QcSlotSelection[4] in both tables.
    row.valueAddress = &QcSlotSelection[slot];
    return row;
}

constexpr FieldDescriptor LevelLetter(unsigned slot, uint16_t x, uint16_t y) {
    // Unlike the choices, the letters are placed in pixels. On the form the choices go down two
    // rows at a time (9, 11, 13) and the letters 16 pixels (65, 81, 97), so a choice that is moved
    // needs its letter moved too.
    FieldDescriptor row{FIELD_AT(FIELD_TEXT, VALUE_STRING, QcSlotLevelLetters[0]),
                        .x = x,
                        .y = y,
                        .format = "1.1s",
                        .length = 1,
                        .flags = FLAG_PIXELS | FLAG_NO_LABEL};
    row.valueAddress = QcSlotLevelLetters[slot];
    return row;
}

constexpr FieldDescriptor SlotButton(int16_t text, uint16_t command, uint16_t y) {
    return FieldDescriptor{.kind = FIELD_BUTTON,
                           .dataType = VALUE_COMMAND,
                           .x = 6,
                           .y = y,
                           .labelText = text,
                           .min = 30,
                           .max = 3,
                           .command = command};
}

}  // namespace

// The group row must stay first and the six choices must follow it in slot order, because
// PointSlotCaptions reaches slot i as row 1 + i. The table is not const, since the captions are
// written at run time.
constinit FieldDescriptor QcSlotFormTable[] = {
    Group(Cell(4, 6), 34, 11, TEXT_LOTS),
    SlotChoice(FIELD_RADIO, 0, 6, 9),
    SlotChoice(FIELD_RADIO, 1, 6, 11),
    SlotChoice(FIELD_RADIO, 2, 6, 13),
    SlotChoice(FIELD_RADIO, 3, 22, 9),
    SlotChoice(FIELD_RADIO, 4, 22, 11),
    SlotChoice(FIELD_RADIO, 5, 22, 13),
    LevelLetter(0, 106, 65),
    LevelLetter(1, 106, 81),
    LevelLetter(2, 106, 97),
    LevelLetter(3, 202, 65),
    LevelLetter(4, 202, 81),
    LevelLetter(5, 202, 97),
    EndGroup(),
    SlotButton(TEXT_CHANGE, MSG_CHANGE, 22),
    SlotButton(TEXT_RESULT, MSG_VIEW, 26),
    SlotButton(TEXT_RESTORE, MSG_LOAD, 30),
    FIELD_TERMINATOR(0, 0, 0, 0, COLORS_NORMAL),
};

// Same row order as the form for the first seven rows, for the same reason.
constinit FieldDescriptor QcSlotToolsTable[] = {
    Group(Cell(5, 4), 31, 10, TEXT_LOTS),
    SlotChoice(FIELD_CHECK, 0, 6, 6),
    SlotChoice(FIELD_CHECK, 1, 6, 8),
    SlotChoice(FIELD_CHECK, 2, 6, 10),
    SlotChoice(FIELD_CHECK, 3, 21, 6),
    SlotChoice(FIELD_CHECK, 4, 21, 8),
    SlotChoice(FIELD_CHECK, 5, 21, 10),
    LevelLetter(0, 102, 41),
    LevelLetter(1, 102, 57),
    LevelLetter(2, 102, 73),
    LevelLetter(3, 195, 41),
    LevelLetter(4, 195, 57),
    LevelLetter(5, 195, 73),
    EndGroup(),
    Button(Cell(10, 16), TEXT_PRINT_TARGETS, MSG_PRINT_TARGETS, 22),
    Button(Cell(10, 19), TEXT_PRINT_RESULTS, MSG_PRINT, 22),
    Button(Cell(10, 22), TEXT_PRINT_GRAPHICS, MSG_PRINT_GRAPHICS, 22),
    Button(Cell(10, 25), TEXT_SEND, MSG_SEND, 22),
    Button(Cell(10, 28), TEXT_SAVE, MSG_QUALITY_CONTROL, 22),
    Button(Cell(5, 32), TEXT_EXIT, PM_CLOSE, 10),
    FIELD_TERMINATOR(3, 3, 35.0f, 32.0f, COLORS_NORMAL),
};

void PointSlotCaptions(QcTarget* slots) {
    // The tables outlive the screen, so they are pointed at each new slot block.
    for (FieldDescriptor* table : {QcSlotFormTable, QcSlotToolsTable})
        for (unsigned slot = 0; slot < QC_LOT_SLOT_COUNT; ++slot)
            table[1 + slot].list.caption = slots != nullptr ? slots[slot].Lot : nullptr;
}

void ResetQualityControlState() {
    std::memset(QcSlotSelection, 0, sizeof QcSlotSelection);
    for (auto& letter : QcSlotLevelLetters) {
        letter[0] = ' ';
        letter[1] = 0;
    }
    // Drops the caption pointers, so that no row still points into an earlier slot block.
    PointSlotCaptions(nullptr);
    std::memset(LjCursorValues, 0, sizeof LjCursorValues);
    LjCursorIndex = 0;
    std::memset(QcLevelChoice, 0, sizeof QcLevelChoice);
    // Only the pointer is cleared; nothing is freed here.
    WorkingQcFile = nullptr;
}

namespace {
const FieldTableRegistration QcSlotFormRegistration("QcSlotFormTable", QcSlotFormTable, 0);
const FieldTableRegistration QcSlotToolsRegistration("QcSlotToolsTable", QcSlotToolsTable, 0);
// Constructing this object hands the reset over, so no other code here has to call it.
const RunResetRegistration QualityControlStateReset(ResetQualityControlState);
}  // namespace
