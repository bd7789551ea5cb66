// The descriptor tables of the setup printout.

#include "reports/SetupReportTables.h"

#include <cstddef>
#include <vector>

#include "data/Globals.h"
#include "reports/AnalysisLayouts.h"
#include "texts/TextIds.h"

char16_t SetupPrintTexts[SETUP_PRINT_TEXT_COUNT][SETUP_PRINT_TEXT_SIZE] = {};
char SetupPrintMacText[18] = {};
std::uint32_t SetupPrintPort = 3000;
std::uint16_t SetupPrintLyse = 0;
SetupCountingBlock SetupPrintCounting{};
std::uint32_t SetupPrintAdjustValue = 0;

namespace {

// The coefficient labels in the order of the coefficient records.
constexpr int16_t CoefficientLabels[COEFFICIENT_COUNT] = {TEXT_WBC, TEXT_RBC, TEXT_HGB, TEXT_HCT,
                                                          TEXT_PLT, TEXT_MPV, TEXT_RDW};

#define AT(kindCode, typeCode, variable) \
    FieldDescriptor { FIELD_AT(kindCode, typeCode, variable) }
#define BIND(kindCode, typeCode, Record, member) \
    FieldDescriptor { FIELD_BIND(kindCode, typeCode, Record, member) }

// A row bound to a member of the form's record found by a computed offset.
FieldDescriptor Member(uint8_t kind, uint8_t type, std::size_t offset, uint16_t size) {
    return FieldDescriptor{
        .kind = kind, .dataType = type, .recordOffset = static_cast<int32_t>(offset), .bindSize = size};
}

// A value with its label in front (label cells wide), or alone when label is NO_TEXT.
FieldDescriptor Put(FieldDescriptor row, uint16_t x, uint16_t y, const char* format, uint8_t length = 0,
                    int16_t label = NO_TEXT, uint16_t labelWidth = 0, uint8_t flags = 0) {
    row.x = x;
    row.y = y;
    row.format = format;
    row.length = length;
    row.labelText = label;
    row.labelWidth = labelWidth;
    row.flags = static_cast<uint8_t>(flags | (label == NO_TEXT ? FLAG_NO_LABEL : 0));
    return row;
}

FieldDescriptor Label(uint16_t x, uint16_t y, int16_t text, uint8_t length, uint8_t flags = 0) {
    return FieldDescriptor{.kind = FIELD_LABEL, .x = x, .y = y, .labelText = text, .length = length, .flags = flags};
}

// A check box or radio button that shows the state of a 32-bit setting.
FieldDescriptor Box(FieldDescriptor row, uint16_t x, uint16_t y, int16_t text) {
    row.x = x;
    row.y = y;
    row.labelText = text;
    return row;
}

FieldDescriptor Group(uint16_t x, uint16_t y, int16_t text, float width, float height, uint8_t flags = 0) {
    return FieldDescriptor{.kind = FIELD_GROUP,
                           .dataType = VALUE_GROUP_BEGIN,
                           .x = x,
                           .y = y,
                           .labelText = text,
                           .flags = flags,
                           .min = width,
                           .max = height};
}

FieldDescriptor EndGroup() { return FieldDescriptor{.kind = FIELD_GROUP, .dataType = VALUE_GROUP_END}; }

FieldDescriptor End(uint16_t x = 0, uint16_t y = 0, float width = 0, float height = 0) {
    return FIELD_TERMINATOR(x, y, width, height, COLORS_NORMAL);
}

char16_t* PrintText(int n) { return SetupPrintTexts[n - 1]; }
FieldDescriptor TextRow(int n) {
    return FieldDescriptor{.kind = FIELD_TEXT,
                           .dataType = VALUE_TEXT,
                           .valueAddress = PrintText(n),
                           .bindSize = static_cast<uint16_t>(sizeof SetupPrintTexts[0])};
}

using Rows = std::vector<FieldDescriptor>;

Rows HeaderRows() {
    return Rows{
        Group(6, 1, NO_TEXT, 462, 51, FLAG_PIXELS),
        EndGroup(),
        Label(4, 2, TEXT_SETUP_REPORT, 12),
        Label(18, 40, TEXT_PRINTED_ON, 12, FLAG_PIXELS),
        Put(AT(FIELD_TEXT, VALUE_DATE, ClockCopy), 108, 40, nullptr, 10, NO_TEXT, 0, FLAG_PIXELS),
        Put(AT(FIELD_TEXT, VALUE_TIME_SECONDS, ClockCopy), 174, 40, nullptr, 0, NO_TEXT, 0, FLAG_PIXELS),
        Label(264, 40, TEXT_BY, 2, FLAG_PIXELS),
        Put(BIND(FIELD_TEXT, VALUE_TEXT, SetupVersionTexts, operatorName), 294, 40, nullptr, 10, NO_TEXT, 0,
            FLAG_PIXELS),
        Label(264, 12, TEXT_SERIAL_NUMBER, 14, FLAG_PIXELS),
        Put(AT(FIELD_TEXT, VALUE_TEXT, SetupData.InstrumentSerial), 372, 12, nullptr, 13, NO_TEXT, 0, FLAG_PIXELS),
        Label(264, 26, TEXT_SOFT_VERSION, 12, FLAG_PIXELS),
        Put(AT(FIELD_TEXT, VALUE_STRING, SoftVersion), 372, 26, nullptr, 6, NO_TEXT, 0, FLAG_PIXELS),
        Put(AT(FIELD_TEXT, VALUE_STRING, SoftRelease), 408, 26, nullptr, 7, NO_TEXT, 0, FLAG_PIXELS),
        End(1, 1, 40, 7),
    };
}

Rows VersionsRows() {
    return Rows{
        Put(BIND(FIELD_TEXT, VALUE_STRING, SetupVersionTexts, softVersion), 3, 8, "7s", 0, TEXT_SOFT_VERSION, 13),
        // The release starts one cell after the widest soft version, so it never covers its last letter.
        Put(BIND(FIELD_TEXT, VALUE_STRING, SetupVersionTexts, release), 24, 8, "5s"),
        Put(AT(FIELD_TEXT, VALUE_STRING, SetupData.BoardNumber), 57, 8, "10s", 0, TEXT_BOARD, 10),
        Put(BIND(FIELD_TEXT, VALUE_STRING, SetupVersionTexts, setupVersion), 3, 10, "8s", 0, TEXT_SETUP_VERSION, 13),
        Put(BIND(FIELD_TEXT, VALUE_STRING, SetupVersionTexts, fpgaVersion), 32, 10, "5s", 0, TEXT_FPGA, 14),
        Put(BIND(FIELD_TEXT, VALUE_STRING, SetupVersionTexts, loaderVersion), 57, 10, "5s", 0, TEXT_LOADER, 7),
        End(1, 8, 39, 5),
    };
}

Rows GeneralRows() {
    Rows rows{
        Put(TextRow(1), 5, 13, nullptr, 14, TEXT_LANGUAGE, 9),
        Put(TextRow(2), 30, 13, nullptr, 10, TEXT_PRINTER, 12),
        Put(TextRow(3), 53, 13, nullptr, 8, TEXT_UNITS, 6),
        Put(AT(FIELD_TEXT, VALUE_INT32, SetupData.Autom.StartDaySid), 5, 15, "-9d", 0, TEXT_START_SID, 14),
        Put(AT(FIELD_TEXT, VALUE_INT32, Instrument.CurrentSid), 40, 15, "-9d", 0, TEXT_CURRENT_SID, 12),
        Label(5, 18, TEXT_COEFFICIENTS, 14),
    };
    for (std::size_t i = 0; i < COEFFICIENT_COUNT; ++i) {
        auto x = static_cast<uint16_t>(5 + 12 * (i % 5));
        auto y = static_cast<uint16_t>(19 + i / 5);
        rows.push_back(Put(AT(FIELD_TEXT, VALUE_FLOAT, SetupData.Coefficients.CalibrationCoefficients[i]), x, y,
                           "-5.3f", 0, CoefficientLabels[i], 4));
    }
    rows.push_back(End(1, 13, 39, 32));
    return rows;
}

Rows AutomRows() {
    return Rows{
        Group(4, 22, TEXT_DELAY, 75, 4),
        Put(AT(FIELD_TEXT, VALUE_UINT16, SetupData.Autom.ShutDownMinutes), 5, 24, "3d", 0, TEXT_SHUT_DOWN_MN, 14),
        Put(AT(FIELD_TEXT, VALUE_UINT16, SetupData.Autom.NeedleUpMinutes), 42, 24, "2d", 0, TEXT_NEEDLE_UP, 14),
        Put(AT(FIELD_TEXT, VALUE_UINT16, SetupData.Autom.CleanFrequency), 5, 26, "4d", 0, TEXT_CLEAN_FREQUENCY, 24),
        EndGroup(),
        Box(AT(FIELD_CHECK, VALUE_NONE, SetupData.PressureChecking), 5, 28, TEXT_PRESSURE),
        Box(AT(FIELD_CHECK, VALUE_NONE, SetupData.Autom.ValidAutoclean), 30, 28, TEXT_VALID_AUTOCLEAN),
        Box(AT(FIELD_CHECK, VALUE_NONE, SetupData.AmPmMode), 56, 28, TEXT_AM_PM),
        Box(AT(FIELD_CHECK, VALUE_NONE, SetupData.Autom.ReagentChecking), 5, 31, TEXT_REAGENT_CHECKING),
        Put(TextRow(1), 5, 30, nullptr, 8, TEXT_DATE_FORMAT, 11),
        End(1, 24, 39, 32),
    };
}

Rows IdentRows() {
    SetupIdent& ident = SetupData.Ident;
    return Rows{
        Group(4, 33, TEXT_OPTIONS, 38, 11),
        Box(AT(FIELD_CHECK, VALUE_NONE, ident.AlwaysId), 5, 35, TEXT_ALWAYS_ID),
        Box(AT(FIELD_CHECK, VALUE_NONE, ident.AlwaysPid), 5, 37, TEXT_ALWAYS_PID),
        Box(AT(FIELD_CHECK, VALUE_NONE, ident.StartupAlarms), 5, 39, TEXT_STARTUP_ALARMS),
        Box(AT(FIELD_CHECK, VALUE_NONE, ident.Ruo), 23, 35, TEXT_RUO),
        Box(AT(FIELD_CHECK, VALUE_NONE, ident.UsMode), 23, 37, TEXT_US_MODE),
        Box(AT(FIELD_CHECK, VALUE_NONE, ident.AbsoluteLmg), 23, 39, TEXT_ABSOLUTE_LMG),
        Box(AT(FIELD_CHECK, VALUE_NONE, ident.QcAlarms), 23, 41, TEXT_QC_ALARMS),
        EndGroup(),
        Group(44, 33, TEXT_BOLD, 35, 11),
        Box(AT(FIELD_CHECK, VALUE_NONE, ident.BoldDisplay[BOLD_OVER_RANGE]), 45, 35, TEXT_OVER_RANGE),
        Box(AT(FIELD_CHECK, VALUE_NONE, ident.BoldDisplay[BOLD_DIL]), 62, 35, TEXT_DIL),
        Box(AT(FIELD_CHECK, VALUE_NONE, ident.BoldDisplay[BOLD_REJECT]), 45, 37, TEXT_REJECT),
        Box(AT(FIELD_CHECK, VALUE_NONE, ident.BoldDisplay[BOLD_PANIC_HIGH]), 45, 39, TEXT_PANIC_HIGH),
        Box(AT(FIELD_CHECK, VALUE_NONE, ident.BoldDisplay[BOLD_PANIC_LOW]), 62, 39, TEXT_PANIC_LOW),
        Box(AT(FIELD_CHECK, VALUE_NONE, ident.BoldDisplay[BOLD_LIMIT_HIGH]), 45, 41, TEXT_LIMIT_HIGH),
        Box(AT(FIELD_CHECK, VALUE_NONE, ident.BoldDisplay[BOLD_LIMIT_LOW]), 62, 41, TEXT_LIMIT_LOW),
        EndGroup(),
        Group(4, 45, TEXT_BAR_CODE, 38, 4),
        Box(AT(FIELD_RADIO, VALUE_NONE, SetupData.BarCodePid), 5, 47, TEXT_PID),
        Box(AT(FIELD_RADIO, VALUE_NONE, SetupData.BarCodeId), 18, 47, TEXT_ID),
        Box(AT(FIELD_RADIO, VALUE_NONE, SetupData.BarCodeSid), 31, 47, TEXT_SID),
        EndGroup(),
        End(1, 36, 79, 32),
    };
}

Rows StorageRows() {
    return Rows{
        Box(AT(FIELD_CHECK, VALUE_NONE, SetupData.FifoMode), 45, 46, TEXT_FIFO),
        Box(AT(FIELD_CHECK, VALUE_NONE, SetupData.RealTimeRunsSave), 45, 48, TEXT_REAL_TIME),
        End(45, 45, 35, 4),
    };
}

Rows PrinterRows() {
    SetupPrinter& printer = SetupData.Printer;
    return Rows{
        Group(4, 50, TEXT_PRINT_HEADING, 38, 13),
        Box(AT(FIELD_CHECK, VALUE_NONE, printer.Content[PRINT_NORMAL_LIMITS]), 5, 52, TEXT_NORMAL_LIMITS),
        Box(AT(FIELD_CHECK, VALUE_NONE, printer.Content[PRINT_PATHOLOGIES]), 24, 52, TEXT_PATHOLOGIES),
        Box(AT(FIELD_CHECK, VALUE_NONE, printer.Content[PRINT_HEADER]), 5, 54, TEXT_HEADER),
        Box(AT(FIELD_CHECK, VALUE_NONE, printer.Content[PRINT_FLAGS]), 24, 54, TEXT_FLAGS),
        Box(AT(FIELD_CHECK, VALUE_NONE, printer.Content[PRINT_COMMENTS]), 5, 56, TEXT_COMMENTS),
        Box(AT(FIELD_CHECK, VALUE_NONE, printer.Content[PRINT_CURVES]), 24, 56, TEXT_CURVES),
        Box(AT(FIELD_CHECK, VALUE_NONE, printer.Content[PRINT_UNITS]), 5, 58, TEXT_UNITS),
        Put(TextRow(1), 5, 60, nullptr, 14, TEXT_PAPER_SIZE, 16),
        EndGroup(),
        Group(44, 50, TEXT_AUTO_PRINT, 35, 7),
        Box(AT(FIELD_CHECK, VALUE_NONE, printer.AutoPrint[AUTO_PRINT_ANALYSIS]), 45, 52, TEXT_ANALYSIS),
        Box(AT(FIELD_CHECK, VALUE_NONE, printer.AutoPrint[AUTO_PRINT_QC]), 64, 52, TEXT_QC),
        Box(AT(FIELD_CHECK, VALUE_NONE, printer.AutoPrint[AUTO_PRINT_STARTUP]), 45, 54, TEXT_STARTUP),
        EndGroup(),
        Label(44, 57, TEXT_HEADER, 6),
        Put(AT(FIELD_EDIT, VALUE_TEXT, printer.HeaderLine1), 44, 59, "80s", 35),
        Put(AT(FIELD_EDIT, VALUE_TEXT, printer.HeaderLine2), 44, 61, "80s", 35),
        End(1, 55, 79, 32),
    };
}

Rows TransmitRows() {
    SetupConnex& connex = SetupData.Connex;
    return Rows{
        Group(4, 64, TEXT_TRANSMIT, 75, 27),
        Put(AT(FIELD_TEXT, VALUE_UINT8, connex.InstrumentNumber), 5, 67, "02d", 0, TEXT_KORVEX_NUMBER, 14),
        Put(AT(FIELD_TEXT, VALUE_UINT16, connex.DelayMs), 5, 69, "5d", 0, TEXT_DELAY, 14),
        Box(AT(FIELD_CHECK, VALUE_NONE, connex.Handshake), 5, 71, TEXT_HANDSHAKE),
        Put(TextRow(6), 5, 73, nullptr, 11, TEXT_COM_MODE, 9),
        Put(TextRow(1), 5, 75, nullptr, 4, TEXT_FORMAT, 9),
        EndGroup(),
        Group(6, 77, TEXT_SERIAL_PARAM, 28, 12),
        Put(TextRow(2), 7, 79, nullptr, 6, TEXT_BAUDS, 12),
        Put(TextRow(3), 7, 81, nullptr, 6, TEXT_PARITY, 12),
        Put(TextRow(4), 7, 83, nullptr, 6, TEXT_STOP_BITS, 12),
        Put(TextRow(5), 7, 85, nullptr, 8, TEXT_FLOW, 12),
        Label(7, 87, TEXT_LENGTH, 6),
        Label(20, 87, TEXT_8_BITS, 6),
        EndGroup(),
        End(),
    };
}

Rows NetworkRows() {
    SetupNet& net = SetupData.Net;
    return Rows{
        Group(36, 67, TEXT_NET_PARAM, 39, 20),
        EndGroup(),
        Group(36, 69, TEXT_HOST, 39, 9),
        Put(TextRow(1), 38, 71, nullptr, 6, TEXT_PROTOCOL, 15),
        Put(AT(FIELD_TEXT, VALUE_STRING, net.HostAddress), 38, 73, "-15s", 0, TEXT_ADDRESS, 15),
        Put(AT(FIELD_TEXT, VALUE_UINT16, net.HostPort), 38, 75, "6d", 0, TEXT_PORT, 15),
        EndGroup(),
        Group(36, 77, TEXT_AUTOMATON, 39, 12),
        Put(AT(FIELD_TEXT, VALUE_STRING, net.AutomatonAddress), 38, 79, "-15s", 0, TEXT_ADDRESS, 15),
        Put(AT(FIELD_TEXT, VALUE_STRING, net.Mask), 38, 81, "-15s", 0, TEXT_MASK, 15),
        Put(AT(FIELD_TEXT, VALUE_STRING, net.Gateway), 38, 83, "-15s", 0, TEXT_GATEWAY, 15),
        Put(AT(FIELD_TEXT, VALUE_STRING, SetupPrintMacText), 38, 85, "17s", 0, TEXT_MAC, 15),
        Put(AT(FIELD_TEXT, VALUE_INT32, SetupPrintPort), 38, 87, "6d", 0, TEXT_PORT, 15),
        EndGroup(),
        End(),
    };
}

Rows LimitsRows() {
    Rows rows{
        Put(TextRow(1), 30, 9, nullptr, 10, TEXT_TYPE, 7),
        Label(13, 11, 834, 1),
        Label(22, 11, 832, 1),
        Label(29, 11, 831, 1),
        Label(36, 11, 833, 1),
    };
    // PCT and PDW are research values: their lines print only when RUO is set.
    constexpr std::size_t RESEARCH_LINES = 2;
    for (std::size_t i = 0; i < PRINTED_PARAMETER_COUNT; ++i) {
        if (i == PRINTED_PARAMETER_COUNT - RESEARCH_LINES)
            rows.push_back(AT(FIELD_CONDITION, VALUE_IF_SET, SetupData.Ident.Ruo));
        uint8_t slot = PrintedParameterOrder[i];
        auto y = static_cast<uint16_t>(12 + 2 * i);
        auto limit = [&](std::size_t base, uint16_t x, int16_t label, uint16_t width) {
            FieldDescriptor row = Member(FIELD_TEXT, VALUE_PARAM, base + slot * sizeof(float), sizeof(float));
            row.command = slot;
            return Put(row, x, y, nullptr, 5, label, width);
        };
        rows.push_back(limit(offsetof(TypeProfile, L), 5, ShortParameterLabels[i], 7));
        // A column apart from L, so that a five-character L ("0.100") never runs into l.
        rows.push_back(limit(offsetof(TypeProfile, l), 19, NO_TEXT, 0));
        rows.push_back(limit(offsetof(TypeProfile, h), 26, NO_TEXT, 0));
        rows.push_back(limit(offsetof(TypeProfile, H), 33, NO_TEXT, 0));
    }
    rows.push_back(FieldDescriptor{.kind = FIELD_CONDITION, .dataType = VALUE_END_IF});
    rows.push_back(End());
    return rows;
}

Rows AlarmsRows() {
    static constexpr int16_t labels[DISTRIBUTION_ALARM_COUNT] = {11, 12, 13, 14, 15, 21, 22, 16, 17, 18};
    // The count stands a column apart from the percentage ("5.0 09999", not "5.009999").
    Rows rows{Label(53, 11, TEXT_PERCENT, 1), Label(61, 11, TEXT_COUNT, 1)};
    const std::size_t block = offsetof(TypeProfile, Alarms);
    for (std::size_t i = 0; i < DISTRIBUTION_ALARM_COUNT; ++i) {
        auto y = static_cast<uint16_t>(12 + 2 * i);
        rows.push_back(Put(Member(FIELD_TEXT, VALUE_FLOAT,
                                  block + offsetof(TypeAlarmBlock, Percent) + i * sizeof(float), sizeof(float)),
                           48, y, "5.1f", 0, labels[i], 4));
        rows.push_back(
            Put(Member(FIELD_TEXT, VALUE_UINT16, block + offsetof(TypeAlarmBlock, Count) + i * sizeof(std::uint16_t),
                       sizeof(std::uint16_t)),
                59, y, "05d"));
    }
    rows.push_back(End());
    return rows;
}

FieldDescriptor Threshold(unsigned channel, uint16_t x, uint16_t y, int16_t label, uint16_t width) {
    std::size_t offset = offsetof(TypeProfile, Thresholds) + offsetof(TypeThresholds, Channel) + channel;
    return Put(Member(FIELD_TEXT, VALUE_UINT8, offset, 1), x, y, "03d", 0, label, width);
}

Rows ThresholdsRows() {
    return Rows{
        Group(4, 50, TEXT_WBC, 36, 8),
        Threshold(THRESHOLD_M1, 5, 52, 844, 2),
        Threshold(THRESHOLD_CL1, 12, 52, 835, 3),
        Threshold(THRESHOLD_CL1_2, 20, 52, 836, 5),
        Threshold(THRESHOLD_M2, 5, 54, 845, 2),
        Threshold(THRESHOLD_CL2, 12, 54, 837, 3),
        Threshold(THRESHOLD_CL2_2, 20, 54, 839, 5),
        Threshold(THRESHOLD_CL2_3, 30, 54, 840, 5),
        Threshold(THRESHOLD_CL5, 20, 56, 843, 5),
        EndGroup(),
        Group(4, 60, TEXT_RBC, 36, 6),
        Threshold(THRESHOLD_CR1, 5, 62, 851, 3),
        Threshold(THRESHOLD_CR2, 5, 64, 852, 3),
        EndGroup(),
        Group(42, 50, TEXT_PLT, 36, 10),
        Threshold(THRESHOLD_P, 43, 52, 846, 3),
        Threshold(THRESHOLD_CP1, 43, 54, 847, 3),
        Threshold(THRESHOLD_CP2, 43, 56, 848, 3),
        Threshold(THRESHOLD_CP3, 43, 58, 849, 3),
        Threshold(THRESHOLD_CP3_2, 53, 58, 850, 5),
        EndGroup(),
        End(),
    };
}

Rows ProdAdjustRows() {
    Rows rows{Group(5, 72, TEXT_PROD_ADJUST, 28, 9)};
    for (std::size_t i = 0; i < 3; ++i) {
        auto y = static_cast<uint16_t>(74 + 2 * i);
        rows.push_back(Put(AT(FIELD_TEXT, VALUE_FLOAT, SetupData.LatexValues[i]), 7, y, "5.3f"));
        rows.push_back(Put(AT(FIELD_TEXT, VALUE_FLOAT, ThresholdVolumes[i]), 22, y, "03.0f"));
    }
    rows.push_back(EndGroup());
    rows.push_back(End());
    return rows;
}

Rows CorrectionRows() {
    Rows rows{Label(5, 67, TEXT_COEFFICIENTS, 14)};
    for (std::size_t i = 0; i < COEFFICIENT_COUNT; ++i) {
        auto x = static_cast<uint16_t>(5 + 12 * (i % 5));
        auto y = static_cast<uint16_t>(69 + i / 5);
        std::size_t offset = offsetof(TypeProfile, Correction) + offsetof(TypeCorrection, Factor) + i * sizeof(float);
        rows.push_back(
            Put(Member(FIELD_TEXT, VALUE_FLOAT, offset, sizeof(float)), x, y, "-5.3f", 0, CoefficientLabels[i], 4));
    }
    rows.push_back(End());
    return rows;
}

FieldDescriptor Counting(std::int32_t& value, uint16_t x, uint16_t y) {
    return Put(AT(FIELD_TEXT, VALUE_INT32, value), x, y, "-5d", 5);
}

Rows TechnicianRows() {
    SetupCountingBlock& c = SetupPrintCounting;
    return Rows{
        Group(4, 82, TEXT_TECHNICIAN, 60, 8),
        Counting(c.wbcGain, 5, 84),
        Counting(c.wbcThreshold, 15, 84),
        Counting(c.wbcLowWidth, 25, 84),
        Counting(c.wbcHighWidth, 35, 84),
        Counting(c.rbcGain, 5, 85),
        Counting(c.rbcThreshold, 15, 85),
        Counting(c.rbcLowWidth, 25, 85),
        Counting(c.rbcHighWidth, 35, 85),
        Counting(c.pltGain, 5, 86),
        Counting(c.pltLowThreshold, 15, 86),
        Counting(c.pltHighThreshold, 25, 86),
        Counting(c.pltLowWidth, 35, 86),
        Counting(c.pltHighWidth, 45, 86),
        Put(AT(FIELD_TEXT, VALUE_UINT16, SetupData.Coefficients.PltOffset), 55, 86, "-5d", 5),
        Put(AT(FIELD_TEXT, VALUE_UINT8, SetupData.Coefficients.BlankHgb), 5, 87, "-5d", 5),
        Put(AT(FIELD_TEXT, VALUE_INT32, SetupPrintAdjustValue), 15, 87, "-5d", 5),
        Put(AT(FIELD_TEXT, VALUE_UINT16, SetupPrintLyse), 5, 88, "-5d", 5),
        EndGroup(),
        End(1, 82, 39, 50),
    };
}

Rows ReagentsRows() {
    static constexpr int16_t names[REAGENT_COUNT] = {TEXT_DILUENT, TEXT_LYSE, TEXT_CLEANER, TEXT_WASTE};
    Rows rows;
    for (std::size_t i = 0; i < REAGENT_COUNT; ++i) {
        auto top = static_cast<uint16_t>(10 + 7 * i);
        ReagentRecord& reagent = SetupData.Reagents[i];
        rows.push_back(Group(4, top, names[i], 75, 6));
        if (i + 1 < REAGENT_COUNT) {
            rows.push_back(
                Put(AT(FIELD_TEXT, VALUE_TEXT, reagent.Lot), 5, static_cast<uint16_t>(top + 2), "10s", 0, TEXT_LOT, 3));
            rows.push_back(Put(AT(FIELD_TEXT, VALUE_DATE, reagent.Expiry), 35, static_cast<uint16_t>(top + 2), "11s", 0,
                               TEXT_EXPIRY, 6));
        }
        auto line = static_cast<uint16_t>(top + 4);
        rows.push_back(Put(AT(FIELD_TEXT, VALUE_FLOAT, ReagentLevels[i]), 5, line, "7.1f", 0, TEXT_CAPACITY, 14));
        rows.push_back(Put(AT(FIELD_TEXT, VALUE_FLOAT, reagent.Capacity), 30, line, "7.1f", 0, TEXT_SLASH, 1));
        rows.push_back(EndGroup());
    }
    rows.push_back(End(1, 10, 79, 33));
    return rows;
}

Rows CycleCountersRows() {
    return Rows{
        Group(4, 38, TEXT_CYCLES_COUNTER, 75, 6),
        Put(AT(FIELD_TEXT, VALUE_UINT16, Instrument.Runs), 5, 40, "-5d", 0, TEXT_RUNS, 14),
        Put(AT(FIELD_TEXT, VALUE_UINT16, Instrument.Startup), 30, 40, "-5d", 0, TEXT_STARTUP_COUNT, 14),
        Put(AT(FIELD_TEXT, VALUE_UINT16, Instrument.ShutDown), 50, 40, "-5d", 0, TEXT_SHUT_DOWN, 14),
        EndGroup(),
        End(1, 38, 79, 32),
    };
}

#undef AT
#undef BIND

Rows HeaderStore = HeaderRows();
Rows VersionsStore = VersionsRows();
Rows GeneralStore = GeneralRows();
Rows AutomStore = AutomRows();
Rows IdentStore = IdentRows();
Rows StorageStore = StorageRows();
Rows PrinterStore = PrinterRows();
Rows TransmitStore = TransmitRows();
Rows NetworkStore = NetworkRows();
Rows LimitsStore = LimitsRows();
Rows AlarmsStore = AlarmsRows();
Rows ThresholdsStore = ThresholdsRows();
Rows ProdAdjustStore = ProdAdjustRows();
Rows CorrectionStore = CorrectionRows();
Rows TechnicianStore = TechnicianRows();
Rows ReagentsStore = ReagentsRows();
Rows CycleCountersStore = CycleCountersRows();

}  // namespace

