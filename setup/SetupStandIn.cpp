/*
 * Shows a title and no form, so closing commits nothing; a negative name id selects the caller's
 * title text instead.
 */
#include "setup/SetupStandIn.h"

#include "kit/PegPrompt.h"
#include "resources/FontTable.h"
#include "ids/ProgramIds.h"
#include "texts/Languages.h"

SetupStandIn::SetupStandIn(uint16_t id, int16_t titleText) : SetupScreen(id) {
    const int16_t name = WindowNameId(id);
    const PegRectangle& area = WorkArea();
    AddChild(new PegPrompt(area.left + 8, area.top + 8, TextById(name >= 0 ? name : titleText), 0,
                           FF_NONE | TJ_LEFT | TT_COPY, FontTable[0].font),
             false);
}
