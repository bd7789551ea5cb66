#pragma once
// The numbers by which the windows of the program talk to one another: program
// messages, window ids, message-box results, standard button ids, signals,
// access levels and the touch-calibration key. Descriptor tables and the queue's
// routing carry these values, so they never change.

#include <cstdint>

#include "data/InstrumentState.h"
#include "kit/PegConstants.h"

// The program's messages follow the kit's own.
inline constexpr uint16_t ProgramMessageBase = PM_USER_BASE;

// Program messages. Values missing from the list belong to no message.

inline constexpr uint16_t MSG_STORE_FORM = ProgramMessageBase + 0x00;
inline constexpr uint16_t MSG_LANGUAGE_CHANGED = ProgramMessageBase + 0x05;
inline constexpr uint16_t MSG_TOUCH_EVENT = ProgramMessageBase + 0x06;
inline constexpr uint16_t MSG_TOUCH_POINT = ProgramMessageBase + 0x07;
inline constexpr uint16_t MSG_FORM_OPENED = ProgramMessageBase + 0x08;
inline constexpr uint16_t MSG_FORM_CLOSED = ProgramMessageBase + 0x09;
inline constexpr uint16_t MSG_LEAVE = ProgramMessageBase + 0x0a;
inline constexpr uint16_t MSG_RESULT_AVAILABLE = ProgramMessageBase + 0x0c;
inline constexpr uint16_t MSG_ANALYSIS_REQUEST = ProgramMessageBase + 0x0d;
inline constexpr uint16_t MSG_SAMPLE_READY = ProgramMessageBase + 0x10;
inline constexpr uint16_t MSG_LOGIN_STEP = ProgramMessageBase + 0x11;
inline constexpr uint16_t MSG_CLOCK_HIDE = ProgramMessageBase + 0x12;
inline constexpr uint16_t MSG_SET_CURRENT_ROW = ProgramMessageBase + 0x13;
inline constexpr uint16_t MSG_READ_RESULTS = ProgramMessageBase + 0x14;
inline constexpr uint16_t MSG_ROW_SELECTED = ProgramMessageBase + 0x16;
inline constexpr uint16_t MSG_ROW_UNSELECTED = ProgramMessageBase + 0x17;
inline constexpr uint16_t MSG_TOOLS = ProgramMessageBase + 0x19;
inline constexpr uint16_t MSG_VIEW = ProgramMessageBase + 0x1a;
inline constexpr uint16_t MSG_CHANGE = ProgramMessageBase + 0x1c;
inline constexpr uint16_t MSG_RENAME_TYPES = ProgramMessageBase + 0x1d;
inline constexpr uint16_t MSG_CALIBRATE = ProgramMessageBase + 0x1e;
inline constexpr uint16_t MSG_PRINT = ProgramMessageBase + 0x1f;
inline constexpr uint16_t MSG_PRINT_ALL = ProgramMessageBase + 0x20;
inline constexpr uint16_t MSG_PRINT_GRAPHICS = ProgramMessageBase + 0x21;
inline constexpr uint16_t MSG_PRINT_TARGETS = ProgramMessageBase + 0x22;
inline constexpr uint16_t MSG_SEND = ProgramMessageBase + 0x23;
inline constexpr uint16_t MSG_SAVE = ProgramMessageBase + 0x24;
inline constexpr uint16_t MSG_YES = ProgramMessageBase + 0x25;
inline constexpr uint16_t MSG_NO = ProgramMessageBase + 0x26;
inline constexpr uint16_t MSG_DEL_NOT_SELECTED = ProgramMessageBase + 0x27;
inline constexpr uint16_t MSG_DELETE_RESULTS = ProgramMessageBase + 0x28;
inline constexpr uint16_t MSG_DELETE_ALL = ProgramMessageBase + 0x29;
inline constexpr uint16_t MSG_KEYBOARD_DONE = ProgramMessageBase + 0x2b;
inline constexpr uint16_t MSG_ADVANCED = ProgramMessageBase + 0x2c;
inline constexpr uint16_t MSG_SHEET_HSCROLL = ProgramMessageBase + 0x2d;
inline constexpr uint16_t MSG_SHEET_VSCROLL = ProgramMessageBase + 0x2e;
inline constexpr uint16_t MSG_COMBO_CHANGED = ProgramMessageBase + 0x2f;
inline constexpr uint16_t MSG_BURN_IN = ProgramMessageBase + 0x30;
inline constexpr uint16_t MSG_LATEX_WBC = ProgramMessageBase + 0x31;
inline constexpr uint16_t MSG_LATEX_RBC_PLT = ProgramMessageBase + 0x32;
inline constexpr uint16_t MSG_ADJUST_HGB = ProgramMessageBase + 0x33;
inline constexpr uint16_t MSG_LOT_EXPIRED = ProgramMessageBase + 0x34;
inline constexpr uint16_t MSG_PRIME = ProgramMessageBase + 0x35;
inline constexpr uint16_t MSG_REFRESH = ProgramMessageBase + 0x36;
inline constexpr uint16_t MSG_RELOAD_ON_FOCUS = ProgramMessageBase + 0x37;
inline constexpr uint16_t MSG_RESET_COUNTERS = ProgramMessageBase + 0x38;
inline constexpr uint16_t MSG_CONTRAST = ProgramMessageBase + 0x39;
inline constexpr uint16_t MSG_ANALYSIS_DONE = ProgramMessageBase + 0x3a;
inline constexpr uint16_t MSG_PHASE_1 = ProgramMessageBase + 0x47;
inline constexpr uint16_t MSG_PHASE_2 = ProgramMessageBase + 0x48;
inline constexpr uint16_t MSG_PHASE_3 = ProgramMessageBase + 0x49;
inline constexpr uint16_t MSG_PHASE_4 = ProgramMessageBase + 0x4a;
inline constexpr uint16_t MSG_PHASE_5 = ProgramMessageBase + 0x4b;
inline constexpr uint16_t MSG_OPERATOR_LOG_OUT = ProgramMessageBase + 0x4c;
inline constexpr uint16_t MSG_SET_UP = ProgramMessageBase + 0x4d;
inline constexpr uint16_t MSG_LOGS = ProgramMessageBase + 0x4e;
inline constexpr uint16_t MSG_REAGENTS = ProgramMessageBase + 0x4f;
inline constexpr uint16_t MSG_SHUT_DOWN = ProgramMessageBase + 0x50;
inline constexpr uint16_t MSG_START_UP = ProgramMessageBase + 0x51;
inline constexpr uint16_t MSG_RESULTS = ProgramMessageBase + 0x52;
inline constexpr uint16_t MSG_QUALITY_CONTROL = ProgramMessageBase + 0x53;
inline constexpr uint16_t MSG_RUN_SAMPLE = ProgramMessageBase + 0x54;
inline constexpr uint16_t MSG_CALIBRATION = ProgramMessageBase + 0x55;
inline constexpr uint16_t MSG_SERVICE = ProgramMessageBase + 0x56;
inline constexpr uint16_t MSG_LOG_INTERVENTION = ProgramMessageBase + 0x5b;
inline constexpr uint16_t MSG_PROD_ADJUST = ProgramMessageBase + 0x5c;
inline constexpr uint16_t MSG_CO_OFF = ProgramMessageBase + 0x5d;
inline constexpr uint16_t MSG_COUNTING_PARAMETERS = ProgramMessageBase + 0x5e;
inline constexpr uint16_t MSG_CLEAN_OUT = ProgramMessageBase + 0x5f;
inline constexpr uint16_t MSG_VERSION_RELEASE = ProgramMessageBase + 0x61;
inline constexpr uint16_t MSG_PRINTER_3_UPDATE = ProgramMessageBase + 0x62;
inline constexpr uint16_t MSG_SERIAL_NUMBER = ProgramMessageBase + 0x63;
inline constexpr uint16_t MSG_HGB_LED = ProgramMessageBase + 0x64;
inline constexpr uint16_t MSG_CHECK_SENSORS = ProgramMessageBase + 0x65;
inline constexpr uint16_t MSG_LUBRICATION_POS = ProgramMessageBase + 0x66;
inline constexpr uint16_t MSG_NEEDLE_DISMANTLING = ProgramMessageBase + 0x67;
inline constexpr uint16_t MSG_CHECK_SYRINGE = ProgramMessageBase + 0x68;
inline constexpr uint16_t MSG_CHECK_NEEDLE = ProgramMessageBase + 0x69;
inline constexpr uint16_t MSG_CHECK_ROCKER = ProgramMessageBase + 0x6a;
inline constexpr uint16_t MSG_CHECK_VALVES = ProgramMessageBase + 0x6b;
inline constexpr uint16_t MSG_INIT_PRESS = ProgramMessageBase + 0x6c;
inline constexpr uint16_t MSG_CLEANING = ProgramMessageBase + 0x6d;
inline constexpr uint16_t MSG_BACKFLUSH = ProgramMessageBase + 0x6e;
inline constexpr uint16_t MSG_RINSE_ALL = ProgramMessageBase + 0x6f;
inline constexpr uint16_t MSG_BLEACH = ProgramMessageBase + 0x70;
inline constexpr uint16_t MSG_DRAIN_ALL = ProgramMessageBase + 0x71;
inline constexpr uint16_t MSG_LOG_ERRORS = ProgramMessageBase + 0x72;
inline constexpr uint16_t MSG_MOTOR_INIT = ProgramMessageBase + 0x73;
inline constexpr uint16_t MSG_REPEATABILITY = ProgramMessageBase + 0x74;
inline constexpr uint16_t MSG_CONTROL_CYCLE = ProgramMessageBase + 0x75;
inline constexpr uint16_t MSG_HYDRAULICS = ProgramMessageBase + 0x76;
inline constexpr uint16_t MSG_MECHANICS = ProgramMessageBase + 0x77;
inline constexpr uint16_t MSG_TECHNICIAN = ProgramMessageBase + 0x78;
inline constexpr uint16_t MSG_CYCLES_COUNTER = ProgramMessageBase + 0x79;
inline constexpr uint16_t MSG_WASTE = ProgramMessageBase + 0x7a;
inline constexpr uint16_t MSG_PRIME_ALL = ProgramMessageBase + 0x7b;
inline constexpr uint16_t MSG_CLEANER = ProgramMessageBase + 0x7c;
inline constexpr uint16_t MSG_LYSE = ProgramMessageBase + 0x7d;
inline constexpr uint16_t MSG_DILUENT = ProgramMessageBase + 0x7e;
inline constexpr uint16_t MSG_CORRECT_FACTORS = ProgramMessageBase + 0x7f;
inline constexpr uint16_t MSG_ALARMS = ProgramMessageBase + 0x80;
inline constexpr uint16_t MSG_THRESHOLDS = ProgramMessageBase + 0x81;
inline constexpr uint16_t MSG_LIMITS = ProgramMessageBase + 0x82;
inline constexpr uint16_t MSG_OTHER_SETTINGS = ProgramMessageBase + 0x83;
inline constexpr uint16_t MSG_CALIBRATION_FACTORS = ProgramMessageBase + 0x84;
inline constexpr uint16_t MSG_ANALYSIS_OPTIONS = ProgramMessageBase + 0x85;
inline constexpr uint16_t MSG_LAB_PARAMETERS = ProgramMessageBase + 0x86;
inline constexpr uint16_t MSG_COMMUNICATION = ProgramMessageBase + 0x87;
inline constexpr uint16_t MSG_PRINTER = ProgramMessageBase + 0x88;
inline constexpr uint16_t MSG_STORAGE_OPTIONS = ProgramMessageBase + 0x89;
inline constexpr uint16_t MSG_BLOOD_TYPE = ProgramMessageBase + 0x8a;
inline constexpr uint16_t MSG_ASK_SEND_RESULTS = ProgramMessageBase + 0x8b;
inline constexpr uint16_t MSG_ASK_MOVE_RESULTS = ProgramMessageBase + 0x8c;
inline constexpr uint16_t MSG_MOVE_RESULTS_YES = ProgramMessageBase + 0x8d;
inline constexpr uint16_t MSG_MOVE_RESULTS_NO = ProgramMessageBase + 0x8e;
inline constexpr uint16_t MSG_SEND_RESULTS_YES = ProgramMessageBase + 0x8f;
inline constexpr uint16_t MSG_SEND_RESULTS_NO = ProgramMessageBase + 0x90;
inline constexpr uint16_t MSG_PARK_SYRINGE = ProgramMessageBase + 0x91;
inline constexpr uint16_t MSG_SERIAL_PARAM = ProgramMessageBase + 0x92;
inline constexpr uint16_t MSG_NET_PARAM = ProgramMessageBase + 0x93;
inline constexpr uint16_t MSG_STORAGE_SOURCE = ProgramMessageBase + 0x96;
inline constexpr uint16_t MSG_USB_FORMAT = ProgramMessageBase + 0x98;
inline constexpr uint16_t MSG_LOAD = ProgramMessageBase + 0x99;
inline constexpr uint16_t MSG_INIT_STANDARD = ProgramMessageBase + 0x9a;
inline constexpr uint16_t MSG_TEST = ProgramMessageBase + 0x9b;
inline constexpr uint16_t MSG_NOT_AVAILABLE = ProgramMessageBase + 0x9c;
inline constexpr uint16_t MSG_PROGRESS = ProgramMessageBase + 0x9d;
inline constexpr uint16_t MSG_PROGRESS_END = ProgramMessageBase + 0x9e;
inline constexpr uint16_t MSG_LOAD_ARCHIVE = ProgramMessageBase + 0x9f;
inline constexpr uint16_t MSG_PRINTER_DRIVER_LOADED = ProgramMessageBase + 0xa0;

