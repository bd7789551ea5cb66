#pragma once
// The forms of the setup printout: the page header, the general settings, the reagents and
// cycle counters, and one blood type. Positions are cells of the page unless a row says pixels.

#include <cstddef>
#include <cstdint>

#include "forms/FieldDescriptor.h"

// The texts the header and the versions form show, filled when the report is made.
struct SetupVersionTexts {
    char softVersion[10];
    char fpgaVersion[7];
    char loaderVersion[7];
    char setupVersion[10];
    char release[11];
    char16_t operatorName[11];
};

// The technician values of the printed blood type, scaled from its counting parameters.
struct SetupCountingBlock {
    std::int32_t wbcGain, wbcThreshold, wbcLowWidth, wbcHighWidth;
    std::int32_t rbcGain, rbcThreshold, rbcLowWidth, rbcHighWidth;
    std::int32_t pltGain, pltLowThreshold, pltHighThreshold, pltLowWidth, pltHighWidth;
};

inline constexpr std::size_t SETUP_PRINT_TEXT_COUNT = 6;
inline constexpr std::size_t SETUP_PRINT_TEXT_SIZE = 90;

// Names of enumerated settings, filled just before the form that shows them is built.
extern char16_t SetupPrintTexts[SETUP_PRINT_TEXT_COUNT][SETUP_PRINT_TEXT_SIZE];
extern char SetupPrintMacText[18];
extern std::uint32_t SetupPrintPort;
extern std::uint16_t SetupPrintLyse;
extern SetupCountingBlock SetupPrintCounting;
// The production-adjustment value shown after BLANK HGB; nothing in this edition writes it.
extern std::uint32_t SetupPrintAdjustValue;

// The tables, each built on its first use.
FieldDescriptor* SetupHeaderTable();
FieldDescriptor* SetupVersionsTable();
FieldDescriptor* SetupGeneralTable();
FieldDescriptor* SetupAutomTable();
FieldDescriptor* SetupIdentTable();
FieldDescriptor* SetupStorageTable();
FieldDescriptor* SetupPrinterTable();
FieldDescriptor* SetupTransmitTable();
FieldDescriptor* SetupNetworkTable();
FieldDescriptor* TypeLimitsTable();
FieldDescriptor* TypeAlarmsTable();
FieldDescriptor* TypeThresholdsTable();
FieldDescriptor* ProdAdjustTable();
FieldDescriptor* TypeCorrectionTable();
FieldDescriptor* TechnicianTable();
FieldDescriptor* ReagentsTable();
FieldDescriptor* CycleCountersTable();

// Every table above (its accessor) with the size of the record its form is given, for the table
// check.
struct SetupReportTableEntry {
    const char* name;
    FieldDescriptor* (*table)();
    std::size_t recordSize;
};
extern const SetupReportTableEntry SetupReportTableList[];
extern const std::size_t SetupReportTableCount;

// Rows of a table, its terminator included.
std::size_t SetupTableRowCount(const FieldDescriptor* table);
