/*
 * Builds the ten demonstration results and puts the calibration, repeatability and instrument
 * records into a matching state. Each result combines row i of the identity and value tables with
 * the limits of blood type 0, fixed alarms, statuses chosen from i and the shared curves. The type
 * limits and the first sample number are read from SetupData, so the setup defaults must be in
 * place before the load. The load also writes the serial number and the header lines back into
 * SetupData.
 */
#include <cstring>

#include "data/DemoCurves.h"
#include "data/DemoData.h"
#include "data/Globals.h"
#include "data/WideText.h"

namespace {

// Row i describes the same result as row i of DemoValues, so rows are added, moved or removed in
// both tables together.
struct DemoIdentity {
    std::uint16_t Seq;
    const char* Pid;
    const char* Id;
    const char* Sid;
    DateStamp Date;
    std::uint8_t WbcThresholds[3];
    std::uint8_t RbcThresholds[2];
    std::uint8_t PltThreshold;
};

// Stamps are second, minute, hour, spare, day, month, year since 2000.
constexpr DemoIdentity DemoIdentities[BUILTIN_RESULT_COUNT] = {
    {235, "XS456", "DURAND MARIE", "00020", {0, 30, 10, 0, 30, 10, 4}, {35, 50, 125}, {32, 75}, 100},
    {236, "E128", "LEROY PAUL", "00030", {0, 30, 12, 0, 30, 10, 4}, {28, 55, 127}, {29, 69}, 90},
    {2587, "X28", "MOREAU ANNE", "00100", {3, 15, 13, 0, 31, 10, 4}, {10, 20, 30}, {40, 50}, 60},
    {4531, "S3487", "GARNIER LUC", "00450", {0, 1, 10, 0, 1, 11, 4}, {40, 50, 60}, {10, 20}, 100},
    {2358, "E248", "FAURE CLAIRE", "00045", {0, 15, 13, 0, 2, 11, 4}, {35, 50, 125}, {32, 75}, 100},
    {5, "E421", "ROUSSEL JEAN", "00028", {3, 18, 13, 0, 2, 11, 4}, {35, 50, 125}, {32, 75}, 100},
    {10, "J458", "BLANC SOPHIE", "00012", {0, 20, 13, 0, 2, 11, 4}, {35, 50, 125}, {32, 75}, 100},
    {12, "D448", "PERRIN MARC", "00012", {0, 5, 10, 0, 3, 11, 4}, {35, 50, 125}, {32, 75}, 100},
    {15, "R4857", "MERCIER EVA", "00003", {0, 4, 10, 0, 4, 11, 4}, {35, 50, 125}, {32, 75}, 100},
    {18, "FR567", "LAMBERT HUGO", "00420", {0, 15, 10, 0, 5, 11, 4}, {35, 50, 125}, {32, 75}, 100},
};

// WBC RBC HGB HCT PLT LYM MON GRA LYM% MON% GRA% MCV MCH MCHC RDW MPV PCT PDW, STANDARD units.
constexpr float DemoValues[BUILTIN_RESULT_COUNT][MODEL_PARAM_COUNT] = {
    {11.2f, 6.1f, 15.1f, 49.2f, 330, 3.4f, 1.5f, 6.3f, 30.3f, 13.1f, 56.5f, 81.8f, 25.5f, 30.6f, 8.1f, 7.4f, 0.39f,
     9.7f},
    {10.7f, 5.85f, 14.8f, 48.5f, 315, 3.3f, 1.4f, 6, 30.5f, 13, 56.4f, 81.6f, 24, 30.6f, 8.1f, 7.5f, 0.412f, 9.9f},
    {11, 6, 15, 49, 320, 3.4f, 1.4f, 6.2f, 30.5f, 13, 56.4f, 81.7f, 25, 31.6f, 8.1f, 7.5f, 0.402f, 9.9f},
    {9, 5.3f, 14.8f, 45, 350, 3.6f, 1.6f, 4.2f, 40.5f, 13, 46.5f, 88, 33, 32, 12.1f, 8.6f, 0.325f, 12.2f},
    {2.12f, 2.25f, 5.98f, 16.6f, 72, 1, 0.3f, 0.8f, 49.9f, 12.9f, 37.2f, 73.7f, 26.6f, 35.8f, 13.7f, 8.4f, 0.501f,
     9.46f},
    {2.16f, 2.28f, 6.1f, 16.8f, 74, 1.1f, 0.26f, 0.77f, 50.1f, 12.4f, 37.5f, 74, 26.4f, 35.5f, 13.6f, 8.4f, 0.496f,
     9.5f},
    {7.95f, 4.51f, 14.1f, 36.5f, 282, 2.53f, 0.54f, 5, 30.8f, 6.3f, 62.9f, 83, 31.1f, 34.9f, 14.8f, 7.3f, 0.493f, 9.5f},
    {8.06f, 4.5f, 14.3f, 36.1f, 290, 2.5f, 0.56f, 4.8f, 31.2f, 8.2f, 60.6f, 82, 30.9f, 34.8f, 14.7f, 7.1f, 0.602f,
     9.4f},
    {19.1f, 5.41f, 18.5f, 48, 480, 2.7f, 0.86f, 15.5f, 14.2f, 4.6f, 81.2f, 91, 33, 36.2f, 12.3f, 6.9f, 0.495f, 9.5f},
    {19.4f, 5.51f, 18.2f, 49.5f, 496, 2.7f, 0.82f, 15.64f, 14.2f, 4.2f, 81.7f, 89, 32.8f, 36, 12.8f, 7.2f, 0.398f,
     9.9f},
};

constexpr const char* DemoResultOperator = "MARTIN";
constexpr const char* DemoCalibrationOperator = "BERNARD";
constexpr const char* DemoInstrumentOperator = "DEMO";
constexpr const char* DemoSerial = "010203-080900";
constexpr const char* DemoHeaderLine1 = "TALVEN-MEDICAL";
constexpr const char* DemoHeaderLine2 = "Presentation Results KORVEX 18";

// Given to every demonstration result whatever its values, so these alarms say nothing about the
// numbers or curves beside them.
constexpr std::uint32_t DemoAlarms = ALARM_FL1 | ALARM_FL2 | ALARM_FL5 | ALARM_FR1 | ALARM_FR2 | ALARM_FP1 | ALARM_FP3 |
                                     ALARM_STARTUP_FAILED | ALARM_QC_FAILED;
constexpr std::uint16_t DemoWbcInterp =
    WBC_LEU_HIGH | WBC_LEU_LOW | WBC_LYM_HIGH | WBC_LYM_LOW | WBC_MON_HIGH | WBC_GRA_HIGH;
constexpr std::uint16_t DemoPltInterp = PLT_THR_LOW | PLT_THR_HIGH | PLT_MACROP;

// The result carries its own copy of the limits, so a later change to blood type 0 does not alter
// it.
void CopyStandardLimits(SampleResult& r) {
    const TypeProfile& standard = SetupData.TypeProfiles[0];
    std::memcpy(r.H, standard.H, sizeof r.H);
    std::memcpy(r.h, standard.h, sizeof r.h);
    std::memcpy(r.l, standard.l, sizeof r.l);
    std::memcpy(r.L, standard.L, sizeof r.L);
}

// Spreads the status flags over the results by the remainder of the index, so that several
// combinations occur. Result 7 gets three of them: 7 % 2 = 1 marks PCT as without value, 7 % 4 = 3
// puts RBC over range and 7 % 5 = 2 makes PLT doubtful. Result 4 gets none.
void SetDemoStatuses(SampleResult& r, unsigned i) {
    std::uint16_t& pct = r.Values[PARAM_PCT].Status;
    // Sets or clears only the no-value bit and keeps the other status bits.
    pct = static_cast<std::uint16_t>(i % 2 == 1 ? pct | PARAM_NO_VALUE : pct & ~PARAM_NO_VALUE);
    if (i % 4 == 3) r.Values[PARAM_RBC].Status |= PARAM_OVER_RANGE;
    if (i % 4 == 2) r.Values[PARAM_HGB].Status |= PARAM_DOUBTFUL;
    if (i % 5 == 0) r.Values[PARAM_PLT].Status |= PARAM_FLAG_D;
    if (i % 5 == 2) r.Values[PARAM_PLT].Status |= PARAM_DOUBTFUL;
}

void BuildDemoResult(SampleResult& r, unsigned i) {
    std::memset(&r, 0, sizeof r);
    CopyStandardLimits(r);
    r.Alarms = DemoAlarms;
    r.WbcInterp = DemoWbcInterp;
    r.RbcInterp = SetGradeField(RBC_ANE | RBC_ERY_HIGH, RBC_ANIS_FIELD, RBC_ANIS_GRADE1);
    r.PltInterp = DemoPltInterp;
    // Needs the zeroed statuses from the memset. FlagResultLimits later adds its bits with OR, so
    // the flags set here survive.
    SetDemoStatuses(r, i);

    const DemoIdentity& demo = DemoIdentities[i];
    r.Seq = demo.Seq;
    CopyWide(r.Identity.Pid, demo.Pid);
    CopyWide(r.Identity.Id, demo.Id);
    // The same name SetupDefaults gives to blood type 0, whose limits the result carries.
    CopyWide(r.Identity.Type, "STANDARD");
    CopyWide(r.Identity.Sid, demo.Sid);
    r.Identity.TestKind = 1;
    r.Identity.Mode = RUN_MODE_NORMAL;
    // Fills the first 18 of the 33 slots; the other 15 keep the value 0.
    for (unsigned p = 0; p < MODEL_PARAM_COUNT; ++p) r.Values[p].Value = DemoValues[i][p];
    // Has to follow both the values and the limits, since it compares one with the other.
    FlagResultLimits(r);
    CopyStandardLimits(r);
    r.Date = demo.Date;
    std::memcpy(r.WbcThresholds, demo.WbcThresholds, sizeof r.WbcThresholds);
    std::memcpy(r.RbcThresholds, demo.RbcThresholds, sizeof r.RbcThresholds);
    r.PltThreshold = demo.PltThreshold;
    FillDemoCurves(r);
    // Only the first result names an operator; in the others the field stays zero.
    if (i == 0) CopyWide(r.Operator, DemoResultOperator);
}

}  // namespace