// Window ids. A message posted without a target and with one of these as its
// parameter reaches the window of that id wherever it sits in the tree.
inline constexpr uint16_t WID_ANALYSE = 200;
inline constexpr uint16_t WID_REPETABILITY = 201;
inline constexpr uint16_t WID_SHELL = 202;
inline constexpr uint16_t WID_MAIN = 203;
inline constexpr uint16_t WID_LOGIN = 204;
inline constexpr uint16_t WID_NAVIG = 205;
inline constexpr uint16_t WID_SERVICES = 206;
inline constexpr uint16_t WID_MOTOR = 207;
inline constexpr uint16_t WID_TECHNICIAN = 208;
inline constexpr uint16_t WID_HYDRAULICS = 209;
inline constexpr uint16_t WID_KEYBOARD = 210;
inline constexpr uint16_t WID_EDITOR = 211;
inline constexpr uint16_t WID_RECORD_PAGE = 212;
inline constexpr uint16_t WID_TOOLS = 213;
inline constexpr uint16_t WID_CALIBRATION = 214;
inline constexpr uint16_t WID_HISTORY = 215;
inline constexpr uint16_t WID_QC_MAIN = 216;
inline constexpr uint16_t WID_QC_CHANGE = 217;
inline constexpr uint16_t WID_QC_RESULT = 218;
inline constexpr uint16_t WID_QC_GRAPH = 219;
inline constexpr uint16_t WID_CALI_MAIN = 220;
inline constexpr uint16_t WID_CALI_CHANGE = 221;
inline constexpr uint16_t WID_CALI_RESULT = 222;
inline constexpr uint16_t WID_CALI_GRAPH = 223;
inline constexpr uint16_t WID_COEFF_CALI = 224;
inline constexpr uint16_t WID_PROMPT = 225;
inline constexpr uint16_t WID_REAGENT = 226;
inline constexpr uint16_t WID_SET_GAIN = 227;
inline constexpr uint16_t WID_CEM = 228;
inline constexpr uint16_t WID_MOTOR_2 = 229;
inline constexpr uint16_t WID_MAIN_SETUP = 230;
inline constexpr uint16_t WID_BIOLOGIST = 231;
inline constexpr uint16_t WID_ADVANCED = 232;
inline constexpr uint16_t WID_LABO_PARAMETER = 233;
inline constexpr uint16_t WID_LIMITS = 234;
inline constexpr uint16_t WID_ALARMS = 235;
inline constexpr uint16_t WID_THRESHOLDS = 236;
inline constexpr uint16_t WID_PATHOLOGY = 237;
inline constexpr uint16_t WID_ANALYSIS_OPTIONS = 238;
inline constexpr uint16_t WID_SERIAL_PARAM = 239;
inline constexpr uint16_t WID_PRINTER = 240;
inline constexpr uint16_t WID_TYPE_CALIBRATION = 241;
inline constexpr uint16_t WID_HARDWARE = 242;
inline constexpr uint16_t WID_OTHER_SETTINGS = 243;
inline constexpr uint16_t WID_CYCLES = 244;
inline constexpr uint16_t WID_MECHANICS = 245;
inline constexpr uint16_t WID_LJ = 246;
inline constexpr uint16_t WID_LAB_PARAMETERS = 247;
inline constexpr uint16_t WID_PROD_ADJUST = 248;
inline constexpr uint16_t WID_LOGS = 249;
inline constexpr uint16_t WID_LYSE = 250;
inline constexpr uint16_t WID_DILUENT = 251;
inline constexpr uint16_t WID_CLEANER = 252;
inline constexpr uint16_t WID_WASTE = 253;
inline constexpr uint16_t WID_CONTRAST = 254;
inline constexpr uint16_t WID_CHECK_VALVES = 255;
inline constexpr uint16_t WID_LOG_ERRORS = 256;
inline constexpr uint16_t WID_BURN_IN = 257;
inline constexpr uint16_t WID_COMMUNICATION = 258;
inline constexpr uint16_t WID_NET_PARAM = 259;
inline constexpr uint16_t WID_DAY_LIST = 260;
inline constexpr uint16_t WID_EDIT_WBC_THRESH = 261;
inline constexpr uint16_t WID_STORAGE_OPTIONS = 262;
inline constexpr uint16_t WID_LOAD_CALI = 263;
inline constexpr uint16_t WID_LOAD_QC = 264;
inline constexpr uint16_t WID_WBC_THRES = 265;
inline constexpr uint16_t WID_BARGRAPH = 266;
inline constexpr uint16_t WID_SYSTEM_UPDATE = 267;
inline constexpr uint16_t WID_PRINTER_UPDATE = 268;
inline constexpr uint16_t WID_PRINT_PREVIEW = 270;
inline constexpr uint16_t WID_FIRST = WID_ANALYSE;
inline constexpr uint16_t WID_LAST = WID_PRINTER_UPDATE;

