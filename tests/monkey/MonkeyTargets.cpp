#include "tests/monkey/MonkeyTargets.h"

#include "ids/ProgramIds.h"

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
        {WID_CALI_MAIN, "CALI_MAIN", "tap 100 76"},
        {WID_CALI_RESULT, "CALI_RESULT", "tap 117 76\ntap 174 265"},
        {WID_SERVICES, "SERVICES", "tap 100 196"},
        {WID_REAGENT, "REAGENT", "tap 50 256"},
        {WID_LOGS, "LOGS", "tap 180 256"},
    };
    return targets;
}
