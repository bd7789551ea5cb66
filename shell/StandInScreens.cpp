#include "shell/StandInScreens.h"

#include "ids/ProgramIds.h"
#include "kit/PegPrompt.h"
#include "resources/FontTable.h"
#include "texts/Languages.h"

namespace {
// The work area under the navigation bar's top band.
const PegRectangle WorkArea(0, 30, 239, 319);
}  // namespace

StandInScreen::StandInScreen(const PegRectangle& rect, uint16_t id, int16_t titleText) : PegWindow(rect, FF_THIN) {
    SetId(id);
    ClearStatusBits(PSF_SIZEABLE | PSF_MOVEABLE);
    AddChild(new PegPrompt(rect.left + 8, rect.top + 8, TextById(titleText), 0, FF_NONE | TJ_LEFT | TT_COPY,
                           FontTable[0].font),
             false);
}

// The title is the text of the button that opens the screen.
WinLogs::WinLogs() : StandInScreen(WorkArea, WID_LOGS, 120) {}
