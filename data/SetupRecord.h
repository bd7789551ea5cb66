#pragma once

#include <cstdint>

#include "data/BloodType.h"
#include "data/Counts.h"
#include "data/DateStamp.h"
#include "data/RecordTraits.h"

struct CoefficientRecord {
    std::uint8_t BlankHgb;
    std::uint16_t PltOffset;  // 0 to 500.
    // WBC, RBC, HGB, HCT, PLT, MPV, RDW; each 0.5 to 2.0.
    float CalibrationCoefficients[COEFFICIENT_COUNT];
};
KORVEX_PLAIN_RECORD(CoefficientRecord);

inline constexpr std::size_t BOLD_SWITCH_COUNT = 7;

struct SetupIdent {
    std::uint8_t Language;
    std::uint8_t LcdContrast;
    std::uint32_t AlwaysId;
    std::uint32_t AlwaysPid;
    std::uint32_t Ruo;
    std::uint32_t UsMode;
    std::uint32_t AbsoluteLmg;
    std::int8_t Units;  // A UnitSystem; read through ParamWidth and ParamDecimals, which check it.
    // REJECT, "+++++ D", DIL, PANIC HIGH, PANIC LOW, LIMIT HIGH, LIMIT LOW.
    std::uint32_t BoldDisplay[BOLD_SWITCH_COUNT];
    std::uint32_t QcAlarms;
    std::uint32_t StartupAlarms;
};
KORVEX_PLAIN_RECORD(SetupIdent);

enum BoldDisplaySwitch : unsigned {
    BOLD_REJECT,
    BOLD_OVER_RANGE,
    BOLD_DIL,
    BOLD_PANIC_HIGH,
    BOLD_PANIC_LOW,
    BOLD_LIMIT_HIGH,
    BOLD_LIMIT_LOW
};

inline constexpr std::size_t PRINT_CONTENT_SWITCH_COUNT = 7;
inline constexpr std::size_t AUTO_PRINT_WORD_COUNT = 7;

struct SetupPrinter {
    std::uint8_t Printer;  // PrinterType.
    // NORMAL LIMITS, PATHOLOGIES, HEADER, FLAGS, COMMENTS, CURVES, UNITS.
    std::uint32_t Content[PRINT_CONTENT_SWITCH_COUNT];
    std::uint8_t PaperSize;
    char16_t HeaderLine1[81];
    char16_t HeaderLine2[81];
    std::uint16_t Spare;                             // Nothing reads it.
    std::uint32_t AutoPrint[AUTO_PRINT_WORD_COUNT];  // Words AUTO_PRINT_* are used; the rest are idle.
};
KORVEX_PLAIN_RECORD(SetupPrinter);

enum PrintContentSwitch : unsigned {
    PRINT_NORMAL_LIMITS,
    PRINT_PATHOLOGIES,
    PRINT_HEADER,
    PRINT_FLAGS,
    PRINT_COMMENTS,
    PRINT_CURVES,
    PRINT_UNITS
};
enum AutoPrintWord : unsigned { AUTO_PRINT_ANALYSIS = 0, AUTO_PRINT_QC = 2, AUTO_PRINT_STARTUP = 4 };

struct SetupAutom {
    char16_t BiologistPassword[11];  // Kept in memory only; nothing prints or exports it.
    std::uint8_t DateFormat;         // 0 DD/MM/YY, 1 MM/DD/YY, 2 YY/MM/DD, 3 YY/DD/MM.
    std::uint32_t ReagentChecking;
    std::uint16_t ShutDownMinutes;  // 30 to 720.
    std::uint16_t NeedleUpMinutes;  // 1 to 60.
    std::uint16_t CleanFrequency;   // 10 to 5000 analyses.
    std::uint32_t StartDaySid;
    std::uint32_t ValidAutoclean;
};
KORVEX_PLAIN_RECORD(SetupAutom);

struct ReagentRecord {
    char16_t Lot[11];
    DateStamp Expiry;
    float Capacity;  // Millilitres of a full container (for the waste: what it holds).
};
KORVEX_PLAIN_RECORD(ReagentRecord);

struct SetupConnex {
    std::uint8_t ComMode;  // 0 HOST SERIAL, 1 HOST NET, 2 ZKT SERIAL, 3 NONE.
    std::uint32_t Handshake;
    std::uint8_t InstrumentNumber;  // 0 to 99.
    std::uint16_t DelayMs;          // 100 to 10000.
};
KORVEX_PLAIN_RECORD(SetupConnex);

struct SetupSerial {
    std::uint8_t Enabled;
    std::uint8_t Bauds;     // 0 1200, 1 9600, 2 19200, 3 57600, 4 115200.
    std::uint8_t Length;    // 1: 8 bits, the only choice.
    std::uint8_t StopBits;  // 0 one bit, 1 two bits.
    std::uint8_t Parity;    // 0 none, 1 odd, 2 even.
    std::uint8_t Flow;      // 0 none, 1 XON/XOFF.
};
KORVEX_PLAIN_RECORD(SetupSerial);

inline constexpr std::size_t ADDRESS_TEXT_SIZE = 16;

struct SetupNet {
    std::uint8_t Protocol;  // 0 TCP/IP, 1 UDP/IP.
    char HostAddress[ADDRESS_TEXT_SIZE];
    std::uint16_t HostPort;
    std::uint8_t Mac[6];
    char AutomatonAddress[ADDRESS_TEXT_SIZE];
    char Mask[ADDRESS_TEXT_SIZE];
    char Gateway[ADDRESS_TEXT_SIZE];
};
KORVEX_PLAIN_RECORD(SetupNet);

// The whole configuration of the instrument, rebuilt from defaults at every start.
struct SetupRecord {
    char SetupVersion[16];
    char16_t InstrumentSerial[14];
    CoefficientRecord Coefficients;
    TypeName TypeNames[BLOOD_TYPE_COUNT];
    TypeProfile TypeProfiles[BLOOD_TYPE_COUNT];
    SetupIdent Ident;
    SetupPrinter Printer;
    SetupAutom Autom;
    ReagentRecord Reagents[REAGENT_COUNT];
    std::uint32_t PressureChecking;
    std::uint32_t BarCodePid;
    std::uint32_t BarCodeId;
    std::uint32_t BarCodeSid;
    SetupConnex Connex;
    SetupSerial Serial;
    SetupNet Net;
    std::uint32_t FifoMode;
    std::uint32_t RealTimeRunsSave;
    std::uint32_t AmPmMode;
    char BoardNumber[12];
    float LatexValues[3];  // WBC, RBC, PLT latex bead sizes.
};
KORVEX_PLAIN_RECORD(SetupRecord);

// The technician access codes of the login: settings of their own beside the setup record,
// kept in memory only and never printed, logged or exported.
struct TechnicianAccessCodes {
    char16_t TechnicianCodeA[5];
    char16_t TechnicianCodeB[5];  // Also opens the service mode.
};
KORVEX_PLAIN_RECORD(TechnicianAccessCodes);
