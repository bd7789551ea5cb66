// The descriptor tables of the setup printout.

#include "reports/SetupReportTables.h"

#include <cstddef>
#include <vector>

#include "data/Globals.h"
#include "forms/TableOnFirstUse.h"
#include "reports/AnalysisLayouts.h"
#include "reports/PageHeader.h"
#include "texts/TextIds.h"

// The slots have no fixed meaning: slot 1 carries the language in the general form, the date
// format in AutomRows, the paper size in PrinterRows, the format in TransmitRows, the protocol in
// NetworkRows and the type in LimitsRows. The rows keep the address of a slot, not its text, so a
// slot has to be refilled between two forms that share it.
char16_t SetupPrintTexts[SETUP_PRINT_TEXT_COUNT][SETUP_PRINT_TEXT_SIZE] = {};
// Room for the 17 characters that NetworkRows prints with "17s", plus the terminating zero.
char SetupPrintMacText[18] = {};
// NetworkRows reads this through its address as VALUE_INT32, so the variable has to stay 32 bits
// wide; with a narrower type the row would read the bytes behind it. The same bond ties
// SetupPrintLyse to VALUE_UINT16. 3000 is printed until something else is stored.
std::uint32_t SetupPrintPort = 3000;
std::uint16_t SetupPrintLyse = 0;
SetupCountingBlock SetupPrintCounting{};
std::uint32_t SetupPrintAdjustValue = 0;

