#pragma once

#include <cstdint>

// Alarm bits of SampleResult::Alarms.
inline constexpr std::uint32_t ALARM_FL1 = 1u << 0;
inline constexpr std::uint32_t ALARM_FL2 = 1u << 1;
inline constexpr std::uint32_t ALARM_FL3 = 1u << 2;
inline constexpr std::uint32_t ALARM_FL4 = 1u << 3;
inline constexpr std::uint32_t ALARM_FL5 = 1u << 4;
inline constexpr std::uint32_t ALARM_FR1 = 1u << 5;
inline constexpr std::uint32_t ALARM_FR2 = 1u << 6;
inline constexpr std::uint32_t ALARM_FP1 = 1u << 7;
inline constexpr std::uint32_t ALARM_FP2 = 1u << 8;
inline constexpr std::uint32_t ALARM_FP3 = 1u << 9;
inline constexpr std::uint32_t ALARM_STARTUP_NOT_DONE = 1u << 10;
inline constexpr std::uint32_t ALARM_STARTUP_FAILED = 1u << 11;
inline constexpr std::uint32_t ALARM_QC_NOT_DONE = 1u << 12;
inline constexpr std::uint32_t ALARM_QC_FAILED = 1u << 13;
inline constexpr std::uint32_t ALARM_INS_T = 1u << 15;
inline constexpr std::uint32_t ALARM_INS_P = 1u << 16;
inline constexpr std::uint32_t ALARM_INS_H = 1u << 18;
inline constexpr std::uint32_t ALARM_W_CL = 1u << 19;
inline constexpr std::uint32_t ALARM_R_CL = 1u << 20;

// One meaningful alarm bit with the name the alarm line shows and the keyword the export writes.
struct AlarmBitName {
    std::uint32_t Bit;
    const char* ScreenName;
    const char* ExportKeyword;
};
inline constexpr unsigned ALARM_BIT_NAME_COUNT = 19;
extern const AlarmBitName AlarmBitNames[ALARM_BIT_NAME_COUNT];

// WBC interpretive bits.
inline constexpr std::uint16_t WBC_LEU_HIGH = 0x0001;  // LEU>
inline constexpr std::uint16_t WBC_LEU_LOW = 0x0002;   // LEU<
inline constexpr std::uint16_t WBC_LYM_HIGH = 0x0004;  // LYM>
inline constexpr std::uint16_t WBC_LYM_LOW = 0x0008;   // LYM<
inline constexpr std::uint16_t WBC_MON_HIGH = 0x0010;  // MON>
inline constexpr std::uint16_t WBC_GRA_HIGH = 0x0020;  // GRA>
inline constexpr std::uint16_t WBC_GRA_LOW = 0x0040;   // GRA<
inline constexpr std::uint16_t WBC_EOS_HIGH = 0x0080;  // EOS>
inline constexpr std::uint16_t WBC_BAS_HIGH = 0x0100;  // BAS>
inline constexpr std::uint16_t WBC_MYEL = 0x0200;
inline constexpr std::uint16_t WBC_LIC = 0x0400;
inline constexpr std::uint16_t WBC_ALY = 0x0800;
inline constexpr std::uint16_t WBC_ERYB = 0x1000;
inline constexpr std::uint16_t WBC_BLST = 0x2000;
inline constexpr std::uint16_t WBC_NO_INTERPRETATION = 0x4000;

// RBC interpretive bits; three of them are 2-bit grade fields.
inline constexpr std::uint16_t RBC_ANE = 0x0001;
inline constexpr std::uint16_t RBC_ERY_HIGH = 0x0002;  // ERY>
inline constexpr std::uint16_t RBC_ANIS_FIELD = 0x000C;
inline constexpr std::uint16_t RBC_ANIS_GRADE1 = 0x0004;  // ANIS>
inline constexpr std::uint16_t RBC_MICRO = 0x0010;
inline constexpr std::uint16_t RBC_MICR_FIELD = 0x0060;
inline constexpr std::uint16_t RBC_MICR_GRADE1 = 0x0020;  // MICR>
inline constexpr std::uint16_t RBC_MACRO = 0x0080;
inline constexpr std::uint16_t RBC_MACR_FIELD = 0x0300;
inline constexpr std::uint16_t RBC_MACR_GRADE1 = 0x0100;  // MACR>
inline constexpr std::uint16_t RBC_HYPOCR = 0x0400;
inline constexpr std::uint16_t RBC_COLDAGG = 0x0800;
inline constexpr std::uint16_t RBC_NO_INTERPRETATION = 0x1000;

// PLT interpretive bits.
inline constexpr std::uint16_t PLT_THR_LOW = 0x01;   // THR<
inline constexpr std::uint16_t PLT_THR_HIGH = 0x02;  // THR>
inline constexpr std::uint16_t PLT_MACROP = 0x04;
inline constexpr std::uint16_t PLT_PLTAGGR = 0x08;
inline constexpr std::uint16_t PLT_MICROC = 0x10;
inline constexpr std::uint16_t PLT_SCHIZ = 0x20;
inline constexpr std::uint16_t PLT_CELLD = 0x40;
inline constexpr std::uint16_t PLT_NO_INTERPRETATION = 0x80;

// A grade field is cleared whole before its new grade goes in, so no stale grade bit survives.
inline std::uint16_t SetGradeField(std::uint16_t bits, std::uint16_t field, std::uint16_t grade) {
    return static_cast<std::uint16_t>((bits & ~field) | (grade & field));
}
