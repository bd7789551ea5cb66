#pragma once
// The codes of a field descriptor row: the widget it builds, the type of its variable and its
// flags. The values are the system's own and appear in every descriptor table.

#include <cstdint>

enum FieldKind : uint8_t {
    FIELD_NONE = 0x00,
    FIELD_TITLE = 0x02,
    FIELD_BUTTON = 0x0b,
    FIELD_BITMAP_BUTTON = 0x0c,
    FIELD_RADIO = 0x0e,
    FIELD_CHECK = 0x0f,
    FIELD_TEXT = 0x11,
    FIELD_EDIT = 0x16,
    FIELD_GROUP = 0x19,
    FIELD_MULTILINE_BUTTON = 0x1a,
    FIELD_CURVE = 0x50,
    FIELD_CURVE_ALT = 0x51,
    FIELD_RESERVED_52 = 0x52,
    FIELD_RESERVED_53 = 0x53,
    FIELD_BOX_TEXT = 0x54,
    FIELD_PASSWORD = 0x55,
    FIELD_LJ_GRAPH = 0x56,
    FIELD_CONDITION = 0x57,
    FIELD_BUTTON_X = 0x58,
    FIELD_LABEL = 0x59,
    FIELD_RESERVED_5A = 0x5a,
    FIELD_TEXT_BOX = 0x9a,
    FIELD_COMBO = 0xa4,
};

enum FieldDataType : uint8_t {
    VALUE_NONE = 0x00,
    VALUE_INT32 = 0x01,
    VALUE_FLOAT = 0x02,
    VALUE_UINT16 = 0x03,
    VALUE_UINT16_SHOW = 0x04,
    VALUE_UINT8 = 0x06,
    VALUE_STRING = 0x08,
    VALUE_DAY_MONTH = 0x09,
    VALUE_DATE = 0x0a,
    VALUE_TIME = 0x0b,
    VALUE_TIME_SECONDS = 0x0c,
    VALUE_YEAR = 0x0d,
    VALUE_MONTH = 0x0e,
    VALUE_DAY = 0x0f,
    VALUE_MONTH_DAY = 0x10,
    VALUE_RESULT = 0x11,
    VALUE_PARAM = 0x13,
    VALUE_RESULT_FLAGS = 0x14,
    VALUE_TEXT = 0x18,
    VALUE_LANGUAGE_LIST = 0x19,
    VALUE_ALARM_FLAGS = 0x1b,
    VALUE_UNIT_NAME = 0x1d,
    VALUE_WBC_MESSAGES = 0x1e,
    VALUE_RBC_MESSAGES = 0x1f,
    VALUE_PLT_MESSAGES = 0x20,
    VALUE_STATE_MESSAGES = 0x21,
    VALUE_CURVE = 0x22,
    VALUE_CURVE_ALT = 0x23,
    VALUE_CURVE_128 = 0x24,
    VALUE_KEYBOARD = 0x26,
    VALUE_KEYBOARD_ABC = 0x27,
    VALUE_OK = 0x28,
    VALUE_CANCEL = 0x29,
    VALUE_COMMAND = 0x2b,
    VALUE_GROUP_BEGIN = 0x2c,
    VALUE_GROUP_END = 0x2d,
    VALUE_IF_SET = 0x2f,
    VALUE_IF_EQUAL = 0x30,
    VALUE_END_IF = 0x31,
    VALUE_NO_BOX = 0x32,
    VALUE_ON_OFF = 0x33,
    VALUE_NUMBERED_ROWS = 0x34,
    VALUE_ON_OFF_2 = 0x35,
};

enum FieldFlag : uint8_t {
    FLAG_TEXT_LIST = 0x01,
    FLAG_NOT_EMPTY = 0x02,
    FLAG_COMBO_NOTIFY = 0x04,
    FLAG_NO_LABEL = 0x08,
    FLAG_RAW_UNIT = 0x10,
    FLAG_INVERT = 0x20,
    FLAG_INITIAL_FOCUS = 0x40,
    FLAG_PIXELS = 0x80,
};

// Bit of valueStyle: the field may take the focus. It is also passed on to the kit.
inline constexpr uint16_t STYLE_FOCUSABLE = 0x0100;

// Bits of the font byte besides the font index.
inline constexpr uint8_t FONT_CONDITIONAL = 0x04;
inline constexpr uint8_t FONT_SHOWN = 0x08;

// recordOffset values that are not offsets.
inline constexpr int32_t NO_RECORD_OFFSET = -1;
inline constexpr int32_t TERMINATOR_OFFSET = -2;

// labelText of a row without a text.
inline constexpr int16_t NO_TEXT = -1;

// The end mark of message-id lists.
inline constexpr int16_t LIST_END = 255;

// The window id of entry i of a combo's list is COMBO_ENTRY_ID + i.
inline constexpr uint16_t COMBO_ENTRY_ID = 900;

// The nesting limit of condition blocks; the windows keep a stack of this many entries.
inline constexpr uint16_t CONDITION_DEPTH = 5;

// The usual colour word: white field, black text, inverted when selected.
inline constexpr uint32_t COLORS_NORMAL = 0x01000001;
inline constexpr uint32_t COLORS_TITLE = 0x01000101;

// The measured parameter slots and the size of the entry range table.
inline constexpr uint16_t PARAMETER_LIMIT = 33;