FieldDescriptor* const SetupHeaderTable = HeaderStore.data();
FieldDescriptor* const SetupVersionsTable = VersionsStore.data();
FieldDescriptor* const SetupGeneralTable = GeneralStore.data();
FieldDescriptor* const SetupAutomTable = AutomStore.data();
FieldDescriptor* const SetupIdentTable = IdentStore.data();
FieldDescriptor* const SetupStorageTable = StorageStore.data();
FieldDescriptor* const SetupPrinterTable = PrinterStore.data();
FieldDescriptor* const SetupTransmitTable = TransmitStore.data();
FieldDescriptor* const SetupNetworkTable = NetworkStore.data();
FieldDescriptor* const TypeLimitsTable = LimitsStore.data();
FieldDescriptor* const TypeAlarmsTable = AlarmsStore.data();
FieldDescriptor* const TypeThresholdsTable = ThresholdsStore.data();
FieldDescriptor* const ProdAdjustTable = ProdAdjustStore.data();
FieldDescriptor* const TypeCorrectionTable = CorrectionStore.data();
FieldDescriptor* const TechnicianTable = TechnicianStore.data();
FieldDescriptor* const ReagentsTable = ReagentsStore.data();
FieldDescriptor* const CycleCountersTable = CycleCountersStore.data();

