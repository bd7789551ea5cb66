#include "setup/WinReagent.h"

#include <cstdio>
#include <vector>

#include "data/Reagents.h"
#include "forms/FieldRows.h"
#include "forms/FieldTableCheck.h"
#include "ids/ProgramIds.h"
#include "kit/PegPresentationManager.h"
#include "kit/PegTextThing.h"
#include "setup/WinEditCount.h"
#include "setup/WinParamReagent.h"
#include "setup/WinParamWaste.h"
#include "texts/TextIds.h"

char16_t AutonomyText[AUTONOMY_TEXT_SIZE] = {};

namespace {
// A button of the column: (36, top)-(202, top + 21).
constexpr FieldDescriptor MenuButton(int16_t text, uint16_t command, uint16_t top) {
    return Button(Pixel(36, top), text, command, 202, static_cast<float>(top + 21));
}
}  // namespace

FieldDescriptor ReagentMenuTable[] = {
    MenuButton(TEXT_DILUENT, MSG_DILUENT, 50),
    MenuButton(TEXT_LYSE, MSG_LYSE, 80),
    MenuButton(TEXT_CLEANER, MSG_CLEANER, 110),
    MenuButton(TEXT_WASTE, MSG_WASTE, 140),
    Label(Pixel(32, 187), TEXT_AUTONOMY, 17),
    Value(Pixel(143, 187), FieldDescriptor{FIELD_AT(FIELD_TEXT, VALUE_TEXT, AutonomyText)}, "-9s"),
    MenuButton(TEXT_PRIME_ALL, MSG_PRIME_ALL, 230),
    MenuButton(TEXT_CYCLES_COUNTER, MSG_CYCLES_COUNTER, 280),
    FIELD_TERMINATOR(0, 0, 0, 0, COLORS_NORMAL),
};

namespace {
const FieldTableRegistration ReagentMenuRegistration("ReagentMenuTable", ReagentMenuTable, 0);
}  // namespace

WinReagent::WinReagent() : SetupScreen(WID_REAGENT) {
    SetRoleColor(PCI_SELECTED, BLACK);
    SetRoleColor(PCI_NTEXT, BLACK);
    SetRoleColor(PCI_STEXT, WHITE);
    // A menu, not a form: the bar keeps its buttons.
    Editor* form = AttachForm(new Editor(&WorkArea(), ReagentMenuTable, nullptr, 0));
    autonomy_ = dynamic_cast<PegTextThing*>(form->FieldWidget(REAGENT_AUTONOMY_FIELD + 1));
    ShowAutonomy();
}

void WinReagent::ShowAutonomy() {
    // A count never below 0 of at most nine digits, so the text always fits with its terminator.
    char digits[AUTONOMY_TEXT_SIZE] = {};
    std::snprintf(digits, sizeof digits, "%d", static_cast<int>(CountRemainingAnalyses()));
    int i = 0;
    for (; i < AUTONOMY_TEXT_SIZE - 1 && digits[i]; ++i) AutonomyText[i] = static_cast<char16_t>(digits[i]);
    AutonomyText[i] = 0;
    // The new text invalidates its place; the screen redraws it there in the windows' order, so
    // a container screen lying above the menu is not painted over.
    if (autonomy_) autonomy_->SetText(AutonomyText);
}

int32_t WinReagent::HandleMessage(const PegMessageRecord& message) {
    switch (message.type) {
    case MSG_DILUENT:
        OpenAbove(new WinParamReagent(REAGENT_DILUENT));
        return 0;
    case MSG_LYSE:
        OpenAbove(new WinParamReagent(REAGENT_LYSE));
        return 0;
    case MSG_CLEANER:
        OpenAbove(new WinParamReagent(REAGENT_CLEANER));
        return 0;
    case MSG_WASTE:
        OpenAbove(new WinParamWaste());
        return 0;
    case MSG_CYCLES_COUNTER:
        // Anyone may look at the counters; their RESET has its own test.
        OpenAbove(new WinEditCount());
        return 0;
    case MSG_PRIME_ALL:
        ConsumeCycleReagents("PRIME_ALL");
        ShowAutonomy();
        return 0;
    case MSG_REFRESH:
        ShowAutonomy();
        return 0;
    default:
        return SetupScreen::HandleMessage(message);
    }
}

void RefreshReagentScreens(PegThing* screen) {
    PegThing* bar = screen ? screen->Parent() : nullptr;
    if (!bar || bar->Id() != WID_NAVIG) {
        PegPresentationManager* manager = PegThing::Presentation();
        bar = manager ? manager->FindWindowById(WID_NAVIG) : nullptr;
    }
    if (!bar) return;
    // While the bar is being rebuilt its screens go one by one: those already gone hear nothing.
    const PegMessageRecord refresh(MSG_REFRESH, nullptr);
    const std::vector<PegThing*> children = bar->Children();
    for (PegThing* child : children) {
        if (!child->IsDestroyed()) child->HandleMessage(refresh);
    }
}