// Message id of each named window's name, for ids WID_FIRST to WID_LAST; the
// screen capture names its file after it.
inline constexpr int WindowNameCount = WID_LAST - WID_FIRST + 1;
// Two pairs of windows share a name: 207 and 229 (MOTOR), 214 and 241 (CALIBRATION).
inline constexpr int16_t WindowNameTable[WindowNameCount] = {
    784,  // 200 WID_ANALYSE
    816,  // 201 WID_REPETABILITY
    821,  // 202 WID_SHELL
    804,  // 203 WID_MAIN
    803,  // 204 WID_LOGIN
    806,  // 205 WID_NAVIG
    817,  // 206 WID_SERVICES
    805,  // 207 WID_MOTOR
    823,  // 208 WID_TECHNICIAN
    801,  // 209 WID_HYDRAULICS
    802,  // 210 WID_KEYBOARD
    794,  // 211 WID_EDITOR
    815,  // 212 WID_RECORD_PAGE
    824,  // 213 WID_TOOLS
    786,  // 214 WID_CALIBRATION
    800,  // 215 WID_HISTORY
    812,  // 216 WID_QC_MAIN
    809,  // 217 WID_QC_CHANGE
    813,  // 218 WID_QC_RESULT
    810,  // 219 WID_QC_GRAPH
    790,  // 220 WID_CALI_MAIN
    787,  // 221 WID_CALI_CHANGE
    791,  // 222 WID_CALI_RESULT
    788,  // 223 WID_CALI_GRAPH
    793,  // 224 WID_COEFF_CALI
    807,  // 225 WID_PROMPT
    814,  // 226 WID_REAGENT
    820,  // 227 WID_SET_GAIN
    792,  // 228 WID_CEM
    805,  // 229 WID_MOTOR_2
    819,  // 230 WID_MAIN_SETUP
    818,  // 231 WID_BIOLOGIST
    795,  // 232 WID_ADVANCED
    797,  // 233 WID_LABO_PARAMETER
    117,  // 234 WID_LIMITS
    32,   // 235 WID_ALARMS
    175,  // 236 WID_THRESHOLDS
    135,  // 237 WID_PATHOLOGY
    35,   // 238 WID_ANALYSIS_OPTIONS
    67,   // 239 WID_SERIAL_PARAM
    691,  // 240 WID_PRINTER
    49,   // 241 WID_TYPE_CALIBRATION
    101,  // 242 WID_HARDWARE
    132,  // 243 WID_OTHER_SETTINGS
    73,   // 244 WID_CYCLES
    123,  // 245 WID_MECHANICS
    118,  // 246 WID_LJ
    110,  // 247 WID_LAB_PARAMETERS
    147,  // 248 WID_PROD_ADJUST
    120,  // 249 WID_LOGS
    121,  // 250 WID_LYSE
    80,   // 251 WID_DILUENT
    62,   // 252 WID_CLEANER
    180,  // 253 WID_WASTE
    68,   // 254 WID_CONTRAST
    61,   // 255 WID_CHECK_VALVES
    84,   // 256 WID_LOG_ERRORS
    42,   // 257 WID_BURN_IN
    65,   // 258 WID_COMMUNICATION
    66,   // 259 WID_NET_PARAM
    782,  // 260 WID_DAY_LIST
    783,  // 261 WID_EDIT_WBC_THRESH
    171,  // 262 WID_STORAGE_OPTIONS
    789,  // 263 WID_LOAD_CALI
    811,  // 264 WID_LOAD_QC
    799,  // 265 WID_WBC_THRES
    785,  // 266 WID_BARGRAPH
    822,  // 267 WID_SYSTEM_UPDATE
    808,  // 268 WID_PRINTER_UPDATE
};