const SetupReportTableEntry SetupReportTableList[] = {
    {"SetupHeaderTable", SetupHeaderTable, sizeof(SetupVersionTexts)},
    {"SetupVersionsTable", SetupVersionsTable, sizeof(SetupVersionTexts)},
    {"SetupGeneralTable", SetupGeneralTable, sizeof(SetupRecord)},
    {"SetupAutomTable", SetupAutomTable, sizeof(SetupAutom)},
    {"SetupIdentTable", SetupIdentTable, sizeof(SetupIdent)},
    {"SetupStorageTable", SetupStorageTable, sizeof(SetupRecord)},
    {"SetupPrinterTable", SetupPrinterTable, sizeof(SetupPrinter)},
    {"SetupTransmitTable", SetupTransmitTable, sizeof(SetupConnex)},
    {"SetupNetworkTable", SetupNetworkTable, sizeof(SetupConnex)},
    {"TypeLimitsTable", TypeLimitsTable, sizeof(TypeProfile)},
    {"TypeAlarmsTable", TypeAlarmsTable, sizeof(TypeProfile)},
    {"TypeThresholdsTable", TypeThresholdsTable, sizeof(TypeProfile)},
    {"ProdAdjustTable", ProdAdjustTable, sizeof(SetupData.LatexValues)},
    {"TypeCorrectionTable", TypeCorrectionTable, sizeof(TypeProfile)},
    {"TechnicianTable", TechnicianTable, sizeof(SetupCountingBlock)},
    {"ReagentsTable", ReagentsTable, sizeof(SetupData.Reagents)},
    {"CycleCountersTable", CycleCountersTable, sizeof(InstrumentState)},
};
const std::size_t SetupReportTableCount = std::size(SetupReportTableList);

std::size_t SetupTableRowCount(const FieldDescriptor* table) {
    std::size_t n = 0;
    while (!table[n].IsTerminator()) ++n;
    return n + 1;
}
