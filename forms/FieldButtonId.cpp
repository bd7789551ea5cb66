/*
 * Maps a row's data type to its button's kit id; command buttons keep their field number, so their
 * signals lead back to the row.
 */
#include "forms/FieldButtonId.h"

#include "forms/FieldCodes.h"
#include "ids/ProgramIds.h"

uint16_t FieldButtonId(uint8_t dataType, uint16_t fieldNumber) {
    switch (dataType) {
    case VALUE_KEYBOARD:
        return BUTTON_KEYBOARD;
    case VALUE_KEYBOARD_ABC:
        return BUTTON_KEYBOARD_ABC;
    case VALUE_OK:
        return BUTTON_VALID;
    case VALUE_CANCEL:
        return BUTTON_ESC;
    case VALUE_COMMAND:
        return fieldNumber;
    default:
        return 0;
    }
}
