#pragma once
// Status bits, style bits, kit type codes and colour roles, and the kit's contract with the
// program: the results of a modal run, the standard button ids and the numbering of signals.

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

// Message numbers from PM_SIGNAL up are signals; from PM_USER_BASE up, the program's own messages.
enum : uint32_t {
    PM_SIGNAL = 0x80,       // signals: PM_SIGNAL + id x 16 + signal
    PM_USER_BASE = 0x4000,  // program messages
};

// Signals a control reports to its parent.
enum : uint16_t {
    PS_FOCUS = 1,    // the control got the input focus
    PS_CLICKED = 4,  // on release
    PS_SCROLLED = 8,
    PS_SLIDER_CHANGE = 9,
    PS_TEXT_EDIT = 10,  // an edit field's text was changed and its editing ended
    PS_LIST_SELECT = 11,
    PS_COMBO_SELECT = 12,
};

// A control with id N reports signal s as message PM_SIGNAL + N x 16 + s. Control ids stay below
// 1016, so signals never reach PM_USER_BASE.
constexpr uint32_t SignalType(uint16_t id, uint16_t signal) { return PM_SIGNAL + id * 16u + signal; }
constexpr bool IsSignal(uint32_t type) { return type >= PM_SIGNAL && type < PM_USER_BASE; }
constexpr uint16_t SignalId(uint32_t type) { return static_cast<uint16_t>((type - PM_SIGNAL) / 16); }
constexpr uint16_t SignalCode(uint32_t type) { return static_cast<uint16_t>((type - PM_SIGNAL) % 16); }
constexpr bool IsProgramMessage(uint32_t type) { return type >= PM_USER_BASE; }

// Results of a modal run (PegWindow::RunModal). A window closed by PM_CLOSE, or destroyed by
// someone else while it runs, ends its run with PEG_RESULT_CLOSED; PM_EXIT ends every open run
// with PEG_RESULT_EXIT (and is posted again, so that nested runs unwind).
inline constexpr int32_t PEG_RESULT_EXIT = -21;
inline constexpr int32_t PEG_RESULT_CLOSED = 1000;

// The standard button ids. A click (PS_CLICKED) of a child with one of these ids destroys the
// window that holds it and ends its modal run with the id. 1001 is not among them: it is the id
// of a window's horizontal bar, as PEG_BUTTON_CLOSE is that of its vertical bar, and scroll bars
// never report a click.
inline constexpr uint16_t PEG_BUTTON_CLOSE = 1000;
inline constexpr uint16_t PEG_BUTTON_FIRST_STANDARD = 1002;
inline constexpr uint16_t PEG_BUTTON_OK = 1002;
inline constexpr uint16_t PEG_BUTTON_CANCEL = 1003;
inline constexpr uint16_t PEG_BUTTON_NO = 1007;
inline constexpr uint16_t PEG_BUTTON_LAST_STANDARD = 1008;
inline constexpr uint16_t PEG_VERTICAL_BAR_ID = PEG_BUTTON_CLOSE;
inline constexpr uint16_t PEG_HORIZONTAL_BAR_ID = 1001;
static_assert(PEG_RESULT_CLOSED == PEG_BUTTON_CLOSE, "a closed window ends as if its close button was clicked");

// Whether a click of a child with this id closes its window.
constexpr bool IsClosingButtonId(uint16_t id) {
    return id == PEG_BUTTON_CLOSE || (id >= PEG_BUTTON_FIRST_STANDARD && id <= PEG_BUTTON_LAST_STANDARD);
}
