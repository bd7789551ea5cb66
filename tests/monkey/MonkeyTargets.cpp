/*
 * Holds the fixed table of starting screens and the script lines that lead to each. MonkeyScript
 * takes a row by its seed modulo the number of rows, and its Head plays the road after the login.
 * Roads are absolute: a deeper screen repeats the taps of the menus above it and adds its own, so
 * QC_RESULT is the QC_MAIN tap followed by one more. When a button moves on a menu, the roads that
 * pass through that menu have to change together, because the taps are plain screen coordinates.
 */
#include "tests/monkey/MonkeyTargets.h"

#include "ids/ProgramIds.h"

// The row order is part of what a seed means: seed 4 gives HISTORY, and a row inserted above it or
// a changed row count sends existing seeds to other screens. A null road means no login at all,
// while an empty one stays on the main menu after it. Lines within a road are separated by a
// newline but the last has none, since Head adds it. Ids need not be unique: LIMITS and
// LIMITS_PAGE2 share one and differ by a last tap, so the name tells them apart.
const std::vector<MonkeyTarget>& MonkeyTargets() {
    // One line per window: its id, a name for the report and the lines that open it from the menu.
    static const std::vector<MonkeyTarget> targets = {
        {WID_LOGIN, "LOGIN", nullptr},
        {WID_MAIN, "MAIN", ""},
        {WID_ANALYSE, "ANALYSE", "tap 100 290"},
        {WID_MAIN_SETUP, "MAIN_SETUP", "tap 100 166"},
        {WID_HISTORY, "HISTORY", "tap 100 136\ntick 60"},
        {WID_RECORD_PAGE, "RECORD_PAGE", "tap 100 136\ntick 60\ntap 210 297"},
        {WID_QC_MAIN, "QC_MAIN", "tap 100 106"},
        {WID_QC_RESULT, "QC_RESULT", "tap 100 106\ntap 120 212"},
        {WID_LJ, "LJ", "tap 100 106\ntap 120 212\ntap 25 104\ntap 25 188\ntap 220 237"},
        {WID_QC_CHANGE, "QC_CHANGE", "tap 100 106\ntap 120 180"},
        {WID_LOAD_QC, "LOAD_QC", "tap 100 106\ntap 120 180\ntap 139 297"},
        {WID_CALI_MAIN, "CALI_MAIN", "tap 100 76"},
        {WID_CALI_RESULT, "CALI_RESULT", "tap 117 76\ntap 174 265"},
        {WID_CALI_CHANGE, "CALI_CHANGE", "tap 117 76\ntap 54 265"},
        {WID_LOAD_CALI, "LOAD_CALI", "tap 117 76\ntap 54 265\ntap 132 273"},
        {WID_COEFF_CALI, "COEFF_CALI", "tap 100 166\ntap 55 242\ntap 117 180"},
        {WID_SERVICES, "SERVICES", "tap 100 196"},
        // The technician menu and its screens: TECHNICIAN is refused below the technician level.
        {WID_TECHNICIAN, "TECHNICIAN", "tap 100 196\ntap 117 260"},
        {WID_SET_GAIN, "SET_GAIN", "tap 100 196\ntap 117 260\ntap 117 60"},
        {WID_PROD_ADJUST, "PROD_ADJUST", "tap 100 196\ntap 117 260\ntap 117 120"},
        {WID_BURN_IN, "BURN_IN", "tap 100 196\ntap 117 260\ntap 117 120\ntap 60 40"},
        {WID_REPETABILITY, "REPETABILITY", "tap 100 196\ntap 117 170"},
        {WID_LOG_ERRORS, "LOG_ERRORS", "tap 100 196\ntap 117 215"},
        {WID_HYDRAULICS, "HYDRAULICS", "tap 100 196\ntap 117 110"},
        {WID_MECHANICS, "MECHANICS", "tap 100 196\ntap 117 140"},
        {WID_CHECK_VALVES, "CHECK_VALVES", "tap 100 196\ntap 117 140\ntap 117 50"},
        {WID_CEM, "CEM", "tap 100 196\ntap 117 140\ntap 117 170"},
        {WID_REAGENT, "REAGENT", "tap 50 256"},
        {WID_LOGS, "LOGS", "tap 180 256"},
        // The touch calibration over the bar, and the contrast screen from the clock button.
        {WID_CALIBRATION, "CALIBRATION", "key TOUCH_CALIBRATION"},
        {WID_CONTRAST, "CONTRAST", "tap 220 15\ntap 70 187"},
        {WID_CYCLES, "CYCLES", "tap 50 256\ntap 100 290"},
        {WID_DILUENT, "DILUENT", "tap 50 256\ntap 100 60"},
        {WID_LYSE, "LYSE", "tap 50 256\ntap 100 90"},
        {WID_CLEANER, "CLEANER", "tap 50 256\ntap 100 120"},
        {WID_WASTE, "WASTE", "tap 50 256\ntap 100 150"},
        // The advanced setup menu and its screens: ADVANCED is refused below the biologist level,
        // and COMMUNICATION and KORVEX NUMBER below the technician's.
        {WID_BIOLOGIST, "BIOLOGIST", "tap 100 166\ntap 55 242"},
        {WID_PRINTER, "PRINTER", "tap 100 166\ntap 55 242\ntap 100 60"},
        {WID_ANALYSIS_OPTIONS, "ANALYSIS_OPTIONS", "tap 100 166\ntap 55 242\ntap 100 120"},
        {WID_STORAGE_OPTIONS, "STORAGE_OPTIONS", "tap 100 166\ntap 55 242\ntap 100 240"},
        {WID_OTHER_SETTINGS, "OTHER_SETTINGS", "tap 100 166\ntap 55 242\ntap 100 210"},
        {WID_SYSTEM_UPDATE, "SYSTEM_UPDATE", "tap 100 166\ntap 55 242\ntap 100 270"},
        {WID_PRINTER_UPDATE, "PRINTER_UPDATE", "tap 100 166\ntap 174 241"},
        {WID_COMMUNICATION, "COMMUNICATION", "tap 100 166\ntap 55 242\ntap 100 90"},
        {WID_SERIAL_PARAM, "SERIAL_PARAM", "tap 100 166\ntap 55 242\ntap 100 90\ntap 60 233"},
        {WID_NET_PARAM, "NET_PARAM", "tap 100 166\ntap 55 242\ntap 100 90\ntap 170 233"},
        {1, "SERIAL_NUMBER", "tap 100 166\ntap 55 242\ntap 100 300"},
        {WID_LABO_PARAMETER, "LABO_PARAMETER", "tap 100 166\ntap 55 242\ntap 100 150"},
        {WID_ADVANCED, "EDIT_TYPE", "tap 100 166\ntap 55 242\ntap 100 150\ntap 117 251"},
        {WID_LIMITS, "LIMITS", "tap 100 166\ntap 55 242\ntap 100 150\ntap 117 111"},
        {WID_THRESHOLDS, "THRESHOLDS", "tap 100 166\ntap 55 242\ntap 100 150\ntap 117 146"},
        {WID_WBC_THRES, "WBC_THRES", "tap 100 166\ntap 55 242\ntap 100 150\ntap 117 146\ntap 189 112"},
        {WID_ALARMS, "ALARMS", "tap 100 166\ntap 55 242\ntap 100 150\ntap 117 181"},
        {WID_LIMITS, "LIMITS_PAGE2", "tap 100 166\ntap 55 242\ntap 100 150\ntap 117 111\ntap 141 296"},
    };
    // The table is built on the first call and lives until the program ends, so a pointer to a
    // row, such as MonkeyScript keeps, stays valid.
    return targets;
}
