#include "service/WinBurnin.h"

#include <cstdio>
#include <cstring>

#include "data/Reagents.h"
#include "data/RunReset.h"
#include "forms/FieldRows.h"
#include "forms/FieldTableCheck.h"
#include "ids/ProgramIds.h"
#include "texts/TextIds.h"

int32_t BurninToDoCount = BURNIN_START_COUNT;
char BurninPhaseText[BURNIN_PHASE_TEXT_SIZE] = "BURNIN";

namespace {

void ResetBurnin() {
    BurninToDoCount = BURNIN_START_COUNT;
    std::snprintf(BurninPhaseText, sizeof BurninPhaseText, "%s", "BURNIN");
}

const RunResetRegistration BurninReset(&ResetBurnin);

constexpr uint16_t BUTTON_COLUMN = 8;
constexpr float BUTTON_WIDTH = 25;
constexpr float BUTTON_HEIGHT = 3;

// The phase cycles by phase number 1 to 5; none of them has reagent volumes.
const char* const PhaseCycles[] = {"BURN_P1", "BURN_P2", "BURN_P3", "BURN_P4", "BURN_P5"};

}  // namespace

// The two values above a column of the five phase buttons.
FieldDescriptor BurninTable[] = {
    Labelled(Cell(8, 7), FieldDescriptor{FIELD_AT(FIELD_TEXT, VALUE_INT32, BurninToDoCount)}, TEXT_TO_DO, "-5d")
        .LabelWidth(9),
    Labelled(Cell(8, 9), FieldDescriptor{FIELD_AT(FIELD_TEXT, VALUE_STRING, BurninPhaseText)}, TEXT_PHASE, "8s")
        .LabelWidth(9),
    Button(Cell(BUTTON_COLUMN, 13), TEXT_PHASE_1, MSG_PHASE_1, BUTTON_WIDTH, BUTTON_HEIGHT),
    Button(Cell(BUTTON_COLUMN, 18), TEXT_PHASE_2, MSG_PHASE_2, BUTTON_WIDTH, BUTTON_HEIGHT),
    Button(Cell(BUTTON_COLUMN, 23), TEXT_PHASE_3, MSG_PHASE_3, BUTTON_WIDTH, BUTTON_HEIGHT),
    Button(Cell(BUTTON_COLUMN, 28), TEXT_PHASE_4, MSG_PHASE_4, BUTTON_WIDTH, BUTTON_HEIGHT),
    Button(Cell(BUTTON_COLUMN, 33), TEXT_PHASE_5, MSG_PHASE_5, BUTTON_WIDTH, BUTTON_HEIGHT),
    FormEnd(0, 0, 0, 0),
};

namespace {
const FieldTableRegistration BurninRegistration("BurninTable", BurninTable, 0);
}  // namespace

WinBurnin::WinBurnin() : SetupScreen(WID_BURN_IN) {
    ResetBurnin();
    BuildForm(BurninTable, nullptr, false);
}

int32_t WinBurnin::HandleMessage(const PegMessageRecord& message) {
    if (message.type >= MSG_PHASE_1 && message.type <= MSG_PHASE_5) {
        RunPhase(static_cast<int>(message.type - MSG_PHASE_1) + 1);
        return 0;
    }
    // The reagent screens' PRIME shares the message; only one posted to this screen is progress.
    if (message.type == MSG_PRIME && message.target == this) {
        TakeProgress(message);
        return 0;
    }
    return SetupScreen::HandleMessage(message);
}

void WinBurnin::RunPhase(int phase) {
    // The reagent warnings of the booking are shown before the count moves.
    ConsumeCycleReagents(PhaseCycles[phase - 1]);
    --BurninToDoCount;
    // A countdown text longer than seven characters keeps its first seven.
    char text[16];
    std::snprintf(text, sizeof text, "BURN%d", static_cast<int>(BurninToDoCount));
    std::snprintf(BurninPhaseText, sizeof BurninPhaseText, "%.7s", text);
    if (!IsDestroyed() && Form()) Form()->RefreshFields();
}

void WinBurnin::TakeProgress(const PegMessageRecord& message) {
    BurninToDoCount = static_cast<int16_t>(static_cast<uint16_t>(message.param & 0xFFFF));
    // The phase text is the first seven bytes of the message's data area.
    std::memcpy(BurninPhaseText, message.data, BURNIN_PHASE_TEXT_SIZE - 1);
    BurninPhaseText[BURNIN_PHASE_TEXT_SIZE - 1] = '\0';
    if (Form()) Form()->RefreshFields();
}
