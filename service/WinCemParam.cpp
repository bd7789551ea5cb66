#include "service/WinCemParam.h"

#include "ids/ProgramIds.h"

WinCemParam::WinCemParam() : SetupStandIn(WID_CEM, 59) {}