// The message id of the name of window id, or -1 when the id has no name.
constexpr int16_t WindowNameId(int id) {
    if (id < WID_FIRST || id > WID_LAST) return -1;
    return WindowNameTable[id - WID_FIRST];
}

// Control ids of the standard form buttons. VALID and ESC carry standard button ids of the kit,
// so a click of either closes its window; the keyboard buttons do not.
inline constexpr uint16_t BUTTON_VALID = PEG_BUTTON_OK;
inline constexpr uint16_t BUTTON_ESC = PEG_BUTTON_CANCEL;
inline constexpr uint16_t BUTTON_KEYBOARD = 1009;
inline constexpr uint16_t BUTTON_KEYBOARD_ABC = 1010;
static_assert(IsClosingButtonId(BUTTON_VALID) && IsClosingButtonId(BUTTON_ESC));
static_assert(!IsClosingButtonId(BUTTON_KEYBOARD) && !IsClosingButtonId(BUTTON_KEYBOARD_ABC));

// Results of ShowPrompt and of the pop-ups: the modal result of the box, which is the id of the
// button that closed it. MSG_SAVE, MSG_DELETE_ALL and MSG_LOAD come back unchanged when a box's
// button carries them.
inline constexpr int32_t PROMPT_CLOSED = PEG_RESULT_CLOSED;
inline constexpr int32_t PROMPT_YES = BUTTON_VALID;
inline constexpr int32_t PROMPT_NO = PEG_BUTTON_NO;