namespace {

// The coefficient labels in the order of the coefficient records.
constexpr int16_t CoefficientLabels[COEFFICIENT_COUNT] = {TEXT_WBC, TEXT_RBC, TEXT_HGB, TEXT_HCT,
                                                          TEXT_PLT, TEXT_MPV, TEXT_RDW};

// For rows that show one particular variable: the row is tied to that variable whatever record the
// form is given.
#define AT(kindCode, typeCode, variable) \
    FieldDescriptor { FIELD_AT(kindCode, typeCode, variable) }
// For rows that show a member of the record handed to the form: the row names the record type and
// the member, not an object.
#define BIND(kindCode, typeCode, Record, member) \
    FieldDescriptor { FIELD_BIND(kindCode, typeCode, Record, member) }

// Slots are counted from 1 here, so PrintText(1) is SetupPrintTexts[0] and PrintText(6) is the
// last one. 0 or 7 would point outside the array.
char16_t* PrintText(int n) { return SetupPrintTexts[n - 1]; }
FieldDescriptor TextRow(int n) {
    // bindSize is in bytes, not characters: a slot of 90 char16_t gives 180.
    return FieldDescriptor{.kind = FIELD_TEXT,
                           .dataType = VALUE_TEXT,
                           .valueAddress = PrintText(n),
                           .bindSize = static_cast<uint16_t>(sizeof SetupPrintTexts[0])};
}

using Rows = std::vector<FieldDescriptor>;

// WritePageHeader appends the shared header rows to the vector first, with the report title as one
// of its arguments; the group end and the form end must follow them, because the table is closed
// by its last row.
Rows HeaderRows() {
    Rows rows;
    WritePageHeader(rows, PageShape::PORTRAIT, Label(Cell(4, 2), TEXT_SETUP_REPORT, 12), PAGE_LABEL_FONT);
    rows.push_back(EndGroup());
    rows.push_back(FormEnd(1, 1, 40, 7));
    return rows;
}

// The texts come from the SetupVersionTexts record given to the form, except the board number,
// which is read straight from SetupData. The soft version starts at cell 3 + 13 = 16 and its seven
// characters reach cell 22, which leaves cell 23 blank before the release at 24. Widening the
// label or the "7s" format means moving the release too.
Rows VersionsRows() {
    return Rows{
        Labelled(Cell(3, 8), BIND(FIELD_TEXT, VALUE_STRING, SetupVersionTexts, softVersion), TEXT_SOFT_VERSION, "7s")
            .LabelWidth(13),
        // The release starts one cell after the widest soft version, so it never covers its last letter.
        Value(Cell(24, 8), BIND(FIELD_TEXT, VALUE_STRING, SetupVersionTexts, release), "5s"),
        Labelled(Cell(57, 8), AT(FIELD_TEXT, VALUE_STRING, SetupData.BoardNumber), TEXT_BOARD, "10s").LabelWidth(10),
        Labelled(Cell(3, 10), BIND(FIELD_TEXT, VALUE_STRING, SetupVersionTexts, setupVersion), TEXT_SETUP_VERSION, "8s")
            .LabelWidth(13),
        Labelled(Cell(32, 10), BIND(FIELD_TEXT, VALUE_STRING, SetupVersionTexts, fpgaVersion), TEXT_FPGA, "5s")
            .LabelWidth(14),
        Labelled(Cell(57, 10), BIND(FIELD_TEXT, VALUE_STRING, SetupVersionTexts, loaderVersion), TEXT_LOADER, "5s")
            .LabelWidth(7),
        FormEnd(1, 8, 39, 5),
    };
}

// Needs text slots 1 to 3 filled with the names of the language, the printer and the units. The
// two SID numbers come from different places: the start value from the setup record, the current
// one from the instrument state.
Rows GeneralRows() {
    Rows rows{
        Labelled(Cell(5, 13), TextRow(1), TEXT_LANGUAGE, nullptr).Length(14).LabelWidth(9),
        Labelled(Cell(30, 13), TextRow(2), TEXT_PRINTER, nullptr).Length(10).LabelWidth(12),
        Labelled(Cell(53, 13), TextRow(3), TEXT_UNITS, nullptr).Length(8).LabelWidth(6),
        Labelled(Cell(5, 15), AT(FIELD_TEXT, VALUE_INT32, SetupData.Autom.StartDaySid), TEXT_START_SID, "-9d")
            .LabelWidth(14),
        Labelled(Cell(40, 15), AT(FIELD_TEXT, VALUE_INT32, Instrument.CurrentSid), TEXT_CURRENT_SID, "-9d")
            .LabelWidth(12),
        Label(Cell(5, 18), TEXT_COEFFICIENTS, 14),
    };
    for (std::size_t i = 0; i < COEFFICIENT_COUNT; ++i) {
        auto x = static_cast<uint16_t>(5 + 12 * (i % 5));
        auto y = static_cast<uint16_t>(19 + i / 5);
        // The label and the value share the index i, so CoefficientLabels must keep the order of
        // the stored coefficients. Label (4 cells) and value (5 characters) take 9 of the 12 cells
        // of a column.
        rows.push_back(Labelled(Cell(x, y),
                                AT(FIELD_TEXT, VALUE_FLOAT, SetupData.Coefficients.CalibrationCoefficients[i]),
                                CoefficientLabels[i], "-5.3f")
                           .LabelWidth(4));
    }
    rows.push_back(FormEnd(1, 13, 39, 32));
    return rows;
}

// The rows are tied to variables, and not all of them lie in SetupData.Autom: PressureChecking and
// AmPmMode are members of SetupData itself. Text slot 1 must hold the date format by now,
// replacing the language that GeneralRows shows from the same slot.
Rows AutomRows() {
    return Rows{
        Group(Cell(4, 22), 75, 4, TEXT_DELAY),
        Labelled(Cell(5, 24), AT(FIELD_TEXT, VALUE_UINT16, SetupData.Autom.ShutDownMinutes), TEXT_SHUT_DOWN_MN, "3d")
            .LabelWidth(14),
        Labelled(Cell(42, 24), AT(FIELD_TEXT, VALUE_UINT16, SetupData.Autom.NeedleUpMinutes), TEXT_NEEDLE_UP, "2d")
            .LabelWidth(14),
        Labelled(Cell(5, 26), AT(FIELD_TEXT, VALUE_UINT16, SetupData.Autom.CleanFrequency), TEXT_CLEAN_FREQUENCY, "4d")
            .LabelWidth(24),
        EndGroup(),
        Labelled(Cell(5, 28), AT(FIELD_CHECK, VALUE_NONE, SetupData.PressureChecking), TEXT_PRESSURE, nullptr),
        Labelled(Cell(30, 28), AT(FIELD_CHECK, VALUE_NONE, SetupData.Autom.ValidAutoclean), TEXT_VALID_AUTOCLEAN,
                 nullptr),
        Labelled(Cell(56, 28), AT(FIELD_CHECK, VALUE_NONE, SetupData.AmPmMode), TEXT_AM_PM, nullptr),
        Labelled(Cell(5, 31), AT(FIELD_CHECK, VALUE_NONE, SetupData.Autom.ReagentChecking), TEXT_REAGENT_CHECKING,
                 nullptr),
        Labelled(Cell(5, 30), TextRow(1), TEXT_DATE_FORMAT, nullptr).Length(8).LabelWidth(11),
        FormEnd(1, 24, 39, 32),
    };
}

// Three framed groups: the options, the cases printed in bold, and the bar code choice. Group and
// EndGroup have to stay paired, since rows belong to a group by standing between the two. The bar
// code choice is held in three separate fields of SetupData, one for each radio row.
Rows IdentRows() {
    // Merely a shorter name: the rows end up with addresses inside the global setup record, which
    // outlives this function, so a table built once goes on showing the current settings.
    SetupIdent& ident = SetupData.Ident;
    return Rows{
        Group(Cell(4, 33), 38, 11, TEXT_OPTIONS),
        Labelled(Cell(5, 35), AT(FIELD_CHECK, VALUE_NONE, ident.AlwaysId), TEXT_ALWAYS_ID, nullptr),
        Labelled(Cell(5, 37), AT(FIELD_CHECK, VALUE_NONE, ident.AlwaysPid), TEXT_ALWAYS_PID, nullptr),
        Labelled(Cell(5, 39), AT(FIELD_CHECK, VALUE_NONE, ident.StartupAlarms), TEXT_STARTUP_ALARMS, nullptr),
        Labelled(Cell(23, 35), AT(FIELD_CHECK, VALUE_NONE, ident.Ruo), TEXT_RUO, nullptr),
        Labelled(Cell(23, 37), AT(FIELD_CHECK, VALUE_NONE, ident.UsMode), TEXT_US_MODE, nullptr),
        Labelled(Cell(23, 39), AT(FIELD_CHECK, VALUE_NONE, ident.AbsoluteLmg), TEXT_ABSOLUTE_LMG, nullptr),
        Labelled(Cell(23, 41), AT(FIELD_CHECK, VALUE_NONE, ident.QcAlarms), TEXT_QC_ALARMS, nullptr),
        EndGroup(),
        Group(Cell(44, 33), 35, 11, TEXT_BOLD),
        Labelled(Cell(45, 35), AT(FIELD_CHECK, VALUE_NONE, ident.BoldDisplay[BOLD_OVER_RANGE]), TEXT_OVER_RANGE,
                 nullptr),
        Labelled(Cell(62, 35), AT(FIELD_CHECK, VALUE_NONE, ident.BoldDisplay[BOLD_DIL]), TEXT_DIL, nullptr),
        Labelled(Cell(45, 37), AT(FIELD_CHECK, VALUE_NONE, ident.BoldDisplay[BOLD_REJECT]), TEXT_REJECT, nullptr),
        Labelled(Cell(45, 39), AT(FIELD_CHECK, VALUE_NONE, ident.BoldDisplay[BOLD_PANIC_HIGH]), TEXT_PANIC_HIGH,
                 nullptr),
        Labelled(Cell(62, 39), AT(FIELD_CHECK, VALUE_NONE, ident.BoldDisplay[BOLD_PANIC_LOW]), TEXT_PANIC_LOW, nullptr),
        Labelled(Cell(45, 41), AT(FIELD_CHECK, VALUE_NONE, ident.BoldDisplay[BOLD_LIMIT_HIGH]), TEXT_LIMIT_HIGH,
                 nullptr),
        Labelled(Cell(62, 41), AT(FIELD_CHECK, VALUE_NONE, ident.BoldDisplay[BOLD_LIMIT_LOW]), TEXT_LIMIT_LOW, nullptr),
        EndGroup(),
        Group(Cell(4, 45), 38, 4, TEXT_BAR_CODE),
        Labelled(Cell(5, 47), AT(FIELD_RADIO, VALUE_NONE, SetupData.BarCodePid), TEXT_PID, nullptr),
        Labelled(Cell(18, 47), AT(FIELD_RADIO, VALUE_NONE, SetupData.BarCodeId), TEXT_ID, nullptr),
        Labelled(Cell(31, 47), AT(FIELD_RADIO, VALUE_NONE, SetupData.BarCodeSid), TEXT_SID, nullptr),
        EndGroup(),
        FormEnd(1, 36, 79, 32),
    };
}

// Stands to the right of the bar code group of IdentRows, which starts at cell 4 and is 38 wide
// and so ends before cell 45. The two forms share these lines of the page, so moving one means
// checking the other.
Rows StorageRows() {
    return Rows{
        Labelled(Cell(45, 46), AT(FIELD_CHECK, VALUE_NONE, SetupData.FifoMode), TEXT_FIFO, nullptr),
        Labelled(Cell(45, 48), AT(FIELD_CHECK, VALUE_NONE, SetupData.RealTimeRunsSave), TEXT_REAL_TIME, nullptr),
        FormEnd(45, 45, 35, 4),
    };
}

// The left group holds what a printout contains, the right one what is printed automatically. Text
// slot 1 must hold the name of the paper size. The Content and AutoPrint flags are picked by named
// index, so the order of the rows here is free and need not follow the arrays.
Rows PrinterRows() {
    SetupPrinter& printer = SetupData.Printer;
    return Rows{
        Group(Cell(4, 50), 38, 13, TEXT_PRINT_HEADING),
        Labelled(Cell(5, 52), AT(FIELD_CHECK, VALUE_NONE, printer.Content[PRINT_NORMAL_LIMITS]), TEXT_NORMAL_LIMITS,
                 nullptr),
        Labelled(Cell(24, 52), AT(FIELD_CHECK, VALUE_NONE, printer.Content[PRINT_PATHOLOGIES]), TEXT_PATHOLOGIES,
                 nullptr),
        Labelled(Cell(5, 54), AT(FIELD_CHECK, VALUE_NONE, printer.Content[PRINT_HEADER]), TEXT_HEADER, nullptr),
        Labelled(Cell(24, 54), AT(FIELD_CHECK, VALUE_NONE, printer.Content[PRINT_FLAGS]), TEXT_FLAGS, nullptr),
        Labelled(Cell(5, 56), AT(FIELD_CHECK, VALUE_NONE, printer.Content[PRINT_COMMENTS]), TEXT_COMMENTS, nullptr),
        Labelled(Cell(24, 56), AT(FIELD_CHECK, VALUE_NONE, printer.Content[PRINT_CURVES]), TEXT_CURVES, nullptr),
        Labelled(Cell(5, 58), AT(FIELD_CHECK, VALUE_NONE, printer.Content[PRINT_UNITS]), TEXT_UNITS, nullptr),
        Labelled(Cell(5, 60), TextRow(1), TEXT_PAPER_SIZE, nullptr).Length(14).LabelWidth(16),
        EndGroup(),
        Group(Cell(44, 50), 35, 7, TEXT_AUTO_PRINT),
        Labelled(Cell(45, 52), AT(FIELD_CHECK, VALUE_NONE, printer.AutoPrint[AUTO_PRINT_ANALYSIS]), TEXT_ANALYSIS,
                 nullptr),
        Labelled(Cell(64, 52), AT(FIELD_CHECK, VALUE_NONE, printer.AutoPrint[AUTO_PRINT_QC]), TEXT_QC, nullptr),
        Labelled(Cell(45, 54), AT(FIELD_CHECK, VALUE_NONE, printer.AutoPrint[AUTO_PRINT_STARTUP]), TEXT_STARTUP,
                 nullptr),
        EndGroup(),
        Label(Cell(44, 57), TEXT_HEADER, 6),
        Value(Cell(44, 59), AT(FIELD_EDIT, VALUE_TEXT, printer.HeaderLine1), "80s").Length(35),
        Value(Cell(44, 61), AT(FIELD_EDIT, VALUE_TEXT, printer.HeaderLine2), "80s").Length(35),
        FormEnd(1, 55, 79, 32),
    };
}

Rows TransmitRows() {
    SetupConnex& connex = SetupData.Connex;
    return Rows{
        Group(Cell(4, 64), 75, 27, TEXT_TRANSMIT),
        Labelled(Cell(5, 67), AT(FIELD_TEXT, VALUE_UINT8, connex.InstrumentNumber), TEXT_KORVEX_NUMBER, "02d")
            .LabelWidth(14),
        Labelled(Cell(5, 69), AT(FIELD_TEXT, VALUE_UINT16, connex.DelayMs), TEXT_DELAY, "5d").LabelWidth(14),
        Labelled(Cell(5, 71), AT(FIELD_CHECK, VALUE_NONE, connex.Handshake), TEXT_HANDSHAKE, nullptr),
        Labelled(Cell(5, 73), TextRow(6), TEXT_COM_MODE, nullptr).Length(11).LabelWidth(9),
        Labelled(Cell(5, 75), TextRow(1), TEXT_FORMAT, nullptr).Length(4).LabelWidth(9),
        EndGroup(),
        Group(Cell(6, 77), 28, 12, TEXT_SERIAL_PARAM),
        Labelled(Cell(7, 79), TextRow(2), TEXT_BAUDS, nullptr).Length(6).LabelWidth(12),
        Labelled(Cell(7, 81), TextRow(3), TEXT_PARITY, nullptr).Length(6).LabelWidth(12),
        Labelled(Cell(7, 83), TextRow(4), TEXT_STOP_BITS, nullptr).Length(6).LabelWidth(12),
        Labelled(Cell(7, 85), TextRow(5), TEXT_FLOW, nullptr).Length(8).LabelWidth(12),
        Label(Cell(7, 87), TEXT_LENGTH, 6),
        Label(Cell(20, 87), TEXT_8_BITS, 6),
        EndGroup(),
        FormEnd(0, 0, 0, 0),
    };
}

// Prints inside the frame drawn by TransmitRows, to the right of the serial parameters. Slot 1 now
// has to hold the protocol, where TransmitRows had the format. The first group is closed at once
// and contributes just its frame and title; the host and automaton rows have groups of their own.
Rows NetworkRows() {
    SetupNet& net = SetupData.Net;
    return Rows{
        Group(Cell(36, 67), 39, 20, TEXT_NET_PARAM),
        EndGroup(),
        Group(Cell(36, 69), 39, 9, TEXT_HOST),
        Labelled(Cell(38, 71), TextRow(1), TEXT_PROTOCOL, nullptr).Length(6).LabelWidth(15),
        Labelled(Cell(38, 73), AT(FIELD_TEXT, VALUE_STRING, net.HostAddress), TEXT_ADDRESS, "-15s").LabelWidth(15),
        Labelled(Cell(38, 75), AT(FIELD_TEXT, VALUE_UINT16, net.HostPort), TEXT_PORT, "6d").LabelWidth(15),
        EndGroup(),
        Group(Cell(36, 77), 39, 12, TEXT_AUTOMATON),
        Labelled(Cell(38, 79), AT(FIELD_TEXT, VALUE_STRING, net.AutomatonAddress), TEXT_ADDRESS, "-15s").LabelWidth(15),
        Labelled(Cell(38, 81), AT(FIELD_TEXT, VALUE_STRING, net.Mask), TEXT_MASK, "-15s").LabelWidth(15),
        Labelled(Cell(38, 83), AT(FIELD_TEXT, VALUE_STRING, net.Gateway), TEXT_GATEWAY, "-15s").LabelWidth(15),
        Labelled(Cell(38, 85), AT(FIELD_TEXT, VALUE_STRING, SetupPrintMacText), TEXT_MAC, "17s").LabelWidth(15),
        Labelled(Cell(38, 87), AT(FIELD_TEXT, VALUE_INT32, SetupPrintPort), TEXT_PORT, "6d").LabelWidth(15),
        EndGroup(),
        FormEnd(0, 0, 0, 0),
    };
}

// One line for each printed parameter with its four limits L, l, h and H. The values are given as
// offsets into TypeProfile, so the same table serves whichever type's profile the form receives;
// the type's name comes from text slot 1.
Rows LimitsRows() {
    Rows rows{
        Labelled(Cell(30, 9), TextRow(1), TEXT_TYPE, nullptr).Length(10).LabelWidth(7),
        Label(Cell(13, 11), 834, 1),
        Label(Cell(22, 11), 832, 1),
        Label(Cell(29, 11), 831, 1),
        Label(Cell(36, 11), 833, 1),
    };
    // PCT and PDW are research values: their lines print only when RUO is set.
    constexpr std::size_t RESEARCH_LINES = 2;
    for (std::size_t i = 0; i < PRINTED_PARAMETER_COUNT; ++i) {
        // Opens the condition once, in front of the first research line: with N lines that is
        // index N - 2. It stays open for the rest of the loop and is closed by the EndIf after it,
        // so the research parameters must remain the last two of the printing order.
        if (i == PRINTED_PARAMETER_COUNT - RESEARCH_LINES) rows.push_back(IfSet(SetupData.Ident.Ruo));
        // Two indexes are in play: i is the position on paper and picks the line and the short
        // label, while slot is the parameter's place in the profile arrays and picks the limits
        // and the Parameter setting. Mixing them up would print one parameter's limits against
        // another's name.
        uint8_t slot = PrintedParameterOrder[i];
        auto y = static_cast<uint16_t>(12 + 2 * i);
        // The offset of one element in a float array of the profile: base is where the array
        // starts, and slot 3 lies 3 * 4 = 12 bytes further on. The helper therefore fits L, l, h
        // and H alike.
        auto limit = [&](std::size_t base) {
            return MemberRow(FIELD_TEXT, VALUE_PARAM, base + slot * sizeof(float), sizeof(float));
        };
        rows.push_back(Labelled(Cell(5, y), limit(offsetof(TypeProfile, L)), ShortParameterLabels[i], nullptr)
                           .Length(5)
                           .LabelWidth(7)
                           .Parameter(slot));
        // A column apart from L, so that a five-character L ("0.100") never runs into l.
        rows.push_back(Value(Cell(19, y), limit(offsetof(TypeProfile, l)), nullptr).Length(5).Parameter(slot));
        // The value columns start at 19, 26 and 33: five characters each, with two blank cells
        // between them. The headings above are set three cells further in, at 22, 29 and 36.
        rows.push_back(Value(Cell(26, y), limit(offsetof(TypeProfile, h)), nullptr).Length(5).Parameter(slot));
        rows.push_back(Value(Cell(33, y), limit(offsetof(TypeProfile, H)), nullptr).Length(5).Parameter(slot));
    }
    // Ends the condition opened inside the loop, before the form end, so that the closing row does
    // not depend on RUO.
    rows.push_back(EndIf());
    rows.push_back(FormEnd(0, 0, 0, 0));
    return rows;
}

// Printed beside the limits of the same type: the lines follow the same 12 + 2 * i rule, but the
// columns start at cell 48. As in LimitsRows, the values are offsets into the TypeProfile given to
// the form.
Rows AlarmsRows() {
    static constexpr int16_t labels[DISTRIBUTION_ALARM_COUNT] = {11, 12, 13, 14, 15, 21, 22, 16, 17, 18};
    // The count stands a column apart from the percentage ("5.0 09999", not "5.009999").
    Rows rows{Label(Cell(53, 11), TEXT_PERCENT, 1), Label(Cell(61, 11), TEXT_COUNT, 1)};
    // The alarm block is a structure inside the profile, so an element's offset is the sum of
    // three parts: the block, the array within it and the element. For i = 3 the percentage lies
    // 12 bytes into Percent and the count 6 bytes into Count, because their elements differ in
    // size.
    const std::size_t block = offsetof(TypeProfile, Alarms);
    for (std::size_t i = 0; i < DISTRIBUTION_ALARM_COUNT; ++i) {
        auto y = static_cast<uint16_t>(12 + 2 * i);
        rows.push_back(Labelled(Cell(48, y),
                                MemberRow(FIELD_TEXT, VALUE_FLOAT,
                                          block + offsetof(TypeAlarmBlock, Percent) + i * sizeof(float), sizeof(float)),
                                labels[i], "5.1f")
                           .LabelWidth(4));
        rows.push_back(
            Value(Cell(59, y),
                  MemberRow(FIELD_TEXT, VALUE_UINT16,
                            block + offsetof(TypeAlarmBlock, Count) + i * sizeof(std::uint16_t), sizeof(std::uint16_t)),
                  "05d"));
    }
    rows.push_back(FormEnd(0, 0, 0, 0));
    return rows;
}

// The threshold of one channel of the type's profile.
FieldDescriptor Threshold(RowPlace at, unsigned channel, int16_t label, uint16_t labelWidth) {
    // The channels are single bytes, so the channel number is added without scaling. The value is
    // then at most 255 and fits the three digits of "03d".
    std::size_t offset = offsetof(TypeProfile, Thresholds) + offsetof(TypeThresholds, Channel) + channel;
    return Labelled(at, MemberRow(FIELD_TEXT, VALUE_UINT8, offset, 1), label, "03d").LabelWidth(labelWidth);
}

// One group for each of WBC, RBC and PLT. The label width is chosen per row to suit the label and
// the distance to the next column: at cell 5 a width of 2 plus three digits ends at cell 9, clear
// of the next threshold at 12.
Rows ThresholdsRows() {
    return Rows{
        Group(Cell(4, 50), 36, 8, TEXT_WBC),
        Threshold(Cell(5, 52), THRESHOLD_M1, 844, 2),
        Threshold(Cell(12, 52), THRESHOLD_CL1, 835, 3),
        Threshold(Cell(20, 52), THRESHOLD_CL1_2, 836, 5),
        Threshold(Cell(5, 54), THRESHOLD_M2, 845, 2),
        Threshold(Cell(12, 54), THRESHOLD_CL2, 837, 3),
        Threshold(Cell(20, 54), THRESHOLD_CL2_2, 839, 5),
        Threshold(Cell(30, 54), THRESHOLD_CL2_3, 840, 5),
        Threshold(Cell(20, 56), THRESHOLD_CL5, 843, 5),
        EndGroup(),
        Group(Cell(4, 60), 36, 6, TEXT_RBC),
        Threshold(Cell(5, 62), THRESHOLD_CR1, 851, 3),
        Threshold(Cell(5, 64), THRESHOLD_CR2, 852, 3),
        EndGroup(),
        Group(Cell(42, 50), 36, 10, TEXT_PLT),
        Threshold(Cell(43, 52), THRESHOLD_P, 846, 3),
        Threshold(Cell(43, 54), THRESHOLD_CP1, 847, 3),
        Threshold(Cell(43, 56), THRESHOLD_CP2, 848, 3),
        Threshold(Cell(43, 58), THRESHOLD_CP3, 849, 3),
        Threshold(Cell(53, 58), THRESHOLD_CP3_2, 850, 5),
        EndGroup(),
        FormEnd(0, 0, 0, 0),
    };
}

Rows ProdAdjustRows() {
    Rows rows{Group(Cell(5, 72), 28, 9, TEXT_PROD_ADJUST)};
    for (std::size_t i = 0; i < 3; ++i) {
        auto y = static_cast<uint16_t>(74 + 2 * i);
        rows.push_back(Value(Cell(7, y), AT(FIELD_TEXT, VALUE_FLOAT, SetupData.LatexValues[i]), "5.3f"));
        rows.push_back(Value(Cell(22, y), AT(FIELD_TEXT, VALUE_FLOAT, ThresholdVolumes[i]), "03.0f"));
    }
    rows.push_back(EndGroup());
    rows.push_back(FormEnd(0, 0, 0, 0));
    return rows;
}

// Same arrangement as the coefficients in GeneralRows, but with the factors of the type's profile
// in place of the calibration coefficients of the setup.
Rows CorrectionRows() {
    Rows rows{Label(Cell(5, 67), TEXT_COEFFICIENTS, 14)};
    for (std::size_t i = 0; i < COEFFICIENT_COUNT; ++i) {
        auto x = static_cast<uint16_t>(5 + 12 * (i % 5));
        auto y = static_cast<uint16_t>(69 + i / 5);
        std::size_t offset = offsetof(TypeProfile, Correction) + offsetof(TypeCorrection, Factor) + i * sizeof(float);
        rows.push_back(Labelled(Cell(x, y), MemberRow(FIELD_TEXT, VALUE_FLOAT, offset, sizeof(float)),
                                CoefficientLabels[i], "-5.3f")
                           .LabelWidth(4));
    }
    rows.push_back(FormEnd(0, 0, 0, 0));
    return rows;
}

// One value of the counting block.
FieldDescriptor Counting(RowPlace at, std::int32_t& value) {
    // The value must come in by reference, because the row keeps its address; a copy would be gone
    // once the function returned.
    return Value(at, AT(FIELD_TEXT, VALUE_INT32, value), "-5d").Length(5);
}

Rows TechnicianRows() {
    SetupCountingBlock& c = SetupPrintCounting;
    return Rows{
        Group(Cell(4, 82), 60, 8, TEXT_TECHNICIAN),
        Counting(Cell(5, 84), c.wbcGain),
        Counting(Cell(15, 84), c.wbcThreshold),
        Counting(Cell(25, 84), c.wbcLowWidth),
        Counting(Cell(35, 84), c.wbcHighWidth),
        Counting(Cell(5, 85), c.rbcGain),
        Counting(Cell(15, 85), c.rbcThreshold),
        Counting(Cell(25, 85), c.rbcLowWidth),
        Counting(Cell(35, 85), c.rbcHighWidth),
        Counting(Cell(5, 86), c.pltGain),
        Counting(Cell(15, 86), c.pltLowThreshold),
        Counting(Cell(25, 86), c.pltHighThreshold),
        Counting(Cell(35, 86), c.pltLowWidth),
        Counting(Cell(45, 86), c.pltHighWidth),
        Value(Cell(55, 86), AT(FIELD_TEXT, VALUE_UINT16, SetupData.Coefficients.PltOffset), "-5d").Length(5),
        Value(Cell(5, 87), AT(FIELD_TEXT, VALUE_UINT8, SetupData.Coefficients.BlankHgb), "-5d").Length(5),
        Value(Cell(15, 87), AT(FIELD_TEXT, VALUE_INT32, SetupPrintAdjustValue), "-5d").Length(5),
        Value(Cell(5, 88), AT(FIELD_TEXT, VALUE_UINT16, SetupPrintLyse), "-5d").Length(5),
        EndGroup(),
        FormEnd(1, 82, 39, 50),
    };
}

Rows ReagentsRows() {
    static constexpr int16_t names[REAGENT_COUNT] = {TEXT_DILUENT, TEXT_LYSE, TEXT_CLEANER, TEXT_WASTE};
    Rows rows;
    for (std::size_t i = 0; i < REAGENT_COUNT; ++i) {
        auto top = static_cast<uint16_t>(10 + 7 * i);
        ReagentRecord& reagent = SetupData.Reagents[i];
        rows.push_back(Group(Cell(4, top), 75, 6, names[i]));
        // The last reagent, the waste, has no lot and no expiry date. Its box keeps the same
        // height and leaves that line empty, so the order of the names matters: waste must stay
        // last.
        if (i + 1 < REAGENT_COUNT) {
            rows.push_back(Labelled(Cell(5, static_cast<uint16_t>(top + 2)), AT(FIELD_TEXT, VALUE_TEXT, reagent.Lot),
                                    TEXT_LOT, "10s")
                               .LabelWidth(3));
            rows.push_back(Labelled(Cell(35, static_cast<uint16_t>(top + 2)),
                                    AT(FIELD_TEXT, VALUE_DATE, reagent.Expiry), TEXT_EXPIRY, "11s")
                               .LabelWidth(6));
        }
        auto line = static_cast<uint16_t>(top + 4);
        rows.push_back(Labelled(Cell(5, line), AT(FIELD_TEXT, VALUE_FLOAT, ReagentLevels[i]), TEXT_CAPACITY, "7.1f")
                           .LabelWidth(14));
        // The slash is simply the label of the capacity, which makes the line read as the present
        // level, a slash and the full capacity. The level comes from ReagentLevels and the
        // capacity from the setup record, both under the same index.
        rows.push_back(
            Labelled(Cell(30, line), AT(FIELD_TEXT, VALUE_FLOAT, reagent.Capacity), TEXT_SLASH, "7.1f").LabelWidth(1));
        rows.push_back(EndGroup());
    }
    rows.push_back(FormEnd(1, 10, 79, 33));
    return rows;
}

Rows CycleCountersRows() {
    return Rows{
        Group(Cell(4, 38), 75, 6, TEXT_CYCLES_COUNTER),
        Labelled(Cell(5, 40), AT(FIELD_TEXT, VALUE_UINT16, Instrument.Runs), TEXT_RUNS, "-5d").LabelWidth(14),
        Labelled(Cell(30, 40), AT(FIELD_TEXT, VALUE_UINT16, Instrument.Startup), TEXT_STARTUP_COUNT, "-5d")
            .LabelWidth(14),
        Labelled(Cell(50, 40), AT(FIELD_TEXT, VALUE_UINT16, Instrument.ShutDown), TEXT_SHUT_DOWN, "-5d").LabelWidth(14),
        EndGroup(),
        FormEnd(1, 38, 79, 32),
    };
}

#undef AT
#undef BIND

}  // namespace