// Tests the outer limit before the inner one, so a value gets at most one letter: with h at 10 and
// H at 15, 16 is flagged panic high only and 12 high. A value equal to a limit is not beyond it,
// so 10 gets no flag. Bits are only added, so flagging a result again after its values change
// requires clearing the old letters first.
void FlagResultLimits(SampleResult& r) {
    for (unsigned p = 0; p < PARAM_SLOT_COUNT; ++p) {
        ParamValue& v = r.Values[p];
        if (v.Value > r.H[p]) {
            v.Status |= PARAM_PANIC_HIGH;
        } else if (v.Value > r.h[p]) {
            v.Status |= PARAM_HIGH;
        } else if (v.Value < r.L[p]) {
            v.Status |= PARAM_PANIC_LOW;
        } else if (v.Value < r.l[p]) {
            v.Status |= PARAM_LOW;
        }
    }
}

void LoadDemoResults() {
    // Clears both records before the operator names are written below; the other way round the
    // names would be lost.
    std::memset(&Calibration, 0, sizeof Calibration);
    std::memset(&Repeatability, 0, sizeof Repeatability);
    for (unsigned i = 0; i < BUILTIN_RESULT_COUNT; ++i) BuildDemoResult(BuiltinResults[i], i);

    CopyWide(Calibration.Operator, DemoCalibrationOperator);
    CopyWide(Calibration.Lot.Operator, DemoCalibrationOperator);
    CopyWide(Instrument.Operator, DemoInstrumentOperator);
    // Restarts the numbering from the setup value. DayStatus and RunsToClean are not written here
    // and keep what they held.
    Instrument.CurrentSid = SetupData.Autom.StartDaySid;
    Instrument.ResetDay = Instrument.ResetMonth = Instrument.ResetYear = 0;
    Instrument.Startup = 12;
    Instrument.Runs = 115;
    Instrument.ShutDown = 11;
    // From here on the setup record itself changes, so the serial number and printer headers it
    // held are replaced.
    CopyWide(SetupData.InstrumentSerial, DemoSerial);
    CopyWide(SetupData.Printer.HeaderLine1, DemoHeaderLine1);
    CopyWide(SetupData.Printer.HeaderLine2, DemoHeaderLine2);
}