// The kit reports signal s of a control with id n as PM_SIGNAL + n * 16 + s.
inline constexpr uint16_t ClickedSignal = PS_CLICKED;
constexpr uint16_t ControlSignal(uint16_t controlId, uint16_t signal) {
    return static_cast<uint16_t>(SignalType(controlId, signal));
}

inline constexpr uint16_t SIG_VALID = 0x3f24;
inline constexpr uint16_t SIG_ESC = 0x3f34;
inline constexpr uint16_t SIG_KEYBOARD = 0x3f94;
inline constexpr uint16_t SIG_KEYBOARD_ABC = 0x3fa4;
static_assert(SIG_VALID == ControlSignal(BUTTON_VALID, ClickedSignal));
static_assert(SIG_ESC == ControlSignal(BUTTON_ESC, ClickedSignal));
static_assert(SIG_KEYBOARD == ControlSignal(BUTTON_KEYBOARD, ClickedSignal));
static_assert(SIG_KEYBOARD_ABC == ControlSignal(BUTTON_KEYBOARD_ABC, ClickedSignal));

// The navigation bar's buttons 1 to 4.
inline constexpr uint16_t SIG_NAV_CLOCK = 0x94;
inline constexpr uint16_t SIG_NAV_TOOLS = 0xa4;
inline constexpr uint16_t SIG_NAV_PREVIOUS = 0xb4;
inline constexpr uint16_t SIG_NAV_MENU = 0xc4;
static_assert(SIG_NAV_CLOCK == ControlSignal(1, ClickedSignal));
static_assert(SIG_NAV_MENU == ControlSignal(4, ClickedSignal));

// The access levels (USER_LEVEL_USR ... USER_LEVEL_NUL) are defined once, beside UserLevel,
// in data/InstrumentState.h.

// One above the kit's F12 (661). No host key produces it; the login screen and the
// navigation bar open the touch-screen calibration on it.
inline constexpr uint16_t KEY_TOUCH_CALIBRATION = 662;
