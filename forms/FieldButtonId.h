#pragma once
// The kit id of a form button by its role.

#include <cstdint>

// BUTTON_KEYBOARD, BUTTON_KEYBOARD_ABC, BUTTON_VALID and BUTTON_ESC by data type, the field
// number for VALUE_COMMAND, 0 for any other type.
uint16_t FieldButtonId(uint8_t dataType, uint16_t fieldNumber);
