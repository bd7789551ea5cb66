/*
 * Ties each alarm bit to its screen name and its export keyword.
 */
#include "data/ResultBits.h"

// Bits 14 and 17 have no constant and so no row. A new alarm needs its row here and a higher
// ALARM_BIT_NAME_COUNT.
const AlarmBitName AlarmBitNames[ALARM_BIT_NAME_COUNT] = {
    {ALARM_FL1, "FL1", "L1"},
    {ALARM_FL2, "FL2", "L2"},
    {ALARM_FL3, "FL3", "L3"},
    {ALARM_FL4, "FL4", "L4"},
    {ALARM_FL5, "FL5", "L5"},
    {ALARM_FR1, "FR1", "R1"},
    {ALARM_FR2, "FR2", "R2"},
    {ALARM_FP1, "FP1", "P1"},
    {ALARM_FP2, "FP2", "P2"},
    {ALARM_FP3, "FP3", "P3"},
    {ALARM_STARTUP_NOT_DONE, "STARTUP NOT DONE", "S-UP NOT DONE"},
    {ALARM_STARTUP_FAILED, "STARTUP FAILED", "S-UP FAIL"},
    {ALARM_QC_NOT_DONE, "QC NOT DONE", "QC NOT DONE"},
    {ALARM_QC_FAILED, "QC FAILED", "QC FAIL"},
    {ALARM_INS_T, "INS_T", "INS-T"},
    {ALARM_INS_P, "INS_P", "INS-P"},
    {ALARM_INS_H, "INS_H", "INS-H"},
    {ALARM_W_CL, "W_CL", "W-CL"},
    {ALARM_R_CL, "R_CL", "R-CL"},
};