// The builder is a template argument, which gives each accessor here a table of its own. The
// pointer leads into the finished vector, so rows must not be added afterwards: a reallocation
// would leave callers with a dangling pointer.
FieldDescriptor* SetupHeaderTable() { return RowsOnFirstUse<HeaderRows>().data(); }
FieldDescriptor* SetupVersionsTable() { return RowsOnFirstUse<VersionsRows>().data(); }
FieldDescriptor* SetupGeneralTable() { return RowsOnFirstUse<GeneralRows>().data(); }
FieldDescriptor* SetupAutomTable() { return RowsOnFirstUse<AutomRows>().data(); }
FieldDescriptor* SetupIdentTable() { return RowsOnFirstUse<IdentRows>().data(); }
FieldDescriptor* SetupStorageTable() { return RowsOnFirstUse<StorageRows>().data(); }
FieldDescriptor* SetupPrinterTable() { return RowsOnFirstUse<PrinterRows>().data(); }
FieldDescriptor* SetupTransmitTable() { return RowsOnFirstUse<TransmitRows>().data(); }
FieldDescriptor* SetupNetworkTable() { return RowsOnFirstUse<NetworkRows>().data(); }
FieldDescriptor* TypeLimitsTable() { return RowsOnFirstUse<LimitsRows>().data(); }
FieldDescriptor* TypeAlarmsTable() { return RowsOnFirstUse<AlarmsRows>().data(); }
FieldDescriptor* TypeThresholdsTable() { return RowsOnFirstUse<ThresholdsRows>().data(); }
FieldDescriptor* ProdAdjustTable() { return RowsOnFirstUse<ProdAdjustRows>().data(); }
FieldDescriptor* TypeCorrectionTable() { return RowsOnFirstUse<CorrectionRows>().data(); }
FieldDescriptor* TechnicianTable() { return RowsOnFirstUse<TechnicianRows>().data(); }
FieldDescriptor* ReagentsTable() { return RowsOnFirstUse<ReagentsRows>().data(); }
FieldDescriptor* CycleCountersTable() { return RowsOnFirstUse<CycleCountersRows>().data(); }

// A table added to this file has to be entered here as well, or the check will not reach it. Where
// rows are offsets, as in the TypeProfile tables, the size must be that of the structure the
// offsets were taken from.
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
// Taken from the list itself, so a new entry is counted without further change.
const std::size_t SetupReportTableCount = std::size(SetupReportTableList);

// The table must not be null and must contain a terminator, since nothing else stops the search. A
// table holding just its terminator counts as 1.
std::size_t SetupTableRowCount(const FieldDescriptor* table) {
    std::size_t n = 0;
    while (!table[n].IsTerminator()) ++n;
    return n + 1;
}
