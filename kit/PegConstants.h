#pragma once
// Status bits, style bits, kit type codes and colour roles.

#include <cstdint>

// Status bits of a thing (PegThing::Status).
enum : uint16_t {
    PSF_VISIBLE = 0x0001,     // shown: part of the tree under the presentation manager
    PSF_CURRENT = 0x0002,     // on the chain of things that holds the input focus
    PSF_SELECTABLE = 0x0004,  // reacts to the pointer and keys
    PSF_SIZEABLE = 0x0008,
    PSF_MOVEABLE = 0x0010,
    PSF_ACCEPTS_FOCUS = 0x0040,
    PSF_DEFAULT_FOCUS = 0x0100,  // the child that FocusFirstChild picks
    PSF_TAB_STOP = 0x0400,
    PSF_ALWAYS_ON_TOP = 0x4000,
};

// Style bits of a thing (PegThing::StyleBits). The low five bits are the frame style.
enum : uint32_t {
    FF_NONE = 0x0001,
    FF_THIN = 0x0002,
    FF_RAISED = 0x0004,
    FF_RECESSED = 0x0008,
    FF_THICK = 0x0010,  // the border of boxes and forms
    FF_MASK = 0x001F,

    TJ_RIGHT = 0x0020,  // text justification
    TJ_LEFT = 0x0040,
    TJ_CENTER = 0x0080,
    TJ_MASK = 0x00E0,

    TT_COPY = 0x2000,          // the thing keeps its own copy of the text
    AF_TAB_STOP = 0x8000,      // the control is a tab stop
    AF_ENABLED = 0x80000000u,  // the control reacts to the pointer and keys

    MW_OK = 0x0020,  // message windows: one OK button (with FF_THICK: 0x30)
};

// Kit type codes (PegThing::Type).
enum : uint16_t {
    TYPE_THING = 0,
    TYPE_TEXT_THING = 1,
    TYPE_BUTTON = 100,
    TYPE_TEXT_BUTTON = 101,
    TYPE_WINDOW = 150,
    TYPE_PRESENTATION_MANAGER = 151,
    TYPE_SPREADSHEET = 153,
    TYPE_DECORATED_WINDOW = 156,
    TYPE_MESSAGE_WINDOW = 157,
    TYPE_MASKED_FIELD = 0x55,
};

// Colour roles (PegThing::SetRoleColor): 0 to 3 for every thing, 4 to 9 for the spreadsheet.
enum : uint8_t {
    PCI_NORMAL = 0,    // normal fill
    PCI_SELECTED = 1,  // selected fill
    PCI_NTEXT = 2,     // normal text
    PCI_STEXT = 3,     // selected text
    PEG_COLOR_ROLES = 10,
};
